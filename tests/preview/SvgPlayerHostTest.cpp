/*
 * Calls the stream, image and memory handlers that the SVG player uses on its host, for the most
 * part directly and with no player in between. HostStream opens a location and keeps the resulting
 * record until it closes it; DecodeSession opens a picture session on top of such a stream, so the
 * stream has to outlive the session. The context carries the addresses of the program's own files,
 * and the handlers also write a refused picture's size into it. Only the last test passes the
 * callback table to a real player.
 */
#include "preview/svg/SvgPlayerHost.h"
#include "SvgTestSupport.h"
#include "foundation/MemoryFile.h"
#include "preview/svg/SvgFonts.h"
#include "support/PngBuilder.h"
#include "support/PreviewTestSupport.h"

#include <gtest/gtest.h>
#include <wx/base64.h>
#include <wx/stream.h>

#include <cstdint>

namespace
{
// The length comes from the string and not from a terminator, so the zero bytes that gzip data may
// hold are counted too.
CMemoryFile File(const std::string& name, const std::string& bytes)
{
    return CMemoryFile(name, reinterpret_cast<const unsigned char*>(bytes.data()),
                       static_cast<unsigned long>(bytes.size()));
}

// Opens and closes a stream the way the player does.
class HostStream
{
public:
    HostStream(SvgHostContext* context, const void* location)
        : m_context(context),
          m_result(ZP_WINAPI_OpenStreamHandler(context, nullptr, location, &m_content, &m_stream))
    {
    }
    // Also runs when nothing was opened, and then passes a null stream to the close handler.
    ~HostStream() { ZP_WINAPI_CloseStreamHandler(m_context, m_stream); }

    ZPResult Result() const { return m_result; }
    int Content() const { return m_content; }
    // Null when the open handler failed or found nothing to open, so check it before reading any
    // field.
    SvgStreamRecord* Record() const { return static_cast<SvgStreamRecord*>(m_stream); }

    ZPResult Read(void* buffer, size_t size, size_t& count)
    {
        return ZP_WINAPI_ReadStreamHandler(m_context, m_stream, buffer, size, &count);
    }

    // Everything up to the first result that is not success; that result goes to last.
    std::string ReadAll(ZPResult& last)
    {
        // Bytes are appended only after a read that returned ZP_OK. The closing check on count
        // makes sure that the read which ended the loop reported no bytes, as those would be
        // missing from the returned text.
        std::string bytes;
        char chunk[7]; // small, so that reads end in the middle of the data
        size_t count = 0;
        while ((last = Read(chunk, sizeof chunk, count)) == ZP_OK)
            bytes.append(chunk, count);
        EXPECT_EQ(count, 0u);
        return bytes;
    }

private:
    SvgHostContext* m_context;
    int m_content = -1;
    void* m_stream = nullptr;
    // Has to stay the last member. Members are initialised in the order of their declaration, and
    // the open handler called for this one writes m_content and m_stream; declared earlier, its
    // results would be overwritten by their default values.
    ZPResult m_result;
};

// Decodes a data reference's picture through a decoding session.
class DecodeSession
{
public:
    // The stream is opened in the initialiser list, so its record exists when the body opens the
    // session on it. Both run with a null context, which a data reference does not need here.
    explicit DecodeSession(const std::string& href) : m_stream(nullptr, href.c_str())
    {
        m_result = ZP_WINAPI_OpenDecodeImageSessionHandler(nullptr, m_stream.Record(), nullptr, &m_session);
    }
    // The destructor's body runs before the members are destroyed, so the session is closed while
    // its stream is still open.
    ~DecodeSession() { ZP_WINAPI_CloseDecodeImageSessionHandler(nullptr, m_session); }

    ZPResult Result() const { return m_result; }
    void* Session() const { return m_session; }

private:
    HostStream m_stream;
    void* m_session = nullptr;
    ZPResult m_result;
};

const std::string DOCUMENT = SvgDocument("<rect width=\"10\" height=\"10\"/>");
} // namespace

