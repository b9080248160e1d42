// The description reader in its two modes: values, versions, icons, unknown elements and warnings.
#include "ThmTestSupport.h"

#include "formats/ThmFile.h"
#include "formats/ThmParser.h"
#include "foundation/MemoryFile.h"
#include "foundation/Tar.h"
#include "foundation/XmlElement.h"
#include "support/ArchiveTestSupport.h"
#include "support/TempDir.h"
#include "theme/FileManager.h"

#include <wx/colour.h>

#include <list>
#include <memory>

namespace
{
// The retained elements of a parse, deleted with it.
struct Elements
{
    // The list holds plain pointers and this struct owns them, so a copy of it would delete the
    // same elements twice.
    ~Elements()
    {
        for (VL::XmlElement* element : list)
            std::unique_ptr<VL::XmlElement> owned(element);
    }
    std::list<VL::XmlElement*> list;
};

// A description whose root start tag holds root (its name and attributes).
std::string Document(const std::string& root, const std::string& body)
{
    return "<?xml version=\"1.0\"?>\n<" + root + ">\n" + body + "</" + root.substr(0, root.find(' ')) + ">\n";
}
} // namespace

class ThmParserTest : public ThmTest
{
protected:
    // Parses the text in archive mode against an archive of the members.
    void ParseArchive(CTheme& theme, const std::string& xml,
                      const std::vector<std::pair<wxString, std::string>>& members = {})
    {
        // The archive, the parser and the file end with this call, so tests judge a parse by what
        // it left in the theme, in m_kept and in m_messages.
        CTar archive;
        for (const auto& member : members)
            archive.push_back(NewMember(member.first, member.second));
        CThmParser parser(theme, Format(theme), archive, &m_kept.list);
        const CMemoryFile file("Theme.xml", reinterpret_cast<const unsigned char*>(xml.data()), xml.size());
        parser.Parse(file);
    }
    // Parses the text in text-only mode; answers the warnings.
    wxArrayString ParseText(CTheme& theme, const std::string& xml)
    {
        // The constructor without a format and an archive selects text-only mode. The kept
        // elements go to the same list as in archive mode, so tests can check them alike.
        CThmParser parser(&theme, &m_kept.list);
        wxArrayString warnings;
        // This mode takes a wxString, so xml must be valid UTF-8: FromUTF8 gives an empty string
        // for bytes it cannot convert.
        parser.Parse(wxString::FromUTF8(xml), &warnings);
        return warnings;
    }

    // Belongs to the fixture, not to the helpers, so the elements outlive the parser that made
    // them and can still be examined after the parse.
    Elements m_kept;
};

// One value with its outcome in both modes. A row that sets the colour must spell AB3412 in some
// form, because the test compares with that one colour.
struct ColorCase
{
    const char* value;
    bool archiveSets; // else the colour stays
    bool textSets;
    bool textWarns;
};

class ThmColorTest : public ThmParserTest, public ::testing::WithParamInterface<ColorCase>
{
};

TEST_P(ThmColorTest, ColourValueIsReadOrKeepsTheOldColour)
{
    const ColorCase& c = GetParam();
    const wxColour before(1, 2, 3);
    const std::string xml = Document("Morvane_theme", std::string("<Cursor Color=\"") + c.value + "\"/>\n");
    // Each mode gets a theme of its own, so a colour set by the archive run cannot pass for a
    // result of the text run.
    for (const bool text : {false, true})
    {
        auto theme = NewTheme("Morvane A100");
        const int cursor = FindProperty(*theme, CTheme::TYPE_COLOR, "Cursor");
        // A known colour is set first; otherwise a kept colour could not be told from one that the
        // parser had put back to a default.
        theme->SetColor(cursor, before);
        wxArrayString warnings;
        if (text)
            warnings = ParseText(*theme, xml);
        else
            ParseArchive(*theme, xml);
        const bool sets = text ? c.textSets : c.archiveSets;
        EXPECT_EQ(theme->GetColor(cursor), sets ? wxColour(0xAB, 0x34, 0x12) : before) << c.value << text;
        // In archive mode warnings is never filled, so the expected count is 0 there even for a
        // value that is refused.
        EXPECT_EQ(warnings.size(), text && c.textWarns ? 1u : 0u) << c.value;
        // The number in brackets is the line of the element: Cursor is the first line of the body,
        // hence 3.
        for (const wxString& warning : warnings)
            EXPECT_EQ(warning, "Warning (3): Wrong color format for 'Cursor'. Expected: 0xRRGGBB. Will "
                               "revert to old color.");
    }
}

