/*
 * Lays out tab buttons in a row and slides the row sideways by one tab at a time. AddButton()
 * places each button at the running row width and counts those that reach past the panel's right
 * edge; that count limits ShiftLeft(). m_nShiftCount is the number of tabs shifted to the left and
 * also the index of the tab whose width the next left shift uses.
 */
#include "widgets/TabButtonPanel.h"

#include "widgets/Button.h"
#include "widgets/GuiToolbox.h"
#include "widgets/PopupPreviewHandler.h"

namespace
{
const wxPoint TAB_TOP(0, 8);
const wxSize TAB_SIZE(96, 33);
} // namespace

const wxString CTabButtonPanel::TAB_SKIN = "gui_button_tab";
const wxString CTabButtonPanel::TAB_TEXT_FONT = "Arial";
const wxColour CTabButtonPanel::VISIBLE_TAB_TEXT(37, 112, 0);

wxBEGIN_EVENT_TABLE(CTabButtonPanel, CBackgroundPanel)
    EVT_ENTER_WINDOW(CTabButtonPanel::OnMouseEnter)
wxEND_EVENT_TABLE()

        CTabButtonPanel::CTabButtonPanel(wxWindow* parent, int id, const wxBitmap& background,
                                         const VK::Rect& margins, const wxPoint& pos, const wxSize& size)
    : CBackgroundPanel(parent, id, background, margins, pos, size, wxTAB_TRAVERSAL)
{
    // The panel gets the same kind of handler as its tabs, so pointing at the bare row acts alike.
    SetPopupPreviewHandler(std::make_unique<CPopupPreviewHandler>(this, -1, -1));
}

std::unique_ptr<CTabButtonPanel::ClientData> CTabButtonPanel::AddButton(const wxString& label, wxPanel* page,
                                                                        int index)
{
    auto* button = new CButton(
        this, TAB_BUTTON_ID, label, TAB_SKIN, TAB_MARGINS, wxPoint(m_nRowWidth, TAB_TOP.y), TAB_SIZE,
        CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE | CButton::FLAG_GROW_FIXED_WIDTH);
    // Pointing at a tab hides any hover preview.
    button->SetPopupPreviewHandler(std::make_unique<CPopupPreviewHandler>(this, -1, -1));
    button->SetFont(GuiToolbox::MakeFont(TAB_TEXT_SIZE, TAB_TEXT_FONT, wxFONTWEIGHT_BOLD));
    button->SetDisabledTextColor(VISIBLE_TAB_TEXT);
    button->SetForegroundColour(*wxWHITE);
    button->SetMouseOverTextColor(*wxWHITE);

    // Uses the button's real width, not TAB_SIZE, and includes the spacing after it. With a panel
    // of 300, a spacing of 4 and tabs of 96, the third ends at exactly 300 and does not count as
    // overflow; the fourth does.
    m_nRowWidth += button->GetSize().x + TAB_SPACING;
    if (m_nRowWidth > GetSize().x)
        ++m_nOverflowCount;
    m_buttons.push_back(button);
    return std::make_unique<ClientData>(ClientData{button, page, index, m_nNextOrderNumber++, false});
}

void CTabButtonPanel::ShiftTabs(bool toLeft)
{
    if (m_nShiftCount < 0 || m_nShiftCount >= static_cast<int>(m_buttons.size()))
        return;
    // Tabs may differ in width, so the step is that of the tab at m_nShiftCount.
    const int distance = m_buttons[m_nShiftCount]->GetSize().x + TAB_SPACING;
    for (CButton* button : m_buttons)
    {
        const wxPoint at = button->GetPosition();
        button->Move(at.x + (toLeft ? -distance : distance), at.y);
        button->ForceRefresh();
    }
}

void CTabButtonPanel::ShiftLeft()
{
    // At most one shift more than the tabs that overflowed, and never past the last tab.
    if (m_nShiftCount > m_nOverflowCount || m_nShiftCount >= static_cast<int>(m_buttons.size()))
        return;
    ShiftTabs(true);
    // Counted after the move, while ShiftRight() counts down before it, so both use the same tab's
    // width and a right shift exactly undoes a left one.
    ++m_nShiftCount;
    Refresh();
    Update();
}

void CTabButtonPanel::ShiftRight()
{
    if (m_nShiftCount <= 0)
        return;
    --m_nShiftCount;
    ShiftTabs(false);
    Refresh();
    Update();
}

// Makes the next AddButton() start at the left edge again. It moves no buttons, and m_buttons and
// the order numbers carry on unchanged.
void CTabButtonPanel::ResetTabOffsets()
{
    m_nRowWidth = 0;
    m_nShiftCount = 0;
    m_nOverflowCount = 0;
}

void CTabButtonPanel::OnMouseEnter(wxMouseEvent& event)
{
    NotifyPopupPreviewHandler(true);
    event.Skip();
}
