/*
 * Makes a row of radio buttons of which one at a time is selected. A click on a dot or its label
 * ends in RadioButton::Choose, which sends a button event with id 0; the selector takes it in
 * OnButtonSelect, moves the selection and reports the index in a wxEVT_SELECTION_CHANGED event.
 * SelectButton moves the selection without an event, so the page can show a choice without
 * applying it.
 */
#include "editors/StyleSelector.h"

#include "foundation/Events.h"
#include "widgets/Button.h"
#include "widgets/GuiToolbox.h"
#include "widgets/StaticText.h"
#include "widgets/TextColours.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <iterator>

// clang-format off
wxBEGIN_EVENT_TABLE(CStylePanel::StyleSelector, CTransparentPanel)
    EVT_PAINT(CStylePanel::StyleSelector::OnPaint)
    EVT_BUTTON(0, CStylePanel::StyleSelector::OnButtonSelect)
wxEND_EVENT_TABLE();

// This gives the class the run-time information that wxDynamicCast in OnButtonSelect needs. The
// macro requires a default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(CStylePanel::RadioButton, CTransparentPanel);

wxBEGIN_EVENT_TABLE(CStylePanel::RadioButton, CTransparentPanel)
    EVT_PAINT(CStylePanel::RadioButton::OnPaint)
    EVT_LEFT_UP(CStylePanel::RadioButton::OnLeftUp)
wxEND_EVENT_TABLE();
// clang-format on

namespace
{
// The window id of every radio button: the selector takes the clicks of id 0.
constexpr int RADIO_BUTTON_ID = 0;

void PaintTransparentBackground(CTransparentPanel* panel)
{
    // A wxPaintDC belongs in a paint handler, and both callers are one.
    wxPaintDC dc(panel);
    const wxRegion region = panel->GetUpdateRegion();
    panel->DrawBackground(dc, &region);
}
} // namespace

const wxPoint CStylePanel::StyleSelector::BUTTON_POSITIONS[5] = {
    wxPoint(18, 19), wxPoint(149, 19), wxPoint(264, 19), wxPoint(409, 19), wxPoint(527, 19),
};

CStylePanel::StyleSelector::StyleSelector(wxWindow* parent, int id, const wxArrayString& labels,
                                          const wxPoint& pos, const wxSize& size)
    : CTransparentPanel(parent, id, pos, size, wxTAB_TRAVERSAL)
{
    // Each button needs an entry in BUTTON_POSITIONS, which DoLayout reads by the same index.
    // Seven labels would give five buttons.
    const size_t count = std::min(labels.size(), std::size(BUTTON_POSITIONS));
    for (size_t i = 0; i < count; ++i)
        m_buttons.push_back(new RadioButton(this, RADIO_BUTTON_ID, labels[i]));
    if (!m_buttons.empty())
    {
        m_current = m_buttons.front();
        // The first button is marked directly, as the selector's SelectButton returns at once for
        // the button that is already current.
        m_current->SelectButton(true);
    }
    DoLayout();
}

void CStylePanel::StyleSelector::SelectDefaultButton()
{
    SelectButton(0);
}

void CStylePanel::StyleSelector::SelectButton(int index)
{
    if (index < 0 || index >= static_cast<int>(m_buttons.size()) || m_buttons[index] == m_current)
        return;
    m_current->SelectButton(false);
    m_current->Refresh();
    m_current = m_buttons[index];
    // After a click the button has already set its own flag and disabled its dot; this call also
    // gives the label its selected colour.
    m_current->SelectButton(true);
    m_current->Refresh();
}

void CStylePanel::StyleSelector::DoLayout()
{
    for (size_t k = 0; k < m_buttons.size(); ++k)
        m_buttons[k]->Move(BUTTON_POSITIONS[k]);
}

int CStylePanel::StyleSelector::GetSelection() const
{
    const auto found = std::find(m_buttons.begin(), m_buttons.end(), m_current);
    return found == m_buttons.end() ? -1 : static_cast<int>(found - m_buttons.begin());
}

