/*
 * Keeps downloaded bytes as files in one folder and maps an address to its file there. An address
 * passes through GetFilename, which extracts a name, then IsSafeFilename, which may refuse it, and
 * PathOf joins the two steps into a path or an empty string. The public file operations take
 * m_lock first and treat an empty path as nothing to do. GetShownName is separate from the lookup
 * and affects what the user reads, not where a file lies.
 */
#include "online/VornFileCache.h"

#include "foundation/MemoryFile.h"
#include "foundation/OutsideText.h"
#include "foundation/PrivateFolder.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/wfstream.h>

#include <cctype>
#include <string>

namespace
{
const wxString DOWNLOAD_SEGMENT = wxS("download");
const wxString IMAGE_MARKER = wxS("IMG%2F");
const wxString ESCAPED_QUESTION_MARK = wxS("%3F");
const wxString CACHE_FOLDER = wxS("Resource Cache");
constexpr size_t MAX_NAME_BYTES = 255;
} // namespace

CVornFileCache* CVornFileCache::Instance()
{
    static CVornFileCache cache(wxStandardPaths::Get().GetUserLocalDataDir() + wxFileName::GetPathSeparator() +
                                CACHE_FOLDER);
    return &cache;
}

CVornFileCache::CVornFileCache(const wxString& folder) : m_folder(folder)
{
    MakePrivateFolder(m_folder);
}

wxString CVornFileCache::GetFilename(const wxString& url)
{
    size_t end = url.find(wxS('?'));
    if (end == wxString::npos)
        end = url.length();
    // The search ends before the query, so a slash inside the query is not taken for a path
    // separator: "a/b.png?u=x/y" gives "b.png". An end of 0 is handled apart because end - 1 would
    // wrap round.
    const size_t slash = end == 0 ? wxString::npos : url.rfind(wxS('/'), end - 1);
    const size_t start = slash == wxString::npos ? 0 : slash + 1;
    const wxString segment = url.substr(start, end - start);
    if (segment != DOWNLOAD_SEGMENT)
        return segment;
    const size_t marker = url.find(IMAGE_MARKER);
    if (marker == wxString::npos)
        return wxString();
    // With "download?f=IMG%2Fcat.png%3Fv" the tail is "cat.png%3Fv" and the result "cat.png". When
    // "%3F" is absent, find returns npos and the whole tail is kept.
    const wxString tail = url.substr(marker + IMAGE_MARKER.length());
    return tail.substr(0, tail.find(ESCAPED_QUESTION_MARK));
}

bool CVornFileCache::IsSafeFilename(const wxString& name)
{
    if (name.empty() || name == wxS(".") || name.Contains(wxS("..")))
        return false;
    if (name.find_first_of(wxString(wxS("/\\")) + wxUniChar(0)) != wxString::npos)
        return false;
    // The limit counts UTF-8 bytes, not characters, so a name of 130 two-byte letters (260 bytes)
    // is refused.
    return OutsideText::IsEncodable(name) && name.utf8_str().length() <= MAX_NAME_BYTES;
}

wxString CVornFileCache::GetShownName(const wxString& name)
{
    const std::string encoded(name.utf8_str());
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string decoded;
    for (size_t i = 0; i < encoded.size(); ++i)
    {
        // The bound needs two more characters after the percent sign, so "a%2" is copied
        // unchanged. After a hit the index skips both digits and the result is not scanned again,
        // which keeps "%2525" at "%25".
        if (encoded[i] == '%' && i + 2 < encoded.size() && isHex(encoded[i + 1]) && isHex(encoded[i + 2]))
        {
            decoded += static_cast<char>(std::stoi(encoded.substr(i + 1, 2), nullptr, 16));
            i += 2;
        }
        else
            decoded += encoded[i];
    }
    wxString shown;
    // The check is repeated on the decoded name because decoding can create a separator: "a%2Fb"
    // would become "a/b", so it stays encoded.
    if (!OutsideText::Exact(decoded, shown) || shown.empty() || !IsSafeFilename(shown))
        return name;
    return shown;
}

wxString CVornFileCache::PathOf(const wxString& url) const
{
    const wxString name = GetFilename(url);
    if (!IsSafeFilename(name))
        return wxString();
    return m_folder + wxFileName::GetPathSeparator() + name;
}

bool CVornFileCache::IsFileCached(const wxString& url)
{
    wxMutexLocker lock(m_lock);
    const wxString path = PathOf(url);
    return !path.empty() && wxFileName::FileExists(path);
}

CMemoryFile* CVornFileCache::GetFile(const wxString& url)
{
    wxMutexLocker lock(m_lock);
    wxLogNull quiet; // an entry that cannot be read is a miss, not a message
    const wxString path = PathOf(url);
    if (path.empty() || !wxFileName::FileExists(path))
        return nullptr;
    CMemoryFile::Buffer bytes;
    {
        // The inner scope closes the file before RemovePath may delete it, since some platforms
        // refuse to delete an open file.
        wxFile entry;
        if (entry.Open(path))
        {
            const wxFileOffset length = entry.Length();
            if (length > 0)
            {
                bytes.resize(static_cast<size_t>(length));
                // A short read clears the buffer, so a partly read entry takes the same path as an
                // empty one below.
                if (entry.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
                    bytes.clear();
            }
        }
    }
    if (bytes.empty())
    {
        // RemoveFile would lock m_lock a second time, and a default wxMutex is not recursive;
        // RemovePath relies on the lock already held.
        RemovePath(path);
        return nullptr;
    }
    auto* file = new CMemoryFile();
    file->SetPathName(GetShownName(GetFilename(url)));
    file->SetData(std::move(bytes));
    return file;
}

void CVornFileCache::CacheFile(const wxString& url, const CMemoryFile* file)
{
    wxMutexLocker lock(m_lock);
    wxLogNull quiet; // an entry that cannot be written is simply not kept
    const wxString path = PathOf(url);
    if (path.empty() || !file)
        return;
    if (file->GetSize() == 0)
    {
        // An empty entry would only be a miss.
        RemovePath(path);
        return;
    }
    // The bytes go to a temporary file that replaces the entry at Commit. A failed open or write
    // therefore leaves an earlier entry as it was.
    wxTempFileOutputStream out(path);
    if (!out.IsOk())
        return;
    if (!out.WriteAll(file->GetData(), file->GetSize()))
    {
        out.Discard();
        return;
    }
    out.Commit();
}

void CVornFileCache::RemoveFile(const wxString& url)
{
    wxMutexLocker lock(m_lock);
    wxLogNull quiet; // an entry that cannot be removed stays a hit, as before
    RemovePath(PathOf(url));
}

void CVornFileCache::RemovePath(const wxString& path)
{
    if (!path.empty() && wxFileName::FileExists(path))
        wxRemoveFile(path);
}