TEST(SvgPlayerHost, ProgramFilesOpenByTheirExtension)
{
    const CMemoryFile plain = File("wall.svg", DOCUMENT);
    // The upper-case name shows that the extension is matched whatever its case.
    const CMemoryFile packed = File("WALL.SVGZ", Gzip(DOCUMENT));
    // Holds the same valid SVG text as the first file, so only its name can be the cause of the
    // refusal.
    const CMemoryFile picture = File("wall.png", DOCUMENT);
    SvgHostContext context{&plain, &packed, {}};
    {
        HostStream stream(&context, &plain);
        ASSERT_EQ(stream.Result(), ZP_OK);
        EXPECT_EQ(stream.Record()->kind, SvgStreamRecord::KIND_SVG);
        EXPECT_EQ(stream.Content(), ZP_CONTENT_SVG);
        ZPResult last = ZP_OK;
        EXPECT_EQ(stream.ReadAll(last), DOCUMENT);
        EXPECT_EQ(last, ZP_ERR_END_OF_DATA);
    }
    {
        HostStream stream(&context, &packed);
        ASSERT_EQ(stream.Result(), ZP_OK);
        EXPECT_EQ(stream.Record()->kind, SvgStreamRecord::KIND_SVGZ);
        // A compressed file has a second stream behind the one being read. The content type is
        // still plain SVG, because the player receives the inflated text.
        EXPECT_NE(stream.Record()->inner, nullptr);
        EXPECT_EQ(stream.Content(), ZP_CONTENT_SVG);
        ZPResult last = ZP_OK;
        EXPECT_EQ(stream.ReadAll(last), DOCUMENT) << "read inflated";
        EXPECT_EQ(last, ZP_ERR_END_OF_DATA);
    }
    {
        // The context has to name the picture first. An address it does not know would be taken
        // for a reference text and give ZP_OK with no stream, not the bad data expected here.
        context.document = &picture;
        HostStream stream(&context, &picture);
        EXPECT_EQ(stream.Result(), ZP_ERR_BAD_DATA);
        EXPECT_EQ(stream.Record(), nullptr);
    }
}

// The handler receives files and reference texts through the same untyped pointer, so comparing
// addresses is what tells them apart.
TEST(SvgPlayerHost, AFileIsKnownByItsAddressNotByItsContent)
{
    const CMemoryFile document = File("wall.svg", DOCUMENT);
    const CMemoryFile twin = document; // same name, same bytes, another object
    SvgHostContext context{&document, nullptr, {}};
    HostStream stream(&context, &twin);
    // Not the program's file, so it is read as a reference text: nothing to open.
    EXPECT_EQ(stream.Result(), ZP_OK);
    EXPECT_EQ(stream.Record(), nullptr);
}

TEST(SvgPlayerHost, ReadResultsFollowTheStreamState)
{
    const CMemoryFile plain = File("wall.svg", DOCUMENT);
    SvgHostContext context{&plain, nullptr, {}};
    const struct
    {
        wxStreamError state;
        ZPResult expected;
    } cases[] = {
        {wxSTREAM_NO_ERROR, ZP_OK},
        {wxSTREAM_EOF, ZP_OK}, // an end seen once still lets the rest be read
        {wxSTREAM_READ_ERROR, ZP_ERR_BAD_DATA},
        {wxSTREAM_WRITE_ERROR, ZP_ERR_STREAM_WRITE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.state);
        HostStream stream(&context, &plain);
        // Forces the state onto an intact stream, so the result depends on the state alone and not
        // on damaged data.
        stream.Record()->stream->Reset(c.state);
        char buffer[16];
        // Starts at a value no read of 16 bytes can give, which shows that the handler sets the
        // count on failure as well.
        size_t count = 99;
        EXPECT_EQ(stream.Read(buffer, sizeof buffer, count), c.expected);
        EXPECT_EQ(count, c.expected == ZP_OK ? sizeof buffer : 0u);
    }

    size_t count = 99;
    char buffer[4];
    EXPECT_EQ(ZP_WINAPI_ReadStreamHandler(&context, nullptr, buffer, sizeof buffer, &count), ZP_ERR_BAD_DATA);
    EXPECT_EQ(count, 0u);
}

TEST(SvgPlayerHost, DamagedCompressedDocumentEndsInBadData)
{
    std::string cut = Gzip(DOCUMENT + std::string(5000, ' '));
    // A gzip file ends in 8 bytes of checksum and length. Taking off 12 removes these and the last
    // 4 bytes of the compressed data, so opening still works and the damage shows only while
    // reading.
    cut.resize(cut.size() - 12);
    const CMemoryFile packed = File("cut.svgz", cut);
    SvgHostContext context{&packed, nullptr, {}};
    HostStream stream(&context, &packed);
    ASSERT_EQ(stream.Result(), ZP_OK);
    ZPResult last = ZP_OK;
    stream.ReadAll(last);
    EXPECT_EQ(last, ZP_ERR_BAD_DATA) << "a cut file is not a complete document";
}

