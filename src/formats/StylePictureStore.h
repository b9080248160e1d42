#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <functional>
#include <vector>

// The encoded pictures that styles made in this run. A change to the Windows Mobile model applies its
// default style to every new theme, and making and encoding those pictures again each time costs more
// than all the rest of the change. A picture is found by the pixels of the style picture it was made from
// and the rest of what made it (the target size, whether the tag is drawn at full size, the model), so a
// style file that changes under the same names makes new ones. The store holds at most MAX_BYTES, and
// starts again when full.
namespace StylePictureStore
{
constexpr size_t MAX_BYTES = 8 * 1024 * 1024;

// The bytes `make` gives for source made as `how` says; made once and kept unless empty.
std::vector<unsigned char> Encoded(const wxImage& source, const wxString& how,
                                   const std::function<std::vector<unsigned char>()>& make);
// Forgets every picture (for the tests).
void Clear();
} // namespace StylePictureStore
