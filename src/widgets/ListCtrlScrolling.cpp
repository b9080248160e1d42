// The list's scrolling: the scroll bar's geometry and drawing, the thumb, track clicks, the wheel,
// the keys and the arrows with their repeat timers.
#include "widgets/Button.h"
#include "widgets/ImageFactory.h"
#include "widgets/ListCtrl.h"
#include "widgets/MenuButton.h"

#include <wx/dcbuffer.h>
#include <wx/region.h>

#include <algorithm>

namespace
{
enum Direction
{
    UP = 0,
    DOWN = 1,
};

constexpr VK::Rect SLIDER_MARGINS{1, 3, 1, 3};

// Plain looks while the artwork is missing.
const wxColour PLAIN_TRACK(226, 230, 232);
const wxColour PLAIN_THUMB(150, 162, 168);
const wxColour PLAIN_THUMB_OVER(118, 134, 142);
const wxColour PLAIN_THUMB_PRESSED(92, 110, 118);

// Stretches the skin once and keeps the result for later paints, so the size of the first
// successful call stays. The size test passes over a track that has no height left, as in a very
// low list. While the bitmap is invalid, the next paint tries again.
void MakeIfMissing(wxBitmap& bitmap, const wxString& skin, const wxSize& size, const VK::Rect& margins)
{
    if (!bitmap.IsOk() && size.x > 0 && size.y > 0)
        bitmap = ImageFactory::CreateNineSlice(skin, size, margins);
}

void LoadIfMissing(wxBitmap& bitmap, const wxString& skin)
{
    if (!bitmap.IsOk())
        bitmap = ImageFactory::LoadSkin(skin);
}
} // namespace

void CListCtrl::StartScrolling(int direction)
{
    // Also guards the timers, which exist only when the list was built with a scroll bar.
    if (!HasScrollBar())
        return;
    if (direction == UP)
        m_pUpTimer->Start(SCROLL_TIMER_MILLIS, wxTIMER_CONTINUOUS);
    else if (direction == DOWN)
        m_pDownTimer->Start(SCROLL_TIMER_MILLIS, wxTIMER_CONTINUOUS);
    else
        return;
    // ScrollStep moves only while this is set; an unknown direction has returned before reaching
    // it.
    m_bScrolling = true;
}

void CListCtrl::StopScrolling(int direction)
{
    // The timers are tested because this may be called on a list without a scroll bar.
    if (direction == UP && m_pUpTimer)
        m_pUpTimer->Stop();
    else if (direction == DOWN && m_pDownTimer)
        m_pDownTimer->Stop();
    m_bScrolling = false;
}

// The track lies between the two arrows. For a client area of 200 by 240 with margins of 5 all
// round, it starts at (175, 25) and is 190 high: 240 less 10 for the margins and 40 for the
// arrows.
wxRect CListCtrl::GetScrollBarRect() const
{
    const wxSize client = GetClientSize();
    const VK::Rect& m = m_contentMargins;
    return wxRect(client.x - m.right - SCROLL_BAR_WIDTH, m.top + SCROLL_BUTTON_SIZE.y, SCROLL_BAR_WIDTH,
                  client.y - m.top - m.bottom - 2 * SCROLL_BUTTON_SIZE.y);
}

wxRect CListCtrl::GetScrollBarSliderRect() const
{
    wxRect thumb = GetScrollBarRect();
    const int count = GetItemCount();
    const int visible = GetVisibleCount();
    // Returning here also keeps the division by count - visible away from zero.
    if (count <= visible)
        return thumb;
    const int track = thumb.height;
    // The thumb takes the share of the track that the rows take of the items. With a track of 190,
    // 30 items and 12 rows it is 190 * 12 / 30 = 76 high; at first item 9 it moves down (190 - 76)
    // * 9 / 18 = 57, and at 18 by 114, flush with the end. Multiplying before dividing keeps the
    // whole-number results close.
    thumb.height = std::max(MIN_SCROLL_THUMB_HEIGHT, track * visible / count);
    thumb.y += (track - thumb.height) * m_nFirstVisible / (count - visible);
    return thumb;
}

