// The online service's windows, each with canned data: the publish form of a theme being published, and of a
// library image whose details are edited; the information pop-ups of an image, of a theme in the library and
// in the community, and of a sound ready to play, each over a stand-in of the main window; the side panel's
// tab bar signed out and signed in, the tool bars of the library and the community, the sign-in panel, the
// three context menus, and the sign-in page over a main window (with the tests' web view and its canned page).
#include "GalleryPages.h"

#include "online/VornPublishForm.h"
#include "online/ui/FakeWebView.h"
#include "online/ui/VornContextMenu.h"
#include "online/ui/VornImagePreview.h"
#include "online/ui/VornLoginInternalFrame.h"
#include "online/ui/VornLoginPanel.h"
#include "online/ui/VornMessagePanel.h"
#include "online/ui/VornSoundPlayer.h"
#include "online/ui/VornSoundPreview.h"
#include "online/ui/VornTabPanel.h"
#include "online/ui/VornThemePreview.h"
#include "online/ui/VornToolBar.h"
#include "support/VornCannedResources.h"
#include "widgets/SoundPlayer.h"
#include "widgets/StaticText.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

namespace
{
wxTopLevelWindow* BuildPublishForm()
{
    auto* form = new CVornPublishForm(nullptr, wxS("Publish Theme"), wxS("Theme Name:"), true);
    form->_nameField->SetValue(wxS("Harbour Dusk"));
    form->_descriptionField->SetValue(wxS("Blue and grey, with the lights of the harbour at dusk."));
    form->_tagsField->SetValue(wxS("sea dusk blue"));
    form->Move(0, 0);
    return form;
}

wxTopLevelWindow* BuildEditDetailsForm()
{
    auto* form = new CVornPublishForm(nullptr, wxS("Edit details"), wxS("Name: "), false);
    form->_nameField->SetValue(wxS("Lighthouse.png"));
    form->_tagsField->SetValue(wxS("none"));
    form->Move(0, 0);
    return form;
}
// A stand-in of the main window with the pop-up that makePopUp makes opened on it, as a thumbnail view opens
// it.
template <typename MakePopUp> wxTopLevelWindow* BuildPopUpPage(MakePopUp makePopUp)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Online pop-up"), wxPoint(0, 0), wxDefaultSize);
    frame->SetClientSize(540, 500);
    auto* workArea = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(540, 500));
    workArea->SetBackgroundColour(wxColour(90, 98, 110));
    CVornInfoPopUp* popUp = makePopUp(frame);
    // The opener's snapshot of what lies under the pop-up: the work area.
    popUp->_backgroundBitmap = wxBitmap(popUp->GetSize());
    {
        wxMemoryDC dc(popUp->_backgroundBitmap);
        dc.SetBackground(wxBrush(workArea->GetBackgroundColour()));
        dc.Clear();
    }
    popUp->Move(16, 16);
    popUp->Show(true);
    popUp->Raise();
    return frame;
}

wxTopLevelWindow* BuildImagePreview()
{
    return BuildPopUpPage(
        [](wxWindow* parent)
        {
            auto* popUp = new CVornImagePreview(parent);
            CVornResource image = VornCanned::Image("img-501", VornCanned::OWNER, true);
            VornCanned::GiveThumbnail(image, CVornImagePreview::THUMB_SIZE, true);
            popUp->SetResource(image);
            return popUp;
        });
}

wxTopLevelWindow* BuildThemePreview(bool community)
{
    return BuildPopUpPage(
        [community](wxWindow* parent)
        {
            auto* popUp = new CVornThemePreview(parent, community);
            CVornResource theme = VornCanned::Theme();
            VornCanned::GiveThumbnail(theme, CVornThemePreview::THUMB_SIZE);
            popUp->SetResource(theme);
            popUp->SetDialogButtons(community ? 1 : 0);
            popUp->SetArrowPosition(community ? CVornInfoPopUp::ARROW_CENTRE : CVornInfoPopUp::ARROW_LEFT);
            return popUp;
        });
}

