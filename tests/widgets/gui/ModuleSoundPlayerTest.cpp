// The program's sound player opens the media module next to the program at the first load, and tells a
// missing module apart from a file it cannot load.
#include "support/GuiFixture.h"

#include "foundation/TextIds.h"
#include "support/TempDir.h"
#include "widgets/ModuleSoundPlayer.h"

#include <fstream>
#include <sstream>
#include <string>

namespace
{
// A tenth of a second of silence: 8000 Hz, one channel, 8 bits.
std::string SilentWave()
{
    auto le = [](unsigned value, int bytes)
    {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((value >> (8 * i)) & 0xff);
        return out;
    };
    const unsigned samples = 800;
    return "RIFF" + le(36 + samples, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
           le(8000, 4) + le(1, 2) + le(8, 2) + "data" + le(samples, 4) + std::string(samples, '\x80');
}

// Whether the toolkit's media library is loaded into this process.
bool MediaLibraryLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find("libwx_gtk3u_media") != std::string::npos;
}
} // namespace

TEST_F(GuiTest, TheMediaModuleNextToTheProgramOpensAtTheFirstLoad)
{
    TempDir files;
    WriteFileBytes(files / "quiet.wav", SilentWave());
    CModuleSoundPlayer player(m_pFrame);
    EXPECT_FALSE(MediaLibraryLoaded()) << "the program does not link the media library";
    EXPECT_TRUE(player.IsStopped());
    EXPECT_EQ(player.GetLength(), 0);
    // Whether the sound loads depends on the machine's media framework; the module itself opens.
    player.Load(wxString::FromUTF8(files / "quiet.wav"));
    EXPECT_TRUE(MediaLibraryLoaded());
    EXPECT_TRUE(player.CanPlay());
    EXPECT_EQ(player.LoadFailureTextId(), TextId::CANNOT_LOAD);
    player.Stop();
}

TEST_F(GuiTest, AMissingMediaModuleLoadsNothingAndSaysSo)
{
    CModuleSoundPlayer player(m_pFrame, wxS("vellumo_no_media"));
    for (int load = 0; load < 2; ++load)
    {
        EXPECT_FALSE(player.Load(wxS("/nowhere/ring.mid")));
        EXPECT_FALSE(player.CanPlay());
        EXPECT_EQ(player.LoadFailureTextId(), TextId::MEDIA_MODULE_MISSING);
        EXPECT_FALSE(player.Play());
        EXPECT_FALSE(player.Stop());
        EXPECT_TRUE(player.IsStopped());
        EXPECT_EQ(player.GetPosition(), 0);
    }
}
