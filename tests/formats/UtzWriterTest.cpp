/*
 * Checks the XML description that CUtzWriter makes of a theme, mostly by comparing text. Describe
 * runs a new writer over a small theme, and the tests compare the whole result with a golden text
 * or search it for pieces. Elements that match no property are built by Element and handed to the
 * theme, to see where the writer puts them back. Expected text with line breaks goes through Crlf,
 * because the writer's line ends differ from those of the literals.
 */
#include "formats/UtzWriter.h"
#include "formats/UtzTestSupport.h"
#include "foundation/Constants.h"
#include "foundation/XmlElement.h"

#include <wx/colour.h>

using namespace utz_test;

namespace
{
// The description of the filled small theme of a version-3.0 model, written out by hand.
const char* const VERSIONED_GOLDEN = R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<!-- Created with Morvane Vellumo -->
<theme xmlns="http://www.keltoplatform.example/xml/theme" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://www.keltoplatform.example/xml/theme theme.xsd" title="MyTheme" version="3.0" author="Ann &amp; Bob" email="Not defined" screenWidth="240" screenHeight="320">

  <preview file="preview.png">
    <previewText>Hello &lt;world&gt;</previewText>
  </preview>

  <screenSaver>saver.png</screenSaver>

  <colors id="FcStandby">
    <textColor id="Idle_text" text="#102030" outline="#a0b0c0"/>
  </colors>

  <condensedColorScheme>
    <darkColor background="#000000" text="#ffffff"/>
    <lightColor background="#eeeeee" text="#111111"/>
  </condensedColorScheme>

  <wallpapers>
    <wallpaper id="Standby" file="wall.png"/>
  </wallpapers>

  <systemSounds>
    <systemSound id="Ringtone" file="ring.mp3"/>
  </systemSounds>

  <skins>
    <skin id="ListBox">
      <skinText id="Item" style="Shadow" textColor="#010203" shadowColor="#040506"/>
      <patch id="Back" file="back.png">
        <drawProperties drawMode="Stretch" leftMargin="1" rightMargin="2" topMargin="3" bottomMargin="4"/>
      </patch>
      <patch id="Sel" file="sel.png">
        <drawProperties drawMode="Tile" leftMargin="5" rightMargin="6" topMargin="7" bottomMargin="8"/>
      </patch>
    </skin>
    <skin id="Menu">
      <skinText id="Title" style="ShadowOutline" textColor="#aa0000" outlineColor="#00bb00" shadowColor="#0000cc"/>
      <skinText id="TitleCopy" style="Shadow" textColor="#010203" shadowColor="#040506"/>
      <patch id="BackCopy" file="back.png">
        <drawProperties drawMode="Stretch" leftMargin="1" rightMargin="2" topMargin="3" bottomMargin="4"/>
      </patch>
      <patch id="Clear" file="clear.png">
        <drawProperties drawMode="Normal" leftMargin="0" rightMargin="0" topMargin="0" bottomMargin="0"/>
      </patch>
    </skin>
  </skins>

</theme>
)";

// The same theme of an unversioned model: no screen-saver element, scheme colours with end tags, and the
// wallpapers and sounds directly under the root.
const char* const UNVERSIONED_GOLDEN = R"(<?xml version="1.0"?>
<!DOCTYPE theme SYSTEM "theme.dtd">
<!-- Created with Morvane Vellumo -->
<theme title="MyTheme" author="Ann &amp; Bob" email="Not defined" screenWidth="208" screenHeight="320">

  <preview file="preview.png">
    <previewText>Hello &lt;world&gt;</previewText>
  </preview>

  <colors id="FcStandby">
    <textColor id="Idle_text" text="#102030" outline="#a0b0c0"/>
  </colors>

  <condensedColorScheme>
    <darkColor background="#000000" text="#ffffff"></darkColor>
    <lightColor background="#eeeeee" text="#111111"></lightColor>
  </condensedColorScheme>

  <wallpaper id="Standby">wall.png</wallpaper>

  <systemSound id="Ringtone">ring.mp3</systemSound>

  <skins>
    <skin id="ListBox">
      <skinText id="Item" style="Shadow" textColor="#010203" shadowColor="#040506"/>
      <patch id="Back" file="back.png">
        <drawProperties drawMode="Stretch" leftMargin="1" rightMargin="2" topMargin="3" bottomMargin="4"/>
      </patch>
      <patch id="Sel" file="sel.png">
        <drawProperties drawMode="Tile" leftMargin="5" rightMargin="6" topMargin="7" bottomMargin="8"/>
      </patch>
    </skin>
    <skin id="Menu">
      <skinText id="Title" style="ShadowOutline" textColor="#aa0000" outlineColor="#00bb00" shadowColor="#0000cc"/>
      <skinText id="TitleCopy" style="Shadow" textColor="#010203" shadowColor="#040506"/>
      <patch id="BackCopy" file="back.png">
        <drawProperties drawMode="Stretch" leftMargin="1" rightMargin="2" topMargin="3" bottomMargin="4"/>
      </patch>
      <patch id="Clear" file="clear.png">
        <drawProperties drawMode="Normal" leftMargin="0" rightMargin="0" topMargin="0" bottomMargin="0"/>
      </patch>
    </skin>
  </skins>

