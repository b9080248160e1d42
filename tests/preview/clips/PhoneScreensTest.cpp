// The preview screens of one model of each family with a clip table, rendered with a coloured theme from
// the program's own sheets and clips. Each model's screens are written four to a row as phone_<model>.png
// into the suite's build folder, for looking at.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "ClipSupport.h"
#include "preview/FrameGrabberSources.h"
#include "preview/PreviewFactory.h"
#include "preview/Resources.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeServices.h"

namespace
{
const int SHOT_SCALE = 2;
const int SHOT_GAP = 4;
const int SHOTS_PER_ROW = 4;

// Themes get the program's frame sources, renderer and sheets.
class ScreenServices : public CThemeServices
{
public:
    std::unique_ptr<CThemeFrameSources> CreateFrameSources() override
    {
        return std::make_unique<FrameGrabberSources>();
    }
    std::unique_ptr<CThemePreviewRenderer> CreatePreviewRenderer(CTheme& theme, const int32_t* icons) override
    {
        return std::make_unique<PreviewFactory>(&theme, icons);
    }
    void LoadPreviewSheets(const wxString& masks, const wxString& images) override
    {
        CResources::LoadMaskResource(masks);
        CResources::LoadImageResource(images);
    }
};

bool Has(const wxString& tag, const char* word)
{
    return tag.Lower().Contains(word);
}

// The colour a user's theme might give the colour of that tag: dark text on pale screens (outlined in
// white), light text on the teal bars and the orange highlight. Shadows keep their own.
bool ThemeColour(const wxString& tag, wxColour& colour)
{
    const bool text = Has(tag, "text") || Has(tag, "operatorname") || Has(tag, "time") ||
                      tag == "Desktop_title" || Has(tag, "cursor") || Has(tag, "prompt");
    const bool onBar =
        (Has(tag, "highlight") || Has(tag, "title") || Has(tag, "softkey")) && !Has(tag, "desktop");
    if (Has(tag, "shadow"))
        return false;
    if (Has(tag, "outline"))
        colour = wxColour(255, 255, 255);
    else if (Has(tag, "disabled"))
        colour = wxColour(140, 150, 155);
    else if (text)
        colour = onBar ? wxColour(255, 255, 255) : wxColour(25, 35, 45);
    else if (Has(tag, "highlight") || Has(tag, "tab_active") || Has(tag, "fill") || Has(tag, "staples"))
        colour = wxColour(235, 120, 30);
    else if (Has(tag, "frame") || Has(tag, "slider") || Has(tag, "scrollbar"))
        colour = wxColour(15, 60, 80);
    else if (Has(tag, "title") || Has(tag, "softkey") || Has(tag, "statusbar") || tag == "Popup" ||
             Has(tag, "morelist") || tag == "Tab" || tag == "Home_screen_tab")
        colour = wxColour(20, 95, 120);
    else if (Has(tag, "popup") || Has(tag, "notes"))
        colour = wxColour(215, 235, 240);
    else
        colour = wxColour(240, 246, 242);
    return true;
}

// Colours every plain colour and colour pair of the theme; answers the colours it gave.
std::set<std::tuple<int, int, int>> Colour(CTheme& theme)
{
    std::set<std::tuple<int, int, int>> given;
    const auto give = [&](const wxString& tag, auto set)
    {
        wxColour colour;
        if (ThemeColour(tag, colour))
        {
            set(colour);
            given.emplace(colour.Red(), colour.Green(), colour.Blue());
        }
    };
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        const int kind = static_cast<int>(theme.GetPropertyType(i));
        if (kind == 3 || kind == 6 || kind == 8)
            give(theme.GetColorTag(i), [&](const wxColour& c) { theme.SetColor(i, c); });
        else if (kind == 4 || kind == 7 || kind == 9)
        {
            give(theme.GetColorTagA(i), [&](const wxColour& c) { theme.SetColorA(i, c); });
            give(theme.GetColorTagB(i), [&](const wxColour& c) { theme.SetColorB(i, c); });
        }
    }
    return given;
}

int CountColours(const wxImage& image, const std::set<std::tuple<int, int, int>>& colours)
{
    std::set<std::tuple<int, int, int>> seen;
    const unsigned char* rgb = image.GetData();
    for (int p = 0; p < image.GetWidth() * image.GetHeight(); ++p)
    {
        const std::tuple<int, int, int> pixel(rgb[3 * p], rgb[3 * p + 1], rgb[3 * p + 2]);
        if (colours.count(pixel))
            seen.insert(pixel);
    }
    return static_cast<int>(seen.size());
}

class PhoneScreens : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        RegisterSheetsAndClips();
        SetThemeServices(std::make_unique<ScreenServices>());
    }
    void TearDown() override { SetThemeServices(nullptr); }
};
} // namespace

TEST_P(PhoneScreens, EveryScreenShowsTheThemesColours)
{
    const int model = GetParam();
    CPhoneModels models;
    const auto theme = models.NewTheme(model, ArrayTextId(), nullptr);
    const auto colours = Colour(*theme);
    PreviewFactory factory(theme.get(), nullptr);

    const int screens = theme->GetMaxPreviewScreen();
    ASSERT_GE(screens, 3);
    const wxSize size = theme->GetMaxScreenSize();
    const int rows = (screens + SHOTS_PER_ROW - 1) / SHOTS_PER_ROW;
    wxImage sheet((size.x + SHOT_GAP) * std::min(screens, SHOTS_PER_ROW) * SHOT_SCALE,
                  (size.y + SHOT_GAP) * rows * SHOT_SCALE);
    sheet.SetRGB(wxRect(sheet.GetSize()), 128, 128, 128);
    for (int p = 0; p < screens; ++p)
    {
        SCOPED_TRACE(theme->GetPreviewName(p).ToStdString());
        wxImage image(theme->GetPreviewSize(p));
        factory.CreatePreview(p, image);
        ASSERT_TRUE(image.IsOk());
        // A bar or highlight and its text at least, in the theme's colours (the KV10 family's background
        // is the phone's own art).
        EXPECT_GE(CountColours(image, colours), 2);
        sheet.Paste(image.Scale(image.GetWidth() * SHOT_SCALE, image.GetHeight() * SHOT_SCALE),
                    (size.x + SHOT_GAP) * (p % SHOTS_PER_ROW) * SHOT_SCALE,
                    (size.y + SHOT_GAP) * (p / SHOTS_PER_ROW) * SHOT_SCALE);
    }
    const wxString path = wxString::Format("%s/phone_%d.png", VELLUMO_PHONE_SCREENS, model);
    EXPECT_TRUE(sheet.SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
}

// One model of each family: KV10, DUD 1.0 (both layouts), DUD 2.0, DUD 3.0, DUD 3.1, DUD 4.0 and DUD 4.1
// (model 40 too, which shares the lists of model 39 but for its standby screen).
INSTANTIATE_TEST_SUITE_P(OneModelOfEachFamily, PhoneScreens,
                         ::testing::Values(73, 0, 6, 10, 47, 18, 19, 20, 22, 23, 31, 27, 30, 33, 37, 39, 40,
                                           41, 43));
