#pragma once

#include <string>

#include <wx/image.h>

#include "ClipData.h"

// The pictures of the phones whose previews stack whole screens of pictures (the Windows Mobile models):
// wallpapers (any clip named after "stwater"), the dimming layer, the glass over the bars, the navigation
// bars, the shadow behind the today texts, the clock panel, the start screen's tiles, the contact list's
// marks and options, menu and pop-up panels, the start menu's band, frame shadow and pressed button, and
// the today screen's item icons. `picture` gets the clip's RGBA picture; false when the clip is none of
// them (its decor is drawn as other families' are).
bool DrawScreenLayer(const ClipRow& row, const std::string& element, wxImage& picture);

// The sheets of the families whose screens are stacked from such pictures.
bool StacksScreenLayers(const ClipSheet& sheet);
