#include "Watchdog.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int STACK_DEPTH = 64;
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

void CWatchdog::Watch(std::chrono::milliseconds limit)
{
    const auto start = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(m_mutex);
    m_stop.wait_for(lock, limit, [this] { return m_bStopping || m_bExpired; });
    if (m_bStopping)
        return;
    const auto waited =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    const std::string heading =
        "aborted: time limit reached\nmain thread after " + std::to_string(waited.count()) + " s:\n";
    g_stackFile = open(m_transcript.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    WriteText(g_stackFile, heading.c_str());
    pthread_kill(m_main, SIGUSR2);
    const auto until = std::chrono::steady_clock::now() + STACK_WAIT;
    while (!g_stackWritten && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(STACK_POLL);
    close(g_stackFile);
    std::_Exit(3);
}
