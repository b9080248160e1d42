// The row-wise reading of clips that the drawing loops use answers as the clips themselves do.
#include "preview/PreviewPicture.h"
#include "preview/Resources.h"
#include "support/ComposeTestSupport.h"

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

TEST(ImageRows, AnswerAsTheClipDoesOnAndOffTheSheet)
{
    TestModel::Load();
    // The test model's image sheet is 4 x 2 with an alpha channel.
    CResources::AddClip("rows_image_past", 2, 1, 8, 6, 1, 1, 5, 3, CResources::IMAGE_CLIP, "");
    CResources::AddClip("rows_image_before", -1, 0, 8, 6, 0, 0, 4, 2, CResources::IMAGE_CLIP, "");
    for (const char* name : {"t_tint", "t_icon", "rows_image_past", "rows_image_before"})
    {
        const CResourceImage* image = CResources::GetImage(name);
        ASSERT_NE(image, nullptr) << name;
        for (int y = -2; y < 8; ++y)
        {
            const PreviewPixels::ImageRow row = PreviewPixels::ImageRowOf(*image, y);
            for (int x = -2; x < 10; ++x)
            {
                const bool on = x >= row.x0 && x < row.x1;
                ASSERT_EQ(on ? row.Alpha(x) : 0, image->GetAlpha(x, y)) << name << " at " << x << "," << y;
                const unsigned char* expected = image->GetPixel(x, y);
                const unsigned char black[3] = {0, 0, 0};
                const unsigned char* pixel = on ? row.Pixel(x) : black;
                ASSERT_EQ(std::vector<int>(pixel, pixel + 3), std::vector<int>(expected, expected + 3))
                    << name << " at " << x << "," << y;
            }
        }
    }
}
