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
// status 3.
class CWatchdog
{
public:
    CWatchdog(const std::string& transcript, std::chrono::milliseconds limit);
    ~CWatchdog();

    // Ends the run now, as when its time is up: for a step that has waited longer than a step may.
    void Expire();

private:
    void Watch(std::chrono::milliseconds limit);

    std::string m_transcript;
    pthread_t m_main;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_bStopping = false;
    bool m_bExpired = false;
    std::thread m_thread;
};
