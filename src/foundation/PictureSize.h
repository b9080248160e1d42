#pragma once

#include <wx/gdicmn.h>

// Pictures larger than this many pixels are not decoded: the toolkit allocates the whole picture that a
// header declares before it reads a pixel.
inline constexpr long long MAX_PICTURE_PIXELS = 4096LL * 4096LL;
// A picture the user imports may be up to this large when they ask that it be scaled down to
// MAX_PICTURE_PIXELS: a photograph of a camera of today.
inline constexpr long long MAX_SCALABLE_PICTURE_PIXELS = 8192LL * 8192LL;

// The width and height that a PNG, GIF, BMP, JPEG or TIFF header declares, read without decoding the picture:
// for JPEG the header libjpeg reads (ReadJpegSize); for TIFF its first image, rounded up to whole tiles when
// it is tiled (the decoder works in whole tiles), and false when its pixels hold more than 64 bits. False for
// other formats and for a header cut short.
bool ReadPictureSize(const unsigned char* data, unsigned long size, wxSize& picture);
// Whether a picture of that size may be decoded: both sides positive, at most limit pixels.
bool IsPictureSizeAcceptable(const wxSize& size, long long limit = MAX_PICTURE_PIXELS);
// The largest size of the same proportions as size, each side at least 1, with at most limit pixels.
wxSize FitPictureSize(const wxSize& size, long long limit = MAX_PICTURE_PIXELS);
