// The preview screens of one model of each screen array with a clip table, rendered from the
// program's own sheets and clips with a coloured theme and with a new theme's own colours. Each model's
// screens are written side by side, twice as large, as phone_<model>.png and phone_<model>_new.png into the
// suite's build folder, for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "ClipSupport.h"
#include "formats/ScalableTheme.h"
#include "formats/ThemeFileFactory.h"
#include "preview/FrameGrabberSources.h"
#include "preview/PreviewFactory.h"
#include "preview/Resources.h"
#include "theme/PhoneModels.h"
#include "theme/PreviewElements.h"
#include "theme/ThemeFile.h"
#include "theme/ThemeServices.h"

namespace
{
const int SHOT_SCALE = 2;
const int SHOT_GAP = 4;

// Themes get the program's theme files, frame sources, renderer, sheets and built-in pictures.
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
    // the built-in pictures of patches and images, as the program loads them
    wxImage LoadResourcePicture(const wxString& name) override { return LoadEmbeddedImage(name); }
};

bool Has(const wxString& tag, const char* word)
{
    return tag.Lower().Contains(word);
}

// The colour a user's theme might give the colour of that tag: dark text on pale screens and pop-ups
// (outlined in white), light text on the teal bars, lists and media screen and the orange highlight.
// Shadows keep their own.
bool ThemeColour(const wxString& tag, wxColour& colour)
{
    // the Windows Mobile models' colours are numbered: list text, bars, highlight, labels on them, lines
    static const std::map<wxString, wxColour> numbered = {{"39", wxColour(25, 35, 45)},
                                                          {"4", wxColour(20, 95, 120)},
                                                          {"5", wxColour(235, 120, 30)},
                                                          {"6", wxColour(255, 255, 255)},
                                                          {"9", wxColour(140, 150, 155)}};
    if (const auto it = numbered.find(tag); it != numbered.end())
    {
        colour = it->second;
        return true;
    }
    const bool text = Has(tag, "text") || Has(tag, "operatorname") || Has(tag, "time") ||
                      tag == "Desktop_title" || Has(tag, "cursor") || Has(tag, "prompt");
    // the S60 families' texts on bars and highlights are the text groups 1 and 10
    const bool onBar = ((Has(tag, "highlight") || Has(tag, "title") || Has(tag, "softkey") ||
                         Has(tag, "morelist") || Has(tag, "media")) &&
                        !Has(tag, "desktop")) ||
                       tag == "text1" || tag == "text10";
    if (Has(tag, "shadow"))
        return false;
    if (Has(tag, "outline"))
        colour = wxColour(255, 255, 255);
    else if (Has(tag, "disabled"))
        colour = wxColour(140, 150, 155);
    else if (text)
        colour = onBar ? wxColour(255, 255, 255) : wxColour(25, 35, 45);
    else if (Has(tag, "highlight") || Has(tag, "tab_active") || Has(tag, "fill") || Has(tag, "staples") ||
             Has(tag, "illumination") || Has(tag, "qsn_fr_list") || Has(tag, "qsn_fr_grid") ||
             Has(tag, "set_opt_foc") || Has(tag, "button_pressed"))
        colour = wxColour(235, 120, 30);
    else if (Has(tag, "frame") || Has(tag, "slider") || Has(tag, "scrollbar") || Has(tag, "scroll_handle"))
        colour = wxColour(15, 60, 80);
    else if (Has(tag, "title") || Has(tag, "softkey") || Has(tag, "statusbar") || Has(tag, "morelist") ||
             tag == "Tab" || tag == "Home_screen_tab" || tag == "Media_background" ||
             Has(tag, "qsn_bg_area") || Has(tag, "button_normal") || Has(tag, "tab_passive"))
        colour = wxColour(20, 95, 120);
    else if (Has(tag, "popup") || Has(tag, "notes"))
        colour = wxColour(215, 235, 240);
    else
        colour = wxColour(240, 246, 242);
    return true;
}

