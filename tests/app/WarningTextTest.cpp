#include "app/WarningDialog.h"
#include "support/FixedTextMeasure.h"

#include <gtest/gtest.h>

namespace
{
// Every character measures 7 pixels: a limit of 70 holds ten characters.
constexpr int LIMIT = 70;

struct FitCase
{
    const char* text;
    const char* firstLine;
};

class WarningText : public ::testing::TestWithParam<FitCase>
{
protected:
    FixedTextMeasure m_measure;
};

TEST_P(WarningText, FitsTheFirstLine)
{
    EXPECT_EQ(CWarningDialog::FitLine(wxString::FromUTF8(GetParam().text), LIMIT, nullptr, wxNullFont),
              wxString::FromUTF8(GetParam().firstLine));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WarningText,
    ::testing::Values(
        // The line ends after the blank before the first word that no longer fits.
        FitCase{"aaaa bbbb cccc dddd", "aaaa bbbb "}, FitCase{"aaaa bbbbb cccc dd", "aaaa bbbbb "},
        // A line feed ends a line of its own, included.
        FitCase{"ab\ncd ef", "ab\n"}, FitCase{"\nrest", "\n"},
        // The text after the last blank is not measured.
        FitCase{"aaaa bbbbbbbbbbbbbbbb", "aaaa bbbbbbbbbbbbbbbb"},
        // A message without blanks stays one line, however wide.
        FitCase{"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz"},
        // An over-long first word stands on a line of its own rather than being cut to its first letter.
        FitCase{"abcdefghijklmnop qr st", "abcdefghijklmnop "}, FitCase{"short", "short"}, FitCase{"", ""}));

wxArrayString Lines(const wxString& message, int limit)
{
    wxArrayString lines;
    wxString rest = message;
    while (!rest.empty() && lines.size() < 100)
    {
        const wxString line = CWarningDialog::FitLine(rest, limit, nullptr, wxNullFont);
        if (line.empty())
            break;
        lines.Add(line);
        rest.erase(0, line.length());
    }
    return lines;
}

TEST(WarningTextLines, AMessageBreaksIntoLinesThatTogetherAreTheMessage)
{
    FixedTextMeasure measure;
    const wxArrayString lines =
        Lines(wxS("Please use the function\nExport Theme overlongwordhere if you want"), LIMIT);
    // The last line is not measured.
    const wxArrayString expected =
        wxSplit(wxS("Please use |the function\n|Export |Theme |overlongwordhere |if you want"), '|');
    EXPECT_EQ(lines, expected);
}

TEST(WarningTextLines, TheChoiceItemsGiveTheExportMethods)
{
    EXPECT_EQ(CWarningDialog::ChoiceResult(0), 181);
    EXPECT_EQ(CWarningDialog::ChoiceResult(1), 182);
    EXPECT_EQ(CWarningDialog::ChoiceResult(2), 183);
    EXPECT_EQ(CWarningDialog::ChoiceResult(3), 16);
    EXPECT_EQ(CWarningDialog::ChoiceResult(-1), 16);
}
} // namespace
