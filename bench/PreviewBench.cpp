// Rendering the preview screens of a QVGA (240 x 320) phone with a full theme, one screen at a time: the
// QVGA model of the phone database with a picture in every image property, and a synthetic QVGA model whose
// four screens use every step kind (wallpaper, icons, skin patches, texts). The target is one screen in
// under 2 ms on one core. Run by hand: build/bin/preview_bench. "--export-screens=DIR" writes every
// screen of both themes as PNG files instead, to look at what is timed.
#include "preview/PreviewFactory.h"
#include "preview/Resources.h"
#include "preview/clips/ClipTables.h"
#include "resources/Resources.h"
#include "support/ComposeTestSupport.h"
#include "support/PreviewTestSupport.h"
#include "support/QuietHost.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/xrc/xmlres.h>

#include <cstring>

#include <memory>
#include <string>
#include <vector>

using E = CTheme::CPreview;
using P = CTheme::CProperty;

namespace
{
const wxSize QVGA(240, 320);
const int ICONS = 9;
const int TEXT_LINES = 10;

// Mask sheet 480 x 320: the left half all drawable, the right half a text-like pattern. Image sheet
// 432 x 92: a grey ramp for the title bar, then nine 48 x 48 icons with soft edges.
void RegisterQvgaSheets()
{
    wxImage masks(480, 320, true);
    masks.SetRGB(wxRect(0, 0, 240, 320), 255, 0, 0);
    for (int y = 0; y < 320; ++y)
        for (int x = 240; x < 480; ++x)
            if ((x / 2 + y) % 3 != 0)
                masks.SetRGB(x, y, 255, 0, 0);
    RegisterEmbeddedBitmap("bench_masks", masks);

    wxImage images(432, 92);
    images.InitAlpha();
    for (int y = 0; y < 92; ++y)
        for (int x = 0; x < 432; ++x)
        {
            images.SetRGB(x, y, static_cast<unsigned char>(x / 2), static_cast<unsigned char>(y * 2), 128);
            const int ix = x % 48;
            const int edge = std::min({ix, 47 - ix, y < 44 ? 24 : std::min(y - 44, 91 - y)});
            images.SetAlpha(x, y, static_cast<unsigned char>(std::min(255, edge * 40)));
        }
    RegisterEmbeddedBitmap("bench_images", images);

    const int mask = CResources::MASK_CLIP;
    const int image = CResources::IMAGE_CLIP;
    CResources::AddClip("q_full", 0, 0, 240, 320, 0, 0, 240, 320, mask, "");
    CResources::AddClip("q_status", 0, 0, 240, 320, 0, 0, 240, 20, mask, "");
    CResources::AddClip("q_soft", 0, 296, 240, 320, 0, 296, 240, 24, mask, "");
    CResources::AddClip("q_list", 0, 44, 240, 320, 0, 44, 240, 250, mask, "");
    CResources::AddClip("q_title", 0, 0, 240, 320, 0, 20, 240, 24, image, "");
    for (int i = 0; i < TEXT_LINES; ++i)
    {
        const int y = 50 + i * 24;
        CResources::AddClip("q_text" + std::to_string(i), 240, y, 240, 320, 10, y, 200, 14, mask, "");
        CResources::AddClip("q_outline" + std::to_string(i), 240, y - 1, 240, 320, 9, y - 1, 202, 16, mask,
                            "");
    }
    for (int k = 0; k < ICONS; ++k)
        CResources::AddClip("q_icon" + std::to_string(k), k * 48, 44, 240, 320, 16 + (k % 3) * 72,
                            60 + (k / 3) * 72, 48, 48, image, "");
}

wxImage Picture(int width, int height, bool alpha)
{
    wxImage picture(width, height);
    if (alpha)
        picture.InitAlpha();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            picture.SetRGB(x, y, static_cast<unsigned char>(x), static_cast<unsigned char>(y),
                           static_cast<unsigned char>(x + y));
            if (alpha)
                picture.SetAlpha(x, y, static_cast<unsigned char>((x * y) % 256));
        }
    return picture;
}

