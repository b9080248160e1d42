/*
 * Checks the helpers that the player versions share: heap blocks counted against a budget, the
 * replacement of label ids, the limits per player index, and finding and opening the player
 * libraries. The heap functions keep their total in a counter owned by the caller, so a block has
 * to be freed with the counter it was allocated on. A player index from 0 to 3 selects the version
 * name, the limits and the library file alike.
 */
#include "preview/flash/FlashLitePlayerImplCommon.h"
#include "support/FlashTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using Common = FlashLitePlayerImplCommon;

TEST(FlashLiteHeapBlock, GrantedOnlyWhileTheTotalWithItsHeaderStaysBelowTheBudget)
{
    struct Case
    {
        unsigned long used;
        unsigned long size;
        bool granted;
    };
    const unsigned long budget = 1000;
    const Case cases[] = {
        {0, 991, true},                  // 0 + 991 + 8 = 999
        {0, 992, false},                 // reaches the budget exactly
        {100, 891, true},                // 999
        {100, 892, false}, {0, 0, true}, // an empty request still costs its header
        {992, 0, false},   {991, 0, true},
    };
    for (const Case& c : cases)
    {
        // Works on a copy, so that c.used still holds the starting value for the checks below.
        unsigned long used = c.used;
        void* block = Common::Malloc(c.size, &used, budget);
        EXPECT_EQ(block != nullptr, c.granted) << c.used << " + " << c.size;
        // A granted block adds its size and the 8 byte header; a refused one must leave the
        // counter as it was.
        EXPECT_EQ(used, c.granted ? c.used + c.size + 8 : c.used);
        // In the refused cases this frees a null pointer, which must not change the counter
        // either.
        Common::Free(block, &used);
        EXPECT_EQ(used, c.used);
    }
}

TEST(FlashLiteHeapBlock, IsUsableAndFreedBlocksReturnTheirOwnTotal)
{
    unsigned long used = 0;
    auto* a = static_cast<unsigned char*>(Common::Malloc(32768, &used, 1 << 20));
    auto* b = static_cast<unsigned char*>(Common::Malloc(100, &used, 1 << 20));
    // Stops here on a refusal, because memset would write through a null pointer.
    ASSERT_TRUE(a && b);
    std::memset(a, 0xAB, 32768);
    std::memset(b, 0xCD, 100);
    EXPECT_EQ(used, 32768u + 8 + 100 + 8);
    Common::Free(a, &used);
    // Free gets no size, so it has to learn from the block itself what to subtract: 32884 - 32776
    // = 108, the total of b.
    EXPECT_EQ(used, 108u);
    Common::Free(nullptr, &used);
    EXPECT_EQ(used, 108u);
    Common::Free(b, &used);
    EXPECT_EQ(used, 0u);
}

TEST(FlashLiteLabels, LabelIdsAreReplacedExactly)
{
    // An id must match in full: another case or a trailing space leaves the text as it came, and
    // so does a text that is no id.
    const std::pair<const char*, wxString> cases[] = {
        {"MENU_CAMI_TXT", "Camera"},
        {"MENU_CALLS_TXT", "Calls"},
        {"MENU_SETTINGS_TXT", "Settings"},
        {"DIL_PRE_PLAY_LINK_TXT", wxString(L"Tunvale\u2122")},
        {"menu_cami_txt", "menu_cami_txt"},
        {"MENU_CAMI_TXT ", "MENU_CAMI_TXT "},
        {"Camera", "Camera"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Common::GetPhoneTextLabelText(text), expected) << text;
}

TEST(FlashLiteLabels, TableHasTwelvePairsAndAnEmptyEnd)
{
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(*Common::DesktopTextPairs[i][0] && *Common::DesktopTextPairs[i][1]) << i;
    // The entry after the twelve pairs is empty on both sides, so a loop over the table can stop
    // there without knowing the count.
    EXPECT_FALSE(*Common::DesktopTextPairs[12][0]);
    EXPECT_FALSE(*Common::DesktopTextPairs[12][1]);
}

TEST(FlashLiteVersions, ConstantsPerPlayerIndex)
{
    const wxString names[] = {"1.1", "2.0", "2.1", "3.1.5"};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(wxString(FlashLitePlayer::VERSION_NAME[i]), names[i]);
        // In kilobytes, index 0 has 128 for the file and 1024 for the heap; the others have 256
        // and 2048.
        EXPECT_EQ(FlashLitePlayer::MAX_FILE_SIZE[i], i == 0 ? 131072u : 262144u);
        EXPECT_EQ(FlashLitePlayer::HEAP_SIZE[i], i == 0 ? 1048576u : 2097152u);
    }
}

TEST(FlashLiteLibraryLoading, OpensByAbsolutePathOnly)
{
    const std::string real = ReleaseLibraryFolder() + "/libFlashLite-2.1.so";
    void* handle = Common::LoadLibrary(real);
    ASSERT_NE(handle, nullptr);
    Common::FreeLibrary(handle);

    // Names the system loader would find on its own search path are refused.
    EXPECT_EQ(Common::LoadLibrary("libz.so.1"), nullptr);
    EXPECT_EQ(Common::LoadLibrary("libFlashLite-2.1.so"), nullptr);
    // A full path still gives null when there is no such library in the folder.
    EXPECT_EQ(Common::LoadLibrary(ReleaseLibraryFolder() + "/libFlashLite-9.9.so"), nullptr);
    Common::FreeLibrary(nullptr);
}

TEST(FlashLiteLibraryLoading, FolderFromTheExecutableOrTheOverride)
{
    // A value left over from the environment would otherwise replace the folder derived from the
    // executable.
    unsetenv("VELLUMO_LIB_DIR");
    // Both sides are resolved first, since one folder can be spelled in several ways, for example
    // through a link or "..".
    EXPECT_EQ(std::filesystem::weakly_canonical(Common::GetLibraryFolder().ToStdString()),
              std::filesystem::weakly_canonical(ReleaseLibraryFolder()));
    EXPECT_EQ(Common::GetLibraryPath(3), Common::GetLibraryFolder() + "/libFlashLite-3.1.5.so");
    {
        // The trailing slash is dropped, so that GetLibraryPath can join folder and file name with
        // a single one.
        ScopedLibraryFolder folder("/opt/players/");
        EXPECT_EQ(Common::GetLibraryFolder(), "/opt/players");
        EXPECT_EQ(Common::GetLibraryPath(0), "/opt/players/libFlashLite-1.1.so");
    }
    {
        // A relative override has to become absolute, because LoadLibrary refuses names that are
        // not.
        ScopedLibraryFolder folder("relative/players");
        EXPECT_TRUE(wxIsAbsolutePath(Common::GetLibraryFolder()));
        EXPECT_TRUE(Common::GetLibraryFolder().EndsWith("/relative/players"));
    }
}
