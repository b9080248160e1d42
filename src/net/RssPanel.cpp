/*
 * Shows feed items one at a time over an animated background, with arrows to step through them and
 * a title that opens the item's link. The panel starts hidden and without controls; the first
 * update event that has items creates them, loads the slide, shows the first item and starts the
 * timer. The click handlers rely on this order: their buttons exist only once there are items, and
 * the arrows keep the current index within them.
 */
#include "net/RssPanel.h"

#include "net/HtmlBrowserLauncher.h"
#include "net/RssParser.h"
#include "net/RssReader.h"
#include "net/ServiceSettings.h"
#include "net/StatisticReporter.h"
#include "widgets/Button.h"
#include "widgets/StaticText.h"

#include <wx/xrc/xmlres.h>

const wxString CRssPanel::FONT_NAME = wxS("Arial");
const int CRssPanel::FONT_SIZE = 10;
const wxPoint CRssPanel::TITLE_POS(27, 0);
const wxPoint CRssPanel::DESCRIPTION_POS(27, 20);
const wxSize CRssPanel::FRAME_SIZE(630, 46);

namespace
{
const int TEXT_MARGIN = 27;
const int LOOP_END = 29; // frames 0 to 28 loop
const int LOOPS = 9;     // restarts after the first run
const int FRAME_MILLISECONDS = 42;
} // namespace

wxBEGIN_EVENT_TABLE(CRssPanel, CAnimatedTransparentPanel)
    EVT_BUTTON(CRssPanel::ID_TITLE, CRssPanel::OnTitleButton)
        EVT_BUTTON(CRssPanel::ID_UP, CRssPanel::OnRSSUpButton)
            EVT_BUTTON(CRssPanel::ID_DOWN, CRssPanel::OnRSSDownButton) EVT_RSS_UPDATE(CRssPanel::OnRssUpdate)
                wxEND_EVENT_TABLE()

                    CRssPanel::CRssPanel(wxWindow* parent, int id, const wxString&, const wxString&,
                                         const wxPoint& pos, const wxSize& size, bool readNow)
    : CAnimatedTransparentPanel(parent, id, pos, size, wxTAB_TRAVERSAL)
{
    // Hidden until OnRssUpdate has something to show, so an empty feed leaves no bare panel.
    Hide();
    if (readNow)
        StartReading();
}

void CRssPanel::StartReading()
{
    // A second call does nothing once there is a reader.
    if (!m_reader)
        m_reader = CRssReader::Start(this, ServiceSettings::NewsFeedAddress());
}

CRssPanel::~CRssPanel()
{
    // The reader was started with this panel as its owner, so it is told to stop before the panel
    // goes.
    if (m_reader)
        m_reader->Stop();
}

void CRssPanel::OnRssUpdate(CRssUpdateEvent& event)
{
    // The title button doubles as the mark that news is on show: a later update would otherwise
    // create a second set of controls. An empty document leaves it null, so a later one can still
    // fill the panel.
    if (m_pTitleButton || event.document.IsEmpty())
        return;
    // A client width of 630 leaves 630 - 54 = 576, so the text ends at 603, short of the arrows at
    // 613.
    const int textWidth = GetClientSize().x - 2 * TEXT_MARGIN;
    m_pTitleButton =
        new CButton(this, ID_TITLE, wxString(), wxString(), VK::NullRect, TITLE_POS, wxSize(textWidth, 20),
                    CButton::FLAG_NO_SKIN | CButton::FLAG_LEFT_ALIGNED | CButton::FLAG_HOVER_UNDERLINE);
    m_pTitleButton->SetTextMargins(VK::Rect{0, 0, 0, 0});
    m_pTitleButton->SetFont(
        wxFont(FONT_SIZE, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, FONT_NAME));
    m_pDescriptionText = new CStaticText(this, wxID_ANY, wxString(), DESCRIPTION_POS, wxSize(textWidth, 19),
                                         CStaticText::STYLE_ELLIPSIS);
    m_pDescriptionText->SetFont(
        wxFont(FONT_SIZE, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, FONT_NAME));
    const long arrowFlags = CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE;
    m_pUpButton = new CButton(this, ID_UP, wxString(), wxS("rss_up_button"), VK::NullRect, wxPoint(613, 2),
                              wxSize(13, 13), arrowFlags);
    m_pUpButton->Disable();
    m_pDownButton = new CButton(this, ID_DOWN, wxString(), wxS("rss_down_button"), VK::NullRect,
                                wxPoint(613, 31), wxSize(13, 13), arrowFlags);

    // The slide is large and most starts never show the ticker: it is read when the first news arrives.
    m_slide = wxXmlResource::Get()->LoadBitmap(wxS("rss_viewer_slide"));
    m_items = event.document.Items();
    m_nCurrentIndex = 0;
    // Needs the controls, the items and the index, all set above.
    UpdateData();
    if (m_items.size() == 1)
        m_pDownButton->Disable();

    m_nFrameIndex = 0;
    m_nLoopCount = 0;
    // The first frame is cut before the panel is shown, so that it does not appear without one.
    Flick();
    Show();
    m_timer.Start(FRAME_MILLISECONDS);
}

