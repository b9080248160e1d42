/*
 * Keeps a row of theme screen previews, two of them in view, and slides it sideways on a timer. A
 * background thread works in cycles, starting one worker per queued screen and joining them before
 * the next cycle. m_queueMutex guards the queue; m_abortMutex and its condition guard the abort,
 * stop and busy flags and the workers' finished marks. StopUpdatePreviews empties the queue and
 * cuts the cycle short, while UpdatePreviews draws directly in the caller's thread.
 */
#include "color/scheme/ui/PreviewHolder.h"

#include "editors/preview/PreviewPanel.h"
#include "theme/Theme.h"
#include "widgets/Clock.h"

#include <wx/app.h>
#include <wx/dcclient.h>

// clang-format off
wxBEGIN_EVENT_TABLE(PreviewHolder, CTransparentPanel)
    EVT_TIMER(wxID_ANY, PreviewHolder::OnTimer)
    EVT_PAINT(PreviewHolder::OnPaint)
    EVT_ERASE_BACKGROUND(PreviewHolder::OnErase)
wxEND_EVENT_TABLE();
// clang-format on

const int PreviewHolder::UPDATE_PREVIEW_FRAMES_PER_SECOND = 5;
const int PreviewHolder::PREVIEW_GAP = 8;
const int PreviewHolder::SLIDE_STEP = 80;
const int PreviewHolder::SLIDE_TICK_MILLIS = 85;

PreviewHolder::PreviewHolder(wxWindow* parent, int id, CTheme* theme, const wxPoint& pos, const wxSize& size)
    : CTransparentPanel(parent, id, pos, size, wxTAB_TRAVERSAL), wxThread(wxTHREAD_JOINABLE), m_pTheme(theme),
      m_slideTimer(this, wxID_ANY)
{
    // The previews must be complete before the thread starts, because workers index m_previews
    // without a lock.
    BuildPreviews(size);
    // Without a thread of its own the strip only redraws through UpdatePreviews.
    if (wxThread::Create() == wxTHREAD_NO_ERROR && Run() == wxTHREAD_NO_ERROR)
        m_running = true;
}

PreviewHolder::~PreviewHolder()
{
    StopThread();
}

void PreviewHolder::StopThread()
{
    if (!m_running)
        return;
    // Cancel the workers of the cycle under way at once rather than wait for their renderings,
    // and wake the strip's thread from its rest between two cycles.
    {
        wxMutexLocker lock(m_abortMutex);
        m_abort = true;
        m_stopping = true;
        m_abortCondition.Broadcast();
    }
    // Delete waits for the thread to end, so m_abortMutex must be free by now: the thread needs it
    // to finish its cycle.
    wxThread::Delete();
    m_running = false;
}

void PreviewHolder::BuildPreviews(const wxSize& size)
{
    m_count = m_pTheme ? m_pTheme->GetMaxPreviewScreen() : 0;
    int x = 0;
    for (int i = 0; i < m_count; ++i)
    {
        auto* preview = new CPreviewPanel(this, m_pTheme, i, wxPoint(x, 0), wxDefaultSize, 0);
        m_previews.push_back(preview);
        x += preview->GetSize().x + PREVIEW_GAP;
    }
    if (m_count == 0)
        return;
    const wxSize first = m_previews[0]->GetSize();
    m_step = first.x;
    // Centre two previews across the strip.
    const int spare = size.x - 2 * first.x - PREVIEW_GAP;
    // With a strip of 800 and previews of 300, spare is 192 and half 96, so the first two start at
    // 48 and 452 and 48 pixels stay free on the right. m_step becomes 396, which plus the gap is
    // the distance between neighbours. A negative spare makes both sides overhang equally.
    if (spare != 0)
    {
        const int half = spare / 2;
        x = half / 2;
        for (CPreviewPanel* preview : m_previews)
        {
            preview->Move(x, 0);
            x += preview->GetSize().x + PREVIEW_GAP + half;
        }
        m_step += half;
    }
    const int rest = size.y - first.y;
    if (rest > 0)
    {
        for (CPreviewPanel* preview : m_previews)
            preview->Move(preview->GetPosition().x, preview->GetPosition().y + rest / 2);
    }
    SetSize(GetSize().x, m_previews[0]->GetPosition().y + first.y);
}

void PreviewHolder::UpdatePreviews(bool render)
{
    for (int i = m_first; i < m_first + 2 && i < m_count; ++i)
        m_previews[i]->UpdateBitmap(render);
}

// Indices stay queued and are rendered anew cycle after cycle until StopUpdatePreviews clears
// them, even once the row has slid on; the set absorbs repeated calls.
void PreviewHolder::StartUpdatePreviews()
{
    if (!m_running)
        return;
    wxMutexLocker lock(m_queueMutex);
    for (int i = m_first; i < m_first + 2 && i < m_count; ++i)
        m_queue.insert(i);
}

void PreviewHolder::StopUpdatePreviews()
{
    if (m_running)
    {
        wxMutexLocker lock(m_queueMutex);
        m_queue.clear();
    }
    {
        wxMutexLocker lock(m_abortMutex);
        m_abort = true;
        m_abortCondition.Broadcast();
        // The cycle's workers stop between two drawing steps; once they have, no rendering of the
        // colours before the stop can reach a window any more.
        while (m_cycleBusy)
            m_abortCondition.Wait();
    }
    // This has to follow the wait, since a worker still drawing could post another rendering.
    for (CPreviewPanel* preview : m_previews)
        DropPostedRenderings(preview);
}

