// The rules by which the image property panel states sizes and scales pictures for display.
#include "editors/properties/ImagePropertyPanel.h"

#include <gtest/gtest.h>

namespace
{
struct SizeStringCase
{
    wxSize size;
    const char* expected; // UTF-8
};

class SizeStringTest : public ::testing::TestWithParam<SizeStringCase>
{
};

TEST_P(SizeStringTest, FormatsWidthAndHeightWithTheMultiplicationSign)
{
    EXPECT_EQ(CImagePropertyPanel::GetSizeString(GetParam().size), wxString::FromUTF8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeStringTest,
                         ::testing::Values(SizeStringCase{wxSize(176, 208), "176\xC3\x97"
                                                                            "208"},
                                           SizeStringCase{wxSize(0, 0), "0\xC3\x97"
                                                                        "0"},
                                           SizeStringCase{wxSize(-1, 80), "- \xC3\x97 -"},
                                           SizeStringCase{wxSize(101, -1), "- \xC3\x97 -"},
                                           SizeStringCase{wxSize(-1, -1), "- \xC3\x97 -"}));

struct DisplaySizeCase
{
    wxSize picture;
    wxSize required;
    unsigned int modelFlags;
    long options;
    wxSize expected;
};

class DisplaySizeTest : public ::testing::TestWithParam<DisplaySizeCase>
{
};

TEST_P(DisplaySizeTest, ScalesAsTheModelAndThePanelAsk)
{
    const DisplaySizeCase& c = GetParam();
    EXPECT_EQ(CImagePropertyPanel::GetDisplaySize(c.picture, c.required, c.modelFlags, c.options),
              c.expected);
}

const unsigned int HALF = CImagePropertyPanel::MODEL_HALF_SIZE;
const unsigned int S60 = CImagePropertyPanel::MODEL_S60;
const long COMPACT = CImagePropertyPanel::OPTION_COMPACT;

INSTANTIATE_TEST_SUITE_P(
    Pictures, DisplaySizeTest,
    ::testing::Values(
        // Exactly the required size, or smaller: shown as it is.
        DisplaySizeCase{wxSize(176, 208), wxSize(176, 208), 0, 0, wxSize(176, 208)},
        DisplaySizeCase{wxSize(50, 40), wxSize(176, 208), 0, 0, wxSize(50, 40)},
        // Larger: the larger of the two factors, so one side matches and the other may stay larger.
        DisplaySizeCase{wxSize(300, 200), wxSize(150, 150), 0, 0, wxSize(225, 150)},
        DisplaySizeCase{wxSize(200, 100), wxSize(101, 80), 0, 0, wxSize(160, 80)},
        // Half-size models halve first, and a halved picture within the size is not scaled again.
        DisplaySizeCase{wxSize(480, 800), wxSize(480, 800), HALF, 0, wxSize(240, 400)},
        DisplaySizeCase{wxSize(481, 801), wxSize(480, 800), HALF, 0, wxSize(240, 400)},
        // S60 models show three quarters only in a compact panel.
        DisplaySizeCase{wxSize(360, 640), wxSize(360, 640), S60, COMPACT, wxSize(270, 480)},
        DisplaySizeCase{wxSize(360, 640), wxSize(360, 640), S60, 0, wxSize(360, 640)},
        DisplaySizeCase{wxSize(360, 640), wxSize(360, 640), 0, COMPACT, wxSize(360, 640)},
        // Both reductions apply in turn.
        DisplaySizeCase{wxSize(400, 400), wxSize(400, 400), HALF | S60, COMPACT, wxSize(150, 150)}));
} // namespace
