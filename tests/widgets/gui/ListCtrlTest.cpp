/*
 * Checks a list control built from a table of items: which item each row shows, how wheel, keys,
 * arrows, thumb and track scroll it, and which selection event a choice sends. Scrolling changes
 * the item a row shows while the row keeps the window id it was made with, and several tests turn
 * on that difference. Input goes mostly straight to a window's handler, with real clicks where the
 * toolkit itself must see a double click. Selections that reach the parent panel collect in
 * m_selections, and ClickRow delivers queued events so that the record is complete when a test
 * reads it.
 */
#include "support/GuiFixture.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"

#include "foundation/Events.h"
#include "widgets/ListCtrl.h"
#include "widgets/MenuButton.h"
#include "widgets/PopupList.h"

#include <wx/panel.h>

#include <vector>

namespace
{
// A table of count items "Item 0" ... with ids 100, 101, ... and its end entry.
std::vector<CListItem> Items(int count)
{
    std::vector<CListItem> items;
    // The id is the index plus 100, so item 12 carries id 112 and an index mistaken for an id
    // fails the checks.
    for (int i = 0; i < count; ++i)
        items.push_back({100 + i, wxString::Format("Item %d", i), false, true});
    // The list is given no count; it reads the table up to the END_ID entry, so one has to close
    // the table.
    items.push_back({CListItem::END_ID, "", false, false});
    return items;
}

struct Selection
{
    int listId;
    int selection;
    wxString text;
    wxObject* object;
};

// The lists are children of m_pParent, and wxWidgets destroys children with their parent, so the
// tests never delete a list themselves.
class ListCtrlTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_pParent = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(400, 350));
        m_pParent->Bind(wxEVT_SELECTION_CHANGED,
                        [this](CSelectionChangedEvent& event)
                        {
                            m_selections.push_back({event.GetId(), event.GetSelection(), event.GetString(),
                                                    event.GetEventObject()});
                        });
    }

    // A list as a select button makes it: rows of 20 pixels, at most 12 of them.
    CListCtrl* SelectList(const std::vector<CListItem>& items, long flags = 0,
                          const wchar_t* selectionSkin = nullptr)
    {
        // The closing entry gets no row, hence the minus one. The 2 is one pixel of border above
        // and below: 15 items give 12 * 20 + 2 = 242, and 5 items give 102.
        const int count = static_cast<int>(items.size()) - 1;
        const int height = std::min(count, CListCtrl::MAXIMUM_VISIBLE_ITEMS) * CListCtrl::BUTTON_HEIGHT + 2;
        return new CListCtrl(m_pParent, wxID_ANY, items.data(), wxPoint(10, 10), wxSize(150, height), flags,
                             CListCtrl::BUTTON_HEIGHT, L"gui_list_bg", VK::Rect{1, 1, 1, 1},
                             VK::Rect{1, 1, 1, 1}, selectionSkin, VK::Rect{0, 1, 0, 1},
                             CButton::FLAG_OVER_IMAGE, wxNullFont, CListCtrl::BUTTON_TEXT_COLOR,
                             CListCtrl::MOUSE_OVER_TEXT_COLOR, 6);
    }

    // A list as a tool menu makes it: every item has a row.
    CListCtrl* MenuList(const std::vector<CListItem>& items)
    {
        return new CListCtrl(m_pParent, wxID_ANY, items.data(), wxPoint(10, 10), wxSize(150, -1), 6, 20,
                             L"gui_list_bg", VK::Rect{1, 1, 1, 1}, VK::Rect{1, 1, 1, 1}, nullptr,
                             VK::NullRect, 0, wxNullFont, CListCtrl::BUTTON_TEXT_COLOR,
                             CListCtrl::MOUSE_OVER_TEXT_COLOR, 6);
    }

    std::vector<wxString> Labels(CListCtrl* list)
    {
        std::vector<wxString> labels;
        for (CMenuButton* row : list->GetRows())
            labels.push_back(row->GetLabel());
        return labels;
    }

    void ClickRow(CMenuButton* row)
    {
        SendMouse(wxEVT_LEFT_DOWN, row);
        SendMouse(wxEVT_LEFT_UP, row);
        DeliverQueued();
    }

    // Hands the key straight to the list, which need not hold the focus. Unlike ClickRow it
    // delivers no queued events, so a selection counts only if it was sent by the time
    // ProcessEvent returns.
    void Key(CListCtrl* list, int code)
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        list->GetEventHandler()->ProcessEvent(key);
    }

    // A positive count turns the wheel towards the user and moves down the list; one notch is 120
    // units and stands for one row.
    void Wheel(CListCtrl* list, int rows)
    {
        wxMouseEvent wheel = MouseEvent(wxEVT_MOUSEWHEEL, list);
        wheel.m_wheelRotation = -120 * rows;
        list->GetEventHandler()->ProcessEvent(wheel);
    }

    wxPanel* m_pParent = nullptr;
    std::vector<Selection> m_selections;
};
} // namespace

