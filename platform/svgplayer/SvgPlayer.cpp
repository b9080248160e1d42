// The player: documents are read through the host's streams into host memory and checked; librsvg reads and
// draws them only in the drawing program (SvgHelper.h), from memory, with no base address, so that it resolves
// no reference outside the document. Each size a document is drawn at is drawn once.
#include "svgplayer/SvgPlayer.h"

#include "svgplayer/SvgCheck.h"
#include "svgplayer/SvgHelper.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

// The player's own parts, named outside the file as the player is.
namespace ZPParts
{
// Bytes read from a host stream into memory the host grants; freed with the host's Free.
class HostBuffer
{
public:
    HostBuffer(const ZPHostCallbacks* host, void* context) : m_host(host), m_context(context) {}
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
        void* grown = m_host->Malloc(m_context, capacity, &granted);
        if (!grown || granted < capacity)
        {
            if (grown)
                m_host->Free(m_context, grown);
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
    void Swap(HostBuffer& other)
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }
    void Clear()
    {
        Release();
        m_size = m_capacity = 0;
    }

private:
    void Release()
    {
        if (m_data)
            m_host->Free(m_context, m_data);
        m_data = nullptr;
    }

    const ZPHostCallbacks* m_host;
    void* m_context;
    unsigned char* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

// A picture the drawing program drew, in pixel format 5.
struct Frame
{
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<unsigned char> pixels;
};

} // namespace ZPParts

namespace
{
using ZPParts::Frame;
using ZPParts::HostBuffer;

// The pixels a player keeps of the sizes it drew, together; the newest frames stay.
const size_t MAX_KEPT_PIXEL_BYTES = 16 << 20;
// The box a document is first drawn in as it loads, fitted: about a phone's screen.
const uint32_t FIRST_DRAWING_SIDE = 320;
} // namespace

struct ZPPlayer
{
    ZPPlayer(const ZPHostCallbacks* callbacks, void* hostContext)
        : host(callbacks), context(hostContext), document(callbacks, hostContext)
    {
    }

    const ZPHostCallbacks* host;
    void* context;
    ZPParts::HostBuffer document; // the loaded document; empty when none is
    bool loaded = false;
    // The loaded document's own size, or its view box's, when it has one.
    bool sized = false;
    double width = 0;
    double height = 0;
    // A drawing of the document overran or found no memory: it is drawn no more.
    bool undrawable = false;
    SvgHelperSettings helper;
    std::vector<ZPParts::Frame> frames;
    ZPRefusal refusal; // why the last document was refused, or could not be drawn
};

namespace
{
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

// Why a drawing came to nothing, as a refusal; false when the program answered that it did not draw.
bool RefuseDrawing(ZPPlayer& player, SvgHelperOutcome outcome, const SvgDraw::Answer& answer)
{
    ZPRefusal& refusal = player.refusal;
    refusal = ZPRefusal{};
    switch (outcome)
    {
    case SvgHelperOutcome::OVERRAN:
        refusal.reason = ZP_REFUSED_TIME;
        refusal.limit = player.helper.deadline.count();
        return true;
    case SvgHelperOutcome::STOPPED:
        refusal.reason = ZP_REFUSED_MEMORY;
        refusal.limit = static_cast<long long>(player.helper.memoryBytes);
        return true;
    case SvgHelperOutcome::FAILED:
        refusal.reason = ZP_REFUSED_DRAWING;
        return true;
    case SvgHelperOutcome::ANSWERED:
        if (answer.status != SvgDraw::NO_MEMORY)
            return false;
        refusal.reason = ZP_REFUSED_MEMORY;
        refusal.limit = static_cast<long long>(player.helper.memoryBytes);
        return true;
    }
    return false;
}

ZPResult RefusalResult(int reason)
{
    switch (reason)
    {
    case ZP_REFUSED_ELEMENTS:
    case ZP_REFUSED_DEPTH:
    case ZP_REFUSED_WORK:
    case ZP_REFUSED_PICTURE_SIZE:
    case ZP_REFUSED_PICTURES:
    case ZP_REFUSED_NESTING:
    case ZP_REFUSED_DOCUMENT_SIZE:
    case ZP_REFUSED_TIME:
    case ZP_REFUSED_MEMORY:
        return ZP_ERR_TOO_LARGE;
    default:
        return ZP_ERR_BAD_DATA;
    }
}

void Keep(ZPPlayer& player, Frame frame)
{
    const size_t bytes = frame.pixels.size();
    if (bytes > MAX_KEPT_PIXEL_BYTES)
        return;
    size_t kept = bytes;
    auto oldest = player.frames.end();
    while (oldest != player.frames.begin() && kept + (oldest - 1)->pixels.size() <= MAX_KEPT_PIXEL_BYTES)
        kept += (--oldest)->pixels.size();
    player.frames.erase(player.frames.begin(), oldest);
    player.frames.push_back(std::move(frame));
}

const Frame* FindFrame(const ZPPlayer& player, uint32_t width, uint32_t height)
{
    for (const Frame& frame : player.frames)
        if (frame.width == width && frame.height == height)
            return &frame;
    return nullptr;
}

bool IsHostComplete(const ZPHostCallbacks* host)
{
    return host && host->Malloc && host->Free && host->OpenStream && host->ReadStream && host->CloseStream;
}

// What the check asks about embedded pictures: the host decodes the PNG, JPEG and GIF ones, the drawing
// program measures the SVG ones, within the deadline of the document's loading.
class HostEmbedded : public SvgEmbedded
{
public:
    HostEmbedded(ZPPlayer& player, std::chrono::steady_clock::time_point deadline)
        : m_player(player), m_deadline(deadline)
    {
    }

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
        HostBuffer buffer(m_player.host, m_player.context);
        if (::ReadDocument(m_player, href, buffer) != ZP_OK)
            return false;
        bytes.assign(buffer.Data(), buffer.Data() + buffer.Size());
        return true;
    }

