#pragma once

#include "widgets/skinned/GuiBaseListWindow.h"

#include <memory>
#include <vector>

class GuiButton;
class wxBoxSizer;
class wxTimer;
class wxTimerEvent;

// The scrolling list of the skinned set: as many rows as fit into its height, through which the items slide
// (the rows stay, their labels change), and a scroll bar column with two arrows, a track and a thumb. It
// scrolls by arrow (repeating every 100 ms while held), by page clicks on the track, by dragging the thumb,
// with the wheel and with the Home, End and arrow keys. A click on a row selects its item and announces its
// value with a selection-changed event; the list hides itself when it loses the keyboard focus.
class GuiSlidingListWindow : public GuiBaseListWindow
{
public:
    static const int SCROLL_BAR_WIDTH;
    static const int MIN_SCROLL_THUMB_HEIGHT;
    static const wxSize SCROLL_BUTTON_SIZE;
    static const wxSize ITEM_SIZE;
    static const wxColour HIGHLIGHT_COLOR;
    static const wxColour HIGHLIGHTED_ITEM_TEXT_COLOR;
    static const wxColour ITEM_TEXT_COLOR;
    // How often a held arrow slides, in milliseconds.
    static constexpr int REPEAT_MS = 100;
    enum
    {
        SCROLL_UP = 0,
        SCROLL_DOWN = 1
    };

    // The id, the style and the name are not used: the list's window is a skinned panel's.
    GuiSlidingListWindow(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style,
                         const wxString& name);
    ~GuiSlidingListWindow() override;

    // Builds the arrows, the repeat timers and the rows, destroying what an earlier build made.
    void CreateComponents();
    // Creates the rows from y downward into the sizer; answers the y below the last row.
    int CreateItemButtons(int y, wxBoxSizer* sizer);
    void ItemsUpdated() override;
    // Makes item top the first visible one; a slide past either end is refused whole.
    bool DoSlide(int top);
    wxBitmap GetBackgroundImage(const wxRect& rect) override;
    wxRect GetScrollBarRect() const;
    wxRect GetScrollBarSliderRect() const;
    // Starts or stops the repeat timer of SCROLL_UP or SCROLL_DOWN.
    void StartScrolling(int direction);
    void StopScrolling(int direction);
    // A test sets how long a press is short: REPEAT_MS unless set.
    void SetRepeatInterval(int milliseconds) { m_nRepeatMs = milliseconds; }

    int GetFirstVisibleItem() const { return m_nTop; }
    bool IsScrolling() const { return m_bScrolling; }
    bool IsDragging() const { return m_bDragging; }
    const std::vector<GuiButton*>& GetRows() const { return m_rows; }
    GuiButton* GetUpArrow() const { return m_pUpArrow; }
    GuiButton* GetDownArrow() const { return m_pDownArrow; }

private:
    wxTimer* RepeatTimer(int direction) const;
    void OnPaint(wxPaintEvent& event);
    void OnScrollUpTimer(wxTimerEvent& event);
    void OnScrollDownTimer(wxTimerEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMouseUpEvent(wxMouseEvent& event);
    void OnMouseDownEvent(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnItemClick(wxCommandEvent& event);
    void OnUpLeftDown(wxMouseEvent& event);
    void OnUpLeftUp(wxMouseEvent& event);
    void OnDownLeftDown(wxMouseEvent& event);
    void OnDownLeftUp(wxMouseEvent& event);
    // An arrow pressed: one slide now, and repeats while it is held.
    void ArrowPressed(int direction, wxMouseEvent& event);
    void ArrowReleased(int direction, wxMouseEvent& event);
    void RepeatTick(int direction);

    std::vector<GuiButton*> m_rows;
    GuiButton* m_pUpArrow = nullptr;
    GuiButton* m_pDownArrow = nullptr;
    std::unique_ptr<ImageMaker> m_pBackground;
    int m_nTop = 0;
    std::unique_ptr<wxTimer> m_pScrollUpTimer;
    std::unique_ptr<wxTimer> m_pScrollDownTimer;
    bool m_bScrolling = false;
    int m_nRepeatMs = REPEAT_MS;
    bool m_bDragging = false;
    int m_nDragOffset = 0;

    wxDECLARE_EVENT_TABLE();
};
