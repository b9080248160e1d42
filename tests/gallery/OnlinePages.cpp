// The online service's windows, each with canned data: the publish form of a theme being published, and of a
// library image whose details are edited; the information pop-ups of an image, of a theme in the library and
// in the community, and of a sound ready to play, each over a stand-in of the main window.
#include "GalleryPages.h"

#include "online/VornPublishForm.h"
#include "online/ui/VornImagePreview.h"
#include "online/ui/VornSoundPlayer.h"
#include "online/ui/VornSoundPreview.h"
#include "online/ui/VornThemePreview.h"
#include "support/VornCannedResources.h"
#include "widgets/SoundPlayer.h"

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
    };
    for (GalleryPage& page : MakeOnlineContentPages())
        pages.push_back(std::move(page));
    return pages;
}
