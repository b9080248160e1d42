// The Kelto 3.0 models' skin-image sets beside their image sheets: an element set's clip is its skin picture's
// bounding box and holds the picture's pixels, the Kestra model's layers of the Feldan sheet are the pictures
// of its own sheet, and the models that fill default images on saving find one for every property.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClipSupport.h"
#include "preview/Resources.h"
#include "resources/Resources.h"
#include "theme/PhoneModels.h"
#include "theme/Theme.h"

namespace
{
class KeltoSkinSets : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        RegisterSheetsAndClips();
        Initkv_v10_128x160();
    }
};

struct Bounds
{
    int left = 0, top = 0, width = 0, height = 0;

    bool operator==(const Bounds& o) const
    {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
};

std::ostream& operator<<(std::ostream& out, const Bounds& b)
{
    return out << b.left << ", " << b.top << ", " << b.width << " x " << b.height;
}

// The alpha of a pixel; a picture without alpha (the decoder leaves it off a wholly opaque one) is opaque.
int AlphaAt(const wxImage& image, int x, int y)
{
    return image.HasAlpha() ? image.GetAlpha(x, y) : 255;
}

// The smallest rectangle that holds every pixel whose alpha is not 0.
Bounds Visible(const wxImage& image)
{
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (AlphaAt(image, x, y))
            {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? Bounds{} : Bounds{left, top, right - left + 1, bottom - top + 1};
}

// The pixels that differ between the picture's rectangle and the clip's on the sheet: colour and alpha where
// the picture shows, alpha alone where it is transparent.
int Differences(const wxImage& picture, const wxImage& sheet, const ClipRow& row)
{
    int differences = 0;
    for (int y = 0; y < row.height; ++y)
        for (int x = 0; x < row.width; ++x)
        {
            const int px = row.x + x, py = row.y + y, sx = row.sheetX + x, sy = row.sheetY + y;
            const int alpha = AlphaAt(picture, px, py);
            differences += alpha != AlphaAt(sheet, sx, sy) ||
                           (alpha && (picture.GetRed(px, py) != sheet.GetRed(sx, sy) ||
                                      picture.GetGreen(px, py) != sheet.GetGreen(sx, sy) ||
                                      picture.GetBlue(px, py) != sheet.GetBlue(sx, sy)));
        }
    return differences;
}

// The sheet's clip as a picture on its canvas.
wxImage ClipPicture(const wxImage& sheet, const ClipRow& row)
{
    wxImage picture(row.screenWidth, row.screenHeight);
    picture.InitAlpha();
    for (int y = 0; y < row.screenHeight; ++y)
        for (int x = 0; x < row.screenWidth; ++x)
            picture.SetAlpha(x, y, 0);
    picture.Paste(sheet.GetSubImage(wxRect(row.sheetX, row.sheetY, row.width, row.height)), row.x, row.y);
    return picture;
}
} // namespace

TEST_F(KeltoSkinSets, EachElementClipIsItsSkinPicturesBoundingBoxAndPixels)
{
    for (const char* model : {"kestra", "lunnor"})
    {
        const ClipSheet& sheet = ProgramSheet(std::string("kelto_v30_240x320_images_") + model);
        const wxImage image = SheetImage(sheet.name);
        for (const ClipRow& row : sheet.rows)
        {
            const wxImage picture = LoadEmbeddedImage(wxString::FromAscii(row.name.c_str()));
            ASSERT_TRUE(picture.IsOk()) << row.name;
            EXPECT_EQ(picture.GetWidth(), row.screenWidth) << row.name;
            EXPECT_EQ(picture.GetHeight(), row.screenHeight) << row.name;
            EXPECT_EQ(Visible(picture), (Bounds{row.x, row.y, row.width, row.height})) << row.name;
            EXPECT_EQ(Differences(picture, image, row), 0) << row.name;
        }
    }
}

// The list view's shaft of the Feldan model is a patch's picture of its skin and a clip of its sheet alike.
TEST_F(KeltoSkinSets, TheFeldanShaftIsItsSkinPicture)
{
    const ClipRow& row = ProgramRow("feldan_verticalscrollbar_shafts");
    const wxImage picture = LoadEmbeddedImage("feldan_verticalscrollbar_shafts");
    ASSERT_TRUE(picture.IsOk());
    EXPECT_EQ(Visible(picture), (Bounds{0, 0, 14, 222}));
    EXPECT_EQ(Differences(picture, SheetImage("kelto_v30_240x320_images_feldan"), row), 0);
}

// The Kestra model draws its icon layers and its wallpaper from the Feldan sheet: the same pictures as its
// own sheet's, though that sheet is never current.
TEST_F(KeltoSkinSets, TheKestraLayersOfTheFeldanSheetShowTheKestraPictures)
{
    const wxImage feldan = SheetImage("kelto_v30_240x320_images_feldan");
    const wxImage kestra = SheetImage("kelto_v30_240x320_images_kestra");
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"feldan_al_icons", "kestra_al_icons"}, {"feldan_ca_icons", "kestra_ca_icons"},
        {"feldan_dl_icons", "kestra_dl_icons"}, {"feldan_hs_icons", "kestra_hs_icons"},
        {"feldan_lv_icons", "kestra_lv_icons"}, {"feldan_mp_icons", "kestra_mp_icons"},
        {"kestra_wallpaper2", "kestra_wallpaper"}};
    for (const auto& [shown, own] : pairs)
        EXPECT_EQ(Differences(ClipPicture(kestra, ProgramRow(own)), feldan, ProgramRow(shown)), 0) << shown;
}

// Saving a theme of a model with the default-images flag fills every empty image, wallpaper and patch
// property from the embedded picture named after the model's tag and the property: each of them exists.
TEST_F(KeltoSkinSets, EveryDefaultImageOfTheModelsThatFillThemExists)
{
    CPhoneModels models;
    for (const int index : {73, 92, 97, 98})
    {
        const auto theme = models.NewTheme(index, ArrayTextId(), nullptr);
        ASSERT_TRUE(theme->GetFlags() & 0x400) << index;
        const wxString prefix(theme->GetPlatformTag());
        ASSERT_FALSE(prefix.empty()) << index;
        int named = 0;
        for (int i = 0; i < theme->GetMaxProperty(); ++i)
        {
            wxString name;
            switch (theme->GetPropertyType(i))
            {
            case CTheme::TYPE_PATCH:
                name = prefix + "_" + theme->GetSkinID(i).Lower() + "_" + theme->GetSkinTag(i).Lower();
                break;
            case CTheme::TYPE_WALLPAPER:
                name = prefix + "_" + theme->GetWallpaperID(i).Lower();
                break;
            case CTheme::TYPE_IMAGE:
                name = prefix + "_" + theme->GetImageTag(i).Lower();
                break;
            default:
                continue;
            }
            ++named;
            EXPECT_TRUE(LoadEmbeddedImage(name).IsOk()) << index << ": " << name;
        }
        EXPECT_GT(named, 0) << index;
    }
}
