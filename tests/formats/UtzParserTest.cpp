/*
 * Runs short theme descriptions through CUtzParser and checks what comes out: the state the parser
 * ends in, the values and files set in the theme, the elements it keeps, its warnings and its
 * messages. The fixture has one helper for each way of parsing, archive bytes with ParseArchive
 * and edited text with ParseText. Both write into the same theme and the same list of kept
 * elements, so results of several parses in one test add up unless the test replaces m_theme. Most
 * expectations turn on three choices: archive or text mode, versioned or unversioned root, and
 * known or unknown id.
 */
#include "formats/UtzParser.h"
#include "formats/UtzTestSupport.h"
#include "foundation/XmlElement.h"
#include "foundation/Zip.h"
#include "support/TempDir.h"

#include <wx/colour.h>

using namespace utz_test;

namespace
{
// Each test starts with SmallTheme(true), the model that a version 3.0 root matches. Tests of the
// unversioned layout usually swap in SmallTheme(false) first, because a mismatch adds a version
// warning in text mode or a version message in archive mode.
class UtzParserTest : public UtzTest
{
protected:
    void SetUp() override
    {
        UtzTest::SetUp();
        m_theme = SmallTheme(true);
    }
    void TearDown() override
    {
        // The parser fills m_kept with raw pointers that the fixture must delete; the temporary
        // unique_ptr does that at the end of each round. The list still holds the old pointers
        // afterwards, so nothing may read it after this loop.
        for (VL::XmlElement* element : m_kept)
            std::unique_ptr<VL::XmlElement> owned(element);
        // The theme goes before the base class is torn down, the reverse of the order in SetUp,
        // and before m_archive, which lives until the fixture itself is destroyed.
        m_theme.reset();
        UtzTest::TearDown();
    }

    // Parses the description in archive mode, with the members in the archive; answers the state it ends in.
    int ParseArchive(const std::string& xml,
                     const std::vector<std::pair<std::string, std::string>>& members = {})
    {
        // With no members given, a single empty member "x" stands in, so the archive always has an
        // entry but none that a description here asks for. The archive is a member of the fixture
        // because tests read the theme's files after this method has returned.
        m_archive = ReadZip(
            MakeZip(members.empty() ? std::vector<std::pair<std::string, std::string>>{{"x", ""}} : members));
        // Passing an archive to the constructor is what selects archive mode; ParseText uses the
        // constructor without one.
        CUtzParser parser(*m_theme, Format(*m_theme), *m_archive, &m_kept);
        const std::string text = xml;
        // The bytes go in as they are, without conversion and without the closing zero, so a test
        // can pass text that isn't valid UTF-8. The local string keeps them alive for the whole
        // call.
        parser.Parse(
            CMemoryFile("Theme.xml", reinterpret_cast<const unsigned char*>(text.data()), text.size()));
        // A description that breaks off early raises nothing in archive mode, so the state shows
        // how deep the parser stood when the input ended.
        return parser.GetState();
    }
    // Parses edited text; answers the warnings.
    wxArrayString ParseText(const std::string& xml)
    {
        CUtzParser parser(*m_theme, &m_kept);
        wxArrayString warnings;
        // The text must be valid UTF-8, since wxString::FromUTF8 gives an empty string otherwise.
        // Malformed XML makes this call throw, and then no warnings are returned.
        parser.Parse(wxString::FromUTF8(xml), &warnings);
        return warnings;
    }
    // Finds the kept group by its tag, such as "skins" or "colors". Callers check for null before
    // they look at the children.
    VL::XmlElement* Kept(const char* group) { return VL::XmlElement::GetByTag(m_kept, group); }

    std::unique_ptr<CTheme> m_theme;
    std::unique_ptr<CZip> m_archive;
    // Owned by the fixture and shared by the parses of one test; TearDown frees the elements.
    std::list<VL::XmlElement*> m_kept;
};

// Both roots are left open so that a test can append its content and, where it matters, the
// closing tag.
const std::string V = "<theme version=\"3.0\">";
const std::string U = "<theme>";
} // namespace

