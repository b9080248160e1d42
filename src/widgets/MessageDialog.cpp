/*
 * Builds a message box and runs it until a button or a close request gives an answer. The
 * constructor cuts the message into rows with FitText, one label for each, and AddButtons fills
 * the button row from the style bits. The handlers turn window ids into results and pass them to
 * EndIfModal, and ShowModal returns them to tsMessageBox. That function builds the dialog twice,
 * the second time with the size the first one came to.
 */
#include "widgets/MessageDialog.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "widgets/DialogButton.h"
#include "widgets/GuiToolbox.h"
#include "widgets/LinkButton.h"
#include "widgets/StaticText.h"
#include "widgets/TextMeasure.h"

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <memory>

namespace
{
constexpr int SPACER = 10;
} // namespace

wxBEGIN_EVENT_TABLE(CMessageDialog, CDialog)
    EVT_BUTTON(CMessageDialog::ID_YES, CMessageDialog::OnYes)
    EVT_BUTTON(CMessageDialog::ID_NO, CMessageDialog::OnNo)
    EVT_BUTTON(CMessageDialog::RESULT_YES_TO_ALL, CMessageDialog::OnYesToAll)
    EVT_BUTTON(CMessageDialog::RESULT_NO_TO_ALL, CMessageDialog::OnNoToAll)
    EVT_BUTTON(CMessageDialog::RESULT_LINK, CMessageDialog::OnLink)
    EVT_KILL_FOCUS(CMessageDialog::OnLostFocus)
    EVT_CLOSE(CMessageDialog::OnCloseWindow)
wxEND_EVENT_TABLE()

CMessageDialog::CMessageDialog(wxWindow* parent, int id, const wxString& caption, const wxString& message,
                               int style, const wxPoint& pos, const wxSize& size, bool measuring,
                               const wxString& link)
    : CDialog(parent, id, caption, pos, size,
              measuring ? STYLE_CLOSE_BUTTON | STYLE_PLAIN : STYLE_CLOSE_BUTTON),
      m_font(GuiToolbox::MakeFont(10, "Helvetica Neue"))
{
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->SetMinSize(m_pSizer->GetMinSize());
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);

    content->Add(SPACER, SPACER);
    wxString rest = message;
    // FitText returns at least one character of a non-empty text, so the loop ends. A row keeps
    // its closing blank or line feed, so removing row.length() characters consumes that too.
    while (!rest.empty())
    {
        const wxString row = FitText(rest);
        auto* label = new CStaticText(m_pPanel, GetId(), row, wxDefaultPosition, wxDefaultSize, 0);
        // This must be the font FitText measured with, or the rows would not match the width they
        // were cut for.
        label->SetFont(m_font);
        content->Add(label, 0, wxLEFT | wxRIGHT, LEFT_MARGIN);
        rest.Remove(0, row.length());
    }
    content->Add(SPACER, SPACER);
    if (!link.empty())
    {
        content->Add(CreateLinkButton(m_pPanel, RESULT_LINK, link), 0, wxALIGN_RIGHT);
        content->Add(3, 3);
    }
    content->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);
    content->Add(SPACER, SPACER);
    AddButtons(buttons, style);

    m_pSizer->Add(content, 0, 0, 0);
    m_pSizer->Layout();
    Fit();
}

CMessageDialog::~CMessageDialog()
{
    if (IsShown())
        Hide();
}

wxString CMessageDialog::FitText(wxString text)
{
    // The limit is the width the dialog has now, less both margins: 400 wide gives rows of up to
    // 360 pixels.
    return FitText(text, GetSize().x - LEFT_MARGIN - RIGHT_MARGIN, this, m_font);
}

