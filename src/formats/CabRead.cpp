// Reading cabinet archives, stored or compressed with MSZIP. Every count, size and offset is checked against
// the bytes the stream still holds before anything is allocated for it, and the reader never reaches past
// its buffers.
#include "formats/Cab.h"

#include "formats/CabFormat.h"
#include "foundation/LittleEndian.h"
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/Streams.h"

#include <wx/log.h>
#include <wx/stream.h>

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

using namespace CabFormat;

namespace
{
using Bytes = std::vector<unsigned char>;

// Deflate cannot expand data more than about 1032 times.
const uint64_t MAX_DEFLATE_RATIO = 1032;
// The most bytes an MSZIP block may take: a full block's worth of data that did not compress, and its
// framing.
const size_t MAX_MSZIP_BLOCK = CCab::BLOCK_SIZE + 12;

struct FileEntry
{
    uint32_t size;
    wxString name;
};

// Reads the cabinet front to back, counting where it stands from the start of the cabinet.
class CCabReader
{
public:
    explicit CCabReader(wxInputStream& stream) : m_in(stream)
    {
        const wxFileOffset length = stream.GetLength();
        const wxFileOffset at = stream.TellI();
        if (length != wxInvalidOffset && at != wxInvalidOffset && length >= at)
            m_nLength = static_cast<uint64_t>(length - at);
    }

    void Read(unsigned char* bytes, size_t count)
    {
        m_nPosition += count;
        const size_t buffered = std::min(count, m_ahead.size() - m_nAheadAt);
        std::copy_n(m_ahead.data() + m_nAheadAt, buffered, bytes);
        m_nAheadAt += buffered;
        bytes += buffered;
        count -= buffered;
        if (count == 0)
            return;
        // The file table comes a few bytes at a time: where the stream's length is known it is read ahead
        // in one go, never past its end nor past where the members' data starts, instead of a call to the
        // stream for each entry and each letter of a name.
        const uint64_t end = std::min(m_nLength == UNKNOWN ? 0 : m_nLength, m_nAheadEnd);
        const uint64_t left = end - std::min(end, m_nTaken);
        if (count >= READ_AHEAD || left < count)
        {
            m_in.ReadExactly(bytes, count);
            m_nTaken += count;
            return;
        }
        m_ahead.resize(static_cast<size_t>(std::min<uint64_t>(left, READ_AHEAD)));
        m_in.ReadExactly(m_ahead.data(), m_ahead.size());
        m_nTaken += m_ahead.size();
        std::copy_n(m_ahead.data(), count, bytes);
        m_nAheadAt = count;
    }

    void Read(Bytes& bytes, size_t count)
    {
        bytes.resize(count);
        Read(bytes.data(), count);
    }

    // Lets small reads take the bytes up to the offset ahead of time.
    void ReadAheadUpTo(uint64_t offset) { m_nAheadEnd = offset; }

    // Moves forward to the offset, which must not lie behind what has been read already.
    void SkipTo(uint64_t offset)
    {
        if (offset < m_nPosition)
            Garbled();
        CheckLeft(offset - m_nPosition);
        Bytes skipped;
        while (m_nPosition < offset)
            Read(skipped, static_cast<size_t>(std::min<uint64_t>(offset - m_nPosition, 1 << 16)));
    }

    // Whether the stream still holds count bytes, or its length is not known.
    bool Holds(uint64_t count) const
    {
        return m_nLength == UNKNOWN || count <= m_nLength - std::min(m_nLength, m_nPosition);
    }

    // Refuses a claim of more bytes than the stream still holds, where its length is known.
    void CheckLeft(uint64_t count) const
    {
        if (!Holds(count))
            throw new CStreamException(CStreamException::END_OF_FILE);
    }

    FileEntry ReadFileEntry()
    {
        Bytes fixed;
        Read(fixed, FILE_ENTRY_SIZE);
        FileEntry entry{ReadLittleEndian32(fixed.data()), wxString()};
        Bytes byte;
        for (;;)
        {
            Read(byte, 1);
            if (byte[0] == 0)
                break;
            if (entry.name.length() + 1 >= MAX_NAME_BYTES)
                Garbled();
            entry.name += wxUniChar(static_cast<wxUint32>(byte[0]));
        }
        return entry;
    }

private:
    static constexpr uint64_t UNKNOWN = ~uint64_t(0);
    static constexpr size_t READ_AHEAD = 4096;

