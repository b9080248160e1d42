/*
 * Turns the tab-separated manifest text into ArtEntry records and builds the memory file names of
 * pictures and sets. ReadArtManifest loads the file and hands its text to ParseArtManifest, which
 * lets ParseLine check a line's fields and itself adds the line number and the test for repeated
 * names. The first bad line throws, so a caller gets the full list or none. Numbers inside
 * parameters are not checked until IntParam reads them.
 */
#include "ArtManifest.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace
{
// A picture's name becomes part of file names and C++ identifiers downstream.
bool IsResourceName(const std::string& name)
{
    // The empty test is needed because all_of accepts an empty range.
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](unsigned char c) {
                                            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                                   (c >= '0' && c <= '9') || c == '_';
                                        });
}

bool ParsePositive(const std::string& text, int& value)
{
    // At most five digits keep the value to 99999, so stoi below can neither overflow nor throw; a
    // sign or a blank is refused too.
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), ::isdigit))
        return false;
    value = std::stoi(text);
    return value > 0;
}

// Keeps empty fields: "a", two tabs and "b" give "a", "" and "b", so later fields hold their
// positions.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;)
    {
        const auto tab = line.find('\t', start);
        // For the last field tab is npos, and the huge count makes substr take the rest of the
        // line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

class LineReader
{
public:
    LineReader(const std::string& origin, int line) : m_where(origin + ":" + std::to_string(line) + ": ") {}
    // Throws in place of returning, so the code after a failed check can rely on what was checked.
    [[noreturn]] void Fail(const std::string& what) const { throw ManifestError(m_where + what); }

private:
    std::string m_where;
};

// Fills the entry but for its line number, which the caller sets.
ArtEntry ParseLine(const std::string& line, const LineReader& at, const std::vector<std::string>& knownSets)
{
    const auto fields = SplitTabs(line);
    // The reads of fields[0] to fields[5] below depend on this check.
    if (fields.size() < 6 || fields.size() > 7)
        at.Fail("expected 6 or 7 tab-separated fields, found " + std::to_string(fields.size()));
    ArtEntry entry;
    entry.set = fields[0];
    entry.name = fields[1];
    entry.format = fields[2];
    entry.style = fields[5];
    if (std::find(knownSets.begin(), knownSets.end(), entry.set) == knownSets.end())
        at.Fail("unknown resource set '" + entry.set + "'");
    if (!IsResourceName(entry.name))
        at.Fail("'" + entry.name + "' is not a resource name (letters, digits and '_')");
    if (entry.format != "png" && entry.format != "png-rgb" && entry.format != "bmp" && entry.format != "jpg")
        at.Fail("unknown format '" + entry.format + "'");
    // Splits at the first 'x': "176x220" gives 176 and 220, while "176x220x2" leaves "220x2",
    // which ParsePositive refuses.
    const auto x = fields[3].find('x');
    if (x == std::string::npos || !ParsePositive(fields[3].substr(0, x), entry.width) ||
        !ParsePositive(fields[3].substr(x + 1), entry.height))
        at.Fail("size '" + fields[3] + "' is not WIDTHxHEIGHT with both above 0");
    if (!ParsePositive(fields[4], entry.frames))
        at.Fail("frame count '" + fields[4] + "' is not a number above 0");
    // The frame count is above 0 by now, so the remainder is defined. A height of 60 in 3 frames
    // gives 20 rows each; 61 is refused.
    if (entry.height % entry.frames != 0)
        at.Fail("height " + std::to_string(entry.height) + " does not split into " + fields[4] + " frames");
    if (!IsResourceName(entry.style))
        at.Fail("missing drawing style");
    if (fields.size() == 7)
    {
        // Words split at white space, so a parameter's value cannot hold a blank.
        std::istringstream words(fields[6]);
        std::string word;
        while (words >> word)
        {
            const auto eq = word.find('=');
            if (eq == std::string::npos || eq == 0)
                at.Fail("parameter '" + word + "' is not key=value");
            // Only the first '=' separates: "a=b=c" stores "b=c" under "a". "a=" stores an empty
            // value, and a repeated key keeps its last value.
            entry.params[word.substr(0, eq)] = word.substr(eq + 1);
        }
    }
    return entry;
}
} // namespace

std::string ArtEntry::Extension() const
{
    return format == "png-rgb" ? "png" : format;
}

std::string ArtEntry::Param(const std::string& key, const std::string& fallback) const
{
    // A key present with an empty value returns that empty value, not the fallback.
    const auto it = params.find(key);
    return it == params.end() ? fallback : it->second;
}

// Negative numbers are accepted here, unlike in the size and frame fields.
int ArtEntry::IntParam(const std::string& key, int fallback) const
{
    const auto it = params.find(key);
    if (it == params.end())
        return fallback;
    try
    {
        return std::stoi(it->second);
    }
    catch (const std::exception&)
    {
        // Covers both text without a number and a number too large for int. The message gives only
        // the line, as an entry does not keep the manifest's path.
        throw ManifestError("line " + std::to_string(line) + ": parameter " + key + " of " + name +
                            " is not a number");
    }
}

std::vector<ArtEntry> ParseArtManifest(const std::string& text, const std::string& origin,
                                       const std::vector<std::string>& knownSets)
{
    std::vector<ArtEntry> entries;
    std::set<std::string> names;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line))
    {
        // Counted before the skips, so blank and comment lines keep the numbers true to the file.
        ++lineNo;
        // Text with Windows line ends would otherwise carry the '\r' in its last field, and a
        // style ending in it would be refused.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const LineReader at(origin, lineNo);
        ArtEntry entry = ParseLine(line, at, knownSets);
        entry.line = lineNo;
        // One set of names serves the whole text, so a repeat is caught across resource sets too;
        // upper and lower case count as different.
        if (!names.insert(entry.name).second)
            at.Fail("'" + entry.name + "' is named twice");
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<ArtEntry> ReadArtManifest(const std::string& path, const std::vector<std::string>& knownSets)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ManifestError(path + ": cannot be read");
    std::ostringstream text;
    // An empty file inserts nothing and leaves text empty, which parses to an empty list.
    text << in.rdbuf();
    return ParseArtManifest(text.str(), path, knownSets);
}

const std::vector<std::string>& ArtSets()
{
    static const std::vector<std::string> sets = {"Splash",         "GUI",
                                                  "Tarvel",         "Ombris",
                                                  "Lunnor",         "Feldan",
                                                  "Kestra",         "GuiImages",
                                                  "kv_v10_128x160", "GeneratedPreviews",
                                                  "VornGui",        "S60_5th_360x640"};
    return sets;
}

std::string EmbedUnitName(const std::string& set)
{
    return set == "Splash" ? set : set + ".cpp";
}

std::string MemoryFileName(const ArtEntry& entry)
{
    return "XRC_resource/" + EmbedUnitName(entry.set) + "$.._.._Resources_" + entry.set + "_" + entry.name +
           "." + entry.Extension();
}

// "VornGui" gives "XRC_resource/VornGui.cpp$.._Resources_Generated_VornGui.xrc"; "Splash" has no
// ".cpp" before the '$'.
std::string MemoryXrcName(const std::string& set)
{
    return "XRC_resource/" + EmbedUnitName(set) + "$.._Resources_Generated_" + set + ".xrc";
}
