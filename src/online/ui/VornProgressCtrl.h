#pragma once

#include "widgets/TransparentPanel.h"

#include <wx/bitmap.h>
#include <wx/timer.h>

#include <memory>
#include <vector>

class CVornActionEvent;
class wxMutex;

// The small spinning wheel that tells the user the online service is busy: it counts the transfers that
// announce their start (action 245) and end (246) and turns while at least one runs.
class CVornProgressCtrl : public CTransparentPanel
{
public:
    static const int NBR_FRAMES = 31;
    static const wxSize FRAME_SIZE;
    static const int TIMER_ID = 5123;
    static const int TIMER_PERIOD = 200; // milliseconds between frames

    CVornProgressCtrl(wxWindow* parent, const wxPoint& pos);
    ~CVornProgressCtrl() override;

    // A service operation started (true) or ended (false).
    void Start(bool start);
    // Turns the wheel on or off without touching the busy count.
    void StartAnimation(bool start);
    // Showing turns the wheel on while operations run; hiding turns it off.
    bool Show(bool show = true) override;

    int GetFrameIndex() const { return _frameIndex; }
    int GetBusyCount() const { return _busyCount; }
    bool IsAnimating() const { return _animating; }
    // The frames cut from the wheel picture, cut when a wheel first turns or they are asked for; empty when
    // it could not be loaded.
    static const std::vector<wxBitmap>& GetFrames()
    {
        PrepareFrames();
        return _pBitmaps;
    }

    void OnStart(CVornActionEvent& event);
    void OnStop(CVornActionEvent& event);
    void OnUpdateTimer(wxTimerEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

private:
    static void PrepareFrames();
    // Guards every change of a busy count, for all wheels.
    static wxMutex& Mutex();
    void StopAndErase();

    std::unique_ptr<wxTimer> _timer;
    int _frameIndex = 0;
    int _busyCount = 0;
    bool _animating = false;

    static std::vector<wxBitmap> _pBitmaps;
    static bool preparedBitmaps;

    wxDECLARE_EVENT_TABLE();
};