// The # form is the one value the modes disagree on: text mode takes it silently, archive mode
// keeps the old colour. Both refuse five or seven digits, a wrong digit in the middle or at the
// end, a capital X in the prefix, and a colour name.
INSTANTIATE_TEST_SUITE_P(
    Values, ThmColorTest,
    ::testing::Values(ColorCase{"0xAB3412", true, true, false}, ColorCase{"0xab3412", true, true, false},
                      ColorCase{"#AB3412", false, true, false}, ColorCase{"0xAB341", false, false, true},
                      ColorCase{"0xAB34123", false, false, true}, ColorCase{"0xAB34zz", false, false, true},
                      ColorCase{"0x12zz56", false, false, true}, ColorCase{"#12zz56", false, false, true},
                      ColorCase{"0XAB3412", false, false, true}, ColorCase{"red", false, false, true}));

TEST_F(ThmParserTest, ColourPairsSlaveTagsAndIlluminationTakeTheirOwnSetters)
{
    auto theme = NewTheme("Morvane B150");
    const int pair = FindProperty(*theme, CTheme::TYPE_COLOR_PAIR, "Softkeys_text");
    const int slave = FindProperty(*theme, CTheme::TYPE_SLAVE_COLOR, "Softkeys_disabled_text");
    // The version given is the one B150 themes use, so no conflict message gets in the way of the
    // check on m_messages below.
    ParseArchive(*theme,
                 Document("Morvane_theme version=\"2.0\"",
                          "<Softkeys_text Color=\"0x010203\"/>\n<Softkeys_text_shadow Color=\"0x040506\"/>\n"
                          "<Softkeys_disabled_text Color=\"0x070809\"/>\n"
                          "<Softkeys_disabled_text_shadow Color=\"0xffffff\"/>\n"));
    // The two halves of a pair come from two elements: the plain tag sets A and the tag ending in
    // _shadow sets B.
    EXPECT_EQ(theme->GetColorA(pair), wxColour(1, 2, 3));
    EXPECT_EQ(theme->GetColorB(pair), wxColour(4, 5, 6));
    EXPECT_EQ(theme->GetColor(slave), wxColour(7, 8, 9));
    // The slave tag is accepted and changes nothing: the slave colour follows its master.
    EXPECT_TRUE(theme->GetColorS(slave) == wxColour(1, 2, 3) || theme->GetColorS(slave) == wxColour(4, 5, 6));
    // An element that matches no property would be kept here, so the empty list proves that both
    // shadow tags were recognised.
    EXPECT_TRUE(m_kept.list.empty());
    EXPECT_TRUE(m_messages.empty());

    auto g445 = NewTheme("Morvane G445");
    const int light = FindProperty(*g445, CTheme::TYPE_ILLUMINATION_COLOR, "Illumination");
    ParseArchive(*g445, Document("Morvane_theme version=\"4.5\"", "<Illumination Color=\"0x646432\"/>\n"));
    // The channels are read as hexadecimal: 0x64 is 100 and 0x32 is 50.
    EXPECT_EQ(g445->GetIlluminationColor(light), wxColour(100, 100, 50));
}

TEST_F(ThmParserTest, AuthorWithoutValueIsEmptied)
{
    auto theme = NewTheme("Morvane A100");
    const int first = FindProperty(*theme, CTheme::TYPE_AUTHOR, "Author_firstname");
    const int email = FindProperty(*theme, CTheme::TYPE_AUTHOR, "Author_email");
    // An old value is needed to show that the element without an attribute clears it and does not
    // just leave it alone.
    theme->SetAuthorValue(first, "old");
    // The second value mixes a named entity, a numeric one and raw UTF-8. &#233; and the bytes C3
    // A9 are the same letter, so it is expected twice.
    const wxArrayString warnings = ParseText(
        *theme,
        Document("Morvane_theme", "<Author_firstname/>\n<Author_email value=\"a&amp;b &#233;\xC3\xA9\"/>\n"));
    EXPECT_EQ(theme->GetAuthorValue(first), "");
    EXPECT_EQ(theme->GetAuthorValue(email), wxString::FromUTF8("a&b \xC3\xA9\xC3\xA9"));
    // Clearing the name still gives a warning. The email element adds none.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Warning (3): Missing attribute 'value' for 'Author_firstname'");
}

