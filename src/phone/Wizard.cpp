/*
 * Runs a wizard dialog over a graph of nodes, with one page visible at a time. The start node's
 * page is built in the dialog's constructor, the others when Next first reaches them, and a built
 * page is shown again later with its choice intact. Choosing an option stores its index, which
 * decides where Next leads; the node then calls back through the shared m_wizardDialog pointer so
 * that the buttons follow. FitText cuts text into one label per line, measured in the font the
 * label will use.
 */
#include "phone/Wizard.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "widgets/DialogButton.h"
#include "widgets/GuiToolbox.h"
#include "widgets/StaticText.h"

#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

namespace
{
constexpr int LINE_MARGIN = 50;
constexpr int TEXT_BORDER = 20;
// Text on a page with a picture stays left of it.
constexpr int PICTURE_GAP = 10;
const wxColour RADIO_BUTTON_BACKGROUND(220, 220, 220);

wxFont MessageFont()
{
    return GuiToolbox::MakeFont(13, wxS("Microsoft Sans Serif"));
}

wxFont MeasuringFont()
{
    return GuiToolbox::MakeFont(11, wxS("Microsoft Sans Serif"));
}

// The width limit FitText gets for text that starts at left on the page: the page's width less margin,
// or the room left of the picture when the page shows one.
wxSize TextLimit(const WizardNodePanel* page, const wxBitmap& picture, int left, int margin)
{
    if (!picture.IsOk())
        return wxSize(page->GetSize().x - margin, 30);
    // LINE_MARGIN is added because FitText takes it off again. A message starts at 20, so its
    // limit is 319 - 10 - 20 + 50 = 339; FitText accepts widths up to 289, and the text ends at 20
    // + 289 = 309, ten pixels short of the picture.
    return wxSize(WizardNodePanel::PICTURE_POSITION.x - PICTURE_GAP - left + LINE_MARGIN, 30);
}
// A label of one line of a page's text in font, sized by the page's measure: a label made on a page that
// is already shown cannot yet measure itself.
CStaticText* MakeLine(WizardNodePanel* page, int id, const wxString& line, const wxFont& font)
{
    wxString shown = line;
    // The line feed is left out of the measuring only; the label keeps it. A line of just a line
    // feed is measured as "Ag", so a blank line keeps its height.
    shown.EndsWith(wxS("\n"), &shown);
    int width = 0;
    int height = 0;
    page->GetTextExtent(shown.empty() ? wxString(wxS("Ag")) : shown, &width, &height, nullptr, nullptr, &font);
    auto* label = new CStaticText(page, id, line, wxDefaultPosition, wxSize(shown.empty() ? 1 : width, height));
    label->SetFont(font);
    return label;
}
} // namespace

WizardDialog* WizardNode::m_wizardDialog = nullptr;

std::vector<CStaticText*> MessageOptionNode::AddLines(WizardNodePanel* page, wxSizer* sizer, int id,
                                                      const wxString& text, const wxSize& limit, const wxFont& font)
{
    std::vector<CStaticText*> labels;
    // Each pass takes one line off the front of rest, with its closing space or line feed. The
    // loop ends because FitText returns at least one character of any text that is not empty.
    for (wxString rest = text; !rest.empty();)
    {
        const wxString line = FitText(rest, page, limit, font);
        if (line.empty())
            break;
        labels.push_back(MakeLine(page, id, line, font));
        rest.erase(0, line.length());
        sizer->Add(labels.back(), 0, wxLEFT | wxRIGHT, TEXT_BORDER);
    }
    return labels;
}

// At each space, measures everything before it; at the first space where that is too wide, the cut
// goes after the previous space. With size.x 339 the allowed width is 289: if the text before the
// second space measures 280 and before the third 300, the line ends just after the second space.
wxString WizardNode::FitText(const wxString& text, wxWindow* window, const wxSize& size, const wxFont& font)
{
    const wxFont measuring = font.IsOk() ? font : MeasuringFont();
    const int limit = size == wxDefaultSize ? window->GetSize().x - 20 : size.x;
    long lastSpace = -1;
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        if (c == ' ')
        {
            int width = 0;
            int height = 0;
            window->GetTextExtent(text.Left(i), &width, &height, nullptr, nullptr, &measuring);
            if (limit - LINE_MARGIN < width)
                // A word too long for a line of its own still comes whole.
                return text.Left(lastSpace < 0 ? i + 1 : static_cast<size_t>(lastSpace) + 1);
            lastSpace = static_cast<long>(i);
        }
        else if (c == '\n')
            return text.Left(i + 1);
    }
    return text;
}

