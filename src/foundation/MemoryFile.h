#pragma once

#include "foundation/MappedMemory.h"

#include <wx/string.h>

#include <memory>
#include <vector>

class CInputStream;
class wxFileName;
class wxOutputStream;

// A named file held in memory. Copies share the data buffer; the last owner frees it. The bytes live in
// MappedMemory, so the files of a theme that goes leave no hole in the heap.
// The name carries the extension; the folder is kept apart (a zip member keeps its whole path as name).
class CMemoryFile
{
public:
    using Buffer = std::vector<unsigned char, MappedMemory::Allocator<unsigned char>>;

    CMemoryFile() = default;
    // Holds its own copy of the bytes; a "/" in name splits off the folder.
    CMemoryFile(const wxString& name, const unsigned char* data, unsigned long size);
    // Shares the data; the copy's folder is empty.
    CMemoryFile(const CMemoryFile& other);
    CMemoryFile& operator=(const CMemoryFile& other);
    virtual ~CMemoryFile() = default;

    virtual const unsigned char* GetData() const;
    virtual unsigned long GetSize() const;

    // Replaces the content by exactly count bytes from the stream and takes name and folder from name.
    // Throws CStreamException when the stream ends first; the old content is then kept.
    void Read(CInputStream& stream, const wxFileName& name, unsigned long count);
    // Writes all bytes; throws CStreamException(2) when the stream takes fewer.
    virtual void Write(wxOutputStream& stream) const;

    // Replaces the content by a copy of the bytes.
    void SetData(const unsigned char* data, unsigned long size);
    // Takes over a buffer without copying.
    void SetData(Buffer&& data);

    const wxString& GetName() const { return m_strName; }
    const wxString& GetFolder() const { return m_strFolder; }
    // The name from the full name of fileName; the folder stays.
    void SetName(const wxFileName& fileName);
    // The name as given, "/" included: the form of zip members.
    void SetPathName(const wxString& path);
    void SetFolder(const wxString& folder) { m_strFolder = folder; }

    // Whether archive writers store the name as UTF-7 (true) or UTF-8 (false).
    bool GetUtf7Name() const { return m_bUtf7Name; }
    void SetUtf7Name(bool utf7) { m_bUtf7Name = utf7; }

protected:
    // Shares another file's buffer, for subclasses that take over a file's bytes.
    void ShareData(const CMemoryFile& other) { m_data = other.m_data; }

private:
    wxString m_strName;
    wxString m_strFolder;
    bool m_bUtf7Name = true;
    std::shared_ptr<const Buffer> m_data;
};
