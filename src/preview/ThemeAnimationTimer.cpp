#include "preview/ThemeAnimationTimer.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "preview/FrameGrabberManager.h"
#include "theme/FrameSourceTheme.h"

#include <wx/timer.h>

#include <algorithm>

namespace
{

CThemeAnimationTimer* s_pInstance = nullptr;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CThemeAnimationTimer, wxEvtHandler)
    EVT_TIMER(CThemeAnimationTimer::TIMER_ID, CThemeAnimationTimer::OnTimer)
wxEND_EVENT_TABLE();
// clang-format on

CThemeAnimationTimer* CThemeAnimationTimer::Instance()
{
    // Lives until the process ends.
    if (!s_pInstance)
    {
        s_pInstance = new CThemeAnimationTimer;
        CFrameSourceTheme::SetGoneHandler(&CThemeAnimationTimer::ForgetTheme);
    }
    return s_pInstance;
}

void CThemeAnimationTimer::ForgetTheme(const CFrameSourceTheme* theme)
{
    if (s_pInstance && s_pInstance->m_pTheme == theme)
        s_pInstance->m_pTheme = nullptr;
}

CThemeAnimationTimer::CThemeAnimationTimer(TimeSource now)
    : m_timer(std::make_unique<wxTimer>(this, TIMER_ID)), m_now(std::move(now))
{
}

CThemeAnimationTimer::~CThemeAnimationTimer() = default;

void CThemeAnimationTimer::Subscribe(wxEvtHandler* handler)
{
    if (std::find(m_subscribers.begin(), m_subscribers.end(), handler) == m_subscribers.end())
        m_subscribers.push_back(handler);
    if (!m_timer->IsRunning())
    {
        m_timer->Start(TIMER_INTERVAL, wxTIMER_CONTINUOUS);
        m_lastTick = m_now();
    }
}

void CThemeAnimationTimer::Unsubscribe(wxEvtHandler* handler)
{
    m_subscribers.erase(std::remove(m_subscribers.begin(), m_subscribers.end(), handler),
                        m_subscribers.end());
    if (m_subscribers.empty())
        m_timer->Stop();
}

bool CThemeAnimationTimer::IsRunning() const
{
    return m_timer->IsRunning();
}

void CThemeAnimationTimer::OnTimer(wxTimerEvent& event)
{
    UpdateFrameGrabbers();
    if (m_paused)
        return;
    for (wxEvtHandler* subscriber : m_subscribers)
    {
        if (subscriber)
            subscriber->AddPendingEvent(event);
    }
}

void CThemeAnimationTimer::UpdateFrameGrabbers()
{
    if (!m_pTheme)
        return;
    const int64_t now = m_now();
    const int64_t elapsed = now - m_lastTick;
    m_lastTick = now;
    if (elapsed > MAX_STEP)
        return;

    CFrameSourceTheme* theme = m_pTheme;
    FrameGrabberManager* manager = theme->GetFrameGrabberManager();
    if (!manager)
        return;
    for (const CImageFile* image : theme->GetAnimatedImageFiles())
    {
        try
        {
            // Through the wrapper, so the step never runs inside a preview thread's call.
            manager->GetFrameGrabber(image, true)->UpdateTime(static_cast<long>(elapsed));
        }
        catch (const FrameGrabber::init_failed&)
        {
            // The file keeps an empty source; its failure is taken below.
        }
        // Reported once, whoever made the request that failed: a preview thread cannot show it. The error
        // box runs an event loop in which the theme may be replaced: then this tick is over.
        const wxString failure = manager->TakeFailure(image);
        if (!failure.empty())
        {
            Host::ReportError(failure, GetTextString(TextId::PRODUCT_TITLE));
            if (m_pTheme != theme)
                return;
        }
    }
}
