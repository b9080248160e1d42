/*
 * Feeds the colour file parser with files built in memory and checks both the count it returns and
 * what it leaves in the caller's array. ParseBytes fills that array with a marker colour first, so
 * a write beyond the count or during a refused parse shows as a changed entry. Separate tests
 * cover reading by path, the helpers for hexadecimal digits, and a long run of randomly damaged
 * files.
 */
#include "color/AseFileParser.h"
#include "color/ColourText.h"
#include "support/AseBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace
{
const wxColour SENTINEL(1, 2, 3);

struct Result
{
    int count;
    std::vector<wxColour> colours; // the whole caller array after the call
};

// The maximum must not exceed arraySize. The default of 6 leaves entries past the maximum of 4
// used in the tables, where stray writes would show.
Result ParseBytes(const std::string& bytes, int maximum, size_t arraySize = 6)
{
    std::vector<wxColour> colours(arraySize, SENTINEL);
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    const int count = CAseFileParser::Parse(stream, colours.data(), maximum);
    return {count, colours};
}

// Joins the first count colours into one string; count must not be larger than the array.
std::string Texts(const std::vector<wxColour>& colours, size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += Text(colours[i]);
    return text;
}

// Holds one colour more than the maximum of four used in the tables and closes its group properly.
std::string FiveColourFile()
{
    AseBuilder file;
    file.Header()
        .Color("#FF0000")
        .Color("#00ff00")
        .Color("#0000FF")
        .Color("#808080")
        .Color("#123456")
        .GroupEnd();
    return file.Bytes();
}
} // namespace