    CInputStream m_in;
    uint64_t m_nPosition = 0;
    uint64_t m_nLength = UNKNOWN;
    // The bytes taken from the stream, and those of them read ahead, from m_nAheadAt on not yet used; none
    // are read ahead past m_nAheadEnd.
    uint64_t m_nTaken = 0;
    uint64_t m_nAheadEnd = 0;
    Bytes m_ahead;
    size_t m_nAheadAt = 0;
};

// Inflates MSZIP blocks: each is "CK" and a deflate stream whose history is the folder's last 32 KiB,
// which the inflater keeps from the blocks before.
class CMsZipInflater
{
public:
    CMsZipInflater()
    {
        const int result = inflateInit2(&m_stream, -MAX_WBITS);
        if (result != Z_OK)
            throw new CCabException(result);
    }
    ~CMsZipInflater() { inflateEnd(&m_stream); }
    CMsZipInflater(const CMsZipInflater&) = delete;
    CMsZipInflater& operator=(const CMsZipInflater&) = delete;

    // Inflates the block into exactly count bytes at out.
    void Inflate(const Bytes& block, unsigned char* out, size_t count)
    {
        if (block.size() < 2 || block[0] != 'C' || block[1] != 'K')
            throw new CArchiveException(CArchiveException::BAD_CHECKSUM);
        int result = inflateReset(&m_stream);
        if (result == Z_OK && !m_history.empty())
            result = inflateSetDictionary(&m_stream, m_history.data(), static_cast<uInt>(m_history.size()));
        if (result != Z_OK)
            throw new CCabException(result);
        m_stream.next_in = const_cast<Bytef*>(block.data() + 2);
        m_stream.avail_in = static_cast<uInt>(block.size() - 2);
        m_stream.next_out = out;
        m_stream.avail_out = static_cast<uInt>(count);
        result = inflate(&m_stream, Z_SYNC_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            throw new CCabException(result);
        // The block must give exactly the bytes its header claims.
        if (m_stream.avail_out != 0 || (result != Z_STREAM_END && m_stream.avail_in != 0))
            Garbled();
        Remember(out, count);
    }

private:
    void Remember(const unsigned char* bytes, size_t count)
    {
        m_history.insert(m_history.end(), bytes, bytes + count);
        if (m_history.size() > CCab::BLOCK_SIZE)
            m_history.erase(m_history.begin(),
                            m_history.end() - static_cast<std::ptrdiff_t>(CCab::BLOCK_SIZE));
    }

    z_stream m_stream{};
    Bytes m_history;
};

// The members' bytes, which the folder's blocks give one after another in table order. Each member has
// a buffer of its own, so none is copied out of one buffer for the whole folder.
class CMemberBytes
{
public:
    explicit CMemberBytes(const std::vector<FileEntry>& entries) : m_entries(entries), m_bytes(entries.size())
    {
    }

    // Adds the next count bytes of the folder to the members they belong to. The caller gives no more
    // than the members hold.
    void Append(const unsigned char* bytes, size_t count)
    {
        while (count > 0)
        {
            while (m_bytes[m_current].size() == m_entries[m_current].size)
                ++m_current;
            CMemoryFile::Buffer& member = m_bytes[m_current];
            // Taken when the member's bytes start: only members the blocks reach cost memory.
            member.reserve(m_entries[m_current].size);
            const size_t run = std::min<size_t>(count, m_entries[m_current].size - member.size());
            member.insert(member.end(), bytes, bytes + run);
            bytes += run;
            count -= run;
        }
    }

