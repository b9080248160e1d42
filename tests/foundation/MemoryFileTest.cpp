/*
 * Checks how an in-memory file takes, shares, reads and writes its bytes, and how the stream
 * wrapper reports trouble. Failures arrive as exceptions thrown by pointer, which Catch turns into
 * owned objects whose codes the tests compare. Short input comes from small memory streams, short
 * output from ShortOutputStream.
 */
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/Streams.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <memory>
#include <string>

namespace
{

// An output stream that accepts only the first few bytes, like a full disk.
class ShortOutputStream : public wxOutputStream
{
public:
    explicit ShortOutputStream(size_t room) : m_room(room) {}

protected:
    size_t OnSysWrite(const void*, size_t size) override
    {
        // Takes what still fits and flags an error for the rest: with room for 2, a write of 4
        // returns 2 and sets the write error.
        const size_t n = size < m_room ? size : m_room;
        m_room -= n;
        if (n < size)
            m_lasterror = wxSTREAM_WRITE_ERROR;
        return n;
    }

private:
    size_t m_room;
};

// Runs f and takes ownership of a thrown E*, so the exception is freed with the result. Null means
// nothing was thrown; exceptions of other types pass through.
template <typename E, typename F> std::unique_ptr<E> Catch(F&& f)
{
    try
    {
        f();
    }
    catch (E* e)
    {
        return std::unique_ptr<E>(e);
    }
    return nullptr;
}
} // namespace

TEST(MemoryFile, EmptyFileHasNoData)
{
    CMemoryFile f;
    EXPECT_EQ(f.GetSize(), 0u);
    EXPECT_EQ(f.GetData(), nullptr);
}

TEST(MemoryFile, ConstructorCopiesBytesAndSplitsTheFolder)
{
    unsigned char data[] = {1, 2, 3};
    CMemoryFile f("Standby/wall.png", data, 3);
    // Changing the caller's array afterwards shows that the file holds its own copy.
    data[0] = 9;
    EXPECT_EQ(f.GetName(), "wall.png");
    EXPECT_EQ(f.GetFolder(), "Standby");
    EXPECT_EQ(Bytes(f), std::string("\1\2\3", 3));
}

TEST(MemoryFile, CopiesShareTheBufferAndDropTheFolder)
{
    const unsigned char data[] = {'a', 'b'};
    auto original = std::make_unique<CMemoryFile>("dir/x.bin", data, 2);
    CMemoryFile copy(*original);
    EXPECT_EQ(copy.GetData(), original->GetData());
    EXPECT_EQ(copy.GetFolder(), "");
    EXPECT_EQ(copy.GetName(), "x.bin");
    original.reset();
    EXPECT_EQ(Bytes(copy), "ab"); // the last owner keeps the bytes alive
}

TEST(MemoryFile, ReadTakesExactlyCountBytesAndTheName)
{
    wxMemoryInputStream mem("hello world", 11);
    CInputStream in(mem);
    CMemoryFile f;
    f.Read(in, wxFileName("Sounds/ring.MP3"), 5);
    EXPECT_EQ(Bytes(f), "hello");
    EXPECT_EQ(f.GetName(), "ring.MP3"); // sounds keep their names as they are
    EXPECT_EQ(f.GetFolder(), "Sounds");
}

TEST(MemoryFile, ShortReadThrowsEndOfFileAndKeepsTheOldContent)
{
    const unsigned char old[] = {'o', 'l', 'd'};
    CMemoryFile f("keep.bin", old, 3);
    wxMemoryInputStream mem("abc", 3);
    CInputStream in(mem);
    // Ten bytes are asked of a stream of three. Content and name must both survive, so neither may
    // be replaced before the read has succeeded.
    auto e = Catch<CStreamException>([&] { f.Read(in, wxFileName("new.bin"), 10); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), CStreamException::END_OF_FILE);
    EXPECT_EQ(Bytes(f), "old");
    EXPECT_EQ(f.GetName(), "keep.bin");
}

TEST(MemoryFile, HugeCountOnASmallStreamFailsWithoutAllocatingIt)
{
    wxMemoryInputStream mem("abc", 3);
    CInputStream in(mem);
    CMemoryFile f;
    // Almost 4 GiB are asked of three bytes; the answer must be the ordinary end-of-file error.
    auto e = Catch<CStreamException>([&] { f.Read(in, wxFileName("x"), 0xFFFFFFF0ul); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), CStreamException::END_OF_FILE);
}

TEST(MemoryFile, ShortWriteThrowsWriteError)
{
    const unsigned char data[] = {1, 2, 3, 4};
    CMemoryFile f("x", data, 4);
    ShortOutputStream out(2);
    auto e = Catch<CStreamException>([&] { f.Write(out); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), CStreamException::WRITE_ERROR);
}

TEST(MemoryFile, WritingAnEmptyFileWritesNothing)
{
    // With no room at all, even one byte written would fail.
    ShortOutputStream out(0);
    EXPECT_NO_THROW(CMemoryFile().Write(out));
}

TEST(InputStream, AFileThatFailedToOpenThrows)
{
    // Silences the toolkit's own message about the missing file.
    wxLogNull quiet;
    wxFileInputStream missing("/nonexistent/vellumo/file.thm");
    auto e = Catch<CStreamException>([&] { CInputStream in(missing); });
    ASSERT_TRUE(e);
    EXPECT_NE(e->GetCode(), CStreamException::EMPTY);
}

TEST(InputStream, SizeIsTheStreamLength)
{
    wxMemoryInputStream mem("12345", 5);
    EXPECT_EQ(CInputStream(mem).GetSize(), 5u);
    // An empty stream is valid and has size 0, unlike one that failed to open.
    wxMemoryInputStream empty("", 0);
    EXPECT_EQ(CInputStream(empty).GetSize(), 0u);
}
