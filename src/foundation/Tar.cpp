#include "foundation/Tar.h"

#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/Streams.h"
#include "foundation/Utf.h"

#include <wx/stream.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
const size_t BLOCK = 512;

// Fields of a ustar header: offset and width.
struct Field
{
    size_t offset;
    size_t width;
};
const Field NAME = {0, 100};
const Field MODE = {100, 8};
const Field UID = {108, 8};
const Field GID = {116, 8};
const Field SIZE = {124, 12};
const Field MTIME = {136, 12};
const Field CHECKSUM = {148, 8};
const size_t TYPEFLAG = 156;
const Field MAGIC = {257, 6};
const Field VERSION = {263, 2};
const Field UNAME = {265, 32};
const Field PREFIX = {345, 155};

const unsigned long MEMBER_MODE = 0644;
const unsigned long FIXED_MTIME = 946684800; // 2000-01-01 00:00:00 UTC
// The largest size eleven octal digits hold.
const unsigned long long MAX_MEMBER_SIZE = 077777777777ULL;
// Member data is read in growing pieces, starting at this size, so a size field larger than the
// input cannot make us allocate much more than the input holds.

using Header = std::array<unsigned char, BLOCK>;

unsigned long long PaddedSize(unsigned long long size)
{
    return (size + BLOCK - 1) / BLOCK * BLOCK;
}

const char* Text(const Header& header, const Field& field)
{
    return reinterpret_cast<const char*>(header.data() + field.offset);
}

void PutOctal(Header& header, const Field& field, unsigned long long value)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%0*llo", static_cast<int>(field.width - 1), value);
    std::memcpy(header.data() + field.offset, digits, field.width); // the digits and their NUL
}

// Reads an octal number that may be surrounded by blanks and ended by a NUL; false when the field
// holds anything else.
bool ParseOctal(const Header& header, const Field& field, unsigned long long& value)
{
    const char* p = Text(header, field);
    const char* end = p + field.width;
    while (p < end && *p == ' ')
        ++p;
    value = 0;
    for (; p < end && *p >= '0' && *p <= '7'; ++p)
        value = value * 8 + static_cast<unsigned>(*p - '0');
    for (; p < end && *p != '\0'; ++p)
        if (*p != ' ')
            return false;
    return true;
}

bool IsZero(const Header& header)
{
    return std::all_of(header.begin(), header.end(), [](unsigned char b) { return b == 0; });
}

// The header's sum with the checksum field counted as blanks; old writers summed signed chars.
unsigned long Checksum(const Header& header, bool signedBytes)
{
    long sum = 0;
    for (size_t i = 0; i < BLOCK; ++i)
    {
        const bool inField = i >= CHECKSUM.offset && i < CHECKSUM.offset + CHECKSUM.width;
        const unsigned char b = inField ? ' ' : header[i];
        sum += signedBytes ? static_cast<signed char>(b) : b;
    }
    return static_cast<unsigned long>(sum);
}

void VerifyChecksum(const Header& header)
{
    unsigned long long stored;
    if (!ParseOctal(header, CHECKSUM, stored) ||
        (stored != Checksum(header, false) && stored != Checksum(header, true)))
        throw new CArchiveException(CArchiveException::BAD_CHECKSUM);
}

// Reads the next header; false when the input ends right before it.
bool ReadHeader(CInputStream& in, Header& header)
{
    size_t got = 0;
    while (got < BLOCK)
    {
        const size_t n = in.Read(header.data() + got, BLOCK - got);
        if (n == 0)
            break;
        got += n;
    }
    if (got == BLOCK)
        return true;
    const int error = in.GetLastError();
    if (error == CStreamException::READ_ERROR)
        throw new CStreamException(error);
    if (got > 0)
        throw new CStreamException(CStreamException::END_OF_FILE);
    return false;
}

// The bytes the stream still holds, or -1 when it cannot tell.
long long BytesLeft(wxInputStream& stream)
{
    const wxFileOffset length = stream.GetLength();
    const wxFileOffset position = stream.TellI();
    if (length == wxInvalidOffset || position == wxInvalidOffset)
        return -1;
    return length > position ? length - position : 0;
}

CMemoryFile::Buffer ReadData(CInputStream& in, unsigned long long count)
{
    CMemoryFile::Buffer data;
    while (data.size() < count)
    {
        const size_t have = data.size();
        const size_t piece = std::max(STREAM_READ_CHUNK, have);
        data.resize(have + static_cast<size_t>(std::min<unsigned long long>(piece, count - have)));
        in.ReadExactly(data.data() + have, data.size() - have);
    }
    return data;
}

void SkipData(CInputStream& in, unsigned long long count)
{
    unsigned char scratch[BLOCK * 8];
    while (count > 0)
    {
        const size_t n = static_cast<size_t>(std::min<unsigned long long>(sizeof scratch, count));
        in.ReadExactly(scratch, n);
        count -= n;
    }
}

