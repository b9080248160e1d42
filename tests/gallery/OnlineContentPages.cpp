// The online service's content windows, each with canned data: the busy wheel turning, the delete
// confirmation, and a resource panel's thumbnail view with a page of images, with themes whose pictures are
// still on their way, with no sounds found, and with the information pop-up of a clicked image; the side
// panel signed out and signed in.
#include "GalleryPages.h"

#include "foundation/Events.h"
#include "online/ui/VornDialog.h"
#include "online/ui/VornLoginPanel.h"
#include "online/ui/VornPanel.h"
#include "online/ui/VornProgressCtrl.h"
#include "online/ui/VornResourcePanel.h"
#include "online/ui/VornThumbnailView.h"
#include "widgets/BackgroundPanel.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/memconf.h>
#include <wx/panel.h>

namespace
{
const wxSize WINDOW_CLIENT(960, 560);
const int PANEL_HEIGHT = 136;
const wxSize IMAGE_THUMB(63, 63);
const wxSize IMAGE_PREVIEW(226, 226);
const wxSize THEME_THUMB(48, 63);

const char* const IMAGE_NAMES[] = {"Dune",    "Reef",   "Harbour", "Lantern", "Meadow",
                                   "Glacier", "Canyon", "Orchard", "Lagoon",  "Summit"};

// A small picture of a landscape: a sky fading to the horizon, a sun and a hill, in colours of its own.
wxBitmap Landscape(const wxSize& size, int seed)
{
    const wxColour skies[] = {wxColour(240, 170, 90), wxColour(90, 160, 210), wxColour(40, 70, 120),
                              wxColour(200, 110, 140), wxColour(120, 190, 150)};
    const wxColour sky = skies[seed % 5];
    wxBitmap picture(size);
    wxMemoryDC dc(picture);
    dc.GradientFillLinear(wxRect(size), sky, sky.ChangeLightness(150), wxSOUTH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(255, 240, 200)));
    dc.DrawCircle(size.x / 4 + (seed * 7) % (size.x / 2), size.y / 3, size.x / 9);
    dc.SetBrush(wxBrush(sky.ChangeLightness(55)));
    dc.DrawEllipse(-size.x / 3, size.y * 2 / 3 - (seed % 3) * 4, size.x * 5 / 3, size.y);
    dc.SelectObject(wxNullBitmap);
    return picture;
}

CVornResource* Item(int type, int index, const wxSize& thumb, bool pictured)
{
    auto* item = new CVornResource;
    item->_type = type;
    item->_objectId = wxString::Format(wxS("item%d"), index);
    item->_name = IMAGE_NAMES[index % 10];
    item->_uri = wxS("https://service.invalid/u/ana/items/") + item->_objectId;
    item->_fileUri = wxS("https://service.invalid/files/") + item->_objectId;
    item->_authorDisplayName = wxS("Ana Vel");
    item->_description = wxS("A picture of ") + item->_name;
    item->_contentType = wxS("image/png");
    item->_dimension = wxSize(640, 480);
    item->_size = 48213 + index * 1000;
    item->_created = wxDateTime(12, wxDateTime::May, 2009, 10, 20, 30);
    item->_tags = wxS("sky hills sun");
    item->AddThumbnail(thumb, wxS("https://service.invalid/th/") + item->_objectId + wxS(".png"));
    if (pictured)
        item->SetThumbnailBitmap(thumb, Landscape(thumb, index));
    if (type == CVornResource::TYPE_IMAGE)
    {
        item->AddThumbnail(IMAGE_PREVIEW,
                           wxS("https://service.invalid/th/") + item->_objectId + wxS("-large.png"));
        item->SetThumbnailBitmap(IMAGE_PREVIEW, Landscape(IMAGE_PREVIEW, index));
    }
    return item;
}

