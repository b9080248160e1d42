#pragma once

#include "widgets/SoundPlayer.h"

#include <wx/timer.h>

#include <chrono>

class wxMediaCtrl;
class wxMediaEvent;
class wxWindow;

// Plays sounds through the toolkit's media control, a hidden child of the window that owns the player,
// made when the first sound is loaded: starting the media back end is slow and most players never play.
// The control says nothing when its back end cannot go on (a format it has no decoder for, no audio
// device): the player watches the control from a load until the sound has played, and reports a failure
// when, for FAILURE_DELAY_MS, it has neither reported the file loaded nor been playing nor reported the
// end.
class CMediaSoundPlayer : public CSoundPlayer
{
public:
    // The media control's window id.
    static const int MEDIA_CTRL_ID = 152;
    static const int WATCH_INTERVAL_MS = 100;
    static const int FAILURE_DELAY_MS = 3000;

    explicit CMediaSoundPlayer(wxWindow* parent);
    ~CMediaSoundPlayer() override;

    bool Load(const wxString& path) override;
    bool Play() override;
    bool Stop() override;
    bool IsStopped() const override;
    long long GetLength() const override;
    long long GetPosition() const override;

private:
    // Makes the media control unless it exists; false when the toolkit has no back end to play with.
    bool CreateControl();
    void OnLoaded(wxMediaEvent& event);
    void OnFinished(wxMediaEvent& event);
    // Watches the control from now on.
    void Watch();
    void OnWatch(wxTimerEvent& event);

    wxWindow* m_pParent;
    // Null until the first load, and when the toolkit has no media back end to play with.
    wxMediaCtrl* m_pMedia = nullptr;
    bool m_bNoBackEnd = false;
    wxTimer m_watch;
    // Since when the control, asked to load or play, has not been playing.
    std::chrono::steady_clock::time_point m_notPlayingSince;
};
