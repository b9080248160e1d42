#pragma once

#include "theme/Theme.h"

#include <wx/string.h>

#include <memory>

// Themes with an ".hme" format object, which no phone model selects (the format must be registered).
// A home-screen theme: the wallpaper "BgImage" (or firstImageTag; 120 x 160), the colour "ColorBack"
// (#102030), the pair "ColorTitle" (#ff0080) / "TitleText" (#fefdfc), a copy "Copied" of "ColorBack", and two
// black colours "Dup".
std::unique_ptr<CTheme> NewHomeTheme(const wxString& saveName, const wxString& firstImageTag = "BgImage");
// A home-screen theme of only the wallpaper property.
std::unique_ptr<CTheme> NewBareHomeTheme();
