#pragma once

#include "editors/properties/SoundPlayer.h"

class wxMediaCtrl;
class wxMediaEvent;
class wxWindow;

// Plays sounds through the toolkit's media control, a hidden child of the window that owns the player.
class CMediaSoundPlayer : public CSoundPlayer
{
public:
    // The media control's window id.
    static const int MEDIA_CTRL_ID = 152;

    explicit CMediaSoundPlayer(wxWindow* parent);
    ~CMediaSoundPlayer() override;

    bool Load(const wxString& path) override;
    bool Play() override;
    bool Stop() override;
    bool IsStopped() const override;
    bool IsPlaying() const override;

private:
    void OnLoaded(wxMediaEvent& event);
    void OnFinished(wxMediaEvent& event);

    // Null when the toolkit has no media back end to play with.
    wxMediaCtrl* m_pMedia = nullptr;
};
