// ".tsk" theme files: the cabinet's members, the wallpapers written and read, and damaged files.
#include "ThmTestSupport.h"
#include "TskTestSupport.h"

#include "formats/Cab.h"
#include "foundation/Exception.h"
#include "support/ArchiveTestSupport.h"
#include "support/PngBuilder.h"
#include "theme/UnreadablePictures.h"

#include <wx/mstream.h>

namespace
{
std::unique_ptr<CCab> ReadCabinet(const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    auto archive = std::make_unique<CCab>();
    archive->Read(in);
    return archive;
}

// Copies the names, so the list outlives the archive, which may be a temporary, as in
// Names(*ReadCabinet(...)).
std::vector<wxString> Names(const CCab& archive)
{
    std::vector<wxString> names;
    for (const CMemoryFile* member : archive)
        names.push_back(member->GetName());
    return names;
}

wxImage Decoded(const CMemoryFile& file)
{
    wxMemoryInputStream in(file.GetData(), file.GetSize());
    // The kind is found from the data itself, since members with extensions such as .001 do not
    // tell it.
    return wxImage(in, wxBITMAP_TYPE_ANY);
}

// JPEG is lossy, so a plain colour may come back slightly changed; a difference of up to 3 per
// channel is accepted. The size check returns from this helper before the loop could read past the
// shorter list.
void ExpectNear(const std::vector<int>& actual, const std::vector<int>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 3) << "channel " << i;
}

std::string CabinetOf(const std::vector<std::pair<wxString, std::string>>& members)
{
    CCab archive;
    for (const auto& [name, bytes] : members)
        archive.push_back(NewMember(name, bytes));
    return ArchiveBytes(archive, wxString());
}

// Saving needs the JPEG handler to be registered already.
std::string JpegBytes(const wxImage& picture)
{
    wxMemoryOutputStream out;
    picture.SaveFile(out, wxBITMAP_TYPE_JPEG);
    std::string bytes(static_cast<size_t>(out.GetLength()), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}
} // namespace

TEST_F(TskTest, TheSetupMemberIsNamedAfterTheThemeInEightCharacters)
{
    // The part before the dot has eight characters. Shorter names are filled up with zeros, so Sun
    // gets five of them; a name of exactly eight is kept; a longer one is cut to six and given ~1,
    // so TenLetters becomes TenLet~1.
    const std::pair<const char*, const char*> cases[] = {
        {"Seventh", "Seventh0.000"}, {"EightChr", "EightChr.000"}, {"TenLetters", "TenLet~1.000"},
        {"Sun", "Sun00000.000"},     {"", "00000000.000"},
    };
    for (const auto& [name, member] : cases)
        EXPECT_EQ(CTskFile::GetSetupMemberName(name), member);

    auto theme = NewTskTheme();
    theme->SetSaveName("TenLetters");
    // The vectors are compared in order, so this also fixes the setup member in first place and
    // the two wallpapers after it.
    EXPECT_EQ(Names(*ReadCabinet(WriteTheme(*theme))),
              (std::vector<wxString>{"TenLet~1.000", "tdywater.001", "0stwater.002"}));
}

TEST_F(TskTest, ThemesWithoutWallpapersGetTheBuiltInPictureTwice)
{
    auto theme = NewTskTheme();
    const auto archive = ReadCabinet(WriteTheme(*theme));
    // The setup member is the third; the loop looks at the two pictures.
    ASSERT_EQ(archive->size(), 3u);
    for (const wxString member : {"tdywater.001", "0stwater.002"})
    {
        SCOPED_TRACE(member);
        const CMemoryFile& file = archive->GetFile(member);
        EXPECT_EQ(DetectImageType(file.GetData(), file.GetSize(), file.GetName()), CImageFile::IMAGE_JPEG);
        const wxImage picture = Decoded(file);
        ASSERT_TRUE(picture.IsOk());
        EXPECT_EQ(picture.GetSize(), wxSize(240, 400));
        ExpectNear(MeanColour(picture), {40, 90, 160});
    }
}

// With the start wallpaper left unset, its member repeats the today picture instead of using the
// built-in one.
TEST_F(TskTest, ATodayWallpaperAloneIsWrittenForBothScreensAtItsNominalSize)
{
    auto theme = NewSmallTheme();
    // A picture of another size is scaled to the property's size.
    SetWallpaper(*theme, 4, Plain(120, 200, wxColour(200, 30, 30)), "red.png");
    const auto archive = ReadCabinet(WriteTheme(*theme));
    const wxImage today = Decoded(archive->GetFile("tdywater.001"));
    EXPECT_EQ(today.GetSize(), wxSize(240, 400));
    ExpectNear(MeanColour(today), {200, 30, 30});
    // Comparing the bytes is stricter than comparing colours: both members hold the same encoded
    // file.
    EXPECT_EQ(Bytes(archive->GetFile("0stwater.002")), Bytes(archive->GetFile("tdywater.001")));
}