// There are three outcomes: a text that is no data reference gives ZP_OK without a stream, a
// well-formed base64 one gives a stream, and a malformed one gives ZP_ERR_BAD_DATA. The first row
// is the document's own name, which still opens nothing because it comes as text. The last two
// rows fail on a character outside the base64 alphabet and on a missing comma.
TEST(SvgPlayerHost, ReferenceTextsOpenOnlyAsDataReferences)
{
    const CMemoryFile plain = File("wall.svg", DOCUMENT);
    SvgHostContext context{&plain, nullptr, {}};
    const struct
    {
        const char* href;
        ZPResult expected;
        bool opened;
        int content;
    } cases[] = {
        {"wall.svg", ZP_OK, false, 0},
        {"/etc/hostname", ZP_OK, false, 0},
        {"file:///etc/hostname", ZP_OK, false, 0},
        {"http://example.invalid/picture.png", ZP_OK, false, 0},
        {" \t\r\ndata:image/png;base64,iVBORw0K", ZP_OK, true, ZP_CONTENT_PNG},
        {"DATA:;base64,QUJD", ZP_OK, true, ZP_CONTENT_UNKNOWN},
        {"data:image/svg+xml,<svg/>", ZP_ERR_BAD_DATA, false, 0}, // not base64
        {"data:image/png;base64,iVBO*w0K", ZP_ERR_BAD_DATA, false, 0},
        {"data:image/png;base64", ZP_ERR_BAD_DATA, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.href);
        HostStream stream(&context, c.href);
        EXPECT_EQ(stream.Result(), c.expected);
        ASSERT_EQ(stream.Record() != nullptr, c.opened);
        // Rows that open nothing have no record to look at, and their content value is not
        // compared.
        if (!c.opened)
            continue;
        EXPECT_EQ(stream.Record()->kind, SvgStreamRecord::KIND_DATA);
        EXPECT_EQ(stream.Content(), c.content);
    }

    HostStream data(&context, "data:text/plain;base64,QUJD");
    ZPResult last = ZP_OK;
    EXPECT_EQ(data.ReadAll(last), "ABC");
    EXPECT_EQ(last, ZP_ERR_END_OF_DATA);
}

TEST(SvgPlayerHost, DataPictureDecodesToItsColoursWithoutTransparency)
{
    wxImage picture = SolidImage(3, 2, 10, 20, 30, 255);
    // Partial transparency at the first pixel: the expected colour stays 10, 20, 30, so it is not
    // multiplied by the alpha value.
    picture.SetAlpha(0, 0, 100);
    picture.SetRGB(2, 1, 200, 100, 50);
    picture.SetAlpha(2, 1, 0); // fully transparent: its colour is passed all the same
    DecodeSession session(PngDataHref(picture));
    ASSERT_EQ(session.Result(), ZP_OK);

    int width = 0;
    int height = 0;
    ASSERT_EQ(ZP_WINAPI_GetImageSizeHandler(nullptr, session.Session(), &width, &height), ZP_OK);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);

    const int step = ZPNativeColor_ByteSize(ZP_PIXEL_FORMAT_RGBT);
    ASSERT_EQ(step, 4);
    // Six pixels of 4 bytes make 24, and 4 more stand behind them as a guard. The fill value shows
    // afterwards which bytes were left untouched.
    std::vector<unsigned char> pixels(3 * 2 * step + 4, 0xAB);
    ASSERT_EQ(ZP_WINAPI_DecodeImageHandler(nullptr, session.Session(), pixels.data()), ZP_OK);
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        const unsigned char* pixel = pixels.data() + i * step;
        // Pixel 5 is the one at x 2, y 1, since 1 * 3 + 2 = 5.
        const std::vector<int> expected =
            i == 5 ? std::vector<int>{200, 100, 50} : std::vector<int>{10, 20, 30};
        EXPECT_EQ((std::vector<int>{pixel[0], pixel[1], pixel[2]}), expected);
        EXPECT_EQ(pixel[3], 0xAB) << "the fourth byte is not written";
    }
    EXPECT_EQ(pixels[6 * step], 0xAB) << "nothing past the last pixel";
}

TEST(SvgPlayerHost, UndecodableDataStillGivesASession)
{
    // The base64 is valid but decodes to the text ABC, which is no PNG. Opening therefore
    // succeeds, and the failure is reported by the size and decode calls.
    DecodeSession session("data:image/png;base64,QUJD");
    ASSERT_EQ(session.Result(), ZP_OK);
    ASSERT_NE(session.Session(), nullptr);
    int width = 0;
    int height = 0;
    EXPECT_EQ(ZP_WINAPI_GetImageSizeHandler(nullptr, session.Session(), &width, &height), ZP_ERR_BAD_DATA);
    unsigned char pixels[16];
    EXPECT_EQ(ZP_WINAPI_DecodeImageHandler(nullptr, session.Session(), pixels), ZP_ERR_BAD_DATA);
}

