// genart: the build step that makes the program's embedded artwork.
//
//   genart draw MANIFEST OUTDIR [--clips FOLDER] [--xrc SET=FILE]...
//       draws every picture of the manifest into OUTDIR/Resources/<Set>/<name>.<ext> and writes one resource
//       document per set, OUTDIR/Resources/Generated/<Set>.xrc; a set given with --xrc takes that
//       hand-written document instead. The preview sprite sheets are drawn from the clip tables' data
//       files in the --clips folder.
//   genart embed GENERATED.cpp OUT.cpp
//       rewrites a source that the toolkit's resource compiler made (see EmbedSource.h).
//
// Every output is written to a temporary file first and renamed into place, so a failed run leaves no
// half-written file behind.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "ArtManifest.h"
#include "ClipSheets.h"
#include "EmbedSource.h"
#include "Styles.h"

namespace fs = std::filesystem;

namespace
{
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.flush())
            throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    fs::rename(temporary, path);
}

void SavePicture(wxImage image, const ArtEntry& entry, const fs::path& path)
{
    wxBitmapType type = wxBITMAP_TYPE_PNG;
    if (entry.format == "png")
    {
        if (!image.HasAlpha())
            image.InitAlpha();
    }
    else if (image.HasAlpha())
        image.ClearAlpha();
    if (entry.format == "bmp")
    {
        type = wxBITMAP_TYPE_BMP;
        image.SetOption(wxIMAGE_OPTION_BMP_FORMAT, wxBMP_24BPP);
    }
    else if (entry.format == "jpg")
    {
        type = wxBITMAP_TYPE_JPEG;
        image.SetOption(wxIMAGE_OPTION_QUALITY, 90);
    }
    const fs::path temporary = path.string() + ".tmp";
    if (!image.SaveFile(temporary.string(), type))
        throw std::runtime_error(path.string() + ": cannot be written");
    fs::rename(temporary, path);
}

std::string ResourceDocument(const std::string& set, const std::vector<ArtEntry>& entries)
{
    std::string xrc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.3.0.1\">\n";
    for (const ArtEntry& entry : entries)
        if (entry.set == set)
            xrc += "  <object class=\"wxBitmap\" name=\"" + entry.name + "\">../../Resources/" + set + "/" +
                   entry.name + "." + entry.Extension() + "</object>\n";
    return xrc + "</resource>\n";
}

int Draw(int argc, char** argv)
{
    if (argc < 4)
        throw std::runtime_error("usage: genart draw MANIFEST OUTDIR [--clips FOLDER] [--xrc SET=FILE]...");
    std::map<std::string, fs::path> handWritten;
    for (int i = 4; i < argc; i += 2)
    {
        const std::string option = argv[i];
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        const auto eq = value.find('=');
        if (option == "--clips" && !value.empty())
            SetClipDataFolder(value);
        else if (option == "--xrc" && eq != std::string::npos)
            handWritten[value.substr(0, eq)] = value.substr(eq + 1);
        else
            throw std::runtime_error("expected --clips FOLDER or --xrc SET=FILE, found '" + option + " " +
                                     value + "'");
    }
    const std::vector<ArtEntry> entries = ReadArtManifest(argv[2], ArtSets());
    const fs::path resources = fs::path(argv[3]) / "Resources";
    fs::create_directories(resources / "Generated");
    for (const std::string& set : ArtSets())
        fs::create_directories(resources / set);
    for (const ArtEntry& entry : entries)
        SavePicture(DrawArt(entry), entry, resources / entry.set / (entry.name + "." + entry.Extension()));
    for (const std::string& set : ArtSets())
    {
        const auto own = handWritten.find(set);
        WriteFile(resources / "Generated" / (set + ".xrc"),
                  own != handWritten.end() ? ReadFile(own->second) : ResourceDocument(set, entries));
    }
    return 0;
}

int Embed(int argc, char** argv)
{
    if (argc != 4)
        throw std::runtime_error("usage: genart embed GENERATED.cpp OUT.cpp");
    WriteFile(argv[3], RewriteEmbedSource(ReadFile(argv[2])));
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk())
    {
        std::cerr << "genart: the toolkit did not start\n";
        return 1;
    }
    wxInitAllImageHandlers();
    wxLog::SetActiveTarget(new wxLogStderr);
    const std::string mode = argc > 1 ? argv[1] : "";
    try
    {
        if (mode == "draw")
            return Draw(argc, argv);
        if (mode == "embed")
            return Embed(argc, argv);
        std::cerr << "usage: genart draw|embed ...\n";
        return 2;
    }
    catch (const std::exception& e)
    {
        std::cerr << "genart: " << e.what() << "\n";
        return 1;
    }
}
