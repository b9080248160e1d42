// The player: documents are read through the host's streams into host memory and parsed by librsvg
// from memory, with no base address, so that librsvg resolves no reference outside the document.
#include "svgplayer/SvgPlayer.h"

#include "svgplayer/SvgCheck.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

struct ZPPlayer
{
    const ZPHostCallbacks* host;
    void* context;
    RsvgHandle* document;
    ZPRefusal refusal; // why the last document was refused
};

namespace
{
// Bytes read from a host stream into memory the host grants; freed with the host's Free.
class HostBuffer
{
public:
    explicit HostBuffer(const ZPPlayer& player) : m_player(player) {}
    ~HostBuffer() { Release(); }
    HostBuffer(const HostBuffer&) = delete;
    HostBuffer& operator=(const HostBuffer&) = delete;

    const unsigned char* Data() const { return m_data; }
    size_t Size() const { return m_size; }

    // Room for more bytes at End(): doubles the memory when it is full. False when the host has no
    // memory or the document would pass the cap.
    bool MakeRoom()
    {
        if (m_size < m_capacity)
            return true;
        if (m_capacity >= ZP_MAX_DOCUMENT_BYTES)
            return false;
        const size_t capacity =
            std::min<size_t>(std::max<size_t>(m_capacity * 2, 64 * 1024), ZP_MAX_DOCUMENT_BYTES);
        size_t granted = 0;
        void* grown = m_player.host->Malloc(m_player.context, capacity, &granted);
        if (!grown || granted < capacity)
        {
            if (grown)
                m_player.host->Free(m_player.context, grown);
            return false;
        }
        if (m_size > 0)
            std::memcpy(grown, m_data, m_size);
        Release();
        m_data = static_cast<unsigned char*>(grown);
        m_capacity = capacity;
        return true;
    }

    bool IsFull() const { return m_size >= ZP_MAX_DOCUMENT_BYTES; }
    unsigned char* End() { return m_data + m_size; }
    size_t Room() const { return m_capacity - m_size; }
    void Grow(size_t count) { m_size += std::min(count, Room()); }

private:
    void Release()
    {
        if (m_data)
            m_player.host->Free(m_player.context, m_data);
        m_data = nullptr;
    }