    SvgMeasure DocumentSize(const std::vector<unsigned char>& bytes, double& width, double& height,
                            ZPRefusal& refusal) override
    {
        SvgDraw::Answer answer;
        const SvgHelperOutcome outcome =
            RunSvgHelper(m_player.helper, bytes.data(), bytes.size(), SvgDraw::Box{}, m_deadline, answer);
        if (RefuseDrawing(m_player, outcome, answer))
        {
            refusal = m_player.refusal;
            return SvgMeasure::REFUSED;
        }
        if (answer.status == SvgDraw::DRAWN && answer.sized)
        {
            width = answer.width;
            height = answer.height;
            return SvgMeasure::SIZED;
        }
        if (answer.status == SvgDraw::DRAWN && answer.measured)
        {
            width = answer.drawingWidth;
            height = answer.drawingHeight;
            return SvgMeasure::SIZED;
        }
        return SvgMeasure::UNSIZED;
    }

private:
    ZPPlayer& m_player;
    std::chrono::steady_clock::time_point m_deadline;
};

// Reads the document at location and checks it; the bytes stay in buffer. Its embedded SVG pictures are measured
// by the deadline.
ZPResult ReadCheckedDocument(ZPPlayer& player, const void* location, HostBuffer& buffer,
                             std::chrono::steady_clock::time_point deadline)
{
    player.refusal = ZPRefusal{};
    const ZPResult result = ReadDocument(player, location, buffer);
    if (result == ZP_ERR_TOO_LARGE)
    {
        player.refusal.reason = ZP_REFUSED_DOCUMENT_SIZE;
        player.refusal.limit = ZP_MAX_DOCUMENT_BYTES;
    }
    if (result != ZP_OK)
        return result;
    HostEmbedded embedded(player, deadline);
    if (CheckSvgDocument(buffer.Data(), buffer.Size(), embedded, player.refusal))
        return ZP_OK;
    return RefusalResult(player.refusal.reason);
}

// Has the drawing program draw the loaded document in the box by the deadline.
ZPResult Draw(ZPPlayer& player, const SvgDraw::Box& box, std::chrono::steady_clock::time_point deadline,
              SvgDraw::Answer& answer)
{
    const SvgHelperOutcome outcome =
        RunSvgHelper(player.helper, player.document.Data(), player.document.Size(), box, deadline, answer);
    if (RefuseDrawing(player, outcome, answer))
    {
        player.undrawable = true;
        return RefusalResult(player.refusal.reason);
    }
    if (answer.status == SvgDraw::NOT_SVG)
        return ZP_ERR_BAD_DATA;
    return answer.status == SvgDraw::DRAWN ? ZP_OK : ZP_ERR_RENDER;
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
    return new (memory) ZPPlayer(host, context);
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
    player->helper = GetSvgHelperSettings();
    HostBuffer buffer(player->host, player->context);
    return ReadCheckedDocument(*player, location, buffer,
                               std::chrono::steady_clock::now() + player->helper.deadline);
}

extern "C" ZPResult ZPLoadAnimation(ZPPlayer* player, const void* location)
{
    if (!player)
        return ZP_ERR_ARGUMENT;
    ZPUnloadAnimation(player);
    player->helper = GetSvgHelperSettings();
    // Measuring what it embeds and its first drawing share one deadline: a document that cannot be drawn in
    // time is refused here, with its cause, rather than at each frame.
    const auto deadline = std::chrono::steady_clock::now() + player->helper.deadline;
    HostBuffer buffer(player->host, player->context);
    ZPResult result = ReadCheckedDocument(*player, location, buffer, deadline);
    if (result != ZP_OK)
        return result;
    player->document.Swap(buffer);
    SvgDraw::Answer answer;
    result = Draw(*player, SvgDraw::Box{FIRST_DRAWING_SIDE, FIRST_DRAWING_SIDE, true}, deadline, answer);
    // A document that librsvg reads but does not draw loads: its frames fail.
    if (result != ZP_OK && result != ZP_ERR_RENDER)
    {
        ZPUnloadAnimation(player);
        return result;
    }
    player->loaded = true;
    player->undrawable = result != ZP_OK;
    player->sized = answer.sized;
    player->width = answer.width;
    player->height = answer.height;
    if (result == ZP_OK)
        Keep(*player, Frame{answer.pixelWidth, answer.pixelHeight, std::move(answer.pixels)});
    return ZP_OK;
}

extern "C" void ZPUnloadAnimation(ZPPlayer* player)
{
    if (!player)
        return;
    player->document.Clear();
    player->frames.clear();
    player->loaded = player->sized = player->undrawable = false;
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
    if (!player || !player->loaded || !width || !height || *width <= 0 || *height <= 0)
        return ZP_ERR_ARGUMENT;
    if (player->sized)
        SvgDraw::FitContent(player->width, player->height, width, height);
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
    if (!player || !player->loaded || !target || !target->buffer || !target->buffer->pixels ||
        target->width <= 0 || target->height <= 0 || target->width > target->buffer->width ||
        target->height > target->buffer->height)
        return ZP_ERR_ARGUMENT;
    const auto width = static_cast<uint32_t>(target->width);
    const auto height = static_cast<uint32_t>(target->height);
    if (width > SvgDraw::MAX_SIDE || height > SvgDraw::MAX_SIDE)
        return ZP_ERR_TOO_LARGE;
    const ZPDisplayBuffer& buffer = *target->buffer;
    const auto copy = [&](const std::vector<unsigned char>& pixels)
    {
        for (uint32_t y = 0; y < height; ++y)
            std::memcpy(buffer.pixels + static_cast<size_t>(y) * buffer.bytesPerRow,
                        pixels.data() + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
    };
    if (const Frame* frame = FindFrame(*player, width, height))
    {
        copy(frame->pixels);
        return ZP_OK;
    }
    if (player->undrawable)
        return ZP_ERR_RENDER;
    SvgDraw::Answer answer;
    if (Draw(*player, SvgDraw::Box{width, height, false},
             std::chrono::steady_clock::now() + player->helper.deadline, answer) != ZP_OK)
        return ZP_ERR_RENDER;
    copy(answer.pixels);
    Keep(*player, Frame{width, height, std::move(answer.pixels)});
    return ZP_OK;
}
