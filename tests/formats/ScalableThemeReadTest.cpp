// Reading style sets: the description, its pictures and margins, faults in it and damaged archives.
#include "formats/ScalableTheme.h"
#include "formats/ScalableThemeXmlParser.h"
#include "formats/StyleFixtures.h"
#include "formats/StyleImage.h"
#include "foundation/Exception.h"
#include "support/ArchiveTestSupport.h"
#include "support/TempDir.h"

namespace
{
// Adds a folder and a ready-made picture to the shared fixture, whose SetUp also listens for
// property changes. Read goes through a real file because the style takes its name from the file
// name: "pallin_multi.sets" gives "pallin_multi".
class StyleReadTest : public StyleSetTest
{
protected:
    // Writes the entries as a style file of that name and reads it.
    std::unique_ptr<CScalableTheme> Read(const std::vector<std::pair<wxString, std::string>>& entries,
                                         const std::string& fileName = "style.sets")
    {
        const std::string path = m_dir / fileName;
        WriteFileBytes(path, SetsBytes(entries));
        return std::make_unique<CScalableTheme>(wxString::FromUTF8(path));
    }

    TempDir m_dir;
    // Encoded while the fixture object is constructed, which is before SetUp runs. That works
    // because EncodePicture installs the image handlers itself.
    const std::string m_png = EncodePicture(SlicedPicture(20, 4));
};

// Takes names and values in turn and adds the null that ends such a list, so {"left", "4"} reaches
// the parser as "left", "4", null. The vector is taken by value so that the null can be appended
// to it.
VK::Rect MarginsOf(std::vector<const char*> attributes)
{
    attributes.push_back(nullptr);
    return CScalableThemeXmlParser::GetMargins(attributes.data());
}
} // namespace

TEST_F(StyleReadTest, ReadsPicturesMarginsAndTagsNamedInTheDescription)
{
    // The name of the second picture is spelled in UTF-8 bytes here and as a plain literal in the
    // archive entry. Both must come out as the same wxString for the picture to be found.
    const std::string xml =
        Description("<image src=\"bar.png\" left=\"4\" top=\"5\" right=\"6\" bottom=\"7\">\n"
                    "  <element tag=\"Title_image\"/>\n"
                    "  <element tag=\"Softkey_image\"/>\n"
                    "</image>\n"
                    "<image src=\"art/gr\xC3\xBCn.png\" left=\"1\" top=\"1\" right=\"1\" "
                    "bottom=\"1\"><element tag=\"Standby_image\"/></image>\n");
    const auto style =
        Read({{"style.xml", xml}, {"bar.png", m_png}, {wxString::FromUTF8("art/grün.png"), m_png}},
             "pallin_multi.sets");

    EXPECT_TRUE(style->IsLoaded());
    EXPECT_EQ(style->GetName(), "pallin_multi");
    ASSERT_EQ(style->GetImages().size(), 2u);
    const CScalableTheme::CStyleImage& bar = *style->GetImages()[0];
    EXPECT_EQ(bar.GetName(), "bar.png");
    EXPECT_EQ(bar.GetImage().GetSize(), wxSize(20, 20));
    // The four numbers are distances from the left, top, right and bottom edges, in that order,
    // and not a position with a size.
    EXPECT_EQ(bar.GetMargins(), (VK::Rect{4, 5, 6, 7}));
    EXPECT_EQ(bar.GetTags(), (std::vector<wxString>{"Title_image", "Softkey_image"}));
    EXPECT_EQ(style->GetImages()[1]->GetName(), wxString::FromUTF8("art/grün.png"));

    // Tags are found in any letter case; a tag no picture serves finds nothing.
    EXPECT_EQ(style->GetImage("softkey_IMAGE"), &bar);
    EXPECT_EQ(style->GetImage("standby_image"), style->GetImages()[1].get());
    EXPECT_EQ(style->GetImage("Menu_image"), nullptr);
}

TEST_F(StyleReadTest, MarginsThatAreMissingOrNoNumbersCountAsZero)
{
    // "abc" holds no number and top is not given at all; both come out as 0 while the other two
    // sides keep their values.
    EXPECT_EQ(MarginsOf({"left", "abc", "right", "3", "bottom", "4"}), (VK::Rect{0, 0, 3, 4}));
    // Only the leading number counts: "12px" gives 12, the blank before 7 is skipped, a negative
    // value is passed on as it is, and an empty text gives 0.
    EXPECT_EQ(MarginsOf({"left", "12px", "top", "-2", "right", " 7", "bottom", ""}),
              (VK::Rect{12, -2, 7, 0}));
    // A number too large for an int is held at the largest int instead of wrapping round.
    EXPECT_EQ(MarginsOf({"left", "99999999999999999999"}).left, INT_MAX);
    // The list holds nothing but the ending null here.
    EXPECT_EQ(MarginsOf({}), (VK::Rect{0, 0, 0, 0}));
}