TEST_F(TskTest, AThemeOfTheTskModelSurvivesWritingAndReading)
{
    auto written = NewTskTheme();
    written->SetSaveName("Harbour");
    const int today = Format(*written).GetPropertyId("tdywater_image", *written);
    const int start = Format(*written).GetPropertyId("stwater_image", *written);
    const int bar = Format(*written).GetPropertyId("5", *written);
    // Both indices are used for setting pictures below, so the test stops if the format does not
    // know one of the tags.
    ASSERT_GE(today, 0);
    ASSERT_GE(start, 0);
    SetWallpaper(*written, today, Plain(240, 400, wxColour(20, 160, 60)), "green.png");
    SetWallpaper(*written, start, Plain(240, 400, wxColour(230, 200, 20)), "yellow.png");
    written->SetColor(bar, wxColour(0x12, 0x34, 0x56));
    const std::string bytes = WriteTheme(*written);
    // The size the format announces must agree with what was really written, to the byte.
    EXPECT_EQ(Format(*written).GetThemeSize(*written), bytes.size());
    // A theme of this format has no XML description to show.
    EXPECT_EQ(Format(*written).GetXmlCode(written.get()), "");

    // A second theme of the same model has its properties at the same indices, so today, start and
    // bar serve for both.
    auto read = NewTskTheme();
    // Drops what was logged before, so the checks at the end see the events of this read alone.
    m_log.clear();
    ASSERT_FALSE(ReadTheme(*read, bytes));
    EXPECT_EQ(read->GetColor(bar), wxColour(0x12, 0x34, 0x56));
    // Compares the plain colours, and of the colour pairs the one whose first tag is 13, by its
    // first colour. Properties of other kinds are passed over here; the wallpapers follow below.
    for (int i = 0; i < read->GetMaxProperty(); ++i)
    {
        if (read->GetPropertyType(i) == CTheme::TYPE_COLOR)
        {
            EXPECT_EQ(read->GetColor(i), written->GetColor(i)) << i;
        }
        else if (read->GetPropertyType(i) == CTheme::TYPE_COLOR_PAIR && read->GetColorTagA(i) == "13")
        {
            EXPECT_EQ(read->GetColorA(i), written->GetColorA(i)) << i;
        }
    }
    // The wallpapers went in as PNG files and come back as JPEG, so the type is checked and the
    // colours are compared by their mean, not pixel by pixel.
    for (const auto& [property, colour] :
         {std::make_pair(today, std::vector<int>{20, 160, 60}), std::make_pair(start, std::vector<int>{230, 200, 20})})
    {
        const CImageFile* image = read->GetImageFile(property);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetImageType(), CImageFile::IMAGE_JPEG);
        const wxImage picture = Decoded(*image);
        EXPECT_EQ(picture.GetSize(), wxSize(240, 400));
        ExpectNear(MeanColour(picture), colour);
    }
    // Every change is announced while the previews wait, and they are drawn once at the end.
    EXPECT_EQ(m_log.back(), "previews");
    EXPECT_NE(std::find(m_log.begin(), m_log.end(), "changed " + std::to_string(today)), m_log.end());
}

TEST_F(TskTest, MembersAreKnownByTheirExtensionInAnyCase)
{
    auto source = NewSmallTheme();
    source->SetColor(0, wxColour(5, 6, 7));
    auto theme = NewSmallTheme();
    theme->SetColor(0, wxColour(1, 1, 1));
    const std::string blue = JpegBytes(Plain(240, 400, wxColour(0, 0, 250)));

    // The wallpaper is taken although its name is not tdywater, because its extension is .001, and
    // the text file beside it does not make the read fail.
    ASSERT_FALSE(ReadTheme(*theme, CabinetOf({{"OTHER.TXT", "ignored"}, {"TDY.001", blue}})));
    ASSERT_NE(theme->GetImageFile(4), nullptr);
    ExpectNear(MeanColour(Decoded(*theme->GetImageFile(4))), {0, 0, 250});
    // Without a setup file the colours stay as they were.
    EXPECT_EQ(theme->GetColor(0), wxColour(1, 1, 1));

    // Now the file has a setup member and no wallpaper: the colours change, and the picture left
    // by the previous read is removed, not kept.
    ASSERT_FALSE(ReadTheme(*theme, CabinetOf({{"SOURCE.000", SetupFile(*source)}})));
    EXPECT_EQ(theme->GetColor(0), wxColour(5, 6, 7));
    EXPECT_EQ(theme->GetImageFile(4), nullptr);
}

