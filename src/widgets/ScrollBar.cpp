/*
 * Keeps a thumb and a target panel in step. SetScrollBar turns content sizes into thumb geometry
 * and per-step amounts; the arrows, track clicks and Scroll then go through MoveThumb, which moves
 * the thumb by steps and the target by the same steps with the sign reversed. Dragging works the
 * other way round: the thumb is placed freely and ScrollTargetPanel(0) derives the target's place
 * from it. Thumb positions count from the track's top, just below the up arrow, while mouse and
 * paint coordinates count from the bar's top.
 */
#include "widgets/ScrollBar.h"

#include "widgets/Clock.h"
#include "widgets/ImageFactory.h"
#include "widgets/PushButton.h"
#include "widgets/ScrolledBackgroundPanel.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <cmath>

namespace
{
// The arrows' clicks reach this bar as command events, and the event table tells them apart by
// these ids.
constexpr int UP_ID = 5120;
constexpr int DOWN_ID = 5121;
constexpr VK::Rect SLIDER_MARGINS{1, 3, 1, 3};
// The grip is centred on the thumb by this much above its middle.
constexpr int GRIP_X = 5;
constexpr int GRIP_HALF = 9;

// Half away from zero, as positions become pixels.
int Round(double value)
{
    // The cast cuts towards zero, so the half takes the value's own sign: 7.5 gives 8 and -7.5
    // gives -8, and a step up covers as many pixels as a step down.
    return static_cast<int>(value < 0 ? value - 0.5 : value + 0.5);
}
} // namespace

const wxSize CScrollBar::SCROLL_BUTTON_SIZE(20, 20);

wxBEGIN_EVENT_TABLE(CScrollBar, CTransparentPanel)
    EVT_PAINT(CScrollBar::OnPaint)
    EVT_ERASE_BACKGROUND(CScrollBar::OnEraseBackground)
    EVT_LEFT_UP(CScrollBar::OnMouseUpEvent)
    EVT_LEFT_DOWN(CScrollBar::OnMouseDownEvent)
    EVT_LEFT_DCLICK(CScrollBar::OnMouseDownEvent)
    EVT_MOTION(CScrollBar::OnMouseMove)
    EVT_KILL_FOCUS(CScrollBar::OnKillFocus)
    EVT_LEAVE_WINDOW(CScrollBar::OnMouseLeave)
    EVT_BUTTON(UP_ID, CScrollBar::OnScrollUp)
    EVT_BUTTON(DOWN_ID, CScrollBar::OnScrollDown)
    EVT_SIZE(CScrollBar::OnSize)
    EVT_MOUSE_CAPTURE_LOST(CScrollBar::OnMouseCaptureLost)
wxEND_EVENT_TABLE()

                            CScrollBar::CScrollBar(wxWindow* parent, int id, const wxPoint& pos,
                                                   const wxSize& size)
    : CTransparentPanel(parent, id, pos, size, wxWANTS_CHARS)
{
    const int height = GetClientSize().y;
    MakeTrackBackground();
    m_pDownArrow = new CPushButton(this, DOWN_ID, wxString(), "gui_hej_scroll_bar_down",
                                   wxPoint(0, height - SCROLL_BUTTON_SIZE.y), SCROLL_BUTTON_SIZE,
                                   CButton::FLAG_OVER_IMAGE);
    m_pUpArrow = new CPushButton(this, UP_ID, wxString(), "gui_scroll_bar_up", wxPoint(0, 0),
                                 SCROLL_BUTTON_SIZE, CButton::FLAG_OVER_IMAGE);
    m_nTrackLength = height - m_pUpArrow->GetSize().y - m_pDownArrow->GetSize().y;
    m_gripOver = ImageFactory::LoadSkin("gui_scroll_thumb_over");
    m_gripPressed = ImageFactory::LoadSkin("gui_scroll_thumb_pressed");
    m_gripNormal = ImageFactory::LoadSkin("gui_scroll_thumb_normal");
}

