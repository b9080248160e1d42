/*
 * Both copying overloads hand over to the owning one, which alone decides what enters the archive.
 */
#include "formats/MemberList.h"

#include "foundation/ArchiveFile.h"
#include "foundation/MemoryFile.h"

void CMemberList::Add(std::unique_ptr<CMemoryFile> member)
{
    // For a repeated path insert yields false, and the unreleased member is freed on return.
    if (m_names.insert(GetMemberPath(*member)).second)
        m_archive.push_back(member.release());
}

void CMemberList::Add(const CMemoryFile& file)
{
    Add(std::make_unique<CMemoryFile>(file));
}

void CMemberList::Add(const CMemoryFile& file, const wxString& path)
{
    auto member = std::make_unique<CMemoryFile>(file);
    // Must precede Add, which checks duplicates by this path.
    member->SetPathName(path);
    member->SetUtf7Name(false);
    Add(std::move(member));
}