struct VersionCase
{
    const char* model;
    // Starts with a space when not empty, because it is joined directly to the tag name.
    const char* root;    // attributes of the root
    const char* message; // shown in archive mode; null when the versions agree
};

class ThmVersionTest : public ThmParserTest, public ::testing::WithParamInterface<VersionCase>
{
};

TEST_P(ThmVersionTest, ArchiveModeShowsAConflictAndKeepsTheModelVersion)
{
    const VersionCase& c = GetParam();
    auto theme = NewTheme(c.model);
    ParseArchive(*theme, Document(std::string("Morvane_theme") + c.root, ""));
    // Rows without a message end here, so they say nothing about the version override.
    if (!c.message)
    {
        EXPECT_TRUE(m_messages.empty());
        return;
    }
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, wxString::FromUTF8(c.message));
    EXPECT_EQ(m_messages[0].caption, "Theme Version Conflict");
    EXPECT_EQ(m_messages[0].style, wxOK | wxICON_EXCLAMATION);
    // The conflict is only shown. Unlike text mode, archive mode leaves the theme without an
    // override, so the model's own version stays in force.
    EXPECT_EQ(theme->GetVersionOverride(), nullptr);
}

// For a 4.5 model, "4" and an empty version count as agreeing, while 4.55 conflicts and is quoted
// in full. A missing version suits the A100 but makes an old theme for the D235. The "5%s" row
// checks that the version reaches the message as plain text and is not taken as a format.
INSTANTIATE_TEST_SUITE_P(
    Versions, ThmVersionTest,
    ::testing::Values(
        VersionCase{"Morvane G410", " version=\"4.5\"", nullptr},
        VersionCase{"Morvane G410", " version=\"4\"", nullptr},
        VersionCase{"Morvane G410", " version=\"\"", nullptr}, VersionCase{"Morvane A100", "", nullptr},
        VersionCase{
            "Morvane G410", " version=\"4.6\"",
            "You are trying to load a version 4.6 theme.\nVersion 4.5 themes are used for Morvane G410.\n\n"
            "Vellumo will import the theme\nand convert it to a version 4.5 theme."},
        VersionCase{
            "Morvane G410", " version=\"4.55\"",
            "You are trying to load a version 4.55 theme.\nVersion 4.5 themes are used for Morvane G410.\n\n"
            "Vellumo will import the theme\nand convert it to a version 4.5 theme."},
        VersionCase{
            "Morvane D235", "",
            "You are trying to load an old version theme.\nMorvane D235 themes are version 3.1 themes.\n\n"
            "Vellumo will import the theme and convert it to a version 3.1 theme."},
        VersionCase{
            "Morvane A100", " version=\"3.1\"",
            "You are trying to load a version 3.1 standard theme.\nVersion 3.1 is not compatible with "
            "Morvane A100.\n\nVellumo will import the theme\nand convert it."},
        VersionCase{
            "Morvane D235", " version=\"3.2\"",
            "You are trying to load a version 3.2 organic theme.\nMorvane D235 themes are version 3.1 "
            "themes.\n\nVellumo will import the theme and convert it to a version 3.1 theme."},
        VersionCase{
            "Morvane D235", " version=\"5%s\"",
            "You are trying to load a version 5%s theme.\nMorvane D235 themes are version 3.1 themes.\n\n"
            "Vellumo will import the theme and convert it to a version 3.1 theme."}));