wxString CMessageDialog::FitText(const wxString& text, int limit, const wxWindow* window, const wxFont& font)
{
    // Tells a fitting blank at index 0 from no fitting blank at all, which lastFitted alone cannot
    // do.
    bool anyFitted = false;
    size_t lastFitted = 0;
    for (size_t i = 0; i < text.length(); ++i)
    {
        if (text[i] == '\n')
            return text.Left(i + 1);
        if (text[i] != ' ')
            continue;
        // Take "one two three four" where "one two" fits and "one two three" does not. The blanks
        // at 3 and 7 fit; at 13 the text is too wide, so the row is the first 7 + 1 characters,
        // "one two ". If even the first word is too wide, the cut falls after its own blank.
        if (TextMeasure::GetTextExtent(window, text.Left(i), font).x > limit)
            return text.Left((anyFitted ? lastFitted : i) + 1);
        anyFitted = true;
        lastFitted = i;
    }
    return text;
}

void CMessageDialog::OnYes(wxCommandEvent&)
{
    EndIfModal(RESULT_YES);
}

void CMessageDialog::OnNo(wxCommandEvent&)
{
    EndIfModal(RESULT_NO);
}

void CMessageDialog::OnYesToAll(wxCommandEvent&)
{
    EndIfModal(RESULT_YES_TO_ALL);
}

void CMessageDialog::OnNoToAll(wxCommandEvent&)
{
    EndIfModal(RESULT_NO_TO_ALL);
}

void CMessageDialog::OnLink(wxCommandEvent&)
{
    EndIfModal(RESULT_LINK);
}

void CMessageDialog::OnLostFocus(wxFocusEvent&)
{
}

// Closing the window by other means answers like its close button.
void CMessageDialog::OnCloseWindow(wxCloseEvent& event)
{
    // The modal loop is ended and the event not passed on, because tsMessageBox keeps its dialog
    // on the stack and reads the result after the loop.
    if (IsModal())
        EndModal(RESULT_CANCEL);
    else
        event.Skip();
}

void CMessageDialog::AddButtons(wxBoxSizer* buttons, int style)
{
    // The first button is the default one, which takes the keyboard when the box shows.
    const auto add = [&](int id, unsigned long text)
    {
        auto* button = new CDialogButton(m_pPanel, id, GetTextString(text));
        // Only the first button added meets this, so the order of the tests below decides the
        // default: style 0x12 gives Yes, No, Cancel with Yes as default.
        if (!GetDefaultItem())
            SetDefaultItem(button);
        buttons->Add(button, 0, 0, 0);
        buttons->Add(SPACER, SPACER);
    };
    if (style & STYLE_OK)
        add(wxID_OK, TextId::OK);
    // One test for both bits, so a style with both set still gets a single pair of buttons.
    if (style & (STYLE_YES_NO | STYLE_YES_NO_ALT))
    {
        add(ID_YES, TextId::YES);
        add(ID_NO, TextId::NO);
    }
    if (style & STYLE_TO_ALL)
    {
        add(RESULT_YES_TO_ALL, TextId::YES_TO_ALL);
        add(RESULT_NO_TO_ALL, TextId::NO_TO_ALL);
    }
    if (style & STYLE_CANCEL)
        add(wxID_CANCEL, TextId::CANCEL);
}

void CMessageDialog::EndIfModal(int result)
{
    // EndModal is valid only while a modal loop runs; in a dialog shown without one the buttons do
    // nothing here.
    if (IsModal())
        EndModal(result);
}

int tsMessageBox(const wxString& message, const wxString& caption, int style, wxWindow* parent, int, int)
{
    // The top window is chosen before the measuring dialog exists, which could otherwise stand in for it.
    if (!parent)
        parent = wxTheApp->GetTopWindow();
    // Held by pointer so that the busy cursor can end before the dialog is shown, not when the
    // function returns.
    auto busy = std::make_unique<wxBusyCursor>();
    CMessageDialog measuring(nullptr, wxID_ANY, caption, message, style, wxDefaultPosition, wxDefaultSize,
                             true);
    CMessageDialog dialog(parent, wxID_ANY, caption, message, style, wxDefaultPosition, measuring.GetSize(),
                          false);
    // No yield before the dialog runs: one could destroy the parent, and the dialog on this stack with it.
    busy.reset();
    dialog.CentreOnParent(wxBOTH);
    return dialog.ShowModal();
}