// Some rows differ in ways that are easy to miss. A patch with the unknown id "Nope" still enters
// STATE_PATCH, while a wallpaper with the id "Unknown" stays in STATE_WALLPAPERS. An element such
// as darkColor or previewText has no state of its own, so its parent's state remains. Inside
// "bogus" the root's state still applies, so "skins" is accepted there, but inside "screenSaver"
// it is not.
TEST_F(UtzParserTest, StatesFollowTheNestingInBothLayouts)
{
    // Each row is the start of a document; the parse stops at its end in the state the table gives.
    const struct
    {
        std::string document;
        int state;
    } rows[] = {
        {"", CUtzParser::STATE_START},
        {V, CUtzParser::STATE_THEME},
        {V + "</theme>", CUtzParser::STATE_START},
        {V + "<condensedColorScheme>", CUtzParser::STATE_COLOR_SCHEME},
        {V + "<condensedColorScheme><darkColor>", CUtzParser::STATE_COLOR_SCHEME},
        {V + "<condensedColorScheme></condensedColorScheme>", CUtzParser::STATE_THEME},
        {V + "<preview>", CUtzParser::STATE_PREVIEW},
        {V + "<preview><previewText>", CUtzParser::STATE_PREVIEW},
        {V + "<preview></preview>", CUtzParser::STATE_THEME},
        {V + "<screenSaver>", CUtzParser::STATE_SCREEN_SAVER},
        {V + "<screenSaver>a.png</screenSaver>", CUtzParser::STATE_THEME},
        {V + "<colors id=\"FcStandby\">", CUtzParser::STATE_COLORS},
        {V + "<colors></colors>", CUtzParser::STATE_THEME},
        {V + "<skins>", CUtzParser::STATE_SKINS},
        {V + "<skins><skin id=\"ListBox\">", CUtzParser::STATE_SKIN},
        {V + "<skins><skin id=\"ListBox\"><patch id=\"Back\">", CUtzParser::STATE_PATCH},
        {V + "<skins><skin id=\"ListBox\"><patch id=\"Nope\">", CUtzParser::STATE_PATCH},
        {V + "<skins><skin id=\"ListBox\"><patch id=\"Back\"></patch>", CUtzParser::STATE_SKIN},
        {V + "<skins><skin id=\"ListBox\"></skin>", CUtzParser::STATE_SKINS},
        {V + "<skins></skins>", CUtzParser::STATE_THEME},
        // The version-3.0 layout: items in their containers.
        {V + "<wallpapers>", CUtzParser::STATE_WALLPAPERS},
        {V + "<wallpapers><wallpaper id=\"Standby\" file=\"w.png\">", CUtzParser::STATE_WALLPAPER},
        {V + "<wallpapers><wallpaper id=\"Standby\" file=\"w.png\"/>", CUtzParser::STATE_WALLPAPERS},
        {V + "<wallpapers><wallpaper id=\"Unknown\" file=\"w.png\">", CUtzParser::STATE_WALLPAPERS},
        {V + "<wallpapers></wallpapers>", CUtzParser::STATE_THEME},
        {V + "<systemSounds>", CUtzParser::STATE_SOUNDS},
        {V + "<systemSounds><systemSound id=\"Ringtone\" file=\"r.mp3\">", CUtzParser::STATE_SOUND},
        {V + "<systemSounds><systemSound id=\"Ringtone\" file=\"r.mp3\"/>", CUtzParser::STATE_SOUNDS},
        {V + "<systemSounds></systemSounds>", CUtzParser::STATE_THEME},
        // The unversioned layout: items under the root; an unknown id leaves the state alone.
        {U + "<wallpaper id=\"Standby\">", CUtzParser::STATE_WALLPAPER},
        {U + "<wallpaper id=\"Standby\">w.png</wallpaper>", CUtzParser::STATE_THEME},
        {U + "<wallpaper id=\"Unknown\">", CUtzParser::STATE_THEME},
        {U + "<systemSound id=\"Ringtone\">", CUtzParser::STATE_SOUND},
        {U + "<systemSound id=\"Ringtone\">r.mp3</systemSound>", CUtzParser::STATE_THEME},
        // An item of the other layout still returns to where it stood.
        {V + "<wallpaper id=\"Standby\">w.png</wallpaper>", CUtzParser::STATE_THEME},
        {U + "<wallpapers><wallpaper id=\"Standby\" file=\"w.png\"/>", CUtzParser::STATE_WALLPAPERS},
        // Misplaced elements change nothing: their children count as their parent's.
        {V + "<skins><patch id=\"Back\">", CUtzParser::STATE_SKINS},
        {V + "<bogus><skins>", CUtzParser::STATE_SKINS},
        {V + "<screenSaver><skins>", CUtzParser::STATE_SCREEN_SAVER},
        {"<bogus>", CUtzParser::STATE_START},
    };
    // The rows share one theme, which is fine because only the final state is compared. The
    // document is printed on failure to tell which row it was.
    for (const auto& row : rows)
        EXPECT_EQ(ParseArchive(row.document), row.state) << row.document;
}

