/*
 * Drives a scrolling list built from button rows, two arrows and a painted scroll bar, and checks
 * which item is at the top after each kind of input. Arrows, thumb, track, wheel and keys all move
 * that top item, whose last position is the item count less the rows. DoSlide refuses a target
 * outside the range, while track clicks and dragging stop at the ends. Clicking a row ends in a
 * selection event that carries the item's value.
 */
#include "SkinnedFixture.h"

#include "foundation/Events.h"
#include "widgets/skinned/GuiButton.h"
#include "widgets/skinned/GuiSlidingListWindow.h"

namespace
{
class GuiSlidingListWindowTest : public SkinnedTest
{
protected:
    // A list of the combo button's height with items "item 0", "item 1", ... of values 100, 101, ...
    GuiSlidingListWindow* MakeList(int count)
    {
        auto* list = new GuiSlidingListWindow(m_pFrame, wxID_ANY, wxPoint(20, 20), wxSize(119, 155),
                                              wxWANTS_CHARS, wxPanelNameStr);
        for (int i = 0; i < count; ++i)
            list->AddItem(100 + i, wxString::Format("item %d", i));
        RealInput::Settle();
        return list;
    }

    // Reads the rows on show from top to bottom, so the first label tells which item the list
    // starts with.
    static std::vector<wxString> Labels(const GuiSlidingListWindow* list)
    {
        std::vector<wxString> labels;
        for (const GuiButton* row : list->GetRows())
            labels.push_back(row->GetLabel());
        return labels;
    }

    // In the list's own coordinates, as RealInput expects when given the list.
    static wxPoint ThumbMiddle(const GuiSlidingListWindow* list)
    {
        const wxRect thumb = list->GetScrollBarSliderRect();
        return wxPoint(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2);
    }
};
} // namespace

TEST_F(GuiSlidingListWindowTest, ShowsAsManyRowsAsFitItsHeight)
{
    GuiSlidingListWindow* list = MakeList(20);
    EXPECT_EQ(list->GetMaximumVisibleItems(), 9) << "(155 - 2) / 17";
    ASSERT_EQ(list->GetRows().size(), 9u);
    // One pixel of frame surrounds the content: rows are 119 - 2 - 17 = 100 wide beside the
    // arrows, and the last one starts at 1 + 8 * 17 = 137.
    EXPECT_EQ(list->GetRows()[0]->GetRect(), wxRect(1, 1, 100, 17));
    EXPECT_EQ(list->GetRows()[8]->GetRect(), wxRect(1, 137, 100, 17));
    EXPECT_EQ(list->GetRows()[0]->GetLabelRect(), wxRect(1, 1, 100, 17));
    EXPECT_EQ(list->GetUpArrow()->GetRect(), wxRect(101, 1, 17, 17));
    EXPECT_EQ(list->GetDownArrow()->GetRect(), wxRect(101, 137, 17, 17));
    list->Layout();
    EXPECT_EQ(list->GetDownArrow()->GetRect(), wxRect(101, 137, 17, 17)) << "a layout moves nothing";
    EXPECT_EQ(list->GetRows()[8]->GetRect(), wxRect(1, 137, 100, 17));
}

TEST_F(GuiSlidingListWindowTest, FewItemsGetARowEachAndCannotSlide)
{
    GuiSlidingListWindow* list = MakeList(5);
    EXPECT_EQ(list->GetRows().size(), 5u);
    // With nothing to slide the thumb fills the track between the arrows, 155 - 2 * 19 = 117
    // pixels high.
    EXPECT_EQ(list->GetScrollBarSliderRect(), wxRect(102, 19, 15, 117));
    // Sliding to the current top succeeds; false is kept for targets out of range.
    EXPECT_TRUE(list->DoSlide(0));
    EXPECT_FALSE(list->DoSlide(1));
    EXPECT_FALSE(list->DoSlide(-1));
}

TEST_F(GuiSlidingListWindowTest, ItemsPastTheRowsAreReachedBySliding)
{
    GuiSlidingListWindow* list = MakeList(9);
    list->AddItem(109, "item 9");
    EXPECT_EQ(list->GetRows().size(), 9u);
    // Ten items in nine rows leave 10 - 9 = 1 as the last top.
    EXPECT_TRUE(list->DoSlide(1));
    EXPECT_EQ(Labels(list).front(), "item 1");
    EXPECT_EQ(Labels(list).back(), "item 9");
    EXPECT_FALSE(list->DoSlide(2)) << "past the end is refused whole";
    EXPECT_EQ(list->GetFirstVisibleItem(), 1);
}

