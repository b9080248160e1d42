/*
 * Slides a window of fixed row buttons over a longer list of items and draws the scroll bar beside
 * them by hand. All ways of scrolling meet in DoSlide, which checks the wanted first item, stores
 * it in m_nTop, relabels the rows and asks for a repaint. The thumb is computed from m_nTop each
 * time it is needed, so it cannot drift from the rows. Held arrows repeat through a timer per
 * direction, with m_bScrolling shared by both, and a thumb drag runs from mouse press to release
 * under mouse capture.
 */
#include "widgets/skinned/GuiSlidingListWindow.h"

#include "widgets/skinned/GuiButton.h"
#include "widgets/skinned/ListRows.h"
#include "widgets/skinned/SlidingListGeometry.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/timer.h>

namespace
{
// The event table tells the two timers apart by these ids, so they must differ and match the ids
// given to the timers.
constexpr int SCROLL_UP_TIMER_ID = 10661;
constexpr int SCROLL_DOWN_TIMER_ID = 10662;
} // namespace

const int GuiSlidingListWindow::SCROLL_BAR_WIDTH = SlidingListGeometry::TRACK_WIDTH;
const int GuiSlidingListWindow::MIN_SCROLL_THUMB_HEIGHT = SlidingListGeometry::MIN_THUMB_HEIGHT;
const wxSize GuiSlidingListWindow::SCROLL_BUTTON_SIZE(17, SlidingListGeometry::ARROW_HEIGHT);
// Only the height counts for the rows made here; their width follows from the list's width.
const wxSize GuiSlidingListWindow::ITEM_SIZE(90, 17);
const wxColour GuiSlidingListWindow::HIGHLIGHT_COLOR(89, 89, 89);
const wxColour GuiSlidingListWindow::HIGHLIGHTED_ITEM_TEXT_COLOR(255, 255, 255);
const wxColour GuiSlidingListWindow::ITEM_TEXT_COLOR(59, 59, 59);

// The list paints itself whole: the skinned panel's background painting does not run for it.
wxBEGIN_EVENT_TABLE(GuiSlidingListWindow, wxWindow)
    EVT_PAINT(GuiSlidingListWindow::OnPaint)
    EVT_TIMER(SCROLL_UP_TIMER_ID, GuiSlidingListWindow::OnScrollUpTimer)
    EVT_TIMER(SCROLL_DOWN_TIMER_ID, GuiSlidingListWindow::OnScrollDownTimer)
    EVT_MOUSEWHEEL(GuiSlidingListWindow::OnMouseWheel)
    EVT_KEY_DOWN(GuiSlidingListWindow::OnKeyDown)
    EVT_LEFT_UP(GuiSlidingListWindow::OnMouseUpEvent)
    EVT_LEFT_DOWN(GuiSlidingListWindow::OnMouseDownEvent)
    // The toolkit turns the second press of a quick double click into this alone: it presses too.
    EVT_LEFT_DCLICK(GuiSlidingListWindow::OnMouseDownEvent)
    EVT_MOTION(GuiSlidingListWindow::OnMouseMove)
    EVT_MOUSE_CAPTURE_LOST(GuiSlidingListWindow::OnMouseCaptureLost)
    EVT_KILL_FOCUS(GuiSlidingListWindow::OnKillFocus)
wxEND_EVENT_TABLE()

GuiSlidingListWindow::GuiSlidingListWindow(wxWindow* parent, int, const wxPoint& pos, const wxSize& size, long,
                                           const wxString&)
    : GuiBaseListWindow(parent, nullptr, wxS("gui_panel_background"), pos, size)
{
    // Two pixels are taken off for the frame, and a row that would fit only in part is dropped: a
    // client height of 110 gives 108 / 17 = 6 rows. CreateComponents reads this number, so it is
    // set first.
    SetMaximumVisibleItems((GetClientSize().y - 2) / ITEM_SIZE.y);
    // GetBackgroundImage relies on this image, so it is made before the child widgets that may ask
    // for a backdrop.
    m_pBackground = std::make_unique<ImageMaker>(wxS("gui_panel_background"), GetSize(), VK::NullRect);
    CreateComponents();
}

GuiSlidingListWindow::~GuiSlidingListWindow()
{
    // A window must not be destroyed while it holds the mouse capture, which is the case when the
    // list goes away during a drag.
    if (HasCapture())
        ReleaseMouse();
}