// The background (A) and text (B) a user's theme might give the Kelto 208x320 models' colour schemes, and the
// text (A) and outline (B) of their system colours: orange highlights with dark labels, teal bars with
// light labels, pale screens with dark text.
bool SchemeColours(const wxString& tag, wxColour& a, wxColour& b)
{
    static const std::map<wxString, std::pair<wxColour, wxColour>> schemes = {
        {"darkColor", {wxColour(235, 120, 30), wxColour(25, 35, 45)}},
        {"midColor", {wxColour(20, 95, 120), wxColour(255, 255, 255)}},
        {"lightColor", {wxColour(240, 246, 242), wxColour(25, 35, 45)}},
        {"clock", {wxColour(255, 255, 255), wxColour(25, 35, 45)}},
        {"operator", {wxColour(255, 255, 255), wxColour(25, 35, 45)}},
        {"softkeys", {wxColour(255, 255, 255), wxColour(25, 35, 45)}}};
    const auto it = schemes.find(tag);
    if (it == schemes.end())
        return false;
    a = it->second.first;
    b = it->second.second;
    return true;
}

// The text colour a user's theme might give a Kelto 3.0 skin text: light on the bars, tabs and highlights,
// dark on the screens and pop-ups.
wxColour SkinTextColour(const wxString& skin, const wxString& tag)
{
    const bool onBar = skin == "SoftKeys" || skin == "TitleBar" || skin == "Tabs" || Has(tag, "highlight") ||
                       Has(tag, "title");
    return onBar ? wxColour(255, 255, 255) : wxColour(25, 35, 45);
}

// Colours every plain colour, colour pair and skin text of the theme; answers the colours it gave.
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
        if (kind == 3 || kind == 6 || kind == 8 || kind == 28)
            give(theme.GetColorTag(i), [&](const wxColour& c) { theme.SetColor(i, c); });
        else if (wxColour a, b; (kind == 5 || kind == 24) && SchemeColours(theme.GetColorSchemeTag(i), a, b))
        {
            theme.SetColorA(i, a);
            theme.SetColorB(i, b);
            given.emplace(a.Red(), a.Green(), a.Blue());
            given.emplace(b.Red(), b.Green(), b.Blue());
        }
        else if (kind == 20)
        {
            const wxColour text = SkinTextColour(theme.GetSkinID(i), theme.GetSkinTag(i));
            theme.SetTextColor(i, text);
            given.emplace(text.Red(), text.Green(), text.Blue());
        }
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
        RegisterThemeFileFormats();
    }
    void TearDown() override { SetThemeServices(nullptr); }
};
} // namespace

namespace
{
// The model's preview screens side by side, twice as large.
wxImage ScreensSideBySide(CTheme& theme)
{
    PreviewFactory factory(&theme, nullptr);
    const int screens = theme.GetMaxPreviewScreen();
    const wxSize size = theme.GetMaxScreenSize();
    wxImage row((size.x + SHOT_GAP) * screens * SHOT_SCALE, size.y * SHOT_SCALE);
    row.SetRGB(wxRect(row.GetSize()), 128, 128, 128);
    for (int p = 0; p < screens; ++p)
    {
        wxImage image(theme.GetPreviewSize(p));
        factory.CreatePreview(p, image);
        row.Paste(image.Scale(image.GetWidth() * SHOT_SCALE, image.GetHeight() * SHOT_SCALE),
                  (size.x + SHOT_GAP) * p * SHOT_SCALE, 0);
    }
    return row;
}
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
        const auto plain = std::count_if(elements.begin(), elements.end(), [](const auto& element)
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
// Kelto 3.0: the Quirren model with its own mask sheet (42), the Doviel model (74), drawn by ornament layers of
// its own sheet, the Lunnor model (77), drawn by its skin pictures, and the Tarvel and Ombris models (97, 98).
INSTANTIATE_TEST_SUITE_P(OneModelOfEachScreenArray, PhoneScreens,
                         ::testing::Values(73, 0, 6, 10, 47, 18, 19, 20, 21, 22, 23, 31, 27, 28, 29, 30, 33,
                                           37, 39, 40, 41, 43, 62, 90, 91, 53, 55, 81, 85, 51, 61, 64, 69, 70,
                                           71, 89, 102, 118, 119, 128, 125, 126, 25, 26, 108, 124, 42, 59, 60, 74, 77,
                                           97, 98));

namespace
{
double Luminance(const unsigned char* rgb)
{
    const auto linear = [](unsigned char c)
    {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
}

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
            const double luminance = Luminance(image.GetData() + 3 * (y * image.GetWidth() + x));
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
    RegisterSheetsAndClips();
    SetThemeServices(std::make_unique<ScreenServices>());
    RegisterThemeFileFormats();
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
