// Opening and saving a ".cab" theme of the Windows Mobile model through files, as the program does: the
// theme wears the first style the program ships for the model, its pictures in the colours a colour scheme
// gives them (the default rule around a red, as the Colour Scheme tab applies it), and holds two
// photograph-like wallpapers of its own at the phone's size.
// The file is made by the program's own writer. CabOpen reads it into a new theme of the model; CabSave
// writes the theme so opened, whose members are the file's. Each open starts with none of the file's pictures
// made before, as in a program that opens the file once. Run by hand: build/bin/cab_bench.
// "--export-cab=FILE" writes the theme file instead, so that bench/cab_vs_peers.sh can time cabextract and
// gcab on the very same file.
#include "color/ColorRuleManager.h"
#include "color/ColorRules.h"
#include "color/scheme/ThmThemeColorizer.h"
#include "formats/CabFile.h"
#include "formats/ScalableTheme.h"
#include "formats/StylePictureStore.h"
#include "formats/ThemeFileFactory.h"
#include "foundation/DataFolder.h"
#include "foundation/MemoryFile.h"
#include "preview/FrameGrabberSources.h"
#include "support/QuietHost.h"
#include "theme/DocumentSettings.h"
#include "theme/PhoneModels.h"
#include "theme/Theme.h"
#include "theme/ThemeServices.h"

#include <benchmark/benchmark.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

namespace
{
// The Windows Mobile model whose themes are ".cab" files.
const int CAB_MODEL = 124;
const wxString STYLE_FILE = wxS("brenn_zorv.sets");

// The frame sources of the program: pictures are decoded as the program decodes them.
class CBenchServices : public CThemeServices
{
public:
    std::unique_ptr<CThemeFrameSources> CreateFrameSources() override
    {
        return std::make_unique<FrameGrabberSources>();
    }
};

std::unique_ptr<CTheme> NewTheme()
{
    auto theme = CPhoneModels().NewTheme(CAB_MODEL, ArrayTextId(), nullptr);
    theme->SetSaveName("Bench");
    return theme;
}

// A photograph-like picture: smooth shades with grain, as a JPEG about a bit a pixel.
std::vector<unsigned char> PhotoJpeg(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> grain(-24, 24);
    wxImage image(width, height);
    unsigned char* data = image.GetData();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double u = static_cast<double>(x) / width, v = static_cast<double>(y) / height;
            const double shades[3] = {128 + 100 * std::sin(6 * u + seed), 128 + 90 * std::cos(5 * v + 2 * u),
                                      128 + 80 * std::sin(4 * (u + v) + seed)};
            for (int c = 0; c < 3; ++c)
                *data++ = static_cast<unsigned char>(
                    std::clamp(static_cast<int>(shades[c]) + grain(random), 0, 255));
        }
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_JPEG);
    std::vector<unsigned char> bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The theme the file is made of: the shipped style worn, coloured by a scheme, wallpapers of its own.
std::unique_ptr<CTheme> MadeTheme()
{
    auto theme = NewTheme();
    auto style = std::make_unique<CScalableTheme>(GetDataFolder() + STYLE_FILE);
    if (!style->IsLoaded())
    {
        std::fprintf(stderr, "the style %s does not read\n",
                     static_cast<const char*>((GetDataFolder() + STYLE_FILE).utf8_str()));
        std::exit(1);
    }
    delete CDocumentSettings::m_pScalableTheme;
    CDocumentSettings::m_pScalableTheme = style.release();
    CDocumentSettings::m_pScalableTheme->Apply(theme.get());
    unsigned seed = 1;
    for (int i = 0; i < theme->GetMaxProperty(); ++i)
    {
        if (theme->GetPropertyType(i) != CTheme::TYPE_IMAGE)
            continue;
        const wxString& tag = theme->GetImageTag(i);
        if (tag == CCabFile::BACKGROUND_TAG || tag == CCabFile::STANDBY_TAG)
        {
            const wxSize size = theme->GetImageSize(i);
            const std::vector<unsigned char> jpeg = PhotoJpeg(size.x, size.y, seed++);
            const CMemoryFile file(tag + ".jpg", jpeg.data(), jpeg.size());
            theme->SetImageFile(i, theme->ImportImageFile(file, wxDefaultSize), false);
        }
    }
    ColorScheme scheme;
    CColorRuleManager::Instance()->GetDefaultRule()->GetColors(wxColour(200, 70, 40), scheme);
    SmallColorItemArray colors;
    for (size_t i = 0; i < scheme.size(); ++i)
        colors.emplace_back(wxString::Format("Color%zu", i + 1), scheme[i]);
    ThmThemeColorizer(theme.get()).ColorizeTheme(colors, -1);
    return theme;
}

std::string TempPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / ("vellumo-bench-" + std::to_string(getpid()) + name))
        .string();
}

void Save(const CTheme& theme, const std::string& path)
{
    wxFileOutputStream out(path);
    theme.GetFormatFile()->Write(out, theme);
}

// A new theme of the model with the file read into it, as the program opens a file.
std::unique_ptr<CTheme> Open(const std::string& path)
{
    auto theme = NewTheme();
    wxFileInputStream in(path);
    theme->GetFormatFile()->Read(in, *theme);
    return theme;
}

void CabOpen(benchmark::State& state)
{
    const std::string path = TempPath(".cab");
    Save(*MadeTheme(), path);
    for (auto _ : state)
    {
        state.PauseTiming();
        auto theme = NewTheme();
        // A file is opened once in a run: none of its pictures has been made before.
        StylePictureStore::Clear();
        state.ResumeTiming();
        wxFileInputStream in(path);
        theme->GetFormatFile()->Read(in, *theme);
        benchmark::DoNotOptimize(theme->GetFormatFile()->GetImageList().size());
        state.PauseTiming();
        theme.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
}

void CabSave(benchmark::State& state)
{
    const std::string path = TempPath(".cab");
    Save(*MadeTheme(), path);
    const std::unique_ptr<CTheme> theme = Open(path);
    for (auto _ : state)
        Save(*theme, path);
    std::filesystem::remove(path);
}
BENCHMARK(CabOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(CabSave)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    wxInitAllImageHandlers();
    RegisterThemeFileFormats();
    SetThemeServices(std::make_unique<CBenchServices>());
    CQuietHost host(EMessageAnswer::Yes);

    const char* exportFlag = "--export-cab=";
    if (argc == 2 && std::strncmp(argv[1], exportFlag, std::strlen(exportFlag)) == 0)
        Save(*MadeTheme(), argv[1] + std::strlen(exportFlag));
    else
    {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    delete CDocumentSettings::m_pScalableTheme;
    CDocumentSettings::m_pScalableTheme = nullptr;
    SetThemeServices(nullptr);
    return 0;
}