TEST_F(ListCtrlTest, FifteenItemsGiveTwelveRowsAndAScrollBar)
{
    CListCtrl* list = SelectList(Items(15));
    EXPECT_EQ(list->GetClientSize().y, 242);
    EXPECT_EQ(list->GetVisibleCount(), 12);
    EXPECT_EQ(list->GetRows()[0]->GetSize(), wxSize(150 - 2 - 20, 20)) << "room left for the scroll bar";
    const wxRect track = list->GetScrollBarRect();
    // Inside the border 240 pixels are left; an arrow of 20 at each end leaves a track of 200 from
    // y 21. The thumb takes the share of items in view: 200 * 12 / 15 = 160.
    EXPECT_EQ(track, wxRect(150 - 1 - 20, 21, 20, 200));
    EXPECT_EQ(list->GetScrollBarSliderRect(), wxRect(track.x, 21, 20, 160));
    ASSERT_NE(list->FindWindow(CListCtrl::ID_SCROLL_UP), nullptr);
    EXPECT_EQ(list->FindWindow(CListCtrl::ID_SCROLL_UP)->GetRect(), wxRect(129, 1, 20, 20));
    EXPECT_EQ(list->FindWindow(CListCtrl::ID_SCROLL_DOWN)->GetRect(), wxRect(129, 221, 20, 20));

    // Index 3 is the last possible start, 15 - 12, so the thumb has then gone its full travel of
    // 200 - 160 = 40 pixels.
    EXPECT_TRUE(list->SetStartingIndex(3));
    EXPECT_EQ(list->GetScrollBarSliderRect().y - track.y, 40);
    EXPECT_EQ(list->GetRows().back()->GetLabel(), "Item 14") << "the last item in the bottom row";
    EXPECT_EQ(list->GetRows().front()->GetId(), 100) << "rows keep the window id they were made with";
}

TEST_F(ListCtrlTest, OutOfRangeScrollsAreRefused)
{
    CListCtrl* list = SelectList(Items(15));
    list->SetStartingIndex(2);
    // The allowed starts are 0 to 3, so -1 and 4 lie just outside; a refused call leaves index and
    // rows as they were instead of clamping.
    for (int index : {-1, 4, 100})
    {
        EXPECT_FALSE(list->SetStartingIndex(index)) << index;
        EXPECT_EQ(list->GetFirstVisibleIndex(), 2);
        EXPECT_EQ(list->GetRows()[0]->GetLabel(), "Item 2");
    }
    EXPECT_TRUE(list->SetStartingIndex(3));
}

TEST_F(ListCtrlTest, DefaultHeightShowsEveryItemWithoutAScrollBar)
{
    CListCtrl* list = SelectList(Items(5));
    CListCtrl* menu = MenuList(Items(5));
    for (CListCtrl* each : {list, menu})
    {
        EXPECT_EQ(each->GetVisibleCount(), 5);
        EXPECT_FALSE(each->HasScrollBar());
        EXPECT_EQ(each->FindWindow(CListCtrl::ID_SCROLL_UP), nullptr);
        EXPECT_FALSE(SendMouse(wxEVT_LEFT_DOWN, each, 2, 2)) << "presses are passed on";
        EXPECT_FALSE(SendMouse(wxEVT_MOTION, each, 2, 2));
        EXPECT_FALSE(SendMouse(wxEVT_LEFT_UP, each, 2, 2));
    }
    EXPECT_EQ(list->GetClientSize().y, 5 * 20 + 2);
}

