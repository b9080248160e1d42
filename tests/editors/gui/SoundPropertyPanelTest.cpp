/*
 * Drives the sound property panel with a fake player and checks the theme, the buttons, the
 * messages and the temporary files after each step. HOME points to a temporary folder while a test
 * runs, so the files that Play writes can be looked for there. The usual path is to make a panel,
 * import a small file, click Play, and then let the fake player finish or fail. Loading stays
 * pending until the test ends it, which makes the state between the click and the sound visible.
 * The panel owns its player, so the fixture's pointer to it is good only while that panel lives.
 */
#include "EditorTestSupport.h"

#include "app/AppThemeServices.h"
#include "formats/ThemeFileFactory.h"

#include "editors/properties/PropertyPanelKinds.h"
#include "editors/properties/SoundPropertyPanel.h"
#include "foundation/MemoryFile.h"
#include "preview/ThemeAnimationTimer.h"
#include "resources/Resources.h"
#include "support/FakeSoundPlayer.h"
#include "support/OnScreen.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "theme/ThemeFile.h"
#include "widgets/ControlButton.h"
#include "widgets/DropEvents.h"
#include "widgets/ModuleSoundPlayer.h"
#include "widgets/ScreenCapture.h"
#include "widgets/StaticText.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/panel.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <functional>

namespace
{
// The program's services, which give a theme its format object that keeps the sounds, without the
// preview sheets: these tests show no previews.
class SoundTestServices : public CAppThemeServices
{
public:
    void LoadPreviewSheets(const wxString&, const wxString&) override {}
};

class SoundPropertyPanelTest : public EditorWindowTest
{
protected:
    // The services and file formats come before NewTheme, because the theme gets its format object
    // from them. If the assertion at the end fails, the test body is skipped but TearDown still
    // runs, with no theme to release.
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        // The program's services give the theme its format object, which keeps the sounds.
        SetThemeServices(std::make_unique<SoundTestServices>());
        RegisterThemeFileFormats();
        // The old value is read before it is replaced, so that TearDown can put it back. The
        // environment belongs to the whole process, and later tests would otherwise see this
        // test's folder.
        wxGetEnv("HOME", &m_oldHome);
        wxSetEnv("HOME", wxString::FromUTF8(m_home.Path()));
        // Each message is answered with Ok at once, so no dialog waits for a user, and its text is
        // kept for the test to count and compare.
        m_host.AnswerMessagesWith(
            [this](const CScriptedHost::ShownMessage& shown)
            {
                m_messages.push_back(shown.text);
                return EMessageAnswer::Ok;
            });
        // A model with two sound properties, so that one sound can be shared.
        const auto [model, index] = FindProperty(
            [](const CTheme& theme, int i)
            {
                // Takes a sound property only if another one follows it. With sounds at 4 and 9,
                // index 4 is accepted and 9 is not, so m_index has a second sound property above
                // it.
                if (theme.GetPropertyType(i) != CTheme::TYPE_SOUND)
                    return false;
                for (int other = i + 1; other < theme.GetMaxProperty(); ++other)
                    if (theme.GetPropertyType(other) == CTheme::TYPE_SOUND)
                        return true;
                return false;
            });
        ASSERT_GE(model, 0) << "no phone model has two sound properties";
        m_theme = NewTheme(model);
        m_index = index;
    }

    void TearDown() override
    {
        // The order is the reverse of the setup: the base class first, then the theme that the
        // panels point to, then the services that gave the theme its format object, and HOME last.
        EditorWindowTest::TearDown();
        m_theme.reset();
        SetThemeServices(nullptr);
        wxSetEnv("HOME", m_oldHome);
    }

    // The pointer is taken before the move, which leaves the local unique_ptr empty. A second call
    // points m_player to the new panel's player, and the earlier one can no longer be reached
    // through the fixture.
    CSoundPropertyPanel* MakePanel(int index)
    {
        auto player = std::make_unique<FakeSoundPlayer>();
        m_player = player.get();
        return new CSoundPropertyPanel(m_frame, m_theme.get(), index, std::move(player));
    }

    // A sound file on disk with these bytes.
    wxString MakeSoundFile(const std::string& name, const std::string& bytes)
    {
        WriteFileBytes(m_files / name, bytes);
        return wxString::FromUTF8(m_files / name);
    }

    // Sends the event through the button, from which a command event travels up to the panel, and
    // returns once it has been handled. It does not look at whether the button is enabled, so the
    // tests check that separately.
    static void Click(wxWindow* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }

