// Opening and saving a ".thm" theme of a QVGA phone model holding about 2 MB of pictures, through files.
// Run by hand: build/bin/thm_bench. "--export-thm=FILE" writes the theme file instead, so that
// bench/thm_vs_tar.sh can time GNU tar extracting and creating the very same archive; "--export-photo-thm=FILE"
// writes a theme of the same model whose every image and icon property holds a photograph-like JPEG of its
// own at the model's full screen size (bench/phone_change.sh measures the memory with both).
#include "formats/ThemeFileFactory.h"
#include "support/QuietHost.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeFile.h"

#include <benchmark/benchmark.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const wxString MODEL = "Morvane G355";

// A photograph-like picture: noise that PNG cannot shrink much, about 3 bytes a pixel.
std::string NoisePng(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    wxImage image(width, height);
    unsigned char* data = image.GetData();
    for (int i = 0; i < width * height * 3; ++i)
        data[i] = static_cast<unsigned char>(random());
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A photograph-like picture: a few soft light fields over a sky-to-ground gradient, with a camera's grain,
// encoded as JPEG at high quality or as PNG, so that neither shrinks it as it would a drawn picture (JPEG
// about 1.1 bytes a pixel, PNG about 2.9: well under 1 MB each at a QVGA screen's size).
std::string Photograph(int width, int height, unsigned seed, wxBitmapType type)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::normal_distribution<double> grain(0.0, 48.0);
    struct Field
    {
        double x, y, radius, rgb[3];
    };
    Field fields[5];
    for (Field& field : fields)
        field = {unit(random) * width, unit(random) * height, (0.2 + unit(random)) * width,
                 {unit(random) * 160 - 80, unit(random) * 160 - 80, unit(random) * 160 - 80}};
    const double sky[3] = {90 + unit(random) * 100, 110 + unit(random) * 100, 150 + unit(random) * 100};
    const double ground[3] = {40 + unit(random) * 80, 50 + unit(random) * 80, 20 + unit(random) * 60};
    wxImage image(width, height);
    unsigned char* data = image.GetData();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
            {
                const double t = static_cast<double>(y) / height;
                double value = sky[c] * (1 - t) + ground[c] * t + grain(random);
                for (const Field& field : fields)
                {
                    const double dx = (x - field.x) / field.radius, dy = (y - field.y) / field.radius;
                    value += field.rgb[c] * std::exp(-(dx * dx + dy * dy));
                }
                *data++ = static_cast<unsigned char>(std::clamp(value, 0.0, 255.0));
            }
    image.SetOption(wxIMAGE_OPTION_QUALITY, 97);
    wxMemoryOutputStream out;
    image.SaveFile(out, type);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::unique_ptr<CTheme> NewTheme()
{
    const CPhoneModels models;
    for (int i = 0; i < models.GetMaxModel(); ++i)
        if (models.GetName(i) == MODEL)
            return models.NewTheme(i, ArrayTextId(), nullptr);
    return nullptr;
}

// Every image and icon property holds a picture of its own, all of one size: about 2 MB in all.
std::unique_ptr<CTheme> FilledTheme()
{
    const size_t totalBytes = 2 * 1024 * 1024;
    auto theme = NewTheme();
    std::vector<int> slots;
    for (int i = 0; i < theme->GetMaxProperty(); ++i)
        if (theme->GetPropertyType(i) == CTheme::TYPE_IMAGE || theme->GetPropertyType(i) == CTheme::TYPE_ICON)
            slots.push_back(i);
    const int side = static_cast<int>(std::sqrt(totalBytes / slots.size() / 3.0));
    unsigned seed = 1;
    for (int i : slots)
    {
        const std::string png = NoisePng(side, side, seed++);
        const CMemoryFile file(wxString::Format("picture%d.png", i),
                               reinterpret_cast<const unsigned char*>(png.data()), png.size());
        theme->SetImageFile(i, theme->ImportImageFile(file, wxDefaultSize), false);
    }
    theme->SetAuthorValue(0, "Bench");
    return theme;
}

// Every image and icon property holds a photograph of its own at the model's full screen size, as a
// theme made from a camera's pictures holds them: 62 pictures of 240 x 320 on the QVGA model, JPEG and
// PNG in turn.
std::unique_ptr<CTheme> PhotoTheme()
{
    auto theme = NewTheme();
    const wxSize size = theme->GetMaxScreenSize();
    unsigned seed = 1;
    for (int i = 0; i < theme->GetMaxProperty(); ++i)
    {
        if (theme->GetPropertyType(i) != CTheme::TYPE_IMAGE && theme->GetPropertyType(i) != CTheme::TYPE_ICON)
            continue;
        const bool jpeg = seed % 2 == 1;
        const std::string bytes = Photograph(size.x, size.y, seed++, jpeg ? wxBITMAP_TYPE_JPEG : wxBITMAP_TYPE_PNG);
        const CMemoryFile file(wxString::Format(jpeg ? "photo%d.jpg" : "photo%d.png", i),
                               reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        theme->SetImageFile(i, theme->ImportImageFile(file, wxDefaultSize), false);
    }
    theme->SetAuthorValue(0, "Bench");
    return theme;
}

std::string TempPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / ("vellumo-bench-" + std::to_string(getpid()) + name))
        .string();
}

void SaveTheme(CTheme& theme, const std::string& path)
{
    wxFileOutputStream out(path);
    theme.Write(out);
}

void ThmSave(benchmark::State& state)
{
    auto theme = FilledTheme();
    const std::string path = TempPath(".thm");
    for (auto _ : state)
        SaveTheme(*theme, path);
    std::filesystem::remove(path);
}

void ThmOpen(benchmark::State& state)
{
    const std::string path = TempPath(".thm");
    SaveTheme(*FilledTheme(), path);
    auto theme = NewTheme();
    for (auto _ : state)
    {
        wxFileInputStream in(path);
        theme->GetFormatFile()->Read(in, *theme);
        benchmark::DoNotOptimize(theme->GetFormatFile()->GetImageList().size());
    }
    std::filesystem::remove(path);
}
BENCHMARK(ThmOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(ThmSave)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    wxInitAllImageHandlers();
    RegisterThemeFileFormats();
    // The theme has no unknown elements and no version conflict: nothing is ever asked.
    CQuietHost host(EMessageAnswer::Yes);

    const char* exportFlag = "--export-thm=";
    if (argc == 2 && std::strncmp(argv[1], exportFlag, std::strlen(exportFlag)) == 0)
    {
        SaveTheme(*FilledTheme(), argv[1] + std::strlen(exportFlag));
        return 0;
    }
    const char* photoFlag = "--export-photo-thm=";
    if (argc == 2 && std::strncmp(argv[1], photoFlag, std::strlen(photoFlag)) == 0)
    {
        SaveTheme(*PhotoTheme(), argv[1] + std::strlen(photoFlag));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
