// The Windows CE setup file of ".tsk" themes: its bytes, the colours it carries and how they come back.
#include "TskTestSupport.h"

#include "formats/Cab.h"
#include "foundation/Exception.h"
#include "support/ArchiveTestSupport.h"
#include "support/LittleEndianBytes.h"

#include <cstring>
#include <map>

namespace
{
// The NUL is added as a character of its own because a string built from a C literal ends at the
// first NUL and would lose it.
std::string Z(const std::string& text)
{
    return text + std::string(1, '\0');
}

// The setup file as the installer expects it, for an application name and the values of the colour keys
// that the theme replaces (by key name; the others keep their defaults).
std::string ExpectedSetupFile(const std::string& name, const std::map<std::string, uint32_t>& colours)
{
    // The length of the name with its NUL, 7 for "Ostrel". The tables behind the name move with
    // it.
    const uint32_t a = static_cast<uint32_t>(name.size() + 1);
    // The end of the 100-byte header, the name and the 8 bytes of "ZORV VL" with its NUL: 115 for
    // "Ostrel". The table offsets are counted from here.
    const uint32_t s = 100 + a + 8;
    std::string file = "MSCE" + Le32(0) + Le32(616 + a) + Le32(0) + Le32(1) + Le32(2577) + Le32(3) + Le32(0) +
                       Le32(100) + Le32(0) + Le32(0) + Le32(0);
    // Counts, from byte 48: five strings, one directory, two files, two registry paths and 16
    // values. The count of values thus lies at byte 56, where ValuesFile puts its own. An entry
    // added to a table below has to be counted here as well.
    file += Le16(5) + Le16(1) + Le16(2) + Le16(2) + Le16(16) + Le16(0);
    // The table offsets, from byte 60, each the one before plus the size of that table: strings
    // take 60 bytes, the directory 8, the files 49, the registry paths 34 and the values 357. The
    // offset of the values lies at byte 76, and the last one, s + 508, is the end of the file.
    file += Le32(s) + Le32(s + 60) + Le32(s + 68) + Le32(s + 117) + Le32(s + 151) + Le32(s + 508);
    file += Le16(100) + Le16(a) + Le16(100 + a) + Le16(8) + Le16(s) + Le16(0) + Le16(0) + Le16(0);
    file += Z(name) + Z("ZORV VL");
    // Strings, the directory "%CE2%", the two files, the two registry paths.
    file += Le16(1) + Le16(6) + Z("%CE2%") + Le16(2) + Le16(9) + Z("Software") + Le16(3) + Le16(10) +
            Z("Microsoft") + Le16(4) + Le16(6) + Z("Color") + Le16(5) + Le16(9) + Z("ThemeGen");
    file += Le16(1) + Le16(4) + Le16(1) + Le16(0);
    // The length of a file name counts its NUL: the 12 characters of "tdywater.jpg" give 13.
    file += Le16(1) + Le16(1) + Le16(1) + Le32(0x40000000) + Le16(13) + Z("tdywater.jpg");
    file += Le16(2) + Le16(1) + Le16(2) + Le32(0x40000000) + Le16(12) + Z("stwater.jpg");
    // A path is a list of string numbers closed by 0, with its length in bytes in front: 2, 3, 4,
    // 5, 0 take 10 bytes and lead from Software to ThemeGen. The second path stops at Color. The
    // values below name their path by its number, 1 or 2.
    file += Le16(1) + Le16(3) + Le16(0) + Le16(10) + Le16(2) + Le16(3) + Le16(4) + Le16(5) + Le16(0);
    file += Le16(2) + Le16(3) + Le16(0) + Le16(8) + Le16(2) + Le16(3) + Le16(4) + Le16(0);
    // The order counts, since the file is compared byte for byte and the values are numbered from
    // 1 as they stand here.
    const struct
    {
        uint16_t path;
        uint32_t type;
        const char* name;
        uint32_t value;
    } keys[] = {
        {2, 1, "14", 0x00000000},      {2, 1, "4", 0x00ECECEC},        {2, 1, "9", 0x00DDDEDD},
        {2, 1, "13", 0x009D9D9C},      {2, 1, "35", 0x00FFFFFF},       {2, 1, "34", 0x004C4C4C},
        {2, 1, "6", 0x004A4AFF},       {2, 1, "39", 0x00E1E1E2},       {2, 1, "5", 0x00FFFFFF},
        {2, 1, "42", 0x7466736D},      {1, 0, "tdywater", 0x74666F73}, {1, 0x10001, "tdywaterPct", 0},
        {1, 0, "stwater", 0x74666F73}, {1, 0x10001, "stwaterPct", 0},  {1, 0x10001, "tdywaterLightDark", 256},
        {1, 0x10001, "stwaterLightDark", 256},
    };
    uint16_t id = 0;
    for (const auto& key : keys)
    {
        const auto colour = colours.find(key.name);
        // A value takes 17 bytes besides its name. The length field covers the name, its NUL and
        // the four value bytes, hence the 5: key "14" writes 7.
        file += Le16(++id) + Le16(key.path) + Le16(0) + Le32(key.type) +
                Le16(static_cast<uint16_t>(strlen(key.name) + 5)) + Z(key.name) +
                Le32(colour == colours.end() ? key.value : colour->second);
    }
    // Checks the tables above against the offsets written by hand in the header: a failure here
    // means that this function disagrees with itself, whatever the program wrote.
    EXPECT_EQ(file.size(), 616 + a);
    return file;
}

// A setup file that holds only the registry values, at the table offset the header names.
std::string ValuesFile(const std::vector<std::pair<std::string, uint32_t>>& values)
{
    // The header is zero but for the count at byte 56 and the table offset at byte 76, so a
    // successful read shows that the reader needs no other field of it.
    std::string file(100, '\0');
    file.replace(56, 2, Le16(static_cast<uint16_t>(values.size())));
    file.replace(76, 4, Le32(100));
    // The first value starts at byte 100, which puts its length at 110 and its name at 112;
    // ValueTablesBeyondTheFileAreRefused patches those places. A value named "5" takes 18 bytes.
    for (const auto& [name, value] : values)
        file += Le16(1) + Le16(2) + Le16(0) + Le32(1) + Le16(static_cast<uint16_t>(name.size() + 5)) + Z(name) +
                Le32(value);
    return file;
}

std::vector<CTskFile::RegistryValue> ReadValues(const std::string& file)
{
    return CTskFile::ReadRegistryValues(reinterpret_cast<const unsigned char*>(file.data()), file.size());
}

// Indexes of the small theme's properties.
enum
{
    // These follow the order of the AddProperty calls in NewSmallTheme and have to change with it.
    BAR = 0,
    BAR_TEXT,
    HIGHLIGHT,
    TODAY_TEXT,
    TODAY_WALLPAPER
};
} // namespace

