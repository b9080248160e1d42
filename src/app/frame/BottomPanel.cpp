/*
 * Paints the bottom strip over its background and hosts the logo button and the news ticker as
 * child windows. The first ticker is built idle and reads once StartReading has sent the ping. One
 * flag links the pings: it starts false, goes along with each send, and is looked at again when
 * the ticker is rebuilt.
 */
#include "app/frame/BottomPanel.h"

#include "foundation/Constants.h"
#include "net/HtmlBrowserLauncher.h"
#include "net/RssPanel.h"
#include "net/ServiceSettings.h"
#include "widgets/Button.h"
#include "widgets/ImageFactory.h"

#include <wx/dcbuffer.h>

namespace
{
const wxSize RSS_PANEL_SIZE(630, 46);
// A ticker rebuilt after new network settings stands where the first one stood.
const wxPoint RSS_PANEL_POS(379, 8);
} // namespace

wxBEGIN_EVENT_TABLE(CBottomPanel, CBackgroundPanel) EVT_PAINT(CBottomPanel::OnPaint)
    EVT_BUTTON(CBottomPanel::ID_LOGO, CBottomPanel::OnLogoButton) wxEND_EVENT_TABLE()

        CBottomPanel::CBottomPanel(wxWindow* parent, int id, const wxBitmap& background, const wxPoint& pos,
                                   const wxSize& size)
    : CBackgroundPanel(parent, id, background, VK::Rect{0, 0, 0, 0}, pos, size),
      m_pingDone(std::make_shared<std::atomic<bool>>(false))
{
    m_pLogoButton = new CButton(this, ID_LOGO, wxString(), wxS("gui_zorv_button"), VK::Rect{0, 0, 0, 0},
                                wxPoint(16, 10), wxSize(165, 41), CButton::FLAG_OVER_IMAGE);
    m_pRssPanel = new CRssPanel(this, wxID_ANY, wxString(), wxString(), RSS_PANEL_POS, RSS_PANEL_SIZE, false);
    m_shadow =
        ImageFactory::CreateNineSlice(wxS("gui_bottom_panel_shadow"), wxSize(1028, 8), VK::Rect{0, 0, 0, 0});
    m_strip =
        ImageFactory::CreateNineSlice(wxS("gui_bottom_panel_strip"), wxSize(size.x, 2), VK::Rect{3, 0, 3, 0});
}

void CBottomPanel::StartReading()
{
    SendUsagePing();
    m_pRssPanel->StartReading();
}

void CBottomPanel::SendUsagePing()
{
    StatisticReporter::Send(ServiceSettings::NewsFeedAddress(), m_pingDone);
}

void CBottomPanel::ShowRssPanel(bool show)
{
    m_pRssPanel->Show(show);
}

void CBottomPanel::RefreshRssPanel()
{
    m_pRssPanel->Hide();
    // Destroy deletes a child window at once, so a pointer taken earlier from GetRssPanel dangles
    // from here on and must be fetched again.
    m_pRssPanel->Destroy();
    m_pRssPanel = new CRssPanel(this, wxID_ANY, wxString(), wxString(), RSS_PANEL_POS, RSS_PANEL_SIZE);
    // This also brings back a ticker that ShowRssPanel had hidden.
    m_pRssPanel->Show();
    if (!*m_pingDone)
        SendUsagePing();
}

void CBottomPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DrawBackground(dc);
    if (m_shadow.IsOk())
        dc.DrawBitmap(m_shadow, 5, 0, true);
    // The strip is 2 pixels high, so in a client area 61 high it fills rows 59 and 60; its width
    // stays the one given at construction.
    if (m_strip.IsOk())
        dc.DrawBitmap(m_strip, 0, GetClientSize().y - 2, false);
}

void CBottomPanel::OnLogoButton(wxCommandEvent&)
{
    CHtmlBrowserLauncher::OpenUrl(STR_ZORVURL);
}
