// The stand-in player libraries as the program ships them: what they read of a movie, and what they
// take from the heap. Playing them draws device text, which needs a display (preview_gui suite).
#include "foundation/TextIds.h"
#include "support/FlashTestSupport.h"

#include "foundation/Texts.h"

#include <gtest/gtest.h>

namespace
{
const wxString MOVIE_NAME = "clip.swf";
// What one block costs on the counter: its own size and the 8 byte header that Common::Malloc
// adds.
const int BLOCK = FI_HEAP_BLOCK_SIZE + 8;

class FlashLiteLibrary : public ::testing::TestWithParam<int>
{
protected:
    FlashLiteLibrary() : m_folder(ReleaseLibraryFolder()) {}

    // Creates the player for the version under test. The libraries must load without a message, so
    // errors collected later come from the movie.
    std::unique_ptr<FlashLitePlayer> Create()
    {
        auto player = CreateBinding(GetParam(), MOVIE_NAME);
        EXPECT_TRUE(m_errors.messages.empty());
        return player;
    }
    unsigned short Load(FlashLitePlayer& player, const std::string& movie)
    {
        // The address cannot be resolved, so the movie can come from the buffer alone.
        return player.SetSWFDataBuffer("http://example.invalid/bogus.swf", Bytes(movie), movie.size(), 1);
    }

    // The player is a local of the test body and is destroyed before these members, so the folder
    // and the collector outlast it.
    ScopedLibraryFolder m_folder;
    ErrorCollector m_errors;
};

// Overwrites the length field of an SWF header, bytes 4 to 7 with the lowest byte first: 10
// becomes 0A 00 00 00. The movie needs at least 8 bytes. In a compressed movie the field gives the
// length after inflating, header included.
std::string WithDeclaredLength(std::string movie, uint32_t length)
{
    for (int i = 0; i < 4; ++i)
        movie[4 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return movie;
}

// Test names may hold letters, digits and underscores but no dots, so 3.1.5 becomes v3_1_5.
std::string LibraryVersionName(const ::testing::TestParamInfo<int>& info)
{
    wxString name = FlashLitePlayer::VERSION_NAME[info.param];
    name.Replace(".", "_");
    return "v" + name.ToStdString();
}
} // namespace

TEST_P(FlashLiteLibrary, AcceptsPlainAndCompressedMoviesOnTheHostsHeap)
{
    auto player = Create();
    const std::string plain = MakeSwf(0x204080, 5);
    EXPECT_EQ(Load(*player, plain), 1);
    EXPECT_EQ(player->GetHeapUsage(), BLOCK); // its working block

    // A compressed body is inflated into heap blocks of its own; zlib's working memory comes from the
    // heap too, and is given back.
    EXPECT_EQ(Load(*player, CompressSwf(plain)), 1);
    EXPECT_EQ(player->GetHeapUsage(), 2 * BLOCK);
    EXPECT_EQ(Load(*player, plain), 1);
    // Loading again on the same player gives back the block of the inflated movie before it.
    EXPECT_EQ(player->GetHeapUsage(), BLOCK);
    EXPECT_TRUE(m_errors.messages.empty());
    EXPECT_TRUE(player->LastRenderSuccessful());
}

TEST_P(FlashLiteLibrary, DamagedMoviesAreReportedAsCorrupt)
{
    const std::string plain = MakeSwf(0x204080, 5);
    const std::string compressed = CompressSwf(plain);
    std::string garbled = compressed;
    // Bytes 8 and 9 are the zlib header, so the damage hits the compressed data behind it. XOR
    // with a value other than zero is sure to change the byte.
    garbled[10] = static_cast<char>(garbled[10] ^ 0x5A);
    garbled[11] = static_cast<char>(garbled[11] ^ 0x5A);
    // The declared lengths count the 8 byte header: 8 leaves no body, 10 leaves two bytes for the
    // frame rectangle, and 12 leaves four bytes for a stream that inflates to more.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no movie", "GIF89a\x01\0\x01\0"},
        {"other compression", "ZWS" + plain.substr(3)},
        {"header only", plain.substr(0, 8)},
        {"declares no body", WithDeclaredLength(plain, 8)},
        {"frame rectangle cut", WithDeclaredLength(plain, 10)},
        {"zlib stream damaged", garbled},
        {"body longer than declared", WithDeclaredLength(compressed, 12)},
    };
    for (const auto& [what, movie] : cases)
    {
        SCOPED_TRACE(what);
        // The collector lives for the whole test, so it is emptied for each row to count one
        // message per movie.
        m_errors.messages.clear();
        auto player = Create();
        EXPECT_EQ(Load(*player, movie), 0);
        ASSERT_EQ(m_errors.messages.size(), 1u);
        EXPECT_EQ(m_errors.messages[0], wxString::Format(GetTextString(TextId::FLASH_CORRUPT), MOVIE_NAME));
        EXPECT_FALSE(player->LastRenderSuccessful());
        EXPECT_EQ(player->GetHeapUsage(), 0);
    }
}

TEST_P(FlashLiteLibrary, MoviesLargerThanTheHeapAreReportedAsTooBig)
{
    const std::string compressed = CompressSwf(MakeSwf(0, 1));
    const int heapKb = static_cast<int>(FlashLitePlayer::HEAP_SIZE[GetParam()] / 1024);
    // The stream itself is small; the declared length alone makes the movie too big. With the heap
    // size plus 8, the body after the header would fill the whole heap, leaving no room for a
    // block header.
    for (uint32_t declared : {0xFFFFFFFFu, FlashLitePlayer::HEAP_SIZE[GetParam()] + 8})
    {
        SCOPED_TRACE(declared);
        m_errors.messages.clear();
        auto player = Create();
        EXPECT_EQ(Load(*player, WithDeclaredLength(compressed, declared)), 0);
        ASSERT_EQ(m_errors.messages.size(), 1u);
        EXPECT_EQ(m_errors.messages[0],
                  wxString::Format(GetTextString(TextId::FLASH_TOO_MUCH_MEMORY), MOVIE_NAME, heapKb));
        EXPECT_EQ(player->GetHeapUsage(), 0);
    }
}

// A zlib stream ends in a four byte checksum, and the cut removes just that. Missing data at the
// end is thus accepted, while the garbled stream above is refused.
TEST_P(FlashLiteLibrary, ShortCompressedStreamYieldsWhatItHolds)
{
    auto player = Create();
    const std::string compressed = CompressSwf(MakeSwf(0x102030, 2));
    // Without its checksum the stream still holds the whole header.
    EXPECT_EQ(Load(*player, compressed.substr(0, compressed.size() - 4)), 1);
    EXPECT_TRUE(m_errors.messages.empty());
}

// Range leaves out its upper end, so the tests run for the indexes 0 to 3.
INSTANTIATE_TEST_SUITE_P(AllVersions, FlashLiteLibrary, ::testing::Range(0, 4), LibraryVersionName);
