/*
 * Checks the rules of the theme frame that can be called without creating a window: its size for a
 * given screen, its title and which dropped files it takes. They are static calls on CThemeFrame,
 * so the cases share no state and may run in any order.
 */
#include "app/frame/ThemeFrame.h"

#include <gtest/gtest.h>

namespace
{
struct SizeCase
{
    wxSize screen;
    wxSize expected;
};

class RealSize : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(RealSize, IsTheDefaultSizeLimitedToTheScreen)
{
    EXPECT_EQ(CThemeFrame::GetRealSize(GetParam().screen), GetParam().expected);
}

// The width is capped by the full screen width, the height by nine tenths of the screen height. On
// 1280 x 800 the width stays 1039 and the height is 720; on 1039 x 896 nine tenths is 806.4, so
// the default 806 just fits.
INSTANTIATE_TEST_SUITE_P(Screens, RealSize,
                         ::testing::Values(SizeCase{{1280, 800}, {1039, 720}},
                                           SizeCase{{1039, 896}, {1039, 806}},
                                           SizeCase{{1920, 1200}, {1039, 806}},
                                           SizeCase{{800, 600}, {800, 540}},
                                           // Nine tenths, truncated.
                                           SizeCase{{1024, 767}, {1024, 690}}));

TEST(FrameRules, TheDefaultSizeIsTheSumOfTheStrips)
{
    EXPECT_EQ(CThemeFrame::GetDefaultSize(), wxSize(1039, 45 + 700 + 61));
}

TEST(FrameRules, TheTitleNamesTheFileWithoutItsFolder)
{
    EXPECT_EQ(CThemeFrame::FormatTitle(wxS("name.thm"), false), "Morvane Vellumo - name.thm");
    EXPECT_EQ(CThemeFrame::FormatTitle(wxS("name.thm"), true), "Morvane Vellumo - name.thm*");
}

struct DropCase
{
    const char* path;
    const char* extension;
    bool droppable;
};

class Drop : public ::testing::TestWithParam<DropCase>
{
};

TEST_P(Drop, TakesOnlyTheCurrentFormatsExtensionInAnyCase)
{
    EXPECT_EQ(CThemeFrame::IsDroppable(GetParam().path, GetParam().extension), GetParam().droppable)
        << GetParam().path;
}

// The dot is part of the match: "themethm" is refused, and so is "theme.thm.bak", where another
// extension comes last. A name that is nothing but the extension is taken.
INSTANTIATE_TEST_SUITE_P(Paths, Drop,
                         ::testing::Values(DropCase{"/home/u/My theme.thm", "thm", true},
                                           DropCase{"/home/u/THEME.THM", "thm", true},
                                           DropCase{"/home/u/theme.utz", "thm", false},
                                           DropCase{"/home/u/theme.thm.bak", "thm", false},
                                           DropCase{"/home/u/themethm", "thm", false},
                                           DropCase{".thm", "thm", true}, DropCase{"a.t", "thm", false},
                                           DropCase{"", "thm", false}, DropCase{"/x/a.cab", "cab", true}));
} // namespace
