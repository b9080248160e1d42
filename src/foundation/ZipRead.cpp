// Reading zip archives: the end record, the central directory and the members' data.
#include "foundation/Zip.h"

#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/OutsideText.h"
#include "foundation/Streams.h"
#include "foundation/Utf.h"
#include "foundation/ZipFormat.h"

#include <wx/strconv.h>
#include <wx/stream.h>

#include <zlib.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace ZipFormat;

namespace
{
using Bytes = CMemoryFile::Buffer;

// The largest archive read into memory; what its members may hold is the archive's size limit.
const uint64_t MAX_ARCHIVE_SIZE = uint64_t(1) << 30;
// Deflate cannot expand data more than about 1032 times; a member that claims more is garbled.
const uint64_t MAX_DEFLATE_RATIO = 1032;
const size_t INFLATE_CHUNK = 1 << 16;

[[noreturn]] void Garbled()
{
    throw new CArchiveException(CArchiveException::GARBLED);
}

// Reads the rest of the stream; an archive beyond the size limit is refused as garbled.
Bytes ReadAll(CInputStream& in)
{
    Bytes bytes;
    unsigned char chunk[STREAM_READ_CHUNK];
    size_t got;
    while ((got = in.Read(chunk, sizeof chunk)) > 0)
    {
        if (bytes.size() + got > MAX_ARCHIVE_SIZE)
            Garbled();
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    if (in.GetLastError() == CStreamException::READ_ERROR)
        throw new CStreamException(CStreamException::READ_ERROR);
    return bytes;
}

// The last MAX_END_SEARCH bytes of the stream, and where they start in it.
Bytes ReadTail(wxInputStream& stream, CInputStream& in, uint64_t& tailOffset)
{
    const wxFileOffset start = stream.TellI();
    const wxFileOffset length = stream.GetLength();
    tailOffset = 0;
    if (stream.IsSeekable() && start != wxInvalidOffset && length != wxInvalidOffset && length > start)
    {
        const wxFileOffset from = std::max<wxFileOffset>(start, length - wxFileOffset(MAX_END_SEARCH));
        if (stream.SeekI(from) != wxInvalidOffset)
            tailOffset = static_cast<uint64_t>(from - start);
    }
    // Keep a window of the last bytes read; it grows to twice the search size before it slides.
    Bytes tail;
    unsigned char chunk[STREAM_READ_CHUNK];
    size_t got;
    while ((got = in.Read(chunk, sizeof chunk)) > 0)
    {
        tail.insert(tail.end(), chunk, chunk + got);
        if (tail.size() > 2 * MAX_END_SEARCH)
        {
            const size_t drop = tail.size() - MAX_END_SEARCH;
            tail.erase(tail.begin(), tail.begin() + static_cast<std::ptrdiff_t>(drop));
            tailOffset += drop;
        }
    }
    if (in.GetLastError() == CStreamException::READ_ERROR)
        throw new CStreamException(CStreamException::READ_ERROR);
    return tail;
}

struct CEntry
{
    wxString name;
    bool directory = false;
    uint16_t method = 0;
    uint32_t crc = 0;
    uint32_t compressedSize = 0;
    uint32_t size = 0;
    uint32_t localOffset = 0;
};

wxString DecodeName(const unsigned char* bytes, size_t length, uint16_t flags)
{
    const char* text = reinterpret_cast<const char*>(bytes);
    if (!(flags & FLAG_UTF8_NAME))
        return CUtf::DecodeArchiveText(text, length);
    wxString name;
    return OutsideText::Exact(text, length, name) ? name : wxString(text, wxConvISO8859_1, length);
}

CEntry ReadCentralHeader(const unsigned char* p, const unsigned char* end, const unsigned char*& next)
{
    if (static_cast<size_t>(end - p) < CENTRAL_HEADER_SIZE || Get32(p) != CENTRAL_SIGNATURE)
        Garbled();
    const uint16_t flags = Get16(p + 8);
    const size_t nameLength = Get16(p + 28);
    const size_t variable = nameLength + Get16(p + 30) + Get16(p + 32);
    if (static_cast<size_t>(end - p) - CENTRAL_HEADER_SIZE < variable)
        Garbled();
    CEntry entry;
    entry.method = Get16(p + 10);
    entry.crc = Get32(p + 16);
    entry.compressedSize = Get32(p + 20);
    entry.size = Get32(p + 24);
    entry.localOffset = Get32(p + 42);
    if (flags & (FLAG_ENCRYPTED | FLAG_STRONG_ENCRYPTION | FLAG_ENCRYPTED_DIRECTORY))
        Garbled();
    if (entry.method != METHOD_STORED && entry.method != METHOD_DEFLATED)
        Garbled();
    if (entry.compressedSize == ZIP64_SIZE || entry.size == ZIP64_SIZE || entry.localOffset == ZIP64_SIZE)
        Garbled();
    const unsigned char* name = p + CENTRAL_HEADER_SIZE;
    entry.directory = nameLength > 0 && (name[nameLength - 1] == '/' || name[nameLength - 1] == '\\');
    entry.name = NormaliseMemberPath(DecodeName(name, nameLength, flags));
    next = p + CENTRAL_HEADER_SIZE + variable;
    return entry;
}

// The entries in archive order (by the position of their data).
std::vector<CEntry> ReadCentralDirectory(const Bytes& archive, const EndRecord& end)
{
    std::vector<CEntry> entries;
    const unsigned char* p = archive.data() + end.directoryOffset;
    const unsigned char* last = p + end.directorySize;
    for (unsigned i = 0; i < end.entries; ++i)
    {
        CEntry entry = ReadCentralHeader(p, last, p);
        if (!entry.directory)
            entries.push_back(std::move(entry));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CEntry& a, const CEntry& b) { return a.localOffset < b.localOffset; });
    return entries;
}

// The entry's compressed bytes, which must lie before the central directory.
const unsigned char* LocateData(const Bytes& archive, const EndRecord& end, const CEntry& entry)
{
    const uint64_t limit = end.directoryOffset;
    if (uint64_t(entry.localOffset) + LOCAL_HEADER_SIZE > limit)
        Garbled();
    const unsigned char* header = archive.data() + entry.localOffset;
    if (Get32(header) != LOCAL_SIGNATURE)
        Garbled();
    const uint64_t data =
        uint64_t(entry.localOffset) + LOCAL_HEADER_SIZE + Get16(header + 26) + Get16(header + 28);
    if (data + entry.compressedSize > limit)
        Garbled();
    return archive.data() + data;
}

struct CInflater
{
    z_stream stream{};
    CInflater()
    {
        const int result = inflateInit2(&stream, -MAX_WBITS);
        if (result != Z_OK)
            throw new CZipException(result);
    }
    ~CInflater() { inflateEnd(&stream); }
    CInflater(const CInflater&) = delete;
    CInflater& operator=(const CInflater&) = delete;
};

// Inflates into exactly entry.size bytes: data that ends early or runs on is garbled. The room for
// what the member claims is taken at once, so the bytes are never moved as they grow, but the output
// is filled chunk by chunk: a member that claims much and holds little touches little memory.
Bytes Inflate(const unsigned char* data, const CEntry& entry)
{
    if (uint64_t(entry.size) > uint64_t(entry.compressedSize) * MAX_DEFLATE_RATIO + 64)
        Garbled();
    CInflater inflater;
    z_stream& z = inflater.stream;
    z.next_in = const_cast<unsigned char*>(data);
    z.avail_in = entry.compressedSize;
    Bytes out;
    out.reserve(entry.size);
    for (;;)
    {
        if (z.avail_out == 0 && out.size() == entry.size)
        {
            // Full: the data must end here, without one byte more.
            unsigned char probe;
            z.next_out = &probe;
            z.avail_out = 1;
            const int result = inflate(&z, Z_FINISH);
            if (result == Z_STREAM_END && z.avail_out == 1)
                return out;
            throw new CZipException(result == Z_STREAM_END || result == Z_OK ? Z_DATA_ERROR : result);
        }
        if (z.avail_out == 0)
        {
            const size_t have = out.size();
            out.resize(std::min<size_t>(entry.size, have + INFLATE_CHUNK));
            z.next_out = out.data() + have;
            z.avail_out = static_cast<uInt>(out.size() - have);
        }
        const int result = inflate(&z, Z_NO_FLUSH);
        if (result == Z_STREAM_END)
        {
            if (z.total_out == entry.size)
                return out;
            throw new CZipException(Z_DATA_ERROR);
        }
        if (result != Z_OK)
            throw new CZipException(result);
    }
}

std::unique_ptr<CMemoryFile> ReadMember(const Bytes& archive, const EndRecord& end, const CEntry& entry)
{
    const unsigned char* data = LocateData(archive, end, entry);
    Bytes bytes;
    if (entry.method == METHOD_STORED)
    {
        if (entry.compressedSize != entry.size)
            Garbled();
        bytes.assign(data, data + entry.size);
    }
    else
        bytes = Inflate(data, entry);
    const uLong crc = crc32(0, bytes.data(), static_cast<uInt>(bytes.size()));
    if (crc != entry.crc)
        throw new CArchiveException(CArchiveException::BAD_CHECKSUM);
    auto member = std::make_unique<CMemoryFile>();
    member->SetData(std::move(bytes));
    member->SetPathName(entry.name);
    return member;
}
} // namespace

