/*
 * Shows a warning whose message is broken into one label per line, with a link or a choice button,
 * a check box against showing it again, and OK. Layout builds all of this for both constructors
 * and takes its line breaks from FitLine. OK, the link and a picked choice go through Finish,
 * which stores the check box before the dialog ends; Cancel and Escape do not, so a ticked box is
 * then ignored. ShowWarning builds the dialog twice, first to learn its size and then to show it.
 */
#include "app/WarningDialog.h"

#include "app/ConfigKeys.h"
#include "foundation/Events.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "widgets/CheckBox.h"
#include "widgets/DialogButton.h"
#include "widgets/GuiToolbox.h"
#include "widgets/SelectButton.h"
#include "widgets/StaticText.h"
#include "widgets/TextMeasure.h"
#include "widgets/TransparentPanel.h"

#include <wx/confbase.h>
#include <wx/sizer.h>

#include <memory>

namespace
{
constexpr int MESSAGE_FONT_SIZE = 10;
constexpr int LINK_HEIGHT = 17;
const wxColour LINK_COLOUR(0, 0, 200);
// The export methods offered by the choice form, as text ids.
constexpr int EXPORT_METHOD_TEXTS[] = {1237, 1238, 1239};
constexpr int EXPORT_BUTTON_TEXT = 1067;
constexpr long CHOICE_STYLE = CSelectButton::STYLE_UNDERLINE | CSelectButton::STYLE_CONTENT_WIDTH |
                              CSelectButton::STYLE_IN_DIALOG | CSelectButton::STYLE_KEEP_LABEL;

long DialogStyle(bool unshaped)
{
    return unshaped ? CDialog::STYLE_CLOSE_BUTTON | CDialog::STYLE_PLAIN : CDialog::STYLE_CLOSE_BUTTON;
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CWarningDialog, CDialog)
    EVT_BUTTON(CWarningDialog::ID_LINK, CWarningDialog::OnLink)
    EVT_BUTTON(wxID_OK, CWarningDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, CWarningDialog::OnCancel)
    EVT_CHAR_HOOK(CWarningDialog::OnCharHook)
wxEND_EVENT_TABLE();
// clang-format on

CWarningDialog::CWarningDialog(wxWindow* parent, int id, const wxString& linkText, const wxString& caption,
                               const wxString& message, const wxPoint& pos, const wxSize& size, bool unshaped)
    : CDialog(parent, id, caption, pos, size, DialogStyle(unshaped)), m_nWarningId(id)
{
    Layout(message, linkText, false);
}

CWarningDialog::CWarningDialog(wxWindow* parent, int id, const wxString& caption, const wxString& message,
                               const wxPoint& pos, const wxSize& size, bool unshaped)
    : CDialog(parent, id, caption, pos, size, DialogStyle(unshaped)), m_nWarningId(id)
{
    // This constructor always gives the choice form: the button has a fixed text and opens the
    // list of export methods.
    Layout(message, GetTextString(EXPORT_BUTTON_TEXT), true);
}

// With choice set, the button is a CSelectButton listing the export methods; without it, a plain
// link that reports ID_LINK. An empty buttonText leaves the button out altogether. The message is
// wrapped to the width the window has on entry, because Fit runs only at the end.
void CWarningDialog::Layout(const wxString& message, const wxString& buttonText, bool choice)
{
    m_font = GuiToolbox::MakeFont(MESSAGE_FONT_SIZE, wxS("Helvetica Neue"));
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->SetMinSize(m_pSizer->GetMinSize());
    content->Add(10, 10);

    wxString remaining = message;
    // Each pass removes exactly the characters it put on a label, including the space or line
    // break at the end, so no text is lost or repeated between lines. The test for an empty line
    // keeps the loop from running for ever if nothing could be taken off.
    while (!remaining.empty())
    {
        const wxString line = FitText(remaining);
        if (line.empty())
            break;
        auto* label = new CStaticText(m_pPanel, m_nWarningId, line);
        label->SetFont(m_font);
        content->Add(label, 0, wxLEFT | wxRIGHT, LEFT_MARGIN);
        remaining.erase(0, line.length());
    }
    content->Add(10, 10);

    if (!buttonText.empty())
    {
        CButton* button;
        if (choice)
        {
            wxArrayString methods;
            for (int text : EXPORT_METHOD_TEXTS)
                methods.Add(GetTextString(text));
            button = new CSelectButton(m_pPanel, wxID_ANY, buttonText, methods, wxString(),
                                       VK::Rect{0, 0, 0, 0}, wxDefaultPosition, wxDefaultSize, CHOICE_STYLE);
            // The choice button posts its choice to its parent, from where it rises to the dialog.
            Bind(wxEVT_SELECTION_CHANGED, &CWarningDialog::OnSelectionChanged, this);
        }
        else
        {
            button = new CButton(m_pPanel, ID_LINK, buttonText, wxString(), VK::Rect{0, 16, 16, 0},
                                 wxDefaultPosition, wxSize(-1, LINK_HEIGHT),
                                 CButton::FLAG_LEFT_ALIGNED | CButton::FLAG_HOVER_UNDERLINE);
        }
        button->SetTextMargins(VK::Rect{-1, -1, 20, -1});
        button->SetForegroundColour(LINK_COLOUR);
        button->SetMouseOverTextColor(LINK_COLOUR);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(button);
        row->Add(5, 5);
        content->Add(row, 0, wxALIGN_RIGHT);
        content->Add(3, 3);
    }

    m_pDontShowCheckBox =
        new CCheckBox(m_pPanel, ID_DONT_SHOW, GetTextString(TextId::DONT_SHOW_AGAIN), wxDefaultPosition,
                      wxDefaultSize, wxS("gui_checkbox"), VK::Rect{1, 1, 1, 1});
    auto* boxRow = new wxBoxSizer(wxHORIZONTAL);
    boxRow->Add(20, 20);
    boxRow->Add(m_pDontShowCheckBox);
    content->Add(boxRow, 0);

    auto* okRow = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new CDialogButton(m_pPanel, wxID_OK, GetTextString(TextId::OK));
    // The default item: the warning takes the keyboard with it when it shows, and Return presses OK.
    SetDefaultItem(ok);
    okRow->Add(ok);
    content->Add(okRow, 0, wxALIGN_CENTER_HORIZONTAL);
    content->Add(10, 10);
    m_pSizer->Add(content, 0);
    m_pSizer->Layout();
    Fit();

    for (wxWindow* child : m_pPanel->GetChildren())
    {
        if (auto* panel = dynamic_cast<CTransparentPanel*>(child))
            panel->ForceRefresh();
    }
}

// The limit comes from the window's current width, so a call made after Fit may break the same
// text differently from one made before it.
wxString CWarningDialog::FitText(const wxString& text) const
{
    return FitLine(text, GetSize().x - LEFT_MARGIN - RIGHT_MARGIN, this, m_font);
}

// Returns the part of text that forms the next line, always from its start. The width is measured
// at each space, and once the text before a space is wider than limit, the line ends after the
// previous space. If "one two" fits but "one two three" does not, "one two three four" gives "one
// two " and leaves "three four" for the next call. A line break met first ends the line and is
// returned with it.
wxString CWarningDialog::FitLine(const wxString& text, int limit, const wxWindow* window, const wxFont& font)
{
    long lastSpace = -1;
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        if (c == '\n')
            return text.Left(i + 1);
        if (c != ' ')
            continue;
        if (limit < TextMeasure::GetTextExtent(window, text.Left(i), font).x)
            return lastSpace < 0 ? text.Left(i + 1) : text.Left(lastSpace + 1);
        lastSpace = static_cast<long>(i);
    }
    return text;
}

