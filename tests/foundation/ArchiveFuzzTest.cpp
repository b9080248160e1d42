// Bounded mutation runs over the archive readers and the GIF frame counter: damaged input may only
// end in a CException or in success, never in a crash, a foreign exception or a huge allocation.
#include "foundation/Exception.h"
#include "foundation/GifBlockParser.h"
#include "foundation/Tar.h"
#include "foundation/Zip.h"

#include "AllocationTracker.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace
{
// Each mutator starts its generator from this value, so a run number in a failure message leads to
// the same damaged bytes the next time.
const unsigned SEED = 20240611;
// No damaged input of a few kilobytes may make a reader take more than this in one piece.
const size_t MAX_ALLOCATION = 8 << 20;

// A field that holds a length or an offset: where it is and how many bytes it has.
struct LengthField
{
    // Counted from the start of the whole file in a mutator's list, but from the start of a record
    // in the table of ZipLengthFields.
    size_t offset;
    size_t width;
};

// Holds an intact seed and hands out damaged copies. Damage does not build up between calls,
// because Next begins with a fresh copy. No kind of damage lengthens the bytes, and the GIF test
// relies on that when it sizes its guarded buffer by the seed.
class CMutator
{
public:
    CMutator(std::string seed, std::vector<LengthField> fields, bool octalFields)
        : m_seed(std::move(seed)), m_fields(std::move(fields)), m_octal(octalFields)
    {
    }

    // The seed with one to three damages: bit flips, a cut, a length field set huge or random.
    std::string Next()
    {
        std::string bytes = m_seed;
        // A cut can leave nothing. The loop then stops, since the positions below are taken modulo
        // the size.
        for (unsigned n = 1 + m_random() % 3; n > 0 && !bytes.empty(); --n)
        {
            switch (m_random() % 4)
            {
            case 0:
                // The remainder binds tighter than the shift, so the mask is a single bit from 1
                // to 128. Two flips may hit the same bit and cancel out.
                for (unsigned flips = 1 + m_random() % 4; flips > 0; --flips)
                    bytes[m_random() % bytes.size()] ^= static_cast<char>(1 << m_random() % 8);
                break;
            case 1:
                bytes.resize(m_random() % bytes.size());
                break;
            case 2:
                if (!m_fields.empty())
                    SetHuge(bytes, m_fields[m_random() % m_fields.size()]);
                break;
            default:
                for (size_t at = m_random() % bytes.size(), k = 1 + m_random() % 8;
                     k > 0 && at < bytes.size(); --k, ++at)
                    bytes[at] = static_cast<char>(m_random());
                break;
            }
        }
        return bytes;
    }

    // Draws from the same generator as Next, so the choice of stream repeats along with the bytes.
    bool Coin() { return m_random() % 2 == 0; }

private:
    void SetHuge(std::string& bytes, const LengthField& field)
    {
        // The offsets describe the intact seed; an earlier cut in the same call may have removed
        // the field.
        if (field.offset + field.width > bytes.size())
            return;
        if (m_octal)
        {
            // Read as octal these are 8589934591, 2097151, 4294967296 (one more than 32 bits hold)
            // and 512.
            const char* values[] = {"77777777777", "7777777", "40000000000", "00000001000"};
            std::string value = values[m_random() % 4];
            // Pads with zero bytes to the field's width, so that the replacement does not shift
            // what follows.
            value.resize(field.width, '\0');
            bytes.replace(field.offset, field.width, value);
            return;
        }
        const uint32_t values[] = {0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x10000,
                                   static_cast<uint32_t>(m_random())};
        uint32_t value = values[m_random() % 5];
        // Writes the low byte first and stops at the field's width: in 2 bytes 0x7FFFFFFF becomes
        // 0xFFFF and 0x10000 becomes 0.
        for (size_t i = 0; i < field.width; ++i, value >>= 8)
            bytes[field.offset + i] = static_cast<char>(value & 0xFF);
    }

    std::string m_seed;
    std::vector<LengthField> m_fields;
    bool m_octal;
    std::mt19937 m_random{SEED};
};

// Runs the reader over many damaged copies of the seed; some must be refused.
void Fuzz(CMutator& mutator, unsigned runs, const std::function<void(const std::string&, bool pipe)>& read)
{
    // The seed was built before this point, so its memory does not count towards the limit.
    ResetLargestAllocation();
    unsigned refused = 0;
    for (unsigned run = 0; run < runs; ++run)
    {
        const std::string bytes = mutator.Next();
        try
        {
            read(bytes, mutator.Coin());
        }
        catch (CException* e)
        {
            // The exception arrives as a pointer, so the handler that ends it has to delete it.
            delete e;
            ++refused;
        }
        catch (const std::exception& e)
        {
            // FAIL returns from Fuzz at once: the first foreign exception ends the runs and skips
            // the two checks after the loop.
            FAIL() << "run " << run << ": " << e.what();
        }
    }
    // Without a single refusal the damage would not have reached the reader's checks, and the test
    // would prove nothing.
    EXPECT_GT(refused, 0u);
    EXPECT_LE(LargestAllocation(), MAX_ALLOCATION);
}

template <typename Archive> void ReadArchive(const std::string& bytes, bool pipe)
{
    Archive archive;
    CUnknownLengthInputStream unknownLength(bytes);
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    // The cast gives both branches the common base type, so the chosen stream is bound by
    // reference.
    archive.Read(pipe ? static_cast<wxInputStream&>(unknownLength) : memory);
}

template <typename Archive> void ReadIdTag(const std::string& bytes, bool pipe)
{
    CUnknownLengthInputStream unknownLength(bytes);
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    Archive::GetIdTag(pipe ? static_cast<wxInputStream&>(unknownLength) : memory);
}

std::string Text(size_t size)
{
    std::string text;
    // The length so far serves as the ID, so the lines differ: the first has ID 0 and 40 bytes,
    // the second has ID 40.
    while (text.size() < size)
        text += "<Image Source=\"Wallpaper.png\" ID=\"" + std::to_string(text.size()) + "\"/>\r\n";
    return text.substr(0, size);
}

template <typename Archive> std::string SeedArchive()
{
    Archive archive;
    archive.push_back(NewMember("Theme.xml", Text(900)));
    archive.push_back(
        NewMember(wxString::FromUTF8("Zoë.png"), std::string("\x89PNG\r\n\x1a\n", 8) + Text(40)));
    archive.push_back(NewMember("Standby/empty.amr", "", false));
    archive.push_back(NewMember("ring.mp3", Text(700)));
    return ArchiveBytes(archive, "K750");
}

std::vector<LengthField> TarSizeFields(const std::string& tar)
{
    std::vector<LengthField> fields;
    for (size_t header = 0; header + 512 <= tar.size();)
    {
        if (tar[header] == '\0')
            break;
        fields.push_back({header + 124, 12});
        // Steps over the header and the content rounded up to whole blocks: 900 bytes take 1024,
        // so the next header starts 1536 bytes on.
        header += 512 + (std::strtoul(tar.c_str() + header + 124, nullptr, 8) + 511) / 512 * 512;
    }
    return fields;
}

std::vector<LengthField> ZipLengthFields(const std::string& zip)
{
    // Relative offsets of the sizes, lengths and offsets in each kind of record.
    const std::vector<std::pair<std::string, std::vector<LengthField>>> records = {
        {std::string("PK\3\4"), {{18, 4}, {22, 4}, {26, 2}, {28, 2}}},
        {std::string("PK\1\2"), {{20, 4}, {24, 4}, {28, 2}, {30, 2}, {32, 2}, {42, 4}}},
        {std::string("PK\5\6"), {{8, 2}, {10, 2}, {12, 4}, {16, 4}, {20, 2}}},
    };
    std::vector<LengthField> fields;
    // Searches all bytes for the signatures instead of following the directory. A field that would
    // lie past the end does no harm here, since SetHuge checks the range before it writes.
    for (const auto& [signature, relative] : records)
        for (size_t at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 1))
            for (const LengthField& field : relative)
                fields.push_back({at + field.offset, field.width});
    return fields;
}

