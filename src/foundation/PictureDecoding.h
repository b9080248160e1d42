#pragma once

#include <wx/image.h>

#include <cstddef>

// Decodes a picture that comes from outside the program (a theme, a style set, an imported file): PNG,
// JPEG, GIF, BMP or TIFF, told apart by their signatures. The size the header declares is checked first
// (IsPictureSizeAcceptable), so a small file that claims a huge picture costs nothing. GIF is decoded
// with giflib, never by the toolkit's decoder; the other types by the registered toolkit handler of that
// type alone. An invalid image for anything else, for a picture too large and for data that does not
// decode. Safe on any thread once the handlers are registered.
wxImage DecodePicture(const unsigned char* data, size_t size);

// DecodePicture of a file's content; an invalid image when the file cannot be read or is larger than any
// picture it could hold.
wxImage LoadPictureFile(const wxString& path);

// Registers the toolkit's image handlers, with its GIF handler replaced by one that decodes with giflib
// (DecodeGifPicture), so that no GIF reaches the toolkit's decoder whoever loads it.
void InitImageHandlers();