</theme>
)";

// A new writer is made for each call, so two calls on one theme can differ only through what the
// first left in the theme or what the test changed in between.
std::string Describe(const CTheme& theme)
{
    CUtzWriter writer(theme);
    writer.Create(theme);
    return writer.GetText();
}

// The text between the first occurrence of from and the first of to after it.
std::string Between(const std::string& text, const std::string& from, const std::string& to)
{
    const size_t start = text.find(from);
    // A missing start gives a missing end without a search, so either marker not found leads to
    // the empty string below.
    const size_t end = start == std::string::npos ? start : text.find(to, start);
    // Both markers are part of the result: in "a<b>c" with "<" and ">", start is 1 and end is 3,
    // so 3 + 1 - 1 = 3 characters give "<b>".
    return end == std::string::npos ? std::string() : text.substr(start, end + to.size() - start);
}

// Attributes are added in the order given, which is the order the expected texts list them in. The
// caller owns the element until it passes it on.
std::unique_ptr<VL::XmlElement> Element(const char* tag,
                                        std::vector<std::pair<wxString, wxString>> attributes)
{
    auto element = std::make_unique<VL::XmlElement>(tag, nullptr);
    for (const auto& [name, value] : attributes)
        element->AddAttribute(name, value);
    return element;
}

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class UtzWriterTest : public UtzTest
{
};
} // namespace

// Besides the values, this pins the grouping: "Sel" is the last property, yet it is written within
// skin "ListBox", and in "Menu" both skin texts precede the patches although BackCopy is added
// before TitleCopy. The copies carry their own ids with the file, margins and colours of their
// originals.
TEST_F(UtzWriterTest, VersionedThemeGivesTheGoldenDescription)
{
    EXPECT_EQ(Describe(*FilledSmallTheme(true)), Crlf(VERSIONED_GOLDEN));
}

// The theme is filled just as for the versioned test, screen saver included, so each difference
// from that text comes from the model and not from the values.
TEST_F(UtzWriterTest, UnversionedThemeGivesTheGoldenDescription)
{
    EXPECT_EQ(Describe(*FilledSmallTheme(false)), Crlf(UNVERSIONED_GOLDEN));
}

TEST_F(UtzWriterTest, EmptyThemeWritesOnlyTheAlwaysPresentParts)
{
    // No preview, no screen saver, no wallpapers or sounds: the colour scheme is written all the same.
    std::unique_ptr<CTheme> theme = SmallTheme(true);
    const std::string xml = Describe(*theme);
    EXPECT_EQ(xml.find("<preview"), std::string::npos);
    EXPECT_EQ(xml.find("<screenSaver"), std::string::npos);
    // An unversioned theme writes its own wallpapers without this group element, so the search
    // says something only for a versioned one.
    EXPECT_EQ(xml.find("<wallpapers"), std::string::npos);
    EXPECT_EQ(xml.find("<systemSounds"), std::string::npos);
    // Searching across the line break also proves that darkColor is the first child of the scheme.
    EXPECT_NE(xml.find(Crlf("  <condensedColorScheme>\n    <darkColor")), std::string::npos);
    // Skin texts are written without any image; patches only with one.
    EXPECT_NE(xml.find("<skinText id=\"Item\" style=\"Normal\" textColor=\"#000000\"/>"), std::string::npos);
    // Copies and transparent patches are written as patch elements too, so this covers BackCopy
    // and Clear as well.
    EXPECT_EQ(xml.find("<patch"), std::string::npos);
}

