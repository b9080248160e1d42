/*
 * Plays a strip of pictures as a busy sign driven by the service's broadcast actions. The timer
 * runs from construction to destruction; transfer actions reach Start, which counts them and sets
 * the animating flag. That flag decides whether a tick advances the frame and whether a paint
 * draws it.
 */
#include "online/ui/VornProgressCtrl.h"

#include "online/VornEvents.h"
#include "widgets/ImageFactory.h"

#include <wx/dcclient.h>
#include <wx/thread.h>

namespace
{
using ActionFunction = void (wxEvtHandler::*)(CVornActionEvent&);

const wxString WHEEL_IMAGE = wxS("vorn_progress_wheel");
} // namespace

const wxSize CVornProgressCtrl::FRAME_SIZE(51, 51);
std::vector<wxBitmap> CVornProgressCtrl::_pBitmaps;
bool CVornProgressCtrl::preparedBitmaps = false;

// clang-format off
wxBEGIN_EVENT_TABLE(CVornProgressCtrl, CTransparentPanel)
    EVT_PAINT(CVornProgressCtrl::OnPaint)
    EVT_ERASE_BACKGROUND(CVornProgressCtrl::OnEraseBackground)
    EVT_TIMER(CVornProgressCtrl::TIMER_ID, CVornProgressCtrl::OnUpdateTimer)
    wx__DECLARE_EVT1(wxEVT_ACTION, CVornActionEvent::TRANSFER_STARTED,
                     wxEVENT_HANDLER_CAST(ActionFunction, CVornProgressCtrl::OnStart))
    wx__DECLARE_EVT1(wxEVT_ACTION, CVornActionEvent::TRANSFER_ENDED,
                     wxEVENT_HANDLER_CAST(ActionFunction, CVornProgressCtrl::OnStop))
wxEND_EVENT_TABLE();
// clang-format on

CVornProgressCtrl::CVornProgressCtrl(wxWindow* parent, const wxPoint& pos)
    : CTransparentPanel(parent, wxID_ANY, pos, FRAME_SIZE, wxTAB_TRAVERSAL)
{
    _timer = std::make_unique<wxTimer>(this, TIMER_ID);
    _timer->Start(TIMER_PERIOD);
    CVornEventManager::Subscribe(this);
}

CVornProgressCtrl::~CVornProgressCtrl()
{
    CVornEventManager::Unsubscribe(this);
    _timer->Stop();
}

void CVornProgressCtrl::PrepareFrames()
{
    if (preparedBitmaps)
        return;
    // Set before loading, so a missing or too small picture is tried once and not again at each
    // paint.
    preparedBitmaps = true;
    const wxBitmap wheel = ImageFactory::LoadSkin(WHEEL_IMAGE);
    // The strip must be at least 51 pixels wide and 31 * 51 = 1581 high; the last frame starts at
    // 1530.
    if (!wheel.IsOk() || wheel.GetWidth() < FRAME_SIZE.x || wheel.GetHeight() < NBR_FRAMES * FRAME_SIZE.y)
        return;
    for (int k = 0; k < NBR_FRAMES; ++k)
        _pBitmaps.push_back(wheel.GetSubBitmap(wxRect(wxPoint(0, FRAME_SIZE.y * k), FRAME_SIZE)));
}

wxMutex& CVornProgressCtrl::Mutex()
{
    static wxMutex mutex;
    return mutex;
}

void CVornProgressCtrl::Start(bool start)
{
    wxMutexLocker lock(Mutex());
    if (start)
    {
        if (_busyCount == 0)
            _animating = true;
        ++_busyCount;
        return;
    }
    // The test sees the count before the decrement: with two transfers running, the first end sees
    // 2 and leaves 1, the second sees 1, leaves 0 and stops the wheel.
    if (_busyCount-- == 1)
        StopAndErase();
}

void CVornProgressCtrl::StartAnimation(bool start)
{
    if (start)
        _animating = true;
    else
        StopAndErase();
}

// Start calls this with the mutex held, so it must not lock it again: a default wxMutex is not
// recursive.
void CVornProgressCtrl::StopAndErase()
{
    _animating = false;
    Refresh(true);
}

bool CVornProgressCtrl::Show(bool show)
{
    if (show && _busyCount > 0)
        _animating = true;
    else if (!show)
        StopAndErase();
    return CTransparentPanel::Show(show);
}

void CVornProgressCtrl::OnStart(CVornActionEvent&)
{
    Start(true);
}

void CVornProgressCtrl::OnStop(CVornActionEvent&)
{
    Start(false);
}

void CVornProgressCtrl::OnUpdateTimer(wxTimerEvent&)
{
    if (!_animating)
        return;
    _frameIndex = (_frameIndex + 1) % NBR_FRAMES;
    Refresh(true);
}

void CVornProgressCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DrawBackground(dc, &GetUpdateRegion());
    if (!_animating)
        return;
    PrepareFrames();
    if (_frameIndex < static_cast<int>(_pBitmaps.size()) && _pBitmaps[_frameIndex].IsOk())
        dc.DrawBitmap(_pBitmaps[_frameIndex], 0, 0, true);
}

// Left empty because OnPaint draws the background itself; erasing first would make the wheel
// flicker.
void CVornProgressCtrl::OnEraseBackground(wxEraseEvent&)
{
}
