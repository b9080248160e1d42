/*
 * Shows, plays, imports and removes the sound of one theme property. Playing runs through
 * m_playState: OnPlayStop writes the sound to a temporary file and enters PLAY_STARTING, the
 * player's loaded report moves it to PLAY_PLAYING, and a finish, a failure or a second click leads
 * back to PLAY_STOPPED through StopPlaying. The player callbacks check that state before acting.
 * Import and removal change the theme, announce the change and then reload the controls with
 * UpdateFromTheme. That method also clears the temporary files, so it has to run before a sound is
 * written for playing, not after.
 */
#include "editors/properties/SoundPropertyPanel.h"

#include "editors/properties/OnlineRequests.h"
#include "online/RequestHandler.h"

#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/PrivateFolder.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "preview/ThemeAnimationTimer.h"
#include "theme/FileManager.h"
#include "theme/Theme.h"
#include "theme/ThemeFile.h"
#include "widgets/ControlButton.h"
#include "widgets/DropEvents.h"
#include "widgets/FilteredFileDropTarget.h"
#include "widgets/GuiToolbox.h"
#include "widgets/ModuleSoundPlayer.h"
#include "widgets/PopupPreviewHandler.h"
#include "widgets/StaticText.h"

#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>
#include <exception>

const wxString CSoundPropertyPanel::LABEL_FONT_NAME(wxS("Microsoft Sans Serif"));
const int CSoundPropertyPanel::LABEL_FONT_SIZE = 14;
const wxString CSoundPropertyPanel::FILENAME_FONT_NAME(wxS("Arial"));
const int CSoundPropertyPanel::FILENAME_FONT_SIZE = 10;
const wxColour CSoundPropertyPanel::LABEL_TEXT_COLOR(63, 63, 63);
const wxColour CSoundPropertyPanel::FILENAME_TEXT_COLOR(100, 100, 100);
const wxString CSoundPropertyPanel::PLAY_IMAGE_NAME(wxS("gui_button_play"));
const wxString CSoundPropertyPanel::STOP_IMAGE_NAME(wxS("gui_button_stop"));

namespace
{

const VK::Rect SOUND_BUTTON_MARGINS{0, 0, 0, 0};
const long SOUND_BUTTON_FLAGS = CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE;
const int SOUND_BUTTON_TOP = 40;
const int SOUND_BUTTON_GAP = 12;
const int SOUND_PANEL_WIDTH = 310;

// Imports and removals hold the animation clock and the hover preview's animation, and let them go
// again whatever happens on the way.
class CSoundAnimationPause
{
public:
    CSoundAnimationPause()
    {
        // The flag is set and cleared outright, not counted, so pauses must not be nested: the end
        // of an inner one would restart the clock while the outer one still runs.
        CThemeAnimationTimer::Instance()->m_paused = true;
        CPopupPreviewHandler::SuspendAnimation();
    }
    ~CSoundAnimationPause()
    {
        CThemeAnimationTimer::Instance()->m_paused = false;
        CPopupPreviewHandler::ResumeAnimation();
    }
    // A copy would resume the animation a second time when it is destroyed.
    CSoundAnimationPause(const CSoundAnimationPause&) = delete;
    CSoundAnimationPause& operator=(const CSoundAnimationPause&) = delete;
};

void ShowSoundMessage(const wxString& message)
{
    Host::ErrorBox(message);
}
} // namespace

namespace
{
// The member function type to which the event table casts the drop handler; its entry there takes
// no window id.
typedef void (wxEvtHandler::*SoundFileDroppedFunction)(CDropFileEvent&);
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CSoundPropertyPanel, CPropertyPanel)
    EVT_BUTTON(CSoundPropertyPanel::ID_PLAY_STOP, CSoundPropertyPanel::OnPlayStop)
    EVT_BUTTON(CSoundPropertyPanel::ID_IMPORT, CSoundPropertyPanel::OnImport)
    EVT_BUTTON(CSoundPropertyPanel::ID_REMOVE, CSoundPropertyPanel::OnRemove)
    wx__DECLARE_EVT0(wxEVT_FILE_DROPPED,
                     wxEVENT_HANDLER_CAST(SoundFileDroppedFunction, CSoundPropertyPanel::OnFileDropped))
