// ".hme" home-screen themes: the colour scheme and the provisioning document byte for byte, colour values,
// the provisioning reader's states, a write-then-read round trip, and damaged or incomplete cabinets.
#include "CabThemeTestSupport.h"

#include "formats/HmeColorScheme.h"
#include "formats/HmeFile.h"
#include "formats/HmeProvisioning.h"
#include "formats/WideTskWriter.h"
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "support/ArchiveTestSupport.h"
#include "support/Crlf.h"
#include "support/ThemeMedia.h"

#include <wx/mstream.h>

namespace
{
// The colours that a theme from NewHomeTheme starts with. Tests expect them both after a round
// trip and where a read must leave a colour alone.
const wxColour BACK(0x10, 0x20, 0x30);
const wxColour TITLE(0xff, 0x00, 0x80);
const wxColour TITLE_TEXT(0xfe, 0xfd, 0xfc);

std::string PictureBytes(const wxImage& picture, wxBitmapType type)
{
    wxMemoryOutputStream out;
    picture.SaveFile(out, type);
    // CopyTo fills a buffer that the caller provides, so the string gets its full size first.
    std::string bytes(static_cast<size_t>(out.GetLength()), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

wxColour ParsedColour(const char* value)
{
    // The parser takes attributes as expat passes them: names and values in turn, ended by a null
    // pointer. Without a value the pointer passed starts at that last null, which makes an empty
    // list.
    const char* attributes[] = {"name", "x", "value", value, nullptr};
    return CHmeColorSchemeParser::GetColor(value ? attributes : attributes + 2 + 2);
}

class HmeTest : public CabThemeTest
{
protected:
    // A wallpaper of the theme's own, from a PNG file named sky.png.
    std::string SetSky(CTheme& theme)
    {
        const std::string png = PictureBytes(Plain(120, 160, wxColour(20, 140, 220)), wxBITMAP_TYPE_PNG);
        SetWallpaper(theme, 0, Plain(120, 160, wxColour(20, 140, 220)), "sky.png");
        // The bytes come from the image file the theme now holds, so that a test can compare them
        // with the wallpaper in a written cabinet.
        return std::string(reinterpret_cast<const char*>(theme.GetImageFile(0)->GetData()),
                           theme.GetImageFile(0)->GetSize());
    }

    static std::string Cabinet(const std::vector<std::pair<wxString, std::string>>& members)
    {
        // No clock is set here, so the dates in the bytes can differ from run to run. That does no
        // harm as long as the result is only read and not compared.
        CCab cabinet;
        for (const auto& [name, bytes] : members)
            cabinet.push_back(NewMember(name, bytes));
        return ArchiveBytes(cabinet, wxString());
    }
};

// What NewHomeTheme("A&B") with the wallpaper sky.png must give. The name is escaped in both
// places, the wallpaper appears without its extension, "Copied" carries the colour of "ColorBack",
// and "Dup" is written once for each of its two properties. The lines end in LF here and go
// through Crlf before the comparison.
const char* const SCHEME = R"(<?xml version="1.0"?>
<!-- Created with Morvane Vellumo -->
<colorscheme>
  <title lang="0x0409">A&amp;B</title>
  <scheme><color name="ColorBack" value="#102030"/>
    <color name="ColorTitle" value="#ff0080"/>
    <color name="TitleText" value="#fefdfc"/>
    <color name="Copied" value="#102030"/>
    <color name="Dup" value="#000000"/>
    <color name="Dup" value="#000000"/>
  </scheme>
  <SPThemeInfo>
    <BackgroundDisplay>sky</BackgroundDisplay>
    <BackgroundPct>0</BackgroundPct>
    <BackgroundLight>256</BackgroundLight>
    <AppName>A&amp;B</AppName>
  </SPThemeInfo>
</colorscheme>
)";

// What NewHomeTheme("Blue") with a PNG wallpaper must give. Each file is named twice: the
// FileOperation part ties the installed name to a cabinet member, Blue.png to Blue.001, and the
// last part points to the installed path. A reader has to follow these two steps to get from
// "BgImage" to the bytes.
const char* const SETUP = R"(<?xml version="1.0"?>
<!-- Created with Morvane Vellumo -->
<wap-provisioningdoc>
  <characteristic type="Install">
    <parm name="InstallPhase" value="install"/>
    <parm name="AppName" value="Morvane Vellumo Blue"/>
    <parm name="NumDirs" value="1"/>
    <parm name="NumFiles" value="2"/>
    <parm name="NumRegKeys" value="0"/>
    <parm name="NumRegVals" value="0"/>
    <parm name="NumShortcuts" value="0"/>
  </characteristic>
  <characteristic type="FileOperation">
    <characteristic type="%CE19%\Home" translation="install">
      <characteristic type="MakeDir"/>
      <characteristic type="Blue.png" translation="install">
        <characteristic type="Extract">
          <parm name="Source" value="Blue.001"/>
        </characteristic>
      </characteristic>
      <characteristic type="Blue.scheme.xml" translation="install">
        <characteristic type="Extract">
          <parm name="Source" value="Blue.002"/>
        </characteristic>
      </characteristic>
    </characteristic>
  </characteristic>
  <characteristic type="Registry"/>
  <characteristic type="Home">
    <characteristic type="HKCU\ControlPanel\Home">
      <parm name="BgImage" value="%CE19%\Home\Blue.png" translation="install"/>
      <parm name="ColorScheme" value="%CE19%\Home\Blue.scheme.xml" translation="install"/>
    </characteristic>
  </characteristic>
</wap-provisioningdoc>
)";

// A provisioning document that installs a colour scheme member under the body's parms.
std::string Provisioning(const std::string& body)
{
    return "<?xml version=\"1.0\"?><wap-provisioningdoc>" + body + "</wap-provisioningdoc>";
}

// Ties the installed name s.scheme.xml to the member T.002, the first of the two steps to a colour
// scheme.
const char* const SCHEME_INSTALL = R"(<characteristic type="F"><characteristic type="s.scheme.xml" )"
                                   R"(translation="install"><characteristic type="Extract">)"
                                   R"(<parm name="Source" value="T.002"/></characteristic></characteristic>)"
                                   R"(</characteristic>)";
// The folder "x" is named nowhere in SCHEME_INSTALL, and the pair still works together, so it is
// the last part of the path that finds the mapping.
const char* const SCHEME_USE = R"(<parm name="ColorScheme" value="x\s.scheme.xml" translation="install"/>)";
// Red is neither the starting colour of "ColorBack" nor the blue of the other scheme, so the
// colour tells which member was read.
const std::string RED_SCHEME = R"(<colorscheme><color name="ColorBack" value="#ff0000"/></colorscheme>)";
} // namespace

