/*
 * Sends a text-enter event with the control's id, object and current text through its own event
 * handler when Return is typed; Skip then passes the key on.
 */
#include "widgets/TextCtrl.h"

wxBEGIN_EVENT_TABLE(TextCtrl, wxTextCtrl)
    EVT_CHAR(TextCtrl::OnChar)
wxEND_EVENT_TABLE()

TextCtrl::TextCtrl(wxWindow* parent, int id, const wxString& value, const wxPoint& pos, const wxSize& size,
                   long style)
    : wxTextCtrl(parent, id, value, pos, size, style)
{
}

void TextCtrl::OnChar(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_RETURN)
    {
        wxCommandEvent enter(wxEVT_TEXT_ENTER, GetId());
        enter.SetEventObject(this);
        enter.SetString(GetValue());
        GetEventHandler()->ProcessEvent(enter);
    }
    event.Skip();
}
