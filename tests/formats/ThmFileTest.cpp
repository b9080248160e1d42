// Reading and writing whole ".thm" and ".tdf" files: the description member, the media, the question about
// unknown elements, the end record, the size, and the still frame of a Flash active wallpaper.
#include "ThmTestSupport.h"

#include "formats/ThmFile.h"
#include "foundation/Exception.h"
#include "foundation/Tar.h"
#include "foundation/XmlElement.h"
#include "foundation/XmlParser.h"
#include "support/ArchiveTestSupport.h"
#include "support/ThemeMedia.h"

#include <wx/mstream.h>

#include <algorithm>

namespace
{
// Puts a body between the XML declaration and the closing root tag, with the line ends of a real
// description. A caller that needs attributes on the root passes its own opening tag, which must
// still be a Morvane_theme.
std::string Xml(const std::string& body, const std::string& root = "<Morvane_theme>")
{
    return "<?xml version=\"1.0\"?>\r\n" + root + "\r\n" + body + "</Morvane_theme>\r\n";
}

} // namespace

class ThmFileTest : public ThmTest
{
};

TEST_F(ThmFileTest, DescriptionIsTheFirstXmlMemberInAnyLetterCase)
{
    const std::string cursor = Xml("<Cursor Color=\"0x010203\"/>\r\n");
    const std::string other = Xml("<Cursor Color=\"0x040506\"/>\r\n");
    const struct
    {
        std::vector<std::pair<wxString, std::string>> members;
        wxColour expected;
    } cases[] = {
        {{{"THEME.XML", cursor}}, wxColour(1, 2, 3)},
        {{{"a.png", PngBytes(2, 2)}, {"extra.Xml", other}, {"Theme.xml", cursor}}, wxColour(4, 5, 6)},
        {{{"xml", cursor}}, wxColour(1, 2, 3)},
    };
    for (const auto& c : cases)
    {
        auto theme = NewTheme("Morvane A100");
        EXPECT_EQ(ReadTheme(*theme, TarBytes(c.members)), nullptr);
        EXPECT_EQ(theme->GetColor(FindProperty(*theme, CTheme::TYPE_COLOR, "Cursor")), c.expected);
    }
}

TEST_F(ThmFileTest, FileWithoutDescriptionFailsAndLeavesTheThemeCleared)
{
    auto theme = NewTheme("Morvane A100");
    const int author = FindProperty(*theme, CTheme::TYPE_AUTHOR, "Author_firstname");
    const int background = FindProperty(*theme, CTheme::TYPE_IMAGE, "Background_image");
    // The theme is given an author and a picture first, so that the checks at the end can tell a
    // cleared theme from one that was never filled.
    theme->SetAuthorValue(author, "Ann");
    SetImage(*theme, background, "bg.png", PngBytes(4, 4));

    // "Theme.xmlx" only begins like a description; its extension is another one, so the archive
    // counts as having none.
    const auto error = ReadTheme(*theme, TarBytes({{"bg.png", PngBytes(4, 4)}, {"Theme.xmlx", Xml("")}}));
    auto* archiveError = dynamic_cast<CArchiveException*>(error.get());
    ASSERT_NE(archiveError, nullptr);
    EXPECT_EQ(archiveError->GetCode(), CArchiveException::FILE_NOT_FOUND);
    EXPECT_EQ(archiveError->GetErrorMessage(), "File not found in archive");
    // The old contents are gone although the reading failed: the theme does not go back to what it
    // held before.
    EXPECT_EQ(theme->GetAuthorValue(author), "");
    EXPECT_EQ(theme->GetImageFile(background), nullptr);
    EXPECT_TRUE(Format(*theme).GetImageList().empty());
}