TEST_F(StyleReadTest, TheFirstXmlEntryIsTheDescriptionWhateverTheCaseOfItsExtension)
{
    // The picture stands before the description in the archive, so the reader cannot count on the
    // description being the first entry. The later "second.xml" must be ignored entirely, which
    // the missing tag "Two" shows.
    const auto style =
        Read({{"a.png", m_png},
              {"STYLE.XML", Description("<image src=\"a.png\"><element tag=\"One\"/></image>")},
              {"second.xml", Description("<image src=\"a.png\"><element tag=\"Two\"/></image>")}});

    EXPECT_TRUE(style->IsLoaded());
    EXPECT_NE(style->GetImage("One"), nullptr);
    EXPECT_EQ(style->GetImage("Two"), nullptr);
}

TEST_F(StyleReadTest, TheSamePictureTwiceGivesTwoPicturesAndTheSecondsTagsGoToTheFirst)
{
    const auto style =
        Read({{"s.xml", Description("<image src=\"a.png\" left=\"1\"><element tag=\"One\"/></image>"
                                    "<image src=\"a.png\" left=\"2\"><element tag=\"Two\"/></image>")},
              {"a.png", m_png}});

    ASSERT_EQ(style->GetImages().size(), 2u);
    // The tag "Two" was written inside the second element, yet it joins "One" on the first picture
    // of that name.
    EXPECT_EQ(style->GetImages()[0]->GetTags(), (std::vector<wxString>{"One", "Two"}));
    EXPECT_TRUE(style->GetImages()[1]->GetTags().empty());
    // Margins stay with the element that gave them, so the second picture is still an entry of its
    // own.
    EXPECT_EQ(style->GetImages()[1]->GetMargins().left, 2);
    // Decoded once: both hold the same pixels.
    EXPECT_TRUE(style->GetImages()[0]->GetImage().IsSameAs(style->GetImages()[1]->GetImage()));
}

TEST_F(StyleReadTest, PicturesOfMoreThanTheMostPixelsInAllRefuseTheWholeStyle)
{
    // Two different pictures of the largest size fill the allowance; a picture named again costs nothing.
    const std::string largest = EncodePicture(wxImage(4096, 4096));
    const struct
    {
        const char* name;
        std::string images;
        bool refused;
    } cases[] = {
        {"each named twice",
         "<image src=\"a.png\"/><image src=\"b.png\"/><image src=\"a.png\"/><image src=\"b.png\"/>", false},
        {"one pixel more", "<image src=\"a.png\"/><image src=\"b.png\"/><image src=\"dot.png\"/>", true},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The archive is the same in both cases. "dot.png" lies in it even when no element names
        // it, and then does not count towards the sum.
        const auto entries = std::vector<std::pair<wxString, std::string>>{
            {"s.xml", Description(test.images)},
            {"a.png", largest},
            {"b.png", largest},
            {"dot.png", EncodePicture(wxImage(1, 1))}};
        // Declared outside the lambda so that a style that was read can still be examined after
        // the call. When the constructor throws, the pointer stays null.
        std::unique_ptr<CScalableTheme> style;
        auto error = CatchException<CXmlException>([&] { style = Read(entries); });
        if (test.refused)
        {
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->GetCode(), CXmlException::TOO_MANY_PIXELS);
            EXPECT_TRUE(error->GetErrorMessage().StartsWith("Line 3,")) << error->GetErrorMessage();
        }
        else
        {
            EXPECT_EQ(error, nullptr);
            ASSERT_NE(style, nullptr);
            EXPECT_TRUE(style->IsLoaded());
            EXPECT_EQ(style->GetImages().size(), 4u);
        }
    }
}

TEST_F(StyleReadTest, FaultsInTheDescriptionAreTracedAndSkipped)
{
    // Must exist before the style is read, since messages are only collected while it lives.
    StyleTraceCapture trace;
    const auto style =
        Read({{"s.xml", Description("<image left=\"1\"><element tag=\"Lost\"/></image>\n"
                                    "<image src=\"gone.png\"><element tag=\"Gone\"/></image>\n"
                                    "<image src=\"junk.png\"/>\n"
                                    "<element tag=\"Outside\"/>\n"
                                    "<picture src=\"a.png\"/>\n"
                                    "<image src=\"a.png\"><element/><element tag=\"Kept\"/></image>\n")},
              {"junk.png", "not a picture"},
              {"a.png", m_png}});

    EXPECT_TRUE(style->IsLoaded());
    // Of all the elements only the last gives a picture. The one with unreadable bytes is left out
    // too, not kept as an empty picture.
    ASSERT_EQ(style->GetImages().size(), 1u);
    EXPECT_EQ(style->GetImages()[0]->GetTags(), std::vector<wxString>{"Kept"});
    EXPECT_TRUE(trace.Has("Line 3: Missing src for image.")) << trace.Messages().size();
    // Follows from the fault before it on the same line: an image without src opens no picture, so
    // the element inside it has none to belong to.
    EXPECT_TRUE(trace.Has("Line 3: Element outside image."));
    EXPECT_TRUE(trace.Has("Line 4: Image 'gone.png' not found in TAR archive."));
    EXPECT_TRUE(trace.Has("Line 5: Failed to load image 'junk.png'. Unsupported format?"));
    EXPECT_TRUE(trace.Has("Line 6: Element outside image."));
    EXPECT_TRUE(trace.Has("Line 7: Unknown tag."));
    EXPECT_TRUE(trace.Has("Line 8: Missing src for element in image a.png."));
}

