/*
 * Keeps one record per tab, joining a button in the strip to a page, and lets one page at a time
 * be seen. m_tabs owns the records that AddTab puts there, and m_pVisibleTab points at one of them
 * or is null. A click on a tab reaches OnButton, which changes the visible record and starts the
 * slide; the SetVisibleTab methods switch without one. When the panel or a page changes size,
 * m_bNeedsScrollBar is worked out again, and ShowScrollBar or HideScrollBar divides the width
 * between page area and bar.
 */
#include "widgets/TabbedPanel.h"

#include "foundation/Events.h"
#include "widgets/Button.h"
#include "widgets/ImageFactory.h"
#include "widgets/LeftCurvedPanel.h"
#include "widgets/PopupPreviewHandler.h"
#include "widgets/PushButton.h"
#include "widgets/ScrollBar.h"
#include "widgets/ScrolledBackgroundPanel.h"
#include "widgets/TabButtonPanel.h"

#include <algorithm>

namespace
{
const wxSize TAB_ARROW_SIZE(36, 36);
constexpr int ARROW_Y = 5;
const wxString CONTENT_NAME = "panel";

typedef void (wxEvtHandler::*SelectionChangedFunction)(CSelectionChangedEvent&);

int VerticalOffset(const wxWindow* page)
{
    const auto* scrolled = wxDynamicCast(page, CScrolledBackgroundPanel);
    return scrolled ? scrolled->GetScrollOffset(wxVERTICAL) : 0;
}
} // namespace

#define EVT_SELECTION_CHANGED(id, fn)                                                                        \
    wx__DECLARE_EVT1(wxEVT_SELECTION_CHANGED, id, wxEVENT_HANDLER_CAST(SelectionChangedFunction, fn))

const wxColour CTabbedPanel::GREYED_TAB_TEXT(150, 164, 168);

// The tab buttons share one id, so OnButton has to tell them apart by the event's object; the
// arrows have ids of their own.
wxBEGIN_EVENT_TABLE(CTabbedPanel, CBackgroundPanel)
    EVT_BUTTON(CTabButtonPanel::TAB_BUTTON_ID, CTabbedPanel::OnButton)
    EVT_SIZE(CTabbedPanel::OnSize)
    EVT_SELECTION_CHANGED(wxID_ANY, CTabbedPanel::OnSelectionChanged)
    EVT_BUTTON(CTabbedPanel::LEFT_ARROW_ID, CTabbedPanel::OnLeft)
    EVT_BUTTON(CTabbedPanel::RIGHT_ARROW_ID, CTabbedPanel::OnRight)
    EVT_MOUSEWHEEL(CTabbedPanel::OnMouseWheel)