void GuiSlidingListWindow::CreateComponents()
{
    DestroyChildren();
    const wxSize size = GetSize();
    // In a list 120 wide the arrow starts at 102 and covers the columns up to 118, leaving column
    // 119 to the frame.
    m_pUpArrow = new GuiButton(this, wxID_ANY, wxS("gui_scroll_bar_up"), nullptr, wxString(), wxString(),
                               wxPoint(size.x - 18, 1), SCROLL_BUTTON_SIZE, GuiButton::IMAGE_NORMAL);
    m_pUpArrow->Bind(wxEVT_LEFT_DOWN, &GuiSlidingListWindow::OnUpLeftDown, this);
    m_pUpArrow->Bind(wxEVT_LEFT_DCLICK, &GuiSlidingListWindow::OnUpLeftDown, this);
    m_pUpArrow->Bind(wxEVT_LEFT_UP, &GuiSlidingListWindow::OnUpLeftUp, this);
    // On a rebuild the assignment destroys the earlier timer, which also stops it. A repeat in
    // progress ends that way, and m_bScrolling is cleared below to match.
    m_pScrollUpTimer = std::make_unique<wxTimer>(this, SCROLL_UP_TIMER_ID);
    m_rows.assign(GetMaximumVisibleItems(), nullptr);
    m_pDownArrow =
        new GuiButton(this, wxID_ANY, wxS("gui_hej_scroll_bar_down"), nullptr, wxString(), wxString(),
                      wxPoint(size.x - 18, size.y - 18), SCROLL_BUTTON_SIZE, GuiButton::IMAGE_NORMAL);
    m_pDownArrow->Bind(wxEVT_LEFT_DOWN, &GuiSlidingListWindow::OnDownLeftDown, this);
    m_pDownArrow->Bind(wxEVT_LEFT_DCLICK, &GuiSlidingListWindow::OnDownLeftDown, this);
    m_pDownArrow->Bind(wxEVT_LEFT_UP, &GuiSlidingListWindow::OnDownLeftUp, this);
    m_pScrollDownTimer = std::make_unique<wxTimer>(this, SCROLL_DOWN_TIMER_ID);
    m_bScrolling = false;

    // The sizers keep every part where it was placed: a layout moves nothing.
    auto* arrowColumn = new wxBoxSizer(wxVERTICAL);
    arrowColumn->Add(m_pUpArrow, 0, wxTOP | wxBOTTOM, 1);
    arrowColumn->AddStretchSpacer(1);
    arrowColumn->Add(m_pDownArrow, 0, wxTOP | wxBOTTOM, 1);
    auto* rowColumn = new wxBoxSizer(wxVERTICAL);
    CreateItemButtons(1, rowColumn);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(rowColumn, 0, wxLEFT | wxTOP, 1);
    sizer->Add(arrowColumn, 0, wxEXPAND);
    SetSizer(sizer, true);
}

int GuiSlidingListWindow::CreateItemButtons(int y, wxBoxSizer* sizer)
{
    // The 19 pixels are the frame column on the left plus the 18 from the arrows' left edge to the
    // right border. In a list 120 wide the rows are 101 wide and cover columns 1 to 101, just
    // short of the arrows at 102.
    const wxSize rowSize(GetSize().x - 19, ITEM_SIZE.y);
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        GuiButton* row = ListRows::MakeRow(this, GetItem(static_cast<int>(i)).text, wxPoint(1, y), rowSize,
                                           GuiButton::IMAGE_NORMAL | GuiButton::IMAGE_OVER);
        row->SetLabelPosition(wxPoint(1, 1));
        row->Bind(wxEVT_ENTER_WINDOW, &GuiSlidingListWindow::OnMouseEnter, this, row->GetId());
        row->Bind(wxEVT_LEAVE_WINDOW, &GuiSlidingListWindow::OnMouseLeave, this, row->GetId());
        row->Bind(wxEVT_BUTTON, &GuiSlidingListWindow::OnItemClick, this, row->GetId());
        sizer->Add(row, 0);
        m_rows[i] = row;
        y += ITEM_SIZE.y;
    }
    return y;
}

void GuiSlidingListWindow::ItemsUpdated()
{
    // Rows are rebuilt only while the items still fit. With room for 6, the first six items each
    // cause a rebuild; the seventh leaves the rows alone and is reached by sliding.
    if (GetStoredMaximumVisibleItems() >= GetItemsCount())
        CreateComponents();
}

