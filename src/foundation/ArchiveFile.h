#pragma once

#include <wx/string.h>

#include <cstdint>
#include <list>

class CMemoryFile;
class wxInputStream;
class wxOutputStream;

// An archive held in memory: an ordered list of members that the archive owns.
class CArchiveFile : public std::list<CMemoryFile*>
{
public:
    // What the members of an archive may hold in all unless the reader is told otherwise. Themes and
    // style sets hold a few MB, and the limit the theme formats set from a model stays under this one;
    // an archive that unpacks to the limit is held in memory at once, so it stays well below what a
    // desktop can spare for one file.
    static constexpr uint64_t DEFAULT_SIZE_LIMIT = uint64_t(128) << 20;

    CArchiveFile() = default;
    // Copies every member; the copies share the members' data.
    CArchiveFile(const CArchiveFile& other);
    CArchiveFile& operator=(const CArchiveFile&) = delete;
    virtual ~CArchiveFile();

    // Replaces the members by those read from the stream. Members that would hold more than the size
    // limit in all are refused with a CArchiveSizeException before their data is read.
    virtual void Read(wxInputStream& stream) = 0;
    // Writes every member in list order; tag identifies the phone model.
    virtual void Write(wxOutputStream& stream, const wxString& tag) const = 0;

    // The member whose name equals name exactly (case counts); throws CArchiveException(1) when none.
    CMemoryFile& GetFile(const wxString& name) const;
    CMemoryFile& operator[](const wxString& name) const { return GetFile(name); }
    bool Exists(const wxString& name) const;
    // Appends a member; the archive owns it from then on.
    void push_back(CMemoryFile* file) { std::list<CMemoryFile*>::push_back(file); }
    // Deletes every member.
    void Clear();

    // The most bytes that Read accepts in all the members of an archive: what one file may hold.
    uint64_t GetSizeLimit() const { return m_sizeLimit; }
    void SetSizeLimit(uint64_t bytes) { m_sizeLimit = bytes; }

protected:
    // Throws CArchiveSizeException when members of total bytes pass the size limit.
    void CheckTotalSize(uint64_t total) const;

private:
    CMemoryFile* Find(const wxString& name) const;

    uint64_t m_sizeLimit = DEFAULT_SIZE_LIMIT;
};

// A member's name with its folder in front ("folder/name"), the path archives store.
wxString GetMemberPath(const CMemoryFile& file);
// A path read from an archive made relative and tidy: no leading "/", no empty, "." or ".." parts.
wxString NormaliseMemberPath(const wxString& path);

// The last component of an archive member's name, safe to use as a file name in a folder of ours:
// no folder part, no "." or "..", no control characters. Empty when nothing usable is left.
wxString SafeBaseName(const wxString& memberName);