// A window laid out as the program's: a resource panel along its foot holding one thumbnail view, which is
// made once the window is the application's top window (the view's pop-up belongs to it).
template <typename Fill>
wxTopLevelWindow* WithView(int type, int cells, const wxSize& thumb, const wxSize& preview, Fill fill)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Online service"), wxPoint(0, 0));
    frame->SetClientSize(WINDOW_CLIENT);
    wxTheApp->SetTopWindow(frame);
    auto* client = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), WINDOW_CLIENT);
    client->SetBackgroundColour(wxColour(233, 236, 238));
    auto* panel = new CBackgroundPanel(client, wxID_ANY, wxS("vorn_panel"), VK::Rect{1, 7, 1, 93},
                                       wxPoint(0, WINDOW_CLIENT.y - PANEL_HEIGHT),
                                       wxSize(WINDOW_CLIENT.x, PANEL_HEIGHT));
    auto* view = new CVornThumbnailView(panel, type, cells, thumb, preview, false, wxPoint(120, 35),
                                        wxSize(WINDOW_CLIENT.x - 120, PANEL_HEIGHT - 35));
    view->SetName(wxS("thumbnails"));
    fill(*view);
    return frame;
}

void PageOfImages(CVornThumbnailView& view)
{
    CVornResourcePage page(2, 11, 20, 35);
    for (int i = 0; i < 10; ++i)
        page.AddResource(Item(CVornResource::TYPE_IMAGE, i, IMAGE_THUMB, true));
    view.SetPage(page);
}

wxTopLevelWindow* BuildImagesView()
{
    return WithView(CVornResource::TYPE_IMAGE, 10, IMAGE_THUMB, IMAGE_PREVIEW, PageOfImages);
}

wxTopLevelWindow* BuildThemesArriving()
{
    return WithView(CVornResource::TYPE_THEME, 13, THEME_THUMB, wxSize(174, 234),
                    [](CVornThumbnailView& view)
                    {
                        CVornResourcePage page(1, 1, 7, 7);
                        for (int i = 0; i < 7; ++i)
                            page.AddResource(Item(CVornResource::TYPE_THEME, i, THEME_THUMB, i < 3));
                        view.SetPage(page);
                    });
}

wxTopLevelWindow* BuildNoSounds()
{
    return WithView(CVornResource::TYPE_SOUND, 10, IMAGE_THUMB, wxSize(-1, -1),
                    [](CVornThumbnailView& view) { view.SetPage(CVornResourcePage(1, 1, 0, 0)); });
}

// The library panel on its images and the community panel on its themes, each with a page and its count;
// nobody is signed in, so nothing is asked of the service.
wxTopLevelWindow* BuildResourcePanels()
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Online service"), wxPoint(0, 0));
    frame->SetClientSize(wxSize(WINDOW_CLIENT.x, 2 * PANEL_HEIGHT));
    wxTheApp->SetTopWindow(frame);
    auto* library = new CVornLibraryPanel(frame, wxPoint(0, 0), wxSize(WINDOW_CLIENT.x, PANEL_HEIGHT));
    library->SwitchToTab(209);
    CVornResourcePage images(2, 11, 20, 35);
    for (int i = 0; i < 10; ++i)
        images.AddResource(Item(CVornResource::TYPE_IMAGE, i, IMAGE_THUMB, true));
    library->GetCurrentTab()->views[0]->SetPage(images);
    auto* community =
        new CVornCommunityPanel(frame, wxPoint(0, PANEL_HEIGHT), wxSize(WINDOW_CLIENT.x, PANEL_HEIGHT));
    community->SwitchToTab(240);
    CVornResourcePage themes(1, 1, 7, 42);
    for (int i = 0; i < 7; ++i)
        themes.AddResource(Item(CVornResource::TYPE_THEME, i, THEME_THUMB, true));
    community->GetCurrentTab()->views[0]->SetPage(themes);
    return frame;
}

// Presses and lets go on the fourth picture, as a click does.
void ClickFourthPicture(wxWindow* page)
{
    auto* view = dynamic_cast<CVornThumbnailView*>(wxWindow::FindWindowByName(wxS("thumbnails"), page));
    if (!view)
        return;
    const wxPoint at = view->GetPicturePosition(3) + wxPoint(20, 20);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent click(type);
        click.SetPosition(at);
        click.SetEventObject(view);
        view->GetEventHandler()->ProcessEvent(click);
    }
}

