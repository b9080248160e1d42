/*
 * Plays the host program's part against the player's C interface and checks what comes back.
 * FakeHost supplies memory and one in-memory document through FAKE_CALLBACKS, and its counters
 * show whether blocks and streams are given back. The first tests load and render through a
 * player, which must be deleted while its FakeHost still exists, because the host is the context
 * of its callbacks. The later ones call the reference helpers directly and need neither host nor
 * player.
 */
#include "svgplayer/SvgPlayer.h"
#include "SvgTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// A host that serves one document from memory and counts what the player asks of it.
struct FakeHost
{
    std::string document;
    int content = ZP_CONTENT_SVG;
    // The largest size_t value, so nothing is refused until a test lowers it. It bounds each
    // single request, not the sum of them.
    size_t memoryLimit = static_cast<size_t>(-1);
    int opened = 0;
    int closed = 0;
    int blocks = 0; // memory blocks not yet freed
    size_t position = 0;

    static FakeHost& Of(void* context) { return *static_cast<FakeHost*>(context); }

    // A refusal is a null return with *granted at 0, and it leaves the block count alone. Only
    // granted blocks are counted, so Free brings the count back to 0 once each of them is
    // returned.
    static void* Malloc(void* context, size_t size, size_t* granted)
    {
        FakeHost& host = Of(context);
        *granted = 0;
        if (size > host.memoryLimit)
            return nullptr;
        *granted = size;
        ++host.blocks;
        return std::malloc(size);
    }
    static void Free(void* context, void* memory)
    {
        --Of(context).blocks;
        std::free(memory);
    }
    // The document is recognised by address: the location must be the FakeHost itself. Any other
    // location still returns ZP_OK but leaves the stream null, so the player has to judge by the
    // stream and not by the result.
    static ZPResult Open(void* context, void*, const void* location, int* content, void** stream)
    {
        FakeHost& host = Of(context);
        *stream = nullptr;
        if (location != &host)
            return ZP_OK; // anything else is not read
        ++host.opened;
        host.position = 0;
        *content = host.content;
        *stream = &host;
        return ZP_OK;
    }
    // The end is reported by a separate call that copies nothing. A document of 300 bytes read
    // through a 256-byte buffer gives 256, then 44, both with ZP_OK, and then 0 with
    // ZP_ERR_END_OF_DATA.
    static ZPResult Read(void* context, void*, void* buffer, size_t size, size_t* count)
    {
        FakeHost& host = Of(context);
        *count = std::min(size, host.document.size() - host.position);
        std::memcpy(buffer, host.document.data() + host.position, *count);
        host.position += *count;
        return *count == 0 ? ZP_ERR_END_OF_DATA : ZP_OK;
    }
    static void Close(void* context, void*) { ++Of(context).closed; }
};

// The player reads no pictures itself: librsvg decodes the ones a document holds.
const ZPHostCallbacks FAKE_CALLBACKS = {
    FakeHost::Malloc, FakeHost::Free, FakeHost::Open, FakeHost::Read, FakeHost::Close,
    nullptr,          nullptr,        nullptr,        nullptr,        {nullptr, nullptr, nullptr}};

// unique_ptr calls this only for a non-null pointer, so a failed creation is never passed to
// ZPDeletePlayer. Declare a Player after its FakeHost: locals are destroyed in reverse order.
struct PlayerDeleter
{
    void operator()(ZPPlayer* player) const { ZPDeletePlayer(player); }
};
using Player = std::unique_ptr<ZPPlayer, PlayerDeleter>;
} // namespace

TEST(SvgPlayer, LoadsOnlyWhatTheHostOpensAsSvg)
{
    FakeHost host;
    host.document = SvgDocument("<rect width=\"10\" height=\"10\"/>");
    {
        // The inner scope deletes the player before the blocks are counted at the end of the test.
        Player player(ZPCreatePlayer(&FAKE_CALLBACKS, &host));
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(ZPLoadAnimation(player.get(), &host), ZP_OK);
        EXPECT_EQ(host.opened, 1);
        EXPECT_EQ(host.closed, 1);
        EXPECT_EQ(ZPGetAnimationLength(player.get()), 0u);

        // A failed load also drops the document loaded before it, which is why the size query that
        // follows must fail.
        EXPECT_EQ(ZPLoadAnimation(player.get(), "elsewhere.svg"), ZP_ERR_BAD_DATA) << "not opened";
        int width = 10;
        int height = 10;
        EXPECT_NE(ZPGetClippedWidthHeightAt(player.get(), 0, &width, &height), ZP_OK) << "nothing loaded";

        // Now the host does open a stream but calls its content PNG. The load is refused, yet the
        // stream must still be closed: two opened and two closed by then.
        host.content = ZP_CONTENT_PNG;
        EXPECT_EQ(ZPLoadAnimation(player.get(), &host), ZP_ERR_BAD_DATA);
        EXPECT_EQ(host.closed, host.opened) << "every stream opened is closed";
    }
    EXPECT_EQ(host.blocks, 0) << "all host memory given back";
}

