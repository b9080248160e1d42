/*
 * Supplies the SVG player with memory, input streams and decoded pictures through one table of
 * callbacks. A location is first compared by address with the context's memory files, and only
 * then read as a reference text, of which only data references yield a stream. Opening hands the
 * player a bare pointer to a SvgStreamRecord; reads and picture decoding both advance that
 * record's stream until the close handler deletes it. A decoding session is a bare wxImage
 * pointer, filled when the session opens, queried for size and pixels, and deleted by its own
 * close handler.
 */
#include "preview/svg/SvgPlayerHost.h"

#include "foundation/GifBlockParser.h"
#include "foundation/ImageFile.h"
#include "foundation/MemoryFile.h"
#include "foundation/PictureDecoding.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/zstream.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <strings.h>
#include <vector>

namespace
{
// The entries are matched by position, so their order must follow the fields of ZPHostCallbacks.
const ZPHostCallbacks s_callbacks = {
    ZP_WINAPI_Malloc,
    ZP_WINAPI_Free,
    ZP_WINAPI_OpenStreamHandler,
    ZP_WINAPI_ReadStreamHandler,
    ZP_WINAPI_CloseStreamHandler,
    ZP_WINAPI_OpenDecodeImageSessionHandler,
    ZP_WINAPI_GetImageSizeHandler,
    ZP_WINAPI_DecodeImageHandler,
    ZP_WINAPI_CloseDecodeImageSessionHandler,
    {nullptr, nullptr, nullptr},
};

bool IsDataHref(const char* text)
{
    // Blanks are skipped for the test only: the caller passes the text on with them still in
    // front.
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    return strncasecmp(text, "data:", 5) == 0;
}

// One of the program's memory files, opened by its extension: "svg" as it stands, "svgz" inflated.
ZPResult OpenMemoryFile(const CMemoryFile& file, int* contentType, void** stream)
{
    const wxString extension = wxFileName(file.GetName()).GetExt().Lower();
    if (extension != "svg" && extension != "svgz")
        return ZP_ERR_BAD_DATA;
    // Looked up before anything is allocated; a name without a media type is refused.
    const char* mediaType = ZPHrefUtil_GetMimetypeFromFileExtension(file.GetName().utf8_str());
    if (!mediaType)
        return ZP_ERR_BAD_DATA;

    auto record = std::make_unique<SvgStreamRecord>();
    auto bytes = std::make_unique<wxMemoryInputStream>(file.GetData(), file.GetSize());
    if (extension == "svgz")
    {
        record->kind = SvgStreamRecord::KIND_SVGZ;
        // The inflating stream keeps only a reference to the byte stream. Moving the unique_ptr
        // into the record leaves that object where it is, so the reference holds as long as the
        // record does.
        record->stream = std::make_unique<wxZlibInputStream>(*bytes, wxZLIB_GZIP);
        record->inner = std::move(bytes);
    }
    else
    {
        record->kind = SvgStreamRecord::KIND_SVG;
        record->stream = std::move(bytes);
    }
    *contentType = ZPHrefUtil_GetZPMIMEContentType(mediaType);
    *stream = record.release();
    return ZP_OK;
}

// The rest of the stream, at most limit bytes; false when it is longer or cannot be read.
bool ReadRest(wxInputStream& stream, std::vector<unsigned char>& bytes, size_t limit)
{
    unsigned char chunk[16 * 1024];
    for (;;)
    {
        stream.Read(chunk, sizeof chunk);
        const size_t count = stream.LastRead();
        // No bytes means either the end or a failure; only the stream's error tells them apart.
        if (count == 0)
            return stream.GetLastError() != wxSTREAM_READ_ERROR;
        // Subtracting cannot wrap, as the bytes held never exceed the limit. With a limit of 40000
        // and 32768 bytes held, 7232 remain, so a further full chunk of 16384 is refused before it
        // is stored.
        if (count > limit - bytes.size())
            return false;
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
}
// A GIF's first image placed on its logical screen, where the screen is larger than the image.
wxImage OnItsScreen(const unsigned char* data, size_t size, const wxImage& image, const wxSize& screen)
{
    if (!image.IsOk() || image.GetSize() == screen)
        return image;
    // The decoded image does not tell its place on the screen, so the blocks are walked for the
    // first image's offset.
    GifBlockParser parser(data, size);
    for (const GifGraphicBlock& block : parser.WalkGraphicBlocks())
    {
        if (!block.isImage)
            continue;
        // The canvas starts out black. A 10 x 10 image at left 5, top 5 of a 20 x 20 screen fills
        // columns and rows 5 to 14, and the rest stays black.
        wxImage canvas(screen.x, screen.y, true);
        canvas.Paste(image, block.left, block.top);
        return canvas;
    }
    return image;
}

// The picture of an embedded picture file, checked as the file would be: the size its header declares
// first, so that a small file that claims a huge picture costs nothing.
wxImage DecodeEmbeddedPicture(const unsigned char* data, size_t size, wxSize& declared)
{
    declared = wxSize();
    // The tests run in this order so that nothing is decoded before its size is accepted. A size
    // refused here stays in declared, from where the session handler puts it into the context.
    if (size == 0 || !ReadPictureSize(data, static_cast<unsigned long>(size), declared) ||
        !IsPictureSizeAcceptable(declared))
        return wxImage();
    const wxImage picture = DecodePicture(data, size);
    const CImageFile::ImageType type = DetectImageType(data, static_cast<unsigned long>(size), wxString());
    if (type == CImageFile::IMAGE_GIF || type == CImageFile::IMAGE_ANIMATED_GIF)
        return OnItsScreen(data, size, picture, declared);
    return picture;
}

// The picture of the rest of the stream; a data reference's decoded bytes are read where they are.
wxImage DecodeRest(SvgStreamRecord& record, wxSize& declared)
{
    declared = wxSize();
    // The buffer can be used in place only while nothing has been read from the stream, since its
    // pointer is to the first byte. After a partial read, what remains is copied instead.
    if (record.kind == SvgStreamRecord::KIND_DATA && record.stream->TellI() == 0)
    {
        // The stream's length counts the decoded bytes; the buffer is allocated larger than that.
        const size_t length = static_cast<size_t>(record.stream->GetLength());
        return DecodeEmbeddedPicture(record.buffer.get(), length, declared);
    }
    std::vector<unsigned char> bytes;
    if (!ReadRest(*record.stream, bytes, ZP_MAX_DOCUMENT_BYTES))
        return wxImage();
    return DecodeEmbeddedPicture(bytes.data(), bytes.size(), declared);
}
} // namespace

// Left to themselves the members would go in reverse order of declaration, the buffer first and
// the stream last, so the streams are ended here while what they read from still exists.
SvgStreamRecord::~SvgStreamRecord()
{
    // The stream reads from the inner stream, which reads from the buffer.
    stream.reset();
    inner.reset();
}

void* ZP_WINAPI_Malloc(void*, size_t size, size_t* granted)
{
    // malloc may answer a request for 0 bytes with null, which would look like a lack of memory,
    // so one byte is asked for; granted still reports 0.
    void* memory = std::malloc(size > 0 ? size : 1);
    if (granted)
        *granted = memory ? size : 0;
    return memory;
}

void ZP_WINAPI_Free(void*, void* memory)
{
    std::free(memory);
}

ZPResult ZP_WINAPI_OpenStreamHandler(void* context, void*, const void* location, int* contentType,
                                     void** stream)
{
    if (!location || !contentType || !stream)
        return ZP_ERR_BAD_DATA;
    *stream = nullptr;
    *contentType = ZP_CONTENT_UNKNOWN;
    try
    {
        const auto* host = static_cast<const SvgHostContext*>(context);
        // This must come before the location is treated as text, because a memory file's address
        // points to an object. An unset file is null and cannot match, as a null location was
        // refused above.
        if (host && (location == host->document || location == host->fonts))
            return OpenMemoryFile(*static_cast<const CMemoryFile*>(location), contentType, stream);
        const auto* href = static_cast<const char*>(location);
        if (IsDataHref(href))
            return OpenStreamDataHref(href, contentType, stream);
        // A reference to a file or an address outside the document is never read.
        return ZP_OK;
    }
    catch (const std::bad_alloc&)
    {
        return ZP_ERR_NO_MEMORY;
    }
}

ZPResult OpenStreamDataHref(const char* href, int* contentType, void** stream)
{
    char mediaType[ZP_MEDIA_TYPE_SIZE];
    ZPBool usable = 0;
    const ZPChar8* payload = nullptr;
    if (ZPHrefUtil_ParseDataHRef(href, mediaType, &usable, &payload) != ZP_OK || !usable)
        return ZP_ERR_BAD_DATA;
    try
    {
        auto record = std::make_unique<SvgStreamRecord>();
        record->kind = SvgStreamRecord::KIND_DATA;
        // Base64 makes at most three bytes of four characters, so the text's length is room
        // enough: 8 characters give up to 6 bytes in a buffer of 9.
        record->buffer.reset(new (std::nothrow) unsigned char[ZPChar8Util_Length(payload) + 1]);
        if (!record->buffer)
            return ZP_ERR_NO_MEMORY;
        size_t length = 0;
        if (ZPHrefUtil_DecodeBase64(payload, &length, record->buffer.get()) != ZP_OK)
            return ZP_ERR_BAD_DATA;
        // The stream reads the buffer without copying it, which is why the record owns both.
        record->stream = std::make_unique<wxMemoryInputStream>(record->buffer.get(), length);
        *contentType = mediaType[0] ? ZPHrefUtil_GetZPMIMEContentType(mediaType) : ZP_CONTENT_UNKNOWN;
        *stream = record.release();
        return ZP_OK;
    }
    catch (const std::bad_alloc&)
    {
        return ZP_ERR_NO_MEMORY;
    }
}

ZPResult ZP_WINAPI_ReadStreamHandler(void*, void* stream, void* buffer, size_t size, size_t* count)
{
    if (count)
        *count = 0;
    if (!stream || !buffer || !count)
        return ZP_ERR_BAD_DATA;
    wxInputStream& in = *static_cast<SvgStreamRecord*>(stream)->stream;
    // An error kept from an earlier read is answered before reading again. The end of data is not
    // among these cases: it reads once more, gets nothing and ends below.
    switch (in.GetLastError())
    {
    case wxSTREAM_WRITE_ERROR:
        return ZP_ERR_STREAM_WRITE;
    case wxSTREAM_READ_ERROR:
        return ZP_ERR_BAD_DATA;
    default:
        break;
    }
    {
        wxLogNull quiet; // a damaged document is answered with a code, not a message
        in.Read(buffer, size);
    }
    *count = in.LastRead();
    // Bytes that arrived ahead of an error still count as success: 100 of 4096 are handed over
    // with ZP_OK, and the next call reports the error.
    if (*count > 0)
        return ZP_OK;
    // A damaged compressed document fails on the read itself: that is no end of data.
    return in.GetLastError() == wxSTREAM_READ_ERROR ? ZP_ERR_BAD_DATA : ZP_ERR_END_OF_DATA;
}

void ZP_WINAPI_CloseStreamHandler(void*, void* stream)
{
    delete static_cast<SvgStreamRecord*>(stream);
}

ZPResult ZP_WINAPI_OpenDecodeImageSessionHandler(void* context, void* stream, void*, void** session)
{
    if (!stream || !session)
        return ZP_ERR_BAD_DATA;
    *session = nullptr;
    try
    {
        wxSize declared;
        auto picture = std::make_unique<wxImage>(DecodeRest(*static_cast<SvgStreamRecord*>(stream), declared));
        // An undecoded picture does not fail the opening; the size and pixel handlers answer
        // ZP_ERR_BAD_DATA for it later.
        if (!picture->IsOk() && context)
            static_cast<SvgHostContext*>(context)->refusedPicture = declared;
        *session = picture.release();
        return ZP_OK;
    }
    catch (const std::bad_alloc&)
    {
        return ZP_ERR_NO_MEMORY;
    }
}

ZPResult ZP_WINAPI_GetImageSizeHandler(void*, void* session, int* width, int* height)
{
    const auto* picture = static_cast<const wxImage*>(session);
    if (!picture || !picture->IsOk() || !width || !height)
        return ZP_ERR_BAD_DATA;
    *width = picture->GetWidth();
    *height = picture->GetHeight();
    return ZP_OK;
}

ZPResult ZP_WINAPI_DecodeImageHandler(void*, void* session, void* pixels)
{
    const auto* picture = static_cast<const wxImage*>(session);
    if (!picture || !picture->IsOk() || !pixels)
        return ZP_ERR_BAD_DATA;
    // Widened before multiplying: 50000 x 50000 pixels are 2500000000, more than a 32-bit int
    // holds.
    const size_t count = static_cast<size_t>(picture->GetWidth()) * picture->GetHeight();
    // wxImage packs three bytes a pixel, while the player's buffer advances by its own pixel size
    // and must hold count times that many bytes.
    const int step = ZPNativeColor_ByteSize(ZP_PIXEL_FORMAT_RGBT);
    const unsigned char* in = picture->GetData();
    auto* out = static_cast<unsigned char*>(pixels);
    for (size_t i = 0; i < count; ++i, in += 3, out += step)
        std::memcpy(out, in, 3);
    return ZP_OK;
}

void ZP_WINAPI_CloseDecodeImageSessionHandler(void*, void* session)
{
    delete static_cast<wxImage*>(session);
}

const ZPHostCallbacks* GetCallbacks()
{
    return &s_callbacks;
}
