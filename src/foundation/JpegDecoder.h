#pragma once

#include "foundation/PictureSize.h"
#include "foundation/RowDecoders.h"

#include <wx/image.h>

#include <cstddef>

// A JPEG of several scans whose coefficients take more than this is first written again by libjpeg as a
// baseline JPEG of the same coefficients, which is then decoded a row at a time: the rows are not made while
// every coefficient of the picture is held beside them.
inline constexpr long long MAX_JPEG_KEPT_COEFFICIENT_BYTES = 32LL << 20;

// A progressive JPEG ordinarily has about ten scans; one with more than this many is refused.
inline constexpr int MAX_JPEG_SCANS = 100;

// The size of a JPEG as libjpeg reads it from the file's markers: the frame header that the decoder itself
// would use, whatever stuffing, fill bytes or segments come before it. Also true when the header read fails
// after the frame header was read whole (a file cut short there). False when libjpeg finds no frame header.
bool ReadJpegSize(const unsigned char* data, size_t size, wxSize& picture);

// libjpeg's own memory for one picture, whatever its size: the coefficients that a progressive picture of
// MAX_PICTURE_PIXELS in four full-size components keeps while it is read (8 bytes a pixel), and its buffers.
inline constexpr long long MAX_JPEG_WORK_BYTES = 10 * MAX_PICTURE_PIXELS;

// The memory libjpeg keeps for the coefficients of the whole picture while it reads a JPEG of several scans
// (a progressive one): 2 bytes a coefficient, 64 of them a block, for every block of every component. 0 for
// a picture of one scan, which is decoded row by row, and for bytes whose header libjpeg cannot read.
long long ReadJpegCoefficientBytes(const unsigned char* data, size_t size);
// Whether libjpeg can read the picture within MAX_JPEG_WORK_BYTES, by what its header declares.
bool IsJpegAffordable(const unsigned char* data, size_t size);

// Decodes a JPEG with libjpeg, as RGB whatever its colour space (grey, YCbCr, RGB, CMYK or YCCK). The size in
// the header libjpeg reads must be acceptable (IsPictureSizeAcceptable under the limit) before anything of
// the picture is allocated; libjpeg's own buffers are held to MAX_JPEG_WORK_BYTES whatever the limit, and a
// file of more than MAX_JPEG_SCANS scans stops at the scan past that. With a size to fit, libjpeg scales the
// picture down as it decodes, by the largest of its eighths that leaves both sides at least as large as fit
// (the caller scales the rest of the way). An invalid image for anything else and for data that does not
// decode; warnings about damaged data that libjpeg decodes through are kept quiet, and with damaged the
// caller learns whether there were any: data that ends before the picture does, or whose coded pixels are
// corrupt, decodes with pixels that libjpeg makes up. A picture of several scans whose coefficients take more
// than MAX_JPEG_KEPT_COEFFICIENT_BYTES is decoded through its baseline copy, and straight from the file where
// libjpeg cannot write that copy.
wxImage DecodeJpegPicture(const unsigned char* data, size_t size, long long limit = MAX_PICTURE_PIXELS,
                          const wxSize& fit = wxDefaultSize, bool* damaged = nullptr);
// The same decoding, its rows handed over from the top as they are decoded (RowDecoders.h); false where
// DecodeJpegPicture gives an invalid image.
bool DecodeJpegRows(const unsigned char* data, size_t size, long long limit, const wxSize& fit,
                    const RowsMaker& make, bool* damaged = nullptr);