CScrollBar::~CScrollBar()
{
    // The toolkit does not allow a window to be destroyed while it holds the mouse, which it does
    // during a drag.
    if (HasCapture())
        ReleaseMouse();
}

void CScrollBar::SetScrollBar(int position, int visibleSize, int totalSize, int steps, int lineSteps,
                              int pageSteps)
{
    // Measured from the present client height, so after a resize this must be called again before
    // the thumb fits. The target is not moved here.
    const double track = GetClientSize().y - m_pUpArrow->GetSize().y - m_pDownArrow->GetSize().y;
    m_nTrackLength = static_cast<int>(track);
    m_nVisibleSize = visibleSize;
    m_nLineSteps = lineSteps;
    m_nPageSteps = pageSteps;
    if (totalSize <= visibleSize || visibleSize < 0 || steps <= 0 || track <= 0)
    {
        // Nothing to scroll: the thumb fills the track and a step moves nothing.
        m_dThumbPosition = 0.0;
        m_dThumbLength = std::max(track, 0.0);
        m_dTrackPerStep = 0.0;
        m_dContentPerStep = 0.0;
    }
    else
    {
        // A bar 200 high has a track of 160. With 200 of 800 content pixels visible the thumb is
        // 40 long, position 200 puts it at 40, and it can travel 120. Over 60 steps that is 2
        // track pixels and 10 content pixels per step.
        m_dThumbLength = visibleSize * track / totalSize;
        m_dThumbPosition = std::clamp(track * position / totalSize, 0.0, track - m_dThumbLength);
        m_dTrackPerStep = (track - m_dThumbLength) / steps;
        m_dContentPerStep = static_cast<double>(totalSize - visibleSize) / steps;
        // Both per-step amounts are positive here; each is raised to the minimum keeping their ratio.
        if (m_dContentPerStep < MIN_STEP_PIXELS)
        {
            m_dTrackPerStep = m_dTrackPerStep / m_dContentPerStep * MIN_STEP_PIXELS;
            m_dContentPerStep = MIN_STEP_PIXELS;
        }
        // Continuing that example, 2 track pixels become 5 and 10 content pixels become 25, so 24
        // steps already cover the range. This can only raise the content amount, so the minimum
        // set just before still holds.
        if (m_dTrackPerStep < MIN_STEP_PIXELS)
        {
            m_dContentPerStep = m_dContentPerStep / m_dTrackPerStep * MIN_STEP_PIXELS;
            m_dTrackPerStep = MIN_STEP_PIXELS;
        }
    }
    // The slider pictures are made for this exact thumb length, so they are rebuilt whenever it
    // may have changed.
    const wxSize slider(SCROLL_BAR_WIDTH, Round(m_dThumbLength));
    m_sliderOver = ImageFactory::CreateNineSlice("gui_scroll_slider_over", slider, SLIDER_MARGINS);
    m_sliderPressed = ImageFactory::CreateNineSlice("gui_scroll_slider_pressed", slider, SLIDER_MARGINS);
    m_sliderNormal = ImageFactory::CreateNineSlice("gui_scroll_slider_normal", slider, SLIDER_MARGINS);
}

void CScrollBar::Scroll(int steps)
{
    MoveThumb(steps);
    Refresh();
}