    const ZPPlayer& m_player;
    unsigned char* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

// Opens location through the host and reads it whole into buffer. The location must be an SVG
// document; a location the host does not open is refused.
ZPResult ReadDocument(const ZPPlayer& player, const void* location, HostBuffer& buffer)
{
    const ZPHostCallbacks& host = *player.host;
    int content = ZP_CONTENT_UNKNOWN;
    void* stream = nullptr;
    ZPResult result = host.OpenStream(player.context, nullptr, location, &content, &stream);
    if (result != ZP_OK)
        return result;
    if (!stream)
        return ZP_ERR_BAD_DATA;
    if (content != ZP_CONTENT_SVG)
    {
        host.CloseStream(player.context, stream);
        return ZP_ERR_BAD_DATA;
    }
    for (;;)
    {
        if (!buffer.MakeRoom())
        {
            result = buffer.IsFull() ? ZP_ERR_TOO_LARGE : ZP_ERR_NO_MEMORY;
            break;
        }
        size_t count = 0;
        result = host.ReadStream(player.context, stream, buffer.End(), buffer.Room(), &count);
        if (result == ZP_ERR_END_OF_DATA || (result == ZP_OK && count == 0))
        {
            result = ZP_OK;
            break;
        }
        if (result != ZP_OK)
            break;
        buffer.Grow(count);
    }
    host.CloseStream(player.context, stream);
    return result;
}

// Parses the bytes as an SVG document; null when they are none. Compressed documents arrive
// inflated through the host's stream: compressed bytes here would be inflated by librsvg without a
// bound, so they are refused.
RsvgHandle* ParseDocument(const unsigned char* data, size_t size)
{
    if (size == 0 || (size >= 2 && data[0] == 0x1f && data[1] == 0x8b))
        return nullptr;
    GInputStream* stream = g_memory_input_stream_new_from_data(data, static_cast<gssize>(size), nullptr);
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(stream);
    if (error)
        g_error_free(error);
    return handle;
}

bool IsUsableLength(double length)
{
    return std::isfinite(length) && length > 0;
}

// The document's own width and height, or its view box's; false when it has neither.
bool GetContentSize(RsvgHandle* document, double& width, double& height)
{
    if (rsvg_handle_get_intrinsic_size_in_pixels(document, &width, &height) && IsUsableLength(width) &&
        IsUsableLength(height))
        return true;
    gboolean hasWidth = FALSE;
    gboolean hasHeight = FALSE;
    gboolean hasViewBox = FALSE;
    RsvgLength unusedWidth;
    RsvgLength unusedHeight;
    RsvgRectangle viewBox;
    rsvg_handle_get_intrinsic_dimensions(document, &hasWidth, &unusedWidth, &hasHeight, &unusedHeight,
                                         &hasViewBox, &viewBox);
    if (!hasViewBox || !IsUsableLength(viewBox.width) || !IsUsableLength(viewBox.height))
        return false;
    width = viewBox.width;
    height = viewBox.height;
    return true;
}

// The size of what a document without a size of its own draws, which is the size librsvg makes a picture of
// it at: however far its shapes reach.
bool GetDrawingSize(RsvgHandle* document, double& width, double& height)
{
    RsvgRectangle ink;
    RsvgRectangle logical;
    GError* error = nullptr;
    const gboolean measured = rsvg_handle_get_geometry_for_element(document, nullptr, &ink, &logical, &error);
    if (error)
        g_error_free(error);
    if (!measured)
        return false;
    width = ink.width;
    height = ink.height;
    return true;
}

unsigned char Unpremultiply(unsigned int value, unsigned int alpha)
{
    return static_cast<unsigned char>(std::min(255u, (value * 255 + alpha / 2) / alpha));
}

// Copies cairo's premultiplied native-endian ARGB into pixel format 5.
void CopyToDisplayBuffer(cairo_surface_t* surface, const ZPRenderTarget& target)
{
    const unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const ZPDisplayBuffer& buffer = *target.buffer;
    for (int y = 0; y < target.height; ++y)
    {
        const auto* in = reinterpret_cast<const uint32_t*>(rows + static_cast<size_t>(y) * stride);
        unsigned char* out = buffer.pixels + static_cast<size_t>(y) * buffer.bytesPerRow;
        for (int x = 0; x < target.width; ++x, out += 4)
        {
            const uint32_t pixel = in[x];
            const unsigned int alpha = pixel >> 24;
            if (alpha == 0)
            {
                out[0] = out[1] = out[2] = 0;
                out[3] = 255;
                continue;
            }
            out[0] = Unpremultiply((pixel >> 16) & 0xFF, alpha);
            out[1] = Unpremultiply((pixel >> 8) & 0xFF, alpha);
            out[2] = Unpremultiply(pixel & 0xFF, alpha);
            out[3] = static_cast<unsigned char>(255 - alpha);
        }
    }
}

bool IsHostComplete(const ZPHostCallbacks* host)
{
    return host && host->Malloc && host->Free && host->OpenStream && host->ReadStream && host->CloseStream;
}

// What the check asks about embedded pictures: the host decodes the PNG, JPEG and GIF ones, librsvg measures
// the SVG ones.
class HostEmbedded : public SvgEmbedded
{
public:
    explicit HostEmbedded(const ZPPlayer& player) : m_player(player) {}

