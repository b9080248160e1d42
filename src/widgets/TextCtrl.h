#pragma once

#include <wx/textctrl.h>

// A text control that turns the Return key into wxEVT_COMMAND_TEXT_ENTER (without the toolkit's
// process-enter style, so dialogs keep their default button) and then handles the key as usual.
class TextCtrl : public wxTextCtrl
{
public:
    TextCtrl(wxWindow* parent, int id, const wxString& value = wxString(),
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

protected:
    void OnChar(wxKeyEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};