    CMemoryFile::Buffer& Of(size_t member) { return m_bytes[member]; }

private:
    const std::vector<FileEntry>& m_entries;
    std::vector<CMemoryFile::Buffer> m_bytes;
    size_t m_current = 0;
};
} // namespace

CCabException::CCabException(int zlibResult)
    : CArchiveException(GARBLED), m_nZlibResult(zlibResult), m_nErrno(zlibResult == Z_ERRNO ? errno : 0)
{
}

wxString CCabException::GetErrorMessage() const
{
    if (m_message.empty() && m_nZlibResult == Z_ERRNO)
        m_message = wxSysErrorMsgStr(m_nErrno);
    return m_message.empty() ? CArchiveException::GetErrorMessage() : m_message;
}

void CCab::Read(wxInputStream& stream)
{
    Clear();
    CCabReader reader(stream);

    Bytes header;
    reader.Read(header, HEADER_SIZE);
    const uint16_t flags = ReadLittleEndian16(&header[FLAGS]);
    if (!std::equal(SIGNATURE, SIGNATURE + 4, header.begin()) || (flags & (FLAG_PREV_CABINET | FLAG_NEXT_CABINET)) ||
        ReadLittleEndian16(&header[C_FOLDERS]) != 1)
        Garbled();
    if (flags & FLAG_RESERVE_PRESENT)
    {
        Bytes sizes;
        reader.Read(sizes, RESERVE_SIZES_SIZE);
        if (sizes[2] != 0 || sizes[3] != 0)
            Garbled();
        reader.SkipTo(HEADER_SIZE + RESERVE_SIZES_SIZE + ReadLittleEndian16(sizes.data()));
    }

    Bytes folder;
    reader.Read(folder, FOLDER_SIZE);
    const uint16_t compression = ReadLittleEndian16(&folder[6]);
    if (compression != COMPRESSION_NONE && compression != COMPRESSION_MSZIP)
        Garbled();
    const uint32_t dataStart = ReadLittleEndian32(folder.data());
    const uint16_t blocks = ReadLittleEndian16(&folder[4]);

    const uint16_t fileCount = ReadLittleEndian16(&header[C_FILES]);
    reader.CheckLeft(uint64_t(fileCount) * (FILE_ENTRY_SIZE + 1));
    reader.ReadAheadUpTo(dataStart);
    std::vector<FileEntry> entries;
    uint64_t total = 0;
    for (uint16_t i = 0; i < fileCount; ++i)
    {
        entries.push_back(reader.ReadFileEntry());
        total += entries.back().size;
    }
    CheckTotalSize(total);

    // The members' bytes, laid one after another in table order, come from the blocks. Stored blocks hold
    // them as they are; compressed ones cannot give more than deflate can from the bytes there are. The
    // members take memory as the blocks fill them, so members that claim more than the input holds cost
    // nothing, and blocks that end before the members do are told from input that ends early.
    reader.SkipTo(dataStart);
    if (total > uint64_t(blocks) * BLOCK_SIZE)
        Garbled();
    reader.CheckLeft(uint64_t(blocks) * BLOCK_HEADER_SIZE);
    if (compression == COMPRESSION_MSZIP && !reader.Holds(total / MAX_DEFLATE_RATIO))
        Garbled();
    CMemberBytes data(entries);
    std::unique_ptr<CMsZipInflater> inflater;
    if (compression == COMPRESSION_MSZIP)
        inflater = std::make_unique<CMsZipInflater>();
    uint64_t filled = 0;
    Bytes blockHeader;
    Bytes block;
    Bytes unpackedBlock(BLOCK_SIZE);
    for (uint16_t i = 0; i < blocks; ++i)
    {
        reader.Read(blockHeader, BLOCK_HEADER_SIZE);
        const uint16_t packed = ReadLittleEndian16(&blockHeader[4]);
        const uint16_t unpacked = ReadLittleEndian16(&blockHeader[6]);
        if (unpacked > BLOCK_SIZE || unpacked > total - filled)
            Garbled();
        if (!inflater)
        {
            if (packed != unpacked)
                Garbled();
            reader.Read(unpackedBlock.data(), unpacked);
        }
        else
        {
            if (packed > MAX_MSZIP_BLOCK)
                Garbled();
            reader.Read(block, packed);
            inflater->Inflate(block, unpackedBlock.data(), unpacked);
        }
        data.Append(unpackedBlock.data(), unpacked);
        filled += unpacked;
    }
    if (filled != total)
        Garbled();

    for (size_t i = 0; i < entries.size(); ++i)
    {
        auto member = std::make_unique<CMemoryFile>();
        member->SetPathName(entries[i].name);
        member->SetData(std::move(data.Of(i)));
        push_back(member.release());
    }
}