TEST_F(ThmParserTest, TextModeVersionConflictWarnsAndOverridesTheVersion)
{
    auto theme = NewTheme("Morvane G410");
    wxArrayString warnings = ParseText(*theme, Document("Dunmar_theme version=\"4.6\"", ""));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Warning (2): XML file version doesn't match the currnetly selected phone");
    ASSERT_NE(theme->GetVersionOverride(), nullptr);
    EXPECT_STREQ(theme->GetVersionOverride(), "4.6");

    // The same theme is parsed again without a version. That conflicts too, but there is no
    // version to take over, so the override of the first parse must be gone.
    warnings = ParseText(*theme, Document("Morvane_theme", ""));
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(theme->GetVersionOverride(), nullptr);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ThmParserTest, IconsAreMatchedByTagAndId)
{
    auto theme = NewTheme("Morvane G410");
    // This finds the first icon with the tag; the others are reached by offset. The assertion on
    // calls + 2 guards that order, on which the checks below depend.
    const int calls = FindProperty(*theme, CTheme::TYPE_ICON, "Desktop_icon_image");
    ASSERT_EQ(theme->GetIconID(calls + 2), "Camera");
    // Camera comes before Calls here, the reverse of the property order, so icons handed out by
    // position would end up swapped.
    ParseArchive(*theme,
                 Document("Morvane_theme version=\"4.5\"",
                          "<Desktop_icon_image ID=\"Camera\" Source=\"b.png\"/>\n"
                          "<Desktop_icon_image ID=\"Calls\" Source=\"a.png\"/>\n"
                          "<Desktop_icon_image ID=\"Nobody\" Source=\"a.png\"/>\n"),
                 {{"a.png", PngBytes(30, 22)}, {"b.png", PngBytes(30, 22)}});
    ASSERT_NE(theme->GetImageFile(calls), nullptr);
    EXPECT_EQ(theme->GetImageFile(calls)->GetName(), "a.png");
    ASSERT_NE(theme->GetImageFile(calls + 2), nullptr);
    EXPECT_EQ(theme->GetImageFile(calls + 2)->GetName(), "b.png");
    // The icon between the two has no element and must stay empty.
    EXPECT_EQ(theme->GetImageFile(calls + 1), nullptr);
    // An ID that no icon has makes the element unknown: it is kept for saving, although its tag is
    // a known one.
    ASSERT_EQ(m_kept.list.size(), 1u);
    EXPECT_EQ(m_kept.list.front()->GetValue("ID"), "Nobody");
}

TEST_F(ThmParserTest, TextModeIconWithoutIdWarnsForEveryIconOfItsTag)
{
    auto theme = NewTheme("Morvane G410");
    int icons = 0;
    // Counts the icon properties that share the tag, since the number of warnings follows from it
    // and differs with the model's icon set.
    for (int i = 0; i < theme->GetMaxProperty(); ++i)
        if (theme->GetPropertyType(i) == CTheme::TYPE_ICON && theme->GetImageTag(i) == "Desktop_icon_image")
            ++icons;
    const wxArrayString warnings = ParseText(
        *theme, Document("Morvane_theme version=\"4.5\"", "<Desktop_icon_image Source=\"a.png\"/>\n"));
    // With n icons there are n warnings about the missing ID, at 0 to n - 1, then the unknown tag
    // at n and the missing file at n + 1. The size must be asserted first because the checks index
    // up to n + 1.
    ASSERT_EQ(warnings.size(), static_cast<size_t>(icons) + 2);
    EXPECT_EQ(warnings[0], "Warning (3): Missing attribute 'ID' for 'Desktop_icon_image'");
    EXPECT_EQ(warnings[icons], "Warning (3): Unknown tag Desktop_icon_image. It will be ignored by Vellumo "
                               "but saved to theme file.");
    EXPECT_EQ(warnings[icons + 1], "Warning (3): File 'a.png' not found for 'Desktop_icon_image'");
}

