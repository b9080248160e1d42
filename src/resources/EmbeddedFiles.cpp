#include "resources/EmbeddedFiles.h"

#include <wx/fs_mem.h>
#include <wx/xrc/xmlres.h>

namespace
{
// The memory file system keeps its table to itself; a derived class may look into it.
class MemoryFiles : public wxMemoryFSHandler
{
public:
    static bool Contains(const wxString& name) { return m_Hash.find(name) != m_Hash.end(); }
};
} // namespace

void AddEmbeddedFiles(const EmbeddedFile* files, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        // Adding a name twice would log an error; replacing it could pull the bytes from under a stream
        // that is still open on them. The bytes are the same, so the stored copy stays.
        const wxString name = wxString::FromUTF8(files[i].name);
        if (!MemoryFiles::Contains(name))
            wxMemoryFSHandler::AddFileWithMimeType(name, files[i].data, files[i].size,
                                                   wxString::FromUTF8(files[i].mimeType));
    }
}

void LoadEmbeddedXrc(const wxString& location)
{
    // Loading a document twice would keep two copies of it; the load result is not examined.
    wxXmlResource::Get()->Unload(location);
    wxXmlResource::Get()->Load(location);
}