    // The folder is expected to exist only while a sound is written out for playing, so its
    // absence is how the tests see that the panel has cleaned up.
    wxString TempFolder() const { return wxString::FromUTF8(m_home / ".vellumo"); }
    // Counts the sounds of the whole theme, not those of one property.
    size_t SoundCount() const { return m_theme->GetFormatFile()->GetSoundList().size(); }

    TempDir m_home;
    // Kept apart from m_home, so that the files to import never mix with the ones that Play
    // writes.
    TempDir m_files;
    wxString m_oldHome;
    CScriptedHost m_host;
    std::vector<wxString> m_messages;
    std::unique_ptr<CTheme> m_theme;
    int m_index = -1;
    // Owned by the panel that MakePanel returned last, and not to be used once that panel is
    // destroyed. It stays null in tests that make their panel without MakePanel or a fake player.
    FakeSoundPlayer* m_player = nullptr;
};
} // namespace

TEST_F(SoundPropertyPanelTest, TheKindFunctionMakesASoundPanelThatShowsTheProperty)
{
    // Unlike MakePanel, the kind function is given no player.
    wxWindow* made = CreateSoundPropertyPanel(m_frame, m_theme.get(), m_index);
    auto* panel = dynamic_cast<CSoundPropertyPanel*>(made);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetClientSize(), wxSize(310, 28 + 40));
    EXPECT_EQ(panel->GetCurrentSound(), nullptr);
    EXPECT_EQ(panel->GetFileNameText()->GetLabel(), "[No sound file]");
    EXPECT_FALSE(panel->GetPlayStopButton()->IsEnabled());
    EXPECT_FALSE(panel->GetRemoveButton()->IsEnabled());
    EXPECT_TRUE(panel->GetImportButton()->IsEnabled());
}

TEST_F(SoundPropertyPanelTest, PlayingWritesNumberedTemporaryFilesAndRemovesThem)
{
    CSoundPropertyPanel* panel = MakePanel(m_index);
    AnnouncementRecorder recorder;
    // The import is complete when the call returns: the theme, the label, the buttons and the
    // single announcement are checked without waiting for anything.
    panel->ImportFile(MakeSoundFile("ring.mp3", "ID3 ring tone"));
    ASSERT_NE(panel->GetCurrentSound(), nullptr);
    EXPECT_EQ(panel->GetCurrentSound()->GetName(), "ring.mp3");
    EXPECT_EQ(m_theme->GetSoundFile(m_index), panel->GetCurrentSound());
    EXPECT_EQ(panel->GetFileNameText()->GetLabel(), "File: ring.mp3");
    EXPECT_EQ(recorder.m_indexes, std::vector<int>{m_index});
    EXPECT_TRUE(panel->GetPlayStopButton()->IsEnabled());

    // Play: the sound goes to 2ring.mp3 in the private folder, and the player is asked to load it.
    Click(panel->GetPlayStopButton());
    // The number in front of the name goes up by two with each Play of this test: 2ring.mp3,
    // 4ring.mp3, 6ring.mp3. No name is used twice.
    const wxString first = TempFolder() + "/2ring.mp3";
    ASSERT_EQ(m_player->m_loads, std::vector<wxString>{first});
    EXPECT_EQ(ReadFileBytes(m_home / ".vellumo/2ring.mp3"), "ID3 ring tone");
    EXPECT_TRUE(panel->IsLoading());
    // Playback begins only when the player reports the file ready. Until then the panel counts as
    // loading, although the file is already on disk.
    m_player->FinishLoading();
    EXPECT_TRUE(m_player->IsPlaying());
    EXPECT_FALSE(panel->IsLoading());
    EXPECT_EQ(panel->GetPlayStopButton()->GetSkinName(), "gui_button_stop");
    EXPECT_FALSE(panel->GetImportButton()->IsEnabled());
    EXPECT_FALSE(panel->GetRemoveButton()->IsEnabled());

    // Stop: the file and the folder go.
    Click(panel->GetPlayStopButton());
    EXPECT_TRUE(m_player->IsStopped());
    EXPECT_EQ(panel->GetPlayStopButton()->GetSkinName(), "gui_button_play");
    EXPECT_FALSE(wxFileName::FileExists(first));
    EXPECT_FALSE(wxFileName::DirExists(TempFolder()));

    // Again: the next number; the end of playback removes it.
    Click(panel->GetPlayStopButton());
    // An assertion, because the next line reads the second element.
    ASSERT_EQ(m_player->m_loads.size(), 2u);
    EXPECT_EQ(m_player->m_loads[1], TempFolder() + "/4ring.mp3");
    m_player->FinishLoading();
    // Here the sound runs out by itself, with no click on Stop, and the panel must clean up and
    // free its buttons just the same.
    m_player->FinishPlaying();
    EXPECT_FALSE(wxFileName::FileExists(m_player->m_loads[1]));
    EXPECT_TRUE(panel->GetImportButton()->IsEnabled());
    EXPECT_TRUE(panel->GetRemoveButton()->IsEnabled());

    // The panel going removes what it wrote.
    Click(panel->GetPlayStopButton());
    ASSERT_TRUE(wxFileName::FileExists(TempFolder() + "/6ring.mp3"));
    // The third playback is still loading at this point. A child window is deleted at once by
    // Destroy, so the folder can be checked on the next line, and m_player must not be used any
    // more.
    panel->Destroy();
    EXPECT_FALSE(wxFileName::DirExists(TempFolder()));
}