TEST_F(HmeTest, TheColourSchemeIsWrittenByteForByte)
{
    auto theme = NewHomeTheme("A&B");
    SetSky(*theme);
    CHmeColorSchemeWriter writer;
    writer.Create(*theme);
    EXPECT_EQ(writer.GetText(), Crlf(SCHEME));

    // Without colours and without a wallpaper.
    const auto bare = NewBareHomeTheme();
    // A writer collects its text as it goes, so the second document gets a writer of its own.
    CHmeColorSchemeWriter empty;
    empty.Create(*bare);
    // With no colours the scheme element stays, with a start and an end tag, while the missing
    // wallpaper gives a self-closing BackgroundDisplay.
    EXPECT_NE(empty.GetText().find("\r\n  <scheme></scheme>\r\n"), std::string::npos) << empty.GetText();
    EXPECT_NE(empty.GetText().find("\r\n    <BackgroundDisplay/>\r\n"), std::string::npos);
}

TEST_F(HmeTest, ALongColourTagIsCutAndItsSpecialCharactersEscaped)
{
    CHmeColorSchemeWriter writer;
    writer.AddColor(wxString('t', 120), *wxWHITE);
    writer.AddColor("A&B", *wxBLACK);
    // Of 120 characters 99 remain. The quotes on both sides of the name make the check exact, as a
    // longer or shorter tag would not match.
    EXPECT_NE(writer.GetText().find("<color name=\"" + std::string(99, 't') + "\" value=\"#ffffff\"/>"),
              std::string::npos);
    EXPECT_NE(writer.GetText().find(R"(<color name="A&amp;B" value="#000000"/>)"), std::string::npos);
}

TEST_F(HmeTest, ColourValuesAreReadAsHexadecimalNumbers)
{
    // Leading white space and a "#" or "0x" in either case are passed over, then hexadecimal
    // digits are read up to the first other character, such as the semicolon. The low 24 bits
    // count: "abc" is 0x000abc and gives 0, 10, 188, and "12345678" keeps 0x345678, which gives
    // 52, 86, 120. Text without digits gives black.
    const struct
    {
        const char* value;
        wxColour colour;
    } cases[] = {
        {"#FFaa00", wxColour(255, 170, 0)},  {"  0Xffaa00", wxColour(255, 170, 0)},
        {"ffaa00", wxColour(255, 170, 0)},   {"abc", wxColour(0, 10, 188)},
        {"12345678", wxColour(52, 86, 120)}, {"zz", wxColour(0, 0, 0)},
        {"\t#0000ff;", wxColour(0, 0, 255)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsedColour(c.value), c.colour) << c.value;
    // A missing value gives an invalid colour, which the caller can tell from black. This is what
    // lets a colour element without a value leave the property alone.
    EXPECT_FALSE(ParsedColour(nullptr).IsOk());
}

TEST_F(HmeTest, TheColourSchemeReaderSetsTheFirstPropertyOfEachName)
{
    auto theme = NewHomeTheme("T");
    CHmeColorSchemeParser parser(*theme);
    const std::string document = R"(<colorscheme><scheme>
        <color name="TitleText" value="#010203"/>
        <color name="Dup" value="#040506"/>
        <color name="Copied" value="#070809"/>
        <color name="Nobody" value="#0a0b0c"/>
        <color name="ColorBack"/>
      </scheme><BackgroundDisplay>a&amp;b</BackgroundDisplay></colorscheme>)";
    parser.Parse(CMemoryFile("s", reinterpret_cast<const unsigned char*>(document.data()), document.size()));
    // "TitleText" is the second tag of the pair in property 2, so only the B colour changes and A
    // keeps its start value.
    EXPECT_EQ(theme->GetColorA(2), TITLE);
    EXPECT_EQ(theme->GetColorB(2), wxColour(1, 2, 3));
    // Properties 4 and 5 share the tag "Dup", and the one value in the document goes to the first
    // of them.
    EXPECT_EQ(theme->GetColor(4), wxColour(4, 5, 6));
    EXPECT_EQ(theme->GetColor(5), *wxBLACK);
    // A copy is never set, and a colour without a value keeps its own.
    EXPECT_EQ(theme->GetColor(1), BACK);
    // The pieces of one text, around an entity, are joined.
    EXPECT_EQ(parser.GetBackgroundDisplay(), "a&b");
}

TEST_F(HmeTest, TheProvisioningDocumentIsWrittenByteForByte)
{
    auto theme = NewHomeTheme("Blue");
    // The wallpaper decides the extension: sky.png is installed as Blue.png, with the name taken
    // from the theme.
    SetSky(*theme);
    CHmeWriter writer;
    writer.Create(*theme);
    EXPECT_EQ(writer.GetText(), Crlf(SETUP));

    // Without a wallpaper the installed one is a JPEG; a name with "&" is escaped.
    auto plain = NewHomeTheme("A&B");
    CHmeWriter other;
    other.Create(*plain);
    EXPECT_NE(other.GetText().find(
                  R"(<parm name="BgImage" value="%CE19%\Home\A&amp;B.jpg" translation="install"/>)"),
              std::string::npos)
        << other.GetText();
}

TEST_F(HmeTest, WritingThenReadingGivesBackTheColoursAndTheWallpaper)
{
    auto theme = NewHomeTheme("Blue");
    const std::string sky = SetSky(*theme);
    const std::string bytes = WriteTheme(*theme);
    const auto cabinet = ReadCabinet(bytes);
    // The order counts, since the reader takes the first XML member as the provisioning document.
    EXPECT_EQ(MemberNames(*cabinet), (std::vector<wxString>{"_setup.xml", "Blue.001", "Blue.002"}));
    EXPECT_EQ(MemberBytes(*cabinet, "Blue.001"), sky);
    // GetThemeSize works without the written file and has to match it to the byte.
    EXPECT_EQ(theme->GetFormatFile()->GetThemeSize(*theme), bytes.size());
    EXPECT_EQ(theme->GetFormatFile()->GetXmlCode(theme.get()), wxString());

    auto read = NewHomeTheme("Other");
    // The two colours are changed first, as the new theme starts with the very values that the
    // file holds and an untouched colour would pass for a read one.
    read->SetColor(1, *wxWHITE);
    read->SetColorB(2, *wxWHITE);
    // The log is emptied so that "previews" can be found below only if this read caused it.
    m_log.clear();
    ASSERT_EQ(ReadTheme(*read, bytes), nullptr);
    EXPECT_EQ(read->GetColor(1), BACK);
    EXPECT_EQ(read->GetColorA(2), TITLE);
    EXPECT_EQ(read->GetColorB(2), TITLE_TEXT);
    const CImageFile* wallpaper = read->GetImageFile(0);
    ASSERT_NE(wallpaper, nullptr);
    // The cabinet calls the picture Blue.001 and installs it as Blue.png; the word "sky" is in it
    // only as the BackgroundDisplay of the colour scheme, so the name must come from there.
    EXPECT_EQ(wallpaper->GetName(), "sky.png");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(wallpaper->GetData()), wallpaper->GetSize()), sky);
    EXPECT_NE(std::find(m_log.begin(), m_log.end(), "previews"), m_log.end());

    // With another tag on the first image property no wallpaper is taken.
    auto other = NewHomeTheme("Other", "Wallpaper_image");
    ASSERT_EQ(ReadTheme(*other, bytes), nullptr);
    EXPECT_EQ(other->GetImageFile(0), nullptr);
    EXPECT_EQ(other->GetColor(1), BACK);
}