    bool PictureSize(const char* href, int& width, int& height) override
    {
        const ZPHostCallbacks& host = *m_player.host;
        if (!host.OpenDecodeImageSession || !host.GetImageSize || !host.CloseDecodeImageSession)
            return false;
        int content = ZP_CONTENT_UNKNOWN;
        void* stream = nullptr;
        if (host.OpenStream(m_player.context, nullptr, href, &content, &stream) != ZP_OK || !stream)
            return false;
        void* session = nullptr;
        const bool decoded =
            host.OpenDecodeImageSession(m_player.context, stream, nullptr, &session) == ZP_OK && session &&
            host.GetImageSize(m_player.context, session, &width, &height) == ZP_OK;
        if (session)
            host.CloseDecodeImageSession(m_player.context, session);
        host.CloseStream(m_player.context, stream);
        return decoded;
    }

    bool ReadDocument(const char* href, std::vector<unsigned char>& bytes) override
    {
        HostBuffer buffer(m_player);
        if (::ReadDocument(m_player, href, buffer) != ZP_OK)
            return false;
        bytes.assign(buffer.Data(), buffer.Data() + buffer.Size());
        return true;
    }

    bool DocumentSize(const std::vector<unsigned char>& bytes, double& width, double& height) override
    {
        RsvgHandle* handle = ParseDocument(bytes.data(), bytes.size());
        if (!handle)
            return false;
        const bool sized = GetContentSize(handle, width, height) || GetDrawingSize(handle, width, height);
        g_object_unref(handle);
        return sized;
    }

private:
    const ZPPlayer& m_player;
};

// Reads the document at location and checks it; the bytes stay in buffer.
ZPResult ReadCheckedDocument(ZPPlayer& player, const void* location, HostBuffer& buffer)
{
    player.refusal = ZPRefusal{};
    const ZPResult result = ReadDocument(player, location, buffer);
    if (result != ZP_OK)
        return result;
    HostEmbedded embedded(player);
    if (CheckSvgDocument(buffer.Data(), buffer.Size(), embedded, player.refusal))
        return ZP_OK;
    switch (player.refusal.reason)
    {
    case ZP_REFUSED_ELEMENTS:
    case ZP_REFUSED_DEPTH:
    case ZP_REFUSED_WORK:
    case ZP_REFUSED_PICTURE_SIZE:
    case ZP_REFUSED_PICTURES:
    case ZP_REFUSED_NESTING:
        return ZP_ERR_TOO_LARGE;
    default:
        return ZP_ERR_BAD_DATA;
    }
}
} // namespace

extern "C" ZPPlayer* ZPCreatePlayer(const ZPHostCallbacks* host, void* context)
{
    if (!IsHostComplete(host))
        return nullptr;
    size_t granted = 0;
    void* memory = host->Malloc(context, sizeof(ZPPlayer), &granted);
    if (!memory)
        return nullptr;
    if (granted < sizeof(ZPPlayer))
    {
        host->Free(context, memory);
        return nullptr;
    }
    return new (memory) ZPPlayer{host, context, nullptr, ZPRefusal{}};
}

extern "C" void ZPDeletePlayer(ZPPlayer* player)
{
    if (!player)
        return;
    ZPUnloadAnimation(player);
    const ZPHostCallbacks* host = player->host;
    void* context = player->context;
    player->~ZPPlayer();
    host->Free(context, player);
}

extern "C" ZPResult ZPPreLoadData(ZPPlayer* player, const void* location)
{
    if (!player)
        return ZP_ERR_ARGUMENT;
    HostBuffer buffer(*player);
    const ZPResult result = ReadCheckedDocument(*player, location, buffer);
    if (result != ZP_OK)
        return result;
    RsvgHandle* fonts = ParseDocument(buffer.Data(), buffer.Size());
    if (!fonts)
        return ZP_ERR_BAD_DATA;
    g_object_unref(fonts);
    return ZP_OK;
}

extern "C" ZPResult ZPLoadAnimation(ZPPlayer* player, const void* location)
{
    if (!player)
        return ZP_ERR_ARGUMENT;
    ZPUnloadAnimation(player);
    HostBuffer buffer(*player);
    const ZPResult result = ReadCheckedDocument(*player, location, buffer);
    if (result != ZP_OK)
        return result;
    player->document = ParseDocument(buffer.Data(), buffer.Size());
    return player->document ? ZP_OK : ZP_ERR_BAD_DATA;
}

extern "C" void ZPUnloadAnimation(ZPPlayer* player)
{
    if (player && player->document)
    {
        g_object_unref(player->document);
        player->document = nullptr;
    }
}

extern "C" ZPResult ZPGetRefusal(ZPPlayer* player, ZPRefusal* refusal)
{
    if (!player || !refusal)
        return ZP_ERR_ARGUMENT;
    *refusal = player->refusal;
    return ZP_OK;
}

extern "C" ZPResult ZPSetAntiAlias(ZPPlayer* player, int shapes, int text)
{
    if (!player || shapes < 0 || shapes > 3 || text < 0 || text > 3)
        return ZP_ERR_ARGUMENT;
    return ZP_OK;
}

extern "C" ZPTime ZPGetAnimationLength(ZPPlayer*)
{
    return 0;
}

extern "C" ZPResult ZPGetClippedWidthHeightAt(ZPPlayer* player, ZPTime, int* width, int* height)
{
    if (!player || !player->document || !width || !height || *width <= 0 || *height <= 0)
        return ZP_ERR_ARGUMENT;
    double contentWidth = 0;
    double contentHeight = 0;
    if (!GetContentSize(player->document, contentWidth, contentHeight))
        return ZP_OK;
    const double boxWidth = *width;
    const double boxHeight = *height;
    // A document may declare sides so large or so far apart that their products overflow: the ratio alone
    // stays in range (0 or infinite at the worst), and each side is clamped before it is rounded.
    const double ratio = contentHeight / contentWidth;
    const auto fitted = [](double length, int most)
    { return static_cast<int>(std::lround(std::clamp(length, 1.0, static_cast<double>(most)))); };
    if (boxWidth * ratio <= boxHeight)
        *height = fitted(boxWidth * ratio, *height);
    else
        *width = fitted(boxHeight / ratio, *width);
    return ZP_OK;
}

extern "C" ZPResult ZPDisplayBuffer_Initialize(ZPDisplayBuffer* buffer, int width, int height,
                                               int bytesPerPixel, int bytesPerRow, void* pixels, int format)
{
    if (!buffer || !pixels || width <= 0 || height <= 0 || format != ZP_PIXEL_FORMAT_RGBT ||
        bytesPerPixel != ZPNativeColor_ByteSize(format) || bytesPerRow / bytesPerPixel < width)
        return ZP_ERR_ARGUMENT;
    *buffer = ZPDisplayBuffer{
        static_cast<unsigned char*>(pixels), width, height, bytesPerPixel, bytesPerRow, format};
    return ZP_OK;
}

extern "C" ZPResult ZPRenderFrameAt(ZPPlayer* player, const ZPRenderTarget* target, ZPTime)
{
    if (!player || !player->document || !target || !target->buffer || !target->buffer->pixels ||
        target->width <= 0 || target->height <= 0 || target->width > target->buffer->width ||
        target->height > target->buffer->height)
        return ZP_ERR_ARGUMENT;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, target->width, target->height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(surface);
        return ZP_ERR_NO_MEMORY;
    }
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(target->width),
                                 static_cast<double>(target->height)};
    GError* error = nullptr;
    const gboolean drawn = rsvg_handle_render_document(player->document, cr, &viewport, &error);
    if (error)
        g_error_free(error);
    cairo_destroy(cr);
    if (drawn)
    {
        cairo_surface_flush(surface);
        CopyToDisplayBuffer(surface, *target);
    }
    cairo_surface_destroy(surface);
    return drawn ? ZP_OK : ZP_ERR_RENDER;
}
