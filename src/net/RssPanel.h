#pragma once

#include "net/RssDocument.h"
#include "widgets/AnimatedTransparentPanel.h"

#include <memory>
#include <vector>

class CButton;
class CRssReaderLink;
class CStaticText;

// The news ticker of the main window's bottom strip: one item of the developer site's news feed at a time,
// its title as a link and the start of its description, with two arrows to step through the items, over
// an animated background that plays once when the news arrives. Hidden until the feed has been read.
class CRssPanel : public CAnimatedTransparentPanel
{
public:
    enum
    {
        ID_TITLE = 128,
        ID_UP = 5120,
        ID_DOWN = 5121,
    };
    static const wxString FONT_NAME;
    static const int FONT_SIZE;
    static const wxPoint TITLE_POS;
    static const wxPoint DESCRIPTION_POS;
    static const wxSize FRAME_SIZE;
    static const int LAST_FRAME = 40;

    // url and title are not used: the panel reads the feed at ServiceSettings::NewsFeedAddress(), at once
    // or, without readNow, from StartReading on.
    CRssPanel(wxWindow* parent, int id, const wxString& url, const wxString& title, const wxPoint& pos,
              const wxSize& size, bool readNow = true);
    // Starts reading the feed, once.
    void StartReading();
    // Stops the reader, so that no update reaches the destroyed panel.
    ~CRssPanel() override;

    void Flick() override;
    void UpdateData();

    int GetCurrentIndex() const { return m_nCurrentIndex; }
    // The animation frame shown last, -1 before the first.
    int GetShownFrame() const { return m_nShownFrame; }
    bool IsAnimating() const { return m_timer.IsRunning(); }

private:
    void OnRssUpdate(CRssUpdateEvent& event);
    void OnTitleButton(wxCommandEvent& event);
    void OnRSSUpButton(wxCommandEvent& event);
    void OnRSSDownButton(wxCommandEvent& event);

    CButton* m_pTitleButton = nullptr;
    CStaticText* m_pDescriptionText = nullptr;
    CButton* m_pUpButton = nullptr;
    CButton* m_pDownButton = nullptr;
    std::shared_ptr<CRssReaderLink> m_reader;
    int m_nCurrentIndex = 0;
    std::vector<CRssItem> m_items;
    int m_nLoopCount = 0;
    int m_nFrameIndex = 0;
    int m_nShownFrame = -1;
    wxBitmap m_slide;

    wxDECLARE_EVENT_TABLE();
};