bool IsRegularFile(const Header& header)
{
    const char type = static_cast<char>(header[TYPEFLAG]);
    return type == '0' || type == '\0' || type == '7';
}

// The stored path: the ustar prefix, when there is one, joined to the name.
wxString StoredPath(const Header& header)
{
    std::string path(Text(header, NAME), strnlen(Text(header, NAME), NAME.width));
    // Only the POSIX form has a prefix; older forms keep other fields there.
    if (std::memcmp(Text(header, MAGIC), "ustar", MAGIC.width) == 0 && header[PREFIX.offset] != 0)
        path = std::string(Text(header, PREFIX), strnlen(Text(header, PREFIX), PREFIX.width)) + "/" + path;
    return CUtf::DecodeArchiveText(path.data(), path.size());
}

std::unique_ptr<CMemoryFile> MakeMember(const Header& header, CMemoryFile::Buffer&& data)
{
    const wxString path = NormaliseMemberPath(StoredPath(header));
    auto member = std::make_unique<CMemoryFile>();
    member->SetData(std::move(data));
    member->SetPathName(path.AfterLast('/'));
    if (path.Find('/') != wxNOT_FOUND)
        member->SetFolder(path.BeforeLast('/'));
    return member;
}

Header MakeHeader(const CMemoryFile& member, const char* owner)
{
    Header header{};
    CUtf::StringToUtf7(reinterpret_cast<char*>(header.data() + NAME.offset), GetMemberPath(member),
                       NAME.width - 1);
    PutOctal(header, MODE, MEMBER_MODE);
    PutOctal(header, UID, 0);
    PutOctal(header, GID, 0);
    PutOctal(header, SIZE, member.GetSize());
    PutOctal(header, MTIME, FIXED_MTIME);
    header[TYPEFLAG] = '0';
    std::memcpy(header.data() + MAGIC.offset, "ustar", MAGIC.width); // and its NUL
    std::memcpy(header.data() + VERSION.offset, "00", VERSION.width);
    std::memcpy(header.data() + UNAME.offset, owner, strnlen(owner, UNAME.width - 1));
    // Six digits, a NUL and a blank, the way the field is customarily written.
    char checksum[24];
    std::snprintf(checksum, sizeof checksum, "%06lo", Checksum(header, false));
    std::memcpy(header.data() + CHECKSUM.offset, checksum, 7);
    header[CHECKSUM.offset + 7] = ' ';
    return header;
}
} // namespace

void CTar::Read(wxInputStream& stream)
{
    CInputStream in(stream);
    std::vector<std::unique_ptr<CMemoryFile>> members;
    uint64_t total = 0;
    Header header;
    while (ReadHeader(in, header) && !IsZero(header))
    {
        VerifyChecksum(header);
        unsigned long long size;
        if (!ParseOctal(header, SIZE, size))
            throw new CArchiveException(CArchiveException::GARBLED);
        // Data that the input cannot hold ends inside the member: known before a byte of it is read.
        const long long left = BytesLeft(stream);
        if (left >= 0 && size > static_cast<unsigned long long>(left))
            throw new CStreamException(CStreamException::END_OF_FILE);

        if (IsRegularFile(header))
        {
            total += size;
            CheckTotalSize(total);
            members.push_back(MakeMember(header, ReadData(in, size)));
        }
        else
            SkipData(in, size);
        SkipData(in, PaddedSize(size) - size);
    }

    Clear();
    for (auto& member : members)
        push_back(member.release());
}

void CTar::Write(wxOutputStream& stream, const wxString& tag) const
{
    for (const CMemoryFile* member : *this)
        if (member->GetSize() > MAX_MEMBER_SIZE)
            throw new CArchiveException(CArchiveException::GARBLED);

    char owner[UNAME.width];
    CUtf::StringToUtf7(owner, tag, UNAME.width - 1);
    COutputStream out(stream);
    for (const CMemoryFile* member : *this)
    {
        const Header header = MakeHeader(*member, owner);
        out.Write(header.data(), header.size());
        out.Write(member->GetData(), member->GetSize());
        out.WriteZeros(PaddedSize(member->GetSize()) - member->GetSize());
    }
    if (!m_bOmitEndRecord)
        out.WriteZeros(BLOCK);
}

unsigned long CTar::GetSize() const
{
    unsigned long size = m_bOmitEndRecord ? 0 : BLOCK;
    for (const CMemoryFile* member : *this)
        size += BLOCK + PaddedSize(member->GetSize());
    return size;
}

wxString CTar::GetIdTag(wxInputStream& stream)
{
    CInputStream in(stream);
    Header header;
    if (!ReadHeader(in, header))
        throw new CStreamException(CStreamException::END_OF_FILE);
    if (IsZero(header))
        return wxString();
    VerifyChecksum(header);
    return CUtf::DecodeArchiveText(Text(header, UNAME), UNAME.width);
}
