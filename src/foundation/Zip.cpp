// Writing zip archives: every member compressed with raw deflate.
#include "foundation/Zip.h"

#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/Streams.h"
#include "foundation/Utf.h"
#include "foundation/ZipFormat.h"

#include <wx/stream.h>

#include <zlib.h>

#include <vector>

using namespace ZipFormat;

namespace
{
// A fixed time for every member, so the same members give the same bytes: 2000-01-01 00:00.
const uint16_t DOS_DATE = (2000 - 1980) << 9 | 1 << 5 | 1;
const uint16_t DOS_TIME = 0;
const uint16_t VERSION_DEFLATED = 20;
// Made on a Unix system, so that the external attributes carry the file mode.
const uint16_t MADE_BY = 3 << 8 | VERSION_DEFLATED;
const uint32_t EXTERNAL_ATTRIBUTES = 0100644u << 16;
const size_t MAX_ENTRIES = 0xFFFF;
const uint64_t MAX_OFFSET = 0xFFFFFFFE;

// A member ready to be stored: its name, its compressed form and what the headers say of it.
struct CPreparedMember
{
    std::string name;
    uint16_t flags = 0;
    uint32_t crc = 0;
    uint32_t size = 0;
    uint32_t compressedSize = 0;
    std::vector<unsigned char> deflated;
};

struct CDeflater
{
    z_stream stream{};
    CDeflater()
    {
        const int result =
            deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        if (result != Z_OK)
            throw new CZipException(result);
    }
    ~CDeflater() { deflateEnd(&stream); }
    CDeflater(const CDeflater&) = delete;
    CDeflater& operator=(const CDeflater&) = delete;
};

std::vector<unsigned char> Deflate(const unsigned char* data, uint32_t size)
{
    CDeflater deflater;
    z_stream& z = deflater.stream;
    std::vector<unsigned char> out(deflateBound(&z, size));
    unsigned char none = 0;
    z.next_in = const_cast<unsigned char*>(data ? data : &none);
    z.avail_in = size;
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, Z_FINISH);
    if (result != Z_STREAM_END)
        throw new CZipException(result);
    out.resize(z.total_out);
    return out;
}

CPreparedMember Prepare(const CMemoryFile& member)
{
    if (member.GetSize() > MAX_OFFSET)
        throw new CArchiveException(CArchiveException::GARBLED);
    CPreparedMember prepared;
    const wxString path = GetMemberPath(member);
    if (member.GetUtf7Name())
        prepared.name = CUtf::EncodeUtf7(path);
    else
    {
        prepared.name = path.utf8_string();
        prepared.flags = FLAG_UTF8_NAME;
    }
    if (prepared.name.size() > 0xFFFF)
        throw new CArchiveException(CArchiveException::GARBLED);

    prepared.size = static_cast<uint32_t>(member.GetSize());
    prepared.crc = static_cast<uint32_t>(crc32(0, member.GetData(), prepared.size));
    // Deflated even when that does not make the member smaller (a picture, an empty file): the phones'
    // readers are known to take deflated members, which every theme they are given holds.
    prepared.deflated = Deflate(member.GetData(), prepared.size);
    prepared.compressedSize = static_cast<uint32_t>(prepared.deflated.size());
    return prepared;
}

// The fields that the local and the central header share, from "version needed" to the name length.
void PutCommonFields(std::string& out, const CPreparedMember& member)
{
    Put16(out, VERSION_DEFLATED);
    Put16(out, member.flags);
    Put16(out, METHOD_DEFLATED);
    Put16(out, DOS_TIME);
    Put16(out, DOS_DATE);
    Put32(out, member.crc);
    Put32(out, member.compressedSize);
    Put32(out, member.size);
    Put16(out, static_cast<uint16_t>(member.name.size()));
    Put16(out, 0); // extra field
}

std::string LocalHeader(const CPreparedMember& member)
{
    std::string out;
    Put32(out, LOCAL_SIGNATURE);
    PutCommonFields(out, member);
    return out + member.name;
}

void AppendCentralHeader(std::string& out, const CPreparedMember& member, uint32_t localOffset)
{
    Put32(out, CENTRAL_SIGNATURE);
    Put16(out, MADE_BY);
    PutCommonFields(out, member);
    Put16(out, 0); // comment
    Put16(out, 0); // disk
    Put16(out, 0); // internal attributes
    Put32(out, EXTERNAL_ATTRIBUTES);
    Put32(out, localOffset);
    out += member.name;
}

std::string EndRecordBytes(size_t entries, uint64_t directorySize, uint64_t directoryOffset,
                           const std::string& comment)
{
    if (directoryOffset > MAX_OFFSET || directorySize > MAX_OFFSET)
        throw new CArchiveException(CArchiveException::GARBLED);
    std::string out;
    Put32(out, END_SIGNATURE);
    Put16(out, 0); // this disk
    Put16(out, 0); // the directory's disk
    Put16(out, static_cast<uint16_t>(entries));
    Put16(out, static_cast<uint16_t>(entries));
    Put32(out, static_cast<uint32_t>(directorySize));
    Put32(out, static_cast<uint32_t>(directoryOffset));
    Put16(out, static_cast<uint16_t>(comment.size()));
    return out + comment;
}
} // namespace

void CZip::Write(wxOutputStream& stream, const wxString& tag) const
{
    if (empty())
        return;
    if (size() > MAX_ENTRIES)
        throw new CArchiveException(CArchiveException::GARBLED);
    COutputStream out(stream);
    std::string directory;
    uint64_t offset = 0;
    for (const CMemoryFile* member : *this)
    {
        const CPreparedMember prepared = Prepare(*member);
        if (offset > MAX_OFFSET)
            throw new CArchiveException(CArchiveException::GARBLED);
        AppendCentralHeader(directory, prepared, static_cast<uint32_t>(offset));
        const std::string header = LocalHeader(prepared);
        out.Write(header.data(), header.size());
        out.Write(prepared.deflated.data(), prepared.deflated.size());
        offset += header.size() + prepared.compressedSize;
    }
    out.Write(directory.data(), directory.size());
    const std::string end =
        EndRecordBytes(size(), directory.size(), offset, CUtf::EncodeUtf7(tag, MAX_COMMENT_SIZE));
    out.Write(end.data(), end.size());
}

unsigned long CZip::GetSize(const wxString& tag) const
{
    if (empty())
        return 0;
    unsigned long total = END_RECORD_SIZE + CUtf::EncodeUtf7(tag, MAX_COMMENT_SIZE).size();
    for (const CMemoryFile* member : *this)
    {
        const CPreparedMember prepared = Prepare(*member);
        total += LOCAL_HEADER_SIZE + CENTRAL_HEADER_SIZE + 2 * prepared.name.size() + prepared.compressedSize;
    }
    return total;
}
