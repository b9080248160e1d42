#pragma once

#include "widgets/SoundPlayer.h"

#include <vector>

// Plays nothing: records what a window asks and reports loading, the end and failures when the test says
// so; the test sets the length and the position the player tells.
class FakeSoundPlayer : public CSoundPlayer
{
public:
    bool Load(const wxString& path) override
    {
        m_loads.push_back(path);
        return m_acceptLoads;
    }
    bool Play() override
    {
        ++m_plays;
        if (m_acceptPlay)
            m_state = PLAYING;
        return m_acceptPlay;
    }
    bool Stop() override
    {
        ++m_stops;
        m_state = STOPPED;
        return true;
    }
    bool IsStopped() const override { return m_state == STOPPED; }
    long long GetLength() const override { return m_length; }
    long long GetPosition() const override { return m_position; }
    bool IsPlaying() const { return m_state == PLAYING; }

    // The media back end has the file ready.
    void FinishLoading() { NotifyLoaded(); }
    // The sound has played to its end.
    void FinishPlaying()
    {
        m_state = STOPPED;
        NotifyFinished();
    }
    // The back end gave up: no decoder for the format, no audio device.
    void FailPlaying()
    {
        m_state = STOPPED;
        NotifyFailed();
    }

    enum State
    {
        STOPPED,
        PLAYING
    };
    State m_state = STOPPED;
    bool m_acceptLoads = true;
    bool m_acceptPlay = true;
    long long m_length = 0;
    long long m_position = 0;
    std::vector<wxString> m_loads;
    int m_plays = 0;
    int m_stops = 0;
};
