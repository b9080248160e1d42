#pragma once

#include <wx/image.h>

#include <tiff.h>

#include <cstdint>
#include <string>

// TIFF files for the tests and the fuzz seeds, written by libtiff.
enum class ETiffInks
{
    Rgb,
    Cmyk,
    Grey, // the picture's green
    Rgba, // an extra sample of the picture's alpha (opaque where it has none)
};

struct STiffKind
{
    ETiffInks inks = ETiffInks::Rgb;
    int bitsPerSample = 8;
    uint16_t compression = COMPRESSION_NONE;
    bool tiled = false;
    uint16_t orientation = ORIENTATION_TOPLEFT; // the tag written; the rows go in from the top whatever it says
};

// The picture as libtiff writes it in the kind's inks, depth and compression: tiles of 16 x 16 or strips of 16
// rows.
std::string TiffOf(const wxImage& picture, const STiffKind& kind);