void CScrollBar::ScrollTargetPanel(int steps)
{
    // A null target or one of another class gives null: the thumb still moves, but nothing
    // scrolls.
    auto* target = wxDynamicCast(m_pTargetPanel, CScrolledBackgroundPanel);
    if (!target)
        return;
    // The offset is 0 at the start of the content and negative once scrolled down. Positive steps
    // therefore bring the content back towards its start, opposite to MoveThumb.
    const int offset = target->GetScrollOffset(wxVERTICAL);
    const int height = target->GetSize().y;
    const int distance = Round(steps * m_dContentPerStep);
    int dy = 0;
    if (steps > 0)
    {
        // Stops exactly at the start: from offset -30 a distance of 50 is cut to 30.
        dy = offset + distance <= 0 ? distance : -offset;
    }
    else if (steps < 0)
    {
        // The lowest offset shows the target's end at the bottom of the visible area (never below 0).
        const int lowest = std::min(m_nVisibleSize - height, 0);
        // With 200 visible of a target 800 high the lowest offset is -600, so from -590 a distance
        // of -25 is cut to -10.
        dy = offset + distance < lowest ? lowest - offset : distance;
    }
    else
    {
        // The thumb's share of the track is applied to the target's full height: at 40 of 160 with
        // a height of 800 the content goes to offset -200, whatever it was before. The thumb's
        // last place, 120, gives -600, the lowest offset.
        const int follow = m_nTrackLength > 0 ? Round(height * m_dThumbPosition / m_nTrackLength) : 0;
        dy = -follow - offset;
    }
    if (dy == 0)
        return;
    target->ScrollWindow(0, dy, nullptr);
    // Paints at once instead of waiting for the event loop, so the content keeps up with a drag.
    target->Update();
}

void CScrollBar::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DrawBackground(dc, &GetUpdateRegion());
    const int top = m_pUpArrow->GetSize().y;
    if (m_trackBackground.IsOk())
        dc.DrawBitmap(m_trackBackground, 0, SCROLL_BUTTON_SIZE.y, true);
    else
        DrawPlainTrack(dc);

    // A drag alone is not enough for the pressed look: leaving the window clears the hover until
    // the next move sets it again.
    const bool pressed = m_bDragging && m_bHover;
    const wxBitmap& slider = pressed ? m_sliderPressed : m_bHover ? m_sliderOver : m_sliderNormal;
    const wxBitmap& grip = pressed ? m_gripPressed : m_bHover ? m_gripOver : m_gripNormal;
    const int thumbY = top + Round(m_dThumbPosition);
    if (slider.IsOk())
        dc.DrawBitmap(slider, 0, thumbY, true);
    else
        DrawPlainThumb(dc, thumbY, Round(m_dThumbLength));
    if (grip.IsOk())
    {
        // A thumb 40 long at position 40 spans 60 to 100 in the window, so the grip is drawn from
        // 71, 9 above the middle.
        const int gripY = static_cast<int>(Round(m_dThumbLength * 0.5) + top + m_dThumbPosition - GRIP_HALF);
        dc.DrawBitmap(grip, GRIP_X, gripY, true);
    }
}

void CScrollBar::OnMouseUpEvent(wxMouseEvent& event)
{
    if (!m_bDragging)
    {
        event.Skip();
        return;
    }
    if (HasCapture())
        ReleaseMouse();
    m_bDragging = false;
    Refresh();
}

void CScrollBar::OnMouseDownEvent(wxMouseEvent& event)
{
    const wxPoint at = event.GetPosition();
    // Taken relative to the track, as ThumbRect is.
    const wxPoint inTrack(at.x, at.y - SCROLL_BUTTON_SIZE.y);
    if (ThumbRect().Contains(inTrack))
    {
        m_bDragging = true;
        // Holds the arrow's height as well as the grabbed point within the thumb. Pressing at 70
        // with the thumb at 40 stores 30, so moving the mouse to 80 puts the thumb at 50 without a
        // jump.
        m_nDragOffset = at.y - Round(m_dThumbPosition);
        if (!HasCapture())
            CaptureMouse();
    }
    else if (inTrack.y >= Round(m_dThumbPosition))
    {
        // The thumb itself was ruled out above, so a click level with its top or lower pages
        // towards the end.
        MoveThumb(m_nPageSteps);
    }
    else
    {
        MoveThumb(-m_nPageSteps);
    }
    Refresh();
}

void CScrollBar::OnMouseMove(wxMouseEvent& event)
{
    const wxPoint at = event.GetPosition();
    if (m_bDragging)
    {
        m_bHover = true;
        // The bounds given to clamp must be in order, so a thumb longer than the track yields 0
        // and not a negative limit.
        const double lowest = std::max(m_nTrackLength - m_dThumbLength, 0.0);
        m_dThumbPosition = std::clamp(static_cast<double>(at.y - m_nDragOffset), 0.0, lowest);
        ScrollTargetPanel(0);
        Refresh();
        Update();
        return;
    }
    m_bHover = ThumbRect().Contains(at.x, at.y - SCROLL_BUTTON_SIZE.y);
    Refresh();
}

