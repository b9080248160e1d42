#pragma once

#include "online/OnlineSession.h"
#include "online/VornEvents.h"
#include "online/VornResourceManager.h"
#include "online/gui/OnlineWindows.h"
#include "online/ui/VornContentReceiver.h"
#include "online/ui/VornThumbnailView.h"
#include "support/GuiFixture.h"
#include "widgets/BackgroundPanel.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <memory>
#include <vector>

// The sizes the resource panels give their views.
const wxSize IMAGE_THUMB(63, 63);
const wxSize IMAGE_PREVIEW(226, 226);
const wxSize THEME_THUMB(48, 63);
const wxSize THEME_PREVIEW(174, 234);
const wxSize SOUND_THUMB(63, 63);
const wxSize NO_PREVIEW(-1, -1);

// A list source that asks nobody.
class CSilentProvider : public CVornContentProvider
{
public:
    int RequestPage(wxEvtHandler*, int) override { return 0; }
    int RequestContent(wxEvtHandler*, const wxString&) override { return 0; }
};

// An item of the page: its small thumbnail at an address whose cache name is "<id>.png", drawn already when
// pictured.
inline CVornResource* MakeItem(int type, const wxString& id, const wxSize& thumb, bool pictured)
{
    auto* item = new CVornResource;
    item->_type = type;
    item->_objectId = id;
    item->_name = wxS("Item ") + id;
    item->_uri = wxS("https://service.invalid/u/ana/items/") + id;
    item->AddThumbnail(thumb, wxS("https://service.invalid/th/") + id + wxS(".png?size=small"));
    if (pictured)
    {
        wxImage picture(thumb.x, thumb.y);
        picture.SetRGB(wxRect(thumb), 40, 120, 160);
        item->SetThumbnailBitmap(thumb, wxBitmap(picture));
    }
    return item;
}

// A page of new items numbered first to last of total, with ids "<prefix><index>".
inline CVornResourcePage MakePage(int type, int page, int first, int last, int total, const wxSize& thumb,
                                  bool pictured = true, const wxString& prefix = wxS("r"))
{
    CVornResourcePage result(page, first, last, total);
    for (int i = first; i <= last; ++i)
        result.AddResource(MakeItem(type, prefix + wxString::Format(wxS("%d"), i), thumb, pictured));
    return result;
}

// The main window as the program lays it out: a resource panel along its foot, and in it one thumbnail view
// (with its receiver on a silent source) right of the category list and below the tool bar. The view's
// parent, the panel, records the service actions the view posts.
class ThumbnailViewTest : public ::testing::Test
{
protected:
    static const wxSize FRAME_CLIENT;
    static const wxPoint VIEW_IN_FRAME;

    void SetUp() override
    {
        UsePrivateHome();
        RegisterOnlineResources();
        m_pFrame = new wxFrame(nullptr, wxID_ANY, wxS("online windows under test"), wxPoint(0, 0));
        m_pFrame->SetClientSize(FRAME_CLIENT);
        wxTheApp->SetTopWindow(m_pFrame);
        // The frame's client area, which a sole child would fill.
        auto* client = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), FRAME_CLIENT);
        client->SetBackgroundColour(wxColour(233, 236, 238));
        m_pPanel = new CBackgroundPanel(client, wxID_ANY, wxS("vorn_panel"), VK::Rect{1, 7, 1, 93},
                                        wxPoint(0, FRAME_CLIENT.y - 136), wxSize(FRAME_CLIENT.x, 136));
        m_pPanel->Bind(wxEVT_ACTION, [this](CVornActionEvent& event) { m_actions.push_back(event); });
        m_pFrame->Show();
        FlushEvents();
    }

    void TearDown() override
    {
        m_receiver.reset();
        CVornThumbnailView::SetDragRunner(nullptr);
        m_pFrame->Destroy();
        FlushEvents();
        wxTheApp->SetTopWindow(nullptr);
    }

    // A view of that type in the panel, fed by a receiver; its first range text is posted already.
    CVornThumbnailView* MakeView(int type, int cells, const wxSize& thumb, const wxSize& preview,
                                 bool community = false, int width = FRAME_CLIENT.x - 120)
    {
        m_pView = new CVornThumbnailView(m_pPanel, type, cells, thumb, preview, community, wxPoint(120, 35),
                                         wxSize(width, 101));
        m_receiver = std::make_unique<CVornContentReceiver>(&m_provider, m_pView);
        FlushEvents();
        DeliverQueued();
        m_actions.clear();
        return m_pView;
    }

    // The actions the view posted since the last call, delivered.
    std::vector<int> TakeActions()
    {
        DeliverQueued();
        std::vector<int> ids;
        for (const CVornActionEvent& action : m_actions)
            ids.push_back(action.GetId());
        m_actions.clear();
        return ids;
    }

    // A screen point of a cell's picture.
    wxPoint CellOnScreen(int cell, const wxPoint& within = wxPoint(10, 10)) const
    {
        return m_pView->ClientToScreen(m_pView->GetPicturePosition(cell) + within);
    }

    wxFrame* m_pFrame = nullptr;
    CBackgroundPanel* m_pPanel = nullptr;
    CVornThumbnailView* m_pView = nullptr;
    CSilentProvider m_provider;
    std::unique_ptr<CVornContentReceiver> m_receiver;
    std::vector<CVornActionEvent> m_actions;
};

inline const wxSize ThumbnailViewTest::FRAME_CLIENT(960, 600);
inline const wxPoint ThumbnailViewTest::VIEW_IN_FRAME(120, 600 - 136 + 35);
