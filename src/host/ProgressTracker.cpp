#include "host/ProgressTracker.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>

#include <memory>

bool CProgressTracker::Step(int increment, const wxString& text)
{
    m_nTotal += increment;
    return UpdateProgress(m_nTotal, text);
}

void CProgressTracker::OfferCancel(std::function<void()> cancel)
{
    m_cancel = std::move(cancel);
}

void CProgressTracker::RequestCancel()
{
    const std::function<void()> cancel = std::move(m_cancel);
    m_cancel = nullptr;
    if (cancel)
        cancel();
}

void CProgressTracker::RunUntilDone()
{
    if (m_bDone)
        return;
    const std::unique_ptr<wxEventLoopBase> loop(wxTheApp->GetTraits()->CreateEventLoop());
    m_pLoop = loop.get();
    loop->Run();
    m_pLoop = nullptr;
}

void CProgressTracker::Done()
{
    m_bDone = true;
    if (m_pLoop)
        m_pLoop->Exit();
}
