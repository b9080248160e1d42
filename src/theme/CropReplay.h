#pragma once

#include "theme/ImportUi.h"

#include <wx/image.h>

// Rebuilds a crop that the user made on a reduced copy of a picture from the full picture: the tool's
// turns, fit and zoom are applied to the full picture, which is then cut at the crop frame's offset from
// the shown picture scaled by numerator / denominator (the factor by which the copy was reduced), to the
// required size. An invalid image when the replay would need an unreasonably large picture.
wxImage ReplayCrop(const wxImage& full, const CCropState& state, wxSize required, int numerator,
                   int denominator);
