// The service's sound player as a person uses it, on a player that plays nothing: the files it plays from
// (named from the sound's name, numbered, kept inside the private folder, removed again), play and stop on
// the button, the length and the media-loaded report to its parent, and what it says when a sound cannot
// be loaded, played or written.
#include "online/ui/VornSoundPlayer.h"
#include "online/gui/OnlineWindows.h"

#include "support/MemoryFiles.h"
#include "support/DialogRunning.h"
#include "support/RealInput.h"
#include "support/FakeSoundPlayer.h"
#include "support/GuiFixture.h"
#include "support/OnScreen.h"
#include "support/TempDir.h"
#include "widgets/Button.h"
#include "widgets/ModuleSoundPlayer.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/panel.h>

namespace
{
// Presses the real play button of the sound player while a fake back end stands in for the media,
// so each test decides when loading and playback finish or fail. A press writes the held sound to
// a numbered file in a private folder and asks the back end to load it; the load report then
// starts playback and tells the parent. Stopping, the end of playback and failures lead back to
// the idle state and remove the file. The tests read the outcome from the fake's list of loads,
// the folder on disk, the button's skin, the parent's reports and the recorded messages.
class VornSoundPlayerTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        RegisterOnlineResources();
        // Message boxes are answered at once; a modal one left open would block the test.
        m_host.AnswerAllMessages(EMessageAnswer::Ok);
        m_pHolder = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(280, 100));
        m_pHolder->SetBackgroundColour(wxColour(241, 241, 241));
        // Bound on the holder because the report reaches the player's parent; the recorded id
        // shows which control sent it.
        m_pHolder->Bind(wxEVT_VORN_SOUND_LOADED,
                        [this](wxCommandEvent& event) { m_loadedReports.push_back(event.GetId()); });
        auto player = std::make_unique<FakeSoundPlayer>();
        // Taken before the move below, which hands ownership to the sound player. The pointer is
        // good only as long as that player lives.
        m_pMedia = player.get();
        m_pPlayer =
            new CVornSoundPlayer(m_pHolder, wxPoint(22, 10), wxSize(227, 73), std::move(player), Folder());
        m_pFrame->SetClientSize(280, 100);
        OnScreen::Shown(m_pPlayer);
    }

    // Lies inside the test's own temporary directory, so tests share no files and a test can tell
    // whether the folder was created or removed.
    wxString Folder() const { return wxString::FromUTF8(m_home / ".vellumo"); }
    wxString FileInFolder(const char* name) const { return Folder() + "/" + name; }

    // Presses the play/stop button with the real pointer.
    void PressPlay() { RealInput::ClickAt(RealInput::Middle(m_pPlayer->GetPlayButton())); }

    // Plays the sound up to the start of playback.
    void StartPlaying()
    {
        PressPlay();
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // next line.
        ASSERT_TRUE(m_pPlayer->IsLoading());
        // Loading is asynchronous for the player: playback starts only on this report, so a test
        // can act between the press and the start.
        m_pMedia->FinishLoading();
    }

    std::vector<wxString> Messages() const
    {
        std::vector<wxString> texts;
        for (const auto& shown : m_host.m_messages)
            texts.push_back(shown.text);
        return texts;
    }

    RealInput::PointerReturn m_pointer;
    const RealInput::NoDoubleClicks m_separateClicks; // the presses of play and stop follow each other quickly
    TempDir m_home;
    wxPanel* m_pHolder = nullptr;
    CVornSoundPlayer* m_pPlayer = nullptr;
    FakeSoundPlayer* m_pMedia = nullptr;
    std::vector<int> m_loadedReports;
};

