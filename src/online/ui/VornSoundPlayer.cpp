/*
 * Plays a sound held in memory by writing it to a temporary file and handing that to a media
 * control, which answers through callbacks. A click on the play button runs StartPlayback, which
 * only starts the load; OnMediaLoaded then begins playback and starts the timer whose ticks
 * repaint the progress bar. _loading covers the time between those two steps and _playing the time
 * the button shows its stop image, and the callbacks use both to tell which reports still count.
 * Where the control may still be running, it is stopped before its files are removed.
 */
#include "online/ui/VornSoundPlayer.h"

#include "foundation/PrivateFolder.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "widgets/Button.h"
#include "widgets/ImageFactory.h"
#include "widgets/ModuleSoundPlayer.h"

#include <wx/dcclient.h>
#include <wx/log.h>
#include <wx/utils.h>

wxDEFINE_EVENT(wxEVT_VORN_SOUND_LOADED, wxCommandEvent);

const wxSize CVornSoundPlayer::PLAY_BUTTON_SIZE(54, 54);
const wxSize CVornSoundPlayer::REWIND_BUTTON_SIZE(15, 16);
const wxSize CVornSoundPlayer::FORWARD_BUTTON_SIZE(15, 16);
// Shared by all players and empty until the first one is constructed, since toolkit bitmaps should
// not be loaded during static initialisation.
wxBitmap CVornSoundPlayer::_scrubForeground;
wxBitmap CVornSoundPlayer::_scrubBackground;
bool CVornSoundPlayer::_staticBitmapsInitialized = false;

namespace
{
const VK::Rect NO_MARGINS{0, 0, 0, 0};
const VK::Rect SCRUB_MARGINS{4, 3, 4, 3};
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CVornSoundPlayer, CTransparentPanel)
    EVT_BUTTON(CVornSoundPlayer::ID_PLAY_STOP, CVornSoundPlayer::OnPlayStop)
    EVT_PAINT(CVornSoundPlayer::OnPaint)
    EVT_ERASE_BACKGROUND(CVornSoundPlayer::OnEraseBackground)
    EVT_TIMER(CVornSoundPlayer::ID_SCRUB_TIMER, CVornSoundPlayer::OnScrubTimer)
wxEND_EVENT_TABLE();
// clang-format on

CVornSoundPlayer::CVornSoundPlayer(wxWindow* parent, const wxPoint& pos, const wxSize& size,
                                   std::unique_ptr<CSoundPlayer> player, const wxString& folder)
    : CTransparentPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL),
      _tempFiles(folder.empty() ? ProgramTempFolder() : folder), _scrubTimer(this, ID_SCRUB_TIMER)
{
    InitStaticBitmaps();
    _mediaCtrl = player ? std::move(player) : std::make_unique<CModuleSoundPlayer>(this);
    // The callbacks hold a bare this, which works because this object owns the control and stops
    // it in the destructor.
    _mediaCtrl->SetCallbacks([this] { OnMediaLoaded(); }, [this] { OnFinished(); },
                             [this] { OnPlayFailed(); });

    // The play button is centred and the smaller ones are centred on its height. With a client
    // width of 227, playX is (227 - 54) / 2 = 86, the rewind button sits at 86 - 15 - 22 = 49, the
    // forward button at 86 + 54 + 22 = 162, and both are 19 down.
    const int playX = (GetClientSize().x - PLAY_BUTTON_SIZE.x) / 2;
    const int sideY = (PLAY_BUTTON_SIZE.y - REWIND_BUTTON_SIZE.y) / 2;
    _playButton = new CButton(this, ID_PLAY_STOP, wxString(), wxS("vorn_play"), NO_MARGINS, wxPoint(playX, 0),
                              PLAY_BUTTON_SIZE, CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE);
    _playButton->Disable();
    // Never enabled: only their disabled images are drawn.
    _rewindButton = new CButton(this, ID_REWIND_FORWARD, wxString(), wxS("vorn_rewind"), NO_MARGINS,
                                wxPoint(playX - REWIND_BUTTON_SIZE.x - BETWEEN_BUTTONS_X_OFFSET, sideY),
                                REWIND_BUTTON_SIZE, CButton::FLAG_DISABLED_IMAGE);
    _rewindButton->Disable();
    _forwardButton = new CButton(this, ID_REWIND_FORWARD, wxString(), wxS("vorn_forward"), NO_MARGINS,
                                 wxPoint(playX + PLAY_BUTTON_SIZE.x + BETWEEN_BUTTONS_X_OFFSET, sideY),
                                 FORWARD_BUTTON_SIZE, CButton::FLAG_DISABLED_IMAGE);
    _forwardButton->Disable();
}