TEST(SvgPlayer, NoPlayerWithoutHostMemory)
{
    FakeHost host;
    // With a limit of 0 every request for at least one byte is refused, so the player cannot even
    // get memory for itself.
    host.memoryLimit = 0;
    EXPECT_EQ(ZPCreatePlayer(&FAKE_CALLBACKS, &host), nullptr);
    ZPHostCallbacks incomplete = FAKE_CALLBACKS;
    incomplete.ReadStream = nullptr;
    EXPECT_EQ(ZPCreatePlayer(&incomplete, &host), nullptr);
}

TEST(SvgPlayer, DocumentLargerThanTheHostGrantsIsRefused)
{
    FakeHost host;
    // Trailing spaces are valid XML, so size is the only reason to refuse this document. The
    // padding alone is 204800 bytes, more than the 131072 allowed below.
    host.document = SvgDocument("<rect width=\"10\" height=\"10\"/>") + std::string(200 * 1024, ' ');
    Player player(ZPCreatePlayer(&FAKE_CALLBACKS, &host));
    ASSERT_NE(player, nullptr);
    // Lowered only after creation, so that the player exists and just the load runs out of memory.
    host.memoryLimit = 128 * 1024;
    EXPECT_EQ(ZPLoadAnimation(player.get(), &host), ZP_ERR_NO_MEMORY);
    EXPECT_EQ(host.closed, 1);
}

TEST(SvgPlayer, RendersIntoFormatFiveWithTransparencyBytes)
{
    FakeHost host;
    host.document = SvgDocument("<rect width=\"5\" height=\"10\" fill=\"#102030\"/>");
    Player player(ZPCreatePlayer(&FAKE_CALLBACKS, &host));
    ASSERT_EQ(ZPLoadAnimation(player.get(), &host), ZP_OK);

    // Four columns by ten rows at four bytes a pixel: a row takes 16 bytes and the whole buffer
    // 160. The row length of 8 tried first would hold just two pixels.
    unsigned char pixels[4 * 10 * 4];
    ZPDisplayBuffer buffer;
    EXPECT_EQ(ZPDisplayBuffer_Initialize(&buffer, 4, 10, 4, 8, pixels, ZP_PIXEL_FORMAT_RGBT), ZP_ERR_ARGUMENT)
        << "rows shorter than the width";
    EXPECT_EQ(ZPDisplayBuffer_Initialize(&buffer, 4, 10, 3, 16, pixels, 3), ZP_ERR_ARGUMENT);
    ASSERT_EQ(ZPDisplayBuffer_Initialize(&buffer, 4, 10, 4, 16, pixels, ZP_PIXEL_FORMAT_RGBT), ZP_OK);
    const ZPRenderTarget tooWide{&buffer, 5, 10};
    EXPECT_EQ(ZPRenderFrameAt(player.get(), &tooWide, 0), ZP_ERR_ARGUMENT);

    // The 10 x 10 view is scaled onto 4 x 4 pixels, so a pixel covers 2.5 units. The rectangle, 5
    // units wide, fills columns 0 and 1; column 3 covers 7.5 to 10 and stays empty.
    const ZPRenderTarget target{&buffer, 4, 4};
    ASSERT_EQ(ZPRenderFrameAt(player.get(), &target, 0), ZP_OK);
    const unsigned char* painted = pixels + 16 * 2; // row 2, column 0: inside the rectangle
    const unsigned char* empty = pixels + 16 * 2 + 3 * 4;
    // The fourth byte is transparency, the reverse of alpha: 0 is opaque and 255 is clear.
    EXPECT_EQ((std::vector<int>{painted[0], painted[1], painted[2], painted[3]}),
              (std::vector<int>{0x10, 0x20, 0x30, 0}));
    EXPECT_EQ(empty[3], 255) << "nothing drawn: fully transparent";
}