// A wallpaper of each kind of picture, and none: the default one written in its place reads back as the
// theme's own, "Wallpaper.jpg", which the colour scheme written again names as the wallpaper shown.
TEST_F(HmeTest, OpenedAndSavedAtOnceTheFileHoldsWhatItHeld)
{
    std::vector<MediaFile> wallpapers = PictureFiles("sky", 120, 160, 3);
    // An entry without a name stands for a theme that has no wallpaper.
    wallpapers.push_back({wxString(), std::string()});
    for (const MediaFile& wallpaper : wallpapers)
    {
        SCOPED_TRACE(wallpaper.name.ToStdString());
        auto theme = NewHomeTheme("Blue");
        // A colour other than the one the theme starts with, so that losing it on the way shows as
        // a difference in the colour scheme.
        theme->SetColorA(2, wxColour(1, 2, 3));
        if (!wallpaper.name.empty())
        {
            const CMemoryFile file(wallpaper.name,
                                   reinterpret_cast<const unsigned char*>(wallpaper.bytes.data()),
                                   wallpaper.bytes.size());
            theme->SetImageFile(0, theme->ImportImageFile(file, wxDefaultSize), false);
        }
        const std::string saved = WriteTheme(*theme);

        // A new theme, so that what is saved again has to come from the file and not from the
        // first theme.
        auto reopened = NewHomeTheme("Blue");
        ASSERT_EQ(ReadTheme(*reopened, saved), nullptr);
        const std::string resaved = WriteTheme(*reopened);
        // The members are compared and not the whole files, whose bytes also hold the time of
        // writing. Without a wallpaper Blue.002 differs: the first save has no picture to name,
        // and after reading the default picture belongs to the theme.
        EXPECT_EQ(DifferingMembers(AllMembers(saved), AllMembers(resaved)),
                  wallpaper.name.empty() ? std::vector<std::string>{"Blue.002"} : std::vector<std::string>());
        if (wallpaper.name.empty())
        {
            EXPECT_NE(MemberBytes(*ReadCabinet(resaved), "Blue.002").find("<BackgroundDisplay>Wallpaper<"),
                      std::string::npos);
        }
    }
}