TEST_F(UtzParserTest, TagNamesOfTheStates)
{
    EXPECT_EQ(CUtzParser::GetTagName(CUtzParser::STATE_PATCH), "patch");
    EXPECT_EQ(CUtzParser::GetTagName(CUtzParser::STATE_WALLPAPERS), "wallpapers");
    EXPECT_EQ(CUtzParser::GetTagName(CUtzParser::STATE_START), "");
    // A number without a tag gives the same empty string as STATE_START, so an empty name alone
    // doesn't identify the start state.
    EXPECT_EQ(CUtzParser::GetTagName(13), "");
}

TEST_F(UtzParserTest, FilesComeFromTheArchiveByLayout)
{
    const std::string png = BytesOf(Png("w.png"));
    // Version-3.0 layout: the file attribute names the member.
    ParseArchive(V + "<wallpapers><wallpaper id=\"Standby\" file=\"w.png\"/></wallpapers>"
                     "<systemSounds><systemSound id=\"Ringtone\" file=\"r.mp3\"/></systemSounds></theme>",
                 {{"w.png", png}, {"r.mp3", "ID3"}});
    // The fatal check comes first because the next line dereferences the pointer.
    ASSERT_NE(m_theme->GetImageFile(STANDBY_WALLPAPER), nullptr);
    EXPECT_EQ(m_theme->GetImageFile(STANDBY_WALLPAPER)->GetName(), "w.png");
    ASSERT_NE(m_theme->GetSoundFile(RING_SOUND), nullptr);
    EXPECT_EQ(BytesOf(*m_theme->GetSoundFile(RING_SOUND)), "ID3");

    // Unversioned layout: the text names the member.
    m_theme = SmallTheme(false);
    // The new theme has no files from the first parse, and other ids are used, so these results
    // can only come from the element text.
    ParseArchive(
        U + "<wallpaper id=\"Menu\">w.png</wallpaper><systemSound id=\"Alarm\">r.mp3</systemSound></theme>",
        {{"w.png", png}, {"r.mp3", "ID3"}});
    ASSERT_NE(m_theme->GetImageFile(MENU_WALLPAPER), nullptr);
    EXPECT_EQ(m_theme->GetImageFile(MENU_WALLPAPER)->GetName(), "w.png");
    ASSERT_NE(m_theme->GetSoundFile(ALARM_SOUND), nullptr);
}

