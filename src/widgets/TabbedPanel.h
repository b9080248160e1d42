#pragma once

#include "widgets/BackgroundPanel.h"
#include "widgets/TabButtonPanel.h"

#include <memory>
#include <vector>

class CPushButton;
class CScrollBar;
class CSelectionChangedEvent;
class LeftCurvedPanel;
class wxMemoryDC;

// The container that shows one of several pages at a time under a row of tab buttons, with arrows that
// shift the row when the tabs do not fit and a scroll bar for pages taller than the visible area. A tab
// click slides the new page in from the side its tab lies on. With STYLE_NO_TABS the row is hidden and
// pages are switched by index only.
class CTabbedPanel : public CBackgroundPanel
{
public:
    enum
    {
        STYLE_NO_TABS = 0x1, // no tab row, no content panel, no scroll bar
    };

    static constexpr int LEFT_ARROW_ID = 100;
    static constexpr int RIGHT_ARROW_ID = 101;
    // The strip's height.
    static constexpr int TAB_STRIP_HEIGHT = 41;
    // A slide takes this many steps across the panel (one frame more to settle).
    static constexpr int SLIDE_STEPS = 20;
    // The label of a greyed tab: dimmed, yet still to be made out on the dark tab.
    static const wxColour GREYED_TAB_TEXT;

    // Shows the slide bitmap.
    class BitmapPanel : public wxPanel
    {
    public:
        explicit BitmapPanel(wxWindow* parent);
        // Shares the bitmap and takes its size.
        void SetBitmap(const wxBitmap& bitmap);
        const wxBitmap& GetBitmap() const { return m_bitmap; }

    private:
        void OnPaint(wxPaintEvent& event);
        void OnErase(wxEraseEvent&) {}

        wxBitmap m_bitmap;

        wxDECLARE_EVENT_TABLE();
    };

    // A plain panel that never erases its background and hands the mouse wheel to its parent.
    class wxPanelTempProxy : public wxPanel
    {
    public:
        wxPanelTempProxy(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style,
                         const wxString& name);

    private:
        void OnErase(wxEraseEvent&) {}
        void OnMouseWheel(wxMouseEvent& event);

        wxDECLARE_EVENT_TABLE();
    };

    CTabbedPanel(wxWindow* parent, int id, const wxBitmap& background, const VK::Rect& margins,
                 const wxPoint& pos, const wxSize& size, long style);

    // Adds a tab at the right end of the row for a page made beforehand as a child of the content panel
    // (or of this panel with STYLE_NO_TABS); the first tab added becomes the visible one.
    void AddTab(const wxString& label, wxPanel* page, int index);
    // Forgets every tab (buttons and pages stay with their windows); no tab is visible afterwards.
    void RemoveAllTabs();
    // The visible tab's index, -1 when none is visible.
    int GetVisibleTab() const;
    // Switches at once, without a slide, after the visible page agreed (Validate). An index no tab has
    // leaves no tab visible.
    void SetVisibleTab(int index);
    // Switches at once to the first tab of page, without asking the visible page.
    void SetVisibleTab(const wxPanel* page);
    // Greys a tab out or gives it its normal look back.
    void EnableTab(const wxPanel* page, bool enable);
    // The side panel whose top-left corner is curved while the visible tab is not the row's first.
    void SetLeftSidePanel(LeftCurvedPanel* panel);
    // Sizes the slide window for pages of size (the visible page's size for wxDefaultSize).
    void InitCacheBitmap(wxSize size);
    bool Show(bool show = true) override;
    void ShowScrollBar();
    void HideScrollBar();
    // Slides from the outgoing to the incoming tab; returns when the slide is over.
    void StartAnimation(int unused, bool keepStep);
    void OnFirstTabPosition();

    // The bitmap panel's x for each frame of a slide that starts at x and moves by step: towards 0 when
    // the page comes in from the left, towards -width when it comes in from the right.
    static std::vector<int> SlideFrames(int x, int step, int width, bool fromLeft);

    // The bitmap the slide draws the two pages into side by side at y 2: at least twice the panel's width
    // and the page's height plus 2. Made to fit when missing or too small.
    wxBitmap m_slideBitmap;

    CTabButtonPanel* GetTabStrip() const { return m_pTabStrip; }
    wxPanel* GetContentPanel() const { return m_pContentPanel; }
    CScrollBar* GetScrollBar() const { return m_pScrollBar; }
    CPushButton* GetLeftArrow() const { return m_pLeftArrow; }
    CPushButton* GetRightArrow() const { return m_pRightArrow; }
    wxPanel* GetAnimationPanel() const { return m_pAnimationPanel; }
    BitmapPanel* GetBitmapPanel() const { return m_pBitmapPanel; }
    const std::vector<std::unique_ptr<CTabButtonPanel::ClientData>>& GetTabs() const { return m_tabs; }
    bool IsAnimating() const { return m_bAnimating; }
    int GetSlideStep() const { return m_nSlideStep; }

protected:
    void OnButton(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnSelectionChanged(CSelectionChangedEvent& event);
    void OnLeft(wxCommandEvent& event);
    void OnRight(wxCommandEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    // A page grew or shrank with its content: it gets the scroll bar it now needs, once the toolkit has
    // finished placing it.
    void OnPageSize(wxSizeEvent& event);

private:
    CTabButtonPanel::ClientData* FindTab(const wxWindow* button) const;
    CTabButtonPanel::ClientData* FindTabByOrder(int orderNumber) const;
    void MakeVisible(CTabButtonPanel::ClientData* tab);
    void ApplySidePanelCurve();
    void PrepareSlideBitmap(int width, int height);
    // Draws page into the slide bitmap at x.
    void DrawPage(wxMemoryDC& dc, wxPanel* page, int x, bool onScreen);
    // Scrolls a page that was scrolled down so that no empty band stays below it in height pixels.
    static void KeepPageFilled(wxPanel* page, int height);
    // Fills the page area with the visible page and shows or hides the scroll bar it needs.
    void FitVisiblePage();

    std::vector<std::unique_ptr<CTabButtonPanel::ClientData>> m_tabs;
    CTabButtonPanel* m_pTabStrip;
    CTabButtonPanel::ClientData* m_pVisibleTab = nullptr;
    long m_nStyle;
    int m_nOutgoingOrder = -1;
    int m_nIncomingOrder = -1;
    bool m_bIncomingFromLeft = false;
    int m_nSlideStep = 0;
    wxPanelTempProxy* m_pAnimationPanel;
    BitmapPanel* m_pBitmapPanel;
    wxPanel* m_pIncomingPage = nullptr;
    wxPanel* m_pOutgoingPage = nullptr;
    bool m_bAnimating = false;
    bool m_bPageFitDue = false; // FitVisiblePage is queued
    wxPanelTempProxy* m_pContentPanel = nullptr;
    CPushButton* m_pLeftArrow;
    CPushButton* m_pRightArrow;
    CScrollBar* m_pScrollBar = nullptr;
    LeftCurvedPanel* m_pLeftSidePanel = nullptr;

    wxDECLARE_EVENT_TABLE();
};
