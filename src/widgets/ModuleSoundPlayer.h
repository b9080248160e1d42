#pragma once

#include "widgets/SoundPlayer.h"

#include <memory>

class wxWindow;

// The program's sound player: the toolkit's media control (CMediaSoundPlayer) from the media module next to
// the program, opened at the first Load, so that neither the start-up nor a window with a player pays for
// loading the media framework. Without the module nothing plays: Load fails and CanPlay says why.
class CModuleSoundPlayer : public CSoundPlayer
{
public:
    // The media module's name, and the function in it that makes a player on a window.
    static const wxString MODULE_NAME;
    static const char* const MODULE_FACTORY;

    // parent: the window the media control is made on; module: the media module's name.
    explicit CModuleSoundPlayer(wxWindow* parent, const wxString& module = MODULE_NAME);
    ~CModuleSoundPlayer() override;

    bool Load(const wxString& path) override;
    bool Play() override;
    bool Stop() override;
    bool IsStopped() const override;
    long long GetLength() const override;
    long long GetPosition() const override;
    bool CanPlay() const override { return !m_bMissing; }

private:
    wxWindow* m_pParent;
    wxString m_module;
    // The module's player: null until the first load, and when the module is missing.
    std::unique_ptr<CSoundPlayer> m_player;
    bool m_bMissing = false;
};