TEST_F(GuiSlidingListWindowTest, TheThumbFollowsTheTopAndIsPaintedThere)
{
    GuiSlidingListWindow* list = MakeList(20);
    // The thumb's height is the visible share of the track: 117 * 9 / 20 = 52. At the last top,
    // 11, it ends with the track: 84 + 52 = 19 + 117.
    EXPECT_EQ(list->GetScrollBarSliderRect(), wxRect(102, 19, 15, 52));
    list->DoSlide(11);
    EXPECT_EQ(list->GetScrollBarSliderRect(), wxRect(102, 84, 15, 52));
    const wxImage screen = ScreenImage(list);
    EXPECT_EQ(PixelAt(screen, 110, 100), GuiSlidingListWindow::HIGHLIGHT_COLOR);
    EXPECT_EQ(PixelAt(screen, 110, 40), GuiSlidingListWindow::HIGHLIGHTED_ITEM_TEXT_COLOR) << "the track";
    EXPECT_EQ(PixelAt(screen, 0, 70), GuiSlidingListWindow::HIGHLIGHT_COLOR) << "the frame";
}

TEST_F(GuiSlidingListWindowTest, PageClicksOnTheTrackStopAtTheEnds)
{
    GuiSlidingListWindow* list = MakeList(20);
    list->DoSlide(8);
    const wxRect thumb = list->GetScrollBarSliderRect();
    // Two pixels below the thumb is still on the track. From 8 just three slides are left, and the
    // click takes those instead of being refused.
    RealInput::Click(list, wxPoint(110, thumb.GetBottom() + 2));
    EXPECT_EQ(list->GetFirstVisibleItem(), 11);

    list->DoSlide(5);
    RealInput::Click(list, wxPoint(110, list->GetScrollBarSliderRect().y - 2));
    EXPECT_EQ(list->GetFirstVisibleItem(), 0);
}

TEST_F(GuiSlidingListWindowTest, DraggingTheThumbSlidesTheList)
{
    GuiSlidingListWindow* list = MakeList(20);
    RealInput::Press(list, ThumbMiddle(list));
    EXPECT_TRUE(list->IsDragging());
    // This point is far below the 155-pixel list, so the move arrives because the list holds the
    // mouse during a drag.
    RealInput::MoveTo(list, wxPoint(110, 300));
    EXPECT_EQ(list->GetFirstVisibleItem(), 11) << "to the bottom and beyond";
    RealInput::MoveTo(list, wxPoint(110, -50));
    EXPECT_EQ(list->GetFirstVisibleItem(), 0) << "above the track";
    RealInput::Release();
    EXPECT_FALSE(list->IsDragging());
    EXPECT_FALSE(list->HasCapture());
    EXPECT_EQ(Labels(list).front(), "item 0");
}

TEST_F(GuiSlidingListWindowTest, HoldingAnArrowRepeatsUntilTheEnd)
{
    GuiSlidingListWindow* list = MakeList(12);
    RealInput::Press(list->GetDownArrow(), wxPoint(8, 8));
    // The timer may already have fired by the time of this check, hence "at least".
    EXPECT_GE(list->GetFirstVisibleItem(), 1) << "one slide at the press";
    EXPECT_TRUE(RealInput::WaitUntil([list] { return list->GetFirstVisibleItem() == 3; }, 30000));
    // The arrow is still held down here, so it is not the release that stops the timer.
    EXPECT_TRUE(RealInput::WaitUntil([list] { return !list->IsScrolling(); }, 30000))
        << "the timer stops by itself at the end";
    RealInput::Release();
    EXPECT_EQ(Labels(list).back(), "item 11");
}

TEST_F(GuiSlidingListWindowTest, AShortPressOfAnArrowSlidesOnce)
{
    GuiSlidingListWindow* list = MakeList(12);
    list->DoSlide(3);
    // Every press is short next to an hour, however long the machine takes between press and release.
    list->SetRepeatInterval(3600 * 1000);
    RealInput::Click(list->GetUpArrow(), wxPoint(8, 8));
    EXPECT_EQ(list->GetFirstVisibleItem(), 2) << "a short press slides once";
    EXPECT_FALSE(list->IsScrolling()) << "the release stops the repeats";
    RealInput::Click(list->GetUpArrow(), wxPoint(8, 8));
    EXPECT_EQ(list->GetFirstVisibleItem(), 1) << "and so does a quick second one";
    // At the top the up arrow has nowhere to go, so the press must not start the repeats.
    list->DoSlide(0);
    RealInput::Press(list->GetUpArrow(), wxPoint(8, 8));
    EXPECT_FALSE(list->IsScrolling()) << "nothing to slide: no timer";
    RealInput::Release();
}