TEST_F(ThmFileTest, DamagedArchivesFailWithTheArchiveReadersError)
{
    const std::string whole = TarBytes({{"Theme.xml", Xml("")}, {"bg.png", PngBytes(40, 40)}});
    std::string badChecksum = whole;
    // Byte 148 is the first octal digit of the checksum in a tar header. The 512 bytes of a header
    // add up to at most 130,560, or 377000 in octal, so a six-digit sum starting with 7 can never
    // be right.
    badChecksum[148] = '7';
    // The first cut ends inside the block after the header, the second inside the header itself.
    for (const std::string& bytes : {whole.substr(0, 700), whole.substr(0, 100), badChecksum})
    {
        auto theme = NewTheme("Morvane A100");
        EXPECT_NE(ReadTheme(*theme, bytes), nullptr);
        EXPECT_TRUE(Format(*theme).GetImageList().empty());
    }
}

TEST_F(ThmFileTest, ImageExtensionsAreLowerCasedAndSoundsKeepTheirNames)
{
    auto theme = NewTheme("Morvane B150");
    const int background = FindProperty(*theme, CTheme::TYPE_IMAGE, "Highlight_image_medium");
    const int ring = FindProperty(*theme, CTheme::TYPE_SOUND, "Ring_signal");
    const int highlight = FindProperty(*theme, CTheme::TYPE_IMAGE, "Highlight_image_small");
    // Only the last extension changes: "Wall.JPG.PNG" becomes "Wall.JPG.png", and "bare" has none
    // to change. The description still uses the spelling of the archive, so each element must find
    // its member despite the renaming.
    ASSERT_EQ(
        ReadTheme(*theme, TarBytes({{"Theme.xml", Xml("<Highlight_image_medium Source=\"Wall.JPG.PNG\"/>\r\n"
                                                      "<Highlight_image_small Source=\"bare\"/>\r\n"
                                                      "<Ring_signal Source=\"Ring.MP3\"/>\r\n",
                                                      "<Morvane_theme version=\"2.0\">")},
                                    {"Wall.JPG.PNG", PngBytes(4, 4)},
                                    {"bare", PngBytes(4, 4)},
                                    {"Ring.MP3", "ID3"}})),
        nullptr);
    ASSERT_NE(theme->GetImageFile(background), nullptr);
    EXPECT_EQ(theme->GetImageFile(background)->GetName(), "Wall.JPG.png");
    ASSERT_NE(theme->GetImageFile(highlight), nullptr);
    EXPECT_EQ(theme->GetImageFile(highlight)->GetName(), "bare");
    ASSERT_NE(theme->GetSoundFile(ring), nullptr);
    EXPECT_EQ(theme->GetSoundFile(ring)->GetName(), "Ring.MP3");
}

TEST_F(ThmFileTest, MalformedDescriptionKeepsWhatWasReadAndSaysWhere)
{
    auto theme = NewTheme("Morvane A100");
    // Ends inside a tag on the fourth line, after a complete colour element on the third.
    const std::string broken =
        "<?xml version=\"1.0\"?>\n<Morvane_theme>\n<Cursor Color=\"0x010203\"/>\n<Title";
    // A broken description is no failure of the read as a whole: no error comes back, and the user
    // gets one message with the position instead.
    ASSERT_EQ(ReadTheme(*theme, TarBytes({{"Theme.xml", broken}})), nullptr);
    EXPECT_EQ(theme->GetColor(FindProperty(*theme, CTheme::TYPE_COLOR, "Cursor")), wxColour(1, 2, 3));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(m_messages[0].text.StartsWith("Line 4, Column ")) << m_messages[0].text;
}

