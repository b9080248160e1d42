/*
 * Wraps wxWidgets streams so that failures come out as CStreamException objects, thrown as
 * pointers made with new, with codes that CodeOf maps from wxStreamError. Read may deliver fewer
 * bytes than asked; ReadExactly repeats it until the count is reached or nothing more comes.
 * WriteZeros goes through Write, which throws unless every byte went out.
 */
#include "foundation/Streams.h"

#include "foundation/Exception.h"

#include <wx/stream.h>

namespace
{
int CodeOf(wxStreamError error)
{
    switch (error)
    {
    case wxSTREAM_EOF:
        return CStreamException::END_OF_FILE;
    case wxSTREAM_WRITE_ERROR:
        return CStreamException::WRITE_ERROR;
    case wxSTREAM_READ_ERROR:
        return CStreamException::READ_ERROR;
    default:
        return CStreamException::UNKNOWN;
    }
}
} // namespace

CInputStream::CInputStream(wxInputStream& stream) : m_stream(stream)
{
    // A stream already at its end is accepted, so an empty one can be wrapped.
    if (!m_stream.IsOk() && !m_stream.Eof())
        throw new CStreamException(CodeOf(m_stream.GetLastError()));
}

unsigned long CInputStream::GetSize() const
{
    const wxFileOffset length = m_stream.GetLength();
    // An unknown length is negative in wxWidgets and becomes 0 here.
    return length > 0 ? static_cast<unsigned long>(length) : 0;
}

size_t CInputStream::Read(void* buffer, size_t count)
{
    if (count == 0)
        return 0;
    m_stream.Read(buffer, count);
    return m_stream.LastRead();
}

void CInputStream::ReadExactly(void* buffer, size_t count)
{
    auto* bytes = static_cast<unsigned char*>(buffer);
    size_t done = 0;
    while (done < count)
    {
        const size_t got = Read(bytes + done, count - done);
        if (got == 0)
        {
            const int code = GetLastError();
            // A stream that stops without reporting an error maps to UNKNOWN; for a short read
            // that means the end was reached.
            throw new CStreamException(code == CStreamException::UNKNOWN ? CStreamException::END_OF_FILE : code);
        }
        done += got;
    }
}

int CInputStream::GetLastError() const
{
    return CodeOf(m_stream.GetLastError());
}

void COutputStream::Write(const void* data, size_t count)
{
    if (count == 0)
        return;
    m_stream.Write(data, count);
    if (m_stream.LastWrite() != count || !m_stream.IsOk())
        throw new CStreamException(CStreamException::WRITE_ERROR);
}

void COutputStream::WriteZeros(size_t count)
{
    static const unsigned char zeros[512] = {};
    while (count > 0)
    {
        // 1200 zeros go out as 512, 512 and 176.
        const size_t n = count < sizeof zeros ? count : sizeof zeros;
        Write(zeros, n);
        count -= n;
    }
}
