#pragma once

#include "editors/xml/XmlEditorLineNumberReceiver.h"

#include <wx/font.h>
#include <wx/textctrl.h>

// The XML editor's text: the theme's XML as plain text in a fixed-width font, without line wrapping. It
// tells the editor window of every change of its text (a wxEVT_MODIFIED notice), keeps its selection and
// scroll position across focus changes, and moves the caret to a line when the result list asks.
class XmlEditorTextCtrl : public wxTextCtrl, public XmlEditorLineNumberReceiver
{
public:
    static constexpr int ID = 166;
    static constexpr int FONT_SIZE = 13;

    XmlEditorTextCtrl() = default;
    XmlEditorTextCtrl(wxWindow* parent, const wxString& value);

    // Replaces the whole text; nothing when it is the text shown.
    void SetXmlCode(const wxString& text);
    // Puts the caret at the start of the line (from 1), focuses the control and scrolls the line into view.
    // A line beyond the text only focuses the control.
    void SendLineNumber(unsigned int line) override;

private:
    void OnTextChange(wxCommandEvent& event);
    void OnGainedFocus(wxFocusEvent& event);
    void OnLostFocus(wxFocusEvent& event);
    void RestoreSelectionAndView();

    long m_selectionStart = 0;
    long m_selectionEnd = 0;
    long m_topLine = 0;
    long m_topColumn = 0;
    wxFont m_font;

    wxDECLARE_DYNAMIC_CLASS(XmlEditorTextCtrl);
    wxDECLARE_EVENT_TABLE();
};
