// All clip tables registered at start-up: every row under its name, with its numbers and kind.
#include <gtest/gtest.h>

#include <set>

#include "ClipSupport.h"
#include "preview/Resources.h"
#include "preview/clips/ClipTables.h"

namespace
{
const CResourceClip* Registered(const ClipSheet& sheet, const ClipRow& row)
{
    const wxString name = wxString::FromAscii(row.name.c_str());
    return sheet.kind == ClipKind::Image ? static_cast<const CResourceClip*>(CResources::GetImage(name))
                                         : CResources::GetMask(name);
}

void ExpectRowNumbers(const CResourceClip* clip, const ClipRow& row)
{
    ASSERT_NE(clip, nullptr) << row.name;
    EXPECT_EQ((std::vector<int>{clip->GetSheetLeft(), clip->GetSheetTop(), clip->GetScreenWidth(),
                                clip->GetScreenHeight(), clip->GetLeft(), clip->GetTop(), clip->GetWidth(),
                                clip->GetHeight()}),
              (std::vector<int>{row.sheetX, row.sheetY, row.screenWidth, row.screenHeight, row.x, row.y,
                                row.width, row.height}))
        << row.name;
}

class ClipRegistration : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitAllPreviewResources(); }
};
} // namespace

TEST_F(ClipRegistration, EveryRowIsRegisteredWithItsNumbersAndKind)
{
    std::set<std::string> names;
    int images = 0, masks = 0;
    for (const ClipSheet& sheet : ProgramSheets())
        for (const ClipRow& row : sheet.rows)
        {
            ExpectRowNumbers(Registered(sheet, row), row);
            const wxString name = wxString::FromAscii(row.name.c_str());
            if (sheet.kind == ClipKind::Image)
            {
                ++images;
                EXPECT_EQ(CResources::GetMask(name), nullptr) << row.name << " is an image clip";
            }
            else
            {
                ++masks;
                EXPECT_EQ(CResources::GetImage(name), nullptr) << row.name << " is a mask clip";
            }
            names.insert(row.name);
        }
    // Each name looks up to its own row's numbers and no name repeats: nothing was replaced.
    EXPECT_EQ(names.size(), 676u);
    EXPECT_EQ(images, 51);
    EXPECT_EQ(masks, 625);
}

TEST_F(ClipRegistration, NamesAreExactAndCaseSensitive)
{
    EXPECT_NE(CResources::GetMask("kv10s_rsk_back_text"), nullptr);
    EXPECT_EQ(CResources::GetMask("KV10S_rsk_back_text"), nullptr);
    EXPECT_EQ(CResources::GetMask("kv10s_rsk_back_text "), nullptr);
    EXPECT_EQ(CResources::GetMask("rsk_back_text"), nullptr);
    // Two prefixes, two clips of the same element.
    ASSERT_NE(CResources::GetImage("mini10_desktop_decor"), nullptr);
    ASSERT_NE(CResources::GetImage("grid10_desktop_decor"), nullptr);
    EXPECT_EQ(CResources::GetImage("grid10_desktop_decor")->GetWidth(), 93);
    EXPECT_EQ(CResources::GetImage("mini10_desktop_decor")->GetWidth(), 87);
}

TEST_F(ClipRegistration, RunningATableAgainLeavesEqualClips)
{
    init_zir_v30_128x160_masks();
    init_zir_v30_128x160_images();
    for (const char* sheet : {"zir_v30_128x160_masks", "zir_v30_128x160_images"})
        for (const ClipRow& row : ProgramSheet(sheet).rows)
            ExpectRowNumbers(Registered(ProgramSheet(sheet), row), row);
    // The outer display's rows keep their own screen size.
    const CResourceMask* outer = CResources::GetMask("sub30_external_background");
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->GetScreenWidth(), 96);
    EXPECT_EQ(outer->GetScreenHeight(), 64);
}
