#include "host/DelayedProgress.h"

#include "host/Host.h"
#include "host/ProgressHost.h"
#include "host/ProgressTracker.h"

#include <chrono>

namespace
{
int64_t SteadyMillis()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

CDelayedProgress::Clock g_clock = SteadyMillis;
} // namespace

CDelayedProgress::CDelayedProgress(const wxString& message, int total)
    : m_message(message), m_total(total), m_start(g_clock())
{
}

CDelayedProgress::~CDelayedProgress() = default;

void CDelayedProgress::Step()
{
    ++m_done;
    if (!m_window && g_clock() - m_start > DELAY_MS)
        m_window = Host::Get<IProgressHost>().OpenProgress(m_message, m_total);
    if (m_window)
        m_window->UpdateProgress(m_done, wxString());
}

void CDelayedProgress::SetClock(Clock clock)
{
    g_clock = clock ? clock : SteadyMillis;
}
