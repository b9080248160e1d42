#pragma once

#include <wx/gdicmn.h>

// Pictures larger than this many pixels are not decoded: the toolkit allocates the whole picture that a
// header declares before it reads a pixel.
inline constexpr long long MAX_PICTURE_PIXELS = 4096LL * 4096LL;

// The width and height that a PNG, GIF, BMP, JPEG or TIFF header declares (for TIFF its first image), read
// without decoding the picture. False for other formats and for a header cut short.
bool ReadPictureSize(const unsigned char* data, unsigned long size, wxSize& picture);
// Whether a picture of that size may be decoded: both sides positive, at most MAX_PICTURE_PIXELS pixels.
bool IsPictureSizeAcceptable(const wxSize& size);
