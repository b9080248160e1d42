#pragma once

#include <cstddef>

class wxInputStream;
class wxOutputStream;

// The bytes that readers of large streams take at a time.
inline constexpr size_t STREAM_READ_CHUNK = 1 << 16;

// A thin reading wrapper over a toolkit input stream; it refers to the stream, which the caller keeps.
class CInputStream
{
public:
    // Throws CStreamException with the stream's last error when the stream is not usable
    // (a file stream whose file failed to open).
    explicit CInputStream(wxInputStream& stream);

    // The stream's length in bytes; 0 when empty or unknown.
    unsigned long GetSize() const;
    // Reads up to count bytes and returns how many arrived.
    size_t Read(void* buffer, size_t count);
    // Reads exactly count bytes, repeating short reads; throws CStreamException when the stream ends first.
    void ReadExactly(void* buffer, size_t count);
    // The stream's last error as a CStreamException code (0 to 3).
    int GetLastError() const;
    wxInputStream& GetStream() const { return m_stream; }

private:
    wxInputStream& m_stream;
};

// A thin writing wrapper over a toolkit output stream: a short write throws CStreamException(2).
class COutputStream
{
public:
    explicit COutputStream(wxOutputStream& stream) : m_stream(stream) {}

    void Write(const void* data, size_t count);
    // Writes count zero bytes (padding).
    void WriteZeros(size_t count);
    wxOutputStream& GetStream() const { return m_stream; }

private:
    wxOutputStream& m_stream;
};
