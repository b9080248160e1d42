// The online service's windows, each with canned data: the publish form of a theme being published, and of a
// library image whose details are edited.
#include "GalleryPages.h"

#include "online/VornPublishForm.h"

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
} // namespace

std::vector<GalleryPage> MakeOnlinePages()
{
    return {
        {"online-publish-form", BuildPublishForm, nullptr},
        {"online-edit-details-form", BuildEditDetailsForm, nullptr},
    };
}
