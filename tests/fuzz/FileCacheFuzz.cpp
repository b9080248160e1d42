// The online service's file cache given an address from the service: the cache name it maps the address to,
// and a file stored, read back and removed under it. Nothing may land outside the cache's folder.
#include "FuzzSupport.h"
#include "online/VornFileCache.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <cstdlib>

namespace
{
// A private folder holding only the cache's own folder.
const wxString& Root()
{
    static const wxString root = []
    {
        const wxString made = wxFileName::CreateTempFileName(wxS("vellumo-fuzz-cache"));
        wxRemoveFile(made);
        wxFileName::Mkdir(made, 0700);
        return made;
    }();
    return root;
}

size_t EntriesOf(const wxString& folder)
{
    wxArrayString found;
    wxDir::GetAllFiles(folder, &found, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    return found.size();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    static CVornFileCache cache(Root() + wxS("/cache"));
    const wxString url = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    CVornFileCache::IsSafeFilename(CVornFileCache::GetFilename(url));
    cache.IsFileCached(url);
    const CMemoryFile file(wxS("downloaded"), data, static_cast<unsigned long>(size));
    cache.CacheFile(url, &file);
    std::unique_ptr<CMemoryFile> back(cache.GetFile(url));
    // Whatever the address, every file lies in the cache's own folder.
    if (EntriesOf(Root()) != EntriesOf(cache.GetFolder()))
        std::abort();
    const CMemoryFile empty(wxS("downloaded"), nullptr, 0);
    cache.CacheFile(url, &empty);
    return 0;
}
