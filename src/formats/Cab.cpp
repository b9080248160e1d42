// Writing cabinet archives: the header, the one folder, the file entries and the stored data blocks.
#include "formats/Cab.h"

#include "formats/CabFormat.h"
#include "foundation/LittleEndian.h"
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/Streams.h"

#include <algorithm>
#include <vector>

using namespace CabFormat;

namespace
{
using Bytes = std::vector<unsigned char>;

// A member's name as the cabinet stores it, with its terminating 0; refused when the format cannot hold it.
Bytes StoredName(const wxString& name)
{
    if (name.length() > CCab::MAX_NAME_LENGTH)
        Garbled();
    Bytes bytes;
    for (const wxUniChar c : name)
    {
        // U+0141 is stored as 0x41. U+0100 has a low byte of 0, which would end the stored name
        // early, hence the refusal.
        const unsigned char low = static_cast<unsigned char>(c.GetValue() & 0xFF);
        if (low == 0)
            Garbled();
        bytes.push_back(low);
    }
    bytes.push_back(0);
    return bytes;
}
} // namespace

CCab::CCab() = default;

CCab::CCab(const CCab& other) : CArchiveFile(other)
{
}

void CCab::SetHeaderReserve(unsigned int size, const void* data)
{
    m_nReserveSize = size;
    m_pReserveData = data;
}

wxString CCab::GetIdTag(wxInputStream&)
{
    return "WM";
}

uint16_t CCab::DosDate(const wxDateTime& moment)
{
    // Seven bits hold the years since 1980, so 127 (2107) is the last. The month counts from 0 in
    // wxDateTime and from 1 here: 15 March 2024 gives 44 << 9 | 3 << 5 | 15 = 0x586F.
    const int year = std::clamp(moment.GetYear(), 1980, 2107);
    return static_cast<uint16_t>(((year - 1980) << 9) | ((moment.GetMonth() + 1) << 5) | moment.GetDay());
}

uint16_t CCab::DosTime(const wxDateTime& moment)
{
    // Five bits are left for the seconds, so they count in twos and an odd second is rounded down:
    // 13:45:31 gives 13 << 11 | 45 << 5 | 15 = 0x6DAF.
    return static_cast<uint16_t>((moment.GetHour() << 11) | (moment.GetMinute() << 5) | (moment.GetSecond() / 2));
}

unsigned short CCab::GetBlockCount() const
{
    uint64_t total = 0;
    for (const CMemoryFile* member : *this)
        total += member->GetSize();
    // Rounds up: 32768 bytes take one block, 32769 take two, and members that are all empty take
    // none. The limit of 65535 blocks also keeps the members' total below 2^31, so the 32-bit
    // sizes and offsets in Write lose nothing.
    const uint64_t blocks = (total + BLOCK_SIZE - 1) / BLOCK_SIZE;
    if (blocks > 0xFFFF)
        Garbled();
    return static_cast<unsigned short>(blocks);
}

unsigned long CCab::GetSize(const wxString&, unsigned short blockCount) const
{
    unsigned long size = HEADER_SIZE + FOLDER_SIZE;
    // One byte for each character and one for the terminator, the same length that StoredName
    // produces.
    for (const CMemoryFile* member : *this)
        size += FILE_ENTRY_SIZE + member->GetName().length() + 1 + member->GetSize();
    return size + BLOCK_HEADER_SIZE * blockCount;
}

