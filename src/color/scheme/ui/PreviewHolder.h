#pragma once

#include "widgets/TransparentPanel.h"

#include <wx/thread.h>
#include <wx/timer.h>

#include <set>
#include <vector>

class CPreviewPanel;
class CTheme;

// The strip of phone-screen previews on the colour-scheme tab: one preview window per preview screen of
// the theme in a row, two of them in view, slid by one preview with a short animation. While the user
// drags a colour on the tab's wheel, the strip's own thread re-renders the visible previews in cycles of
// at least 1000 / UPDATE_PREVIEW_FRAMES_PER_SECOND ms, each preview on a short-lived worker thread; the
// renderings reach the windows as posted events, so no window is touched off the main thread.
class PreviewHolder : public CTransparentPanel, public wxThread
{
public:
    class CPreviewWorkerThread;

    static const int UPDATE_PREVIEW_FRAMES_PER_SECOND;
    // The gap between two previews in the row, and the pixels one slide tick moves at most.
    static const int PREVIEW_GAP;
    static const int SLIDE_STEP;
    static const int SLIDE_TICK_MILLIS;

    PreviewHolder(wxWindow* parent, int id, CTheme* theme, const wxPoint& pos, const wxSize& size);
    // Stops the background rendering, waiting for the cycle under way, before the windows go.
    ~PreviewHolder() override;

    // The two visible previews fetch their bitmaps, rendered afresh when render is true. Main thread.
    void UpdatePreviews(bool render);
    // Adds the visible previews to those the background cycles render.
    void StartUpdatePreviews();
    // Empties the queue, cuts the cycle under way short and waits until its workers have stopped;
    // renderings they posted and the windows have not shown yet are dropped.
    void StopUpdatePreviews();
    // Slides the row towards the first preview; returns the number still hidden on the left.
    int MoveLeft();
    // Slides the row towards the last preview; returns the number still hidden on the right.
    int MoveRight();

    int GetCount() const { return m_count; }
    int GetFirst() const { return m_first; }
    int GetStep() const { return m_step; }
    bool IsRunning() const { return m_running; }
    CPreviewPanel* GetPreview(int index) const { return m_previews[index]; }
    std::set<int> GetQueue();

    // True while a slide runs.
    bool m_bMoving = false;

protected:
    // Renders preview index on a worker thread; the preview posts the result to its window.
    virtual void RenderPreview(int index);
    // Ends the background rendering and waits for the strip's thread; a subclass that renders calls it
    // in its own destructor.
    void StopThread();
    wxThread::ExitCode Entry() override;

private:
    void BuildPreviews(const wxSize& size);
    // Starts a slide of m_step + PREVIEW_GAP pixels after rendering the preview that comes into view.
    void StartSlide(int direction, int incoming);
    // Waits until the worker ended or the cycle is aborted.
    void WaitForWorker(CPreviewWorkerThread* worker);
    void SetCycleBusy(bool busy);
    bool IsStopping();
    // Rests until the monotonic time in ms, or until the strip's thread is asked to end.
    void RestUntil(int64_t millis);
    // Drops the renderings posted to the preview that it has not shown yet. Main thread, no worker running.
    static void DropPostedRenderings(CPreviewPanel* preview);
    // Marks the worker ended and wakes the cycle waiting for it.
    void OnWorkerFinished(CPreviewWorkerThread* worker);

    void OnTimer(wxTimerEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent& event);

    std::vector<CPreviewPanel*> m_previews;
    CTheme* m_pTheme;
    int m_count = 0;
    int m_first = 0;
    int m_step = 0;
    wxTimer m_slideTimer;
    int m_remaining = 0;
    int m_direction = 1; // 0: the row moves right, 1: it moves left
    std::set<int> m_queue;
    wxMutex m_queueMutex;
    bool m_running = false;
    // The abort flag and the workers' ends are signalled under the abort mutex.
    bool m_abort = false;
    // A cycle has workers under way.
    bool m_cycleBusy = false;
    // The strip's thread is asked to end: it rests no more.
    bool m_stopping = false;
    wxMutex m_abortMutex;
    wxCondition m_abortCondition{m_abortMutex};

    wxDECLARE_EVENT_TABLE();
};

// The worker that renders one preview for one background cycle.
class PreviewHolder::CPreviewWorkerThread : public wxThread
{
public:
    CPreviewWorkerThread(PreviewHolder* holder, int index);

    // True once Entry has returned; read under the holder's abort mutex.
    bool m_finished = false;

protected:
    wxThread::ExitCode Entry() override;

private:
    PreviewHolder* m_pHolder;
    int m_index;
};