TEST_F(ListCtrlTest, AnEmptyTableMakesAnEmptyList)
{
    // The second entry is bait: a list that read past END_ID would count it as an item. With no
    // rows, only the margins of 4 above and 5 below make up the height of 9.
    const CListItem end[] = {{CListItem::END_ID, "", false, false}, {5, "never read", false, true}};
    auto* list =
        new CListCtrl(m_pParent, wxID_ANY, end, wxPoint(0, 0), wxSize(100, -1), 2, 20, nullptr, VK::NullRect,
                      VK::Rect{3, 4, 3, 5}, nullptr, VK::NullRect, 0, wxNullFont, *wxBLACK, *wxWHITE, 6);
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_TRUE(list->GetRows().empty());
    EXPECT_EQ(list->GetClientSize().y, 9);
    EXPECT_EQ(list->GetSelectedItem(), nullptr);
}

TEST_F(ListCtrlTest, MenuRowsStackFourPixelsInWithTheWidestWidth)
{
    std::vector<CListItem> items = {{159, "Export empty resources", false, true},
                                    {CListItem::SEPARATOR_ID, "", false, true},
                                    {169, "News", true, true},
                                    {CListItem::END_ID, "", false, false}};
    CListCtrl* list = MenuList(items);
    // The first row has the longest text, so its width is the one shared by the others. A
    // separator is 6 pixels high instead of 20, so the rows start at 4, 24 and 30.
    const int widest = list->GetRows()[0]->GetSize().x;
    EXPECT_EQ(list->GetRows()[1]->GetRect(), wxRect(4, 24, widest, 6));
    EXPECT_EQ(list->GetRows()[2]->GetRect(), wxRect(4, 30, widest, 20));
    EXPECT_EQ(list->GetClientSize(), wxSize(widest + 8, 4 + 20 + 6 + 20 + 4));
    EXPECT_TRUE(list->GetRows()[2]->IsChecked());
    EXPECT_EQ(list->GetRows()[0]->GetMenuFlags(), CMenuButton::MENU_CHECK_COLUMN);
}

TEST_F(ListCtrlTest, WheelMovesWholeStepsOrNothing)
{
    CListCtrl* list = SelectList(Items(15));
    Wheel(list, 1);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 1);
    Wheel(list, 3);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 1) << "three rows would pass the end: no partial move";
    Wheel(list, 2);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 3);
    Wheel(list, -1);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 2);
}

// The keys move a highlight over the items that can be chosen, scrolling it into view; Enter chooses it.
TEST_F(ListCtrlTest, KeysMoveTheHighlightAndEnterChoosesIt)
{
    std::vector<CListItem> items = Items(15);
    items[13].enabled = false;
    CListCtrl* list = SelectList(items);
    // Each step goes on from the one before. The first Down finds no highlight and takes item 0;
    // Up on 0 and Down on 14 stay put. End scrolls to 3 to bring item 14 into view, and item 13,
    // being disabled, is stepped over both ways: Up from 14 gives 12, Right from 12 gives 14. Page
    // Down leaves highlight and scroll alone.
    const struct
    {
        int key;
        int highlighted;
        int first;
    } steps[] = {{WXK_DOWN, 0, 0}, {WXK_DOWN, 1, 0},     {WXK_UP, 0, 0},     {WXK_UP, 0, 0},
                 {WXK_END, 14, 3}, {WXK_UP, 12, 3},      {WXK_RIGHT, 14, 3}, {WXK_DOWN, 14, 3},
                 {WXK_HOME, 0, 0}, {WXK_PAGEDOWN, 0, 0}, {WXK_LEFT, 0, 0}};
    for (const auto& step : steps)
    {
        Key(list, step.key);
        EXPECT_EQ(list->GetKeyItem(), step.highlighted) << "key " << step.key;
        EXPECT_EQ(list->GetFirstVisibleIndex(), step.first) << "key " << step.key;
    }
    Key(list, WXK_END);
    Key(list, WXK_UP);
    const std::vector<CMenuButton*>& rows = list->GetRows();
    // After End and Up the list still starts at 3, so the highlighted item 12 is in row 12 - 3 =
    // 9.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->IsMouseOver(), i == 9) << "only the row of item 12 lights, row " << i;
    EXPECT_TRUE(m_selections.empty());
    Key(list, WXK_RETURN);
    ASSERT_EQ(m_selections.size(), 1u);
    EXPECT_EQ(m_selections[0].selection, 112);
    EXPECT_EQ(m_selections[0].text, "Item 12");
}

