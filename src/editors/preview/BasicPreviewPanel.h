#pragma once

#include "widgets/ScrolledBackgroundPanel.h"

#include <wx/bitmap.h>

#include <vector>

class CPreviewPanel;
class CPropertyChangedEvent;
class CTheme;
class wxTimerEvent;

// The "Preview" page of both editors: every preview screen of the theme, left to right in rows that
// wrap at the page's width, below a heading. It takes fresh pictures when it is shown and when all
// properties change, and moves animated pictures on every tick of the animation clock while shown.
class CBasicPreviewPanel : public CScrolledBackgroundPanel
{
public:
    static constexpr int SELECT_TOP_OFFSET = 69;   // top of the first row
    static constexpr int PREVIEW_SIDE_OFFSET = 26; // left margin, and the room kept free at the right
    static constexpr int BETWEEN_OFFSET_X = 20;
    static constexpr int BETWEEN_OFFSET_Y = 20;

    // With buildWhenShown the preview windows are made when the page is first shown, or on EnsureBuilt.
    CBasicPreviewPanel(wxWindow* parent, int id, CTheme* theme, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, bool buildWhenShown = false);
    ~CBasicPreviewPanel() override;

    void EnsureBuilt() override;

    // Showing redraws out-of-date previews, takes every cached picture and follows the animation clock.
    bool Show(bool show = true) override;
    void UpdatePreviews();
    void DoLayout();
    void DecorateBackground(wxMemoryDC& dc) override;

    const std::vector<CPreviewPanel*>& GetPreviews() const { return m_previews; }

private:
    void OnSize(wxSizeEvent& event);
    void OnPropertyChanged(CPropertyChangedEvent& event);
    void OnTimer(wxTimerEvent& event);

    CTheme* m_theme;
    std::vector<CPreviewPanel*> m_previews; // the panels belong to the window tree
    bool m_bBuilt = false;
    wxBitmap m_labelBitmap;

    wxDECLARE_EVENT_TABLE();
};