wxTopLevelWindow* BuildSoundPreview()
{
    return BuildPopUpPage(
        [](wxWindow* parent)
        {
            auto* popUp = new CVornSoundPreview(parent);
            CVornResource sound = VornCanned::Sound();
            sound._fileUri.clear(); // nothing to download: the sound is handed over below
            popUp->SetResource(sound);
            CMemoryFile file;
            file.SetPathName(wxS("bell.mp3"));
            const unsigned char bytes[] = {'I', 'D', '3'};
            file.SetData(bytes, sizeof bytes);
            popUp->_player->SetSoundFile(file);
            popUp->SetArrowPosition(CVornInfoPopUp::ARROW_RIGHT);
            return popUp;
        });
}

// A frame of that client size for the side panel's windows, in the main window's colour.
wxFrame* MakePanelFrame(const wxSize& client)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Widget gallery", wxPoint(0, 0), wxDefaultSize);
    frame->SetClientSize(client);
    frame->SetBackgroundColour(wxColour(236, 240, 242));
    return frame;
}

wxTopLevelWindow* BuildTabBars()
{
    wxFrame* frame = MakePanelFrame(wxSize(760, 120));
    new CStaticText(frame, wxID_ANY, "Signed out, collapsed:", wxPoint(10, 2));
    new CVornTabPanel(frame, wxID_ANY, wxPoint(0, 22), wxSize(760, 36));
    new CStaticText(frame, wxID_ANY, "Signed in, expanded, the library active:", wxPoint(10, 62));
    auto* signedIn = new CVornTabPanel(frame, wxID_ANY, wxPoint(0, 84), wxSize(760, 36));
    signedIn->EnableButton(CVornTabPanel::ID_LIBRARY_TAB, true);
    signedIn->EnableButton(CVornTabPanel::ID_COMMUNITY_TAB, true);
    signedIn->SetLoginButtonLabel(wxS("Log out"));
    signedIn->SetLoginName(wxS("Ana Lima"));
    signedIn->Expand(true);
    signedIn->SetActiveButton(CVornTabPanel::ID_LIBRARY_TAB);
    return frame;
}

wxTopLevelWindow* BuildToolBars()
{
    static const CVornToolBarButton LIBRARY_BUTTONS[] = {{209, 1097}, {210, 1098}};
    wxFrame* frame = MakePanelFrame(wxSize(760, 117));
    new CStaticText(frame, wxID_ANY, "The library's, a search made:", wxPoint(10, 2));
    auto* library = new CVornToolBar(frame, LIBRARY_BUTTONS, 2, wxPoint(0, 22), wxSize(760, 35));
    library->SetQuery(wxS("harbour"));
    library->ShowCancelSearchButton(true);
    new CStaticText(frame, wxID_ANY, "The community's:", wxPoint(10, 62));
    new CVornToolBar(frame, nullptr, 0, wxPoint(0, 82), wxSize(760, 35));
    return frame;
}

wxTopLevelWindow* BuildLoginPanel()
{
    wxFrame* frame = MakePanelFrame(wxSize(760, 136));
    new CVornLoginPanel(frame, wxPoint(0, 0), wxSize(760, 136));
    return frame;
}

