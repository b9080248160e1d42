// The preview screens of one model of each screen array with a clip table, rendered from the
// program's own sheets and clips with a coloured theme and with a new theme's own colours. Each model's
// screens are written side by side, twice as large, as phone_<model>.png and phone_<model>_new.png into the
// suite's build folder, for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "ClipSupport.h"
#include "PhoneThemes.h"
#include "ScreenAnalysis.h"
#include "formats/ScalableTheme.h"
#include "preview/PreviewFactory.h"
#include "preview/Resources.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/PreviewElements.h"
#include "theme/ThemeServices.h"

namespace
{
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
    void SetUp() override { UseScreenServices(); }
    void TearDown() override { SetThemeServices(nullptr); }
};
} // namespace

TEST_P(PhoneScreens, EveryScreenShowsTheThemesColours)
{
    const int model = GetParam();
    CPhoneModels models;
    const auto fresh = models.NewTheme(model, ArrayTextId(), nullptr);
    const wxString plain = wxString::Format("%s/phone_%d_new.png", VELLUMO_PHONE_SCREENS, model);
    EXPECT_TRUE(ScreensSideBySide(*fresh).SaveFile(plain, wxBITMAP_TYPE_PNG)) << plain;

    const auto theme = models.NewTheme(model, ArrayTextId(), nullptr);
    const auto colours = Colour(*theme);
    PreviewFactory factory(theme.get(), nullptr);
    const int screens = theme->GetMaxPreviewScreen();
    ASSERT_GE(screens, 3);
    for (int p = 0; p < screens; ++p)
    {
        SCOPED_TRACE(theme->GetPreviewName(p).ToStdString());
        wxImage image(theme->GetPreviewSize(p));
        factory.CreatePreview(p, image);
        ASSERT_TRUE(image.IsOk());
        // A bar or highlight and its text at least, in the theme's colours (the KV10 family's background
        // is the phone's own art); an illumination screen colours only its background and lights it.
        const auto& elements = theme->GetPreviewScreen(p)->m_elements;
        const auto plain = std::count_if(elements.begin(), elements.end(),
                                         [](const auto& element)
                                         { return element.m_nType == CTheme::CPreview::ELEMENT_COLOR; });
        EXPECT_GE(CountColours(image, colours), std::min<int>(2, static_cast<int>(plain)));
    }
    const wxString path = wxString::Format("%s/phone_%d.png", VELLUMO_PHONE_SCREENS, model);
    EXPECT_TRUE(ScreensSideBySide(*theme).SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
}

// One model of each editor screen array that has previews: KV10, DUD 1.0 (both layouts), DUD 2.0, DUD 3.0,
// DUD 3.1, DUD 4.0, DUD 4.1 (model 40 shares the lists of model 39 but for its standby screen), DUD 4.5
// 128x160 (model 62 its family's list, 90 and 91 the two class lists), DUD 4.5 176x220 (model 55 its family's
// list, 53 the list of the models without Flash content, 81 the class list, 85 the second family's list),
// DUD 4.5 240x320 (51 without Flash content, 61, 69 and 71 with their illumination screens, 70 with the media
// screen, 89 and 102 with the three desktops), DUD 4.5 240x320S (64) and DUD 4.9 (model 128, the one a first
// start picks, differs from model 118 by its desktop screens; model 119 has the 240x432 screen), the two
// S60 5th-edition models (126 has desktop, standby and calendar screens of its own), the two Kelto 208x320
// models (25, 26) and the two Windows Mobile models (108, 124).
// Kelto 3.0: the Quirren model with its own mask sheet (42), the Doviel model (74), drawn by ornament layers
// of its own sheet, the Lunnor model (77), drawn by its skin pictures, and the Tarvel and Ombris models (97,
// 98).
INSTANTIATE_TEST_SUITE_P(OneModelOfEachScreenArray, PhoneScreens,
                         ::testing::Values(73, 0, 6, 10, 47, 18, 19, 20, 21, 22, 23, 31, 27, 28, 29, 30, 33,
                                           37, 39, 40, 41, 43, 62, 90, 91, 53, 55, 81, 85, 51, 61, 64, 69, 70,
                                           71, 89, 102, 118, 119, 128, 125, 126, 25, 26, 108, 124, 42, 59, 60,
                                           74, 77, 97, 98));

namespace
{
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The contrast between a text clip's glyphs and the pixels right around them, as the preview shows them.
double TextContrast(const wxImage& image, const CResourceMask& clip)
{
    std::vector<double> glyphs, around;
    for (int y = clip.GetTop(); y < clip.GetTop() + clip.GetHeight(); ++y)
        for (int x = clip.GetLeft(); x < clip.GetLeft() + clip.GetWidth(); ++x)
        {
            const unsigned char* rgb = image.GetData() + 3 * (y * image.GetWidth() + x);
            const double luminance = Luminance(Rgb{rgb[0], rgb[1], rgb[2]});
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near = near || clip.Unmasked(x + dx, y + dy);
            if (clip.Unmasked(x, y))
                glyphs.push_back(luminance);
            else if (near)
                around.push_back(luminance);
        }
    const double a = Median(glyphs), b = Median(around);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
} // namespace

// The styles the older phones offer lay their pictures under the title bar, the soft keys and the
// highlighted row; a new theme's light labels stay legible on every one of them.
TEST(StyledPhoneScreens, HighlightedRowsStayLegibleInEveryStyle)
{
    UseScreenServices();
    for (const char* style : {"", "pallin_multi", "pallin_rounded", "pallin_tech"})
    {
        SCOPED_TRACE(style);
        CPhoneModels models;
        const auto theme = models.NewTheme(73, ArrayTextId(), nullptr);
        if (*style)
            CScalableTheme(wxString::Format("%s/%s.sets", VELLUMO_STYLES, style)).Apply(theme.get());
        PreviewFactory factory(theme.get(), nullptr);
        for (int p = 0; p < theme->GetMaxPreviewScreen(); ++p)
        {
            wxImage image(theme->GetPreviewSize(p));
            factory.CreatePreview(p, image);
            for (const auto& element : theme->GetPreviewScreen(p)->m_elements)
                if (element.m_clipName.Contains("highlight_text"))
                {
                    const CResourceMask* clip = CResources::GetMask(element.m_clipName);
                    ASSERT_NE(clip, nullptr);
                    EXPECT_GE(TextContrast(image, *clip), 4.5) << element.m_clipName;
                }
        }
        const wxString path =
            wxString::Format("%s/phone_73_%s.png", VELLUMO_PHONE_SCREENS, *style ? style : "none");
        EXPECT_TRUE(ScreensSideBySide(*theme).SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
    }
    SetThemeServices(nullptr);
}

namespace
{
// The soft-key labels of a theme's preview screens: screen and clip of each.
std::vector<std::pair<int, wxString>> SoftKeyLabels(const CTheme& theme)
{
    std::vector<std::pair<int, wxString>> labels;
    for (int p = 0; p < theme.GetMaxPreviewScreen(); ++p)
        for (const auto& element : theme.GetPreviewScreen(p)->m_elements)
        {
            const wxString name = element.m_clipName.Lower();
            if ((name.Contains("softkey") || name.Contains("sk_")) && name.Contains("text") &&
                !name.Contains("shadow") && !name.Contains("outline") &&
                CResources::GetMask(element.m_clipName))
                labels.emplace_back(p, element.m_clipName);
        }
    return labels;
}

// The contrast of each soft-key label (its clip) of the model's new theme with the style applied (none:
// empty).
std::vector<std::pair<wxString, double>> SoftKeyContrasts(CPhoneModels& models, int model, const char* style)
{
    const auto theme = models.NewTheme(model, ArrayTextId(), nullptr);
    if (*style)
        CScalableTheme(wxString::Format("%s/%s.sets", VELLUMO_STYLES, style)).Apply(theme.get());
    PreviewFactory factory(theme.get(), nullptr);
    std::map<int, wxImage> screens;
    std::vector<std::pair<wxString, double>> contrasts;
    for (const auto& [screen, clip] : SoftKeyLabels(*theme))
    {
        if (!screens.count(screen))
        {
            screens[screen] = wxImage(theme->GetPreviewSize(screen));
            factory.CreatePreview(screen, screens[screen]);
        }
        contrasts.emplace_back(clip, TextContrast(screens[screen], *CResources::GetMask(clip)));
    }
    return contrasts;
}
} // namespace

// A style lays its pictures under the soft-key labels of every model that offers it: each label that a new
// theme shows readable (3:1) stays readable in every style; the Windows Mobile model, which always wears one
// of its styles, reads in both.
TEST(StyledPhoneScreens, SoftKeyLabelsStayReadableInEveryStyle)
{
    UseScreenServices();
    CPhoneModels models;
    std::set<std::tuple<const void*, const void*, const void*, unsigned>> drawn;
    for (int model = 0; model < models.GetMaxModel(); ++model)
    {
        const Phones::CModel& record = Phones::models[model];
        // Models of one family, screens and flags look alike; models without the basic editor offer no style.
        if (!drawn.emplace(record.properties, record.screens, record.previews, record.flags).second ||
            (record.flags & 0x800))
            continue;
        const bool windowsMobile = record.flags & 0x8000;
        std::vector<const char*> styles = {"pallin_multi", "pallin_rounded", "pallin_tech"};
        if (windowsMobile)
            styles = {"brenn_zorv", "brenn_simple"};
        else if (record.flags & 0x10000)
            styles = {"S60_multi", "S60_rounded"};
        const auto plain = SoftKeyContrasts(models, model, "");
        for (const char* style : styles)
        {
            const auto styled = SoftKeyContrasts(models, model, style);
            ASSERT_EQ(styled.size(), plain.size());
            for (size_t i = 0; i < styled.size(); ++i)
                if (windowsMobile || plain[i].second >= 3.0)
                {
                    EXPECT_GE(styled[i].second, 3.0)
                        << models.GetName(model) << ", " << style << ": " << styled[i].first;
                }
        }
    }
    SetThemeServices(nullptr);
}