wxEND_EVENT_TABLE();
// clang-format on

CSoundPropertyPanel::CSoundPropertyPanel(wxWindow* parent, CTheme* theme, int index,
                                         std::unique_ptr<CSoundPlayer> player, const wxPoint& pos,
                                         const wxSize& size)
    : CPropertyPanel(parent, theme, index, pos, size),
      m_player(player ? std::move(player) : std::make_unique<CModuleSoundPlayer>(this)),
      m_tempFiles(ProgramTempFolder())
{
    // The callbacks hold a bare pointer to this panel, so the player must not report after the
    // panel is gone.
    m_player->SetCallbacks([this] { OnMediaLoaded(); }, [this] { OnFinished(); }, [this] { OnPlayFailed(); });

    m_pLabel = new CStaticText(this, wxID_ANY, theme->GetPropertyName(index), wxPoint(0, 0));
    m_pLabel->SetFont(GuiToolbox::MakeFont(LABEL_FONT_SIZE, LABEL_FONT_NAME));
    m_pLabel->SetForegroundColor(LABEL_TEXT_COLOR);
    m_pFileName = new CStaticText(this, wxID_ANY, wxString(), wxPoint(0, 25));
    m_pFileName->SetFont(GuiToolbox::MakeFont(FILENAME_FONT_SIZE, FILENAME_FONT_NAME));
    m_pFileName->SetForegroundColor(FILENAME_TEXT_COLOR);

    m_pPlayStop = new CControlButton(this, ID_PLAY_STOP, wxString(), wxPoint(0, SOUND_BUTTON_TOP),
                                     wxSize(85, 28), PLAY_IMAGE_NAME, SOUND_BUTTON_MARGINS);
    // Play and Remove start disabled; UpdateFromTheme enables them below if the property has a
    // sound.
    m_pPlayStop->Disable();
    // GetRight() is the last column inside the button, hence the + 1. With the requested widths,
    // Play covers 0 to 84, Import starts at 84 + 1 + 12 = 97 and Remove at 181 + 1 + 12 = 194.
    int x = m_pPlayStop->GetRect().GetRight() + 1 + SOUND_BUTTON_GAP;
    m_pImport = new CControlButton(this, ID_IMPORT, wxString(), wxPoint(x, SOUND_BUTTON_TOP), wxSize(85, 28),
                                   wxS("gui_button_import"), SOUND_BUTTON_MARGINS);
    x = m_pImport->GetRect().GetRight() + 1 + SOUND_BUTTON_GAP;
    m_pRemove = new CControlButton(this, ID_REMOVE, wxString(), wxPoint(x, SOUND_BUTTON_TOP), wxSize(91, 28),
                                   wxS("gui_button_remove"), SOUND_BUTTON_MARGINS);
    m_pRemove->Disable();

    // The window takes ownership of the drop target, so it is not deleted here.
    SetDropTarget(
        new CFilteredFileDropTarget(this, theme->GetSoundFilter(), CFilteredFileDropTarget::FLAG_RESOURCES));
    Fit();
    UpdateFromTheme();
    BindOnlineEvents();
}

CSoundPropertyPanel::~CSoundPropertyPanel()
{
    // The player is stopped before the temporary file it was given to load is cleared away.
    if (m_playState != PLAY_STOPPED)
        m_player->Stop();
    ClearTemporaryFiles();
    AbandonRequest(std::move(m_pRequest));
}