wxTopLevelWindow* BuildBusyWheel()
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Online service"), wxPoint(0, 0));
    frame->SetClientSize(wxSize(240, 101));
    auto* panel = new CBackgroundPanel(frame, wxID_ANY, wxS("vorn_panel"), VK::Rect{1, 7, 1, 93},
                                       wxPoint(0, 0), frame->GetClientSize());
    auto* wheel = new CVornProgressCtrl(panel, wxPoint(95, 30));
    wheel->Start(true);
    return frame;
}

wxTopLevelWindow* BuildDeleteDialog()
{
    auto* dialog = new CVornDeleteDialog(wxS("themes"));
    dialog->Move(0, 0);
    return dialog;
}
} // namespace

// The side panel at the foot of a stand-in of the main window: signed out and collapsed, signed out and
// expanded on the sign-in panel, and (the look a sign-in gives, with a canned page) signed in on the library.
wxTopLevelWindow* BuildSidePanels()
{
    // The panels store the remembered sign-in when they go: into a configuration of the gallery's own.
    delete wxConfigBase::Set(new wxMemoryConfig);
    const int width = WINDOW_CLIENT.x;
    const int expanded = CVornPanel::TAB_BAR_HEIGHT + CVornPanel::WORK_AREA_HEIGHT;
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Online service"), wxPoint(0, 0));
    frame->SetClientSize(wxSize(width, CVornPanel::TAB_BAR_HEIGHT + 2 * expanded + 2 * 8));
    frame->SetBackgroundColour(wxColour(214, 226, 232));
    wxTheApp->SetTopWindow(frame);
    new CVornPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(width, CVornPanel::TAB_BAR_HEIGHT));

    // An expanded panel grows upward from where it stood collapsed.
    const int growth = CVornPanel::WORK_AREA_HEIGHT;
    auto* signedOut = new CVornPanel(frame, wxID_ANY, wxPoint(0, CVornPanel::TAB_BAR_HEIGHT + 8 + growth),
                                     wxSize(width, CVornPanel::TAB_BAR_HEIGHT));
    signedOut->Expand(true);

    auto* signedIn =
        new CVornPanel(frame, wxID_ANY, wxPoint(0, CVornPanel::TAB_BAR_HEIGHT + 2 * 8 + expanded + growth),
                       wxSize(width, CVornPanel::TAB_BAR_HEIGHT));
    signedIn->Expand(true);
    CVornPanel::TabPanel* tabs = signedIn->GetTabPanel();
    tabs->SetLoginButtonLabel(wxS("Log out"));
    tabs->SetLoginName(wxS("Ana Vel"));
    tabs->EnableButton(CVornPanel::TabPanel::ID_LIBRARY_TAB, true);
    tabs->EnableButton(CVornPanel::TabPanel::ID_COMMUNITY_TAB, true);
    tabs->SetActiveButton(CVornPanel::TabPanel::ID_LIBRARY_TAB);
    // Nobody is signed in here: the library shows its canned page without asking the service.
    signedIn->GetLoginPanel()->Hide();
    CVornLibraryPanel* library = signedIn->GetLibraryPanel();
    library->CBackgroundPanel::Show(true);
    library->SwitchToTab(209);
    CVornResourcePage images(1, 1, 10, 24);
    for (int i = 0; i < 10; ++i)
        images.AddResource(Item(CVornResource::TYPE_IMAGE, i, IMAGE_THUMB, true));
    library->GetCurrentTab()->views[0]->SetPage(images);
    return frame;
}

std::vector<GalleryPage> MakeOnlineContentPages()
{
    return {
        {"online-busy-wheel", BuildBusyWheel, nullptr},
        {"online-delete-dialog", BuildDeleteDialog, nullptr},
        {"online-thumbnails-images", BuildImagesView, nullptr},
        {"online-thumbnails-themes-arriving", BuildThemesArriving, nullptr},
        {"online-thumbnails-no-sounds", BuildNoSounds, nullptr},
        {"online-thumbnails-pop-up", BuildImagesView, ClickFourthPicture},
        {"online-resource-panels", BuildResourcePanels, nullptr},
        {"online-side-panels", BuildSidePanels, nullptr},
    };
}
