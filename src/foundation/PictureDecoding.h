#pragma once

#include "foundation/PictureSize.h"

#include <wx/image.h>

#include <cstddef>

// Decodes a picture that comes from outside the program (a theme, a style set, an imported file): PNG,
// JPEG, GIF, BMP or TIFF, told apart by their signatures. The size the header declares is checked first
// (IsPictureSizeAcceptable), so a small file that claims a huge picture costs nothing. GIF is decoded
// with giflib, BMP by DecodeBmpPicture and JPEG by DecodeJpegPicture, never by the toolkit's decoders; PNG
// and TIFF by the registered toolkit handler of that type alone. An invalid image for anything else, for a picture too
// large and for data that does not decode. Safe on any thread once the handlers are registered. A limit
// above MAX_PICTURE_PIXELS (never for GIF) lets a larger picture through, when the user asked for it; with a
// size to fit, a JPEG may come already scaled down as far as libjpeg can while no side falls below fit.
wxImage DecodePicture(const unsigned char* data, size_t size, long long limit = MAX_PICTURE_PIXELS,
                      const wxSize& fit = wxDefaultSize);

// Why DecodePicture, at its own limit, gives no picture for the bytes of the file of that name, as one
// sentence for the user: the size its header declares is too large, a PNG's texts would take too much, a
// progressive JPEG would need too much to read, the bytes are of no kind of picture it reads under a name
// that claims none of those either (an MNG picture), or else the data is damaged or cut short.
wxString DescribePictureRefusal(const wxString& name, const unsigned char* data, size_t size);

// A picture of a theme file decoded as DecodePicture decodes it, with what keeps it from showing whole.
struct CCheckedPicture
{
    wxImage picture;  // invalid when the bytes do not decode
    wxString problem; // empty when the picture decodes whole; else one sentence for the user, naming the file
};
// DecodePicture at its own limit, with DescribePictureRefusal's sentence for bytes that do not decode; a JPEG
// that libjpeg decodes only through data cut short or corrupt, making up the pixels it lacks, is told as
// damaged, its picture kept.
CCheckedPicture DecodeCheckedPicture(const wxString& name, const unsigned char* data, size_t size);

// A PNG, JPEG, BMP or TIFF picture, or the first image of a GIF, of up to limit pixels decoded at the smaller
// size target (each side at most CPictureReducer::MAX_BOX_SIDE times smaller), without the picture being held
// at its own size: each pixel is the mean of its box of the picture's pixels (a JPEG is first scaled down by
// libjpeg as far as it goes while no side falls below target). The picture keeps an alpha channel where it
// has one, a GIF where it has a transparent colour. An invalid image for a picture too large, smaller than
// target or not decoding whole.
wxImage DecodeReducedPicture(const unsigned char* data, size_t size, const wxSize& target,
                             long long limit = MAX_SCALABLE_PICTURE_PIXELS);

// DecodePicture of a file's content; an invalid image when the file cannot be read or is larger than any
// picture it could hold.
wxImage LoadPictureFile(const wxString& path);

// Registers the image handlers of the types the program reads and writes, and no other: the toolkit's PNG
// and TIFF handlers, a GIF handler that decodes with giflib (DecodeGifPicture), and BMP and JPEG handlers
// that decode with DecodeBmpPicture and DecodeJpegPicture and save as the toolkit does, so that no GIF, BMP
// or JPEG reaches the toolkit's decoders whoever loads it. Handlers of every other type registered before are removed.
void InitImageHandlers();
