#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <string>

// JPEG files for the tests and the fuzz seeds, written by libjpeg's own encoder and then reshaped byte by byte.
enum class EJpegKind
{
    Baseline,
    Progressive, // libjpeg's usual progression of scans
    Cmyk,        // the picture's red, green and blue as inverted cyan, magenta and yellow, full black ink
};

// The picture as libjpeg writes it, at quality 90.
std::string JpegOf(const wxImage& picture, EJpegKind kind = EJpegKind::Baseline);

// The file with its last scan, the tables before it included, repeated so that it comes times more often.
std::string WithLastScanRepeated(const std::string& jpeg, int times);

// The file with the size in its frame header changed: its scans then no longer fit, which libjpeg decodes
// through.
std::string WithFrameSize(const std::string& jpeg, const wxSize& size);

// The file's markers behind a start that hides a frame header of the size shown from libjpeg: the bytes
// FF 00 (stuffing, which the decoder skips as garbage), then an application segment of 0xFFC0 bytes whose
// first bytes read as that frame header to a reader taking FF 00 for a marker, zero padding.
std::string BehindStuffedMarker(const std::string& jpeg, const wxSize& shown);