wxEND_EVENT_TABLE()

                        CTabbedPanel::CTabbedPanel(wxWindow* parent, int id, const wxBitmap& background,
                                                   const VK::Rect& margins, const wxPoint& pos,
                                                   const wxSize& size, long style)
    : CBackgroundPanel(parent, id, background, margins, pos, size, wxTAB_TRAVERSAL), m_nStyle(style)
{
    const wxSize panel = GetSize();
    // The strip is made in both styles, as AddTab gets its buttons and records from it even when
    // it is hidden.
    m_pTabStrip =
        new CTabButtonPanel(this, wxID_ANY, ImageFactory::LoadSkin("gui_theme_panel_tab_background"),
                            VK::Rect{0, 0, 0, 0}, wxPoint(0, 0), wxSize(panel.x, TAB_STRIP_HEIGHT));
    const int stripHeight = m_pTabStrip->GetSize().y;
    if (m_nStyle & STYLE_NO_TABS)
    {
        m_pTabStrip->Hide();
        m_pTabStrip->Disable();
    }
    else
    {
        m_pContentPanel =
            new wxPanelTempProxy(this, wxID_ANY, wxPoint(0, stripHeight),
                                 wxSize(panel.x, panel.y - stripHeight), wxTAB_TRAVERSAL, CONTENT_NAME);
    }
    m_pAnimationPanel =
        new wxPanelTempProxy(m_pContentPanel ? static_cast<wxWindow*>(m_pContentPanel) : this, wxID_ANY,
                             wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, CONTENT_NAME);
    m_pAnimationPanel->Hide();
    m_pBitmapPanel = new BitmapPanel(m_pAnimationPanel);

    const long arrowFlags = CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE;
    m_pLeftArrow = new CPushButton(this, LEFT_ARROW_ID, wxString(), "cs_preview_light_left",
                                   wxDefaultPosition, TAB_ARROW_SIZE, arrowFlags);
    m_pLeftArrow->Hide();
    m_pRightArrow = new CPushButton(this, RIGHT_ARROW_ID, wxString(), "cs_preview_light_right",
                                    wxDefaultPosition, TAB_ARROW_SIZE, arrowFlags);
    // Placed from the right edge by their real sizes: with 36-pixel arrows on a 500-pixel panel
    // the left one stands at 428 and the right one at 464.
    const int leftWidth = m_pLeftArrow->GetSize().x;
    const int rightWidth = m_pRightArrow->GetSize().x;
    m_pLeftArrow->Move(panel.x - rightWidth - leftWidth, ARROW_Y);
    m_pRightArrow->Move(panel.x - rightWidth, ARROW_Y);
    m_pRightArrow->Hide();

    if (m_pContentPanel)
    {
        m_pScrollBar =
            new CScrollBar(this, wxID_ANY, wxPoint(panel.x - CScrollBar::SCROLL_BAR_WIDTH, stripHeight),
                           wxSize(CScrollBar::SCROLL_BAR_WIDTH, panel.y - stripHeight));
        m_pScrollBar->Hide();
    }
}

void CTabbedPanel::AddTab(const wxString& label, wxPanel* page, int index)
{
    std::unique_ptr<CTabButtonPanel::ClientData> tab = m_pTabStrip->AddButton(label, page, index);
    // The width comes from the panel and not from the strip, so doing this again for the next tab
    // does not shrink the strip further.
    if (m_pTabStrip->GetOverflowCount() > 0)
    {
        const int width = GetSize().x - m_pLeftArrow->GetSize().x - m_pRightArrow->GetSize().x;
        m_pTabStrip->SetSize(width, m_pTabStrip->GetSize().y);
        m_pLeftArrow->Show();
        m_pRightArrow->Show();
    }
    // A page taller than the area needs the bar, and its later size changes come to OnPageSize.
    // Without a content panel the panel itself grows to the tallest page: from 300 to 420 for a
    // page of 420, and a later page of 350 changes nothing.
    if (m_pContentPanel)
    {
        tab->m_bNeedsScrollBar = page->GetSize().y > m_pContentPanel->GetSize().y;
        page->Bind(wxEVT_SIZE, &CTabbedPanel::OnPageSize, this);
    }
    else
        SetSize(GetSize().x, std::max(GetSize().y, page->GetSize().y));

    // The record lives on the heap, so this pointer and m_pVisibleTab stay good when the vector
    // moves its elements.
    CTabButtonPanel::ClientData* added = tab.get();
    m_tabs.push_back(std::move(tab));
    if (m_pVisibleTab)
    {
        page->Hide();
        added->m_pTabButton->Enable();
    }
    else
    {
        page->Show();
        added->m_pTabButton->Disable();
        m_pVisibleTab = added;
    }
}

void CTabbedPanel::RemoveAllTabs()
{
    // m_pVisibleTab points into the records freed here, so it has to be cleared along with them.
    // Size handlers still bound to the old pages find no record in OnPageSize and return.
    m_tabs.clear();
    m_pVisibleTab = nullptr;
    m_pTabStrip->ResetTabOffsets();
}

int CTabbedPanel::GetVisibleTab() const
{
    return m_pVisibleTab ? m_pVisibleTab->m_nIndex : -1;
}