// The width is fixed; the height reaches the bottom of the button row, 40 + 28 = 68 for a button
// of the requested height.
void CSoundPropertyPanel::Fit()
{
    SetClientSize(SOUND_PANEL_WIDTH, m_pPlayStop->GetSize().y + SOUND_BUTTON_TOP);
}

// A sound counts only if the format file's list holds the same pointer. The search compares
// addresses, and the sound is not dereferenced until it has been found; otherwise the panel shows
// that there is no file and disables Play and Remove.
void CSoundPropertyPanel::UpdateFromTheme()
{
    CTheme* theme = GetTheme();
    const CMemoryFile* sound = theme->GetSoundFile(GetIndex());
    const CThemeFile* format = theme->GetFormatFile();
    bool found = false;
    if (sound && format)
    {
        const CThemeFile::SoundList& sounds = format->GetSoundList();
        found = std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
    }
    m_pSound = found ? sound : nullptr;
    m_pFileName->SetLabel(found ? GetTextString(TextId::FILE_LABEL) + sound->GetName()
                                : GetTextString(TextId::NO_SOUND_FILE));
    m_pRemove->Enable(found);
    m_pPlayStop->Enable(found);
    ClearTemporaryFiles();
}

void CSoundPropertyPanel::ClearTemporaryFiles()
{
    m_tempFiles.Clear();
}

void CSoundPropertyPanel::SetPlayStopImage(const wxString& skinName)
{
    m_pPlayStop->SetBitmap(skinName, SOUND_BUTTON_MARGINS, SOUND_BUTTON_FLAGS);
}

// Import always comes back, Remove only when there is a sound to remove. m_pSound must therefore
// be up to date before this is called.
void CSoundPropertyPanel::SetStoppedModeOnControls()
{
    SetPlayStopImage(PLAY_IMAGE_NAME);
    m_pImport->Enable();
    m_pRemove->Enable(m_pSound != nullptr);
    m_pPlayStop->Refresh();
    m_pImport->Refresh();
    m_pRemove->Refresh();
}

// Play/Stop stays enabled, as it is now the way to stop. Remove has to be disabled during playback
// because OnRemove does not stop the player itself.
void CSoundPropertyPanel::SetPlayingModeOnControls()
{
    SetPlayStopImage(STOP_IMAGE_NAME);
    m_pImport->Disable();
    m_pRemove->Disable();
    m_pPlayStop->Refresh();
    m_pImport->Refresh();
    m_pRemove->Refresh();
}

// The panel keeps its own state: a player that failed quietly, or never reported the file loaded, can
// still be told to stop, and the panel returns to Play whatever the player answers.
void CSoundPropertyPanel::StopPlaying()
{
    if (m_playState != PLAY_STOPPED)
        m_player->Stop();
    m_playState = PLAY_STOPPED;
    SetStoppedModeOnControls();
    ClearTemporaryFiles();
}

void CSoundPropertyPanel::FailPlaying(unsigned long textId)
{
    // Stopping first puts the controls back to Play before the message appears, and makes later
    // reports from this playback ignored.
    StopPlaying();
    ShowError(textId);
}

// Playback ends before the reload, because UpdateFromTheme clears the temporary files and sets the
// buttons without looking at m_playState.
void CSoundPropertyPanel::StopSoundAndUpdateFile()
{
    if (m_playState != PLAY_STOPPED)
        StopPlaying();
    UpdateFromTheme();
}

void CSoundPropertyPanel::ShowError(unsigned long textId)
{
    ShowSoundMessage(GetTextString(textId));
}