TEST(SvgPlayer, DataReferencesAreSplit)
{
    // ZP_OK does not mean that the payload can be decoded: without base64 a reference still
    // splits, but is not usable. Media types come back in lower case and without parameters, and
    // leading spaces are skipped. With no comma there is no payload, so the pointer is null.
    const struct
    {
        const char* href;
        ZPResult result;
        bool usable;
        const char* mediaType;
        const char* payload;
    } cases[] = {
        {"data:image/png;base64,AAAA", ZP_OK, true, "image/png", "AAAA"},
        {"  data:Image/PNG;name=x.png;BASE64,QQ==", ZP_OK, true, "image/png", "QQ=="},
        {"data:;base64,", ZP_OK, true, "", ""},
        {"data:text/plain,hello", ZP_OK, false, "text/plain", "hello"},
        {"data:image/png;base64", ZP_OK, false, "", nullptr},
        {"picture.png", ZP_ERR_BAD_DATA, false, "", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.href);
        char mediaType[ZP_MEDIA_TYPE_SIZE];
        // Both start values are wrong for the rows that expect false and null, so a result the
        // parser leaves unwritten fails there.
        ZPBool usable = -1;
        const ZPChar8* payload = "unset";
        EXPECT_EQ(ZPHrefUtil_ParseDataHRef(c.href, mediaType, &usable, &payload), c.result);
        EXPECT_EQ(usable != 0, c.usable);
        EXPECT_STREQ(mediaType, c.mediaType);
        if (c.payload)
        {
            EXPECT_STREQ(payload, c.payload);
        }
        else
        {
            EXPECT_EQ(payload, nullptr);
        }
    }

    // As many characters as the array has places, which leaves no room for the terminating zero.
    const std::string longType = "data:" + std::string(ZP_MEDIA_TYPE_SIZE, 'x') + ";base64,QQ==";
    char mediaType[ZP_MEDIA_TYPE_SIZE];
    ZPBool usable = 1;
    const ZPChar8* payload = nullptr;
    EXPECT_EQ(ZPHrefUtil_ParseDataHRef(longType.c_str(), mediaType, &usable, &payload), ZP_OK);
    EXPECT_FALSE(usable) << "a media type that does not fit";
}

TEST(SvgPlayer, Base64Decodes)
{
    // White space is skipped and padding may be missing, but padding that is begun must be
    // complete and nothing may follow it. "TQ" carries 12 bits: the first eight are 0x4D, "M", and
    // four are dropped. "T" has only six bits, less than a byte, and is refused.
    const struct
    {
        const char* text;
        ZPResult result;
        const char* decoded;
    } cases[] = {
        {"TWFu", ZP_OK, "Man"},
        {"TWE=", ZP_OK, "Ma"},
        {"TQ==", ZP_OK, "M"},
        {"TQ", ZP_OK, "M"},
        {" TW\r\nFu\tTQ== ", ZP_OK, "ManM"},
        {"", ZP_OK, ""},
        {"TWF", ZP_OK, "Ma"},
        {"T", ZP_ERR_BAD_DATA, ""},
        {"TQ=", ZP_ERR_BAD_DATA, ""},
        {"=TWE", ZP_ERR_BAD_DATA, ""},
        {"TQ==TQ==", ZP_ERR_BAD_DATA, ""},
        {"TW%u", ZP_ERR_BAD_DATA, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The decoded bytes are compared by length, not as a terminated string. The longest result
        // here has four bytes.
        unsigned char out[16] = {};
        size_t length = 99;
        EXPECT_EQ(ZPHrefUtil_DecodeBase64(c.text, &length, out), c.result);
        if (c.result == ZP_OK)
        {
            EXPECT_EQ(std::string(reinterpret_cast<char*>(out), length), c.decoded);
        }
    }
}

TEST(SvgPlayer, MediaTypesOfNamesAndTheirCodes)
{
    // Only the last path component counts, and letter case does not: "dir.svg/file" has no
    // extension although its folder does, and a bare "svg" has no dot.
    const struct
    {
        const char* name;
        const char* mediaType;
        int content;
    } cases[] = {
        {"wall.svg", "image/svg+xml", ZP_CONTENT_SVG},
        {"WALL.SVGZ", "image/svg+xml", ZP_CONTENT_SVG},
        {"a.b/photo.JPG", "image/jpeg", ZP_CONTENT_JPEG},
        {"icon.png", "image/png", ZP_CONTENT_PNG},
        {"anim.gif", "image/gif", ZP_CONTENT_GIF},
        {"movie.swf", nullptr, ZP_CONTENT_UNKNOWN},
        {"svg", nullptr, ZP_CONTENT_UNKNOWN},
        {"dir.svg/file", nullptr, ZP_CONTENT_UNKNOWN},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const char* mediaType = ZPHrefUtil_GetMimetypeFromFileExtension(c.name);
        if (!c.mediaType)
        {
            EXPECT_EQ(mediaType, nullptr);
            continue;
        }
        ASSERT_NE(mediaType, nullptr);
        EXPECT_STREQ(mediaType, c.mediaType);
        EXPECT_EQ(ZPHrefUtil_GetZPMIMEContentType(mediaType), c.content);
    }
    EXPECT_EQ(ZPHrefUtil_GetZPMIMEContentType("IMAGE/PNG"), ZP_CONTENT_PNG);
    EXPECT_EQ(ZPHrefUtil_GetZPMIMEContentType("text/html"), ZP_CONTENT_UNKNOWN);
}
