// Damaged copies of a valid style file, made with a fixed seed: every one must be read or refused with the
// program's error, never crash, hang or allocate without limit, and whatever is read must apply and remove.
#include "formats/ScalableTheme.h"
#include "formats/StyleFixtures.h"
#include "formats/StyleImage.h"
#include "foundation/Exception.h"
#include "support/TempDir.h"

#include <random>

namespace
{
const int kStyleRounds = 600;

std::string MutateStyle(std::string bytes, std::mt19937& random)
{
    if (bytes.empty())
        return bytes;
    if (random() % 8 == 0)
    {
        bytes.resize(random() % bytes.size());
        return bytes;
    }
    static const unsigned char interesting[] = {0x00, 0xFF, 0x7F, 0x80, '0', '7', '<', '"'};
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits; ++i)
        bytes[random() % bytes.size()] =
            static_cast<char>(random() % 2 ? interesting[random() % 8] : random() & 0xFF);
    return bytes;
}

// A third of the copies are damaged archives; the others sound archives of a damaged member (the
// description or a picture), which get past the archive reader.
std::string DamagedStyle(std::vector<std::pair<wxString, std::string>> members, std::mt19937& random)
{
    if (random() % 3 == 0)
        return MutateStyle(SetsBytes(members), random);
    std::string& member = members[random() % members.size()].second;
    member = MutateStyle(member, random);
    return SetsBytes(members);
}
} // namespace

TEST_F(StyleSetTest, DamagedStyleFilesAreReadOrRefusedWithTheirError)
{
    const std::string xml =
        Description("<image src=\"skin.png\" left=\"4\" top=\"4\" right=\"4\" bottom=\"4\">"
                    "<element tag=\"Title_image\"/><element tag=\"Standby_image\"/></image>"
                    "<image src=\"bar.bmp\"><element tag=\"active_wallpaper\"/></image>");
    const std::vector<std::pair<wxString, std::string>> members = {
        {"style.xml", xml},
        {"skin.png", EncodePicture(SlicedPicture(20, 4))},
        {"bar.bmp", EncodePicture(SlicedPicture(6, 2), wxBITMAP_TYPE_BMP)}};
    TempDir dir;
    const wxString path = wxString::FromUTF8(dir / "damaged.sets");
    std::mt19937 random(20240612);
    wxLogNull quiet;
    int pastArchive = 0; // read, or refused for their description
    for (int round = 0; round < kStyleRounds; ++round)
    {
        SCOPED_TRACE(round);
        WriteFileBytes(dir / "damaged.sets", DamagedStyle(members, random));
        std::unique_ptr<CScalableTheme> style;
        try
        {
            style = std::make_unique<CScalableTheme>(path);
        }
        catch (CException* raised)
        {
            const std::unique_ptr<CException> error(raised);
            ASSERT_FALSE(error->GetErrorMessage().empty());
            pastArchive += dynamic_cast<CXmlException*>(raised) != nullptr;
            continue;
        }
        ++pastArchive;
        for (const auto& image : style->GetImages())
            ASSERT_TRUE(image->GetImage().IsOk());
        if (!style->IsLoaded())
            continue;
        for (unsigned int flags : {0x0u, 0x8000u, 0x10000u})
        {
            auto theme = MakeStyleTheme(flags, {{CTheme::TYPE_IMAGE, "Title_image", {12, 9}},
                                                {CTheme::TYPE_IMAGE, "Standby_image", {7, 30}},
                                                {CTheme::TYPE_ACTIVE_WALLPAPER, "active_wallpaper", {5, 5}}});
            style->Apply(theme.get());
            style->Remove(theme.get());
            ASSERT_TRUE(theme->GetFormatFile()->GetImageList().empty());
        }
    }
    // The loop is only worth its time when many damaged copies still get past the archive reader.
    EXPECT_GT(pastArchive, kStyleRounds / 2) << pastArchive;
}