// The three methods give RESULT_FIRST_CHOICE to RESULT_FIRST_CHOICE + 2; an index of -1 or 3 gives
// RESULT_OTHER. The range follows the size of EXPORT_METHOD_TEXTS, so result codes after the first
// must stay free when a method is added.
int CWarningDialog::ChoiceResult(int index)
{
    return index >= 0 && index < static_cast<int>(WXSIZEOF(EXPORT_METHOD_TEXTS)) ? RESULT_FIRST_CHOICE + index
                                                                                 : RESULT_OTHER;
}

// An empty linkText selects the choice form, not a warning without a button. The return value is
// the modal result: a code passed to Finish, or wxID_CANCEL.
int CWarningDialog::ShowWarning(wxWindow* parent, int id, const wxString& linkText, const wxString& caption,
                                const wxString& message)
{
    const auto make = [&](wxWindow* owner, const wxSize& size, bool unshaped)
    {
        return linkText.empty()
                   ? std::make_unique<CWarningDialog>(owner, id, caption, message, wxDefaultPosition, size,
                                                      unshaped)
                   : std::make_unique<CWarningDialog>(owner, id, linkText, caption, message, wxDefaultPosition,
                                                      size, unshaped);
    };
    // Measured once without a parent, then shown at the size the layout needs.
    const wxSize size = make(nullptr, wxDefaultSize, true)->GetSize();
    // The measuring dialog is already destroyed here, as its pointer lived only for the statement
    // above. This one wraps the message again, to the width just measured, and is destroyed on
    // return.
    const std::unique_ptr<CWarningDialog> warning = make(parent, size, false);
    warning->Centre(wxBOTH);
    return Host::ShowModal(*warning);
}

// Only the two ids tested here have a key of their own. For a warning with another id nothing is
// written, even if the box is ticked.
void CWarningDialog::SetDontShowAgainMode(int mode)
{
    const wxString* key = nullptr;
    if (m_nWarningId == ID_TDF_WARNING)
        key = &DONT_SHOW_TDF_WARNING_KEY;
    else if (m_nWarningId == ID_SIS_WARNING)
        key = &DONT_SHOW_SIS_WARNING_KEY;
    if (!key)
        return;
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(REG_SECTION);
    config->Write(*key, static_cast<long>(mode));
}

// An unticked box writes nothing, so a value stored earlier stays as it is.
void CWarningDialog::Finish(int result)
{
    if (m_pDontShowCheckBox->IsChecked())
        SetDontShowAgainMode(DONT_SHOW_AGAIN);
    if (IsModal())
        EndModal(result);
    else
        SetReturnCode(result);
}

void CWarningDialog::OnOk(wxCommandEvent&)
{
    Finish(RESULT_OK);
}

void CWarningDialog::OnLink(wxCommandEvent&)
{
    Finish(ID_LINK);
}

// Ends the dialog without Finish, so the check box is not stored. When the dialog is not modal,
// the event is passed on to the base class handling.
void CWarningDialog::OnCancel(wxCommandEvent& event)
{
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        event.Skip();
}

// Picking a method closes the warning at once, without OK, and the index is turned into the result
// code.
void CWarningDialog::OnSelectionChanged(CSelectionChangedEvent& event)
{
    Finish(ChoiceResult(event.GetSelection()));
}

void CWarningDialog::OnCharHook(wxKeyEvent& event)
{
    // The dialog has no toolkit Cancel button for the key to press: Escape ends it here.
    if (event.GetKeyCode() == WXK_ESCAPE && IsModal())
        EndModal(wxID_CANCEL);
    else
        event.Skip();
}
