/*
 * Cuts texts into lines at given pixel widths and compares the result with lines worked out by
 * hand. A fixed character width replaces real font metrics, so widths can be written as multiples
 * of CHAR_W and the outcome does not depend on installed fonts. The table covers the individual
 * rules; the last test sweeps many widths and checks that no character is lost or moved.
 */
#include "support/FixedTextMeasure.h"
#include "widgets/StaticText.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int CHAR_W = FixedTextMeasure::CHAR_PIXELS;

// Copies the wxArrayString into a vector so that it can be compared with the expected lines in one
// EXPECT_EQ. No window is needed, hence the nullptr.
std::vector<wxString> WrapLines(const wxString& text, int width)
{
    const wxArrayString lines = CStaticText::Wrap(nullptr, text, width);
    return std::vector<wxString>(lines.begin(), lines.end());
}

struct WrapCase
{
    const char* what;
    wxString text;
    int width;
    std::vector<wxString> lines;
};

// The measure is a member so that it lives as long as the test body that wraps the text.
class StaticTextWrap : public ::testing::TestWithParam<WrapCase>
{
protected:
    FixedTextMeasure m_measure;
};
} // namespace

TEST_P(StaticTextWrap, CutsTheTextIntoLines)
{
    const WrapCase& c = GetParam();
    EXPECT_EQ(WrapLines(c.text, c.width), c.lines) << c.what;
}

// In "alpha beta gamma" at 12 characters, "alpha beta g" just fits and the next "a" overflows, so
// the cut goes back to the blank after "beta" and that blank is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, StaticTextWrap,
    ::testing::Values(
        WrapCase{"an empty text gives one empty line", "", 10 * CHAR_W, {""}},
        WrapCase{"blanks only give one empty line", "   ", 10 * CHAR_W, {""}},
        WrapCase{"a text that fits stays whole, trimmed at its end", "alpha beta ", 20 * CHAR_W, {"alpha beta"}},
        WrapCase{"only the first word fits: one word a line, no trailing blank",
                 "hello world",
                 6 * CHAR_W,
                 {"hello", "world"}},
        WrapCase{"the break comes at the last blank", "alpha beta gamma", 12 * CHAR_W, {"alpha beta", "gamma"}},
        WrapCase{"a zero-width space breaks like a blank",
                 wxString(L"alpha\u200Bbeta"),
                 6 * CHAR_W,
                 {"alpha", "beta"}},
        // The blank after "abcd" alone overflows: the line ends before it and nothing of "abcd" is lost.
        WrapCase{"an overflowing blank ends the line before it", "abcd efg", 4 * CHAR_W, {"abcd", "efg"}},
        // Without a break the word is cut; the first character of a later line is not counted.
        WrapCase{"a word wider than the line is cut where it overflows",
                 "abcdefghij",
                 4 * CHAR_W + 2,
                 {"abcd", "efghi", "j"}}));

TEST(StaticTextWrapRuns, EveryCharacterSurvivesCutting)
{
    FixedTextMeasure measure;
    // Cut anywhere, the lines joined again give the words back in order.
    const wxString text = "Theme colours and skin images for every phone screen";
    // Steps of 3 pixels also try widths that are not whole characters. The sweep starts at one
    // character.
    for (int width = CHAR_W; width <= 60 * CHAR_W; width += 3)
    {
        wxString joined;
        for (const wxString& line : CStaticText::Wrap(nullptr, text, width))
            joined += line;
        // Wrap drops the blanks at its breaks, so both sides are compared without blanks.
        wxString expected = text;
        expected.Replace(" ", "");
        joined.Replace(" ", "");
        EXPECT_EQ(joined, expected) << "width " << width;
    }
}