TEST_F(ThmFileTest, ADescriptionOfMoreElementsThanAnyThemeHoldsEndsAtTheLimitAndSaysWhy)
{
    // Every unknown element is kept, a few hundred bytes each: a description of some megabytes took a
    // gigabyte. As with a malformed description, what was read before the end stays.
    auto theme = NewTheme("Morvane A100");
    std::string body = "<Cursor Color=\"0x010203\"/>";
    // Twice the limit, so the end is reached well inside the run of unknown elements and not near
    // the closing tag.
    for (size_t i = 0; i < 2 * CXmlParser::MAX_NODES; ++i)
        body += "<a/>";
    ASSERT_EQ(ReadTheme(*theme, TarBytes({{"Theme.xml", Xml(body)}})), nullptr);
    EXPECT_EQ(theme->GetColor(FindProperty(*theme, CTheme::TYPE_COLOR, "Cursor")), wxColour(1, 2, 3));
    // The limit covers attributes and known elements as well, so the unknown elements that were
    // kept have to be fewer than the limit itself.
    EXPECT_LT(theme->GetUnmappedElements().size(), CXmlParser::MAX_NODES);
    ASSERT_FALSE(m_messages.empty());
    // Looks at the first message only, since the unknown elements that were kept can bring a
    // question of their own after it.
    EXPECT_TRUE(m_messages.front().text.EndsWith(": more than 100000 elements and attributes"))
        << m_messages.front().text;
}

// One row of the test: how many unknown elements the file has, how many of them the question
// names, and whether a line of dots follows the names.
struct UnknownCase
{
    int elements;
    int linesShown;
    bool ellipsis;
};

class ThmUnknownElementsTest : public ThmFileTest, public ::testing::WithParamInterface<UnknownCase>
{
};

// The description and the expected list are built in the same loop, so element i and its line in
// the question always carry the same number.
TEST_P(ThmUnknownElementsTest, QuestionListsAtMostSeventeenElements)
{
    const UnknownCase& c = GetParam();
    std::string body;
    wxString listing;
    for (int i = 0; i < c.elements; ++i)
    {
        body += "<unknown" + std::to_string(i) + "/>\r\n";
        if (i < c.linesShown)
            listing += wxString::Format("  unknown%d\n", i);
    }
    if (c.ellipsis)
        listing += "  ...\n";
    auto theme = NewTheme("Morvane A100");
    ASSERT_EQ(ReadTheme(*theme, TarBytes({{"Theme.xml", Xml(body)}})), nullptr);
    // With nothing unknown there must be no question at all, and so no message whose text could be
    // checked.
    if (c.elements == 0)
    {
        EXPECT_TRUE(m_messages.empty());
        return;
    }
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text,
              "The loaded theme contains elements unknown to this theme version:\n\n" + listing +
                  "\nDo you want to keep them inside the theme?\n\nVellumo will not display "
                  "these unknown properties.");
    EXPECT_EQ(m_messages[0].caption, "Morvane Vellumo");
    EXPECT_EQ(m_messages[0].style, wxYES | wxNO | wxICON_EXCLAMATION);
    // All the elements are kept, also those beyond the seventeen the question has room for: with
    // 20 elements 17 are named and 20 remain.
    EXPECT_EQ(theme->GetUnmappedElements().size(), static_cast<size_t>(c.elements));
}

// The counts lie on both sides of the limit: 16 gives the names alone, 17 gives all seventeen
// names and the dots, and 20 still gives seventeen names.
INSTANTIATE_TEST_SUITE_P(Counts, ThmUnknownElementsTest,
                         ::testing::Values(UnknownCase{0, 0, false}, UnknownCase{3, 3, false},
                                           UnknownCase{16, 16, false}, UnknownCase{17, 17, true},
                                           UnknownCase{20, 17, true}));

