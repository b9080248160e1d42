// Opening and saving a smartphone theme (".utz") of about 2 MB through files, as the program does.
// Run by hand: build/bin/utz_bench. "--export=DIR" writes the theme file and its members instead, so that
// bench/utz_vs_peers.sh can time Info-ZIP on the very same archive.
#include "formats/UtzFile.h"
#include "foundation/Zip.h"
#include "support/QuietHost.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeFormats.h"

#include <benchmark/benchmark.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

namespace
{
// NewTheme compares this name with the model list exactly, so it has to stay spelled as the list
// spells it.
const wxString MODEL = "Morvane Quirren";

// Walks the model list until the name matches. No match gives null, and the callers use the result
// without a test, so the model must be in the list.
std::unique_ptr<CTheme> NewTheme()
{
    CPhoneModels models;
    for (int i = 0; i < models.GetMaxModel(); ++i)
        if (models.GetName(i) == MODEL)
            return models.NewTheme(i, ArrayTextId(), nullptr);
    return nullptr;
}

// A PNG of noise, which compresses as little as a photo does.
CMemoryFile NoisePng(const wxString& name, int width, int height, unsigned seed)
{
    // A fixed seed yields the same pixels on every run, so timings of separate runs are taken on
    // equal data.
    std::mt19937 random(seed);
    wxImage image(width, height);
    unsigned char* pixels = image.GetData();
    // Three bytes a pixel: 240 x 320 takes 230,400 random bytes and 24 x 24 takes 1,728. The cast
    // keeps the low eight bits of each number.
    for (int i = 0; i < width * height * 3; ++i)
        pixels[i] = static_cast<unsigned char>(random());
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::vector<unsigned char> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return CMemoryFile(name, bytes.data(), bytes.size());
}

// Wallpapers, a preview, every patch and every sound of the model filled: about 2 MB.
void Fill(CTheme& theme)
{
    CThemeFile& format = *theme.GetFormatFile();
    // Moves on with every file made, so that no two properties are filled from the same random
    // sequence.
    unsigned seed = 1;
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        const CTheme::types kind = theme.GetPropertyType(i);
        // The property's index makes the name unique within the theme: property 7 becomes
        // "file007".
        const wxString name = wxString::Format("file%03d", i);
        if (kind == CTheme::TYPE_WALLPAPER || kind == CTheme::TYPE_UTZ_PREVIEW ||
            kind == CTheme::TYPE_SCREEN_SAVER)
            theme.SetImageFile(
                i, format.ImportImageFile(NoisePng(name + ".png", 240, 320, seed++), wxDefaultSize, 0),
                false);
        else if (kind == CTheme::TYPE_PATCH)
            theme.SetImageFile(
                i, format.ImportImageFile(NoisePng(name + ".png", 24, 24, seed++), wxDefaultSize, 0), false);
        else if (kind == CTheme::TYPE_SOUND)
        {
            // 102,400 bytes of noise. Only the name says MP3; there is no real audio inside.
            std::mt19937 random(seed++);
            std::vector<unsigned char> bytes(100 * 1024);
            for (unsigned char& byte : bytes)
                byte = static_cast<unsigned char>(random());
            // The theme is given the pointer that the import returns, not the file passed in.
            CMemoryFile* sound =
                format.ImportSoundFile(new CMemoryFile(name + ".mp3", bytes.data(), bytes.size()));
            theme.SetSoundFile(i, sound);
        }
    }
}

// The process id keeps two runs at the same time apart: process 4711 uses
// "vellumo-bench-4711.utz". Both benchmarks of one process share the path, and each removes the
// file when it is done.
std::string ThemePath()
{
    return (std::filesystem::temp_directory_path() / ("vellumo-bench-" + std::to_string(getpid()) + ".utz"))
        .string();
}

void Save(const CTheme& theme, const std::string& path)
{
    // The stream is local, so the file is closed on return and can be read or timed as a whole
    // afterwards.
    wxFileOutputStream out(path);
    theme.GetFormatFile()->Write(out, theme);
}

void UtzSave(benchmark::State& state)
{
    std::unique_ptr<CTheme> theme = NewTheme();
    Fill(*theme);
    const std::string path = ThemePath();
    // Only the loop is timed; building and filling the theme came before it. Each pass overwrites
    // the same file.
    for (auto _ : state)
        Save(*theme, path);
    std::filesystem::remove(path);
}

void UtzOpen(benchmark::State& state)
{
    const std::string path = ThemePath();
    {
        // The theme that writes the file lives in this block only, so its pictures and sounds are
        // gone before the timing starts.
        std::unique_ptr<CTheme> theme = NewTheme();
        Fill(*theme);
        Save(*theme, path);
    }
    // One theme takes every read, so each pass after the first starts from a theme that has been
    // read into before.
    std::unique_ptr<CTheme> theme = NewTheme();
    for (auto _ : state)
    {
        wxFileInputStream in(path);
        theme->GetFormatFile()->Read(in, *theme);
        // Uses a result of the read, so that the optimizer cannot treat it as unneeded.
        benchmark::DoNotOptimize(theme->GetFormatFile()->GetImageList().size());
    }
    std::filesystem::remove(path);
}
BENCHMARK(UtzOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(UtzSave)->Unit(benchmark::kMillisecond);

// The theme file as DIR/theme.utz and its members under DIR/members.
int Export(const std::string& folder)
{
    std::unique_ptr<CTheme> theme = NewTheme();
    Fill(*theme);
    // Creates the folder itself as well, so it has to come before the theme file is saved there.
    std::filesystem::create_directories(folder + "/members");
    Save(*theme, folder + "/theme.utz");
    // The cast is unchecked. It holds because main registers CUtzFile as the format of this
    // extension.
    const std::unique_ptr<CZip> archive =
        static_cast<const CUtzFile*>(theme->GetFormatFile())->CreatePreparedArchive(*theme, false);
    for (const CMemoryFile* member : *archive)
    {
        // A member's path may contain folders: "a/b.png" lands in DIR/members/a/b.png, so its
        // parent folder is created first.
        const std::filesystem::path path = folder + "/members/" + GetMemberPath(*member).ToStdString();
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(member->GetData()),
                   static_cast<std::streamsize>(member->GetSize()));
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    // Has to live until main returns. The image handlers are added after it and before any picture
    // is made, since saving a PNG needs its handler.
    wxInitializer toolkit;
    wxInitAllImageHandlers();
    // Themes get the ".utz" format object; nothing else is needed to open and save them.
    ThemeFormats::Register(Phones::file_utz.extension, [] { return std::make_unique<CUtzFile>(); });
    CQuietHost host(EMessageAnswer::Yes);
    const char* exportFlag = "--export=";
    // The text after the equals sign is the folder: "--export=/tmp/x" exports to "/tmp/x". Tested
    // ahead of the benchmark library, which would report the flag as unrecognized.
    if (argc == 2 && std::strncmp(argv[1], exportFlag, std::strlen(exportFlag)) == 0)
        return Export(argv[1] + std::strlen(exportFlag));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