TEST_F(ListCtrlTest, TheMouseTakesTheHighlightAlong)
{
    CListCtrl* list = SelectList(Items(5));
    Key(list, WXK_DOWN);
    // Pointer and keys share one highlight: entering row 3 moves it there from item 0, and the
    // next Down goes on from 3 to 4.
    SendMouse(wxEVT_ENTER_WINDOW, list->GetRows()[3]);
    EXPECT_EQ(list->GetKeyItem(), 3);
    EXPECT_FALSE(list->GetRows()[0]->IsMouseOver()) << "the row the keys lit goes dark";
    Key(list, WXK_DOWN);
    EXPECT_EQ(list->GetKeyItem(), 4);
    list->ClearKeyItem();
    EXPECT_EQ(list->GetKeyItem(), -1);
    for (CMenuButton* row : list->GetRows())
        EXPECT_FALSE(row->IsMouseOver());
}

TEST_F(ListCtrlTest, ArrowsScrollAndRepeatUntilTheEnd)
{
    CListCtrl* list = SelectList(Items(15));
    wxWindow* down = list->FindWindow(CListCtrl::ID_SCROLL_DOWN);
    wxWindow* up = list->FindWindow(CListCtrl::ID_SCROLL_UP);
    SendMouse(wxEVT_LEFT_DOWN, down);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 1);
    EXPECT_TRUE(list->IsScrolling());
    // This timer is never started; it only gives the tick events the down arrow's id, so the test
    // need not wait for real ticks. The press reached 1, two ticks reach the last start of 3, and
    // the other two find nothing left to scroll.
    wxTimer timer(list, CListCtrl::ID_SCROLL_DOWN);
    for (int tick = 0; tick < 4; ++tick)
    {
        wxTimerEvent event(timer);
        list->GetEventHandler()->ProcessEvent(event);
    }
    EXPECT_EQ(list->GetFirstVisibleIndex(), 3);
    EXPECT_FALSE(list->IsScrolling()) << "the repeat stops at the end";
    SendMouse(wxEVT_LEFT_UP, down);

    SendMouse(wxEVT_LEFT_DOWN, down);
    EXPECT_FALSE(list->IsScrolling()) << "at the end a press starts no repeat";
    SendMouse(wxEVT_LEFT_UP, down);
    DeliverQueued();

    SendMouse(wxEVT_LEFT_DOWN, up);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 2);
    EXPECT_TRUE(list->IsScrolling());
    SendMouse(wxEVT_LEFT_UP, up);
    EXPECT_FALSE(list->IsScrolling());
    DeliverQueued();
    EXPECT_TRUE(m_selections.empty()) << "an arrow's click chooses nothing";
}

TEST_F(ListCtrlTest, ThumbDragAndTrackClicks)
{
    CListCtrl* list = SelectList(Items(15));
    const wxRect thumb = list->GetScrollBarSliderRect();
    // The press lands 10 pixels into the thumb and movement is measured from there. A move of 20
    // gives 20 * 3 / 40 = 1.5 steps, and the half is dropped.
    SendMouse(wxEVT_LEFT_DOWN, list, thumb.x + 5, thumb.y + 10);
    EXPECT_TRUE(list->IsDragging());
    SendMouse(wxEVT_MOTION, list, thumb.x + 5, thumb.y + 10 + 20);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 1) << "20 of 40 pixels of travel over 3 steps";
    SendMouse(wxEVT_MOTION, list, thumb.x + 5, thumb.y + 300);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 3);
    SendMouse(wxEVT_LEFT_UP, list, thumb.x + 5, 300);
    EXPECT_FALSE(list->IsDragging());
    EXPECT_FALSE(list->HasCapture());

    // At start 3 the thumb covers y 61 to 220, so 25 is in the track above it. Back at start 0 it
    // ends at 180, so 215 is below it and still short of the down arrow at 221. A page is twelve
    // rows, cut to what is left.
    SendMouse(wxEVT_LEFT_DOWN, list, thumb.x + 5, 25);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 0) << "above the thumb: a page up";
    SendMouse(wxEVT_LEFT_DOWN, list, thumb.x + 5, 215);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 3) << "below it: a page down, stopped at the end";
}

