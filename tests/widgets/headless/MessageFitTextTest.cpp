/*
 * Splits messages into rows with a fixed-width text measure, so the expected breaks can be counted
 * in characters. Each case gives a message, a limit and its rows, which joined together make up
 * the message again.
 */
#include "support/FixedTextMeasure.h"
#include "widgets/MessageDialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int W = FixedTextMeasure::CHAR_PIXELS;

// The rows a message box makes of message when rows may be limit pixels wide.
std::vector<wxString> Rows(const wxString& message, int limit)
{
    std::vector<wxString> rows;
    wxString rest = message;
    while (!rest.empty())
    {
        // Each call sees only the text still left over. The loop ends because a row holds at least
        // one character whenever the rest is not empty.
        rows.push_back(CMessageDialog::FitText(rest, limit, nullptr, wxNullFont));
        rest.Remove(0, rows.back().length());
    }
    return rows;
}

struct RowCase
{
    const char* what;
    wxString message;
    int limit;
    std::vector<wxString> rows;
};

class MessageRows : public ::testing::TestWithParam<RowCase>
{
protected:
    FixedTextMeasure m_measure;
};
} // namespace

TEST_P(MessageRows, KeepTheirBlankOrLineFeed)
{
    const RowCase& c = GetParam();
    EXPECT_EQ(Rows(c.message, c.limit), c.rows) << c.what;
}

// With a limit of 9, "one two" takes 7 and fits, but "one two three" takes 13, so the row ends
// after "two ". The rest, "three four", stays whole at 10, because its width is tested at the
// blank, where it is 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageRows,
    ::testing::Values(
        RowCase{"an empty message has no rows", "", 10 * W, {}},
        RowCase{"an empty line is a row of its own",
                "First line\n\nThird",
                40 * W,
                {"First line\n", "\n", "Third"}},
        RowCase{"rows end after the last blank that fits",
                "one two three four",
                9 * W,
                {"one two ", "three four"}},
        RowCase{"a word wider than the limit stands alone with its blank",
                "Supercalifragilistic is long",
                10 * W,
                {"Supercalifragilistic ", "is long"}},
        RowCase{"a word without blanks is one row", "Supercalifragilistic", 5 * W, {"Supercalifragilistic"}},
        // Widths are tested only at blanks: the word before a line feed may overflow its row.
        RowCase{"the last word before a line feed is not tested",
                "short verylongwordindeed\nnext",
                10 * W,
                {"short verylongwordindeed\n", "next"}},
        RowCase{"a text that just fits is one row", "abc def", 3 * W, {"abc def"}}));
