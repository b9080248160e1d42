#pragma once

#include "host/UserMessages.h"
#include "widgets/Dialog.h"

#include <wx/font.h>

class wxBoxSizer;

// The program's modal message box: the caption in the title bar, the message word-wrapped into rows
// of a fixed font, and a centred row of buttons chosen by style bits. Because the rows depend on the
// width and the width on the rows, it is built twice: a hidden measuring dialog finds the size, and a
// dialog of that size is shown.
class CMessageDialog : public CDialog
{
public:
    // Style bits; every other bit (the icon bits among them) has no effect.
    enum
    {
        STYLE_YES_NO = 0x2, // 0x8 too: either bit gives both buttons
        STYLE_OK = 0x4,
        STYLE_YES_NO_ALT = 0x8,
        STYLE_CANCEL = 0x10,
        STYLE_TO_ALL = 0x80, // "Yes to all" and "No to all"
    };
    // Results of ShowModal (the answers of the host's message box), and the window ids of the buttons
    // where they differ.
    enum
    {
        RESULT_YES = static_cast<int>(EMessageAnswer::Yes),
        RESULT_NO = static_cast<int>(EMessageAnswer::No),
        RESULT_CANCEL = static_cast<int>(EMessageAnswer::Cancel), // Cancel, the close button, Escape
        RESULT_YES_TO_ALL = static_cast<int>(EMessageAnswer::YesToAll),
        RESULT_NO_TO_ALL = static_cast<int>(EMessageAnswer::NoToAll),
        RESULT_LINK = static_cast<int>(EMessageAnswer::Link),
        RESULT_OK = static_cast<int>(EMessageAnswer::Ok),
        ID_YES = 5103,
        ID_NO = 5104,
    };
    // Blank space left and right of every message row.
    static constexpr int LEFT_MARGIN = 20;
    static constexpr int RIGHT_MARGIN = 20;

    // Builds the whole dialog without showing it. measuring builds the hidden measuring variant; a
    // non-empty link adds a text-only link button above the buttons.
    CMessageDialog(wxWindow* parent, int id, const wxString& caption, const wxString& message, int style,
                   const wxPoint& pos, const wxSize& size, bool measuring, const wxString& link = wxString());
    ~CMessageDialog() override;

    // The first row that text is cut into at the dialog's current width.
    wxString FitText(wxString text);
    // The first row of text when rows may be limit pixels wide, measured in font on window: it ends
    // after the last blank whose text before it fits, a word wider than the limit standing alone, or
    // after a line feed; without either it is the whole text.
    static wxString FitText(const wxString& text, int limit, const wxWindow* window, const wxFont& font);

    const wxFont& GetMessageFont() const { return m_font; }

protected:
    void OnYes(wxCommandEvent& event);
    void OnNo(wxCommandEvent& event);
    void OnYesToAll(wxCommandEvent& event);
    void OnNoToAll(wxCommandEvent& event);
    void OnLink(wxCommandEvent& event);
    void OnLostFocus(wxFocusEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

private:
    void AddButtons(wxBoxSizer* buttons, int style);
    void EndIfModal(int result);

    wxFont m_font;

    wxDECLARE_EVENT_TABLE();
};

// Shows message modally and returns the button pressed: 5100 OK, 2 Yes, 8 No, 134 Yes to all, 135 No
// to all, 16 Cancel, close or Escape. Style bits: 4 OK; 2 or 8 Yes and No; 0x80 Yes to all and No to
// all; 0x10 Cancel. A null parent means the application's top window; x and y are ignored.
int tsMessageBox(const wxString& message, const wxString& caption, int style, wxWindow* parent = nullptr,
                 int x = -1, int y = -1);
