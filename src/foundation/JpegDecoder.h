#pragma once

#include "foundation/PictureSize.h"

#include <wx/image.h>

#include <cstddef>

// A progressive JPEG ordinarily has about ten scans; one with more than this many is refused.
inline constexpr int MAX_JPEG_SCANS = 100;

// The size of a JPEG as libjpeg reads it from the file's markers: the frame header that the decoder itself
// would use, whatever stuffing, fill bytes or segments come before it. Also true when the header read fails
// after the frame header was read whole (a file cut short there). False when libjpeg finds no frame header.
bool ReadJpegSize(const unsigned char* data, size_t size, wxSize& picture);

// Decodes a JPEG with libjpeg, as RGB whatever its colour space (grey, YCbCr, RGB, CMYK or YCCK). The size in
// the header libjpeg reads must be acceptable (IsPictureSizeAcceptable under the limit) before anything of the
// picture is allocated; libjpeg's own buffers are bounded by that size too, and a file of more than
// MAX_JPEG_SCANS scans stops at the scan past that. An invalid image for anything else and for data that does
// not decode; warnings about damaged data that libjpeg decodes through are kept quiet.
wxImage DecodeJpegPicture(const unsigned char* data, size_t size, long long limit = MAX_PICTURE_PIXELS);