// With a text, the end tag stands on a line of its own, as in the golden descriptions; without
// one, both tags share a line and a blank line follows.
TEST_F(UtzWriterTest, PreviewWithoutTextClosesOnItsLine)
{
    std::unique_ptr<CTheme> theme = SmallTheme(true);
    SetPng(*theme, PREVIEW, "p.png");
    EXPECT_NE(Describe(*theme).find(Crlf("  <preview file=\"p.png\"></preview>\n\n")), std::string::npos);
}

TEST_F(UtzWriterTest, FamilyPropertiesAreLeftOutButTheAuthorsStay)
{
    // The count takes in all the properties, so anything still written is there in spite of being
    // in the family part.
    std::unique_ptr<CTheme> theme = SmallTheme(true, SMALL_THEME_SIZE);
    theme->SetAuthorValue(AUTHOR, "Ann");
    // The files are needed for the first half of the test: without them, wallpapers, sounds and
    // patches would be missing for want of a file, whatever the family rule does.
    SetPng(*theme, STANDBY_WALLPAPER, "wall.png");
    SetSound(*theme, RING_SOUND, "ring.mp3");
    SetPng(*theme, LIST_BACK_PATCH, "back.png");

    const std::string hidden = Describe(*theme);
    EXPECT_NE(hidden.find("author=\"Ann\" email=\"Not defined\""), std::string::npos);
    for (const char* left : {"<wallpapers", "<systemSounds", "<skins", "<colors", "<darkColor"})
        EXPECT_EQ(hidden.find(left), std::string::npos) << left;

    // The same theme is described again with only the setting changed, so the setting alone must
    // bring the parts back. The services are made anew in SetUp, so the change does not reach
    // other tests.
    m_services->m_settings.WriteBool(KEEP_FAMILY_PROPERTIES_SETTING, true);
    const std::string kept = Describe(*theme);
    for (const char* written : {"<wallpapers", "<systemSounds", "<skins", "<colors", "<darkColor"})
        EXPECT_NE(kept.find(written), std::string::npos) << written;
}

TEST_F(UtzWriterTest, TextBeyondLatin1BecomesCharacterReferences)
{
    std::unique_ptr<CTheme> theme = SmallTheme(false);
    theme->SetAuthorValue(AUTHOR, wxString::FromUTF8("Zoë Łukasz €"));
    // The preview has no picture here; its text alone is enough for the element to be written.
    theme->SetPreviewText(PREVIEW, wxString::FromUTF8("日本"));
    const std::string xml = Describe(*theme);
    // ë is U+00EB and fits in Latin-1, so it stays the single byte EB. Ł is U+0141, which is 321,
    // and € is U+20AC, which is 8364, so both become references. The space after \xEB also ends
    // the escape, which would otherwise take in any hex digits that followed.
    EXPECT_NE(xml.find("author=\"Zo\xEB &#321;ukasz &#8364;\""), std::string::npos);
    EXPECT_NE(xml.find("<previewText>&#26085;&#26412;</previewText>"), std::string::npos);
}

TEST_F(UtzWriterTest, FileNamesAreWrittenAsUtf7)
{
    std::unique_ptr<CTheme> theme = SmallTheme(true);
    SetPng(*theme, STANDBY_WALLPAPER, wxString::FromUTF8("Zoë wall.png"));
    // The space joins the encoded run: ë and space are the bytes 00 EB 00 20, whose 32 bits are
    // padded to 36 and give the six characters AOsAIA. The closing "-" keeps the "w" of "wall"
    // from being read as part of the run.
    EXPECT_NE(Describe(*theme).find("file=\"Zo+AOsAIA-wall.png\""), std::string::npos);
}

// "Menu" is a skin the theme has, so its kept skinText goes after the theme's own texts; "Other"
// matches none and follows as a whole skin. No pictures are set, so no patches of the theme come
// in between.
TEST_F(UtzWriterTest, KeptSkinsMergeIntoTheirSkinAndTheRestFollow)
{
    std::unique_ptr<CTheme> theme = SmallTheme(true);
    auto skins = Element("skins", {});
    VL::XmlElement* menu = skins->AddChild(Element("skin", {{"id", "Menu"}}));
    menu->AddChild(Element("skinText", {{"id", "Extra"}, {"style", "Normal"}, {"textColor", "#123456"}}));
    VL::XmlElement* other = skins->AddChild(Element("skin", {{"id", "Other"}}));
    other->AddChild(Element("patch", {{"id", "Odd"}, {"file", "odd.png"}}));
    // release gives up ownership, as the theme takes raw pointers; menu and other point into this
    // tree and are not needed after it.
    theme->ReplaceUnmappedElements({skins.release()});

    const std::string expected = Crlf(R"(    <skin id="Menu">
      <skinText id="Title" style="Normal" textColor="#000000"/>
      <skinText id="TitleCopy" style="Normal" textColor="#000000"/>
      <skinText id="Extra" style="Normal" textColor="#123456"/>
    </skin>
    <skin id="Other">
      <patch id="Odd" file="odd.png"/>
    </skin>

  </skins>

</theme>
)");
    const std::string first = Describe(*theme);
    // Only the tail is compared, so changes ahead of skin "Menu" do not touch this test.
    EXPECT_EQ(first.substr(first.size() - expected.size()), expected);
    // The marks of merged skins are cleared again: a second run writes the same.
    EXPECT_EQ(Describe(*theme), first);
}

