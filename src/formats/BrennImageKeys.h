#pragma once

#include "foundation/Margins.h"

#include <wx/string.h>

// One element of a user-interface group of the ".cab" phone model: the image key (the image tag and the
// registry value name), the device file it names (null: "vl_" + key + ".png"), and its margins, tiled value
// and paddings in pixels, each set meaningful only when its flag is non-zero. A table ends with a row whose
// key is null.
struct ImageKeyElement
{
    const char* key;
    const char* fileName;
    int hasMargins;
    int topMargin;
    int bottomMargin;
    int leftMargin;
    int rightMargin;
    int tiled;
    int hasPadding;
    int topPadding;
    int bottomPadding;
    int leftPadding;
    int rightPadding;
};

// A user-interface group: its name ends the registry path "HKCU\Software\Microsoft\Today\" + name. The
// table of groups ends with a row whose name is null.
struct ImageKeyGroup
{
    const char* name;
    const ImageKeyElement* elements;
};

// The frames of the ".cab" model's user interface, as the provisioning documents write them and the
// ".cab" reader takes their margins back.
namespace BRENN_IMAGE_KEYS
{
extern const ImageKeyElement SoftKeyBarElements[];
extern const ImageKeyElement TaskBarElements[];
extern const ImageKeyElement ScrollBarElements[];
extern const ImageKeyElement BubbleElements[];
extern const ImageKeyElement ToastElements[];
extern const ImageKeyElement MessageBoxElements[];
extern const ImageKeyElement MenuElements[];
extern const ImageKeyElement ListViewElements[];
extern const ImageKeyElement UpDownControlElements[];
extern const ImageKeyGroup ImageKeys[];

// The margins of the element whose key equals tag exactly (the last one, whatever its flags); VK::NullRect
// when no element names it.
VK::Rect GetMargins(const wxString& tag);
} // namespace BRENN_IMAGE_KEYS