TEST_F(ThmParserTest, ArchiveModeTakesMediaFromTheArchiveOnly)
{
    auto theme = NewTheme("Morvane A100");
    const int background = FindProperty(*theme, CTheme::TYPE_IMAGE, "Background_image");
    const int desktop = FindProperty(*theme, CTheme::TYPE_IMAGE, "Desktop_background_image");
    const int title = FindProperty(*theme, CTheme::TYPE_IMAGE, "Title_image_small");
    const int large = FindProperty(*theme, CTheme::TYPE_IMAGE, "Title_image_large");
    // Two elements share one member, one names a member that is absent, and one names a member
    // that is not a picture.
    ParseArchive(*theme,
                 Document("Morvane_theme", "<Background_image Source=\"bg.png\"/>\n"
                                           "<Desktop_background_image Source=\"bg.png\"/>\n"
                                           "<Title_image_small Source=\"missing.png\"/>\n"
                                           "<Title_image_large Source=\"junk.png\"/>\n"),
                 {{"bg.png", PngBytes(101, 80)}, {"junk.png", "not a picture"}});
    // Each element gets its own copy of the member; one that holds no picture stays the property's as the
    // archive holds it, for the opening to tell of and a save to write back.
    ASSERT_NE(theme->GetImageFile(background), nullptr);
    ASSERT_NE(theme->GetImageFile(desktop), nullptr);
    EXPECT_NE(theme->GetImageFile(background), theme->GetImageFile(desktop));
    EXPECT_EQ(theme->GetImageFile(title), nullptr);
    ASSERT_NE(theme->GetImageFile(large), nullptr);
    EXPECT_EQ(theme->GetImageFile(large)->GetImageType(), CImageFile::IMAGE_NONE);
    // The three are two copies of bg.png and junk.png; the missing member adds nothing.
    EXPECT_EQ(Format(*theme).GetImageList().size(), 3u);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ThmParserTest, ArchiveModeNeverReadsASourceFromDisk)
{
    TempDir folder;
    // Both files really exist under the paths used in the description, so a read from disk would
    // succeed and show up in the lists below.
    WriteFileBytes(folder / "outside.png", PngBytes(4, 4));
    WriteFileBytes(folder / "kept.bin", "secret");
    auto theme = NewTheme("Morvane A100");
    const int background = FindProperty(*theme, CTheme::TYPE_IMAGE, "Background_image");
    const std::string outside = folder / "outside.png";
    const std::string kept = folder / "kept.bin";
    ParseArchive(*theme, Document("Morvane_theme", "<Background_image Source=\"" + outside +
                                                       "\"/>\n<extra Source=\"" + kept + "\"/>\n"));
    EXPECT_EQ(theme->GetImageFile(background), nullptr);
    EXPECT_TRUE(Format(*theme).GetImageList().empty());
    EXPECT_TRUE(Format(*theme).GetSoundList().empty());
    ASSERT_EQ(m_kept.list.size(), 1u);
    // The path is cut to the file name even though no file was loaded for the element.
    EXPECT_EQ(m_kept.list.front()->GetValue("Source"), "kept.bin");
}

TEST_F(ThmParserTest, UnknownElementsAreKeptFlatWithTheirFileByName)
{
    auto theme = NewTheme("Morvane A100");
    ParseArchive(*theme,
                 Document("Morvane_theme", "<extra Source=\"pics/logo.png\" mode=\"1\">\n"
                                           "  <child ID=\"c\"/>\n</extra>\n<Cursor Color=\"0x010101\"/>\n"),
                 {{"pics/logo.png", "logo bytes"}});
    // The child is not nested in its parent but follows it as an entry of its own, in document
    // order. Cursor is a known tag and is therefore not kept.
    ASSERT_EQ(m_kept.list.size(), 2u);
    const VL::XmlElement& extra = *m_kept.list.front();
    EXPECT_EQ(extra.GetTag(), "extra");
    // The member is looked up under its full name, pics/logo.png, but the kept element refers to
    // it by the bare file name. Other attributes stay as they were.
    EXPECT_EQ(extra.GetValue("Source"), "logo.png");
    EXPECT_EQ(extra.GetValue("mode"), "1");
    EXPECT_TRUE(extra.GetChildren().empty());
    EXPECT_EQ(m_kept.list.back()->GetTag(), "child");
    // The member the element names stays with the theme, beside the media of its properties.
    ASSERT_EQ(Format(*theme).GetSoundList().size(), 1u);
    // The file of an unknown element goes to the sound list even when its name ends in .png, and
    // its bytes are not changed.
    EXPECT_EQ(Bytes(*Format(*theme).GetSoundList().front()), "logo bytes");
}