bool GuiSlidingListWindow::DoSlide(int top)
{
    const int visible = GetMaximumVisibleItems();
    // With 10 items and 6 visible, tops 0 to 4 pass and 5 is refused, since 5 + 6 exceeds 10.
    // Callers may therefore pass a top that is out of range, and the answer false tells the arrow
    // code that an end was reached.
    if (top < 0 || top + visible > GetItemsCount())
        return false;
    m_nTop = top;
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        m_rows[i]->SetLabel(GetItem(m_nTop + static_cast<int>(i)).text);
        m_rows[i]->Refresh();
    }
    // The rows are refreshed one by one above; this repaint is for the thumb, which the list draws
    // itself.
    Refresh();
    return true;
}

wxBitmap GuiSlidingListWindow::GetBackgroundImage(const wxRect& rect)
{
    return m_pBackground->GetParticularRect(rect);
}

wxRect GuiSlidingListWindow::GetScrollBarRect() const
{
    return SlidingListGeometry::TrackRect(GetClientSize());
}

wxRect GuiSlidingListWindow::GetScrollBarSliderRect() const
{
    return SlidingListGeometry::ThumbRect(GetClientSize(), GetItemsCount(), GetMaximumVisibleItems(), m_nTop);
}

// Gives null for a value that is neither direction. StartScrolling then does nothing, while
// StopScrolling still clears the flag.
wxTimer* GuiSlidingListWindow::RepeatTimer(int direction) const
{
    if (direction == SCROLL_UP)
        return m_pScrollUpTimer.get();
    return direction == SCROLL_DOWN ? m_pScrollDownTimer.get() : nullptr;
}

void GuiSlidingListWindow::StartScrolling(int direction)
{
    wxTimer* timer = RepeatTimer(direction);
    if (!timer)
        return;
    m_bScrolling = true;
    // The timer fires repeatedly, first after one full interval, so a short press slides by just
    // the one item ArrowPressed moved.
    timer->Start(m_nRepeatMs);
}

void GuiSlidingListWindow::StopScrolling(int direction)
{
    if (wxTimer* timer = RepeatTimer(direction))
        timer->Stop();
    m_bScrolling = false;
}

