#pragma once

#include <wx/string.h>

#include <functional>

// What the sound property panel and the service's sound player need of a sound player: load a file, which
// is reported when ready, then play and stop it, and tell the sound's length and the playback position;
// the end of playback is reported too, and so is a playback that fails on the way (a format nothing can
// decode, no audio device). The program plays through the toolkit's media control, in a module of its own
// (CModuleSoundPlayer); tests give the windows a player of their own.
class CSoundPlayer
{
public:
    using Callback = std::function<void()>;

    virtual ~CSoundPlayer() = default;

    // Who hears that a loaded file is ready to play, that playback has finished, and that loading or
    // playing failed after it had begun.
    void SetCallbacks(Callback loaded, Callback finished, Callback failed)
    {
        m_loaded = std::move(loaded);
        m_finished = std::move(finished);
        m_failed = std::move(failed);
    }

    // Starts loading the file at the absolute path; false when the player cannot take it.
    virtual bool Load(const wxString& path) = 0;
    virtual bool Play() = 0;
    virtual bool Stop() = 0;
    // True unless a sound is playing or paused.
    virtual bool IsStopped() const = 0;
    // The loaded sound's length and the playback position, in milliseconds; 0 while unknown.
    virtual long long GetLength() const = 0;
    virtual long long GetPosition() const = 0;
    // False when there is nothing to play with (the program's media module is missing): every Load fails.
    virtual bool CanPlay() const { return true; }
    // The text that tells a user why a Load failed: the file is no sound the player can take, or there is
    // nothing to play with.
    unsigned long LoadFailureTextId() const;

protected:
    void NotifyLoaded()
    {
        if (m_loaded)
            m_loaded();
    }
    void NotifyFinished()
    {
        if (m_finished)
            m_finished();
    }
    void NotifyFailed()
    {
        if (m_failed)
            m_failed();
    }

private:
    Callback m_loaded;
    Callback m_finished;
    Callback m_failed;
};