TEST(AseFileParser, ReadsColoursFromTheirNames)
{
    // The expected colours come from the digits in the names: "#1a2B3c" holds 0x1a, 0x2B and 0x3c,
    // that is 26, 43 and 60. In the case with garbage the maximum is reached after two colours, so
    // the bytes that follow must not turn the result into a refusal.
    const struct
    {
        std::string name;
        std::string bytes;
        int maximum;
        int count;
        std::string colours;
    } cases[] = {
        {"five colours, maximum four", FiveColourFile(), 4, 4,
         "(255, 0, 0)(0, 255, 0)(0, 0, 255)(128, 128, 128)"},
        {"nothing past the maximum is read",
         AseBuilder().Header().Color("#010203").Color("#040506").Raw("garbage").Bytes(), 2, 2,
         "(1, 2, 3)(4, 5, 6)"},
        {"digits of either case", AseBuilder().Header().Color("#1a2B3c").Bytes(), 4, 1, "(26, 43, 60)"},
        {"CMYK values are skipped", AseBuilder().Header().Color("#FF8000", "CMYK").Bytes(), 4, 1,
         "(255, 128, 0)"},
        {"LAB values are skipped", AseBuilder().Header().Color("#000001", "LAB ").Bytes(), 4, 1, "(0, 0, 1)"},
        // A group of fewer colours ends at its group end.
        {"three colours then the group end",
         AseBuilder().Header().Color("#010203").Color("#040506").Color("#070809").GroupEnd().Bytes(), 4, 3,
         "(1, 2, 3)(4, 5, 6)(7, 8, 9)"},
        // A clean end of file gives the real count, not a made-up black colour.
        {"file ends after the third colour",
         AseBuilder().Header().Color("#010203").Color("#040506").Color("#070809").Bytes(), 4, 3,
         "(1, 2, 3)(4, 5, 6)(7, 8, 9)"},
        {"file ends after its first block", AseBuilder().Header().Bytes(), 4, 0, ""},
        {"maximum 0", FiveColourFile(), 0, 0, ""},
        {"negative maximum", FiveColourFile(), -1, 0, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Result result = ParseBytes(c.bytes, c.maximum);
        ASSERT_EQ(result.count, c.count);
        EXPECT_EQ(Texts(result.colours, c.count), c.colours);
        // With a maximum of 0 or -1 the count is 0, so this loop covers the whole array.
        for (size_t i = c.count; i < result.colours.size(); ++i)
            EXPECT_EQ(result.colours[i], SENTINEL) << "entry " << i << " beyond the count was written";
    }
}

// Every refusal is -2 and leaves the caller's colours as they were, even those read before the fault.
TEST(AseFileParser, RefusesFilesOfAnotherShape)
{
    // Valid as it stands, since a file may end after a complete colour without a group end; the
    // cases cut or extended from it therefore fail because of that change alone.
    const std::string good = AseBuilder().Header().Color("#FF0000").Bytes();
    // Some cases depend on exact sizes. The cut at 16 bytes keeps the 12 bytes before the first
    // block, its type, and two of the four bytes of its length. A name length of 0x7FFF promises
    // 32767 units where two bytes follow, and 0xFFFE is -2 when read as a signed 16-bit number.
    // "#12345" makes seven units with its terminator, one fewer than "#" and six digits need.
    const struct
    {
        std::string name;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"shorter than the signature", "ASE"},
        {"wrong signature", "ASEG" + good.substr(4)},
        {"header ends inside the first block", good.substr(0, 16)},
        {"first block's name longer than the file",
         AseBuilder().Raw("ASEF").U16(1).U16(0).U32(1).U16(0xC001).U32(0).U16(0x7FFF).Raw("ab").Bytes()},
        {"negative first block name length",
         AseBuilder().Raw("ASEF").U16(1).U16(0).U32(1).U16(0xC001).U32(0).U16(0xFFFE).Bytes() +
             good.substr(AseBuilder().Header().Bytes().size())},
        {"colour named Red", AseBuilder().Header().Color("#FF0000").Color("Red").Bytes()},
        {"name of seven units", AseBuilder().Header().Color("#FF0000").Color("#12345").Bytes()},
        {"bad name length", AseBuilder().Header().U16(1).U32(40).U16(0x8000).Bytes()},
        {"name without #", AseBuilder().Header().Color("x123456").Bytes()},
        {"digit that is not hexadecimal", AseBuilder().Header().Color("#12345G").Bytes()},
        {"Gray model", AseBuilder().Header().Color("#FF0000").Color("#808080", "Gray").Bytes()},
        {"global colour", AseBuilder().Header().Color("#FF0000", "RGB ", 0).Bytes()},
        {"spot colour", AseBuilder().Header().Color("#FF0000", "RGB ", 1).Bytes()},
        {"second group start", AseBuilder().Header().Color("#FF0000").U16(0xC001).U32(4).Name("x").Bytes()},
        // Without the leading group the first entry is taken for it and its model tag for a block type.
        {"no leading group",
         AseBuilder().Raw("ASEF").U16(1).U16(0).U32(2).Color("#FF0000").Color("#00FF00").Bytes()},
        {"ends inside a colour entry", good.substr(0, good.size() - 1)},
        {"one stray byte after a colour", good + "x"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Result result = ParseBytes(c.bytes, 4);
        EXPECT_EQ(result.count, CAseFileParser::INVALID_FILE);
        EXPECT_EQ(Texts(result.colours, 4), Texts(std::vector<wxColour>(4, SENTINEL), 4));
    }
}

TEST(AseFileParser, ReadsFromAFilePath)
{
    TempDir dir;
    WriteFileBytes(dir / "scheme.ase", FiveColourFile());
    // The cut has to fall inside a block, because an end between two blocks would count as a
    // normal end of file.
    WriteFileBytes(dir / "broken.ase", FiveColourFile().substr(0, 50));
    wxColour colours[4] = {SENTINEL, SENTINEL, SENTINEL, SENTINEL};

    EXPECT_EQ(CAseFileParser::Parse(wxString::FromUTF8(dir / "scheme.ase"), colours, 2), 2);
    // Only two colours were asked for, so the third entry still holds the marker.
    EXPECT_EQ(Text(colours[0]) + Text(colours[1]) + Text(colours[2]), "(255, 0, 0)(0, 255, 0)(1, 2, 3)");

    EXPECT_EQ(CAseFileParser::Parse(wxString::FromUTF8(dir / "broken.ase"), colours, 4),
              CAseFileParser::INVALID_FILE);
    // A path that cannot be read, missing or a directory, is reported differently from a file that
    // was read but has the wrong shape.
    EXPECT_EQ(CAseFileParser::Parse(wxString::FromUTF8(dir / "missing.ase"), colours, 4),
              CAseFileParser::READ_FAILURE);
    EXPECT_EQ(CAseFileParser::Parse(wxString::FromUTF8(dir.Path()), colours, 4),
              CAseFileParser::READ_FAILURE);
    // The three failed calls must leave the array as the first call filled it.
    EXPECT_EQ(Text(colours[0]) + Text(colours[2]), "(255, 0, 0)(1, 2, 3)");
}

TEST(AseFileParser, HexadecimalDigits)
{
    EXPECT_EQ(CAseFileParser::GetNibble(L'0'), 0);
    EXPECT_EQ(CAseFileParser::GetNibble(L'9'), 9);
    EXPECT_EQ(CAseFileParser::GetNibble(L'a'), 10);
    EXPECT_EQ(CAseFileParser::GetNibble(L'F'), 15);
    // The first digit is the high one: 15 * 16 + 15 is 255, and 2 * 16 + 11 is 43.
    EXPECT_EQ(CAseFileParser::GetByte(L"fF"), 255);
    EXPECT_EQ(CAseFileParser::GetByte(L"2B"), 43);
    // These are the direct neighbours of the accepted ranges: '/' and ':' around the digits, '@'
    // and 'G' around A to F, '`' and 'g' around a to f. 0xFF10 is the fullwidth digit zero, which
    // looks like a digit but must be refused.
    for (wchar_t bad : {L'g', L'G', L'/', L':', L'@', L'`', static_cast<wchar_t>(0xFF10)})
    {
        try
        {
            CAseFileParser::GetNibble(bad);
            ADD_FAILURE() << "accepted " << static_cast<int>(bad);
        }
        catch (InvalidFileFormatException* e)
        {
            // The exception is thrown as a pointer, so whoever catches it has to delete it.
            delete e;
        }
    }
}

// Damaged copies of a good file give a count or a clean refusal, never a crash, a hang or stray writes.
TEST(AseFileParser, SurvivesDamagedFiles)
{
    const std::string good = FiveColourFile();
    // The fixed seed gives the same sequence on each run, so a reported round can be reproduced.
    std::mt19937 random(20240611u);
    // Gives 0 to n - 1. n must not be 0, which is why the editing loop stops once the string is
    // empty.
    const auto below = [&](size_t n) { return static_cast<size_t>(random() % n); };
    // Values at the limits of a signed byte, together with two characters that occur in good
    // files.
    const char interesting[] = {'\0', '\x01', '\x7F', '\x80', '\xFF', '#', 'C'};

    for (int round = 0; round < 150000; ++round)
    {
        // Each round starts again from the good file, so damage does not add up beyond its own one
        // to four edits.
        std::string bytes = good;
        const int edits = 1 + static_cast<int>(below(4));
        for (int e = 0; e < edits && !bytes.empty(); ++e)
        {
            // One edit flips a bit, sets a chosen value, cuts the end off, copies up to 47 bytes
            // to another place, or removes up to 7. substr and erase stop at the end of the
            // string, so the lengths need no check against it.
            switch (below(5))
            {
            case 0:
                bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
                break;
            case 1:
                bytes[below(bytes.size())] = interesting[below(sizeof(interesting))];
                break;
            case 2:
                bytes.resize(below(bytes.size()));
                break;
            case 3:
            {
                const size_t from = below(bytes.size());
                bytes.insert(below(bytes.size()), bytes.substr(from, below(48)));
                break;
            }
            default:
                bytes.erase(below(bytes.size()), below(8));
                break;
            }
        }

        // Ranges from 0 to 6, and 6 is the full size of the array in ParseBytes.
        const int maximum = static_cast<int>(below(7));
        const Result result = ParseBytes(bytes, maximum);
        // An edit can leave the file readable, so a count is as acceptable as a refusal, but
        // READ_FAILURE is not expected from a stream in memory.
        ASSERT_TRUE(result.count == CAseFileParser::INVALID_FILE ||
                    (result.count >= 0 && result.count <= maximum))
            << "round " << round << " gave " << result.count;
        // A refusal is negative and counts as nothing written, so all entries are checked;
        // converted directly, it would become a huge size_t and the loop would check none.
        const size_t written = result.count > 0 ? static_cast<size_t>(result.count) : 0;
        for (size_t i = written; i < result.colours.size(); ++i)
            ASSERT_EQ(result.colours[i], SENTINEL) << "round " << round << " wrote entry " << i;
    }
}