// The theme of the benchmark and the files its properties hold.
struct BenchTheme
{
    std::vector<std::unique_ptr<CImageFile>> files;
    std::unique_ptr<CTheme> theme;

    const CImageFile* File(const wxImage& image)
    {
        files.push_back(MakeImageFile("picture.png", PngBytes(image)));
        return files.back().get();
    }
};

void AddColorSteps(ThemeBuilder& b, int screen, const std::vector<int>& colours)
{
    auto colour = [&](int i) { return &b.Value<P::CColor>(colours[i % colours.size()]).m_color; };
    b.AddStep<E::CColor>(screen, E::ELEMENT_COLOR, "q_full", colours[0]).m_pColor = colour(0);
    auto& fade = b.AddStep<E::CFadeColor>(screen, E::ELEMENT_FADE_COLOR, "q_status");
    fade.m_nVertical = 1;
    fade.m_nFadeEnd = 20;
    fade.m_pColorA = colour(1);
    fade.m_pColorB = colour(2);
    b.AddStep<E::CIllumination>(screen, E::ELEMENT_ILLUMINATION, "q_title").m_pColor = colour(3);
    b.AddStep<E::CBlendColor>(screen, E::ELEMENT_BLEND_COLOR, "q_soft").m_pColor = colour(4);
    auto& shadow = b.AddStep<E::CBlendShadow>(screen, E::ELEMENT_BLEND_SHADOW, "q_soft");
    shadow.m_color = Quad(0, 0, 0, 96);
    shadow.m_nOffsetX = 2;
    shadow.m_nOffsetY = 2;
}

void AddTextSteps(ThemeBuilder& b, int screen, int text)
{
    P::CSkinText& value = b.Value<P::CSkinText>(text);
    for (int i = 0; i < TEXT_LINES; ++i)
    {
        auto& step =
            b.AddStep<E::CSkinText>(screen, E::ELEMENT_SKIN_TEXT, "q_text" + std::to_string(i), text);
        step.m_outlineMask = "q_outline" + std::to_string(i);
        step.m_pTextColor = &value.m_textColor;
        step.m_pOutlineColor = &value.m_outlineColor;
        step.m_pShadowColor = &value.m_shadowColor;
        step.m_pTextStyle = &value.m_nTextStyle;
    }
}

E::CImage& AddImageStep(ThemeBuilder& b, int screen, int property, const char* clip)
{
    P::CImage& value = b.Value<P::CImage>(property);
    auto& step = b.AddStep<E::CImage>(screen, E::ELEMENT_IMAGE, clip, property);
    step.m_ppImageFile = &value.m_pFile;
    step.m_pSize = &value.m_size;
    step.m_pCheckSize = &value.m_bCheckSize;
    step.m_pColorize = &value.m_bColorize;
    step.m_pColorizationColor = &value.m_colorizationColor;
    return step;
}

void AddPatchStep(ThemeBuilder& b, int screen, int property, int y, unsigned long height)
{
    P::CPatch& value = b.Value<P::CPatch>(property);
    auto& step = b.AddStep<E::CPatch>(screen, E::ELEMENT_PATCH, "q_list", property);
    step.m_ppImageFile = &value.m_pFile;
    step.m_pDrawMode = &value.m_drawMode;
    step.m_pLeftMargin = &value.m_nLeftMargin;
    step.m_pRightMargin = &value.m_nRightMargin;
    step.m_pTopMargin = &value.m_nTopMargin;
    step.m_pBottomMargin = &value.m_nBottomMargin;
    step.m_pSize = &value.m_size;
    step.m_pGrid = &value.m_grid;
    step.m_nAreaWidth = 228;
    step.m_nAreaHeight = height;
    step.m_position = wxPoint(6, y);
}