TEST_F(TskTest, ADamagedFileChangesNothingAndThePreviewsAreNotLeftWaiting)
{
    auto theme = NewSmallTheme();
    SetWallpaper(*theme, 4, Plain(240, 400, wxColour(200, 30, 30)), "red.png");
    theme->SetColor(0, wxColour(1, 2, 3));
    // The pointer is remembered so that the loop can tell the very same image object from an equal
    // one that was read anew.
    const CImageFile* wallpaper = theme->GetImageFile(4);
    const std::string bytes = WriteTheme(*theme);

    // The first case replaces just the four leading bytes and keeps the rest of a good file. The
    // last is a well-formed cabinet whose setup member holds four bytes, so the error arises only
    // after the archive itself has been read.
    const std::pair<const char*, std::string> cases[] = {
        {"not a cabinet", "MSCE" + bytes.substr(4)},
        {"cut short", bytes.substr(0, bytes.size() / 2)},
        {"empty", ""},
        {"a setup file too short for its header", CabinetOf({{"Theme000.000", "MSCE"}})},
    };
    // The same theme serves all the cases, so a change made by one refused file would also show in
    // those after it.
    for (const auto& [what, file] : cases)
    {
        SCOPED_TRACE(what);
        m_log.clear();
        const auto refused = ReadTheme(*theme, file);
        ASSERT_TRUE(refused);
        EXPECT_FALSE(refused->GetErrorMessage().empty());
        EXPECT_EQ(theme->GetImageFile(4), wallpaper);
        EXPECT_EQ(theme->GetColor(0), wxColour(1, 2, 3));
        // An empty log means that no property change was announced and no previews were drawn.
        EXPECT_TRUE(m_log.empty());
    }
}

TEST_F(TskTest, AWallpaperThatCannotBeEncodedFailsTheWrite)
{
    auto theme = NewSmallTheme();
    SetWallpaper(*theme, 4, Plain(240, 400, wxColour(200, 30, 30)), "red.png");
    // The chosen frame takes precedence over decoding, so the writer gets an invalid image for a
    // file whose bytes are good.
    CFixedFrameSources::s_frames["red.png"] = wxImage();
    wxMemoryOutputStream out;
    // The write must end in a stream exception with the code EMPTY; a cabinet lacking the picture
    // would not do.
    const auto refused = CatchException<CStreamException>([&] { Format(*theme).Write(out, *theme); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->GetCode(), CStreamException::EMPTY);
}

// A wallpaper that cannot be shown does not refuse the file. The read succeeds, the reason is
// reported with the member's name, and a later write puts back the original bytes without encoding
// them again.
TEST_F(TskTest, AWallpaperThatDoesNotShowWholeIsToldAndWrittenBackAsTheFileHeldIt)
{
    // Half of the encoded bytes still begin like a JPEG, so the picture counts as damaged and not
    // as an unknown kind.
    const std::string jpeg = JpegBytes(Plain(100, 100, wxColour(0, 0, 250)));
    const std::string mng = []
    {
        const std::vector<unsigned char> bytes = MngOf(4, 4);
        return std::string(bytes.begin(), bytes.end());
    }();
    const struct
    {
        const char* what;
        std::string picture;
        const char* why;
    } cases[] = {
        {"a JPEG cut short", jpeg.substr(0, jpeg.size() / 2), "'tdywater.001' is damaged or cut short."},
        {"an MNG picture", mng, "'tdywater.001' is of a kind of picture that Vellumo cannot read."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto theme = NewTskTheme();
        theme->SetSaveName("Harbour");
        ASSERT_FALSE(
            ReadTheme(*theme, CabinetOf({{"Harbour0.000", SetupFile(*theme)}, {"tdywater.001", c.picture}})));
        EXPECT_NE(UnreadablePictures::Describe(*theme, "Harbour.tsk").Find(c.why), wxNOT_FOUND);
        // An edit elsewhere in the theme must not disturb the kept wallpaper bytes.
        theme->SetColor(Format(*theme).GetPropertyId("5", *theme), wxColour(0x12, 0x34, 0x56));
        const auto written = ReadCabinet(WriteTheme(*theme));
        // The file read had no start wallpaper, yet both screens are written, and the loop expects
        // the today picture's bytes in each.
        EXPECT_EQ(Names(*written), (std::vector<wxString>{"Harbour0.000", "tdywater.001", "0stwater.002"}));
        for (const CMemoryFile* member : *written)
        {
            // The setup member holds the colours and no picture, so it is left out of the
            // comparison.
            if (member->GetName() == "Harbour0.000")
                continue;
            // Compared inside EXPECT_TRUE so that a failure does not print the whole binary
            // content.
            EXPECT_TRUE(Bytes(*member) == c.picture) << member->GetName() << " as the file held it";
        }
    }
}