// Kept groups have the same form in both layouts: even the unversioned theme, which writes its own
// wallpapers and sounds directly under the root, puts the kept ones inside group elements.
TEST_F(UtzWriterTest, KeptGroupsAreWrittenBackInEveryLayout)
{
    for (bool versioned : {true, false})
    {
        std::unique_ptr<CTheme> theme = SmallTheme(versioned);
        // The kept group has no id, yet its colour must land in the "FcStandby" group that the
        // theme writes anyway.
        auto colors = Element("colors", {});
        colors->AddChild(
            Element("textColor", {{"id", "Odd_text"}, {"text", "#010101"}, {"outline", "#020202"}}));
        auto wallpapers = Element("wallpapers", {});
        wallpapers->AddChild(Element("wallpaper", {{"id", "Odd"}, {"file", "odd.png"}}));
        auto sounds = Element("systemSounds", {});
        sounds->AddChild(Element("systemSound", {{"id", "Odd"}, {"file", "odd.amr"}}));
        auto scheme = Element("condensedColorScheme", {});
        scheme->AddChild(Element("oddColor", {{"background", "#030303"}, {"text", "#040404"}}));
        theme->ReplaceUnmappedElements(
            {colors.release(), wallpapers.release(), sounds.release(), scheme.release()});

        const std::string xml = Describe(*theme);
        // "Menu_text" is missing from the expected group because SmallTheme disables it; the kept
        // colour comes after the theme's own.
        EXPECT_EQ(Between(xml, "  <colors", "</colors>"),
                  Crlf("  <colors id=\"FcStandby\">\n"
                       "    <textColor id=\"Idle_text\" text=\"#000000\" outline=\"#000000\"/>\n"
                       "    <textColor id=\"Odd_text\" text=\"#010101\" outline=\"#020202\"/>\n"
                       "  </colors>"))
            << versioned;
        // The small theme has no wallpaper or sound files, so these two groups exist only for the
        // sake of the kept elements.
        EXPECT_EQ(Between(xml, "  <wallpapers>", "</wallpapers>"),
                  Crlf("  <wallpapers>\n    <wallpaper id=\"Odd\" file=\"odd.png\"/>\n  </wallpapers>"))
            << versioned;
        EXPECT_EQ(Between(xml, "  <systemSounds>", "</systemSounds>"),
                  Crlf("  <systemSounds>\n    <systemSound id=\"Odd\" file=\"odd.amr\"/>\n  </systemSounds>"))
            << versioned;
        // The end tag in the search proves that the kept colour is last. It closes with "/>" in
        // both layouts, unlike the unversioned theme's own scheme colours.
        EXPECT_NE(xml.find(Crlf(
                      "    <oddColor background=\"#030303\" text=\"#040404\"/>\n  </condensedColorScheme>")),
                  std::string::npos)
            << versioned;
    }
}

// The override takes the place of the model's "3.0". The quote would end the attribute and "<" is
// not allowed in one, so both must come out as entities.
TEST_F(UtzWriterTest, VersionOverrideIsWrittenEscaped)
{
    std::unique_ptr<CTheme> theme = SmallTheme(true);
    theme->OverrideVersion("4.0\"<");
    EXPECT_NE(Describe(*theme).find("version=\"4.0&quot;&lt;\""), std::string::npos);
}

TEST_F(UtzWriterTest, FormatColorWritesLowerCaseHex)
{
    // Eight bytes hold "#", six digits and the closing zero; the returned 7 leaves out the zero.
    // The green value 0x0C checks that a leading zero is kept.
    char buffer[8];
    EXPECT_EQ(CUtzWriter::FormatColor(buffer, sizeof buffer, wxColour(0xAB, 0x0C, 0xFF)), 7);
    EXPECT_STREQ(buffer, "#ab0cff");
}