// Two frames of a 1x1 picture, each with its graphic control extension.
std::string SeedGif()
{
    // The lengths are given because the literals contain zero bytes. The flags byte 0x80 announces
    // a table of two colours, the six bytes added next.
    std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
    gif += std::string("\x00\x00\x00\xff\xff\xff", 6);
    for (int frame = 0; frame < 2; ++frame)
    {
        gif += std::string("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8);
        gif += std::string("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        gif += std::string("\x02\x02\x4c\x01\x00", 5);
    }
    return gif + "\x3b";
}

// Memory that ends at an unreadable page: bytes placed at its end fault when read one too far.
class CGuardedBuffer
{
public:
    explicit CGuardedBuffer(size_t capacity)
    {
        m_page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        // Rounds the capacity up to whole pages and adds the guard page: with pages of 4096 bytes,
        // a capacity of 66 maps 8192.
        m_length = (capacity + m_page - 1) / m_page * m_page + m_page;
        m_base = static_cast<unsigned char*>(
            mmap(nullptr, m_length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        if (m_base == MAP_FAILED)
            throw std::runtime_error("mmap failed");
        mprotect(m_base + m_length - m_page, m_page, PROT_NONE);
    }
    ~CGuardedBuffer() { munmap(m_base, m_length); }
    // A copy would unmap the same pages a second time.
    CGuardedBuffer(const CGuardedBuffer&) = delete;
    CGuardedBuffer& operator=(const CGuardedBuffer&) = delete;

    // Copies bytes (no more than the capacity) to end right at the guard page.
    const unsigned char* Place(const std::string& bytes)
    {
        // For empty input this is the guard page itself, so reading even one byte faults. The next
        // call overwrites these bytes, so a pointer is good only until then.
        unsigned char* data = m_base + m_length - m_page - bytes.size();
        std::memcpy(data, bytes.data(), bytes.size());
        return data;
    }

private:
    unsigned char* m_base;
    size_t m_length;
    size_t m_page;
};
} // namespace

TEST(ArchiveFuzz, TarReader)
{
    const std::string seed = SeedArchive<CTar>();
    CMutator mutator(seed, TarSizeFields(seed), true);
    Fuzz(mutator, 20000, ReadArchive<CTar>);
}

TEST(ArchiveFuzz, ZipReader)
{
    const std::string seed = SeedArchive<CZip>();
    CMutator mutator(seed, ZipLengthFields(seed), false);
    Fuzz(mutator, 20000, ReadArchive<CZip>);
}

TEST(ArchiveFuzz, TarIdTag)
{
    const std::string seed = SeedArchive<CTar>();
    CMutator mutator(seed, TarSizeFields(seed), true);
    Fuzz(mutator, 5000, ReadIdTag<CTar>);
}

TEST(ArchiveFuzz, ZipIdTag)
{
    const std::string seed = SeedArchive<CZip>();
    CMutator mutator(seed, ZipLengthFields(seed), false);
    Fuzz(mutator, 5000, ReadIdTag<CZip>);
}

TEST(ArchiveFuzz, GifFrameCounter)
{
    const std::string seed = SeedGif();
    // The bounds checked below mean little unless the intact seed counts correctly.
    ASSERT_EQ(CountGifFrames(reinterpret_cast<const unsigned char*>(seed.data()), seed.size()), 2);
    // The screen's width and height, then the flags byte, whose low three bits set the size of the
    // colour table.
    CMutator mutator(seed, {{6, 2}, {8, 2}, {10, 1}}, false);
    CGuardedBuffer guarded(seed.size());
    Fuzz(mutator, 20000,
         [&](const std::string& bytes, bool)
         {
             const int frames = CountGifFrames(guarded.Place(bytes), bytes.size());
             EXPECT_TRUE(frames == -1 || (frames >= 1 && static_cast<size_t>(frames) <= bytes.size()))
                 << frames;
             // The counter reports refusal by its result, while Fuzz counts exceptions, so the one
             // is turned into the other.
             if (frames < 0)
                 throw new CException; // counts as refused
         });
}