void CListCtrl::DrawScrollBar(wxDC& dc)
{
    if (!HasScrollBar())
        return;
    const wxRect track = GetScrollBarRect();
    const wxRect thumb = GetScrollBarSliderRect();
    PrepareScrollBitmaps(track, thumb);

    // The track shows only above and below the thumb.
    wxRegion clip;
    const wxRect above(track.x, track.y, track.width, thumb.y - track.y);
    // GetBottom is the last pixel inside the rectangle, hence the + 1. A thumb from 25 with height
    // 76 ends at 100, so this part starts at 101 and, with the track ending at 214, is 114 high.
    const wxRect below(track.x, thumb.GetBottom() + 1, track.width, track.GetBottom() - thumb.GetBottom());
    if (!above.IsEmpty())
        clip.Union(above);
    if (!below.IsEmpty())
        clip.Union(below);
    if (!clip.IsEmpty())
    {
        dc.SetDeviceClippingRegion(clip);
        if (m_trackBackground.IsOk())
        {
            dc.DrawBitmap(m_trackBackground, track.GetPosition(), false);
        }
        else
        {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(PLAIN_TRACK));
            dc.DrawRectangle(track);
        }
        // Lifted before the thumb is drawn, which the region would otherwise cut away.
        dc.DestroyClippingRegion();
    }

    // Dragging goes before hovering, because the hover flag is not brought up to date during a
    // drag.
    const wxBitmap& slider = m_bDragging ? m_sliderPressed : m_bThumbHover ? m_sliderOver : m_sliderNormal;
    const wxBitmap& grip = m_bDragging ? m_gripPressed : m_bThumbHover ? m_gripOver : m_gripNormal;
    if (slider.IsOk())
    {
        dc.DrawBitmap(slider, thumb.GetPosition(), false);
    }
    else
    {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(m_bDragging     ? PLAIN_THUMB_PRESSED
                            : m_bThumbHover ? PLAIN_THUMB_OVER
                                            : PLAIN_THUMB));
        // Two pixels narrower on each side than the track, so 16 wide in a bar of 20.
        dc.DrawRoundedRectangle(thumb.Deflate(2, 0), 3);
    }
    if (grip.IsOk())
    {
        // Every look is centred by the normal grip's size.
        const wxSize centring = m_gripNormal.IsOk() ? m_gripNormal.GetSize() : grip.GetSize();
        dc.DrawBitmap(grip, thumb.x + (thumb.width - centring.x) / 2,
                      thumb.y + (thumb.height - centring.y) / 2, false);
    }
}

void CListCtrl::PrepareScrollBitmaps(const wxRect& track, const wxRect& thumb)
{
    MakeIfMissing(m_trackBackground, "gui_scroll_background", track.GetSize(), VK::Rect{0, 0, 0, 0});
    MakeIfMissing(m_sliderNormal, "gui_scroll_slider_normal", thumb.GetSize(), SLIDER_MARGINS);
    MakeIfMissing(m_sliderOver, "gui_scroll_slider_over", thumb.GetSize(), SLIDER_MARGINS);
    MakeIfMissing(m_sliderPressed, "gui_scroll_slider_pressed", thumb.GetSize(), SLIDER_MARGINS);
    LoadIfMissing(m_gripNormal, "gui_scroll_thumb_normal");
    LoadIfMissing(m_gripOver, "gui_scroll_thumb_over");
    LoadIfMissing(m_gripPressed, "gui_scroll_thumb_pressed");
}

void CListCtrl::OnPaint(wxPaintEvent&)
{
    // Created even when nothing will be drawn: a paint handler has to make a paint context, or
    // some platforms keep sending paint events.
    wxAutoBufferedPaintDC dc(this);
    if (!IsShown())
        return;
    DrawBackground(dc);
    DrawScrollBar(dc);
}