void CScrollBar::OnKillFocus(wxFocusEvent&)
{
}

void CScrollBar::OnMouseLeave(wxMouseEvent&)
{
    if (!m_bHover)
        return;
    m_bHover = false;
    Refresh();
}

void CScrollBar::OnScrollUp(wxCommandEvent& event)
{
    MoveThumb(-ArrowSteps(event));
    Refresh();
}

void CScrollBar::OnScrollDown(wxCommandEvent& event)
{
    MoveThumb(ArrowSteps(event));
    Refresh();
}

// The owner sets the bar up again after a resize; here only the arrow and the track picture follow.
void CScrollBar::OnSize(wxSizeEvent&)
{
    const int height = GetClientSize().y;
    m_pDownArrow->Move(m_pDownArrow->GetPosition().x, height - SCROLL_BUTTON_SIZE.y);
    if (!m_trackBackground.IsOk() || m_trackBackground.GetHeight() != height - SCROLL_BUTTON_SIZE.y)
        MakeTrackBackground();
}

void CScrollBar::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so only the drag state is dropped; releasing the mouse here
    // would be an error.
    m_bDragging = false;
    Refresh();
}

void CScrollBar::MoveThumb(int steps)
{
    const double moved = m_dThumbPosition + steps * m_dTrackPerStep;
    if (steps < 0)
        m_dThumbPosition = std::max(0.0, moved);
    else
        m_dThumbPosition = std::min(m_nTrackLength - m_dThumbLength, moved);
    // Thumb and target are each held to their own limits, the target's in ScrollTargetPanel.
    ScrollTargetPanel(-steps);
}

int CScrollBar::ArrowSteps(const wxCommandEvent& click) const
{
    // Client data is tested first because GetPressTime gives 0 without it, which would pass for a
    // very long hold. With 1 line step and 9 page steps, a held arrow goes from 1 to 5 steps per
    // click.
    if (click.GetClientData() && MonotonicMillis() - CPushButton::GetPressTime(click) > ARROW_SPEED_UP_MILLIS)
        return (m_nLineSteps + m_nPageSteps) / 2;
    return m_nLineSteps;
}

wxRect CScrollBar::ThumbRect() const
{
    return wxRect(0, Round(m_dThumbPosition), SCROLL_BAR_WIDTH, Round(m_dThumbLength));
}

void CScrollBar::MakeTrackBackground()
{
    // Reaches down behind the down arrow: a bar 200 high gets a picture of 180 for a track of 160,
    // and the arrow covers the rest.
    const wxSize size(SCROLL_BAR_WIDTH, GetClientSize().y - SCROLL_BUTTON_SIZE.y);
    m_trackBackground = ImageFactory::CreateNineSlice("gui_scroll_background", size, VK::Rect{0, 0, 0, 0});
}

// The looks used while the skin images are missing.
void CScrollBar::DrawPlainTrack(wxDC& dc) const
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(226, 232, 234)));
    dc.DrawRectangle(0, SCROLL_BUTTON_SIZE.y, SCROLL_BAR_WIDTH, std::max(m_nTrackLength, 0));
}

void CScrollBar::DrawPlainThumb(wxDC& dc, int y, int height) const
{
    // Follows the same three states as the slider pictures in OnPaint.
    const bool pressed = m_bDragging && m_bHover;
    const wxColour fill = pressed    ? wxColour(96, 120, 128)
                          : m_bHover ? wxColour(128, 152, 160)
                                     : wxColour(160, 178, 184);
    dc.SetPen(wxPen(fill.ChangeLightness(80)));
    dc.SetBrush(wxBrush(fill));
    dc.DrawRoundedRectangle(2, y, SCROLL_BAR_WIDTH - 4, height, 4);
}
