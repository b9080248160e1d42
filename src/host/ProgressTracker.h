#pragma once

#include <wx/string.h>

#include <cstdint>
#include <functional>

class wxEventLoopBase;

// The clock that progress reporting reads: milliseconds that never go back.
namespace ProgressClock
{
using Clock = int64_t (*)();
int64_t Now();
// A test installs a clock it moves itself; null puts the steady clock back.
void Set(Clock clock);
} // namespace ProgressClock

// What long work reports its progress to: a running total that grows by steps, each with an optional line of
// text. Whoever makes the implementation chooses the scale. Work that runs on a worker thread may offer the
// user a Cancel and have the program wait, with the progress shown, until it is done.
class CProgressTracker
{
public:
    CProgressTracker() = default;
    virtual ~CProgressTracker() = default;
    CProgressTracker(const CProgressTracker&) = delete;
    CProgressTracker& operator=(const CProgressTracker&) = delete;

    // Adds increment (which may be negative) to the total and reports the new total with text.
    bool Step(int increment, const wxString& text);
    // Shows position and, when not empty, text; true when the position was taken.
    virtual bool UpdateProgress(int position, const wxString& text) = 0;

    // Offers the user a Cancel, which calls cancel on the main thread (once).
    virtual void OfferCancel(std::function<void()> cancel);
    // Runs the program's events, the progress shown, until Done is called (by one of those events); at once
    // when it was called before.
    virtual void RunUntilDone();
    virtual void Done();

    int GetTotal() const { return m_nTotal; }

protected:
    // The user cancels: the cancel offered runs, the first time.
    void RequestCancel();
    bool IsDone() const { return m_bDone; }

private:
    int m_nTotal = 0;
    std::function<void()> m_cancel;
    bool m_bDone = false;
    wxEventLoopBase* m_pLoop = nullptr;
};