void CListCtrl::OnScrollUpTimer(wxTimerEvent&)
{
    ScrollStep(UP);
}

void CListCtrl::OnScrollDownTimer(wxTimerEvent&)
{
    ScrollStep(DOWN);
}

void CListCtrl::ScrollStep(int direction)
{
    // A refused step means the end is reached, so the repeat stops by itself. The flag makes a
    // tick that arrives after StopScrolling do nothing.
    if (m_bScrolling && !SetStartingIndex(m_nFirstVisible + (direction == UP ? -1 : 1)))
        StopScrolling(direction);
}

// A move past either end is refused whole. The wheel over the list is the list's alone: passed on, it
// would come back from the row it turned over and scroll the list twice, and reach the windows below.
void CListCtrl::OnMouseWheel(wxMouseEvent& event)
{
    // One notch away from the user, 120 / 120, lowers the first index by 1; a rotation of -240
    // raises it by 2. A turn smaller than one delta divides to 0 and leaves the position alone.
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL && event.GetWheelDelta() != 0)
        SetStartingIndex(m_nFirstVisible - event.GetWheelRotation() / event.GetWheelDelta());
}

void CListCtrl::OnKeyDown(wxKeyEvent& event)
{
    // Nothing after this call may touch the list: Enter leads to Choose, whose handler may destroy
    // it.
    HandleKey(event.GetKeyCode());
    event.Skip();
}

void CListCtrl::OnMouseDownEvent(wxMouseEvent& event)
{
    if (!HasScrollBar())
    {
        event.Skip();
        return;
    }
    const wxPoint at = event.GetPosition();
    const wxRect thumb = GetScrollBarSliderRect();
    if (thumb.Contains(at))
    {
        m_bDragging = true;
        // Remembers where on the thumb it was gripped, so that it does not jump to the pointer on
        // the first move: pressed at 90 with the thumb at 82, the offset is 8.
        m_nDragOffset = at.y - thumb.y;
        // With the capture, moves and the release reach the list even when the pointer leaves it.
        if (!HasCapture())
            CaptureMouse();
        Refresh();
    }
    else if (GetScrollBarRect().Contains(at))
    {
        const int count = GetItemCount();
        const int visible = GetVisibleCount();
        // Pages by one set of rows, limited to the ends because SetStartingIndex would refuse an
        // overshoot whole. With 30 items, 12 rows and item 9 first, a click above gives 0 and one
        // below gives 18 instead of 21.
        if (at.y < thumb.y)
            SetStartingIndex(std::max(0, m_nFirstVisible - visible));
        else
            SetStartingIndex(std::min(count - visible, m_nFirstVisible + visible));
    }
}

void CListCtrl::OnMouseMove(wxMouseEvent& event)
{
    if (!HasScrollBar())
    {
        event.Skip();
        return;
    }
    if (!m_bDragging)
    {
        const bool over = GetScrollBarSliderRect().Contains(event.GetPosition());
        // Repaints only when the pointer crosses the thumb's edge, not on every move.
        if (over != m_bThumbHover)
        {
            m_bThumbHover = over;
            Refresh();
        }
        return;
    }
    // A track no taller than the thumb leaves nothing to drag along.
    const int travel = GetScrollBarRect().height - GetScrollBarSliderRect().height;
    if (travel <= 0)
        return;
    // The reverse of GetScrollBarSliderRect. With the pointer at 90, a grip offset of 8 and the
    // track starting at 25, the offset is 57; of a travel of 114 over 18 hidden items that gives
    // 57 * 18 / 114 = 9. The clamp keeps the result between 0 and 18, a range SetStartingIndex
    // accepts.
    const int offset = event.GetPosition().y - m_nDragOffset - (m_contentMargins.top + SCROLL_BUTTON_SIZE.y);
    const int first = std::clamp(offset, 0, travel) * (GetItemCount() - GetVisibleCount()) / travel;
    if (first != m_nFirstVisible)
        SetStartingIndex(first);
}

