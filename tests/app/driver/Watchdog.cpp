#include "Watchdog.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int STACK_DEPTH = 128;
// How long the main thread is given to write down its stack before the process ends without it.
constexpr auto STACK_WAIT = std::chrono::seconds(5);
constexpr auto STACK_POLL = std::chrono::milliseconds(10);

int g_stackFile = -1;
std::atomic<bool> g_stackWritten{false};

void WriteText(int file, const char* text)
{
    if (write(file, text, std::strlen(text)) < 0)
        return;
}

// Runs on the main thread, wherever it is held, and keeps it there: nothing it writes after its stack may
// come between the stack and the end of the run.
[[noreturn]] void WriteMainStack(int)
{
    void* frames[STACK_DEPTH];
    const int depth = backtrace(frames, STACK_DEPTH);
    backtrace_symbols_fd(frames, depth, g_stackFile);
    g_stackWritten = true;
    for (;;)
        pause();
}
} // namespace

CWatchdog::CWatchdog(const std::string& transcript, std::chrono::milliseconds limit)
    : m_transcript(transcript), m_main(pthread_self())
{
    // The first backtrace loads the unwinder, which a signal handler must not be the first to do.
    void* frame = nullptr;
    backtrace(&frame, 1);
    std::signal(SIGUSR2, WriteMainStack);
    m_thread = std::thread([this, limit] { Watch(limit); });
}

CWatchdog::~CWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
    }
    m_stop.notify_one();
    m_thread.join();
}

void CWatchdog::Expire()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bExpired = true;
    }
    m_stop.notify_one();
}

void CWatchdog::Beat(std::chrono::milliseconds stall)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lastBeat = std::chrono::steady_clock::now();
        m_stall = stall;
    }
    m_stop.notify_one();
}

void CWatchdog::Still()
{
    Beat(std::chrono::milliseconds(0));
}

void CWatchdog::Watch(std::chrono::milliseconds limit)
{
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + limit;
    std::unique_lock<std::mutex> lock(m_mutex);
    std::string heading;
    while (heading.empty())
    {
        const auto now = std::chrono::steady_clock::now();
        const bool stalled = m_stall.count() > 0 && now - m_lastBeat >= m_stall;
        if (m_bStopping)
            return;
        if (stalled)
            heading = "aborted: no step could run for " +
                      std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now - m_lastBeat).count()) +
                      " s\n";
        else if (m_bExpired || now >= end)
            heading = "aborted: time limit reached\n";
        else
            m_stop.wait_until(lock, m_stall.count() > 0 ? std::min(end, m_lastBeat + m_stall) : end);
    }
    const auto waited =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    heading += "main thread after " + std::to_string(waited.count()) + " s:\n";
    g_stackFile = open(m_transcript.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    WriteText(g_stackFile, heading.c_str());
    pthread_kill(m_main, SIGUSR2);
    const auto until = std::chrono::steady_clock::now() + STACK_WAIT;
    while (!g_stackWritten && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(STACK_POLL);
    close(g_stackFile);
    std::_Exit(3);
}
