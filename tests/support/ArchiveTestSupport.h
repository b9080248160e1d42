#pragma once

// Helpers shared by the archive tests: catching the program's pointer exceptions, streams that
// behave like a full disk or a pipe, and turning members and archives into bytes.

#include "foundation/ArchiveFile.h"
#include "foundation/MemoryFile.h"

#include <wx/mstream.h>
#include <wx/stream.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

// Runs f and returns the E it threw, or null when it threw nothing.
template <typename E, typename F> std::unique_ptr<E> CatchException(F&& f)
{
    try
    {
        f();
    }
    catch (E* e)
    {
        return std::unique_ptr<E>(e);
    }
    return nullptr;
}

inline std::string Bytes(const CMemoryFile& file)
{
    return file.GetData() ? std::string(reinterpret_cast<const char*>(file.GetData()), file.GetSize())
                          : std::string();
}

// A member named by its path ("folder/name" keeps the folder apart), holding bytes.
inline CMemoryFile* NewMember(const wxString& path, const std::string& bytes, bool utf7Name = true)
{
    auto* file = new CMemoryFile(path, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    file->SetUtf7Name(utf7Name);
    return file;
}

// Writes the archive into memory and returns its bytes.
inline std::string ArchiveBytes(const CArchiveFile& archive, const wxString& tag)
{
    wxMemoryOutputStream out;
    archive.Write(out, tag);
    std::string bytes(static_cast<size_t>(out.GetLength()), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// An input stream over bytes that cannot tell its length and cannot seek, like a pipe.
class CUnknownLengthInputStream : public wxInputStream
{
public:
    explicit CUnknownLengthInputStream(std::string bytes) : m_bytes(std::move(bytes)) {}

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        const size_t n = std::min(size, m_bytes.size() - m_position);
        std::memcpy(buffer, m_bytes.data() + m_position, n);
        m_position += n;
        if (n == 0)
            m_lasterror = wxSTREAM_EOF;
        return n;
    }

private:
    std::string m_bytes;
    size_t m_position = 0;
};

// An output stream that accepts only the first few bytes, like a full disk.
class CShortOutputStream : public wxOutputStream
{
public:
    explicit CShortOutputStream(size_t room) : m_room(room) {}

protected:
    size_t OnSysWrite(const void*, size_t size) override
    {
        const size_t n = std::min(size, m_room);
        m_room -= n;
        if (n < size)
            m_lasterror = wxSTREAM_WRITE_ERROR;
        return n;
    }

private:
    size_t m_room;
};