TEST_F(UtzParserTest, ArchiveModeNeverReadsFilesFromDisk)
{
    TempDir folder;
    const std::string path = folder / "outside.png";
    WriteFileBytes(path, BytesOf(Png("outside.png")));
    // The file really exists on disk, so only the mode can keep it out. It is named once under a
    // known id and once under an unknown one, to cover both paths through the parser.
    ParseArchive(V + "<wallpapers><wallpaper id=\"Standby\" file=\"" + path +
                 "\"/><wallpaper id=\"Odd\" file=\"" + path + "\"/></wallpapers></theme>");
    EXPECT_EQ(m_theme->GetImageFile(STANDBY_WALLPAPER), nullptr);
    // The image list must be empty too: checking the Standby slot alone would not show an image
    // loaded for the unknown id "Odd".
    EXPECT_TRUE(Format(*m_theme).GetImageList().empty());
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(UtzParserTest, ValuesOfTheRecognisedElements)
{
    ParseArchive(V + R"(
<preview><previewText>Hi &amp; there</previewText></preview>
<colors id="FcStandby"><textColor id="Idle_text" text="#AbCdEf" outline="#000001"/></colors>
<condensedColorScheme><darkColor background="#102030" text="#zz0000"/></condensedColorScheme>
<skins><skin id="ListBox">
  <skinText id="Item" style="Outline" textColor="#010203" outlineColor="#040506" shadowColor="bad"/>
  <patch id="Back"><drawProperties drawMode="Tile" leftMargin="7" rightMargin="x" topMargin="-2"/></patch>
  <patch id="Sel"><drawProperties drawMode="tile"/></patch>
</skin></skins></theme>)");
    // The entity is decoded before the text is stored.
    EXPECT_EQ(m_theme->GetPreviewText(PREVIEW), "Hi & there");
    // Hex digits count in either case: "#AbCdEf" gives 0xab, 0xcd, 0xef.
    EXPECT_EQ(m_theme->GetColorA(IDLE_COLOR), wxColour(0xab, 0xcd, 0xef));
    EXPECT_EQ(m_theme->GetColorB(IDLE_COLOR), wxColour(0, 0, 1));
    EXPECT_EQ(m_theme->GetColorA(DARK_SCHEME), wxColour(0x10, 0x20, 0x30));
    EXPECT_EQ(m_theme->GetColorB(DARK_SCHEME), wxColour(0, 0, 0)); // unusable: unchanged
    EXPECT_EQ(m_theme->GetTextStyle(LIST_ITEM_TEXT), 2);
    EXPECT_EQ(m_theme->GetOutlineColor(LIST_ITEM_TEXT), wxColour(4, 5, 6));
    EXPECT_EQ(m_theme->GetShadowColor(LIST_ITEM_TEXT), wxColour(0, 0, 0));
    EXPECT_EQ(m_theme->GetDrawMode(LIST_BACK_PATCH), PATCH_DRAW_TILE);
    EXPECT_EQ(m_theme->GetLeftMargin(LIST_BACK_PATCH), 7);
    // The margin "x" is not a number and reads as 0, while the negative "-2" below is taken as it
    // is.
    EXPECT_EQ(m_theme->GetRightMargin(LIST_BACK_PATCH), 0);
    EXPECT_EQ(m_theme->GetTopMargin(LIST_BACK_PATCH), -2);
    EXPECT_EQ(m_theme->GetDrawMode(LIST_SEL_PATCH), PATCH_DRAW_NORMAL); // names are case-sensitive
    // All ids used above are known to the theme, so nothing is left over to keep.
    EXPECT_TRUE(m_kept.empty());
}

// Several bad rows have the right length of seven characters and fail for one character only.
// "#0x1234", "# 12345" and "#-12345" matter most: a conversion in the manner of strtol accepts a
// prefix, a leading space or a sign, so checking the length and then converting would let them
// through.
TEST_F(UtzParserTest, OnlyHashAndSixHexDigitsMakeAColour)
{
    const struct
    {
        const char* text;
        bool sets;
    } rows[] = {{"#a1B2c3", true},  {"#FFFFFF", true},  {"#12345", false},  {"#1234567", false},
                {"a1b2c3d", false}, {"#12zz56", false}, {"#0x1234", false}, {"# 12345", false},
                {"#-12345", false}, {"", false}};
    for (const auto& row : rows)
    {
        m_theme = SmallTheme(true);
        // The starting colour differs from the result of each valid row, so any change shows that
        // the text was accepted. It also differs from black, so resetting the colour on bad input
        // would be noticed.
        m_theme->SetColorA(IDLE_COLOR, wxColour(9, 9, 9));
        ParseArchive(V + "<colors><textColor id=\"Idle_text\" text=\"" + row.text + "\"/></colors></theme>");
        EXPECT_EQ(m_theme->GetColorA(IDLE_COLOR) != wxColour(9, 9, 9), row.sets) << row.text;
    }
}

TEST_F(UtzParserTest, AuthorsComeFromTheRootAndAbsentOnesAreEmptied)
{
    m_theme->SetAuthorValue(EMAIL, "old");
    // The byte 0xEB alone is not valid UTF-8, yet the expected name is "Zoë": archive mode has to
    // read it as a single-byte Latin character. The root has no e-mail attribute, so the old value
    // must be emptied rather than left.
    ParseArchive("<theme version=\"3.0\" author=\"Zo\xEB\"></theme>");
    EXPECT_EQ(m_theme->GetAuthorValue(AUTHOR), wxString::FromUTF8("Zoë"));
    EXPECT_EQ(m_theme->GetAuthorValue(EMAIL), "");
}

TEST_F(UtzParserTest, CopiesAndTransparentPatchesAreSkippedSilently)
{
    // Text mode is used because it reports problems: neither the ids nor the absent files x.png
    // and y.png may cause a warning.
    const wxArrayString warnings = ParseText(V + R"(<skins><skin id="Menu">
<skinText id="TitleCopy" style="Normal" textColor="#000000"/>
<patch id="BackCopy" file="x.png"><drawProperties drawMode="Tile"/></patch>
<patch id="Clear" file="y.png"><drawProperties drawMode="Tile"/></patch>
</skin></skins></theme>)");
    // The streamed warnings[0] is evaluated only when the check fails, and then the array has at
    // least one entry.
    EXPECT_TRUE(warnings.empty()) << warnings[0];
    EXPECT_TRUE(m_kept.empty());
    // The draw properties inside the skipped patch must be skipped with it; otherwise the mode
    // would be Tile.
    EXPECT_EQ(m_theme->GetDrawMode(MENU_CLEAR), PATCH_DRAW_NORMAL);
}

TEST_F(UtzParserTest, UnknownSkinPartsAreKeptUnderTheirSkin)
{
    // "ListBox" is a known skin, but only its unknown parts are kept, under a copy of the skin
    // element. "Gone" appears twice, with one patch each, to show that equal ids are merged.
    ParseArchive(V + R"(<skins>
<skin id="ListBox">
  <skinText id="Title" style="Normal" textColor="#000000"/>
  <patch id="Odd1" file="o1.png"><drawProperties drawMode="Tile" leftMargin="1" rightMargin="2" topMargin="3" bottomMargin="4"/></patch>
  <patch id="Odd2" file="o2.png"><drawProperties drawMode="Normal" leftMargin="0" rightMargin="0" topMargin="0" bottomMargin="0"/></patch>
</skin>
<skin id="Gone"><patch id="A" file="a.png"/></skin>
<skin id="Gone"><patch id="B" file="b.png"/></skin>
</skins></theme>)");
    VL::XmlElement* skins = Kept("skins");
    ASSERT_NE(skins, nullptr);
    ASSERT_EQ(skins->GetChildren().size(), 2u); // one kept skin per id
    const VL::XmlElement& listBox = *skins->GetChildren()[0];
    EXPECT_EQ(listBox.GetValue("id"), "ListBox");
    // "Title" is a skin text of another skin: kept here, under the current skin.
    ASSERT_EQ(listBox.GetChildren().size(), 3u);
    EXPECT_EQ(listBox.GetChildren()[0]->GetTag(), "skinText");
    EXPECT_EQ(listBox.GetChildren()[0]->GetValue("id"), "Title");
    // Each unknown patch keeps its own draw properties.
    const VL::XmlElement& odd1 = *listBox.GetChildren()[1];
    ASSERT_EQ(odd1.GetChildren().size(), 1u);
    EXPECT_EQ(odd1.GetChildren()[0]->GetValue("drawMode"), "Tile");
    // The properties of "Odd2" are kept although they are just "Normal" and zeros.
    EXPECT_EQ(listBox.GetChildren()[2]->GetChildren().size(), 1u);
    // Patches "A" and "B" came from two separate "Gone" elements and end up under one.
    EXPECT_EQ(skins->GetChildren()[1]->GetChildren().size(), 2u);
}

TEST_F(UtzParserTest, TextModeWarnsWithLineNumbers)
{
    const wxArrayString warnings = ParseText(R"(<theme>
<skins><patch id="Back"/></skins>
<wallpapers><wallpaper id="Odd"/></wallpapers>
<condensedColorScheme><oddColor background="#000000" text="#ffffff"/></condensedColorScheme>
<screenSaver>missing.png</screenSaver>
</theme>)");
    const wxString expected[] = {
        "Warning (1): XML file version doesn't match the currnetly selected phone",
        "Warning (2): Tag 'patch' is not allowed inside tag 'skins'.",
        "Warning (3): Missing attribute 'file' for 'wallpaper'",
        "Warning (3): Element with unknown id 'Odd' inside tag 'wallpapers'. It will be ignored by Vellumo "
        "but "
        "saved to theme file.",
        "Warning (4): Element with unknown id 'oddColor' inside tag 'condensedColorScheme'. It will be "
        "ignored by "
        "Vellumo but saved to theme file.",
        "Warning (5): File 'missing.png' not found for 'screenSaver'",
    };
    // The count is checked fatally first, so the loop can't run past the end of the expected
    // table. Whole strings are compared, so a change of wording in the parser needs the same
    // change here.
    ASSERT_EQ(warnings.size(), std::size(expected));
    for (size_t i = 0; i < warnings.size(); ++i)
        EXPECT_EQ(warnings[i], expected[i]);
    // The file's missing version becomes the theme's.
    EXPECT_EQ(m_theme->GetVersionOverride(), nullptr);
    // In text mode the version conflict goes into the warnings and no message is shown.
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(UtzParserTest, TextModeTakesTheFileVersionAndFindsTheThemesFiles)
{
    m_theme = SmallTheme(false);
    const CImageFile* wall = SetPng(*m_theme, STANDBY_WALLPAPER, "wall.png");
    // Empties the slot while the theme still holds the file, so the parser has to find "wall.png"
    // by name among the theme's files.
    m_theme->SetImageFile(STANDBY_WALLPAPER, nullptr, false);
    const wxArrayString warnings =
        ParseText("<theme version=\"3.0\"><wallpapers>"
                  "<wallpaper id=\"Menu\" file=\"wall.png\"/></wallpapers></theme>");
    // The version warning is the only one; a failed search would have added a "not found" warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Warning (1): XML file version doesn't match the currnetly selected phone");
    ASSERT_NE(m_theme->GetVersionOverride(), nullptr);
    EXPECT_STREQ(m_theme->GetVersionOverride(), "3.0");
    // Comparing pointers shows that the existing file object is reused, not loaded again.
    EXPECT_EQ(m_theme->GetImageFile(MENU_WALLPAPER), wall);
}

TEST_F(UtzParserTest, VersionConflictIsShownOnceInArchiveMode)
{
    // The theme is the version 3.0 model and the root has no version, which is one direction of
    // the conflict; the second half of the test covers the other.
    ParseArchive("<theme></theme>");
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text,
              "You are trying to load a Haldon/Brevik theme.\nHaldon/Brevik themes are not "
              "compatible with\nMorvane Quirren version 3.0 themes.\nMorvane Vellumo will "
              "import and try to convert the theme.");
    EXPECT_EQ(m_messages[0].caption, "Theme Version Conflict");
    EXPECT_EQ(m_messages[0].style, 0x104);

    // Messages collect over the whole test, so the first one must go before the second parse is
    // counted.
    m_messages.clear();
    m_theme = SmallTheme(false);
    ParseArchive("<theme version=\"3.0\"></theme>");
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text,
              "You are trying to load a version 3.0 theme.\nVersion 3.0 themes are not "
              "compatible with\nMorvane Marrok themes.\nMorvane Vellumo will import and try "
              "to convert the theme.");
    // Archive mode keeps the model's version.
    EXPECT_EQ(m_theme->GetVersionOverride(), nullptr);
}

