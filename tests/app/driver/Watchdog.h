#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>

// Ends a driver run whose time is up, from a thread of its own: a main thread held in a call that never
// returns fires none of its timers, so the run's own time limit could not end it. The transcript gets
// "aborted: time limit reached" and the main thread's call stack at that moment, and the process ends with
// status 3. The same happens when the steps, once they beat, stop beating for longer than a step may take:
// the main thread is then held where no step can run, and the transcript says for how long.
class CWatchdog
{
public:
    CWatchdog(const std::string& transcript, std::chrono::milliseconds limit);
    ~CWatchdog();

    // Ends the run now, as when its time is up: for a step that has waited longer than a step may.
    void Expire();
    // The steps have run (a tick of theirs came): from the first beat on, a pause between beats longer
    // than stall ends the run. Still stops the watch over the beats (no steps are left).
    void Beat(std::chrono::milliseconds stall);
    void Still();

private:
    void Watch(std::chrono::milliseconds limit);

    std::string m_transcript;
    pthread_t m_main;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_bStopping = false;
    bool m_bExpired = false;
    std::chrono::steady_clock::time_point m_lastBeat;
    std::chrono::milliseconds m_stall{0}; // none while the beats are not watched
    std::thread m_thread;
};