TEST_F(SoundPropertyPanelTest, ASoundThePlayerCannotLoadIsReportedAndLeavesNothing)
{
    CSoundPropertyPanel* panel = MakePanel(m_index);
    panel->ImportFile(MakeSoundFile("noise.bin", "not a sound"));
    // The import accepted bytes that are no sound without a message, since only one is counted in
    // the end. It is Play that finds out, when the player refuses the file.
    m_player->m_acceptLoads = false;
    Click(panel->GetPlayStopButton());
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(m_messages[0].StartsWith("Could not load file into sound player"));
    EXPECT_FALSE(panel->IsLoading());
    EXPECT_FALSE(wxFileName::DirExists(TempFolder()));
    EXPECT_EQ(panel->GetPlayStopButton()->GetSkinName(), "gui_button_play");
}

// A program whose media module is missing plays nothing: each Play says so, once, and the panel goes on.
TEST_F(SoundPropertyPanelTest, PlayWithoutTheMediaModuleSaysItIsMissingAndThePanelGoesOn)
{
    // A real player, given the name of a module that does not exist. The message still speaks of
    // vellumo_media, so its text does not follow the name passed here.
    auto* panel =
        new CSoundPropertyPanel(m_frame, m_theme.get(), m_index,
                                std::make_unique<CModuleSoundPlayer>(m_frame, wxS("vellumo_no_media")));
    panel->ImportFile(MakeSoundFile("ring.mid", "MThd"));
    // The second press shows that the first failure left the panel ready to try again. The
    // messages are cleared each time, so every press must give exactly one.
    for (int press = 0; press < 2; ++press)
    {
        m_messages.clear();
        Click(panel->GetPlayStopButton());
        EXPECT_EQ(m_messages, std::vector<wxString>{wxS("Sounds cannot be played: the program's media module "
                                                        "(vellumo_media) is missing or cannot be opened.")});
        EXPECT_EQ(panel->GetPlayState(), CSoundPropertyPanel::PLAY_STOPPED);
        EXPECT_EQ(panel->GetPlayStopButton()->GetSkinName(), "gui_button_play");
        EXPECT_TRUE(panel->GetImportButton()->IsEnabled());
        EXPECT_FALSE(wxFileName::DirExists(TempFolder()));
    }
    panel->Destroy();
}

// From the click on Play the button shows Stop, and import and remove wait, until playback ends.
TEST_F(SoundPropertyPanelTest, StopWhileStartingStopsAndTheLateLoadIsIgnored)
{
    CSoundPropertyPanel* panel = MakePanel(m_index);
    panel->ImportFile(MakeSoundFile("ring.mid", "MThd"));
    Click(panel->GetPlayStopButton());
    ASSERT_EQ(panel->GetPlayState(), CSoundPropertyPanel::PLAY_STARTING);
    EXPECT_EQ(panel->GetPlayStopButton()->GetSkinName(), "gui_button_stop");
    EXPECT_FALSE(panel->GetImportButton()->IsEnabled());
    EXPECT_FALSE(panel->GetRemoveButton()->IsEnabled());

    Click(panel->GetPlayStopButton());
    EXPECT_EQ(panel->GetPlayState(), CSoundPropertyPanel::PLAY_STOPPED);
    // The player is told to stop although it has not begun to play.
    EXPECT_EQ(m_player->m_stops, 1);
    EXPECT_EQ(panel->GetPlayStopButton()->GetSkinName(), "gui_button_play");
    EXPECT_TRUE(panel->GetImportButton()->IsEnabled());
    EXPECT_TRUE(panel->GetRemoveButton()->IsEnabled());
    EXPECT_FALSE(wxFileName::DirExists(TempFolder()));

    // The player reports the file ready after all: nothing plays.
    m_player->FinishLoading();
    EXPECT_EQ(m_player->m_plays, 0);
    EXPECT_EQ(panel->GetPlayState(), CSoundPropertyPanel::PLAY_STOPPED);
    EXPECT_EQ(m_player->m_loads.size(), 1u);
    EXPECT_TRUE(m_messages.empty());
}