TEST_F(TskTest, TheSetupFileIsWrittenByteForByte)
{
    auto theme = NewSmallTheme();
    theme->SetColor(BAR, wxColour(0x12, 0x34, 0x56));
    theme->SetColor(BAR_TEXT, wxColour(0xFF, 0x00, 0x80));
    theme->SetColorA(HIGHLIGHT, wxColour(1, 2, 3));
    theme->SetColorB(HIGHLIGHT, wxColour(4, 5, 6));
    theme->SetColor(TODAY_TEXT, wxColour(7, 8, 9));
    // The red byte is the lowest, so the colour 12 34 56 becomes 0x563412. The small theme has no
    // property for the other keys, which must come out with their defaults.
    const std::map<std::string, uint32_t> colours = {
        {"5", 0x563412}, {"9", 0x8000FF}, {"34", 0x030201}, {"35", 0x060504}, {"4", 0x090807}};

    // The name lengths 0, 6 and 24 shift every table by a different amount, which shows whether
    // the offsets follow the name.
    for (const char* name : {"", "Ostrel", "A much longer theme name"})
    {
        SCOPED_TRACE(name);
        theme->SetSaveName(name);
        EXPECT_EQ(SetupFile(*theme), ExpectedSetupFile(name, colours));
    }
    theme->SetSaveName("Ostrel");
    // Sizes as plain numbers, independent of the formula in ExpectedSetupFile: 616 + 7 here, 616 +
    // 1 for the empty name.
    EXPECT_EQ(SetupFile(*theme).size(), 623u);
    theme->SetSaveName("");
    EXPECT_EQ(SetupFile(*theme).size(), 617u);
}