TEST_F(StyleReadTest, APictureDeclaringAHugeSizeIsNotDecoded)
{
    // A BMP header of 40000 x 40000 pixels with no pixels behind it.
    std::string bmp = EncodePicture(wxImage(2, 2), wxBITMAP_TYPE_BMP);
    // In a BMP file the width is stored at byte 18 and the height at byte 22, four bytes each with
    // the lowest first, so 40 9C 00 00 is 0x9C40 = 40000. The length 8 has to be given because the
    // text contains zero bytes.
    bmp.replace(18, 8, std::string("\x40\x9C\x00\x00\x40\x9C\x00\x00", 8));
    StyleTraceCapture trace;
    const auto style = Read({{"s.xml", Description("<image src=\"big.bmp\"><element tag=\"Big\"/></image>"
                                                   "<image src=\"a.png\"><element tag=\"Small\"/></image>")},
                             {"big.bmp", bmp},
                             {"a.png", m_png}});

    // The tag is lost together with its picture, but the next picture is read as usual.
    EXPECT_EQ(style->GetImage("Big"), nullptr);
    EXPECT_NE(style->GetImage("Small"), nullptr);
    EXPECT_TRUE(trace.Has("Image 'big.bmp' is too large (40000 x 40000)."));
}

TEST_F(StyleReadTest, AStyleWithoutDescriptionOrFileIsNotLoaded)
{
    // The text file holds a valid image element, but its extension is not "xml", so it is not
    // taken for a description. That is no error: the style is simply not loaded.
    const auto withoutDescription = Read({{"a.png", m_png}, {"notes.txt", "<image src=\"a.png\"/>"}});
    EXPECT_FALSE(withoutDescription->IsLoaded());
    EXPECT_TRUE(withoutDescription->GetImages().empty());

    // Opening a file that does not exist makes wxWidgets log an error, which would only clutter
    // the test's output.
    wxLogNull quiet;
    const CScalableTheme missing(wxString::FromUTF8(m_dir / "missing.sets"));
    EXPECT_FALSE(missing.IsLoaded());
    // The name is set from the path even though nothing could be read.
    EXPECT_EQ(missing.GetName(), "missing");

    // A style made without a file counts as loaded, unlike one whose file is missing; the two are
    // told apart by IsLoaded.
    const CScalableTheme empty;
    EXPECT_TRUE(empty.IsLoaded());
    EXPECT_TRUE(empty.GetName().empty());
}

TEST_F(StyleReadTest, ADamagedArchiveGivesTheArchiveReadersError)
{
    std::string archive = SetsBytes({{"s.xml", Description("")}, {"a.png", m_png}});
    std::string badChecksum = archive;
    // The first byte belongs to the entry's name, so "s.xml" becomes "t.xml". The sum of the
    // header's bytes is then one higher than the checksum stored in it.
    badChecksum[0] = 't';
    // Keeps the first header block of 512 bytes and 100 bytes more, so the archive ends in the
    // middle of a block.
    const std::string cutShort = archive.substr(0, 512 + 100);

    for (const auto& [name, bytes] :
         {std::pair{"bad checksum", badChecksum}, std::pair{"cut short", cutShort}})
    {
        SCOPED_TRACE(name);
        const std::string path = m_dir / "damaged.sets";
        WriteFileBytes(path, bytes);
        auto error = CatchException<CException>([&] { CScalableTheme style(wxString::FromUTF8(path)); });
        ASSERT_NE(error, nullptr);
        EXPECT_FALSE(error->GetErrorMessage().empty());
    }
    // The loop accepts any CException. Here the type must be the archive reader's own, and its
    // message is compared word for word.
    auto checksum = CatchException<CArchiveException>(
        [&]
        {
            WriteFileBytes(m_dir / "damaged.sets", badChecksum);
            CScalableTheme style(wxString::FromUTF8(m_dir / "damaged.sets"));
        });
    ASSERT_NE(checksum, nullptr);
    EXPECT_EQ(checksum->GetErrorMessage(), "Invalid checksum");
}

TEST_F(StyleReadTest, ADescriptionThatIsNotWellFormedRefusesTheWholeStyle)
{
    const struct
    {
        const char* name;
        std::string xml;
    } cases[] = {
        {"cut short",
         "<morvane_scalable_theme>\n<image src=\"a.png\"><element tag=\"One\"/></image>\n<image"},
        {"mismatched", "<morvane_scalable_theme><image src=\"a.png\"></element></morvane_scalable_theme>"},
        {"empty", ""},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The archive itself is sound in every case, so the error can only come from the
        // description. The style Read would return is not needed.
        auto error = CatchException<CXmlException>([&] { Read({{"s.xml", test.xml}, {"a.png", m_png}}); });
        ASSERT_NE(error, nullptr);
        EXPECT_TRUE(error->GetErrorMessage().StartsWith("Line ")) << error->GetErrorMessage();
    }
}
