// The sound pop-up with a sound the file cache holds already (no transfer): the file it asks for reaches
// its player, the length shows once the sound has loaded, the format falls back on the file address,
// hiding stops the sound, and only the owner may edit or remove it.
#include "online/ui/VornSoundPreview.h"
#include "PopUpTesting.h"

#include "online/VornFileCache.h"
#include "online/VornResourceManager.h"
#include "online/ui/VornDialogButtonCtrl.h"
#include "online/ui/VornSoundPlayer.h"
#include "support/FakeSoundPlayer.h"
#include "support/MemoryFiles.h"
#include "support/TempDir.h"
#include "widgets/StaticText.h"

#include <wx/filename.h>

namespace
{
class VornSoundPreviewTest : public PopUpTest
{
protected:
    void SetUp() override
    {
        PopUpTest::SetUp();
        auto player = std::make_unique<FakeSoundPlayer>();
        m_pMedia = player.get();
        m_pPopUp =
            new CVornSoundPreview(m_pFrame, std::move(player), wxString::FromUTF8(m_temp / ".vellumo"));
        m_pPopUp->Hide();
    }

    // The sound's file as the cache holds it after a download.
    static void CacheSoundFile(const CVornResource& sound, const std::string& bytes)
    {
        CMemoryFile file = MakeMemoryFile(wxS("bell.mp3"), bytes);
        CVornFileCache::Instance()->CacheFile(sound._fileUri, &file);
    }

    // Opens the pop-up and lets the cached answer arrive.
    void OpenWithSound(const CVornResource& sound)
    {
        Open(m_pPopUp, sound);
        RealInput::RunUntil([this] { return m_pPopUp->_player->GetPlayButton()->IsEnabled(); });
    }

    TempDir m_temp;
    FakeSoundPlayer* m_pMedia = nullptr;
    CVornSoundPreview* m_pPopUp = nullptr;
};

TEST_F(VornSoundPreviewTest, TheSoundArrivesInThePlayerAndItsLengthShowsOncePlayed)
{
    COnlineSession session;
    ASSERT_TRUE(session.SignIn());
    const CVornResource sound = VornCanned::Sound();
    CacheSoundFile(sound, "ID3 bell");
    OpenWithSound(sound);
    EXPECT_EQ(m_pPopUp->GetSize(), wxSize(488, 410));
    ASSERT_TRUE(m_pPopUp->_player->GetPlayButton()->IsEnabled()) << "the cached file reached the player";
    EXPECT_EQ(m_pPopUp->_length->GetLabel(), wxS("-"));
    EXPECT_EQ(m_pPopUp->_format->GetLabel(), wxS("MP3"));
    EXPECT_EQ(m_pPopUp->_size->GetLabel(), wxS("23 KB"));
    EXPECT_EQ(m_pPopUp->_length->GetPosition().x, m_pPopUp->_lengthTitle->GetRect().GetRight() + 1);
    EXPECT_TRUE(CommandButton(m_pPopUp, CVornInfoPopUp::COMMAND_EDIT_DETAILS)->IsEnabled());

    m_pMedia->m_length = 61000;
    ClickOn(m_pPopUp->_player->GetPlayButton());
    ASSERT_EQ(m_pMedia->m_loads.size(), 1u);
    EXPECT_EQ(ReadFileBytes(std::string(m_pMedia->m_loads[0].utf8_str())), "ID3 bell");
    m_pMedia->FinishLoading();
    m_pMedia->m_position = 30500;
    EXPECT_EQ(m_pPopUp->_length->GetLabel(), wxS("1 m 1 s "));
    EXPECT_TRUE(m_pPopUp->IsShown()) << "the player's button leaves the pop-up open";
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-sound-preview")));

    m_pPopUp->Show(false);
    EXPECT_FALSE(m_pMedia->IsPlaying()) << "hiding stops the sound";
    EXPECT_FALSE(wxFileName::FileExists(m_pMedia->m_loads[0]));
    EXPECT_FALSE(m_pPopUp->_player->GetPlayButton()->IsEnabled());
}

TEST_F(VornSoundPreviewTest, AnotherUsersSoundStillPlaysButCannotBeChanged)
{
    COnlineSession session;
    ASSERT_TRUE(session.SignIn());
    CVornResource sound = VornCanned::Sound("snd-40", "guid-bo-3");
    sound._contentType.clear();
    sound._fileUri = wxS("http://127.0.0.1:9/files/snd-40-HORN.AMR");
    CacheSoundFile(sound, "#!AMR");
    OpenWithSound(sound);
    EXPECT_TRUE(m_pPopUp->_player->GetPlayButton()->IsEnabled());
    EXPECT_EQ(m_pPopUp->_format->GetLabel(), wxS("AMR"));
    for (int id : {CVornInfoPopUp::COMMAND_EDIT_DETAILS, CVornInfoPopUp::COMMAND_REMOVE})
        EXPECT_FALSE(CommandButton(m_pPopUp, id)->IsEnabled()) << id;
}

TEST_F(VornSoundPreviewTest, WithoutAFileAddressNothingIsAskedFor)
{
    CVornResource sound = VornCanned::Sound("snd-41");
    sound._fileUri.clear();
    Open(m_pPopUp, sound);
    // Every transfer has ended and its answer has been handled: a file asked for would have arrived.
    EXPECT_TRUE(RealInput::RunUntil([] { return !CVornResourceManager::Instance()->IsDownloadsBusy(); }));
    RealInput::Delivered();
    EXPECT_FALSE(m_pPopUp->_player->GetPlayButton()->IsEnabled());
    EXPECT_EQ(m_pPopUp->_format->GetLabel(), wxS("MP3")) << "from the content type";
}
} // namespace