void CListCtrl::OnMouseUpEvent(wxMouseEvent& event)
{
    if (!HasScrollBar())
    {
        event.Skip();
        return;
    }
    // The capture may already have been lost, and releasing without holding it is an error in
    // wxWidgets.
    if (m_bDragging && HasCapture())
        ReleaseMouse();
    m_bDragging = false;
    Refresh();
}

// wxWidgets expects a window that captures the mouse to handle this event. The capture is already
// gone, so the drag just ends without ReleaseMouse.
void CListCtrl::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    m_bDragging = false;
    Refresh();
}

void CListCtrl::OnMouseLeave(wxMouseEvent& event)
{
    // No more moves arrive once the pointer is outside, so the hover look has to be cleared here.
    if (m_bThumbHover)
    {
        m_bThumbHover = false;
        Refresh();
    }
    event.Skip();
}

// Runs only for a list with a scroll bar; otherwise the arrows and timers stay null. The arrows
// sit in the same column as GetScrollBarRect and fill the space it leaves at both ends.
void CListCtrl::CreateArrows()
{
    const wxSize client = GetClientSize();
    const VK::Rect& m = m_contentMargins;
    const int x = client.x - SCROLL_BUTTON_SIZE.x - m.right;
    m_pDownArrow = new CButton(this, ID_SCROLL_DOWN, wxString(), "gui_hej_scroll_bar_down",
                               VK::Rect{0, 0, 0, 0}, wxPoint(x, client.y - SCROLL_BUTTON_SIZE.y - m.bottom),
                               SCROLL_BUTTON_SIZE, CButton::FLAG_OVER_IMAGE);
    m_pUpArrow = new CButton(this, ID_SCROLL_UP, wxString(), "gui_scroll_bar_up", VK::Rect{0, 0, 0, 0},
                             wxPoint(x, m.top), SCROLL_BUTTON_SIZE, CButton::FLAG_OVER_IMAGE);
    // The list hears the arrows' presses and releases before the arrows do.
    m_pUpArrow->Bind(wxEVT_LEFT_DOWN, &CListCtrl::OnUpLeftDown, this);
    m_pUpArrow->Bind(wxEVT_LEFT_UP, &CListCtrl::OnUpLeftUp, this);
    m_pDownArrow->Bind(wxEVT_LEFT_DOWN, &CListCtrl::OnDownLeftDown, this);
    m_pDownArrow->Bind(wxEVT_LEFT_UP, &CListCtrl::OnDownLeftUp, this);
    // The list owns the timers' events, so ticks reach it through the event table by these ids.
    m_pUpTimer = std::make_unique<wxTimer>(this, ID_SCROLL_UP);
    m_pDownTimer = std::make_unique<wxTimer>(this, ID_SCROLL_DOWN);
}

void CListCtrl::OnUpLeftDown(wxMouseEvent& event)
{
    // The first step comes with the press itself and the timer repeats it. At the top the step is
    // refused and no timer starts.
    if (SetStartingIndex(m_nFirstVisible - 1))
        StartScrolling(UP);
    // Lets the arrow handle the press as well, which it needs to behave as a button.
    event.Skip();
}

void CListCtrl::OnUpLeftUp(wxMouseEvent& event)
{
    StopScrolling(UP);
    event.Skip();
}

void CListCtrl::OnDownLeftDown(wxMouseEvent& event)
{
    // With 30 items and 12 rows, a press at first item 18 asks for 19, is refused and starts no
    // repeat.
    if (SetStartingIndex(m_nFirstVisible + 1))
        StartScrolling(DOWN);
    event.Skip();
}

void CListCtrl::OnDownLeftUp(wxMouseEvent& event)
{
    StopScrolling(DOWN);
    event.Skip();
}
