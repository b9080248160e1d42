#pragma once

#include <wx/string.h>
#include <wx/thread.h>

class CMemoryFile;

// What the program has downloaded from the online service (thumbnails, image, theme and sound files), kept
// on disk so that a second request for the same address is answered without the network: one flat private
// folder (mode 0700) of plain files, each named by the cache name of its address. No index, no expiry.
//
// Cache names come from the service's addresses; a name that could reach outside the folder as a path (one
// with "/", "\", "..", NUL, or an empty one) is never looked up or stored: such an address is not cached.
// The three file operations hold the cache's lock, so download threads may store while the main thread reads.
class CVornFileCache
{
public:
    // The program's cache: the folder "Resource Cache" in the user's local data folder, made on first use.
    static CVornFileCache* Instance();

    // A cache over the folder given, which is made (mode 0700) when missing and kept private.
    explicit CVornFileCache(const wxString& folder);
    CVornFileCache(const CVornFileCache&) = delete;
    CVornFileCache& operator=(const CVornFileCache&) = delete;

    // The cache name of an address: its last path segment without the query ("…/thumbs/ab12.png?size=96" gives
    // "ab12.png"); for a segment "download", the file name that its query carries escaped after "IMG%2F", up
    // to "%3F". A name without "/" and "?" maps to itself. Empty for a "download" address without "IMG%2F".
    static wxString GetFilename(const wxString& url);
    // Whether the name can be a file directly in the folder: not empty, ".", "..", and without "/", "\",
    // "..", NUL or more than 255 bytes.
    static bool IsSafeFilename(const wxString& name);
    // The name the user sees for a cache name: its %XX escapes decoded once, as UTF-8 ("Picture%2004.png"
    // gives "Picture 04.png", "100%2525.png" gives "100%25.png"). A name whose decoding is not UTF-8 or would
    // not be a safe file name (IsSafeFilename) is shown as it stands.
    static wxString GetShownName(const wxString& name);

    bool IsFileCached(const wxString& url);
    // The cached bytes as a new file named with the shown name of the cache name, owned by the caller; null
    // when nothing is cached. An entry that is empty or cannot be read is a miss and is removed.
    CMemoryFile* GetFile(const wxString& url);
    // Stores the bytes under the cache name of url, replacing any entry whole (written beside and renamed);
    // an empty file removes the entry.
    void CacheFile(const wxString& url, const CMemoryFile* file);
    // Removes the entry of url, if there is one.
    void RemoveFile(const wxString& url);

    const wxString& GetFolder() const { return m_folder; }

private:
    // The entry's path, or empty for a name that must not reach the disk.
    wxString PathOf(const wxString& url) const;
    // Removes the file at the path (empty: none); the caller holds the lock.
    static void RemovePath(const wxString& path);

    wxString m_folder;
    wxMutex m_lock;
};
