// Theme files whose pictures do not decode (cut short, past the decoder's bounds): the theme opens, the user is
// told of each such member once and why, and a save after a change writes the member back byte for byte.
#include "ThmTestSupport.h"
#include "UtzTestSupport.h"

#include "foundation/PictureDecoding.h"
#include "foundation/Tar.h"
#include "foundation/Zip.h"
#include "support/JpegBuilder.h"
#include "support/PngBuilder.h"
#include "support/ThemeMedia.h"
#include "theme/UnreadablePictures.h"

#include <wx/mstream.h>

namespace
{
struct BrokenPicture
{
    const char* what;
    wxString name;
    std::string bytes;
    const char* why; // what the user is told of it
};

std::vector<BrokenPicture> BrokenPictures()
{
    const std::string png = PngBytes(176, 220);
    const std::vector<unsigned char> small = OneBitPng(8, 8);
    const std::vector<unsigned char> texts = WithTexts(small, "zTXt", 2, size_t(5) << 20);
    const std::string jpeg = JpegOf(wxImage(16, 16));
    return {
        {"a PNG cut short", "standby.png", png.substr(0, png.size() / 2), "'standby.png' is damaged or cut short."},
        {"a PNG of 10 MB of texts", "texts.png", std::string(texts.begin(), texts.end()),
         "'texts.png' holds texts that would take more than 8 MB once unpacked."},
        {"a JPEG without frame", "photo.jpg", jpeg.substr(0, 20), "'photo.jpg' is damaged or cut short."},
    };
}

std::string MemberOf(const CArchiveFile& archive, const wxString& name)
{
    const CMemoryFile& member = archive.GetFile(name);
    return std::string(reinterpret_cast<const char*>(member.GetData()), member.GetSize());
}

// The program's own decoders, whose bounds refuse what the toolkit's would take.
class UnreadableThmPicture : public ThmTest
{
protected:
    void SetUp() override
    {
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

TEST_F(UnreadableThmPicture, IsToldOnceAndWrittenBackAsItWasAfterAChange)
{
    for (const BrokenPicture& broken : BrokenPictures())
    {
        SCOPED_TRACE(broken.what);
        auto theme = NewTheme("Morvane F300");
        const std::string source = "Source=\"" + std::string(broken.name.utf8_str()) + "\"";
        const std::string xml = "<?xml version=\"1.0\"?>\r\n<Morvane_theme version=\"4.1\">\r\n<Standby_image " +
                                source + "/>\r\n<General_background_image " + source + "/>\r\n</Morvane_theme>\r\n";
        ASSERT_EQ(ReadTheme(*theme, TarBytes({{"Theme.xml", xml}, {broken.name, broken.bytes}})), nullptr);

        const int standby = FindProperty(*theme, CTheme::TYPE_IMAGE, "Standby_image");
        ASSERT_NE(theme->GetImageFile(standby), nullptr) << "the member stays the property's";
        const wxString told = UnreadablePictures::Describe(*theme, "broken.thm");
        EXPECT_EQ(told, wxString::Format("Vellumo cannot show these pictures of 'broken.thm':\n\n%s\n\nThey stay in "
                                         "the theme as the file holds them, and saving writes them back unchanged.",
                                         broken.why))
            << "two elements name the member: it is told once";

        int colour = 0;
        while (theme->GetPropertyType(colour) != CTheme::TYPE_COLOR)
            ++colour;
        theme->SetColor(colour, wxColour(0x11, 0x22, 0x33));
        const std::string saved = WriteTheme(*theme);
        wxMemoryInputStream in(saved.data(), saved.size());
        CTar archive;
        archive.Read(in);
        EXPECT_EQ(MemberOf(archive, broken.name), broken.bytes);
    }
}

TEST_F(UnreadableThmPicture, NothingIsToldOfPicturesThatDecode)
{
    auto theme = NewTheme("Morvane F300");
    const std::string xml = "<?xml version=\"1.0\"?>\r\n<Morvane_theme version=\"4.1\">\r\n"
                            "<Standby_image Source=\"fine.png\"/>\r\n</Morvane_theme>\r\n";
    ASSERT_EQ(ReadTheme(*theme, TarBytes({{"Theme.xml", xml}, {"fine.png", PngBytes(176, 220)}})), nullptr);
    EXPECT_EQ(UnreadablePictures::Describe(*theme, "fine.thm"), wxString());
}

TEST_F(UnreadableUtzPicture, IsToldAndWrittenBackAsItWasAfterAChange)
{
    for (const BrokenPicture& broken : BrokenPictures())
    {
        SCOPED_TRACE(broken.what);
        auto theme = utz_test::SmallTheme(true);
        CMemoryFile member;
        member.SetPathName(broken.name);
        member.SetData(CMemoryFile::Buffer(broken.bytes.begin(), broken.bytes.end()));
        theme->SetImageFile(utz_test::STANDBY_WALLPAPER, theme->ImportImageFile(member, wxDefaultSize), false);
        const std::string file = utz_test::WriteTheme(*theme);

        auto opened = utz_test::SmallTheme(true);
        utz_test::ReadTheme(*opened, file);
        ASSERT_NE(opened->GetImageFile(utz_test::STANDBY_WALLPAPER), nullptr);
        const wxString told = UnreadablePictures::Describe(*opened, "broken.utz");
        EXPECT_NE(told.Find(broken.why), wxNOT_FOUND) << told;
        opened->SetColorA(utz_test::IDLE_COLOR, wxColour(0x11, 0x22, 0x33));
        EXPECT_EQ(MemberOf(*utz_test::ReadZip(utz_test::WriteTheme(*opened)), broken.name), broken.bytes);
    }
}
