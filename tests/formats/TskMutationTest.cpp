// Damaged copies of valid cabinets (stored and compressed) and setup files, made with a fixed seed: every one
// must be refused or read within its bounds (never more member bytes than the input can give), never crash or
// hang.
#include "CabTestSupport.h"
#include "Mutation.h"
#include "TskTestSupport.h"

#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "support/TempDir.h"

#include <wx/mstream.h>

namespace
{
const int kCabRounds = 3000;
// What deflate can give at most from a byte; stored cabinets never hold more than their own bytes.
const uint64_t kMaxInflation = 1032;

template <typename F> void RefusedOrRead(F&& f)
{
    try
    {
        f();
    }
    catch (CException* refused)
    {
        std::unique_ptr<CException> owned(refused);
    }
}
} // namespace

TEST_F(TskTest, DamagedCabinetsAndSetupFilesAreRefusedOrReadWithinBounds)
{
    auto theme = NewTskTheme();
    theme->SetSaveName("Harbour");
    const std::string setup = SetupFile(*theme);
    std::vector<std::string> files = {
        WriteTheme(*theme),
        cab_test::CabBytes(*cab_test::Cabinet({{"a.txt", "abc"}, {"big.bin", std::string(33000, 'x')}, {"e", ""}})),
    };
    // The same theme compressed by gcab, for the MSZIP reader.
    TempDir work;
    WriteFileBytes(work / "theme.tsk", files[0]);
    ASSERT_EQ(RunTool("cd '" + work.Path() + "' && gcab -c -z -n zipped.cab theme.tsk 2>/dev/null"), 0);
    files.push_back(ReadFileBytes(work / "zipped.cab"));
    std::mt19937 random(20261214);
    for (int round = 0; round < kCabRounds; ++round)
    {
        SCOPED_TRACE(round);
        const std::string file = Mutate(files[round % files.size()], random, 120);
        RefusedOrRead(
            [&]
            {
                wxMemoryInputStream in(file.data(), file.size());
                CCab archive;
                archive.Read(in);
                uint64_t total = 0;
                for (const CMemoryFile* member : archive)
                    total += member->GetSize();
                ASSERT_LE(total, kMaxInflation * file.size());
            });
        RefusedOrRead(
            [&]
            {
                const std::string damaged = Mutate(setup, random, 120);
                CTskFile::ReadRegistryValues(reinterpret_cast<const unsigned char*>(damaged.data()), damaged.size());
            });
        if (round % 10 == 0)
            ReadTheme(*theme, file);
    }
}
