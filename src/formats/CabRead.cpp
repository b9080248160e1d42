// Reading cabinet archives. Every count, size and offset is checked against the bytes the stream still
// holds before anything is allocated for it, and the reader never reaches past its buffers.
#include "formats/Cab.h"

#include "formats/CabFormat.h"
#include "formats/LittleEndian.h"
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/Streams.h"

#include <wx/stream.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace CabFormat;

namespace
{
using Bytes = std::vector<unsigned char>;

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
        m_in.ReadExactly(bytes, count);
        m_nPosition += count;
    }

    void Read(Bytes& bytes, size_t count)
    {
        bytes.resize(count);
        Read(bytes.data(), count);
    }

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

    // Refuses a claim of more bytes than the stream still holds, where its length is known.
    void CheckLeft(uint64_t count) const
    {
        if (m_nLength != UNKNOWN && count > m_nLength - std::min(m_nLength, m_nPosition))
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

    CInputStream m_in;
    uint64_t m_nPosition = 0;
    uint64_t m_nLength = UNKNOWN;
};
} // namespace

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
    if (ReadLittleEndian16(&folder[6]) != COMPRESSION_NONE)
        Garbled();
    const uint32_t dataStart = ReadLittleEndian32(folder.data());
    const uint16_t blocks = ReadLittleEndian16(&folder[4]);

    const uint16_t fileCount = ReadLittleEndian16(&header[C_FILES]);
    reader.CheckLeft(uint64_t(fileCount) * (FILE_ENTRY_SIZE + 1));
    std::vector<FileEntry> entries;
    uint64_t total = 0;
    for (uint16_t i = 0; i < fileCount; ++i)
    {
        entries.push_back(reader.ReadFileEntry());
        total += entries.back().size;
    }
    CheckTotalSize(total);

    // The members' bytes, laid one after another in table order, come from the blocks.
    reader.SkipTo(dataStart);
    reader.CheckLeft(total + uint64_t(blocks) * BLOCK_HEADER_SIZE);
    Bytes data(static_cast<size_t>(total));
    size_t filled = 0;
    Bytes blockHeader;
    for (uint16_t i = 0; i < blocks; ++i)
    {
        reader.Read(blockHeader, BLOCK_HEADER_SIZE);
        const uint16_t stored = ReadLittleEndian16(&blockHeader[4]);
        const uint16_t unpacked = ReadLittleEndian16(&blockHeader[6]);
        if (stored != unpacked || unpacked > BLOCK_SIZE || unpacked > data.size() - filled)
            Garbled();
        reader.Read(data.data() + filled, unpacked);
        filled += unpacked;
    }
    if (filled != data.size())
        Garbled();

    size_t at = 0;
    for (const FileEntry& entry : entries)
    {
        auto member = std::make_unique<CMemoryFile>();
        member->SetPathName(entry.name);
        member->SetData(Bytes(data.begin() + static_cast<std::ptrdiff_t>(at),
                              data.begin() + static_cast<std::ptrdiff_t>(at + entry.size)));
        at += entry.size;
        push_back(member.release());
    }
}