// The page is asked first, then the old tab is taken away, then the new one is looked for. A
// refusal by Validate therefore changes nothing, while an unknown index, say 7 among tabs 0 to 2,
// leaves GetVisibleTab at -1.
void CTabbedPanel::SetVisibleTab(int index)
{
    if (m_pVisibleTab)
    {
        if (m_pVisibleTab->m_nIndex == index || !m_pVisibleTab->m_pPage->Validate())
            return;
        m_pVisibleTab->m_pTabButton->Enable();
        m_pVisibleTab->m_pPage->Hide();
        m_pVisibleTab = nullptr;
    }
    auto found = std::find_if(m_tabs.begin(), m_tabs.end(),
                              [index](const auto& tab) { return tab->m_nIndex == index; });
    if (found == m_tabs.end())
    {
        HideScrollBar();
        return;
    }
    MakeVisible(found->get());
    if (m_pVisibleTab->m_bNeedsScrollBar)
        ShowScrollBar();
    else
        HideScrollBar();
}

void CTabbedPanel::SetVisibleTab(const wxPanel* page)
{
    if (m_pVisibleTab)
    {
        m_pVisibleTab->m_pTabButton->Enable();
        m_pVisibleTab->m_pPage->Hide();
        m_pVisibleTab = nullptr;
    }
    auto found =
        std::find_if(m_tabs.begin(), m_tabs.end(), [page](const auto& tab) { return tab->m_pPage == page; });
    if (found != m_tabs.end())
        MakeVisible(found->get());
}

void CTabbedPanel::EnableTab(const wxPanel* page, bool enable)
{
    auto found =
        std::find_if(m_tabs.begin(), m_tabs.end(), [page](const auto& tab) { return tab->m_pPage == page; });
    if (found == m_tabs.end())
        return;
    CButton* button = (*found)->m_pTabButton;
    if (enable)
    {
        button->Enable();
        button->SetDisabledTextColor(CTabButtonPanel::VISIBLE_TAB_TEXT);
        button->SetBitmap(CTabButtonPanel::TAB_SKIN, CTabButtonPanel::TAB_MARGINS, CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE);
        button->SetForegroundColour(*wxWHITE);
        button->SetMouseOverTextColor(*wxWHITE);
    }
    else
    {
        button->Disable();
        button->SetForegroundColour(GREYED_TAB_TEXT);
        // A disabled button draws its disabled colour, which otherwise marks the visible tab.
        button->SetDisabledTextColor(GREYED_TAB_TEXT);
        // The normal image and no hover image: a greyed tab does not look like the visible one.
        button->SetBitmap(CTabButtonPanel::TAB_SKIN, CTabButtonPanel::TAB_MARGINS, 0);
    }
}

void CTabbedPanel::SetLeftSidePanel(LeftCurvedPanel* panel)
{
    m_pLeftSidePanel = panel;
}

// StartAnimation does not resize the animation panel, so the size set here is the one a slide is
// seen through. With wxDefaultSize and no visible tab it stays as it was.
void CTabbedPanel::InitCacheBitmap(wxSize size)
{
    if (size == wxDefaultSize)
    {
        if (!m_pVisibleTab)
            return;
        size = m_pVisibleTab->m_pPage->GetSize();
    }
    const wxSize cache(size.x, size.y + 55);
    m_pAnimationPanel->SetSize(cache);
    m_pAnimationPanel->SetClientSize(cache);
}

bool CTabbedPanel::Show(bool show)
{
    if (m_pVisibleTab)
    {
        m_pVisibleTab->m_pPage->Show(show);
        if (show && m_pVisibleTab->m_bNeedsScrollBar)
            ShowScrollBar();
        else
            HideScrollBar();
    }
    return CBackgroundPanel::Show(show);
}

// Narrows the page area to make room for the bar, then gives the bar the page's place: a scroll
// offset of -120 becomes position 120. Does nothing with STYLE_NO_TABS, which has no bar.
void CTabbedPanel::ShowScrollBar()
{
    if (!m_pScrollBar)
        return;
    m_pContentPanel->SetSize(GetSize().x - m_pScrollBar->GetSize().x, m_pContentPanel->GetSize().y);
    wxPanel* page = m_pVisibleTab ? m_pVisibleTab->m_pPage : nullptr;
    if (page)
        m_pScrollBar->SetScrollBar(-VerticalOffset(page), m_pContentPanel->GetSize().y, page->GetSize().y,
                                   100, 2, 20);
    m_pScrollBar->m_pTargetPanel = page;
    m_pScrollBar->Show();
    m_pScrollBar->Refresh();
    m_pScrollBar->Update();
}