// A player that stopped without a word (its back end gave up) is still stopped by a click on Stop, which
// never starts another playback.
TEST_F(SoundPropertyPanelTest, StopStopsAPlayerThatStoppedQuietly)
{
    CSoundPropertyPanel* panel = MakePanel(m_index);
    panel->ImportFile(MakeSoundFile("ring.mid", "MThd"));
    Click(panel->GetPlayStopButton());
    m_player->FinishLoading();
    // Set directly, so the panel hears nothing and still takes the sound to be playing. If the
    // click went by the player's state instead of the panel's, it would load the file a second
    // time, and the count of one load rules that out.
    m_player->m_state = FakeSoundPlayer::STOPPED;

    Click(panel->GetPlayStopButton());
    EXPECT_EQ(m_player->m_loads.size(), 1u);
    EXPECT_EQ(panel->GetPlayState(), CSoundPropertyPanel::PLAY_STOPPED);
    EXPECT_EQ(panel->GetPlayStopButton()->GetSkinName(), "gui_button_play");
    EXPECT_FALSE(wxFileName::DirExists(TempFolder()));
}

// Whenever playback fails the panel returns to Play, says why, and plays again on the next click.
TEST_F(SoundPropertyPanelTest, AFailedPlaybackReturnsToPlayWithAMessage)
{
    // Each case is a way to fail after the click on Play, with the start of the message it must
    // give. FailPlaying appears twice: before FinishLoading it counts as a failed load, after it
    // as a failed playback.
    const struct
    {
        const char* name;
        std::function<void(FakeSoundPlayer&)> fail;
        const char* message;
    } cases[] = {
        {"failed while loading", [](FakeSoundPlayer& player) { player.FailPlaying(); },
         "Could not load file into sound player"},
        {"refused to play",
         [](FakeSoundPlayer& player)
         {
             // The refusal must be set before FinishLoading, because it is on that report that the
             // panel asks the player to play.
             player.m_acceptPlay = false;
             player.FinishLoading();
         },
         "Could not play file."},
        {"failed while playing",
         [](FakeSoundPlayer& player)
         {
             player.FinishLoading();
             player.FailPlaying();
         },
         "Could not play file."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_messages.clear();
        // Each case has its own panel and player, so neither loads nor states carry over from the
        // case before.
        CSoundPropertyPanel* panel = MakePanel(m_index);
        panel->ImportFile(MakeSoundFile("ring.mid", "MThd"));
        Click(panel->GetPlayStopButton());
        c.fail(*m_player);
        EXPECT_EQ(panel->GetPlayState(), CSoundPropertyPanel::PLAY_STOPPED);
        EXPECT_EQ(panel->GetPlayStopButton()->GetSkinName(), "gui_button_play");
        EXPECT_TRUE(panel->GetImportButton()->IsEnabled());
        EXPECT_TRUE(panel->GetRemoveButton()->IsEnabled());
        EXPECT_FALSE(wxFileName::DirExists(TempFolder()));
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_TRUE(m_messages[0].StartsWith(c.message)) << m_messages[0];

        // Matters only for the player that refused to play. The second click then gets as far as
        // loading, which is why the state is PLAY_STARTING and the panel is destroyed in the
        // middle of it.
        m_player->m_acceptPlay = true;
        Click(panel->GetPlayStopButton());
        EXPECT_EQ(m_player->m_loads.size(), 2u);
        EXPECT_EQ(panel->GetPlayState(), CSoundPropertyPanel::PLAY_STARTING);
        panel->Destroy();
    }
}

TEST_F(SoundPropertyPanelTest, ImportingWhilePlayingStopsFirst)
{
    CSoundPropertyPanel* panel = MakePanel(m_index);
    panel->ImportFile(MakeSoundFile("ring.mp3", "first"));
    Click(panel->GetPlayStopButton());
    m_player->FinishLoading();
    ASSERT_TRUE(m_player->IsPlaying());

    // Nothing stops the sound beforehand, so the import itself must stop the player, remove the
    // temporary files and free the buttons before the new sound is shown.
    panel->ImportFile(MakeSoundFile("bell.mp3", "second"));
    EXPECT_TRUE(m_player->IsStopped());
    EXPECT_EQ(panel->GetPlayStopButton()->GetSkinName(), "gui_button_play");
    EXPECT_TRUE(panel->GetImportButton()->IsEnabled());
    EXPECT_FALSE(wxFileName::DirExists(TempFolder()));
    EXPECT_EQ(panel->GetCurrentSound()->GetName(), "bell.mp3");
    EXPECT_EQ(panel->GetFileNameText()->GetLabel(), "File: bell.mp3");
}

TEST_F(SoundPropertyPanelTest, AFileDroppedOnThePanelIsImported)
{
    CSoundPropertyPanel* panel = MakePanel(m_index);
    AnnouncementRecorder recorder;
    // The event carries the path and goes to the panel as if the file had been dropped there. The
    // result must match that of a direct import, with one announcement.
    CDropFileEvent drop(MakeSoundFile("chime.wav", "RIFF chime"));
    drop.SetEventObject(panel);
    panel->ProcessWindowEvent(drop);
    ASSERT_NE(m_theme->GetSoundFile(m_index), nullptr);
    EXPECT_EQ(m_theme->GetSoundFile(m_index)->GetName(), "chime.wav");
    EXPECT_EQ(panel->GetFileNameText()->GetLabel(), "File: chime.wav");
    EXPECT_EQ(recorder.m_indexes, std::vector<int>{m_index});
}

TEST_F(SoundPropertyPanelTest, ACancelledOrFailedImportChangesNothing)
{
    CSoundPropertyPanel* panel = MakePanel(m_index);
    panel->ImportFile(MakeSoundFile("ring.mp3", "kept"));
    // Kept as a pointer, so the checks below demand the very same object and not an equal sound
    // that was imported again.
    const CMemoryFile* kept = panel->GetCurrentSound();
    ASSERT_NE(kept, nullptr);
    const size_t sounds = SoundCount();

    // reported tells whether the user must see a message. A cancelled dialog is the user's own
    // choice and stays silent, while a missing or empty file is reported once.
    struct Case
    {
        const char* name;
        wxString path;
        bool reported;
    };
    const Case cases[] = {
        {"cancelled file dialog", wxString(), false},
        {"missing file", wxString::FromUTF8(m_files / "missing.mp3"), true},
        {"empty file", MakeSoundFile("empty.mp3", ""), true},
    };
    for (const Case& c : cases)
    {
        m_messages.clear();
        AnnouncementRecorder recorder;
        // An empty path makes ImportFile ask for a file, so an answer is prepared for this case
        // alone. The other two bring their path with them.
        if (c.path.empty())
            m_host.ExpectFile(wxString()); // the user cancels the file dialog
        panel->ImportFile(c.path);
        EXPECT_EQ(m_theme->GetSoundFile(m_index), kept) << c.name;
        EXPECT_EQ(panel->GetCurrentSound(), kept) << c.name;
        EXPECT_EQ(panel->GetFileNameText()->GetLabel(), "File: ring.mp3") << c.name;
        EXPECT_EQ(SoundCount(), sounds) << c.name;
        EXPECT_TRUE(recorder.m_indexes.empty()) << c.name;
        EXPECT_EQ(m_messages.size(), c.reported ? 1u : 0u) << c.name;
        // The animation clock runs again after the import, whatever its outcome.
        EXPECT_FALSE(CThemeAnimationTimer::Instance()->m_paused) << c.name;
    }
}

TEST_F(SoundPropertyPanelTest, RemovingKeepsASoundThatAnotherPropertyStillUses)
{
    // The search needs no upper limit, because SetUp chose m_index so that another sound property
    // follows it.
    int other = m_index + 1;
    while (m_theme->GetPropertyType(other) != CTheme::TYPE_SOUND)
        ++other;

    CSoundPropertyPanel* panel = MakePanel(m_index);
    panel->ImportFile(MakeSoundFile("ring.mp3", "shared"));
    const CMemoryFile* shared = panel->GetCurrentSound();
    // Both properties now refer to one object. This is done before the recorder is made, so only
    // the removal can be recorded.
    m_theme->SetSoundFile(other, shared);

    AnnouncementRecorder recorder;
    Click(panel->GetRemoveButton());
    EXPECT_EQ(m_theme->GetSoundFile(m_index), nullptr);
    EXPECT_EQ(m_theme->GetSoundFile(other), shared);
    // Held by reference, so that the last search sees the list as it is after the second removal.
    // A copy would still contain the sound.
    const CThemeFile::SoundList& sounds = m_theme->GetFormatFile()->GetSoundList();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), shared), sounds.end());
    EXPECT_EQ(recorder.m_indexes, std::vector<int>{m_index});
    EXPECT_EQ(panel->GetFileNameText()->GetLabel(), "[No sound file]");
    EXPECT_FALSE(panel->GetRemoveButton()->IsEnabled());

    // Removed from the last property that used it, the file leaves the theme.
    CSoundPropertyPanel* otherPanel = MakePanel(other);
    Click(otherPanel->GetRemoveButton());
    // Only the address is compared. The sound may no longer exist, so shared must not be followed
    // here.
    EXPECT_EQ(std::find(sounds.begin(), sounds.end(), shared), sounds.end());
}