TEST_F(TskTest, TheTskModelWritesItsColoursAndKeepsTheOtherDefaults)
{
    auto theme = NewTskTheme();
    CTskFile& format = Format(*theme);
    const int text = format.GetPropertyId("4", *theme);
    ASSERT_GE(text, 0);
    theme->SetColor(text, wxColour(0x12, 0x34, 0x56));
    const std::string file = SetupFile(*theme);
    std::map<std::string, uint32_t> values;
    for (const auto& value : ReadValues(file))
        values[value.name.ToStdString()] = value.value;

    EXPECT_EQ(values["4"], 0x563412u);
    EXPECT_EQ(values["42"], 0x7466736Du); // the bytes 6D 73 66 74
    EXPECT_EQ(values["tdywaterLightDark"], 256u);
    // Keys without a property in this model are passed over; the others must carry the colour the
    // theme holds, changed or not.
    for (const char* key : {"14", "4", "9", "13", "35", "34", "6", "39", "5"})
    {
        const int property = format.GetPropertyId(key, *theme);
        if (property < 0)
            continue;
        const CTheme::types kind = theme->GetPropertyType(property);
        // Both tags of a pair lead to the same property, so the tag decides which of its two
        // colours the key stands for.
        const wxColour colour = kind != CTheme::TYPE_COLOR_PAIR         ? theme->GetColor(property)
                                : theme->GetColorTagA(property) == key ? theme->GetColorA(property)
                                                                        : theme->GetColorB(property);
        EXPECT_EQ(values[key], CTskFile::ConvertToUint32(colour)) << key;
    }
}

TEST_F(TskTest, ColoursAreTheirRedGreenAndBlueBytes)
{
    EXPECT_EQ(CTskFile::ConvertToUint32(wxColour(0x12, 0x34, 0x56)), 0x563412u);
    // The highest byte is no part of the colour: AB is dropped.
    EXPECT_EQ(CTskFile::ConvertToColor(0xAB563412), wxColour(0x12, 0x34, 0x56));
}

TEST_F(TskTest, PropertiesAreFoundByTheirColourPairOrImageTags)
{
    auto theme = NewSmallTheme();
    const CTskFile& format = Format(*theme);
    EXPECT_EQ(format.GetPropertyId("5", *theme), BAR);
    EXPECT_EQ(format.GetPropertyId("34", *theme), HIGHLIGHT);
    EXPECT_EQ(format.GetPropertyId("35", *theme), HIGHLIGHT);
    EXPECT_EQ(format.GetPropertyId("tdywater_image", *theme), TODAY_WALLPAPER);
    // Tags are compared with their case, and a key that the setup file carries, such as "42", is
    // still not found when no property has it.
    EXPECT_EQ(format.GetPropertyId("TDYWATER_IMAGE", *theme), -1);
    EXPECT_EQ(format.GetPropertyId("42", *theme), -1);
}

TEST_F(TskTest, ReadingWhatWasWrittenRestoresEveryColourOfTheTskModel)
{
    auto written = NewTskTheme();
    for (int i = 0; i < written->GetMaxProperty(); ++i)
    {
        // Green falls by one with each property, so two properties mixed up on the way show as
        // different colours even where red wraps around at 256.
        const wxColour colour(static_cast<unsigned char>(10 * i), static_cast<unsigned char>(200 - i), 77);
        if (written->GetPropertyType(i) == CTheme::TYPE_COLOR)
            written->SetColor(i, colour);
        else if (written->GetPropertyType(i) == CTheme::TYPE_COLOR_PAIR)
        {
            written->SetColorA(i, colour);
            // A darker second colour, so that an exchange of the pair's halves is noticed.
            written->SetColorB(i, colour.ChangeLightness(50));
        }
    }
    // A fresh theme starts from the model's defaults, so the colours compared below can have come
    // from the file alone.
    auto read = NewTskTheme();
    ASSERT_FALSE(ReadTheme(*read, WriteTheme(*written)));
    const CTskFile& format = Format(*read);
    for (const char* key : {"14", "4", "9", "13", "35", "34", "6", "39", "5"})
    {
        const int property = format.GetPropertyId(key, *read);
        if (property < 0)
            continue;
        SCOPED_TRACE(key);
        if (read->GetPropertyType(property) == CTheme::TYPE_COLOR)
            EXPECT_EQ(read->GetColor(property), written->GetColor(property));
        else if (read->GetColorTagA(property) == key)
            EXPECT_EQ(read->GetColorA(property), written->GetColorA(property));
        else
            EXPECT_EQ(read->GetColorB(property), written->GetColorB(property));
    }
}