TEST_F(ThmFileTest, KeptElementsTravelWithTheFilesTheyName)
{
    // The attribute holds escaped angle brackets, which must be escaped again on writing.
    // "stray.png" is named by no element and so has no way into the saved file.
    const std::string file = TarBytes({{"Theme.xml", Xml("<extra Source=\"logo.png\" n=\"&lt;1&gt;\"/>\r\n")},
                                       {"logo.png", "logo"},
                                       {"stray.png", "nobody names me"}});
    auto kept = NewTheme("Morvane A100");
    ASSERT_EQ(ReadTheme(*kept, file), nullptr);
    ASSERT_EQ(kept->GetUnmappedElements().size(), 1u);
    const std::string written = WriteTheme(*kept);
    EXPECT_EQ(TarNames(written), (std::vector<wxString>{"Theme.xml", "logo.png"}));
    // Kept elements are written last, just before the root is closed, with the indent of the
    // others.
    EXPECT_NE(TarMembers(written)[0].second.find(
                  "  <extra Source=\"logo.png\" n=\"&lt;1&gt;\"/>\r\n</Morvane_theme>"),
              std::string::npos);

    m_answer = 8; // No
    auto discarded = NewTheme("Morvane A100");
    ASSERT_EQ(ReadTheme(*discarded, file), nullptr);
    EXPECT_TRUE(discarded->GetUnmappedElements().empty());
    // Declining the question drops the element and, with it, the picture that only this element
    // named.
    EXPECT_EQ(TarNames(WriteTheme(*discarded)), std::vector<wxString>{"Theme.xml"});
}

TEST_F(ThmFileTest, ArchiveHoldsDescriptionImagesAndSoundsAndEndsByTheModelsVersion)
{
    const struct
    {
        const char* model;
        bool endRecord;
    } cases[] = {
        {"Morvane A100", false}, {"Morvane B150", false}, {"Morvane G410", true}, {"Morvane Sobrint", true}};
    for (const auto& c : cases)
    {
        auto theme = NewTheme(c.model);
        int images = 0;
        // The counter is raised after its old value has chosen the name: 0 gives "first.png", 1
        // gives "second.png", and the loop then stops at two pictures.
        for (int i = 0; i < theme->GetMaxProperty() && images < 2; ++i)
            if (theme->GetPropertyType(i) == CTheme::TYPE_IMAGE)
                SetImage(*theme, i, images++ ? "second.png" : "first.png", PngBytes(3, 3));
        for (int i = 0; i < theme->GetMaxProperty(); ++i)
            if (theme->GetPropertyType(i) == CTheme::TYPE_SOUND)
            {
                // 700 bytes do not fit one block of 512, so the size calculation has to round up
                // to two. Only the first sound property is filled, and a model may have none.
                SetSound(*theme, i, "tone.mp3", std::string(700, 's'));
                break;
            }
        const std::string bytes = WriteTheme(*theme);
        EXPECT_EQ(bytes.size(), Format(*theme).GetThemeSize(*theme)) << c.model;
        EXPECT_EQ(bytes.size() % 512, 0u);
        // Where an end record is written, the last 512 bytes are all zero. Without one, the last
        // block still holds bytes of the last member.
        const bool zeroTail = bytes.find_first_not_of('\0', bytes.size() - 512) == std::string::npos;
        EXPECT_EQ(zeroTail, c.endRecord) << c.model;
        std::vector<wxString> expected = {"Theme.xml", "first.png", "second.png"};
        // The sound is expected only for a model that had a property to take it.
        if (!Format(*theme).GetSoundList().empty())
            expected.push_back("tone.mp3");
        EXPECT_EQ(TarNames(bytes), expected) << c.model;
        // What the application shows as the theme's XML must be the very text that goes into the
        // file.
        EXPECT_EQ(wxString::FromUTF8(TarMembers(bytes)[0].second), Format(*theme).GetXmlCode(theme.get()));
    }
}

