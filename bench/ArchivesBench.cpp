// Reading and writing a theme-sized tar and zip archive (about 2 MB of mixed media), and a cabinet of about
// 2 MB of wallpapers as the Windows Mobile themes hold them, through files. Run by hand:
// build/bin/archives_bench. "--export-media=DIR" and "--export-wallpapers=DIR" write the files instead, so
// that bench/archives_vs_peers.sh can time other tools on the very same files.
#include "formats/Cab.h"
#include "foundation/MemoryFile.h"
#include "foundation/Tar.h"
#include "foundation/Zip.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>
#include <wx/wfstream.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace
{
// Holds raw file content in a string; it may contain zero bytes, so its length is always taken
// from size().
struct MediaFile
{
    std::string name;
    std::string bytes;
};

// Takes the low eight bits of each generator draw, so the same seed yields the same bytes on every
// run and timings stay comparable. A size below the eight signature bytes still returns all eight.
std::string Incompressible(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes = "\x89PNG\r\n\x1a\n";
    while (bytes.size() < size)
        bytes += static_cast<char>(random());
    return bytes;
}

// Repeats numbered elements until the text is long enough, then cuts it at exactly size bytes, so
// it usually ends inside an element and the root is never closed. It serves as compressible text,
// not as a document to parse.
std::string Xml(size_t size)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Morvane_theme version=\"4.5\">\r\n";
    // The remainder is taken before the addition, so the number always has six digits: i = 0 gives
    // 100000, i = 1 gives 100037.
    for (unsigned i = 0; text.size() < size; ++i)
        text += "  <Colour_" + std::to_string(i % 97) + " value=\"#" +
                std::to_string(100000 + i * 37 % 899999) + "\"/>\r\n  <Image_" + std::to_string(i % 53) +
                " Source=\"wallpaper_" + std::to_string(i % 7) + ".png\"/>\r\n";
    return text.substr(0, size);
}

// A bitmap-like picture: rows of a short repeated pattern, as flat skins give.
std::string Pattern(size_t size, unsigned seed)
{
    std::string row;
    // Integer division makes short runs of equal bytes: seed 3 gives 0, 0, 0, 1, 1, 2 and so on.
    for (unsigned i = 0; i < 240 * 3; ++i)
        row += static_cast<char>((i * seed / 7) & 0xFF);
    std::string bytes;
    // Whole rows of 720 bytes are appended and the excess is cut: 230 KiB takes 328 rows, the last
    // keeping 80 bytes.
    while (bytes.size() < size)
        bytes += row;
    return bytes.substr(0, size);
}

std::vector<MediaFile> MakeMedia()
{
    std::vector<MediaFile> media = {{"Theme.xml", Xml(160 * 1024)}};
    const size_t wallpapers[] = {320, 240, 180, 120, 90};
    // The seeds 0 to 4 here, 100 to 139 for the icons and 7 for the ring tone differ, so no random
    // file repeats another's content.
    for (unsigned i = 0; i < 5; ++i)
        media.push_back({"wallpaper_" + std::to_string(i) + ".png", Incompressible(wallpapers[i] * 1024, i)});
    for (unsigned i = 0; i < 40; ++i)
        media.push_back({"icon_" + std::to_string(i) + ".png", Incompressible(2000 + i * 50, 100 + i)});
    media.push_back({"menu_skin.bmp", Pattern(230 * 1024, 3)});
    media.push_back({"softkeys.bmp", Pattern(150 * 1024, 5)});
    media.push_back({"ring_tone.amr", Incompressible(120 * 1024, 7)});
    media.push_back({"readme.txt", Xml(60 * 1024)});
    media.push_back({"animation.gif", Pattern(200 * 1024, 11)});
    return media;
}

// Built on the first call and kept until the program ends. main takes the address of both sets
// before any benchmark runs, so building them is never timed.
const std::vector<MediaFile>& Media()
{
    static const std::vector<MediaFile> media = MakeMedia();
    return media;
}

