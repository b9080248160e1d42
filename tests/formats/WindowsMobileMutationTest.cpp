// Damaged copies of ".cab" and ".hme" themes, made with a fixed seed, and the themes against the cabinet
// tools: every damaged file is refused or read, never crashes or hangs; what we write, cabextract and gcab
// test clean.
#include "CabThemeTestSupport.h"
#include "Mutation.h"

#include "foundation/Exception.h"
#include "support/TempDir.h"

#include <wx/mstream.h>

#include <random>

namespace
{
const int kRounds = 1000;

class WindowsMobileMutationTest : public CabThemeTest
{
protected:
    void SetUp() override
    {
        CabThemeTest::SetUp();
        SetCurrentStyle({{"frame.png", Patterned(24, 24, wxColour(90, 90, 200)), {"MenuBorderThemeImage"}}});
    }

    // A ".cab" theme with a wallpaper of its own and one style picture.
    std::string CabTheme()
    {
        auto theme = NewCabTheme();
        SetWallpaper(*theme, ImageProperty(*theme, "Background_image"), Plain(240, 400, *wxRED), "sun.png");
        return WriteTheme(*theme);
    }

    // An ".hme" theme with a wallpaper of its own.
    std::string HmeTheme()
    {
        auto theme = NewHomeTheme("Blue");
        SetWallpaper(*theme, 0, Plain(120, 160, *wxGREEN), "sky.png");
        return WriteTheme(*theme);
    }
};

void RefusedOrRead(CThemeFile& format, CTheme& theme, const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    try
    {
        format.Read(in, theme);
    }
    catch (CException* refused)
    {
        std::unique_ptr<CException> owned(refused);
    }
}
} // namespace

TEST_F(WindowsMobileMutationTest, DamagedCabAndHmeThemesAreRefusedOrRead)
{
    const std::string cab = CabTheme();
    const std::string hme = HmeTheme();
    auto cabTheme = NewCabTheme();
    auto hmeTheme = NewHomeTheme("Blue");
    std::mt19937 random(20261214);
    for (int round = 0; round < kRounds; ++round)
    {
        SCOPED_TRACE(round);
        RefusedOrRead(*cabTheme->GetFormatFile(), *cabTheme, Mutate(cab, random, 2000));
        RefusedOrRead(*hmeTheme->GetFormatFile(), *hmeTheme, Mutate(hme, random, 1200));
    }
}

TEST_F(WindowsMobileMutationTest, OurThemesPassTheCabinetTools)
{
    TempDir work;
    const std::string cab = CabTheme();
    const auto outer = ReadCabinet(cab);
    const struct
    {
        const char* name;
        std::string bytes;
    } files[] = {
        {"Harbour.cab", cab}, {"Harbour.tsk", MemberBytes(*outer, "Harbour.tsk")}, {"Blue.hme", HmeTheme()}};
    for (const auto& file : files)
    {
        const std::string path = work / file.name;
        WriteFileBytes(path, file.bytes);
        EXPECT_EQ(RunTool("cabextract -q -t '" + path + "' >/dev/null 2>&1"), 0)
            << CaptureTool("cabextract -t '" + path + "' 2>&1");
        EXPECT_EQ(RunTool("gcab -t '" + path + "' >/dev/null 2>&1"), 0) << file.name;
    }
    // cabextract unpacks the document the phone reads, byte for byte.
    EXPECT_EQ(CaptureTool("cabextract -q -p -F _setup.xml '" + (work / "Harbour.cab") + "' 2>/dev/null"),
              MemberBytes(*outer, "_setup.xml"));
}