TEST_F(GuiSlidingListWindowTest, TheWheelSlidesOrRefusesWhole)
{
    GuiSlidingListWindow* list = MakeList(20);
    list->DoSlide(5);
    // Hands a made-up event straight to the list, so the rotation is exact: -240 at a delta of 120
    // means two items down, from 5 to 7.
    const auto wheel = [list](int rotation)
    {
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.SetEventObject(list);
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        list->GetEventHandler()->ProcessEvent(event);
    };
    wheel(-240);
    EXPECT_EQ(list->GetFirstVisibleItem(), 7);
    list->DoSlide(1);
    wheel(360);
    EXPECT_EQ(list->GetFirstVisibleItem(), 1) << "three up from 1 would pass the start";
}

TEST_F(GuiSlidingListWindowTest, KeysSlideTheList)
{
    GuiSlidingListWindow* list = MakeList(20);
    // A plain SetFocus on a panel may pass the focus on to a child, and the keys would then miss
    // the list.
    list->SetFocusIgnoringChildren();
    RealInput::Settle();
    const struct
    {
        int key;
        int top;
    } steps[] = {{WXK_END, 11}, {WXK_UP, 10}, {WXK_LEFT, 9}, {WXK_HOME, 0}, {WXK_DOWN, 1},
                 {WXK_RIGHT, 2}, {WXK_PAGEDOWN, 2}, {WXK_PAGEUP, 2}};
    // The steps build on one another: each key starts from the top the previous one left. Page
    // Down and Page Up leave it at 2.
    for (const auto& step : steps)
    {
        RealInput::Key(step.key);
        EXPECT_EQ(list->GetFirstVisibleItem(), step.top) << "key " << step.key;
    }
}

TEST_F(GuiSlidingListWindowTest, EndOnAListWhoseItemsAllHaveRowsStaysAtTheStart)
{
    GuiSlidingListWindow* list = MakeList(4);
    list->SetFocusIgnoringChildren();
    RealInput::Settle();
    // Four items less nine rows would be negative, so End has to stop at 0.
    RealInput::Key(WXK_END);
    EXPECT_EQ(list->GetFirstVisibleItem(), 0);
}

TEST_F(GuiSlidingListWindowTest, AClickOnARowSelectsTheLastItemOfItsTextAndAnnouncesTheValue)
{
    auto* list = MakeList(0);
    list->AddItem(1, "twin");
    list->AddItem(2, "other");
    list->AddItem(3, "twin");
    std::vector<int> values;
    int clicksAbove = 0;
    m_pFrame->Bind(wxEVT_SELECTION_CHANGED,
                   [&values](CSelectionChangedEvent& event) { values.push_back(event.GetInt()); });
    m_pFrame->Bind(wxEVT_BUTTON, [&clicksAbove](wxCommandEvent&) { ++clicksAbove; });
    // The click selects by the row's text, and with two items called "twin" the later one wins.
    // The first row therefore selects index 2, and the event carries that item's value, 3, rather
    // than its index.
    RealInput::Click(list->GetRows()[0], wxPoint(30, 8));
    EXPECT_EQ(list->GetSelectedIndex(), 2);
    EXPECT_EQ(values, std::vector<int>{3});
    // Button events travel up to parent windows unless handled, so a count of 0 shows that the
    // list consumed the click.
    EXPECT_EQ(clicksAbove, 0) << "the row's click ends at the list";
}

TEST_F(GuiSlidingListWindowTest, HoveringARowColoursItsText)
{
    GuiSlidingListWindow* list = MakeList(3);
    GuiButton* row = list->GetRows()[1];
    RealInput::MoveTo(row, wxPoint(30, 8));
    EXPECT_EQ(row->GetForegroundColour(), GuiSlidingListWindow::HIGHLIGHTED_ITEM_TEXT_COLOR);
    EXPECT_EQ(PixelAt(ScreenImage(row), 95, 8), TestSkins::ROW_OVER);
    // Three rows end at y = 1 + 3 * 17 = 52, so this point is on the list but on no row.
    RealInput::MoveTo(list, wxPoint(50, 120));
    EXPECT_EQ(row->GetForegroundColour(), GuiSlidingListWindow::ITEM_TEXT_COLOR);
}
