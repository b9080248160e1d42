/*
 * Turns a package into one flat byte string and back, and wraps such bytes in a signature block
 * that can be taken off again. Write and Read mirror each other field for field, as do
 * AppendSignature and SplitSignature, so a change to one side needs the same change on the other.
 * The signing pair treats the package as opaque bytes and does no cryptography. The last two
 * functions load and replace whole files for the tools.
 */
#include "SisContainer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

namespace sis
{
namespace
{
const char kMagic[] = "VLMSIS01";
const char kSignatureMagic[] = "VLMSIG01";
const char kTrailerMagic[] = "VLMSIGND";
const size_t kMagicSize = 8;
const size_t kTrailerSize = 8 + kMagicSize;

// Shifting makes the order independent of the host: 0x1234 becomes the bytes 34 12 00 00.
void Put32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void Put64(std::string& out, uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutString(std::string& out, const std::string& text)
{
    Put32(out, static_cast<uint32_t>(text.size()));
    out += text;
}

// Reads fields from a byte string, every read checked against the bytes left.
class Reader
{
public:
    Reader(const std::string& bytes, size_t end) : m_bytes(bytes), m_end(end) {}

    bool Take(size_t count, std::string& out)
    {
        // m_pos never passes m_end, so the subtraction cannot wrap, whereas m_pos + count could
        // for a huge count from damaged input.
        if (count > m_end - m_pos)
            return false;
        out.assign(m_bytes, m_pos, count);
        m_pos += count;
        return true;
    }
    bool Get32(uint32_t& value)
    {
        std::string raw;
        if (!Take(4, raw))
            return false;
        value = 0;
        // The cast keeps a byte of 0x80 or more from being sign-extended into the higher bits.
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(raw[i]);
        return true;
    }
    bool Get64(uint64_t& value)
    {
        std::string raw;
        if (!Take(8, raw))
            return false;
        value = 0;
        for (int i = 7; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(raw[i]);
        return true;
    }
    bool GetString(std::string& text)
    {
        uint32_t size;
        return Get32(size) && Take(size, text);
    }
    bool AtEnd() const { return m_pos == m_end; }

private:
    // Only a reference is kept, so the string must outlive the Reader; SplitSignature names its
    // tail and block for that reason.
    const std::string& m_bytes;
    size_t m_end;
    size_t m_pos = 0;
};
} // namespace

std::string Write(const Package& package)
{
    std::string out(kMagic, kMagicSize);
    PutString(out, package.name);
    Put32(out, package.uid);
    Put32(out, package.type);
    PutString(out, package.vendor);
    PutString(out, package.localisedVendor);
    Put32(out, static_cast<uint32_t>(package.dependencies.size()));
    for (const Dependency& dependency : package.dependencies)
    {
        Put32(out, dependency.kind);
        Put32(out, dependency.uid);
        PutString(out, dependency.name);
    }
    Put32(out, static_cast<uint32_t>(package.files.size()));
    for (const File& file : package.files)
    {
        Put32(out, file.condition);
        Put32(out, file.conditionUid);
        PutString(out, file.target);
        Put32(out, file.options);
        Put64(out, file.data.size());
        out += file.data;
    }
    return out;
}

bool Read(const std::string& bytes, Package& package, std::string& error)
{
    Reader in(bytes, bytes.size());
    std::string magic;
    if (!in.Take(kMagicSize, magic) || magic != kMagic)
    {
        error = "not an installation package";
        return false;
    }
    // Filled apart from the caller's package, which stays as it was when reading fails.
    Package read;
    uint32_t count = 0;
    bool ok = in.GetString(read.name) && in.Get32(read.uid) && in.Get32(read.type) &&
              in.GetString(read.vendor) && in.GetString(read.localisedVendor) && in.Get32(count);
    // The count comes from the input, so nothing is reserved for it; a false count ends the loop
    // at the first entry that runs past the bytes.
    for (uint32_t i = 0; ok && i < count; ++i)
    {
        Dependency dependency;
        ok = in.Get32(dependency.kind) && in.Get32(dependency.uid) && in.GetString(dependency.name);
        read.dependencies.push_back(dependency);
    }
    ok = ok && in.Get32(count);
    for (uint32_t i = 0; ok && i < count; ++i)
    {
        File file;
        uint64_t size = 0;
        // The size is compared as 64 bits before Take narrows it to size_t, which may be smaller.
        ok = in.Get32(file.condition) && in.Get32(file.conditionUid) && in.GetString(file.target) &&
             in.Get32(file.options) && in.Get64(size) && size <= bytes.size() && in.Take(size, file.data);
        read.files.push_back(std::move(file));
    }
    // Bytes left over count as damage, so a signed package is refused here until its signature has
    // been split off.
    if (!ok || !in.AtEnd())
    {
        error = "the package is damaged";
        return false;
    }
    package = std::move(read);
    return true;
}

std::string AppendSignature(const std::string& unsignedBytes, const Signature& signature)
{
    std::string out = unsignedBytes;
    out.append(kSignatureMagic, kMagicSize);
    PutString(out, signature.certificate);
    PutString(out, signature.signature);
    Put64(out, unsignedBytes.size());
    out.append(kTrailerMagic, kMagicSize);
    return out;
}

bool SplitSignature(const std::string& bytes, std::string& unsignedBytes, Signature& signature)
{
    if (bytes.size() < kTrailerSize || bytes.compare(bytes.size() - kMagicSize, kMagicSize, kTrailerMagic) != 0)
        return false;
    const std::string tail = bytes.substr(bytes.size() - kTrailerSize);
    // The end of 8 limits this reader to the length and leaves the trailer's magic out.
    Reader trailer(tail, 8);
    uint64_t length = 0;
    if (!trailer.Get64(length) || length > bytes.size() - kTrailerSize)
        return false;
    // With 100 unsigned bytes, a 10-byte certificate and a 5-byte signature, the block is 8 + 4 +
    // 10 + 4 + 5 = 31 bytes of 147: 147 - 16 - 100.
    const std::string block = bytes.substr(length, bytes.size() - kTrailerSize - length);
    Reader in(block, block.size());
    std::string magic;
    Signature read;
    if (!in.Take(kMagicSize, magic) || magic != kSignatureMagic || !in.GetString(read.certificate) ||
        !in.GetString(read.signature) || !in.AtEnd())
        return false;
    unsignedBytes = bytes.substr(0, length);
    signature = std::move(read);
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    // An empty file inserts nothing and sets the fail state on content, not on in, so it still
    // reads successfully as empty bytes.
    content << in.rdbuf();
    if (in.bad())
        return false;
    bytes = content.str();
    return true;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error)
{
    // The temporary file sits in the same folder because rename cannot cross file systems.
    std::string temporary = path + ".partXXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
    {
        error = std::strerror(errno);
        return false;
    }
    size_t written = 0;
    while (written < bytes.size())
    {
        // One write may take only part of the bytes, so the loop goes on from the count reached.
        const ssize_t step = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            break;
        written += static_cast<size_t>(step);
    }
    // Saved before close, which may overwrite the reason a write failed.
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (written != bytes.size() || !closed || ::rename(temporary.c_str(), path.c_str()) != 0)
    {
        error = std::strerror(written != bytes.size() ? savedErrno : errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}
} // namespace sis