TEST_F(ThmFileTest, ReadingWhatWasWrittenGivesTheSameDescription)
{
    for (const char* model :
         {"Morvane A100", "Morvane B150", "Morvane G410", "Morvane G445", "Morvane Sobrint"})
    {
        auto theme = NewTheme(model);
        // Counts the properties and feeds their values, so that neighbouring ones differ: property
        // 2 gets the colour 2, 14, 26. A value that ends up in the wrong property then changes the
        // description.
        int n = 0;
        for (int i = 0; i < theme->GetMaxProperty(); ++i)
        {
            switch (theme->GetPropertyType(i))
            {
            case CTheme::TYPE_AUTHOR:
                // Holds every character that XML treats specially, and one outside ASCII.
                theme->SetAuthorValue(i, wxString::FromUTF8("A&B <\xC3\xA9> \"q\" 'x'"));
                break;
            case CTheme::TYPE_COLOR:
            case CTheme::TYPE_CON_COLOR:
            case CTheme::TYPE_CON_CON_COLOR:
                theme->SetColor(i, wxColour(n % 256, n * 7 % 256, n * 13 % 256));
                break;
            case CTheme::TYPE_ICON:
            case CTheme::TYPE_IMAGE:
            case CTheme::TYPE_ACTIVE_WALLPAPER:
                // Only every third picture property is filled, so empty ones are covered as well.
                // The names contain "_" and "+" because the description does not write such names
                // literally: an underscore appears there as "+AF8-", its UTF-7 form.
                if (n % 3 == 0)
                    SetImage(*theme, i, wxString::Format("pic_%d+x.png", n), PngBytes(2, 2, n % 256));
                break;
            case CTheme::TYPE_SOUND:
                SetSound(*theme, i, wxString::Format("s%d.amr", n), "#!AMR");
                break;
            default:
                break;
            }
            ++n;
        }
        // Names and values in turn, ended by a null. The "&" in the last value checks that unknown
        // elements are escaped like the known ones.
        const char* kept[] = {"Source", "s0.amr", "note", "x&y", nullptr};
        theme->ReplaceUnmappedElements({new VL::XmlElement("extra", kept)});
        const wxString before = theme->GetXmlCode();

        // Read into a new theme of the same model, so that a property the file failed to carry
        // shows up as a difference.
        auto reread = NewTheme(model);
        ASSERT_EQ(ReadTheme(*reread, WriteTheme(*theme)), nullptr) << model;
        EXPECT_EQ(reread->GetXmlCode(), before) << model;
    }
}

// A theme of each generation and of both S60 models, with every kind of picture and sound that its file
// dialogs take, a Flash active wallpaper's still frame among them.
TEST_F(ThmFileTest, AThemeOpenedAndSavedAtOnceWritesTheMembersItRead)
{
    for (const char* model :
         {"Morvane A100", "Morvane B150", "Morvane C190", "Morvane D235", "Morvane D240", "Morvane E265",
          "Morvane F295", "Morvane G355", "Morvane H450", "Morvane Q373", "Morvane J545", "Morvane K635",
          "Morvane L690", "Morvane Pellor", "Morvane Sobrint"})
    {
        SCOPED_TRACE(model);
        auto theme = NewTheme(model);
        FillWithMedia(*theme);
        for (int i = 0; i < theme->GetMaxProperty(); ++i)
        {
            if (theme->GetPropertyType(i) != CTheme::TYPE_ACTIVE_WALLPAPER)
                continue;
            // As the file manager does, a picture replaced goes once nothing holds it. The active wallpaper
            // stands for the idle screen, whose own picture the description then leaves out: a member that
            // nothing names, which no reading takes.
            const int idle = FindProperty(*theme, CTheme::TYPE_IMAGE, "qsn_bg_screen_idle");
            // The old pictures have to be noted before the properties change, as afterwards
            // nothing leads to them any more.
            const CImageFile* replaced[] = {theme->GetImageFile(i), theme->GetImageFile(idle)};
            SetImage(*theme, i, "wallpaper.swf", "FWS\x08 swf bytes");
            theme->SetImageFile(idle, nullptr, false);
            // Comes after both properties have let go, since a picture that something still holds
            // is not removed. Left in place, the old pictures would be written as members that no
            // element names.
            for (const CImageFile* image : replaced)
                theme->RemoveImageFileIfNotReferenced(image);
        }
        const std::string saved = WriteTheme(*theme);

        auto reopened = NewTheme(model);
        ASSERT_EQ(ReadTheme(*reopened, saved), nullptr);
        // Compares the two archives member by member and expects no name back.
        EXPECT_EQ(DifferingMembers(TarMembers(saved), TarMembers(WriteTheme(*reopened))),
                  std::vector<std::string>());
        // Reopening a file the program wrote itself must raise neither a question about unknown
        // elements nor a complaint about the description.
        EXPECT_TRUE(m_messages.empty());
    }
}