TEST_F(UtzParserTest, UnknownItemsDirectlyUnderTheRootAreDropped)
{
    m_theme = SmallTheme(false);
    // The theme matches the unversioned root, so even a version warning would be wrong here.
    // Unlike an unknown wallpaper inside "wallpapers", these items are neither reported nor kept,
    // and their absent files are not reported either.
    const wxArrayString warnings = ParseText(
        "<theme><wallpaper id=\"Odd\">x.png</wallpaper><systemSound id=\"Odd\">y.amr</systemSound></theme>");
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(m_kept.empty());
}

TEST_F(UtzParserTest, UnknownSystemColoursAreKeptWithTheirId)
{
    ParseArchive(
        V + "<colors><textColor id=\"Odd_text\" text=\"#010101\" outline=\"#020202\"/></colors></theme>");
    // The element is kept under a "colors" group with its attributes as written, so the outline is
    // still the text "#020202" and not a colour value.
    VL::XmlElement* colors = Kept("colors");
    ASSERT_NE(colors, nullptr);
    ASSERT_EQ(colors->GetChildren().size(), 1u);
    EXPECT_EQ(colors->GetChildren()[0]->GetValue("id"), "Odd_text");
    EXPECT_EQ(colors->GetChildren()[0]->GetValue("outline"), "#020202");
}

