#pragma once

#include <string>

#include <wx/image.h>

#include "ClipData.h"

// The pictures of the phones whose previews stack whole screens of pictures (the Windows Mobile models):
// wallpapers (any clip named after "stwater"), the dimming layer, the glass over the bars, the navigation
// bars, the shadow behind the today texts, the big clock, the start screen's tiles, an icon beside each entry
// of the today screen, start menu and contact list (after the rows of WindowsMobileLayout.h, from the
// family's `masks`), the contact's options, the menu panel, the reminder a pop-up shows, the start menu's
// band, frame shadow and pressed key. `picture` gets the clip's RGBA picture; false when the clip is none of
// them (its decor is drawn as other families' are).
bool DrawScreenLayer(const ClipRow& row, const std::string& element, const ClipSheet* masks, wxImage& picture);

// The sheets of the families whose screens are stacked from such pictures.
bool StacksScreenLayers(const ClipSheet& sheet);