TEST_F(ThmFileTest, FlashWallpaperStillFrameIsOneMemberReplacedOnEveryWrite)
{
    auto theme = NewTheme("Morvane Sobrint");
    const int wallpaper = FindProperty(*theme, CTheme::TYPE_ACTIVE_WALLPAPER, "active_wallpaper");
    const int idle = FindProperty(*theme, CTheme::TYPE_IMAGE, "qsn_bg_screen_idle");
    SetImage(*theme, wallpaper, "anim.swf", "FWS\x08 swf bytes");

    // Measuring and showing the text import nothing.
    const wxString xml = theme->GetXmlCode();
    // The still frame is named here although it does not exist yet; it is only made when the file
    // is written.
    EXPECT_NE(xml.find("<qsn_bg_screen_idle Source=\"idle+AF8-wallpaper.bmp\"/>"), wxString::npos);
    // Taken before the first write and compared with it below, so the size has to include a frame
    // that is not in the image list yet.
    const unsigned long size = Format(*theme).GetThemeSize(*theme);
    EXPECT_EQ(Format(*theme).GetImageList().size(), 1u);

    // No frame to show: a black picture of the idle screen's size.
    const std::string first = WriteTheme(*theme);
    EXPECT_EQ(first.size(), size);
    auto members = TarMembers(first);
    // The description, the Flash file and the still frame, which comes last.
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[2].first, "idle_wallpaper.bmp");
    // The bytes are those of a PNG although the member's name ends in ".bmp".
    wxMemoryInputStream png(members[2].second.data(), members[2].second.size());
    wxImage black(png, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(black.IsOk());
    EXPECT_EQ(black.GetSize(), theme->GetImageSize(idle));
    EXPECT_EQ(black.GetRed(5, 5), 0);

    // The frame the wallpaper shows now replaces the earlier still frame.
    wxImage frame(8, 6);
    frame.SetRGB(wxRect(0, 0, 8, 6), 200, 100, 50);
    // The frames are looked up by file name, so this one is found for the wallpaper that was set
    // under the same name.
    CFixedFrameSources::s_frames["anim.swf"] = frame;
    members = TarMembers(WriteTheme(*theme));
    // Still three members, and two images in the theme: the new frame took the place of the black
    // one instead of joining it.
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(Format(*theme).GetImageList().size(), 2u);
    wxMemoryInputStream png2(members[2].second.data(), members[2].second.size());
    wxImage still(png2, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(still.IsOk());
    EXPECT_EQ(still.GetSize(), wxSize(8, 6));
    EXPECT_EQ(still.GetRed(1, 1), 200);

    // Read back, the idle screen holds the still frame, and writing again still gives one.
    auto reread = NewTheme("Morvane Sobrint");
    ASSERT_EQ(ReadTheme(*reread, WriteTheme(*theme)), nullptr);
    ASSERT_NE(reread->GetImageFile(idle), nullptr);
    const std::vector<wxString> names = TarNames(WriteTheme(*reread));
    // The idle screen now holds a picture with the name the writer uses for its frame, so a
    // careless write would add a second member of that name.
    EXPECT_EQ(std::count(names.begin(), names.end(), "idle_wallpaper.bmp"), 1);
    // Checked again after the write, which must not leave the idle screen without its picture.
    ASSERT_NE(reread->GetImageFile(idle), nullptr);
    EXPECT_EQ(reread->GetImageFile(idle)->GetName(), "idle_wallpaper.bmp");
}

// The still frame of a Flash wallpaper that the file held with it is written again as it was, whatever frame
// the player shows by then; a wallpaper the user replaced gets the frame it shows.
TEST_F(ThmFileTest, AStillFrameReadWithItsFlashWallpaperIsWrittenAgainAsItWas)
{
    // The frames differ in red alone, so one pixel is enough to tell which of them was written.
    const auto frame = [](unsigned char red)
    {
        wxImage picture(8, 6);
        picture.SetRGB(wxRect(0, 0, 8, 6), red, 100, 50);
        return picture;
    };
    // Gives an image whose IsOk is false when the file has no such member, which is why the test
    // asks for IsOk before it reads a pixel.
    const auto stillFrame = [](const std::string& file)
    {
        for (const auto& [name, bytes] : TarMembers(file))
            if (name == "idle_wallpaper.bmp")
            {
                wxMemoryInputStream png(bytes.data(), bytes.size());
                return wxImage(png, wxBITMAP_TYPE_PNG);
            }
        return wxImage();
    };
    auto theme = NewTheme("Morvane Sobrint");
    const int wallpaper = FindProperty(*theme, CTheme::TYPE_ACTIVE_WALLPAPER, "active_wallpaper");
    SetImage(*theme, wallpaper, "anim.swf", "FWS\x08 swf bytes");
    CFixedFrameSources::s_frames["anim.swf"] = frame(200);
    const std::string saved = WriteTheme(*theme);

    auto reopened = NewTheme("Morvane Sobrint");
    ASSERT_EQ(ReadTheme(*reopened, saved), nullptr);
    // The player would now show red 90 where the file holds 200. If writing took a new frame here,
    // the member would differ from the saved one.
    CFixedFrameSources::s_frames["anim.swf"] = frame(90); // the animation has moved on
    // Measuring has to follow the same rule as writing and count the frame that was read.
    EXPECT_EQ(Format(*reopened).GetThemeSize(*reopened), saved.size());
    EXPECT_EQ(DifferingMembers(TarMembers(saved), TarMembers(WriteTheme(*reopened))),
              std::vector<std::string>());

    // The new wallpaper has the same file name and only other bytes, so the name alone cannot
    // decide whether the old frame still belongs to it.
    SetImage(*reopened, wallpaper, "anim.swf", "FWS\x08 other swf bytes");
    const std::string replaced = WriteTheme(*reopened);
    ASSERT_TRUE(stillFrame(replaced).IsOk());
    // Red 90 is the frame shown now; 200 would be the frame that came with the replaced wallpaper.
    EXPECT_EQ(stillFrame(replaced).GetRed(1, 1), 90);
    const std::vector<wxString> names = TarNames(replaced);
    EXPECT_EQ(std::count(names.begin(), names.end(), "idle_wallpaper.bmp"), 1);
}

// One S60 model's picture tag holds "%", which no XML name may: the picture is written under a name the
// description can hold, and read back into its property.
TEST_F(ThmFileTest, APictureWhoseTagNoXmlNameMayHoldIsWrittenSoThatTheThemeReadsAgain)
{
    auto theme = NewTheme("Morvane Pellor");
    // The property is looked up by its real tag, "%" included; only the element name in the
    // description is different.
    const int input = FindProperty(*theme, CTheme::TYPE_IMAGE, "S60_2_6%qsn_fr_input");
    SetImage(*theme, input, "frame.png", PngBytes(4, 4, 200));
    // The "%" is written as "_". Left as it is, the description would not be well-formed and
    // reading would break off at this element.
    EXPECT_NE(theme->GetXmlCode().Find("<S60_2_6_qsn_fr_input Source=\"frame.png\"/>"), wxNOT_FOUND)
        << theme->GetXmlCode();

    auto reread = NewTheme("Morvane Pellor");
    ASSERT_EQ(ReadTheme(*reread, WriteTheme(*theme)), nullptr);
    // Reading has to lead the changed name back to the property with the "%" in its tag, or the
    // picture would end up among the unknown elements.
    ASSERT_NE(reread->GetImageFile(input), nullptr);
    EXPECT_EQ(reread->GetImageFile(input)->GetName(), "frame.png");
}
