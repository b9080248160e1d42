#pragma once

#include "net/StatisticReporter.h"
#include "widgets/BackgroundPanel.h"

class CButton;
class CRssPanel;

// The strip along the bottom of the main window: the maker's logo as a button that opens the developer web
// site, and the news ticker. StartReading sends the usage ping and has the ticker read its news (the program
// does so once its window is up); rebuilding the ticker sends the ping again until one has succeeded.
class CBottomPanel : public CBackgroundPanel
{
public:
    static constexpr int DEFAULT_HEIGHT = 61;
    static constexpr int ID_LOGO = 107;

    CBottomPanel(wxWindow* parent, int id, const wxBitmap& background, const wxPoint& pos,
                 const wxSize& size);

    void StartReading();
    void ShowRssPanel(bool show);
    // Replaces the news ticker by a new one, which reads the feed afresh and is shown at once.
    void RefreshRssPanel();

    CRssPanel* GetRssPanel() const { return m_pRssPanel; }

private:
    void SendUsagePing();
    void OnPaint(wxPaintEvent& event);
    void OnLogoButton(wxCommandEvent& event);

    CButton* m_pLogoButton;
    CRssPanel* m_pRssPanel;
    wxBitmap m_shadow;
    wxBitmap m_strip;
    StatisticReporter::Flag m_pingDone;

    wxDECLARE_EVENT_TABLE();
};