EndRecord ZipFormat::FindEndRecord(const unsigned char* tail, size_t tailSize, uint64_t tailOffset)
{
    if (tailSize < END_RECORD_SIZE)
        Garbled();
    // The record is the one whose comment reaches exactly to the end.
    size_t at = tailSize - END_RECORD_SIZE;
    for (;; --at)
    {
        if (Get32(tail + at) == END_SIGNATURE && at + END_RECORD_SIZE + Get16(tail + at + 20) == tailSize)
            break;
        if (at == 0 || tailSize - at > MAX_END_SEARCH)
            Garbled();
    }
    const unsigned char* p = tail + at;
    EndRecord end;
    end.position = tailOffset + at;
    end.entries = Get16(p + 10);
    end.directorySize = Get32(p + 12);
    end.directoryOffset = Get32(p + 16);
    const bool singlePart = Get16(p + 4) == 0 && Get16(p + 6) == 0 && Get16(p + 8) == end.entries;
    const bool zip64 = end.entries == ZIP64_COUNT || end.directorySize == ZIP64_SIZE ||
                       end.directoryOffset == ZIP64_SIZE ||
                       (at >= ZIP64_LOCATOR_SIZE && Get32(p - ZIP64_LOCATOR_SIZE) == ZIP64_LOCATOR_SIGNATURE);
    if (!singlePart || zip64 || uint64_t(end.directoryOffset) + end.directorySize > end.position ||
        uint64_t(end.entries) * CENTRAL_HEADER_SIZE > end.directorySize)
        Garbled();
    end.comment.assign(reinterpret_cast<const char*>(p + END_RECORD_SIZE), Get16(p + 20));
    return end;
}

void CZip::Read(wxInputStream& stream)
{
    CInputStream in(stream);
    const Bytes archive = ReadAll(in);
    std::vector<std::unique_ptr<CMemoryFile>> members;
    // No bytes at all is the empty archive, which is how an archive without members is written.
    if (!archive.empty())
    {
        const EndRecord end = FindEndRecord(archive.data(), archive.size(), 0);
        const std::vector<CEntry> entries = ReadCentralDirectory(archive, end);
        uint64_t total = 0;
        for (const CEntry& entry : entries)
            total += entry.size;
        CheckTotalSize(total);
        for (const CEntry& entry : entries)
            members.push_back(ReadMember(archive, end, entry));
    }
    Clear();
    for (auto& member : members)
        push_back(member.release());
}

wxString CZip::GetIdTag(wxInputStream& stream)
{
    CInputStream in(stream);
    uint64_t tailOffset;
    const Bytes tail = ReadTail(stream, in, tailOffset);
    if (tail.empty() && tailOffset == 0)
        return wxString();
    const EndRecord end = FindEndRecord(tail.data(), tail.size(), tailOffset);
    return CUtf::DecodeArchiveText(end.comment.data(), end.comment.size());
}