TEST_F(ThmParserTest, TextModeWarnsAboutCharacterDataAttributesAndMissingFiles)
{
    auto theme = NewTheme("Morvane A100");
    const wxArrayString warnings = ParseText(
        *theme, Document("Morvane_theme", "  text\n<Cursor Color=\"0x010203\" foo=\"1\"/>\n"
                                          "<Background_image/>\n<Title_image_small Source=\"no.png\"/>\n"
                                          "<extra/>\n"));
    // The order matters, as the lists are compared entry by entry. A known image without Source
    // warns twice, for the attribute and for the file name; an unknown tag warns first for itself
    // and then for its Source. The line breaks between elements do not count as character data.
    const wxString expected[] = {
        "Warning (3): There is no support for character data in theme XML files. It will be removed.",
        "Warning (4): Invalid attribute 'foo' found in tag 'Cursor'",
        "Warning (5): Missing attribute 'Source' for 'Background_image'",
        "Warning (5): Missing file name for 'Background_image'",
        "Warning (6): File 'no.png' not found for 'Title_image_small'",
        "Warning (7): Unknown tag extra. It will be ignored by Vellumo but saved to theme file.",
        "Warning (7): Missing attribute 'Source' for 'extra'",
    };
    ASSERT_EQ(warnings.size(), std::size(expected));
    for (size_t i = 0; i < warnings.size(); ++i)
        EXPECT_EQ(warnings[i], expected[i]);
    // The invalid attribute is reported but does not stop the valid one beside it from being
    // applied.
    EXPECT_EQ(theme->GetColor(FindProperty(*theme, CTheme::TYPE_COLOR, "Cursor")), wxColour(1, 2, 3));
}

TEST_F(ThmParserTest, TextModeTakesTheThemesOwnFileByName)
{
    auto theme = NewTheme("Morvane B150");
    const int background = FindProperty(*theme, CTheme::TYPE_IMAGE, "Highlight_image_medium");
    const int ring = FindProperty(*theme, CTheme::TYPE_SOUND, "Ring_signal");
    // The file is set and then taken off its property. It stays in the theme's own store, where
    // the parser has to find it again by name.
    const CImageFile* image = SetImage(*theme, background, "bg.png", PngBytes(4, 4));
    theme->SetImageFile(background, nullptr, false);
    const CMemoryFile* sound = SetSound(*theme, ring, "ring.mp3", "ID3");
    theme->SetSoundFile(ring, nullptr);
    const wxArrayString warnings = ParseText(
        *theme, Document("Morvane_theme version=\"2.0\"",
                         "<Highlight_image_medium Source=\"bg.png\"/>\n<Ring_signal Source=\"ring.mp3\"/>\n"));
    EXPECT_TRUE(warnings.empty());
    // The pointers are compared, not the contents: the property must get the very object the theme
    // already held, not a second copy.
    EXPECT_EQ(theme->GetImageFile(background), image);
    EXPECT_EQ(theme->GetSoundFile(ring), sound);
}

TEST_F(ThmParserTest, TextModeImportsFromDiskWhatTheThemeLacks)
{
    TempDir folder;
    WriteFileBytes(folder / "bg.png", PngBytes(120, 16));
    WriteFileBytes(folder / "ring.mp3", "ID3 ring");
    WriteFileBytes(folder / "logo.bin", "logo");
    auto theme = NewTheme("Morvane B150");
    const int highlight = FindProperty(*theme, CTheme::TYPE_IMAGE, "Highlight_image_medium");
    const int ring = FindProperty(*theme, CTheme::TYPE_SOUND, "Ring_signal");
    // The / operator binds tighter than +, so each path is joined before it is added to the text.
    const wxArrayString warnings =
        ParseText(*theme, Document("Morvane_theme version=\"2.0\"",
                                   "<Highlight_image_medium Source=\"" + folder / "bg.png" +
                                       "\"/>\n<Ring_signal Source=\"" + folder / "ring.mp3" +
                                       "\"/>\n<extra Source=\"" + folder / "logo.bin" + "\"/>\n"));
    // The imported files cause no warning. The unknown tag does, although its file is found and
    // taken in as well.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "Warning (5): Unknown tag extra. It will be ignored by Vellumo but saved to theme file.");
    ASSERT_NE(theme->GetImageFile(highlight), nullptr);
    // The property's file carries the bare name, without the folder it was read from.
    EXPECT_EQ(theme->GetImageFile(highlight)->GetName(), "bg.png");
    ASSERT_NE(theme->GetSoundFile(ring), nullptr);
    EXPECT_EQ(Bytes(*theme->GetSoundFile(ring)), "ID3 ring");
    ASSERT_EQ(m_kept.list.size(), 1u);
    // The Source of the kept element is rewritten to the name under which the file manager now
    // holds the file, so the two still match once the folder is gone.
    EXPECT_EQ(m_kept.list.front()->GetValue("Source"), "logo.bin");
    const CMemoryFile* logo = theme->GetFileManager()->GetFile("logo.bin");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(Bytes(*logo), "logo");
    EXPECT_TRUE(m_messages.empty());
}
