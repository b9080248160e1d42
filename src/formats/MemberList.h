#pragma once

#include <wx/string.h>

#include <memory>
#include <set>

class CArchiveFile;
class CMemoryFile;

// Appends members to an archive being written, never two of the same path: the first one stays. A theme file
// names its members by their paths, so a second member of a path is never read; files of the theme that
// share a name (the copies that the elements naming one member each get as a file is read) are one member.
class CMemberList
{
public:
    explicit CMemberList(CArchiveFile& archive) : m_archive(archive) {}

    void Add(std::unique_ptr<CMemoryFile> member);
    // A member sharing the file's bytes under its own name.
    void Add(const CMemoryFile& file);
    // A member sharing the file's bytes under a fixed name, which the archive stores as UTF-8.
    void Add(const CMemoryFile& file, const wxString& path);

private:
    CArchiveFile& m_archive;
    std::set<wxString> m_names;
};