// Two quick clicks below the thumb move two pages: the toolkit reports the second press as a double click.
TEST_F(ListCtrlTest, TwoQuickClicksInTheTrackMoveTwoPages)
{
    const RealInput::PointerReturn pointerReturns;
    const RealInput::DoubleClickTime quick(60000);
    // Thirty items allow starts up to 18 and shrink the thumb to 200 * 12 / 30 = 80 pixels. After
    // the first page it has gone 12 / 18 of its 120 pixels of travel and ends at 180, so the
    // second press at 215 is still below it.
    CListCtrl* list = SelectList(Items(30));
    ASSERT_TRUE(OnScreen::Painted({list}));
    const RealInput::DoubleClicksHeard doubleClicks;
    RealInput::DoubleClickAt(RealInput::OnScreen(list, wxPoint(list->GetScrollBarSliderRect().x + 5, 215)));
    EXPECT_EQ(doubleClicks.Count(), 1) << "the second press came as a double click";
    EXPECT_EQ(list->GetFirstVisibleIndex(), 18) << "a page of twelve, then the rest";
}

TEST_F(ListCtrlTest, RowClickSendsTheItemAndTheListDoesNotHide)
{
    CListCtrl* list = SelectList(Items(15));
    list->SetStartingIndex(2);
    // The list starts at 2, so row 1 shows item 3: the id sent must be the item's 103, not the 101
    // the row was made with.
    ClickRow(list->GetRows()[1]);
    ASSERT_EQ(m_selections.size(), 1u);
    EXPECT_EQ(m_selections[0].listId, list->GetId());
    EXPECT_EQ(m_selections[0].selection, 103);
    EXPECT_EQ(m_selections[0].text, "Item 3");
    EXPECT_EQ(m_selections[0].object, list);
    EXPECT_EQ(list->GetSelectedId(), 103);
    ASSERT_NE(list->GetSelectedItem(), nullptr);
    EXPECT_EQ(list->GetSelectedItem()->text, "Item 3");
    EXPECT_TRUE(list->IsShown());
}

TEST_F(ListCtrlTest, EventTargetTakesTheSelectionInstead)
{
    CListCtrl* list = SelectList(Items(3));
    wxEvtHandler target;
    int received = -1;
    target.Bind(wxEVT_SELECTION_CHANGED,
                [&](CSelectionChangedEvent& event) { received = event.GetSelection(); });
    // The target is a plain handler outside the window tree, so a selection sent to it does not
    // climb on to the panel.
    list->m_pEventTarget = &target;
    ClickRow(list->GetRows()[2]);
    EXPECT_EQ(received, 102);
    EXPECT_TRUE(m_selections.empty());
}

TEST_F(ListCtrlTest, DisabledItemsAndSeparatorsAreNeverChosen)
{
    std::vector<CListItem> items = {{1, "On", false, true},
                                    {2, "Off", false, false},
                                    {CListItem::SEPARATOR_ID, "", false, true},
                                    {3, "Later off", false, true},
                                    {CListItem::END_ID, "", false, false}};
    CListCtrl* list = MenuList(items);
    EXPECT_FALSE(list->GetRows()[1]->IsEnabled()) << "a disabled item's row shows disabled";
    // Id 2 is disabled in the table and id 3 only now, after the rows exist; with the separator
    // between them, id 1 is the one row of four that may answer a click.
    list->SetEnabled(3, false);
    for (CMenuButton* row : list->GetRows())
        ClickRow(row);
    ASSERT_EQ(m_selections.size(), 1u);
    EXPECT_EQ(m_selections[0].selection, 1);

    // A click that arrives from a row whose item is disabled is refused all the same.
    list->EnableItem(2, true);
    // The click is made by hand and given to the list with the row as its source, so the row's own
    // mouse handling has no say and the list itself has to refuse it.
    wxCommandEvent click(wxEVT_BUTTON, 2);
    click.SetEventObject(list->GetRows()[1]);
    list->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(m_selections.size(), 1u);
}