void CRssPanel::UpdateData()
{
    const CRssItem& item = m_items[static_cast<size_t>(m_nCurrentIndex)];
    // Feeds put markup and entities in titles too; the button shows their text.
    m_pTitleButton->SetLabel(CRssParser::HtmlToText(item.title).Trim(true).Trim(false));
    // Trim changes the string it is called on, so it works on a copy and the item stays as it was
    // read.
    wxString description = item.description;
    m_pDescriptionText->SetLabel(description.Trim(false));
}

void CRssPanel::Flick()
{
    // The frames lie one below the other in the slide: frame 3 starts at 3 * 46 = 138.
    const wxRect frame(wxPoint(0, FRAME_SIZE.y * m_nFrameIndex), FRAME_SIZE);
    // If the slide did not load or is too short, the previous frame stays.
    if (m_slide.IsOk() && wxRect(m_slide.GetSize()).Contains(frame))
        m_frame = m_slide.GetSubBitmap(frame);
    // Kept apart, because the frame index already moves on to the next frame.
    m_nShownFrame = m_nFrameIndex;
    ++m_nFrameIndex;
    // The first run and 9 restarts show frames 0 to 28 ten times, 290 calls in all. After that the
    // index passes 29 and the remaining frames play once.
    if (m_nFrameIndex == LOOP_END && m_nLoopCount < LOOPS)
    {
        m_nFrameIndex = 0;
        ++m_nLoopCount;
    }
    if (m_nFrameIndex > LAST_FRAME)
        m_timer.Stop();
}

void CRssPanel::OnRSSDownButton(wxCommandEvent&)
{
    if (m_nCurrentIndex + 1 >= static_cast<int>(m_items.size()))
        return;
    ++m_nCurrentIndex;
    UpdateData();
    // With three items, stepping from index 1 to 2 reaches the last one and turns this arrow off.
    if (m_nCurrentIndex + 1 == static_cast<int>(m_items.size()))
        m_pDownButton->Disable();
    // A step down always leaves an item above, so the other arrow has to work again.
    if (!m_pUpButton->IsEnabled())
        m_pUpButton->Enable();
}

void CRssPanel::OnRSSUpButton(wxCommandEvent&)
{
    if (m_nCurrentIndex <= 0)
        return;
    --m_nCurrentIndex;
    UpdateData();
    // The mirror of the down arrow: off at the first item, while the other comes back on.
    if (m_nCurrentIndex == 0)
        m_pUpButton->Disable();
    if (!m_pDownButton->IsEnabled())
        m_pDownButton->Enable();
}

void CRssPanel::OnTitleButton(wxCommandEvent&)
{
    // The index needs no check here, since only the arrow handlers move it and they stop at both
    // ends.
    const wxString link = m_items[static_cast<size_t>(m_nCurrentIndex)].link;
    CHtmlBrowserLauncher::OpenUrl(link);
    StatisticReporter::Send(link, nullptr);
}
