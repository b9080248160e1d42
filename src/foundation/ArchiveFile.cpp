/*
 * Keeps the member list of an archive and the path helpers for its members. The list holds plain
 * pointers that it owns, so copying clones the members and Clear deletes them. Lookups run through
 * Find, which answers the first match when names repeat. Errors are thrown as pointers and have to
 * be caught as such.
 */
#include "foundation/ArchiveFile.h"

#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"

#include <wx/arrstr.h>

// The base list starts empty instead of being copied, since two lists with the same pointers would
// both delete them.
CArchiveFile::CArchiveFile(const CArchiveFile& other)
    : std::list<CMemoryFile*>(), m_sizeLimit(other.m_sizeLimit)
{
    for (const CMemoryFile* file : other)
        push_back(new CMemoryFile(*file));
}

CArchiveFile::~CArchiveFile()
{
    Clear();
}

void CArchiveFile::Clear()
{
    for (CMemoryFile* file : *this)
        delete file;
    clear();
}

void CArchiveFile::CheckTotalSize(uint64_t total) const
{
    // A total equal to the limit still passes.
    if (total > m_sizeLimit)
        throw new CArchiveSizeException(m_sizeLimit);
}

CMemoryFile* CArchiveFile::Find(const wxString& name) const
{
    for (CMemoryFile* file : *this)
        if (file->GetName() == name)
            return file;
    return nullptr;
}

CMemoryFile& CArchiveFile::GetFile(const wxString& name) const
{
    CMemoryFile* file = Find(name);
    if (!file)
        throw new CArchiveException(CArchiveException::FILE_NOT_FOUND);
    return *file;
}

bool CArchiveFile::Exists(const wxString& name) const
{
    return Find(name) != nullptr;
}

wxString GetMemberPath(const CMemoryFile& file)
{
    return file.GetFolder().empty() ? file.GetName() : file.GetFolder() + "/" + file.GetName();
}

wxString NormaliseMemberPath(const wxString& path)
{
    wxString tidy;
    // The null escape character turns off wxSplit's backslash handling. Parts named ".." are
    // dropped, not resolved: "/a/../b//c" becomes "a/b/c".
    for (const wxString& part : wxSplit(path, '/', '\0'))
    {
        if (part.empty() || part == "." || part == "..")
            continue;
        if (!tidy.empty())
            tidy += '/';
        tidy += part;
    }
    return tidy;
}

wxString SafeBaseName(const wxString& memberName)
{
    wxString name = memberName.AfterLast('/').AfterLast('\\');
    wxString safe;
    for (const wxUniChar c : name)
        if (c.GetValue() >= 0x20 && c != 0x7F)
            safe += c;
    // Trimmed before the test, so that " .. " is recognised as ".." too.
    safe.Trim(true).Trim(false);
    if (safe == "." || safe == "..")
        return wxString();
    return safe;
}
