#pragma once

#include "widgets/BackgroundPanel.h"
#include "widgets/ListItem.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/timer.h>

#include <memory>
#include <vector>

class CButton;
class CMenuButton;
class CSelectionChangedEvent;

// The program's skinned pop-up list: the menus of the tool bar, the choices of select buttons and the
// lists of the online service. Its items show as rows (CMenuButton); when more items exist than fit,
// it makes only as many rows as fit, refills them as it scrolls, and draws its own scroll bar with
// arrow buttons, a draggable thumb, track clicks, the wheel and the arrow keys. A click on a row sends
// a CSelectionChangedEvent with the item's id and text. Losing the focus to a window outside itself
// hides it, so it behaves as a pop-up.
class CListCtrl : public CBackgroundPanel
{
public:
    // Flags
    enum
    {
        FLAG_SORT = 0x1,          // sort the items by text, ignoring case
        FLAG_CHECK_COLUMN = 0x2,  // rows have a check-mark column
        FLAG_CONTENT_WIDTH = 0x4, // rows take their labels' width, the list the widest
        FLAG_FIXED_SIZE = 0x10,   // the list never changes its own size
        FLAG_SELECTION = 0x20,    // the selected item's row shows the selection skin
        FLAG_ROWS_WITHOUT_SKIN = 0x80,
    };
    // No item chosen.
    static constexpr int NO_SELECTION = -3;
    static constexpr int MAXIMUM_VISIBLE_ITEMS = 12;
    static constexpr int BUTTON_HEIGHT = 20;
    static const wxColour BUTTON_TEXT_COLOR;
    static const wxColour MOUSE_OVER_TEXT_COLOR;
    static const wxSize SCROLL_BUTTON_SIZE;
    static constexpr int SCROLL_BAR_WIDTH = 20;
    static constexpr int MIN_SCROLL_THUMB_HEIGHT = 10;
    static constexpr int SCROLL_TIMER_MILLIS = 100;
    // Window ids of the arrows, and ids of their repeat timers.
    static constexpr int ID_SCROLL_UP = 5120;
    static constexpr int ID_SCROLL_DOWN = 5121;

    // items ends with an entry of id -1 and may go after construction; null skin names are empty.
    // A default height shows every item.
    CListCtrl(wxWindow* parent, int id, const CListItem* items, const wxPoint& pos, const wxSize& size,
              long flags, int rowHeight, const wchar_t* backgroundSkin, const VK::Rect& backgroundMargins,
              const VK::Rect& contentMargins, const wchar_t* selectionSkin, const VK::Rect& selectionMargins,
              long selectionFlags, const wxFont& font, const wxColour& textColour,
              const wxColour& mouseOverTextColour, int separatorHeight);
    ~CListCtrl() override;

    // Makes index the first item shown; refused (false) when the rows would pass either end.
    bool SetStartingIndex(int index);
    // Scrolls the first item of the id to the top row, or as near it as the end of the list lets it come.
    void ScrollToItem(int id);
    // Showing sets the application's pop-up flag first; hiding clears it afterwards.
    bool Show(bool show = true) override;
    // The keys of a list: the arrows move the highlight to the previous or next item that can be chosen,
    // Home and End to the first and last, scrolling it into view; Enter chooses the highlighted item.
    // False for any other key. The mouse over a row moves the highlight there.
    bool HandleKey(int keyCode);
    // Nothing highlighted, as when the list opens.
    void ClearKeyItem();
    // The index of the highlighted item; -1 when none is.
    int GetKeyItem() const { return m_nKeyItem; }

    // Operations on items, by item id; every item with the id is changed, the first one is read.
    void SetChecked(int id, bool checked);
    bool GetChecked(int id) const;
    void SetEnabled(int id, bool enabled);
    wxString GetItemText(int id) const;
    // The first item whose id is the selected id; null when none.
    const CListItem* GetSelectedItem() const;
    int GetSelectedId() const { return m_nSelectedId; }