void CStylePanel::StyleSelector::OnButtonSelect(wxCommandEvent& event)
{
    auto* clicked = wxDynamicCast(event.GetEventObject(), CStylePanel::RadioButton);
    const auto found = std::find(m_buttons.begin(), m_buttons.end(), clicked);
    // An event from another kind of object gives a null pointer here and is ignored, and so is a
    // click on the current button.
    if (!clicked || found == m_buttons.end() || clicked == m_current)
        return;
    const int index = static_cast<int>(found - m_buttons.begin());
    // The selection moves before the event goes out, so the listener may move it back. With choice
    // 1 applied and a cancelled dialog for choice 4, CStylePanel calls SelectButton(1) while
    // ProcessEvent is still running.
    SelectButton(index);

    CSelectionChangedEvent changed(wxEVT_SELECTION_CHANGED, GetId(), index, clicked->GetText());
    changed.SetEventObject(this);
    GetEventHandler()->ProcessEvent(changed);
}

void CStylePanel::StyleSelector::OnPaint(wxPaintEvent&)
{
    PaintTransparentBackground(this);
}

const wxString CStylePanel::RadioButton::TEXT_FONT_NAME = wxS("Arial");
const wxColour CStylePanel::RadioButton::TEXT_FONT_COLOR = TextColours::SECONDARY;
const wxColour CStylePanel::RadioButton::SELECTED_TEXT_FONT_COLOR = TextColours::SELECTED;

CStylePanel::RadioButton::RadioButton(wxWindow* parent, int id, const wxString& text, const wxPoint& pos)
    : CTransparentPanel(parent, id, pos, wxDefaultSize, wxTAB_TRAVERSAL), m_text(text)
{
    const wxFont font = GuiToolbox::MakeFont(TEXT_FONT_SIZE, TEXT_FONT_NAME);
    m_button = new CButton(this, wxID_ANY, wxString(), wxS("gui_button_radio"), VK::Rect{0, 0, 0, 0},
                           wxDefaultPosition, wxSize(20, 20),
                           CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE);
    // The button's own click, once it has let the mouse go, is the choice; it goes no further.
    m_button->Bind(wxEVT_BUTTON, &RadioButton::OnButtonClicked, this);

    m_label = new CStaticText(this, wxID_ANY, text);
    m_label->SetFont(font);
    m_label->SetForegroundColor(TEXT_FONT_COLOR);
    // Mouse events do not travel from a child window to its parent, so the event table's entry for
    // the panel does not see clicks on the label.
    m_label->Bind(wxEVT_LEFT_UP, &RadioButton::OnLeftUp, this);
    // The dot lights up while the mouse is over the label.
    m_label->Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& event) { m_button->OnMouse(event); });
    m_label->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) { m_button->OnMouse(event); });
    // The layout measures the label, so it comes after the font is set.
    DoLayout();
}

void CStylePanel::RadioButton::SelectButton(bool selected)
{
    m_selected = selected;
    // The selected dot is a disabled button, which takes no further clicks; deselecting enables it
    // again.
    m_button->Enable(!selected);
    m_label->SetForegroundColor(selected ? SELECTED_TEXT_FONT_COLOR : TEXT_FONT_COLOR);
}

void CStylePanel::RadioButton::DoLayout()
{
    const wxSize button = m_button->GetSize();
    const wxSize label = m_label->GetSize();
    const int width = button.x + label.x + BUTTON_TO_LABEL_SPACE;
    const int height = std::max(button.y, label.y);
    SetSize(width, height);
    // Both parts are centred on the taller one. A button 20 high and a label 15 high give a height
    // of 20, with the button at 0 and the label at 10 - 7 = 3.
    m_button->Move(0, height / 2 - button.y / 2);
    m_label->Move(button.x + BUTTON_TO_LABEL_SPACE, height / 2 - label.y / 2);
}

void CStylePanel::RadioButton::OnLeftUp(wxMouseEvent&)
{
    Choose();
}

void CStylePanel::RadioButton::Choose()
{
    if (m_selected)
        return;
    // The flag is set before the event goes out, so another click while a handler is still at
    // work, perhaps in a file dialog, sends nothing.
    m_selected = true;
    m_button->Enable(false);
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    // All radio buttons share one id, so the event object is what tells the selector which of them
    // was clicked.
    click.SetEventObject(this);
    GetEventHandler()->ProcessEvent(click);
}

void CStylePanel::RadioButton::OnButtonClicked(wxCommandEvent&)
{
    Choose();
}

void CStylePanel::RadioButton::OnPaint(wxPaintEvent&)
{
    PaintTransparentBackground(this);
}