void CSoundPropertyPanel::OnPlayStop(wxCommandEvent&)
{
    // Stop stops, whether the sound is still loading or already playing.
    if (m_playState != PLAY_STOPPED)
    {
        StopPlaying();
        return;
    }
    // Reads the sound afresh, so that what gets played is what the theme holds now, and clears
    // earlier temporary files before the new one is written.
    UpdateFromTheme();
    if (!m_pSound)
        return;
    wxBusyCursor busy;
    // Silences wxWidgets' own log messages until the method returns; failures are reported through
    // ShowError and FailPlaying instead.
    wxLogNull noToolkitMessages;
    // A file that cannot be written is not played.
    if (!m_tempFiles.Write(*m_pSound))
    {
        ShowError(TextId::CANNOT_PLAY);
        return;
    }
    // Set before Load, because OnMediaLoaded drops a report that arrives in any other state, even
    // one made during the call. It also lets FailPlaying stop the player if Load returns false.
    m_playState = PLAY_STARTING;
    SetPlayingModeOnControls();
    if (!m_player->Load(m_tempFiles.GetCurrent()))
        FailPlaying(m_player->LoadFailureTextId());
}

// Reports that come after the playback they belong to was stopped are ignored.
void CSoundPropertyPanel::OnMediaLoaded()
{
    if (m_playState != PLAY_STARTING)
        return;
    // Set before Play, so that a failure reported during that call is shown as a playing error and
    // not a loading error.
    m_playState = PLAY_PLAYING;
    if (!m_player->Play())
        FailPlaying(TextId::CANNOT_PLAY);
}

void CSoundPropertyPanel::OnFinished()
{
    if (m_playState != PLAY_STOPPED)
        StopPlaying();
}

void CSoundPropertyPanel::OnPlayFailed()
{
    // The state is read for the choice of text before FailPlaying resets it: a failure while
    // starting gives CANNOT_LOAD, one while playing CANNOT_PLAY.
    if (m_playState != PLAY_STOPPED)
        FailPlaying(m_playState == PLAY_STARTING ? TextId::CANNOT_LOAD : TextId::CANNOT_PLAY);
}

void CSoundPropertyPanel::OnImport(wxCommandEvent&)
{
    ImportFile(wxString());
}

void CSoundPropertyPanel::OnFileDropped(CDropFileEvent& event)
{
    ImportFile(event.GetPath());
}

// Shared by the Import button, which passes an empty path, and by file drops. A running download
// and any playback are ended first, even if the import then fails.
void CSoundPropertyPanel::ImportFile(const wxString& path)
{
    CancelOngoingDownload();
    if (m_playState != PLAY_STOPPED)
        StopPlaying();
    CMemoryFile* file = nullptr;
    {
        // Declared outside the try block, so the pause also covers the error messages; it ends
        // with this block, before the change is announced.
        CSoundAnimationPause pause;
        try
        {
            file = GetTheme()->GetFileManager()->ImportFile(GetIndex(), path, true);
        }
        catch (CException* failure)
        {
            // The exception is thrown as a pointer, so the handler has to free it.
            const std::unique_ptr<CException> owned(failure);
            ShowSoundMessage(owned->GetErrorMessage());
        }
        catch (const std::exception&)
        {
            ShowSoundMessage(wxString::Format(GetTextString(TextId::CANNOT_IMPORT), path));
        }
    }
    // After a failure, or when no file was returned, the panel keeps what it shows and announces
    // nothing.
    if (!file)
        return;
    m_pSound = file;
    ClearTemporaryFiles();
    AnnounceChange();
    UpdateFromTheme();
}

void CSoundPropertyPanel::OnRemove(wxCommandEvent&)
{
    CTheme* theme = GetTheme();
    if (const CMemoryFile* sound = theme->GetSoundFile(GetIndex()))
    {
        CSoundAnimationPause pause;
        // The property lets go of the sound first, so that its own reference no longer counts when
        // the next call checks for others.
        theme->SetSoundFile(GetIndex(), nullptr);
        theme->RemoveSoundFileIfNotReferenced(sound);
    }
    // The sound may no longer exist at this point, so the pointer is dropped before others are
    // told of the change.
    m_pSound = nullptr;
    AnnounceChange();
    ClearTemporaryFiles();
    UpdateFromTheme();
}
