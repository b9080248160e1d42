#pragma once

#include "svgplayer/SvgPlayer.h"

#include <wx/gdicmn.h>

#include <memory>

class CMemoryFile;
class wxInputStream;

// What the SVG player's host functions get as their context: the memory files a source has handed
// to its player. A location equal to one of them (by address) is that file; any other location is a
// reference text from inside a document.
struct SvgHostContext
{
    const CMemoryFile* document = nullptr;
    const CMemoryFile* fonts = nullptr;
    // The size the header of the last picture that a decoding session did not decode declares; 0 x 0 when
    // it declares none.
    wxSize refusedPicture;
};

// The stream handle the open-stream handler gives the player; the player owns it until it closes it.
struct SvgStreamRecord
{
    enum Kind : unsigned char
    {
        KIND_SVG = 0,
        KIND_SVGZ = 1,
        KIND_DATA = 2,
    };

    ~SvgStreamRecord();

    // What the player reads.
    std::unique_ptr<wxInputStream> stream;
    // For a compressed document: the stream of its bytes under the inflating stream.
    std::unique_ptr<wxInputStream> inner;
    // For a data reference: the decoded bytes the stream reads.
    std::unique_ptr<unsigned char[]> buffer;
    Kind kind = KIND_SVG;
};

// The host functions the SVG player calls, context first. They answer with the player's result
// codes and never throw.
void* ZP_WINAPI_Malloc(void* context, size_t size, size_t* granted);
void ZP_WINAPI_Free(void* context, void* memory);
ZPResult ZP_WINAPI_OpenStreamHandler(void* context, void* reserved, const void* location, int* contentType,
                                     void** stream);
ZPResult ZP_WINAPI_ReadStreamHandler(void* context, void* stream, void* buffer, size_t size, size_t* count);
void ZP_WINAPI_CloseStreamHandler(void* context, void* stream);
// Decodes the whole stream as a picture in a format the program reads, within the pixel limit of a picture
// file of that format, a GIF's first image on its logical screen, which is what librsvg allocates for it. A
// stream that does not decode still gives a session, whose picture is invalid; the size its header declares
// goes into the context.
ZPResult ZP_WINAPI_OpenDecodeImageSessionHandler(void* context, void* stream, void* reserved, void** session);
ZPResult ZP_WINAPI_GetImageSizeHandler(void* context, void* session, int* width, int* height);
// Red, green and blue of every pixel; the fourth byte of each pixel is left alone, so the picture's
// own transparency is not passed on.
ZPResult ZP_WINAPI_DecodeImageHandler(void* context, void* session, void* pixels);
void ZP_WINAPI_CloseDecodeImageSessionHandler(void* context, void* session);

// Opens a "data:" reference as a stream over its decoded bytes.
ZPResult OpenStreamDataHref(const char* href, int* contentType, void** stream);

// The one host table every player is given.
const ZPHostCallbacks* GetCallbacks();