void CTabbedPanel::HideScrollBar()
{
    if (!m_pScrollBar)
        return;
    m_pContentPanel->SetSize(GetSize().x, m_pContentPanel->GetSize().y);
    m_pScrollBar->Hide();
    m_pScrollBar->m_pTargetPanel = nullptr;
}

void CTabbedPanel::OnFirstTabPosition()
{
    ApplySidePanelCurve();
}

void CTabbedPanel::OnButton(wxCommandEvent& event)
{
    // The slide runs as a loop inside this handler; a click that gets through meanwhile must not
    // start a second one over the same bitmap and order numbers.
    if (m_bAnimating)
        return;
    auto* source = wxDynamicCast(event.GetEventObject(), CTransparentPanel);
    CTabButtonPanel::ClientData* incoming = source ? FindTab(source) : nullptr;
    if (!incoming || incoming == m_pVisibleTab)
        return;
    if (!m_pVisibleTab)
    {
        // Nothing to slide away from.
        MakeVisible(incoming);
        if (incoming->m_bNeedsScrollBar)
            ShowScrollBar();
        ApplySidePanelCurve();
        return;
    }
    // The outgoing order number must be read before m_pVisibleTab changes, as StartAnimation finds
    // both pages and the direction from the two numbers. The old page stays shown here because the
    // slide still has to draw it.
    m_pVisibleTab->m_pTabButton->Enable();
    m_nOutgoingOrder = m_pVisibleTab->m_nOrderNumber;
    incoming->m_pTabButton->Disable();
    m_pVisibleTab = incoming;
    m_nIncomingOrder = incoming->m_nOrderNumber;
    // The capture and the disabled previews last for the slide. StartAnimation ends both, so the
    // call to it must not be skipped after this point.
    if (!incoming->m_pTabButton->HasCapture())
        incoming->m_pTabButton->CaptureMouse();
    CPopupPreviewHandler::Disable();
    ApplySidePanelCurve();
    StartAnimation(0, false);
}

void CTabbedPanel::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!m_pContentPanel)
        return;
    const int height = GetSize().y - m_pTabStrip->GetSize().y;
    if (m_pContentPanel->GetSize().y == height)
        return;
    m_pContentPanel->SetSize(m_pContentPanel->GetSize().x, height);
    m_pScrollBar->SetSize(m_pScrollBar->GetSize().x, height);
    if (m_pVisibleTab)
    {
        wxPanel* page = m_pVisibleTab->m_pPage;
        // Moves the page to fill the new height before ShowScrollBar reads its offset, so that the
        // bar starts from the page's new place.
        KeepPageFilled(page, height);
        if (height < page->GetSize().y)
            ShowScrollBar();
        else
            HideScrollBar();
    }
    for (const auto& tab : m_tabs)
    {
        KeepPageFilled(tab->m_pPage, height);
        tab->m_bNeedsScrollBar = height < tab->m_pPage->GetSize().y;
    }
}

void CTabbedPanel::OnPageSize(wxSizeEvent& event)
{
    // This handler is bound on the page itself, so Skip is needed for the page's own size handling
    // to run.
    event.Skip();
    auto found = std::find_if(m_tabs.begin(), m_tabs.end(), [&event](const auto& tab)
                              { return tab->m_pPage == event.GetEventObject(); });
    if (found == m_tabs.end())
        return;
    CTabButtonPanel::ClientData* tab = found->get();
    tab->m_bNeedsScrollBar = m_pContentPanel->GetSize().y < tab->m_pPage->GetSize().y;
    if (tab != m_pVisibleTab || m_bAnimating || m_bPageFitDue)
        return;
    // The toolkit reports the new size while it is still placing the page: resizing the page area now
    // would place the page again inside that placement, which the toolkit refuses (negative sizes for the
    // page's own scroll bars). The area follows once the placement is over.
    m_bPageFitDue = true;
    CallAfter(&CTabbedPanel::FitVisiblePage);
}

