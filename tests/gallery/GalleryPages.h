#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

class wxWindow;

class wxTopLevelWindow;

// One page of the gallery: a name (the screenshot's file name) and what builds its window, a frame
// holding the widgets or a dialog of its own.
struct GalleryPage
{
    wxString name;
    std::function<wxTopLevelWindow*()> build;
    // Run after the page is shown, before the screenshot (hover states and the like).
    std::function<void(wxWindow* page)> prepare;
};

std::vector<GalleryPage> MakeGalleryPages();
// Hovers every window named "hover" on the page, as the pointer would.
void HoverNamed(wxWindow* page);
// The pages of the text field, spin control, pictures, pop-up, scroll bar and tabbed panel.
std::vector<GalleryPage> MakeFieldAndContainerPages();
// The pages of the colour windows.
std::vector<GalleryPage> MakeColorGalleryPages();
// The pages of the skinned list widgets.
std::vector<GalleryPage> MakeSkinnedPages();
// The pages of the S60 packaging windows.
std::vector<GalleryPage> MakeS60Pages();
// The pages of the phone link's windows.
std::vector<GalleryPage> MakePhonePages();
// The pages of the online service's windows.
std::vector<GalleryPage> MakeOnlinePages();
// The pages of the online service's content windows: thumbnail views, the busy wheel, the delete dialog.
std::vector<GalleryPage> MakeOnlineContentPages();