// clang-format off
wxBEGIN_EVENT_TABLE(WizardNodePanel, CTransparentPanel)
    EVT_PAINT(WizardNodePanel::OnPaint)
wxEND_EVENT_TABLE();
// clang-format on

const wxPoint WizardNodePanel::PICTURE_POSITION(319, 60);

WizardNodePanel::WizardNodePanel(wxWindow* parent, const wxBitmap& picture, const wxPoint& pos, const wxSize& size)
    : CTransparentPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL), m_bitmap(picture)
{
    if (m_bitmap.IsOk())
        AddDecor(m_bitmap, PICTURE_POSITION.x, PICTURE_POSITION.y);
}

void WizardNodePanel::OnPaint(wxPaintEvent&)
{
    // wxWidgets requires a paint handler to create a wxPaintDC; without one, Windows keeps sending
    // paint events.
    wxPaintDC dc(this);
    const wxRegion region = GetUpdateRegion();
    DrawBackground(dc, &region);
}

// clang-format off
wxBEGIN_EVENT_TABLE(WizardDialog, CDialog)
    EVT_BUTTON(WizardDialog::ID_BACK, WizardDialog::OnBack)
    EVT_BUTTON(WizardDialog::ID_NEXT, WizardDialog::OnNext)
    EVT_BUTTON(WizardDialog::ID_FINISH, WizardDialog::OnFinish)
wxEND_EVENT_TABLE();
// clang-format on

WizardDialog::WizardDialog(wxWindow* parent, const wxString& title, WizardNode* start, const wxPoint& pos,
                           const wxSize& size)
    : CDialog(parent, wxID_ANY, title, pos, size, STYLE_CLOSE_BUTTON), m_pCurrentNode(start)
{
    // m_pPanel here is inherited from CDialog and is the parent of pages and buttons; a node's
    // field of the same name is its page.
    m_pCurrentPanel = new WizardNodePanel(m_pPanel, start->m_bitmap, wxDefaultPosition, wxSize(size.x, PAGE_HEIGHT));
    start->CreatePanel(m_pCurrentPanel);
    WizardNode::m_wizardDialog = this;

    m_pBackButton = new CDialogButton(m_pPanel, ID_BACK, wxS("<<") + GetTextString(TextId::WIZARD_BACK));
    m_pNextButton = new CDialogButton(m_pPanel, ID_NEXT, GetTextString(TextId::WIZARD_NEXT) + wxS(">>"));
    m_pFinishButton = new CDialogButton(m_pPanel, ID_FINISH, GetTextString(TextId::WIZARD_FINISH));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_pBackButton);
    buttons->AddSpacer(10);
    buttons->Add(m_pNextButton);
    buttons->AddSpacer(10);
    buttons->Add(m_pFinishButton);
    buttons->AddSpacer(10);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Later pages lie over the first one, which keeps its room while they show.
    column->Add(m_pCurrentPanel, 0, wxRESERVE_SPACE_EVEN_IF_HIDDEN);
    column->Add(buttons, 0, wxALIGN_RIGHT);
    column->AddSpacer(10);
    m_pSizer->Add(column);
    m_pSizer->Layout();
    Fit();
    SetupButtons();
}

WizardDialog::~WizardDialog()
{
    // A dialog constructed later may have taken the pointer over, and destroying this one must not
    // cut that one off.
    if (WizardNode::m_wizardDialog == this)
        WizardNode::m_wizardDialog = nullptr;
}

void WizardDialog::SetupButtons()
{
    m_pBackButton->Enable(m_pCurrentNode->m_pPrevious != nullptr);
    m_pNextButton->Enable(m_pCurrentNode->IsNextEnabled());
    m_pFinishButton->Enable(m_pCurrentNode->IsFinishEnabled());
}

void WizardDialog::ShowPage(WizardNode* node, WizardNodePanel* page)
{
    // The old panel is hidden while m_pCurrentPanel still points to it; SetupButtons reads
    // m_pCurrentNode, so it follows the switch.
    m_pCurrentPanel->Hide();
    m_pCurrentNode = node;
    m_pCurrentPanel = page;
    m_pCurrentPanel->Show();
    SetupButtons();
}

