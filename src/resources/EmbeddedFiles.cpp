#include "resources/EmbeddedFiles.h"

#include <wx/bitmap.h>
#include <wx/datetime.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
// Serves the compiled-in files at their "memory:" locations straight from the program's own bytes: the
// toolkit's memory file system would copy each one and read the clock for it. Locations it does not hold
// are left to the handlers after it (the toolkit's memory file system among them).
class EmbeddedFilesHandler : public wxFileSystemHandler
{
public:
    // The files by name, without "memory:"; the first registration of a name stays.
    static std::unordered_map<wxString, EmbeddedFile, wxStringHash>& Files()
    {
        static std::unordered_map<wxString, EmbeddedFile, wxStringHash> files;
        return files;
    }

    bool CanOpen(const wxString& location) override
    {
        return GetProtocol(location) == wxS("memory") && Files().count(GetRightLocation(location)) != 0;
    }

    wxFSFile* OpenFile(wxFileSystem&, const wxString& location) override
    {
        const auto found = Files().find(GetRightLocation(location));
        if (found == Files().end())
            return nullptr;
        // The files are part of the program: they all date from its start.
        static const wxDateTime registered = wxDateTime::Now();
        const EmbeddedFile& file = found->second;
        return new wxFSFile(new wxMemoryInputStream(file.data, file.size), location,
                            wxString::FromUTF8(file.mimeType), GetAnchor(location), registered);
    }
};

// Where the picture of each bitmap object of the loaded documents lies, by object name, and which document
// gave it; a name that several documents give, or one given by a document of other objects too, is left to
// the toolkit, which decides among them.
struct BitmapIndex
{
    struct Entry
    {
        wxString location;
        wxString document;
    };
    std::unordered_map<wxString, Entry, wxStringHash> entries;
    // Every name an object of a loaded document has, and those more than one has.
    std::set<wxString> named;
    std::set<wxString> shared;
};

BitmapIndex& Bitmaps()
{
    static BitmapIndex index;
    return index;
}

// The documents the program embeds list their pictures one object each, "<object class="wxBitmap"
// name="NAME">FILE</object>": the objects of the document's text as (name, file), if it is all such objects;
// false for any other document.
bool ReadPlainBitmaps(const std::string& text, std::vector<std::pair<std::string, std::string>>& bitmaps)
{
    static const std::string OBJECT = "<object";
    static const std::string PLAIN = "<object class=\"wxBitmap\" name=\"";
    static const std::string CLOSE = "</object>";
    for (size_t at = text.find(OBJECT); at != std::string::npos; at = text.find(OBJECT, at))
    {
        if (text.compare(at, PLAIN.size(), PLAIN) != 0)
            return false;
        const size_t name = at + PLAIN.size();
        const size_t nameEnd = text.find("\">", name);
        const size_t fileEnd = nameEnd == std::string::npos ? nameEnd : text.find(CLOSE, nameEnd);
        if (fileEnd == std::string::npos)
            return false;
        const std::string file = text.substr(nameEnd + 2, fileEnd - nameEnd - 2);
        bitmaps.emplace_back(text.substr(name, nameEnd - name), file);
        if (file.find_first_of("<&\"") != std::string::npos ||
            bitmaps.back().first.find_first_of("<>&") != std::string::npos)
            return false;
        at = fileEnd + CLOSE.size();
    }
    return true;
}

// Every "name" attribute's value of the document's text: the names it may give objects.
std::vector<std::string> ReadNames(const std::string& text)
{
    static const std::string NAME = "name=\"";
    std::vector<std::string> names;
    for (size_t at = text.find(NAME); at != std::string::npos; at = text.find(NAME, at))
    {
        at += NAME.size();
        const size_t end = text.find('"', at);
        if (end == std::string::npos)
            break;
        names.push_back(text.substr(at, end - at));
    }
    return names;
}

// Notes a name a document gives; a name given twice goes out of the index for good.
bool Claim(BitmapIndex& index, const wxString& name)
{
    if (index.shared.count(name))
        return false;
    if (index.named.insert(name).second)
        return true;
    index.entries.erase(name);
    index.shared.insert(name);
    return false;
}

// The bitmap objects of the document at location, where it holds only such objects.
void IndexDocument(const wxString& location)
{
    BitmapIndex& index = Bitmaps();
    // A document loaded again gives its names anew.
    for (auto entry = index.entries.begin(); entry != index.entries.end();)
    {
        if (entry->second.document == location)
        {
            index.named.erase(entry->first);
            entry = index.entries.erase(entry);
        }
        else
            ++entry;
    }
    wxFileSystem files;
    const std::unique_ptr<wxFSFile> file(files.OpenFile(location));
    if (!file)
        return;
    std::string text;
    char buffer[1 << 14];
    wxInputStream& stream = *file->GetStream();
    while (stream.Read(buffer, sizeof(buffer)).LastRead() > 0)
        text.append(buffer, stream.LastRead());
    std::vector<std::pair<std::string, std::string>> bitmaps;
    if (!ReadPlainBitmaps(text, bitmaps))
    {
        for (const std::string& name : ReadNames(text))
            Claim(index, wxString::FromUTF8(name));
        return;
    }
    // File names in the document are relative to its folder.
    const wxString folder = location.BeforeLast('/') + wxS("/");
    for (const auto& [name, path] : bitmaps)
    {
        const wxString key = wxString::FromUTF8(name);
        if (Claim(index, key))
            index.entries[key] = {folder + wxString::FromUTF8(path), location};
    }
}
} // namespace

void AddEmbeddedFiles(const EmbeddedFile* files, size_t count)
{
    static const bool registered = (wxFileSystem::AddHandler(new EmbeddedFilesHandler), true);
    (void)registered;
    // A set registers the same bytes every time, so a name already held keeps its file.
    for (size_t i = 0; i < count; ++i)
        EmbeddedFilesHandler::Files().emplace(wxString::FromUTF8(files[i].name), files[i]);
}

void LoadEmbeddedXrc(const wxString& location)
{
    // Loading a document twice would keep two copies of it; the load result is not examined.
    wxXmlResource::Get()->Unload(location);
    wxXmlResource::Get()->Load(location);
    IndexDocument(location);
}

wxBitmap LoadResourceBitmap(const wxString& name)
{
    const auto found = Bitmaps().entries.find(name);
    if (found == Bitmaps().entries.end())
        return wxXmlResource::Get()->LoadBitmap(name);
    wxFileSystem files;
    const std::unique_ptr<wxFSFile> file(files.OpenFile(found->second.location, wxFS_READ | wxFS_SEEKABLE));
    if (!file)
        return wxXmlResource::Get()->LoadBitmap(name);
    const wxImage picture(*file->GetStream());
    return picture.IsOk() ? wxBitmap(picture) : wxNullBitmap;
}