TEST_F(HmeTest, AThemeWithoutWallpaperGetsTheDefaultOne)
{
    auto theme = NewHomeTheme("Blue");
    const std::string bytes = WriteTheme(*theme);
    const wxImage picture = MemberPicture(*ReadCabinet(bytes), "Blue.001");
    EXPECT_EQ(picture.GetSize(), wxSize(120, 160));
    const std::vector<int> mean = MeanColour(picture);
    // JPEG does not keep pixels exactly, so the mean of each channel may be off by 3.
    EXPECT_NEAR(mean[0], 171, 3);
    EXPECT_NEAR(mean[1], 228, 3);
    EXPECT_NEAR(mean[2], 248, 3);
    // The theme itself still has no wallpaper, yet the size must include the default one that is
    // written.
    EXPECT_EQ(theme->GetFormatFile()->GetThemeSize(*theme), bytes.size());

    auto read = NewHomeTheme("Blue");
    ASSERT_EQ(ReadTheme(*read, bytes), nullptr);
    ASSERT_NE(read->GetImageFile(0), nullptr);
    EXPECT_EQ(read->GetImageFile(0)->GetName(), "Wallpaper.jpg");
}

TEST_F(HmeTest, TheReaderTakesOnlyParmsOfCharacteristicsAndTheLatestMapping)
{
    // The reader goes through the document once, so a use can only find mappings that stand before
    // it. Here coloured means that "ColorBack" became red, the colour in T.002; a case with false
    // may leave the start colour or, where T.003 is mapped, give blue.
    const struct
    {
        const char* what;
        std::string document;
        bool coloured;
    } cases[] = {
        {"installed and used",
         Provisioning(std::string(SCHEME_INSTALL) + "<characteristic type=\"R\">" + SCHEME_USE +
                      "</characteristic>"),
         true},
        {"used before it is installed",
         Provisioning(std::string("<characteristic type=\"R\">") + SCHEME_USE + "</characteristic>" +
                      SCHEME_INSTALL),
         false},
        {"a parm directly in the document", Provisioning(std::string(SCHEME_INSTALL) + SCHEME_USE), false},
        {"an unknown element around the parm",
         Provisioning(std::string(SCHEME_INSTALL) + "<characteristic type=\"R\"><other>" + SCHEME_USE +
                      "</other></characteristic>"),
         true},
        {"a later mapping of the same file",
         Provisioning(
             std::string(SCHEME_INSTALL) +
             R"(<characteristic type="s.scheme.xml" translation="install"><parm name="Source" value="T.003"/>)"
             R"(</characteristic><characteristic type="R">)" +
             SCHEME_USE + "</characteristic>"),
         false},
        {"a second source under one install",
         Provisioning(
             R"(<characteristic type="s.scheme.xml" translation="install"><parm name="Source" value="T.003"/>)"
             R"(<parm name="Source" value="T.002"/></characteristic><characteristic type="R">)" +
             std::string(SCHEME_USE) + "</characteristic>"),
         false},
    };
    // T.003 has its own colour, so picking the wrong member differs visibly from picking none.
    const std::string blue = R"(<colorscheme><color name="ColorBack" value="#0000ff"/></colorscheme>)";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto theme = NewHomeTheme("T");
        ASSERT_EQ(
            ReadTheme(*theme, Cabinet({{"_setup.xml", c.document}, {"T.002", RED_SCHEME}, {"T.003", blue}})),
            nullptr);
        const bool red = theme->GetColor(1) == *wxRED;
        const bool unchanged = theme->GetColor(1) == BACK;
        EXPECT_EQ(red, c.coloured);
        // Whatever the document says, the colour must be one of the two schemes' or the theme's
        // own.
        EXPECT_TRUE(red || unchanged || theme->GetColor(1) == *wxBLUE);
        // Not red would also hold if no scheme had been read, so this case also requires the blue
        // of the later mapping.
        if (std::string(c.what) == "a later mapping of the same file")
        {
            EXPECT_EQ(theme->GetColor(1), *wxBLUE);
        }
    }
}