void WizardDialog::OnNext(wxCommandEvent&)
{
    WizardNode* next = m_pCurrentNode->GetNextNode();
    if (!next)
        return;
    // A closing page goes back to wherever the user came from.
    if (next->IsFinishEnabled())
        next->m_pPrevious = m_pCurrentNode;
    WizardNodePanel* page = next->m_pPanel;
    if (!page)
    {
        // The new page is not added to the sizer; it copies the position and size of the page it
        // covers. CreatePanel must store it in next->m_pPanel, or each visit would build another
        // page and Back could not find it.
        page = new WizardNodePanel(m_pPanel, next->m_bitmap, m_pCurrentPanel->GetPosition(),
                                   m_pCurrentPanel->GetSize());
        next->CreatePanel(page);
    }
    ShowPage(next, page);
}

void WizardDialog::OnBack(wxCommandEvent&)
{
    WizardNode* previous = m_pCurrentNode->m_pPrevious;
    // Back leads only to a page shown before; a graph that points elsewhere stays where it is.
    if (previous && previous->m_pPanel)
        ShowPage(previous, previous->m_pPanel);
}

void WizardDialog::OnFinish(wxCommandEvent&)
{
    // EndModal is valid only while ShowModal runs.
    if (IsModal())
        EndModal(RESULT_FINISH);
}

MessageOptionNode::MessageOptionNode(const wxString& message, const wxBitmap& picture, bool finishEnabled)
    : WizardNode(picture), m_message(message), m_bFinishEnabled(finishEnabled)
{
}

// node must not be null. Options have to be added before CreatePanel, which makes a radio button
// only for those present then. If A and later B lead to C, Back from C goes to A, unless C is a
// closing page, whose m_pPrevious OnNext sets anew.
void MessageOptionNode::AddOption(const wxString& text, WizardNode* node)
{
    m_options.push_back(std::make_unique<Option>(text, node));
    if (!node->m_pPrevious)
        node->m_pPrevious = this;
}

WizardNode* MessageOptionNode::GetNextNode()
{
    return m_nSelected >= 0 ? m_options[static_cast<size_t>(m_nSelected)]->node : nullptr;
}

void MessageOptionNode::CreatePanel(WizardNodePanel* panel)
{
    const wxFont font = MessageFont();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->SetMinSize(panel->GetSize());
    panel->SetSizer(column);
    column->AddSpacer(10);

    const wxSize messageLimit = TextLimit(panel, m_bitmap, TEXT_BORDER, 20);
    AddLines(panel, column, wxID_ANY, m_message, messageLimit, font);
    column->AddSpacer(30);

    // The options' group starts with a hidden choice, so that no option shows chosen before the user
    // chooses one.
    auto* unchosen = new wxRadioButton(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    unchosen->SetValue(true);
    unchosen->Hide();
    // Mirrors the row built below: its left border, the radio button, then the left border of the
    // text. The hidden button has an empty label like the visible ones, so its best size stands
    // for theirs.
    const int labelLeft = TEXT_BORDER + unchosen->GetBestSize().x + TEXT_BORDER;
    const wxSize optionLimit = TextLimit(panel, m_bitmap, labelLeft, 100);
    const wxFont optionFont = MeasuringFont();
    for (size_t i = 0; i < m_options.size(); ++i)
    {
        // The option's index is the window id of its radio button and of its text labels, so the
        // handlers read the choice from the event's id.
        const int id = static_cast<int>(i);
        auto* radio = new wxRadioButton(panel, id, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                        wxDefaultValidator, wxS("radioButton"));
        radio->SetBackgroundColour(RADIO_BUTTON_BACKGROUND);
        radio->Bind(wxEVT_RADIOBUTTON, &MessageOptionNode::OnOption, this, id);
        // The hidden button is not stored, so m_radioButtons[i] belongs to m_options[i].
        m_radioButtons.push_back(radio);

        auto* lines = new wxBoxSizer(wxVERTICAL);
        for (CStaticText* label : AddLines(panel, lines, id, m_options[i]->text, optionLimit, optionFont))
            label->Bind(wxEVT_LEFT_UP, &MessageOptionNode::OnOptionText, this, id);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(radio);
        row->Add(lines);
        column->Add(row, 0, wxLEFT | wxBOTTOM, TEXT_BORDER);
    }
    column->Layout();
    m_pPanel = panel;
}

void MessageOptionNode::OnOption(wxCommandEvent& event)
{
    Choose(event.GetId());
}

void MessageOptionNode::OnOptionText(wxMouseEvent& event)
{
    // SetValue sends no radio button event, so Choose has to be called here as well.
    m_radioButtons[static_cast<size_t>(event.GetId())]->SetValue(true);
    Choose(event.GetId());
}

void MessageOptionNode::Choose(int option)
{
    m_nSelected = option;
    if (m_wizardDialog)
        m_wizardDialog->SetupButtons();
}