    // Operations on rows, by the window id a row was made with (a row keeps it while scrolling).
    void SetSelectedId(int id);
    CMenuButton* GetButtonFromId(int id) const;
    // Relabels the row until the next refill.
    void SetItemText(int id, const wxString& text);
    void SetSecondaryItemText(int id, const wxString& text);
    // Enables or disables the row until the next refill.
    void EnableItem(int id, bool enable);

    // Repeats one row up (0) or down (1) every SCROLL_TIMER_MILLIS; nothing when all items fit.
    void StartScrolling(int direction);
    void StopScrolling(int direction);

    // The scroll track and the thumb in client coordinates.
    wxRect GetScrollBarRect() const;
    wxRect GetScrollBarSliderRect() const;

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    int GetVisibleCount() const { return static_cast<int>(m_rows.size()); }
    int GetFirstVisibleIndex() const { return m_nFirstVisible; }
    const std::vector<CMenuButton*>& GetRows() const { return m_rows; }
    bool HasScrollBar() const { return GetVisibleCount() < GetItemCount(); }
    bool IsScrolling() const { return m_bScrolling; }
    bool IsDragging() const { return m_bDragging; }
    // Draws the scroll bar (nothing when every item has a row).
    void DrawScrollBar(wxDC& dc);

    // When set, selection events go to this handler instead of up the list's window tree.
    wxEvtHandler* m_pEventTarget = nullptr;

protected:
    void OnPaint(wxPaintEvent& event);
    void OnScrollUpTimer(wxTimerEvent& event);
    void OnScrollDownTimer(wxTimerEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMouseUpEvent(wxMouseEvent& event);
    void OnMouseDownEvent(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnItemClick(wxCommandEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnRowEnter(wxMouseEvent& event);
    void OnUpLeftDown(wxMouseEvent& event);
    void OnUpLeftUp(wxMouseEvent& event);
    void OnDownLeftDown(wxMouseEvent& event);
    void OnDownLeftUp(wxMouseEvent& event);

private:
    void CopyItems(const CListItem* items, long flags);
    void CreateRows(int rowHeight, const wxString& selectionSkin, const VK::Rect& selectionMargins,
                    long selectionFlags, const wxFont& font, const wxColour& textColour,
                    const wxColour& mouseOverTextColour, int separatorHeight);
    void LayOutToContentWidth(int widest);
    void CreateArrows();
    void Refill();
    // Sends the item at index as the choice.
    void Choose(int index);
    // Highlights the item at index (-1: none) and scrolls it into view.
    void SetKeyItem(int index);
    // The nearest item that can be chosen from index on in the direction (+1 or -1); -1 when none.
    int FindChoosable(int index, int direction) const;
    void ShowKeyItem();
    // The row the keys act on shows the focus mark while the keyboard is in use on the list.
    void MarkKeyRow();
    // Whether the item at index is one that can be chosen.
    bool IsChoosable(int index) const;
    bool IsItemVisible(int index) const;
    void ScrollStep(int direction);
    // The scroll-bar bitmaps, made when first needed.
    void PrepareScrollBitmaps(const wxRect& track, const wxRect& thumb);

    std::vector<CListItem> m_items;
    long m_nFlags;
    int m_nSelectedId = NO_SELECTION;
    std::vector<CMenuButton*> m_rows;
    CButton* m_pUpArrow = nullptr;
    CButton* m_pDownArrow = nullptr;
    int m_nFirstVisible = 0;
    bool m_bScrolling = false;
    std::unique_ptr<wxTimer> m_pUpTimer;
    std::unique_ptr<wxTimer> m_pDownTimer;
    bool m_bDragging = false;
    int m_nDragOffset = 0;
    wxBitmap m_sliderNormal;
    wxBitmap m_gripNormal;
    wxBitmap m_gripOver;
    wxBitmap m_sliderOver;
    wxBitmap m_trackBackground;
    wxBitmap m_sliderPressed;
    wxBitmap m_gripPressed;
    bool m_bThumbHover = false;
    VK::Rect m_contentMargins;
    bool m_bFocusLost = false;
    int m_nKeyItem = -1;

    wxDECLARE_EVENT_TABLE();
};
