#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// One picture of the program's artwork, as the manifest describes it.
struct ArtEntry
{
    std::string set;    // resource set, registered by Init<set>
    std::string name;   // resource name, unique over all sets
    std::string format; // "png" (RGBA), "png-rgb" (no alpha), "bmp" (24-bit) or "jpg"
    int width = 0;
    int height = 0;
    int frames = 1; // a strip holds this many frames, one above the other
    std::string style;
    std::map<std::string, std::string> params;
    int line = 0; // where the entry stands in the manifest

    std::string Extension() const;
    // The parameter's value, or the fallback when the entry has none.
    std::string Param(const std::string& key, const std::string& fallback = "") const;
    int IntParam(const std::string& key, int fallback) const;
};

// A manifest line that cannot be used; the message names the file and the line.
class ManifestError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads the manifest: one picture per line, tab-separated
//     set  name  format  WIDTHxHEIGHT  frames  style  [key=value ...]
// in registration order; blank lines and lines starting with '#' are skipped.
// Throws ManifestError on a malformed line, an unknown set, a repeated name, a size that is not positive
// or a strip whose height does not split into its frames.
std::vector<ArtEntry> ReadArtManifest(const std::string& path, const std::vector<std::string>& knownSets);
std::vector<ArtEntry> ParseArtManifest(const std::string& text, const std::string& origin,
                                       const std::vector<std::string>& knownSets);

// The resource sets in the order the start-up registers them; Splash comes first because it is
// registered before the phone database loads.
const std::vector<std::string>& ArtSets();

// "<Set>.cpp", or "Splash" for the splash set: the resource compiler names its memory files after it.
std::string EmbedUnitName(const std::string& set);
// The memory file system name of a picture, e.g. "XRC_resource/VornGui.cpp$.._.._Resources_VornGui_x.png".
std::string MemoryFileName(const ArtEntry& entry);
// The memory file system name of a set's resource document.
std::string MemoryXrcName(const std::string& set);