void PreviewHolder::DropPostedRenderings(CPreviewPanel* preview)
{
    preview->DeletePendingEvents();
    // The application would otherwise keep visiting the window for events it no longer has.
    if (wxTheApp)
        wxTheApp->RemovePendingEventHandler(preview);
}

std::set<int> PreviewHolder::GetQueue()
{
    wxMutexLocker lock(m_queueMutex);
    return m_queue;
}

void PreviewHolder::StartSlide(int direction, int incoming)
{
    m_bMoving = true;
    m_direction = direction;
    m_remaining = m_step + PREVIEW_GAP;
    // The incoming screen lies outside the two that UpdatePreviews keeps current, so it is brought
    // up to date before it comes into view.
    if (incoming >= 0 && incoming < m_count)
        m_previews[incoming]->UpdateBitmap(true);
    m_slideTimer.Start(SLIDE_TICK_MILLIS);
}

int PreviewHolder::MoveLeft()
{
    StartSlide(0, m_first - 1);
    --m_first;
    return m_first;
}

// Returns how many screens remain to the right: with five screens, moving from 0 to 1 leaves 5 - 1
// - 2 = 2. As with MoveLeft, 0 tells the caller that the end is reached.
int PreviewHolder::MoveRight()
{
    StartSlide(1, m_first + 2);
    ++m_first;
    return m_count - m_first - 2;
}

// A slide of 404 pixels takes five ticks of 80 and one of 4; the seventh tick finds nothing left,
// stops the timer and clears m_bMoving.
void PreviewHolder::OnTimer(wxTimerEvent&)
{
    if (m_remaining <= 0)
    {
        m_slideTimer.Stop();
        m_bMoving = false;
        return;
    }
    const int delta = std::min(m_remaining, SLIDE_STEP);
    const int dx = m_direction == 0 ? delta : -delta;
    for (CPreviewPanel* preview : m_previews)
    {
        preview->Move(preview->GetPosition().x + dx, preview->GetPosition().y);
        preview->ForceRefresh();
    }
    m_remaining -= delta;
    Refresh();
}

void PreviewHolder::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxRegion update = GetUpdateRegion();
    DrawBackground(dc, &update);
}

void PreviewHolder::OnErase(wxEraseEvent&)
{
}

void PreviewHolder::RenderPreview(int index)
{
    m_previews[index]->UpdateBitmap(true);
}

// The loop is needed because the condition is shared, so another worker's end wakes it too.
// m_finished is set under the same mutex, so no wake-up is lost.
void PreviewHolder::WaitForWorker(CPreviewWorkerThread* worker)
{
    wxMutexLocker lock(m_abortMutex);
    while (!worker->m_finished && !m_abort)
        m_abortCondition.Wait();
}

void PreviewHolder::SetCycleBusy(bool busy)
{
    wxMutexLocker lock(m_abortMutex);
    m_cycleBusy = busy;
}

void PreviewHolder::OnWorkerFinished(CPreviewWorkerThread* worker)
{
    wxMutexLocker lock(m_abortMutex);
    worker->m_finished = true;
    m_abortCondition.Broadcast();
}

wxThread::ExitCode PreviewHolder::Entry()
{
    const long cycleMillis = 1000 / UPDATE_PREVIEW_FRAMES_PER_SECOND;
    while (!TestDestroy() && !IsStopping())
    {
        const int64_t start = MonotonicMillis();
        std::vector<CPreviewWorkerThread*> workers;
        // Busy is raised before the queue is read, so that StopUpdatePreviews, having emptied the
        // queue, waits for a cycle that took the old entries.
        SetCycleBusy(true);
        {
            wxMutexLocker lock(m_queueMutex);
            for (int index : m_queue)
            {
                auto* worker = new CPreviewWorkerThread(this, index);
                if (worker->Create() != wxTHREAD_NO_ERROR || worker->Run() != wxTHREAD_NO_ERROR)
                {
                    // The index stays queued, so the next cycle tries again.
                    delete worker;
                    continue;
                }
                workers.push_back(worker);
            }
        }
        for (CPreviewWorkerThread* worker : workers)
        {
            WaitForWorker(worker);
            // Asks a worker still rendering to stop between its drawing steps, and waits for it.
            worker->Delete();
        }
        {
            // The workers are all joined by now; resetting the abort earlier would make the cycle
            // wait for the remaining ones in full.
            wxMutexLocker lock(m_abortMutex);
            m_abort = false;
            m_cycleBusy = false;
            m_abortCondition.Broadcast();
        }
        RestUntil(start + cycleMillis);
        for (CPreviewWorkerThread* worker : workers)
            delete worker;
    }
    wxMutexLocker lock(m_queueMutex);
    m_queue.clear();
    return 0;
}

bool PreviewHolder::IsStopping()
{
    wxMutexLocker lock(m_abortMutex);
    return m_stopping;
}

// The remaining time is computed anew after each wake-up, as broadcasts meant for other waiters
// end the wait early. A cycle that took longer than its 200 ms gets no rest.
void PreviewHolder::RestUntil(int64_t millis)
{
    wxMutexLocker lock(m_abortMutex);
    for (int64_t now = MonotonicMillis(); !m_stopping && now < millis; now = MonotonicMillis())
        m_abortCondition.WaitTimeout(static_cast<unsigned long>(millis - now));
}

PreviewHolder::CPreviewWorkerThread::CPreviewWorkerThread(PreviewHolder* holder, int index)
    : wxThread(wxTHREAD_JOINABLE), m_pHolder(holder), m_index(index)
{
}

wxThread::ExitCode PreviewHolder::CPreviewWorkerThread::Entry()
{
    m_pHolder->RenderPreview(m_index);
    m_pHolder->OnWorkerFinished(this);
    return 0;
}
