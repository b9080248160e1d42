#include "foundation/Utf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

std::string Encode(const wxString& text, unsigned long n = 255)
{
    char buffer[256];
    std::memset(buffer, 'x', sizeof buffer);
    CUtf::StringToUtf7(buffer, text, n);
    return buffer;
}

wxString Decode(const char* text, bool expectWellFormed = true)
{
    wxString out;
    EXPECT_EQ(CUtf::Utf7ToString(out, text), expectWellFormed) << text;
    return out;
}

struct Pair
{
    const char* text; // UTF-8
    const char* utf7;
};

// Letters, digits and '(),-./:? stay as they are; "+" becomes "+-"; everything else goes into a
// base64 run that is always closed by "-", even at the very end.
const Pair ENCODINGS[] = {
    {"", ""},
    {"Theme.xml", "Theme.xml"},
    {"'(),-./:?", "'(),-./:?"},
    {"a+b", "a+-b"},
    {"+", "+-"},
    {"Zoë", "Zo+AOs-"},         // ends inside a run
    {"Zoë.png", "Zo+AOs-.png"}, // run followed by a direct character
    {"Zoë-1", "Zo+AOs--1"},     // run followed by "-"
    {"Zoëb", "Zo+AOs-b"},       // run followed by a base64 letter
    {"ë ", "+AOsAIA-"},         // two units in one run
    {"Ring tone", "Ring+ACA-tone"},
    {"a&b", "a+ACY-b"},
    {"a/b", "a/b"},
    {"ë+ë", "+AOs-+-+AOs-"},
    {"日本語", "+ZeVnLIqe-"},
    {"\xF0\x9F\x98\x80.png", "+2D3eAA-.png"}, // outside the basic plane: a surrogate pair
};
} // namespace

TEST(Utf, EncodesAndDecodesBack)
{
    for (const Pair& pair : ENCODINGS)
    {
        const wxString text = U(pair.text);
        EXPECT_EQ(Encode(text), pair.utf7);
        EXPECT_EQ(CUtf::EncodeUtf7(text), pair.utf7);
        EXPECT_EQ(Decode(pair.utf7), text);
    }
}

TEST(Utf, DecodesEveryFormTheRfcAllows)
{
    const Pair forms[] = {
        {"A\xE2\x89\xA2\xCE\x91.", "A+ImIDkQ."},       // run ended by a direct character
        {"Hi Mom -\xE2\x98\xBA-!", "Hi Mom -+Jjo--!"}, // optional direct characters
        {"Zoë", "Zo+AOs"},                             // run ended by the end of the text
        {"Zoë", "+AFoAbwDr-"},                         // direct characters may be encoded too
        {"a+b", "a+-b"},
    };
    for (const Pair& form : forms)
        EXPECT_EQ(Decode(form.utf7), U(form.text)) << form.utf7;
}

TEST(Utf, RejectsTextThatIsNotUtf7)
{
    // Names stored by other tools: a "+" that starts nothing, a run with left-over bits, 8-bit bytes,
    // a lone surrogate.
    for (const char* text : {"C++", "a+b.png", "a+AOsA-", "Zo\xC3\xAB", "+2D0-"})
    {
        wxString out;
        EXPECT_FALSE(CUtf::Utf7ToString(out, text)) << text;
    }
}

TEST(Utf, DecodesAtMost255Characters)
{
    const std::string longName(300, 'a');
    EXPECT_EQ(Decode(longName.c_str()).length(), 255u);
    // The limit counts characters, not bytes.
    std::string longRun = "+";
    for (int i = 0; i < 100; ++i)
        longRun += "AOsA6wDr"; // three "ë" per group
    longRun += "-";
    EXPECT_EQ(Decode(longRun.c_str()), wxString(wxUniChar(0xEB), 255));
}

TEST(Utf, DropsCharactersFromTheStartUntilTheTextFits)
{
    struct Case
    {
        const char* text;
        unsigned long n;
        const char* utf7;
    };
    const Case cases[] = {
        {"abcdefg", 5, "cdefg"},
        {"abcdefg", 7, "abcdefg"},
        {"abc", 0, ""},
        {"ëabc", 5, "abc"},        // "+AOs-abc" needs 8 bytes; dropping "ë" leaves 3
        {"ëëabc", 10, "+AOs-abc"}, // dropping one "ë" shortens the run
        {"a+b", 2, "b"},           // a "+" is never cut in half
        {"", 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Encode(U(c.text), c.n), c.utf7) << c.text << " in " << c.n;
}

TEST(Utf, ArchiveTextFallsBackToUtf8AndLatin1)
{
    struct Case
    {
        std::string bytes;
        const char* text;
    };
    const Case cases[] = {
        {"Zo+AOs-.png", "Zoë.png"},       // well-formed UTF-7
        {"a+b.png", "a+b.png"},           // not UTF-7: taken as it stands
        {"Zo\xC3\xAB.png", "Zoë.png"},    // UTF-8 bytes
        {"Zo\xEB.png", "Zoë.png"},        // neither: ISO-8859-1
        {std::string("ab\0cd", 5), "ab"}, // a NUL ends the text
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUtf::DecodeArchiveText(c.bytes.data(), c.bytes.size()), U(c.text));
    // The length bounds the read when there is no NUL.
    EXPECT_EQ(CUtf::DecodeArchiveText("abcdef", 3), "abc");
}