TEST(SvgPlayerHost, DataGifIsItsFirstImageOnItsScreen)
{
    // The image covers x 3 to 4 and y 2 to 3 of an 8 by 6 screen. The checks below take its first
    // and last pixel and the one just left of it.
    GifImage blue;
    blue.left = 3;
    blue.top = 2;
    blue.width = blue.height = 2;
    blue.indices.assign(4, 2);
    const std::string gif = GifBuilder(8, 6).Image(blue).Bytes();
    DecodeSession session("data:image/gif;base64," + std::string(wxBase64Encode(gif.data(), gif.size()).utf8_str()));
    int width = 0;
    int height = 0;
    ASSERT_EQ(ZP_WINAPI_GetImageSizeHandler(nullptr, session.Session(), &width, &height), ZP_OK);
    EXPECT_EQ(wxSize(width, height), wxSize(8, 6)) << "the screen, which is what librsvg allocates";
    std::vector<unsigned char> pixels(8 * 6 * 4);
    ASSERT_EQ(ZP_WINAPI_DecodeImageHandler(nullptr, session.Session(), pixels.data()), ZP_OK);
    const auto At = [&pixels](int x, int y)
    {
        // Four bytes a pixel and eight pixels a row: the pixel at 3, 2 starts at byte 4 * (2 * 8 +
        // 3) = 76.
        const unsigned char* pixel = pixels.data() + 4 * (y * 8 + x);
        return std::vector<int>{pixel[0], pixel[1], pixel[2]};
    };
    EXPECT_EQ(At(3, 2), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(At(4, 3), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(At(2, 2), (std::vector<int>{0, 0, 0})) << "outside the image";
}

TEST(SvgPlayerHost, PictureLargerThanAFileMayBeLeavesItsDeclaredSizeInTheContext)
{
    const std::vector<unsigned char> png = PngDeclaring(20000, 20000);
    const std::string href = "data:image/png;base64," + std::string(wxBase64Encode(png.data(), png.size()).utf8_str());
    // DecodeSession passes a null context, which has no place for the refused size, so the session
    // is opened and closed by hand here.
    SvgHostContext context;
    HostStream stream(&context, href.c_str());
    void* session = nullptr;
    ASSERT_EQ(ZP_WINAPI_OpenDecodeImageSessionHandler(&context, stream.Record(), nullptr, &session), ZP_OK);
    int width = 0;
    int height = 0;
    EXPECT_EQ(ZP_WINAPI_GetImageSizeHandler(&context, session, &width, &height), ZP_ERR_BAD_DATA);
    EXPECT_EQ(context.refusedPicture, wxSize(20000, 20000));
    // Comes before the stream's destructor at the end of the scope, which keeps the order of
    // session first, stream second.
    ZP_WINAPI_CloseDecodeImageSessionHandler(&context, session);
}

TEST(SvgPlayerHost, MemoryIsGrantedInFullOrNotAtAll)
{
    size_t granted = 0;
    void* memory = ZP_WINAPI_Malloc(nullptr, 1000, &granted);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(granted, 1000u);
    ZP_WINAPI_Free(nullptr, memory);

    // Set to a nonzero value so that the 0 expected after the failed request must have been
    // written by the handler.
    granted = 1;
    EXPECT_EQ(ZP_WINAPI_Malloc(nullptr, SIZE_MAX, &granted), nullptr);
    EXPECT_EQ(granted, 0u);

    ZP_WINAPI_CloseStreamHandler(nullptr, nullptr); // nothing to release
}

TEST(SvgPlayerHost, FontDataReachesThePlayerThroughTheCompressedStream)
{
    const std::vector<unsigned char>& data = SvgFonts();
    const CMemoryFile fonts(wxString("fonts") + SvgFonts_Ext, data.data(),
                            static_cast<unsigned long>(data.size()));
    // There is no document in this context, only the font file. The player is given its address as
    // the location and passes that back to the open handler.
    SvgHostContext context{nullptr, &fonts, {}};
    ZPPlayer* player = ZPCreatePlayer(GetCallbacks(), &context);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(ZPPreLoadData(player, &fonts), ZP_OK);
    ZPDeletePlayer(player);
}