std::unique_ptr<BenchTheme> MakeQvgaTheme()
{
    auto result = std::make_unique<BenchTheme>();
    ThemeBuilder b;
    std::vector<int> colours;
    for (int i = 0; i < 6; ++i)
        colours.push_back(b.AddColor(
            Quad(static_cast<unsigned char>(40 * i), 90, static_cast<unsigned char>(250 - 30 * i))));
    const int text = b.AddSkinText(Quad(250, 250, 250), Quad(10, 10, 10), Quad(0, 0, 0, 160), 3);
    const int wallpaper = b.AddImage(QVGA, result->File(Picture(240, 320, false)));
    const int icon = b.AddImage(wxSize(48, 48), result->File(Picture(48, 48, true)));
    const int highlight =
        b.AddPatch(wxSize(40, 24), result->File(Picture(40, 24, true)), PATCH_DRAW_STRETCH, 6);
    const int frame = b.AddPatch(wxSize(30, 30), result->File(Picture(30, 30, false)), PATCH_DRAW_TILE, 8);

    // Standby: wallpaper, status bar, soft keys, texts.
    const int standby = b.AddScreen(QVGA);
    AddColorSteps(b, standby, colours);
    AddImageStep(b, standby, wallpaper, "q_full");
    AddTextSteps(b, standby, text);
    // Menu: nine colourised icons and nine icon pictures.
    const int menu = b.AddScreen(QVGA);
    AddColorSteps(b, menu, colours);
    for (int k = 0; k < ICONS; ++k)
    {
        b.AddStep<E::CColorizedIcon>(menu, E::ELEMENT_COLORIZED_ICON, "q_icon" + std::to_string(k)).m_pColor =
            &b.Value<P::CColor>(colours[k % colours.size()]).m_color;
        E::CImage& step = AddImageStep(b, menu, icon, "q_full");
        step.m_position = wxPoint(16 + (k % 3) * 72, 60 + (k / 3) * 72);
    }
    b.AddStep<E::CDecor>(menu, E::ELEMENT_DECOR, "q_icon0");
    // List: a tiled frame, a stretched highlight and the texts.
    const int list = b.AddScreen(QVGA);
    AddColorSteps(b, list, colours);
    AddPatchStep(b, list, frame, 44, 250);
    AddPatchStep(b, list, highlight, 96, 24);
    AddTextSteps(b, list, text);
    // Pop-up: wallpaper behind a translucent list.
    const int popup = b.AddScreen(QVGA);
    AddImageStep(b, popup, wallpaper, "q_full");
    AddColorSteps(b, popup, colours);
    AddPatchStep(b, popup, highlight, 120, 80);
    AddTextSteps(b, popup, text);

    result->theme = b.Build();
    return result;
}

// The database's QVGA model (the one drawing from the 240 x 320 sheets) with a picture in every image
// property.
std::unique_ptr<BenchTheme> MakeModelTheme()
{
    wxXmlResource::Get()->InitAllHandlers();
    InitEmbeddedResources();
    InitAllPreviewResources();
    CPhoneModels models;
    int model = 0;
    while (Phones::models[model].name &&
           std::wcscmp(Phones::models[model].maskSheet, L"zir_v30_240x320_masks") != 0)
        ++model;
    auto result = std::make_unique<BenchTheme>();
    result->theme = models.NewTheme(model, ArrayTextId(), nullptr);
    CTheme& theme = *result->theme;
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        if (!CTheme::CProperty::MayContainImageFile(theme.GetPropertyType(i)))
            continue;
        const wxSize size = theme.GetImageSize(i);
        if (size.x > 0 && size.y > 0)
            theme.SetImageFile(i, result->File(Picture(size.x, size.y, i % 2 == 0)), false);
    }
    return result;
}

struct Themes
{
    std::unique_ptr<BenchTheme> synthetic;
    std::unique_ptr<BenchTheme> model;
};