void CCab::Write(wxOutputStream& stream, const wxString&) const
{
    if (empty())
        return;
    if (size() > 0xFFFF || m_nReserveSize > 0xFFFF)
        Garbled();
    const unsigned short blocks = GetBlockCount();
    // The names are converted before any output, so that a refused one leaves the stream
    // untouched; their total length is also needed to place the first data block.
    std::vector<Bytes> names;
    size_t nameBytes = 0;
    for (const CMemoryFile* member : *this)
    {
        names.push_back(StoredName(member->GetName()));
        nameBytes += names.back().size();
    }
    if (nameBytes > 0xFFFF)
        Garbled();
    const uint64_t cabinetSize = GetSize(wxString(), blocks) + (m_nReserveSize ? 4 + m_nReserveSize : 0);
    if (cabinetSize > 0xFFFFFFFF)
        Garbled();

    const uint32_t headerSize = HEADER_SIZE + (m_nReserveSize ? RESERVE_SIZES_SIZE + m_nReserveSize : 0);
    // Read once, so that all members get the same stamp and the date and time cannot come from
    // either side of midnight.
    const wxDateTime now = m_clock ? m_clock() : wxDateTime::Now();

    Bytes head;
    head.insert(head.end(), SIGNATURE, SIGNATURE + 4);
    AppendLittleEndian32(head, 0);
    AppendLittleEndian32(head, static_cast<uint32_t>(cabinetSize));
    AppendLittleEndian32(head, 0);
    AppendLittleEndian32(head, headerSize + FOLDER_SIZE);
    AppendLittleEndian32(head, 0);
    head.push_back(3); // version 1.3
    head.push_back(1);
    AppendLittleEndian16(head, 1);
    AppendLittleEndian16(head, static_cast<uint16_t>(size()));
    AppendLittleEndian16(head, m_nReserveSize ? FLAG_RESERVE_PRESENT : 0);
    AppendLittleEndian16(head, CABINET_SET_ID);
    AppendLittleEndian16(head, 0);
    if (m_nReserveSize)
    {
        AppendLittleEndian16(head, static_cast<uint16_t>(m_nReserveSize));
        head.push_back(0); // no per-folder reserve
        head.push_back(0); // no per-block reserve
        const auto* reserve = static_cast<const unsigned char*>(m_pReserveData);
        head.insert(head.end(), reserve, reserve + m_nReserveSize);
    }

    // The first data block follows the header, the folder and all file entries. With no reserve
    // and one member "a.txt" this is 36 + 8 + 16 + 6 = 66.
    AppendLittleEndian32(head, static_cast<uint32_t>(headerSize + FOLDER_SIZE + FILE_ENTRY_SIZE * size() + nameBytes));
    AppendLittleEndian16(head, blocks);
    AppendLittleEndian16(head, COMPRESSION_NONE);

    uint32_t offset = 0;
    auto name = names.begin();
    for (const CMemoryFile* member : *this)
    {
        AppendLittleEndian32(head, static_cast<uint32_t>(member->GetSize()));
        // Where the member starts in the folder's joined bytes, not in the cabinet: members of 10
        // and 20 bytes start at 0 and 10.
        AppendLittleEndian32(head, offset);
        AppendLittleEndian16(head, 0);
        AppendLittleEndian16(head, DosDate(now));
        AppendLittleEndian16(head, DosTime(now));
        AppendLittleEndian16(head, ATTRIBUTE_ARCHIVE);
        head.insert(head.end(), name->begin(), name->end());
        offset += static_cast<uint32_t>(member->GetSize());
        ++name;
    }

    COutputStream out(stream);
    out.Write(head.data(), head.size());

    // The members' bytes run on from block to block: a block may end inside a member and hold the start
    // of the next.
    auto member = begin();
    // Counts the bytes already written of the current member and carries over between blocks.
    // Members of 40000 and 10000 bytes give a block of 32768 from the first, then one of 17232
    // made of its last 7232 and all of the second.
    unsigned long taken = 0;
    uint64_t left = offset;
    for (unsigned short block = 0; block < blocks; ++block)
    {
        const uint16_t blockSize = static_cast<uint16_t>(std::min<uint64_t>(left, BLOCK_SIZE));
        Bytes blockHeader;
        // A checksum of 0 stands for none; the two sizes after it are equal because the bytes are
        // stored as they are.
        AppendLittleEndian32(blockHeader, 0);
        AppendLittleEndian16(blockHeader, blockSize);
        AppendLittleEndian16(blockHeader, blockSize);
        out.Write(blockHeader.data(), blockHeader.size());
        unsigned long need = blockSize;
        while (need > 0)
        {
            const unsigned long run = std::min(need, (*member)->GetSize() - taken);
            out.Write((*member)->GetData() + taken, run);
            need -= run;
            taken += run;
            // An empty member gives a run of 0 and is passed here at once. The end is never
            // dereferenced, since need above 0 means that bytes are still to come.
            if (taken == (*member)->GetSize())
            {
                ++member;
                taken = 0;
            }
        }
        left -= blockSize;
    }
}
