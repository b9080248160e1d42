#pragma once

#include "GalleryPages.h"

// The pages of the message box, the button family, labels, progress, lists and menus, the tool bar
// and the select button.
std::vector<GalleryPage> MakeControlPages();