// The side panel's five messages, one under the other, as it words and places them.
wxTopLevelWindow* BuildMessagePanels()
{
    struct Message
    {
        int index, kind, left;
        const char* line1;
        const char* line2;
        const char* link;
        int linkId;
    };
    static const Message MESSAGES[] = {
        {0, 1, 232, "", "", "", -3},
        {2, 2, 232, "Passwords are case sensitive. Please check your CAPS lock key.", "You can ",
         "reset your password here >", 208},
        {3, 2, 181, "We are probably updating our services to give you a better service.", "You can also try .",
         "the latest version of Vellumo here >", 242},
        {4, 2, 201,
         "Check your computer's network connection. If your computer or network is protected by a firewall",
         "or proxy, make sure that Vellumo is permitted to access the Internet.", "", -3},
        {1, 2, 232, "But no worry, you can just sign in to Brisom\u2122 again with your username and password.", "",
         "Sign in to Brisom\u2122 >", 201},
    };
    wxFrame* frame = MakePanelFrame(wxSize(900, 5 * 136));
    int y = 0;
    for (const Message& message : MESSAGES)
    {
        auto* panel = new CVornMessagePanel(frame, wxPoint(0, y), wxSize(900, 136));
        panel->SetMessage(message.index, message.kind, message.left, wxString::FromUTF8(message.line1),
                          wxString::FromUTF8(message.line2), wxString::FromUTF8(message.link), message.linkId);
        y += 136;
    }
    return frame;
}

wxTopLevelWindow* BuildContextMenus()
{
    wxFrame* frame = MakePanelFrame(wxSize(470, 190));
    // The menus open in front of the application's top window.
    wxTheApp->SetTopWindow(frame);
    new CStaticText(frame, wxID_ANY, "Library image or sound, library theme, community:", wxPoint(10, 6));
    return frame;
}

void OpenContextMenus(wxWindow*)
{
    int x = 10;
    for (CVornContextMenu* menu : {CVornContextMenuFactory::CreateLibraryAssetMenu(nullptr),
                                   CVornContextMenuFactory::CreateLibraryBrisomMenu(nullptr),
                                   CVornContextMenuFactory::CreateCommunityMenu(nullptr)})
    {
        menu->Move(x, 30);
        menu->Show();
        x += 150;
    }
}

wxTopLevelWindow* BuildSignInPage()
{
    wxFrame* frame = MakePanelFrame(wxSize(760, 640));
    auto* work = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(760, 604));
    work->SetBackgroundColour(wxColour(214, 226, 232));
    new CStaticText(work, wxID_ANY, "The main window's work area", wxPoint(20, 20));
    new CVornTabPanel(frame, wxID_ANY, wxPoint(0, 604), wxSize(760, 36));
    return frame;
}

// The page copies what the main window shows when it is built: the frame is on the screen by now.
void OpenSignInPage(wxWindow* frame)
{
    const CFakeWebViews fakeWebViews;
    const wxSize client = frame->GetClientSize();
    auto* page = new CVornLoginInternalFrame(frame, wxPoint((client.x - 375) / 2, (client.y - 542) / 2),
                                             wxSize(375, 542), 0.4);
    page->OpenURI(wxS("https://signin.vorn.invalid/oauth/authorize?oauth_token=T&mya_mode=inline"));
    page->Show(true);
}
} // namespace

std::vector<GalleryPage> MakeOnlinePages()
{
    std::vector<GalleryPage> pages = {
        {"online-publish-form", BuildPublishForm, nullptr},
        {"online-edit-details-form", BuildEditDetailsForm, nullptr},
        {"online-image-preview", BuildImagePreview, nullptr},
        {"online-theme-preview", [] { return BuildThemePreview(false); }, nullptr},
        {"online-theme-preview-community", [] { return BuildThemePreview(true); }, nullptr},
        {"online-sound-preview", BuildSoundPreview, nullptr},
        {"online-tab-bars", BuildTabBars, nullptr},
        {"online-tool-bars", BuildToolBars, nullptr},
        {"online-login-panel", BuildLoginPanel, nullptr},
        {"online-message-panels", BuildMessagePanels, nullptr},
        {"online-context-menus", BuildContextMenus, OpenContextMenus},
        {"online-sign-in-page", BuildSignInPage, OpenSignInPage},
    };
    for (GalleryPage& page : MakeOnlineContentPages())
        pages.push_back(std::move(page));
    return pages;
}