void CTabbedPanel::FitVisiblePage()
{
    // Cleared first, so that a size event raised by the fitting below can queue another pass. The
    // tab may be gone or a slide begun since the call was queued, hence the checks.
    m_bPageFitDue = false;
    if (!m_pVisibleTab || m_bAnimating)
        return;
    wxPanel* page = m_pVisibleTab->m_pPage;
    const int height = m_pContentPanel->GetSize().y;
    m_pVisibleTab->m_bNeedsScrollBar = height < page->GetSize().y;
    KeepPageFilled(page, height);
    if (m_pVisibleTab->m_bNeedsScrollBar)
        ShowScrollBar();
    else
        HideScrollBar();
}

void CTabbedPanel::OnSelectionChanged(CSelectionChangedEvent& event)
{
    SetVisibleTab(event.GetSelection());
}

void CTabbedPanel::OnLeft(wxCommandEvent&)
{
    // The left arrow moves the row to the right, which brings back tabs lying to the left. The
    // visible button moves along, so the curve is set again.
    m_pTabStrip->ShiftRight();
    ApplySidePanelCurve();
}

void CTabbedPanel::OnRight(wxCommandEvent&)
{
    m_pTabStrip->ShiftLeft();
    ApplySidePanelCurve();
}

void CTabbedPanel::OnMouseWheel(wxMouseEvent& event)
{
    if (!m_pScrollBar || event.GetWheelDelta() == 0)
        return;
    // The sign is turned round, as a wheel turned away from the user reports a positive rotation:
    // 120 with a delta of 120 passes -1, and -240 passes 2.
    m_pScrollBar->Scroll(-(event.GetWheelRotation() / event.GetWheelDelta()));
}

CTabButtonPanel::ClientData* CTabbedPanel::FindTab(const wxWindow* button) const
{
    auto found = std::find_if(m_tabs.begin(), m_tabs.end(),
                              [button](const auto& tab) { return tab->m_pTabButton == button; });
    return found == m_tabs.end() ? nullptr : found->get();
}

CTabButtonPanel::ClientData* CTabbedPanel::FindTabByOrder(int orderNumber) const
{
    auto found = std::find_if(m_tabs.begin(), m_tabs.end(),
                              [orderNumber](const auto& tab) { return tab->m_nOrderNumber == orderNumber; });
    return found == m_tabs.end() ? nullptr : found->get();
}

void CTabbedPanel::MakeVisible(CTabButtonPanel::ClientData* tab)
{
    tab->m_pPage->Show();
    tab->m_pTabButton->Disable();
    m_pVisibleTab = tab;
}

// Goes by the button's pixel position and not by its order number: a visible tab at x 0 gives a
// straight corner, so shifting the row can change the answer.
void CTabbedPanel::ApplySidePanelCurve()
{
    if (m_pLeftSidePanel && m_pVisibleTab)
        m_pLeftSidePanel->SetTopLeftCurve(m_pVisibleTab->m_pTabButton->GetPosition().x != 0);
}

void CTabbedPanel::KeepPageFilled(wxPanel* page, int height)
{
    auto* scrolled = wxDynamicCast(page, CScrolledBackgroundPanel);
    if (!scrolled)
        return;
    // The offset is negative when the page is scrolled down. A 500-pixel page at -300 ends at 200,
    // so in an area of 250 the gap is 50. A 200-pixel page at -30 in an area of 400 gives 230,
    // which is cut to 30 so that its top stops at the edge.
    const int offset = scrolled->GetScrollOffset(wxVERTICAL);
    // Never further down than the top: a page shorter than the area stays where it is.
    const int gap = std::min(height - offset - page->GetSize().y, -offset);
    if (gap <= 0)
        return;
    scrolled->ScrollWindow(0, gap);
    scrolled->Update();
}