TEST_F(VornSoundPlayerTest, EachPlaybackPlaysANewNumberedFileAndStopRemovesIt)
{
    EXPECT_FALSE(m_pPlayer->GetPlayButton()->IsEnabled()) << "nothing to play yet";
    m_pPlayer->SetSoundFile(MakeMemoryFile(wxS("ring.mp3"), "ID3 ring"));
    ASSERT_TRUE(m_pPlayer->GetPlayButton()->IsEnabled());

    StartPlaying();
    ASSERT_EQ(m_pMedia->m_loads.size(), 1u);
    // The number goes in front of the sound's own name. The first playback uses 2 and the next one
    // 4, so a replay never loads the path that was just removed.
    EXPECT_EQ(m_pMedia->m_loads[0], FileInFolder("2ring.mp3"));
    EXPECT_EQ(ReadFileBytes(m_home / ".vellumo/2ring.mp3"), "ID3 ring");
    EXPECT_TRUE(m_pMedia->IsPlaying());
    EXPECT_TRUE(m_pPlayer->IsPlaying());
    EXPECT_EQ(m_pPlayer->GetPlayButton()->GetSkinName(), wxS("vorn_stop"));
    // Exactly one report, sent with the id of the media control.
    EXPECT_EQ(m_loadedReports, std::vector<int>{CVornSoundPlayer::MEDIA_CTRL_ID});
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-sound-player")));

    PressPlay();
    EXPECT_FALSE(m_pMedia->IsPlaying());
    EXPECT_EQ(m_pPlayer->GetPlayButton()->GetSkinName(), wxS("vorn_play"));
    // The fake has let go of the sound by now, so the file can be deleted on stop instead of at
    // exit.
    EXPECT_FALSE(wxFileName::FileExists(FileInFolder("2ring.mp3")));
    EXPECT_FALSE(wxFileName::DirExists(Folder())) << "the empty folder goes with its last file";

    StartPlaying();
    ASSERT_EQ(m_pMedia->m_loads.size(), 2u);
    EXPECT_EQ(m_pMedia->m_loads[1], FileInFolder("4ring.mp3"));
    // Playback that runs out by itself takes the same way back as a press on stop.
    m_pMedia->FinishPlaying();
    EXPECT_FALSE(wxFileName::FileExists(FileInFolder("4ring.mp3"))) << "the end of playback removes it too";
    EXPECT_EQ(m_pPlayer->GetPlayButton()->GetSkinName(), wxS("vorn_play"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(VornSoundPlayerTest, ASoundNameFromTheServiceCannotLeaveThePrivateFolder)
{
    m_pPlayer->SetSoundFile(MakeMemoryFile(wxS("../../outside.mp3"), "ID3"));
    PressPlay();
    ASSERT_EQ(m_pMedia->m_loads.size(), 1u);
    // Only the last part of the name is kept: "../../outside.mp3" becomes "outside.mp3" and then
    // gets its number.
    EXPECT_EQ(m_pMedia->m_loads[0], FileInFolder("2outside.mp3"));
    EXPECT_FALSE(wxFileName::FileExists(wxString::FromUTF8(m_home / "outside.mp3")));
}

TEST_F(VornSoundPlayerTest, TheLengthIsKnownOnlyOnceTheSoundHasLoaded)
{
    // The fake knows its length from the start, so the -1 below comes from the sound player, which
    // withholds the length until the load is reported.
    m_pMedia->m_length = 61000;
    EXPECT_EQ(m_pPlayer->GetLengthMillis(), -1) << "no sound";
    m_pPlayer->SetSoundFile(MakeMemoryFile(wxS("beep.amr"), "#!AMR"));
    PressPlay();
    EXPECT_EQ(m_pPlayer->GetLengthMillis(), -1) << "still loading";
    m_pMedia->FinishLoading();
    EXPECT_EQ(m_pPlayer->GetLengthMillis(), 61000);
}

TEST_F(VornSoundPlayerTest, ANewSoundWhileOneLoadsIsIgnoredAndWhileOnePlaysStopsIt)
{
    m_pPlayer->SetSoundFile(MakeMemoryFile(wxS("first.mp3"), "one"));
    PressPlay();
    // Ignored altogether: the first sound goes on loading and plays, and the second is not kept
    // for later.
    m_pPlayer->SetSoundFile(MakeMemoryFile(wxS("second.mp3"), "two"));
    EXPECT_TRUE(wxFileName::FileExists(FileInFolder("2first.mp3"))) << "the file being loaded stays";
    m_pMedia->FinishLoading();
    ASSERT_TRUE(m_pMedia->IsPlaying());

    // Has to be offered again, since the call during loading left nothing behind. This time it
    // stops the playback and removes its file.
    m_pPlayer->SetSoundFile(MakeMemoryFile(wxS("second.mp3"), "two"));
    EXPECT_FALSE(m_pMedia->IsPlaying());
    EXPECT_FALSE(m_pPlayer->IsPlaying());
    EXPECT_FALSE(wxFileName::FileExists(FileInFolder("2first.mp3")));
    StartPlaying();
    // This is the second playback, so it gets 4; the ignored sound used up no number.
    EXPECT_EQ(m_pMedia->m_loads.back(), FileInFolder("4second.mp3"));
}

TEST_F(VornSoundPlayerTest, HidingStopsAndForgetsTheSoundButKeepsTheButtonImage)
{
    m_pPlayer->SetSoundFile(MakeMemoryFile(wxS("ring.mp3"), "ID3 ring"));
    StartPlaying();
    // Hiding stops the sound, removes its file and drops the held sound, but leaves the stop image
    // on the button.
    m_pPlayer->Show(false);
    EXPECT_FALSE(m_pMedia->IsPlaying());
    EXPECT_FALSE(wxFileName::FileExists(FileInFolder("2ring.mp3")));
    EXPECT_EQ(m_pPlayer->GetLengthMillis(), -1);
    EXPECT_EQ(m_pPlayer->GetPlayButton()->GetSkinName(), wxS("vorn_stop"));

    m_pPlayer->Show(true);
    // The sound must be set again because hiding forgot it; showing alone does not bring it back.
    m_pPlayer->SetSoundFile(MakeMemoryFile(wxS("ring.mp3"), "ID3 ring"));
    StartPlaying();
    // Unlike hiding, a reset also puts the play image back, and it disables the button.
    m_pPlayer->Reset();
    EXPECT_FALSE(m_pMedia->IsPlaying());
    EXPECT_FALSE(m_pPlayer->GetPlayButton()->IsEnabled());
    EXPECT_EQ(m_pPlayer->GetPlayButton()->GetSkinName(), wxS("vorn_play"));
    const size_t loads = m_pMedia->m_loads.size();
    PressPlay();
    EXPECT_EQ(m_pMedia->m_loads.size(), loads) << "a press with nothing held does nothing";
}

TEST_F(VornSoundPlayerTest, ALoadReportAfterAResetPlaysNothing)
{
    m_pPlayer->SetSoundFile(MakeMemoryFile(wxS("ring.mp3"), "ID3 ring"));
    PressPlay();
    // The reset comes while the back end is still loading, so the report below arrives for a sound
    // that is no longer held.
    m_pPlayer->Reset();
    m_pMedia->FinishLoading();
    EXPECT_FALSE(m_pMedia->IsPlaying());
    EXPECT_TRUE(m_loadedReports.empty());
}

// Without the program's media module a press on Play says so once, and the player stays usable.
TEST_F(VornSoundPlayerTest, PlayWithoutTheMediaModuleSaysItIsMissing)
{
    // Deleting the player also destroys the fake it owns, so the pointer to the fake is cleared
    // with it.
    delete m_pPlayer;
    m_pMedia = nullptr;
    m_pPlayer = new CVornSoundPlayer(m_pHolder, wxPoint(22, 10), wxSize(227, 73),
                                     std::make_unique<CModuleSoundPlayer>(m_pHolder, wxS("vellumo_no_media")),
                                     Folder());
    OnScreen::Shown(m_pPlayer);
    m_pPlayer->SetSoundFile(MakeMemoryFile(wxS("ring.mp3"), "ID3 ring"));
    // The second press shows that the first failure left the sound held and the button usable.
    for (int press = 0; press < 2; ++press)
    {
        // Cleared for each press, so that the comparison proves one message per press and not one
        // in total.
        m_host.m_messages.clear();
        PressPlay();
        EXPECT_EQ(Messages(), std::vector<wxString>{wxS("Sounds cannot be played: the program's media module "
                                                        "(vellumo_media) is missing or cannot be opened.")});
        EXPECT_FALSE(m_pPlayer->IsLoading());
        EXPECT_TRUE(m_pPlayer->GetPlayButton()->IsEnabled());
        EXPECT_FALSE(wxFileName::DirExists(Folder())) << "nothing is left behind";
    }
    EXPECT_TRUE(m_loadedReports.empty());
}

TEST_F(VornSoundPlayerTest, ASoundThatCannotBeWrittenLoadedOrPlayedIsReported)
{
    const CMemoryFile sound = MakeMemoryFile(wxS("ring.mp3"), "ID3 ring");

    // The back end refuses the load itself, so the failure shows within the press and no load
    // report follows.
    m_pMedia->m_acceptLoads = false;
    m_pPlayer->SetSoundFile(sound);
    PressPlay();
    EXPECT_EQ(Messages(),
              std::vector<wxString>{wxS("Could not load file into sound player,\nmaybe this is not a "
                                        "supported sound file.")});
    EXPECT_FALSE(m_pPlayer->IsLoading());
    EXPECT_FALSE(wxFileName::DirExists(Folder())) << "nothing is left behind";

    m_host.m_messages.clear();
    m_pMedia->m_acceptLoads = true;
    // Now loading works but starting playback is refused. The parent is told nothing in this case,
    // and the length falls back to -1.
    m_pMedia->m_acceptPlay = false;
    // No new SetSoundFile is needed: the sound stays held after the failed load.
    PressPlay();
    m_pMedia->FinishLoading();
    EXPECT_EQ(Messages(), std::vector<wxString>{wxS("Could not play file.")});
    EXPECT_EQ(m_pPlayer->GetLengthMillis(), -1);
    EXPECT_TRUE(m_loadedReports.empty());

    // A plain file where the folder should be: nothing can be written, nothing is loaded.
    m_host.m_messages.clear();
    // The folder must be gone before a plain file can take its path.
    m_pPlayer->Reset();
    WriteFileBytes(m_home / ".vellumo", "not a folder");
    m_pPlayer->SetSoundFile(sound);
    const size_t loads = m_pMedia->m_loads.size();
    PressPlay();
    EXPECT_EQ(m_pMedia->m_loads.size(), loads);
    EXPECT_EQ(Messages(), std::vector<wxString>{wxS("Could not play file.")});
    // The file in the way is neither replaced nor deleted by the failed attempt.
    EXPECT_EQ(ReadFileBytes(m_home / ".vellumo"), "not a folder");
}

TEST_F(VornSoundPlayerTest, APlaybackTheBackEndGivesUpOnEndsStopped)
{
    m_pPlayer->SetSoundFile(MakeMemoryFile(wxS("ring.mp3"), "ID3 ring"));
    StartPlaying();
    // Here playback had already started and then broke off. It ends like a stop, with the file
    // removed and the play image back, plus a message.
    m_pMedia->FailPlaying();
    EXPECT_FALSE(m_pPlayer->IsPlaying());
    EXPECT_EQ(m_pPlayer->GetPlayButton()->GetSkinName(), wxS("vorn_play"));
    EXPECT_FALSE(wxFileName::FileExists(FileInFolder("2ring.mp3")));
    EXPECT_EQ(Messages(), std::vector<wxString>{wxS("Could not play file.")});
}
} // namespace