TEST_F(TskTest, WithoutAKey34TheHighlightTakesTheNavigationBarColours)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<std::string, uint32_t>> values;
        wxColour highlight, highlightText;
    };
    // In the second case the bar keeps its 9, 9, 9 and 8, 8, 8, and the highlight takes those. In
    // the third, key 34 is present, so colour B stays at 7, 7, 7 although no key 35 sets it. In
    // the last, 0x0C0B0A gives 10, 11, 12, and key 35 standing before key 34 makes no difference.
    const Case cases[] = {
        {"no key 34: the bar's colours", {{"5", 0x030201}, {"9", 0x060504}}, wxColour(1, 2, 3), wxColour(4, 5, 6)},
        {"keys matching no property", {{"77", 0x030201}}, wxColour(9, 9, 9), wxColour(8, 8, 8)},
        {"a key 34, whatever its value", {{"34", 0}, {"5", 0x030201}}, wxColour(0, 0, 0), wxColour(7, 7, 7)},
        {"a key 35 sets colour B only", {{"35", 0x0C0B0A}, {"34", 0x0F0E0D}}, wxColour(13, 14, 15),
         wxColour(10, 11, 12)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto theme = NewSmallTheme();
        // Bar and highlight start with different colours, so each expected result tells where it
        // was taken from.
        theme->SetColor(BAR, wxColour(9, 9, 9));
        theme->SetColor(BAR_TEXT, wxColour(8, 8, 8));
        theme->SetColorA(HIGHLIGHT, wxColour(0, 0, 0));
        theme->SetColorB(HIGHLIGHT, wxColour(7, 7, 7));
        auto cabinet = std::make_unique<CCab>();
        const std::string file = ValuesFile(c.values);
        cabinet->push_back(NewMember("Theme000.000", file));
        wxMemoryOutputStream out;
        cabinet->Write(out, wxString());
        std::string bytes(static_cast<size_t>(out.GetLength()), '\0');
        out.CopyTo(bytes.data(), bytes.size());

        // The SetColor calls above may have left lines in the log; what follows is to come from
        // the read.
        m_log.clear();
        ASSERT_FALSE(ReadTheme(*theme, bytes));
        EXPECT_EQ(theme->GetColorA(HIGHLIGHT), c.highlight);
        EXPECT_EQ(theme->GetColorB(HIGHLIGHT), c.highlightText);
        // The previews are updated after the last property announcement, when the theme is
        // complete.
        EXPECT_EQ(m_log.back(), "previews");
    }
}

TEST_F(TskTest, ValueTablesBeyondTheFileAreRefused)
{
    const std::string good = ValuesFile({{"5", 1}, {"9", 2}});
    ASSERT_EQ(ReadValues(good).size(), 2u);
    EXPECT_EQ(ReadValues(good)[1].name, "9");
    EXPECT_EQ(ReadValues(good)[1].value, 2u);
    auto patched = [&](size_t at, const std::string& bytes)
    {
        // Overwrites bytes in place, so the size stays at 136 and a case differs from the good
        // file in the patched field.
        std::string copy = good;
        copy.replace(at, bytes.size(), bytes);
        return copy;
    };
    // The header needs 100 bytes, so 99 are one too few. The patched offset 0xFFF0 is 65520 in a
    // file of 136 bytes. A length of 5 is an empty name's NUL and four value bytes, so 4 cannot
    // hold a value. "5x" overwrites the NUL behind the name while the length stays 6.
    const std::pair<const char*, std::string> cases[] = {
        {"shorter than the header", good.substr(0, 99)},
        {"a table offset beyond the file", patched(76, Le16(0xFFF0))},
        {"more values than the table holds", patched(56, Le16(3))},
        {"a value cut off", good.substr(0, good.size() - 1)},
        {"a length below 5", patched(110, Le16(4))},
        {"a length beyond the file", patched(110, Le16(0xFFFF))},
        {"a name without its terminator", patched(112, "5x")},
    };
    for (const auto& [what, file] : cases)
    {
        SCOPED_TRACE(what);
        const auto refused = CatchException<CArchiveException>([&] { ReadValues(file); });
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->GetCode(), CArchiveException::GARBLED);
    }
}
