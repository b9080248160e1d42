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
    EXPECT_EQ(names.size(), 4762u);
    EXPECT_EQ(images, 937);
    EXPECT_EQ(masks, 3825);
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

// Each family spells its calendar screen its own way, and some elements are a family's own: a name built
// with another family's spelling or element finds nothing.
TEST_F(ClipRegistration, NamesFollowTheirFamilysSpelling)
{
    const struct
    {
        const char* name;
        int x, y, width, height; // -1: no clip of that name
    } lookups[] = {
        {"sq41_calendar_background", 0, 0, 128, 143},
        {"sq41_calender_background", -1, -1, -1, -1},
        {"qc40_calender_background", 0, 0, 176, 194},
        {"qc40_calendar_background", -1, -1, -1, -1},
        {"qv41_calender_background", 0, 0, 240, 290},
        {"qv41_calendar_background", -1, -1, -1, -1},
        {"qv41_rowtitle_title_background", -1, -1, -1, -1},
        {"qc41_rowtitle_title_background", 0, 18, 176, 52},
        {"qc40_homescreen_title_shadow", 23, 63, 129, 18}, // named by no preview item, registered all the
                                                           // same
    };
    for (const auto& lookup : lookups)
    {
        const CResourceMask* clip = CResources::GetMask(lookup.name);
        if (lookup.x < 0)
        {
            EXPECT_EQ(clip, nullptr) << lookup.name;
            continue;
        }
        ASSERT_NE(clip, nullptr) << lookup.name;
        EXPECT_EQ((std::vector<int>{clip->GetLeft(), clip->GetTop(), clip->GetWidth(), clip->GetHeight()}),
                  (std::vector<int>{lookup.x, lookup.y, lookup.width, lookup.height}))
            << lookup.name;
    }
    // Image clips of the 4.0 families where the 4.1 families have masks of the same element.
    EXPECT_NE(CResources::GetImage("sq40_input1_image"), nullptr);
    EXPECT_NE(CResources::GetMask("sq41_input1_image"), nullptr);
}
