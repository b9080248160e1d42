/*
 * Holds a file's bytes in an immutable buffer that copies share. New content goes into a new
 * buffer that replaces the old one, so other holders keep the bytes they had. Name and folder
 * belong to each object; a copy takes the name but not the folder.
 */
#include "foundation/MemoryFile.h"

#include "foundation/Exception.h"
#include "foundation/Streams.h"

#include <wx/filename.h>
#include <wx/stream.h>

#include <algorithm>

CMemoryFile::CMemoryFile(const wxString& name, const unsigned char* data, unsigned long size)
{
    // Splits at the last slash: "a/b/c.png" gives folder "a/b" and name "c.png".
    const int slash = name.Find('/', true);
    if (slash == wxNOT_FOUND)
        m_strName = name;
    else
    {
        m_strFolder = name.Left(slash);
        m_strName = name.Mid(slash + 1);
    }
    SetData(data, size);
}

CMemoryFile::CMemoryFile(const CMemoryFile& other)
    : m_strName(other.m_strName), m_bUtf7Name(other.m_bUtf7Name), m_data(other.m_data)
{
}

CMemoryFile& CMemoryFile::operator=(const CMemoryFile& other)
{
    if (this != &other)
    {
        m_strName = other.m_strName;
        m_strFolder.clear();
        m_bUtf7Name = other.m_bUtf7Name;
        m_data = other.m_data;
    }
    return *this;
}

const unsigned char* CMemoryFile::GetData() const
{
    // An empty buffer and no buffer look the same to callers: null here, 0 from GetSize.
    return m_data && !m_data->empty() ? m_data->data() : nullptr;
}

unsigned long CMemoryFile::GetSize() const
{
    return m_data ? static_cast<unsigned long>(m_data->size()) : 0;
}

void CMemoryFile::Read(CInputStream& stream, const wxFileName& name, unsigned long count)
{
    // Grow as bytes arrive, so a bogus count cannot allocate more than the stream holds.
    const unsigned long chunk = 1 << 20;
    // Gathered apart from m_data, so that a throw from ReadExactly leaves content, name and folder
    // as they were.
    Buffer bytes;
    while (bytes.size() < count)
    {
        const size_t have = bytes.size();
        bytes.resize(have + std::min<unsigned long>(chunk, count - have));
        stream.ReadExactly(bytes.data() + have, bytes.size() - have);
    }
    SetData(std::move(bytes));
    m_strName = name.GetFullName();
    m_strFolder = name.GetPath(wxPATH_NO_SEPARATOR, wxPATH_UNIX);
}

void CMemoryFile::Write(wxOutputStream& stream) const
{
    // Goes through the virtual getters, so a subclass that overrides them also decides what is
    // written.
    COutputStream(stream).Write(GetData(), GetSize());
}

void CMemoryFile::SetData(const unsigned char* data, unsigned long size)
{
    // The copy is complete before m_data changes, so data may point into this file's own buffer.
    SetData(data && size ? Buffer(data, data + size) : Buffer());
}

void CMemoryFile::SetData(Buffer&& data)
{
    m_data = std::make_shared<const Buffer>(std::move(data));
}

void CMemoryFile::SetName(const wxFileName& fileName)
{
    m_strName = fileName.GetFullName();
}

void CMemoryFile::SetPathName(const wxString& path)
{
    m_strName = path;
    m_strFolder.clear();
}
