/*
 * Shows the XML and keeps the user's place in it while the focus is elsewhere. Losing the focus
 * records the selection and the first visible line, and gaining it restores both. SendLineNumber
 * therefore writes its target into the same remembered selection, or the focus handler would undo
 * the jump.
 */
#include "editors/xml/XmlEditorTextCtrl.h"

#include "foundation/Events.h"
#include "widgets/GuiToolbox.h"

wxIMPLEMENT_DYNAMIC_CLASS(XmlEditorTextCtrl, wxTextCtrl);

// clang-format off
wxBEGIN_EVENT_TABLE(XmlEditorTextCtrl, wxTextCtrl)
    EVT_TEXT(XmlEditorTextCtrl::ID, XmlEditorTextCtrl::OnTextChange)
    EVT_SET_FOCUS(XmlEditorTextCtrl::OnGainedFocus)
    EVT_KILL_FOCUS(XmlEditorTextCtrl::OnLostFocus)
wxEND_EVENT_TABLE();
// clang-format on

XmlEditorTextCtrl::XmlEditorTextCtrl(wxWindow* parent, const wxString& value)
    : wxTextCtrl(parent, ID, value, wxDefaultPosition, wxDefaultSize,
                 wxTE_MULTILINE | wxTE_NOHIDESEL | wxHSCROLL),
      m_font(GuiToolbox::GetFixedWidthFont(FONT_SIZE))
{
    SetFont(m_font);
    SetDefaultStyle(wxTextAttr(*wxBLACK, wxNullColour, m_font));
    SetExtraStyle(wxWS_EX_PROCESS_UI_UPDATES);
}

void XmlEditorTextCtrl::SetXmlCode(const wxString& text)
{
    // SetValue would move the caret and send a text event, which the frame counts as a change, so
    // identical text is left alone.
    if (text != GetValue())
        SetValue(text);
}

void XmlEditorTextCtrl::OnTextChange(wxCommandEvent&)
{
    DataNotifyEvent notice(wxEVT_MODIFIED);
    notice.SetId(GetId());
    notice.SetEventObject(this);
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->ProcessEvent(notice);
}

void XmlEditorTextCtrl::OnLostFocus(wxFocusEvent& event)
{
    GetSelection(&m_selectionStart, &m_selectionEnd);
    wxTextCoord column = 0;
    wxTextCoord line = 0;
    // A point 5 pixels below the top edge lies in the first visible line. An unknown hit keeps the
    // place recorded earlier.
    if (HitTest(wxPoint(0, 5), &column, &line) != wxTE_HT_UNKNOWN)
    {
        m_topColumn = column;
        m_topLine = line;
    }
    // The native control needs its focus events as well, so both handlers pass them on.
    event.Skip();
}

void XmlEditorTextCtrl::OnGainedFocus(wxFocusEvent& event)
{
    RestoreSelectionAndView();
    event.Skip();
}

void XmlEditorTextCtrl::RestoreSelectionAndView()
{
    SetSelection(m_selectionStart, m_selectionEnd);
    // The result is -1 when the text has since become too short for the recorded place; the view
    // then stays as it is.
    const long top = XYToPosition(m_topColumn, m_topLine);
    if (top >= 0)
        ShowPosition(top);
}

void XmlEditorTextCtrl::SendLineNumber(unsigned int line)
{
    const long position = line > 0 ? XYToPosition(0, static_cast<long>(line) - 1) : -1;
    if (position >= 0)
    {
        m_selectionStart = position;
        m_selectionEnd = position;
    }
    // The focus handler selects the remembered range too; placing it here also serves a control that
    // already has the focus, which gets no focus event.
    SetSelection(m_selectionStart, m_selectionEnd);
    SetFocus();
    // Scrolling comes after SetFocus because the focus handler scrolls back to the recorded top
    // line.
    if (position >= 0)
        ShowPosition(position);
}