TEST_F(UtzParserTest, MalformedXmlStopsSilentlyInArchiveModeAndThrowsInTextMode)
{
    // The closing tag doesn't match the open "skins", so parsing stops there. The preview text was
    // read before that point and stays in the theme.
    ParseArchive(V + "<preview><previewText>kept</previewText></preview><skins></theme>");
    EXPECT_EQ(m_theme->GetPreviewText(PREVIEW), "kept");
    try
    {
        ParseText(V + "<skins></theme>");
        // Reached only if nothing was thrown, so a parser that accepts the text fails the test.
        FAIL() << "no exception";
    }
    catch (CException* exception)
    {
        // The exception is thrown as a pointer, so whoever catches it has to delete it.
        std::unique_ptr<CException> owned(exception);
        EXPECT_NE(dynamic_cast<CXmlException*>(exception), nullptr);
    }
}

TEST_F(UtzParserTest, TextModeImportsFilesNamedByPath)
{
    TempDir folder;
    const std::string path = folder / "ring.amr";
    WriteFileBytes(path, "#!AMR\n");
    m_theme = SmallTheme(false);
    // The same path is used in both layouts, as element text for the sound and as the file
    // attribute for the wallpaper. Text mode may read from disk, unlike archive mode.
    const wxArrayString warnings = ParseText("<theme><systemSound id=\"Ringtone\">" + path +
                                             "</systemSound>"
                                             "<wallpapers><wallpaper id=\"Odd\" file=\"" +
                                             path + "\"/></wallpapers></theme>");
    // One warning also means that the path was found both times, since a missing file would be
    // reported as well.
    ASSERT_EQ(warnings.size(), 1u); // the kept wallpaper's unknown id
    ASSERT_NE(m_theme->GetSoundFile(RING_SOUND), nullptr);
    EXPECT_EQ(BytesOf(*m_theme->GetSoundFile(RING_SOUND)), "#!AMR\n");
}