TEST_F(HmeTest, IncompleteCabinetsFailWithFileNotFound)
{
    const std::string scheme = RED_SCHEME;
    // No XML member at all: nothing changes.
    auto theme = NewHomeTheme("T");
    // The wallpaper is there to show that the failed read does not take it away.
    SetSky(*theme);
    auto refused = ReadTheme(*theme, Cabinet({{"T.002", scheme}, {"readme", "x"}}));
    ASSERT_NE(dynamic_cast<CArchiveException*>(refused.get()), nullptr);
    EXPECT_EQ(static_cast<CArchiveException&>(*refused).GetCode(), CArchiveException::FILE_NOT_FOUND);
    EXPECT_NE(theme->GetImageFile(0), nullptr);

    // A mapped member the cabinet lacks: the error leaves the reader after expat has returned, and what was
    // read before it stays.
    const std::string setup = Provisioning(
        std::string(SCHEME_INSTALL) + "<characteristic type=\"R\">" + SCHEME_USE + "</characteristic>" +
        R"(<characteristic type="t.scheme.xml" translation="install"><parm name="Source" value="T.009"/>)"
        R"(</characteristic><characteristic type="R">)"
        R"(<parm name="ColorScheme" value="x\t.scheme.xml" translation="install"/></characteristic>)");
    refused = ReadTheme(*theme, Cabinet({{"_setup.xml", setup}, {"T.002", scheme}}));
    ASSERT_NE(dynamic_cast<CArchiveException*>(refused.get()), nullptr);
    EXPECT_EQ(static_cast<CArchiveException&>(*refused).GetCode(), CArchiveException::FILE_NOT_FOUND);
    // The first scheme's red stays: a failed read does not put the old colours back, so a caller
    // that needs them must keep them itself.
    EXPECT_EQ(theme->GetColor(1), *wxRED);

    // The first XML member in any letter case is the document, whatever it is.
    auto other = NewHomeTheme("T");
    // "notes.XML" stands first and is taken although it provisions nothing. The read succeeds
    // without a look at "_setup.xml", whose missing T.009 would otherwise make it fail.
    ASSERT_EQ(
        ReadTheme(*other, Cabinet({{"notes.XML", "<notes/>"}, {"_setup.xml", setup}, {"T.002", scheme}})),
        nullptr);
    EXPECT_EQ(other->GetColor(1), BACK);
}