TEST_F(SoundPropertyPanelTest, AnAnnouncementOfItsPropertyWhilePlayingRemovesTheFiles)
{
    CSoundPropertyPanel* panel = MakePanel(m_index);
    panel->ImportFile(MakeSoundFile("ring.mp3", "tone"));
    Click(panel->GetPlayStopButton());
    m_player->FinishLoading();
    ASSERT_TRUE(wxFileName::DirExists(TempFolder()));

    // Any index but the panel's own will do: 0, or 1 if the panel has 0. Neither this one nor -1
    // may disturb the playback.
    CThemeEventHandler::NotifyPropertyChanged(m_index == 0 ? 1 : 0, nullptr);
    CThemeEventHandler::NotifyPropertyChanged(-1, nullptr);
    EXPECT_TRUE(wxFileName::DirExists(TempFolder()));
    CThemeEventHandler::NotifyPropertyChanged(m_index, nullptr);
    EXPECT_FALSE(wxFileName::DirExists(TempFolder()));
    EXPECT_TRUE(panel->GetPlayStopButton()->IsEnabled());
    // Remove is disabled while a sound plays, so its being enabled shows that the panel has left
    // the playing state.
    EXPECT_TRUE(panel->GetRemoveButton()->IsEnabled());
}

TEST_F(SoundPropertyPanelTest, ScreenshotOfAPanelWithASound)
{
    // Static, so that a repeated run in the same process does not register the resource handlers
    // and images again.
    static bool skinsRegistered = false;
    if (!skinsRegistered)
    {
        wxXmlResource::Get()->InitAllHandlers();
        InitGuiImages();
        skinsRegistered = true;
    }
    // On a page of its own, as in the properties panel, which moves panels but never sizes them.
    wxPanel* page = new wxPanel(m_frame);
    page->SetBackgroundColour(wxColour(245, 245, 245));
    auto player = std::make_unique<FakeSoundPlayer>();
    m_player = player.get();
    // The offset of 20 leaves room on the page for the margin of 10 that the picture takes in
    // around the panel.
    auto* panel = new CSoundPropertyPanel(page, m_theme.get(), m_index, std::move(player), wxPoint(20, 20));
    panel->ImportFile(MakeSoundFile("ring.mp3", "tone"));
    m_frame->Show();
    // The rectangle is passed as a function, so the panel's place on the screen is read when it is
    // called and not fixed beforehand. Moving the corner by 10 and adding 20 to the size gives 10
    // pixels on each side.
    const wxImage image = OnScreen::Settled(
        panel, [panel]
        { return wxRect(panel->GetScreenPosition() - wxPoint(10, 10), panel->GetSize() + wxSize(20, 20)); });
    // The name has no folder, so the picture goes to the current directory.
    ASSERT_TRUE(image.SaveFile("sound_property_panel.png", wxBITMAP_TYPE_PNG));
    // The buttons' skins are dark; the panel's background is light.
    const wxPoint button = panel->GetPlayStopButton()->GetPosition() + wxPoint(10 + 4, 10 + 14);
    EXPECT_LT(image.GetRed(button.x, button.y), 200);
    // This point lies within the margin of 10, so it shows the page, whose red was set to 245.
    EXPECT_GT(image.GetRed(4, 4), 200);
}