Themes& AllThemes()
{
    static Themes themes = []
    {
        SetThemeServices(std::make_unique<ComposeServices>());
        Themes made;
        made.model = MakeModelTheme();
        // The synthetic model's sheets replace the database model's: the model renders with them loaded
        // again before each of its benchmarks.
        RegisterQvgaSheets();
        made.synthetic = MakeQvgaTheme();
        return made;
    }();
    return themes;
}

void LoadSyntheticSheets()
{
    CResources::LoadMaskResource("bench_masks");
    CResources::LoadImageResource("bench_images");
}

void LoadModelSheets()
{
    CResources::LoadMaskResource("zir_v30_240x320_masks");
    CResources::LoadImageResource("zir_v30_240x320_images");
}

void Render(benchmark::State& state, CTheme& theme, int screen)
{
    PreviewFactory factory(&theme, nullptr);
    for (auto _ : state)
    {
        wxImage image(theme.GetPreviewSize(screen), true);
        factory.CreatePreview(screen, image);
        benchmark::DoNotOptimize(image.GetData());
    }
    state.SetLabel(wxString::Format("%s, %zu steps", theme.GetPreviewName(screen),
                                    theme.GetPreviewScreen(screen)->m_elements.size())
                       .ToStdString());
}

// One screen of the database's QVGA model into a new black picture, as the preview cache renders a screen
// for a preview panel.
void RenderModelScreen(benchmark::State& state)
{
    CTheme& theme = *AllThemes().model->theme;
    LoadModelSheets();
    if (state.range(0) >= theme.GetMaxPreviewScreen())
    {
        state.SkipWithError("the model has fewer screens");
        return;
    }
    Render(state, theme, static_cast<int>(state.range(0)));
}
BENCHMARK(RenderModelScreen)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// One screen of the synthetic model.
void RenderScreen(benchmark::State& state)
{
    LoadSyntheticSheets();
    Render(state, *AllThemes().synthetic->theme, static_cast<int>(state.range(0)));
}
BENCHMARK(RenderScreen)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Every screen of the database's model once, as binding the cache to a theme does.
void RenderAllModelScreens(benchmark::State& state)
{
    CTheme& theme = *AllThemes().model->theme;
    LoadModelSheets();
    PreviewFactory factory(&theme, nullptr);
    for (auto _ : state)
    {
        for (int screen = 0; screen < theme.GetMaxPreviewScreen(); ++screen)
        {
            wxImage image(theme.GetPreviewSize(screen), true);
            factory.CreatePreview(screen, image);
            benchmark::DoNotOptimize(image.GetData());
        }
    }
}
BENCHMARK(RenderAllModelScreens)->Unit(benchmark::kMicrosecond);

// Writes every screen of the theme into the folder as <prefix><n>.png.
bool ExportScreens(CTheme& theme, const wxString& folder, const wxString& prefix)
{
    PreviewFactory factory(&theme, nullptr);
    for (int screen = 0; screen < theme.GetMaxPreviewScreen(); ++screen)
    {
        wxImage image(theme.GetPreviewSize(screen), true);
        factory.CreatePreview(screen, image);
        const wxString path = wxFileName(folder, wxString::Format("%s%d.png", prefix, screen)).GetFullPath();
        if (!image.SaveFile(path, wxBITMAP_TYPE_PNG))
            return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    wxInitAllImageHandlers();
    CQuietHost host(EMessageAnswer::Ok);
    const char* option = "--export-screens=";
    if (argc == 2 && std::strncmp(argv[1], option, std::strlen(option)) == 0)
    {
        const wxString folder = argv[1] + std::strlen(option);
        Themes& themes = AllThemes();
        LoadModelSheets();
        const bool model = ExportScreens(*themes.model->theme, folder, "qvga_model_");
        LoadSyntheticSheets();
        const bool synthetic = ExportScreens(*themes.synthetic->theme, folder, "qvga_synthetic_");
        return model && synthetic ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    AllThemes().model.reset();
    AllThemes().synthetic.reset();
    SetThemeServices(nullptr);
    return 0;
}