CVornSoundPlayer::~CVornSoundPlayer()
{
    // Stopping comes first, so that the control is no longer playing a file when it is removed.
    StopPlayer();
    ClearTemporaryFiles();
}

void CVornSoundPlayer::InitStaticBitmaps()
{
    // The flag decides, not the bitmaps, so a picture that failed to load is not tried again by
    // later players.
    if (_staticBitmapsInitialized)
        return;
    _scrubForeground = ImageFactory::LoadSkin(wxS("vorn_scrub_fg"));
    _scrubBackground = ImageFactory::LoadSkin(wxS("vorn_scrub_bg"));
    _staticBitmapsInitialized = true;
}

void CVornSoundPlayer::SetSoundFile(const CMemoryFile& file)
{
    // The sound being loaded plays first; a new one would take its file away.
    if (_loading)
        return;
    if (!_mediaCtrl->IsStopped())
    {
        StopPlayer();
        SetButtonPlayMode(false);
    }
    _sound = file;
    _playButton->Enable();
    // The files hold the previous sound; the new one is written when play is next clicked.
    ClearTemporaryFiles();
}

void CVornSoundPlayer::Reset()
{
    // Unlike SetSoundFile, this also ends a load in progress: StopPlayer clears _loading, so a
    // later loaded report is dropped.
    StopPlayer();
    _sound = CMemoryFile();
    ClearTemporaryFiles();
    // Only the play image comes with a disabled picture, so it has to be back on the button before
    // the button is disabled.
    SetButtonPlayMode(false);
    _playButton->Disable();
    Refresh();
}

long long CVornSoundPlayer::GetLengthMillis() const
{
    if (_sound.GetSize() == 0 || _loading)
        return -1;
    return _mediaCtrl->GetLength();
}

bool CVornSoundPlayer::Show(bool show)
{
    if (!show)
    {
        StopPlayer();
        _sound = CMemoryFile();
        ClearTemporaryFiles();
    }
    // DrawScrubBar builds both pictures again at the next paint, because an empty bitmap fails its
    // IsOk test.
    _scrubBackgroundCache = wxNullBitmap;
    _scrubForegroundCache = wxNullBitmap;
    return CTransparentPanel::Show(show);
}

void CVornSoundPlayer::SetButtonPlayMode(bool playing)
{
    _playing = playing;
    if (playing)
        _playButton->SetBitmap(wxS("vorn_stop"), NO_MARGINS, CButton::FLAG_OVER_IMAGE);
    else
        _playButton->SetBitmap(wxS("vorn_play"), NO_MARGINS,
                               CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE);
}

void CVornSoundPlayer::ClearTemporaryFiles()
{
    _tempFiles.Clear();
}

int CVornSoundPlayer::GetScrubWidth(int width, long long position, long long length)
{
    if (length <= 0 || position <= 0 || width <= 0)
        return 0;
    if (position >= length)
        return width;
    // The checks above rule out a division by zero and keep the result below width. The product is
    // computed as long long because position is one. A width of 227 at 1500 of 6000 ms gives
    // 340500 / 6000, cut down to 56.
    return static_cast<int>(width * position / length);
}

void CVornSoundPlayer::StopPlayer()
{
    _loading = false;
    _scrubTimer.Stop();
    if (!_mediaCtrl->IsStopped())
        _mediaCtrl->Stop();
}

void CVornSoundPlayer::FailPlayback(unsigned long textId)
{
    // All state is reset before the message appears, so a second failure report finds both flags
    // false and shows no second box.
    StopPlayer();
    ClearTemporaryFiles();
    SetButtonPlayMode(false);
    Host::ErrorBox(GetTextString(textId));
}

void CVornSoundPlayer::OnPlayStop(wxCommandEvent&)
{
    if (_sound.GetSize() == 0)
        return;
    // Silences the toolkit's own log messages until this method returns, StartPlayback included;
    // the user sees the error boxes instead.
    wxLogNull noToolkitMessages;
    if (_mediaCtrl->IsStopped())
    {
        StartPlayback();
        return;
    }
    if (_loading)
        return;
    _scrubTimer.Stop();
    // The button keeps its stop image if the control reports that it did not stop.
    if (_mediaCtrl->Stop())
        SetButtonPlayMode(false);
    ClearTemporaryFiles();
}

