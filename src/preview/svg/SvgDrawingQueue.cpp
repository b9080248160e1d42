#include "preview/svg/SvgDrawingQueue.h"

#include <wx/app.h>
#include <wx/module.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>

namespace
{
// The processors this program may run on.
int Processors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

class Queue
{
public:
    // A process that never cleaned the toolkit up (a fuzz target, a test) stops the queue as it ends.
    ~Queue() { Stop(); }

    void Post(std::function<void()> work)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_stopped)
            return;
        m_work.push_back(std::move(work));
        Take();
        // A thread for each run that may go at once, made when work first needs it.
        const size_t most = static_cast<size_t>(std::clamp(Processors() - 1, 1, 2));
        if (m_idle == 0 && m_threads.size() < most)
            m_threads.emplace_back([this] { Work(); });
        m_more.notify_one();
    }

    // Counts a call for the main thread, unless the queue has stopped.
    bool TakeCall()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (!m_stopped)
            Take();
        return !m_stopped;
    }

    void EndCall(std::chrono::microseconds spent)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_activity.mainThread += spent;
        End(1);
    }

    SvgDrawingQueue::Activity GetActivity()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_activity;
    }

    void Stop()
    {
        std::vector<std::thread> threads;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_stopped = true;
            End(m_work.size());
            m_work.clear();
            threads.swap(m_threads);
            m_idle = 0;
            m_more.notify_all();
        }
        for (std::thread& thread : threads)
            thread.join();
    }

private:
    void Work()
    {
        std::unique_lock<std::mutex> hold(m_lock);
        for (;;)
        {
            ++m_idle;
            m_more.wait(hold, [this] { return m_stopped || !m_work.empty(); });
            --m_idle;
            if (m_stopped)
                return;
            std::function<void()> work = std::move(m_work.front());
            m_work.pop_front();
            hold.unlock();
            work();
            work = nullptr; // what the work holds goes before the thread waits again
            hold.lock();
            End(1);
        }
    }

    // Under the lock.
    void Take()
    {
        ++m_activity.taken;
        ++m_activity.outstanding;
    }
    void End(size_t count)
    {
        if (count == 0)
            return;
        m_activity.outstanding -= static_cast<unsigned long>(count);
        m_activity.settled = std::chrono::steady_clock::now();
    }

    std::mutex m_lock;
    std::condition_variable m_more;
    std::deque<std::function<void()>> m_work;
    std::vector<std::thread> m_threads;
    size_t m_idle = 0;
    bool m_stopped = false;
    SvgDrawingQueue::Activity m_activity;
};

Queue& TheQueue()
{
    static Queue queue;
    return queue;
}

// Stops the queue while the toolkit is still there for the work that runs.
class SvgDrawingModule : public wxModule
{
public:
    bool OnInit() override { return true; }
    void OnExit() override { TheQueue().Stop(); }

private:
    wxDECLARE_DYNAMIC_CLASS(SvgDrawingModule);
};
wxIMPLEMENT_DYNAMIC_CLASS(SvgDrawingModule, wxModule);
} // namespace

void SvgDrawingQueue::Post(std::function<void()> work)
{
    TheQueue().Post(std::move(work));
}

void SvgDrawingQueue::PostToMainThread(std::function<void()> call)
{
    wxAppConsole* app = wxAppConsole::GetInstance();
    if (!app || !TheQueue().TakeCall())
        return;
    app->CallAfter(
        [call = std::move(call)]
        {
            const auto start = std::chrono::steady_clock::now();
            call();
            TheQueue().EndCall(std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - start));
        });
}

void SvgDrawingQueue::Stop()
{
    TheQueue().Stop();
}

SvgDrawingQueue::Activity SvgDrawingQueue::GetActivity()
{
    return TheQueue().GetActivity();
}