TEST_F(HmeTest, TheWideWriterWritesItsInstallationAndTheColours)
{
    // An empty save name still gives the AppName parm, with an empty value.
    auto theme = NewHomeTheme("");
    CWideTskWriter writer;
    writer.Create(*theme);
    EXPECT_NE(writer.GetText().find(R"(<parm name="AppName" value=""/>)"), std::string::npos);
    EXPECT_NE(writer.GetText().find(R"(<parm name="InstallDir" value="%CE1%\" translation="install"/>)"),
              std::string::npos);
    EXPECT_NE(writer.GetText().find(R"(<parm name="BuildNumberMax" value="-536870912"/>)"),
              std::string::npos);

    CWideTskWriter colours;
    colours.AddColor("Red", *wxRED);
    colours.AddColor("White", *wxWHITE);
    colours.AddColor("Black", *wxBLACK);
    // The colour sits in the upper three bytes, red highest, with the lowest byte 0, written as an
    // unsigned decimal. Red is 0xFF000000 = 4278190080 and white is 0xFFFFFF00 = 4294967040.
    for (const char* parm : {R"(<parm name="Red" value="4278190080" datatype="integer"/>)",
                             R"(<parm name="White" value="4294967040" datatype="integer"/>)",
                             R"(<parm name="Black" value="0" datatype="integer"/>)"})
        EXPECT_NE(colours.GetText().find(parm), std::string::npos) << parm;

    // A pair is split by its tags; "Dup" and "Copied" are system colours, and "Col" is too short.
    CWideTskWriter named;
    named.AddNamedColors(*theme);
    CWideTskWriter system;
    system.AddSystemColors(*theme);
    const auto names = [](const std::string& text)
    {
        std::vector<std::string> found;
        // Each hit is six characters long, so the name runs from at + 6 to the next quote. The
        // search goes on from at + 1 and ends when no further name is found.
        for (size_t at = text.find("name=\""); at != std::string::npos; at = text.find("name=\"", at + 1))
            found.push_back(text.substr(at + 6, text.find('"', at + 6) - at - 6));
        return found;
    };
    // Together the two lists hold each colour tag of the theme once for each property that has it,
    // and no tag is in both. The pair in property 2 gives one tag to each list.
    EXPECT_EQ(names(named.GetText()), (std::vector<std::string>{"ColorBack", "ColorTitle"}));
    EXPECT_EQ(names(system.GetText()), (std::vector<std::string>{"TitleText", "Copied", "Dup", "Dup"}));
}