TEST_F(ListCtrlTest, ItemOperationsReachTheRowThatShowsTheItem)
{
    CListCtrl* list = SelectList(Items(15), CListCtrl::FLAG_CHECK_COLUMN);
    list->SetStartingIndex(3);
    // At start 3 the item with id 105, index 5, is in row 2; back at start 0 it is in row 5. The
    // tick belongs to the item, so it moves to another row as the list scrolls.
    list->SetChecked(105, true);
    EXPECT_TRUE(list->GetChecked(105));
    EXPECT_TRUE(list->GetRows()[2]->IsChecked());
    EXPECT_FALSE(list->GetChecked(999));
    EXPECT_EQ(list->GetItemText(114), "Item 14");
    EXPECT_EQ(list->GetItemText(999), "");
    list->SetStartingIndex(0);
    EXPECT_TRUE(list->GetRows()[5]->IsChecked());
    EXPECT_FALSE(list->GetRows()[2]->IsChecked());
}

TEST_F(ListCtrlTest, SetItemTextRelabelsTheRowMadeForTheIdUntilTheNextRefill)
{
    CListCtrl* list = SelectList(Items(15));
    list->SetStartingIndex(2);
    // The row is looked up by the window id it was made with, so the new text lands on row 1, not
    // on a row showing item 1. The item's own text stays, and the next scroll fills the row from
    // the items again.
    list->SetItemText(101, "Renamed");
    EXPECT_EQ(list->GetRows()[1]->GetLabel(), "Renamed") << "the row made for 101 shows item 3 now";
    EXPECT_EQ(list->GetItemText(101), "Item 1");
    list->SetStartingIndex(3);
    EXPECT_EQ(list->GetRows()[1]->GetLabel(), "Item 4");
    list->SetSecondaryItemText(100, "3 kB");
    EXPECT_EQ(list->GetButtonFromId(100)->GetSecondaryText(), "3 kB");
    // Only twelve rows were made, with ids 100 to 111, so no row answers to 114 although Item 14
    // is on view in the bottom one.
    EXPECT_EQ(list->GetButtonFromId(114), nullptr);
}

TEST_F(ListCtrlTest, SelectionLookFollowsTheSelectedItem)
{
    CListCtrl* list = SelectList(Items(15), CListCtrl::FLAG_SELECTION, L"t_list_selected");
    EXPECT_EQ(list->GetSelectedId(), 100);
    EXPECT_TRUE(list->GetRows()[0]->IsSelected());
    EXPECT_EQ(list->GetRows()[0]->GetSkinName(), "t_list_selected");
    EXPECT_FALSE(list->GetRows()[1]->IsSelected());
    list->SetStartingIndex(1);
    for (CMenuButton* row : list->GetRows())
        EXPECT_FALSE(row->IsSelected()) << "the selected item scrolled out";
    ClickRow(list->GetRows()[4]);
    EXPECT_EQ(list->GetSelectedId(), 105);
    list->SetStartingIndex(3);
    for (size_t i = 0; i < list->GetRows().size(); ++i)
        EXPECT_EQ(list->GetRows()[i]->IsSelected(), i == 2) << i;
    // This marks the row made for 104, row 4, which at start 3 shows item 7. Scrolling marks by
    // the item shown instead, as the loop above checks, so the two agree only while the list
    // starts at 0.
    list->SetSelectedId(104);
    EXPECT_TRUE(list->GetRows()[4]->IsSelected()) << "rows are found by the window id they were made with";
    EXPECT_FALSE(list->GetRows()[5]->IsSelected());
}

TEST_F(ListCtrlTest, SortsByTextIgnoringCaseAndKeepsTheIds)
{
    const std::vector<CListItem> items = {{0, "banana", false, true},
                                          {1, "Apple", false, true},
                                          {2, "cherry", false, true},
                                          {CListItem::END_ID, "", false, false}};
    CListCtrl* list = SelectList(items, CListCtrl::FLAG_SORT);
    EXPECT_EQ(Labels(list), (std::vector<wxString>{"Apple", "banana", "cherry"}));
    // Sorting moves an entry together with its id, so Apple in the top row sends 1, its id, and
    // not 0, its new place.
    ClickRow(list->GetRows()[0]);
    ASSERT_EQ(m_selections.size(), 1u);
    EXPECT_EQ(m_selections[0].selection, 1);
}

