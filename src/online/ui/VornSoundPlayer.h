#pragma once

#include "foundation/MemoryFile.h"
#include "widgets/SoundPlayer.h"
#include "widgets/SoundTempFiles.h"
#include "widgets/TransparentPanel.h"

#include <wx/bitmap.h>
#include <wx/timer.h>

#include <memory>

class CButton;

// A service sound player has loaded its sound and started it (the event's id is MEDIA_CTRL_ID); its parent
// hears it.
wxDECLARE_EVENT(wxEVT_VORN_SOUND_LOADED, wxCommandEvent);

// The small player of the service's sound pop-up: a play/stop button between two rewind and forward
// buttons that stay disabled, and a thin progress bar at the foot. It holds one downloaded sound in memory
// and, for each playback, writes it to a file of its own in the program's private temporary folder (the
// media control plays files), which it removes again when playback ends, stops or the sound changes. Once
// the media control has loaded a sound and started it, the player sends wxEVT_VORN_SOUND_LOADED (window id
// MEDIA_CTRL_ID) on to its parent, which reads the length then.
class CVornSoundPlayer : public CTransparentPanel
{
public:
    enum
    {
        ID_PLAY_STOP = 125,
        ID_REWIND_FORWARD = 5107,
        MEDIA_CTRL_ID = 152,
        ID_SCRUB_TIMER = 157,
    };
    static const wxSize PLAY_BUTTON_SIZE;
    static const wxSize REWIND_BUTTON_SIZE;
    static const wxSize FORWARD_BUTTON_SIZE;
    static constexpr int BETWEEN_BUTTONS_X_OFFSET = 22;
    static constexpr int SCRUB_HEIGHT = 6;
    static constexpr int SCRUB_INTERVAL_MS = 100;

    // player: what plays the sounds, null for the program's (CModuleSoundPlayer); folder: where the sounds
    // are written for it, empty for the program's private temporary folder.
    CVornSoundPlayer(wxWindow* parent, const wxPoint& pos, const wxSize& size,
                     std::unique_ptr<CSoundPlayer> player = nullptr, const wxString& folder = wxString());
    ~CVornSoundPlayer() override;

    // The sound to play (its data shared); enables the play button. Ignored while a sound is loading;
    // a playing sound stops first.
    void SetSoundFile(const CMemoryFile& file);
    // Stops, forgets the sound and disables the play button.
    void Reset();
    // The loaded sound's length in milliseconds; -1 without a sound or while it is loading.
    long long GetLengthMillis() const;
    // Showing or hiding drops the progress bar's pictures; hiding also stops and forgets the sound.
    bool Show(bool show = true) override;
    // The stop image on the play button while playing, else the play image.
    void SetButtonPlayMode(bool playing);
    // Removes the files written for the last two playbacks, and the folder when nothing else is in it.
    void ClearTemporaryFiles();
    static void InitStaticBitmaps();

    // The filled part of a progress bar that wide for the position in a sound of that length; 0 when the
    // length is unknown, never more than the width.
    static int GetScrubWidth(int width, long long position, long long length);

    CButton* GetPlayButton() const { return _playButton; }
    bool IsLoading() const { return _loading; }
    bool IsPlaying() const { return _playing; }
    const CSoundTempFiles& GetTemporaryFiles() const { return _tempFiles; }

private:
    // The player stops (when it plays) and so does the progress timer.
    void StopPlayer();
    // A playback could not start: the files go, the message with that text is shown.
    void FailPlayback(unsigned long textId);
    void StartPlayback();
    void DrawScrubBar(wxDC& dc);

    void OnPlayStop(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnScrubTimer(wxTimerEvent& event);
    void OnMediaLoaded();
    void OnFinished();
    void OnPlayFailed();

    static wxBitmap _scrubForeground;
    static wxBitmap _scrubBackground;
    static bool _staticBitmapsInitialized;

    CButton* _playButton = nullptr;
    CButton* _rewindButton = nullptr;
    CButton* _forwardButton = nullptr;
    std::unique_ptr<CSoundPlayer> _mediaCtrl;
    bool _loading = false;
    CSoundTempFiles _tempFiles;
    CMemoryFile _sound;
    wxTimer _scrubTimer;
    bool _playing = false;
    wxBitmap _scrubBackgroundCache;
    wxBitmap _scrubForegroundCache;

    wxDECLARE_EVENT_TABLE();
};
