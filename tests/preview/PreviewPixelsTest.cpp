// The row-wise reading of mask clips that the drawing loops use answers as the clip itself does.
#include "ComposeTestSupport.h"
#include "preview/PreviewPicture.h"
#include "preview/Resources.h"

#include <gtest/gtest.h>

TEST(MaskRows, AnswerAsTheClipDoesOnAndOffTheSheet)
{
    TestModel::Load();
    // Clips on the test model's 64 x 70 mask sheet: inside it, reaching past its right and bottom edges,
    // starting left of and above it, and one without sheet position.
    CResources::AddClip("rows_inside", 10, 0, 64, 64, 3, 2, 8, 3, CResources::MASK_CLIP, "");
    CResources::AddClip("rows_past", 60, 66, 64, 64, 0, 0, 10, 10, CResources::MASK_CLIP, "");
    CResources::AddClip("rows_before", -3, -2, 64, 64, 5, 5, 6, 6, CResources::MASK_CLIP, "");
    CResources::AddClip("rows_none", -1, -1, 64, 64, 0, 0, 4, 4, CResources::MASK_CLIP, "");
    for (const char* name : {"rows_inside", "rows_past", "rows_before", "rows_none", "t_text", "t_big"})
    {
        const CResourceMask* mask = CResources::GetMask(name);
        ASSERT_NE(mask, nullptr) << name;
        for (int y = -3; y < 72; ++y)
        {
            const PreviewPixels::MaskRow row = PreviewPixels::MaskRowOf(*mask, y);
            for (int x = -3; x < 72; ++x)
                ASSERT_EQ(row.Unmasked(x), mask->Unmasked(x, y)) << name << " at " << x << "," << y;
        }
    }
}