void CVornSoundPlayer::StartPlayback()
{
    bool written;
    bool loaded = false;
    {
        // The block ends the busy cursor before any error box opens.
        wxBusyCursor busy;
        written = _tempFiles.Write(_sound);
        // Load is tried only after a successful write. The two results stay apart because each
        // failure has its own message, and the control picks the text for a failed load.
        loaded = written && _mediaCtrl->Load(_tempFiles.GetCurrent());
    }
    if (!written)
    {
        Host::ErrorBox(GetTextString(TextId::CANNOT_PLAY));
        return;
    }
    if (!loaded)
    {
        ClearTemporaryFiles();
        Host::ErrorBox(GetTextString(_mediaCtrl->LoadFailureTextId()));
        return;
    }
    // Playback begins when the media control reports the sound loaded.
    _loading = true;
}

// A report that comes after its playback was stopped is ignored.
void CVornSoundPlayer::OnMediaLoaded()
{
    // _loading is set only after Load has returned, so a control must report later than that; a
    // report from inside Load would be dropped here.
    if (!_loading)
        return;
    if (!_mediaCtrl->Play())
    {
        Host::ErrorBox(GetTextString(TextId::CANNOT_PLAY));
        return;
    }
    SetButtonPlayMode(true);
    _scrubTimer.Start(SCRUB_INTERVAL_MS);
    // Has to be cleared before the event goes out, as GetLengthMillis answers -1 while it is set
    // and the parent asks for the length in response.
    _loading = false;
    wxCommandEvent loaded(wxEVT_VORN_SOUND_LOADED, MEDIA_CTRL_ID);
    loaded.SetEventObject(this);
    // ProcessEvent runs the parent's handler at once, so it is finished before this method
    // returns.
    if (GetParent())
        GetParent()->GetEventHandler()->ProcessEvent(loaded);
}

void CVornSoundPlayer::OnFinished()
{
    _scrubTimer.Stop();
    // The sound itself stays in _sound, so another click writes a new file and plays it again.
    ClearTemporaryFiles();
    SetButtonPlayMode(false);
    Refresh();
}

void CVornSoundPlayer::OnPlayFailed()
{
    // With neither flag set, the playback has already ended and the report is ignored.
    if (_loading)
        FailPlayback(TextId::CANNOT_LOAD);
    else if (_playing)
        FailPlayback(TextId::CANNOT_PLAY);
}

void CVornSoundPlayer::OnScrubTimer(wxTimerEvent&)
{
    // Catches a playback that ended without OnFinished having reset the button; without this the
    // timer would keep running.
    if (_playing && _mediaCtrl->IsStopped())
    {
        _scrubTimer.Stop();
        SetButtonPlayMode(false);
    }
    Refresh();
}

void CVornSoundPlayer::OnPaint(wxPaintEvent&)
{
    // The paint DC must be created even if nothing is drawn, or Windows keeps sending paint
    // messages for the same area.
    wxPaintDC dc(this);
    if (!IsShown())
        return;
    const wxRegion region = GetUpdateRegion();
    DrawBackground(dc, &region);
    DrawScrubBar(dc);
}

void CVornSoundPlayer::DrawScrubBar(wxDC& dc)
{
    const wxSize client = GetClientSize();
    const int y = client.y - SCRUB_HEIGHT;
    // The stretched background is kept between paints and rebuilt only when the panel's width
    // changes.
    if (!_scrubBackgroundCache.IsOk() || _scrubBackgroundCache.GetWidth() != client.x)
        _scrubBackgroundCache =
            ImageFactory::CreateNineSlice(_scrubBackground, wxSize(client.x, SCRUB_HEIGHT), SCRUB_MARGINS);
    if (_scrubBackgroundCache.IsOk())
        dc.DrawBitmap(_scrubBackgroundCache, 0, y, true);
    // A stopped control has no progress to show, so only the empty bar is drawn.
    if (_mediaCtrl->IsStopped())
        return;
    const int filled = GetScrubWidth(client.x, _mediaCtrl->GetPosition(), _mediaCtrl->GetLength());
    if (filled <= 0)
        return;
    // Keyed on the filled width, so a tick that adds no pixel reuses the picture. A 60-second
    // sound on a bar 227 wide has about 600 ticks but at most 227 widths.
    if (!_scrubForegroundCache.IsOk() || _scrubForegroundCache.GetWidth() != filled)
        _scrubForegroundCache =
            ImageFactory::CreateNineSlice(_scrubForeground, wxSize(filled, SCRUB_HEIGHT), SCRUB_MARGINS);
    if (_scrubForegroundCache.IsOk())
        dc.DrawBitmap(_scrubForegroundCache, 0, y, true);
}