TEST_F(ListCtrlTest, ContentWidthTakesTheWidestRow)
{
    const std::vector<CListItem> items = {{0, "a", false, true},
                                          {1, "a much longer choice", false, true},
                                          {CListItem::END_ID, "", false, false}};
    // The size SelectList asks for, 150 by 42, gives way to the content: the widest row plus 4
    // pixels on either side, and 4 + 2 * 20 + 4 = 48 in height.
    CListCtrl* list = SelectList(items, CListCtrl::FLAG_CONTENT_WIDTH);
    const int widest = list->GetRows()[1]->GetSize().x;
    EXPECT_EQ(list->GetRows()[0]->GetRect(), wxRect(4, 4, widest, 20));
    EXPECT_EQ(list->GetRows()[1]->GetPosition(), wxPoint(4, 24));
    EXPECT_EQ(list->GetClientSize(), wxSize(widest + 8, 48));
}

TEST_F(ListCtrlTest, ShowingSetsThePopupFlagAndLosingFocusHidesTheList)
{
    CListCtrl* list = SelectList(Items(15));
    auto* other = new wxPanel(m_pFrame, wxID_ANY, wxPoint(300, 300), wxSize(20, 20));
    list->Show();
    EXPECT_TRUE(PopupList::IsShown());

    // Focus passing to one of its rows comes back to the list.
    list->GetRows()[0]->SetFocus();
    // The focus loss is sent by hand and followed by an idle event before the outcome is read.
    // What decides is who holds the focus: a row of the list hands it back, a window outside the
    // list makes it hide.
    wxFocusEvent lost(wxEVT_KILL_FOCUS);
    list->GetEventHandler()->ProcessEvent(lost);
    wxIdleEvent idle;
    list->GetEventHandler()->ProcessEvent(idle);
    EXPECT_TRUE(list->IsShown());
    EXPECT_EQ(wxWindow::FindFocus(), list);

    other->SetFocus();
    list->GetEventHandler()->ProcessEvent(lost);
    list->GetEventHandler()->ProcessEvent(idle);
    EXPECT_FALSE(list->IsShown());
    EXPECT_FALSE(PopupList::IsShown());
}

TEST_F(ListCtrlTest, ScrollBarPaintsTheTrackAroundTheThumbOnly)
{
    RegisterTestSkin("gui_scroll_background", SolidImage(20, 20, wxColour(200, 0, 0)));
    RegisterTestSkin("gui_scroll_slider_normal", SolidImage(20, 20, wxColour(0, 160, 0)));
    RegisterTestSkin("gui_scroll_slider_pressed", SolidImage(20, 20, wxColour(0, 0, 160)));
    CListCtrl* list = SelectList(Items(15));
    // Starting at 1 moves the thumb about 13 of its 40 pixels down, which leaves track to sample
    // both above and below it.
    list->SetStartingIndex(1);
    const wxRect thumb = list->GetScrollBarSliderRect();
    const int x = thumb.x + 2; // clear of the slider's rounded margins
    auto paint = [&]
    { return Render(list->GetClientSize(), [&](wxMemoryDC& dc) { list->DrawScrollBar(dc); }); };
    wxImage image = paint();
    EXPECT_EQ(PixelAt(image, x, thumb.y - 1), wxColour(200, 0, 0)) << "track above the thumb";
    EXPECT_EQ(PixelAt(image, x, thumb.GetBottom() + 1), wxColour(200, 0, 0)) << "track below it";
    EXPECT_EQ(PixelAt(image, x, thumb.y + thumb.height / 2), wxColour(0, 160, 0)) << "the thumb";

    SendMouse(wxEVT_LEFT_DOWN, list, x, thumb.y + 5);
    image = paint();
    EXPECT_EQ(PixelAt(image, x, thumb.y + thumb.height / 2), wxColour(0, 0, 160))
        << "pressed look while dragged";
    SendMouse(wxEVT_LEFT_UP, list, x, thumb.y + 5);
}
