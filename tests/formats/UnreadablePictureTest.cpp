// Theme files whose pictures do not show (cut short, damaged, past the decoder's bounds, of a kind the
// program does not read, bytes of no picture): the theme opens, the user is told of each such member once and
// why, and a save after a change writes the member back byte for byte, the property naming it still.
#include "ThmTestSupport.h"
#include "UtzTestSupport.h"

#include "foundation/PictureDecoding.h"
#include "foundation/Zip.h"
#include "support/JpegBuilder.h"
#include "support/PngBuilder.h"
#include "theme/UnreadablePictures.h"

#include <random>

namespace
{
// One damaged picture: the label for failure traces, the member name, its bytes, and the exact
// line the user has to be shown for it.
struct BrokenPicture
{
    const char* what;
    wxString name;
    std::string bytes;
    const char* why; // what the user is told of it
};

std::string AsText(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Bytes that hold no picture at all, whatever their name says.
std::string Noise(size_t size)
{
    // A fixed seed gives the same bytes in each run. The size must be at least 1, since the first
    // byte is replaced below.
    std::mt19937 draw(7);
    std::string noise(size, '\0');
    for (char& c : noise)
        c = static_cast<char>(draw());
    noise[0] = 'z'; // no signature of a picture
    return noise;
}

// A JPEG cut short within its pixels, which libjpeg decodes with grey in place of the rest.
std::string CutJpeg()
{
    wxImage picture(64, 64);
    // The factor 4 spreads 0 to 63 over 0 to 252, within a byte. Changing pixels make the
    // compressed data long, so that the cut at two thirds falls behind the headers and leaves a
    // picture that still decodes in part.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.SetRGB(x, y, x * 4, y * 4, (x ^ y) * 4);
    const std::string jpeg = JpegOf(picture);
    return jpeg.substr(0, jpeg.size() * 2 / 3);
}

std::vector<BrokenPicture> BrokenPictures()
{
    const std::string png = PngBytes(176, 220);
    const std::vector<unsigned char> small = OneBitPng(8, 8);
    const std::string jpeg = JpegOf(wxImage(16, 16));
    // The texts come to two times 5 MB, 10 MB in all and thus above the 8 MB named in the message,
    // while the picture itself has 8 x 8 pixels. The MNG is recognised as a kind of its own,
    // whereas bytes without a signature count as damaged. The messages are compared as they stand,
    // so a change of the program's wording has to be made here too.
    return {
        {"a PNG cut short", "standby.png", png.substr(0, png.size() / 2),
         "'standby.png' is damaged or cut short."},
        {"a PNG of 10 MB of texts", "texts.png", AsText(WithTexts(small, "zTXt", 2, size_t(5) << 20)),
         "'texts.png' holds texts that would take more than 8 MB once unpacked."},
        {"a JPEG without frame", "photo.jpg", jpeg.substr(0, 20), "'photo.jpg' is damaged or cut short."},
        {"a JPEG cut short, shown grey where it ends", "cut.jpg", CutJpeg(),
         "'cut.jpg' is damaged or cut short."},
        {"an MNG picture", "pic.mng", AsText(MngOf(4, 4)),
         "'pic.mng' is of a kind of picture that Vellumo cannot read."},
        {"bytes of no picture named as a PNG", "pic.png", Noise(3000), "'pic.png' is damaged or cut short."},
    };
}

std::string MemberOf(const CArchiveFile& archive, const wxString& name)
{
    const CMemoryFile& member = archive.GetFile(name);
    // Built with the size, because picture bytes contain NULs.
    return std::string(reinterpret_cast<const char*>(member.GetData()), member.GetSize());
}

// The program's own decoders, whose bounds refuse what the toolkit's would take.
class UnreadableThmPicture : public ThmTest
{
protected:
    void SetUp() override
    {
        // The base class prepares its bench first; the program's decoders are put in place after
        // it, so that they are the ones in force during the test.
        ThmTest::SetUp();
        InitImageHandlers();
    }
};

class UnreadableUtzPicture : public utz_test::UtzTest
{
protected:
    void SetUp() override
    {
        utz_test::UtzTest::SetUp();
        InitImageHandlers();
    }
};
} // namespace

// Runs each of the six pictures through both models, twelve rounds of open, describe, change and
// save. The file is built by hand from a description and one member, so the expected bytes do not
// depend on the program's own writer.
TEST_F(UnreadableThmPicture, IsToldOnceAndWrittenBackAsItWasAfterAChange)
{
    // Two elements of each model name the member.
    const struct
    {
        const char* model;
        const char* version;
        const char* first;
        const char* second;
    } models[] = {
        {"Morvane F300", "4.1", "Standby_image", "General_background_image"},
        {"Morvane Sobrint", "", "qsn_bg_screen", "qsn_bg_screen_idle"},
    };
    for (const auto& model : models)
        for (const BrokenPicture& broken : BrokenPictures())
        {
            SCOPED_TRACE(std::string(model.model) + ": " + broken.what);
            auto theme = NewTheme(model.model);
            // The attribute as it is written into the description; the same text is looked for in
            // the saved one at the end.
            const std::string source = "Source=\"" + std::string(broken.name.utf8_str()) + "\"";
            const std::string xml = "<?xml version=\"1.0\"?>\r\n<Morvane_theme version=\"" +
                                    std::string(model.version) + "\">\r\n<" + model.first + " " + source +
                                    "/>\r\n<" + model.second + " " + source + "/>\r\n</Morvane_theme>\r\n";
            const std::string file = TarBytes({{"Theme.xml", xml}, {broken.name, broken.bytes}});
            ASSERT_EQ(ReadTheme(*theme, file), nullptr);

            const int first = FindProperty(*theme, CTheme::TYPE_IMAGE, model.first);
            // Checked before the description: a property that had dropped its picture would have
            // nothing to write back.
            ASSERT_NE(theme->GetImageFile(first), nullptr) << "the member stays the property's";
            const wxString told = UnreadablePictures::Describe(*theme, "broken.thm");
            // The whole text is compared, so a second line for the same member would fail the
            // test.
            EXPECT_EQ(told, wxString::Format(
                                "Vellumo cannot show these pictures of 'broken.thm':\n\n%s\n\nThey stay "
                                "in the theme as the file holds them, and saving writes them back "
                                "unchanged.",
                                broken.why))
                << "two elements name the member: it is told once";

            int colour = 0;
            // Takes the first colour property there is. The loop has no other end, so a model used
            // here must have at least one.
            while (theme->GetPropertyType(colour) != CTheme::TYPE_COLOR)
                ++colour;
            theme->SetColor(colour, wxColour(0x11, 0x22, 0x33));
            const ArchiveMembers saved = TarMembers(WriteTheme(*theme));
            // The description comes first and the member second; the lines below rely on that
            // order.
            ASSERT_EQ(saved.size(), 2u) << "the description and the member, once";
            EXPECT_EQ(saved[1].first, broken.name);
            // Compared inside EXPECT_TRUE, which keeps the binary bytes out of the failure
            // message.
            EXPECT_TRUE(saved[1].second == broken.bytes) << "the member as the file held it";
            for (const char* tag : {model.first, model.second})
                EXPECT_NE(saved[0].second.find("<" + std::string(tag) + " " + source + "/>"),
                          std::string::npos)
                    << tag << " names the member still";
        }
}

// The counterpart of the test above: one PNG and one JPEG that decode must give an empty text, not
// a heading without entries.
TEST_F(UnreadableThmPicture, NothingIsToldOfPicturesThatDecode)
{
    auto theme = NewTheme("Morvane F300");
    const std::string xml = "<?xml version=\"1.0\"?>\r\n<Morvane_theme version=\"4.1\">\r\n"
                            "<Standby_image Source=\"fine.png\"/>\r\n"
                            "<General_background_image Source=\"fine.jpg\"/>\r\n</Morvane_theme>\r\n";
    ASSERT_EQ(ReadTheme(*theme, TarBytes({{"Theme.xml", xml},
                                          {"fine.png", PngBytes(176, 220)},
                                          {"fine.jpg", JpegOf(wxImage(16, 16))}})),
              nullptr);
    EXPECT_EQ(UnreadablePictures::Describe(*theme, "fine.thm"), wxString());
}

TEST_F(UnreadableUtzPicture, IsToldAndWrittenBackAsItWasAfterAChange)
{
    for (const BrokenPicture& broken : BrokenPictures())
    {
        SCOPED_TRACE(broken.what);
        // The picture as a file holds it, whatever its bytes.
        auto theme = utz_test::SmallTheme(true);
        // The picture goes into the theme as raw bytes and is written out by the program itself,
        // which gives a file with a damaged member without building the archive by hand.
        const CImageFile held(broken.name, reinterpret_cast<const unsigned char*>(broken.bytes.data()),
                              broken.bytes.size());
        theme->SetImageFile(utz_test::STANDBY_WALLPAPER, utz_test::Format(*theme).AddImageFile(held), false);
        const std::string file = utz_test::WriteTheme(*theme);

        auto opened = utz_test::SmallTheme(true);
        utz_test::ReadTheme(*opened, file);
        ASSERT_NE(opened->GetImageFile(utz_test::STANDBY_WALLPAPER), nullptr);
        const wxString told = UnreadablePictures::Describe(*opened, "broken.utz");
        // Searched for rather than compared, since the text around it is checked in the test for
        // the other format.
        EXPECT_NE(told.Find(broken.why), wxNOT_FOUND) << told;
        // Gives the save something new to write, so the file is not just the one that was read.
        opened->SetColorA(utz_test::IDLE_COLOR, wxColour(0x11, 0x22, 0x33));
        const std::string saved = utz_test::WriteTheme(*opened);
        // The archive is a temporary that lives to the end of the statement; MemberOf answers a
        // copy, so nothing refers to it afterwards.
        EXPECT_EQ(MemberOf(*utz_test::ReadZip(saved), broken.name), broken.bytes);
        EXPECT_NE(MemberOf(*utz_test::ReadZip(saved), "Theme.xml")
                      .find("file=\"" + broken.name.ToStdString() + "\""),
                  std::string::npos);
    }
}