// JPEG pictures: compressed already, they do not compress further.
const std::vector<MediaFile>& Wallpapers()
{
    static const std::vector<MediaFile> wallpapers = []
    {
        std::vector<MediaFile> made;
        const size_t kib[] = {380, 330, 300, 270, 240, 210, 180, 138};
        for (unsigned i = 0; i < 8; ++i)
        {
            std::string bytes = Incompressible(kib[i] * 1024, 200 + i);
            // Overwrites the first four signature bytes with a JPEG start; the length stays the
            // same and the rest remains random.
            bytes.replace(0, 4, "\xFF\xD8\xFF\xE0");
            made.push_back({"wallpaper" + std::to_string(i) + ".jpg", bytes});
        }
        return made;
    }();
    return wallpapers;
}

// The wallpapers for a cabinet, the mixed media for every other archive.
template <typename Archive> const std::vector<MediaFile>& MediaOf()
{
    return std::is_same_v<Archive, CCab> ? Wallpapers() : Media();
}

// The entries point at bytes of the static sets, which outlive every archive filled here.
template <typename Archive> void Fill(Archive& archive)
{
    for (const MediaFile& file : MediaOf<Archive>())
        archive.push_back(new CMemoryFile(wxString::FromUTF8(file.name),
                                          reinterpret_cast<const unsigned char*>(file.bytes.data()),
                                          file.bytes.size()));
}

// The process id keeps two runs at the same time from writing to one file; name is only the
// ending, such as ".tar".
std::string ArchivePath(const char* name)
{
    return (std::filesystem::temp_directory_path() / ("vellumo-bench-" + std::to_string(getpid()) + name))
        .string();
}

template <typename Archive> void BenchWrite(benchmark::State& state, const char* name, const wxString& tag)
{
    Archive archive;
    Fill(archive);
    const std::string path = ArchivePath(name);
    for (auto _ : state)
    {
        // Opening, truncating and closing the file fall inside the timed loop, while filling the
        // archive does not.
        wxFileOutputStream out(path);
        archive.Write(out, tag);
    }
    std::filesystem::remove(path);
}

template <typename Archive> void BenchRead(benchmark::State& state, const char* name, const wxString& tag)
{
    const std::string path = ArchivePath(name);
    {
        // This scope closes the output file before the first read opens it.
        Archive archive;
        Fill(archive);
        wxFileOutputStream out(path);
        archive.Write(out, tag);
    }
    for (auto _ : state)
    {
        // A fresh archive per pass keeps entries from piling up; its construction and destruction
        // are timed too.
        Archive archive;
        wxFileInputStream in(path);
        archive.Read(in);
        benchmark::DoNotOptimize(archive.size());
    }
    std::filesystem::remove(path);
}

void TarWrite(benchmark::State& state)
{
    BenchWrite<CTar>(state, ".tar", "K750");
}
void TarRead(benchmark::State& state)
{
    BenchRead<CTar>(state, ".tar", "K750");
}
void ZipWrite(benchmark::State& state)
{
    BenchWrite<CZip>(state, ".zip", "K750");
}
void ZipRead(benchmark::State& state)
{
    BenchRead<CZip>(state, ".zip", "K750");
}
void CabWrite(benchmark::State& state)
{
    BenchWrite<CCab>(state, ".cab", "");
}
void CabRead(benchmark::State& state)
{
    BenchRead<CCab>(state, ".cab", "");
}
BENCHMARK(TarWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(TarRead)->Unit(benchmark::kMillisecond);
BENCHMARK(ZipWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(ZipRead)->Unit(benchmark::kMillisecond);
BENCHMARK(CabWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(CabRead)->Unit(benchmark::kMillisecond);

int Export(const std::vector<MediaFile>& files, const std::string& folder)
{
    std::filesystem::create_directories(folder);
    // Binary mode keeps line ends untranslated, so other tools get the very same bytes.
    for (const MediaFile& file : files)
        std::ofstream(folder + "/" + file.name, std::ios::binary) << file.bytes;
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    // A flag counts only as the sole argument, and the folder is what follows it:
    // "--export-media=out" writes to "out". This path needs no toolkit, so it comes before the
    // initializer.
    for (const auto& [flag, files] : {std::pair{"--export-media=", &Media()}, {"--export-wallpapers=", &Wallpapers()}})
        if (argc == 2 && std::strncmp(argv[1], flag, std::strlen(flag)) == 0)
            return Export(*files, argv[1] + std::strlen(flag));

    wxInitializer toolkit;
    // Removes the options the library knows from argv, so the check after it sees only the unknown
    // ones.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