void GuiSlidingListWindow::OnPaint(wxPaintEvent&)
{
    if (!IsShown())
        return;
    wxPaintDC dc(this);
    const wxSize size = GetSize();
    dc.SetPen(wxPen(HIGHLIGHT_COLOR, 1, wxPENSTYLE_SOLID));
    // Each rectangle is filled as well as outlined, so the order is back to front: frame, track,
    // thumb. Drawing the track later would hide the thumb.
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetBrush(wxBrush(HIGHLIGHTED_ITEM_TEXT_COLOR, wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(HIGHLIGHTED_ITEM_TEXT_COLOR, 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(GetScrollBarRect());
    dc.SetBrush(wxBrush(HIGHLIGHT_COLOR, wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(HIGHLIGHT_COLOR, 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(GetScrollBarSliderRect());
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);
}

void GuiSlidingListWindow::OnScrollUpTimer(wxTimerEvent&)
{
    RepeatTick(SCROLL_UP);
}

void GuiSlidingListWindow::OnScrollDownTimer(wxTimerEvent&)
{
    RepeatTick(SCROLL_DOWN);
}

void GuiSlidingListWindow::RepeatTick(int direction)
{
    // A tick can still be waiting in the event queue after its timer was stopped; the flag makes
    // it do nothing. A refused slide means the end is reached and stops the repeat even while the
    // arrow is held.
    if (m_bScrolling && !DoSlide(direction == SCROLL_UP ? m_nTop - 1 : m_nTop + 1))
        StopScrolling(direction);
}

void GuiSlidingListWindow::ArrowPressed(int direction, wxMouseEvent& event)
{
    // At an end of the list the first slide is refused, and no timer is started.
    if (DoSlide(direction == SCROLL_UP ? m_nTop - 1 : m_nTop + 1))
        StartScrolling(direction);
    event.Skip();
}

void GuiSlidingListWindow::ArrowReleased(int direction, wxMouseEvent& event)
{
    StopScrolling(direction);
    event.Skip();
}

void GuiSlidingListWindow::OnUpLeftDown(wxMouseEvent& event)
{
    ArrowPressed(SCROLL_UP, event);
}

void GuiSlidingListWindow::OnUpLeftUp(wxMouseEvent& event)
{
    ArrowReleased(SCROLL_UP, event);
}

void GuiSlidingListWindow::OnDownLeftDown(wxMouseEvent& event)
{
    ArrowPressed(SCROLL_DOWN, event);
}

void GuiSlidingListWindow::OnDownLeftUp(wxMouseEvent& event)
{
    ArrowReleased(SCROLL_DOWN, event);
}

void GuiSlidingListWindow::OnMouseDownEvent(wxMouseEvent& event)
{
    const wxPoint at = event.GetPosition();
    const wxRect thumb = GetScrollBarSliderRect();
    // The thumb is tested before the track, so that a press on it starts a drag instead of a page
    // jump.
    if (thumb.Contains(at))
    {
        m_bDragging = true;
        // Remembers where the thumb was gripped: a press at y 46 on a thumb starting at 40 gives
        // 6. DragTop gets this offset, so the thumb need not jump to the pointer.
        m_nDragOffset = at.y - thumb.y;
        // Capture keeps move and release events coming when the pointer leaves the list. The check
        // avoids capturing twice.
        if (!HasCapture())
            CaptureMouse();
        return;
    }
    if (!GetScrollBarRect().Contains(at))
        return;
    const int top =
        SlidingListGeometry::PageTop(at.y, thumb, GetItemsCount(), GetMaximumVisibleItems(), m_nTop);
    // A negative top means there is no page to go to.
    if (top >= 0)
        DoSlide(top);
}

void GuiSlidingListWindow::OnMouseMove(wxMouseEvent& event)
{
    if (!m_bDragging)
        return;
    const int top = SlidingListGeometry::DragTop(event.GetPosition().y, m_nDragOffset, GetClientSize(),
                                                 GetScrollBarSliderRect().height, GetItemsCount(),
                                                 GetMaximumVisibleItems(), m_nTop);
    // Small moves often leave the first item unchanged; skipping those saves relabelling and
    // repainting all the rows.
    if (top != m_nTop)
        DoSlide(top);
}

void GuiSlidingListWindow::OnMouseUpEvent(wxMouseEvent&)
{
    // Releasing a capture the window does not hold is an error in the toolkit, and a release of
    // the button can arrive without a drag.
    if (m_bDragging && HasCapture())
        ReleaseMouse();
    m_bDragging = false;
}

// The toolkit requires a window that captures the mouse to handle this event. The capture is
// already gone here, so only the drag state is reset.
void GuiSlidingListWindow::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    m_bDragging = false;
}

void GuiSlidingListWindow::OnMouseWheel(wxMouseEvent& event)
{
    // With a delta of 120, a rotation of 120 moves one item up and -240 moves two down. The
    // division drops fractions, so a rotation of 60 moves nothing, and a zero delta must be kept
    // out of it.
    if (event.GetWheelDelta() != 0)
        DoSlide(m_nTop - event.GetWheelRotation() / event.GetWheelDelta());
    event.Skip();
}

void GuiSlidingListWindow::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_END:
        // For 10 items with 6 visible this is top 4. A negative result, with fewer items than
        // visible places, is refused by DoSlide.
        DoSlide(GetItemsCount() - GetMaximumVisibleItems());
        break;
    case WXK_HOME:
        DoSlide(0);
        break;
    // The arrow keys move the view by one item and leave the selection alone.
    case WXK_LEFT:
    case WXK_UP:
        DoSlide(m_nTop - 1);
        break;
    case WXK_RIGHT:
    case WXK_DOWN:
        DoSlide(m_nTop + 1);
        break;
    default:
        break;
    }
    event.Skip();
}

void GuiSlidingListWindow::OnMouseEnter(wxMouseEvent& event)
{
    // The cast holds because this handler is bound to row buttons only; a binding to another kind
    // of window would break it.
    static_cast<GuiButton*>(event.GetEventObject())->SetForegroundColour(HIGHLIGHTED_ITEM_TEXT_COLOR);
    event.Skip();
}

void GuiSlidingListWindow::OnMouseLeave(wxMouseEvent& event)
{
    static_cast<GuiButton*>(event.GetEventObject())->SetForegroundColour(ITEM_TEXT_COLOR);
    event.Skip();
}

void GuiSlidingListWindow::OnItemClick(wxCommandEvent& event)
{
    // The label identifies the item because the row's place does not: after sliding to top 3, the
    // first row shows item 3. The click is not skipped, so it goes no further than this list.
    SetSelection(static_cast<GuiButton*>(event.GetEventObject())->GetLabel());
    ListRows::AnnounceSelection(this, GetSelectedValue());
}

void GuiSlidingListWindow::OnKillFocus(wxFocusEvent&)
{
    Show(false);
}
