// The thumbnail view under a person's hand: which points press a thumbnail, a click that opens the pop-up
// above it, presses let go elsewhere in the view or outside it, where the pop-up goes near the right edge,
// the pop-up's commands, and files and pictures dropped on the view.
#include "ThumbnailViewFixture.h"

#include "foundation/Events.h"
#include "online/ui/VornDialog.h"
#include "online/ui/VornInfoPopUp.h"
#include "support/DialogRunning.h"
#include "support/RealInput.h"
#include "support/OnScreen.h"
#include "support/TempDir.h"
#include "widgets/DropEvents.h"
#include "widgets/PopupList.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/ffile.h>
#include <wx/regex.h>
#include <wx/uiaction.h>

#include <memory>
#include <set>

namespace
{
// Drives the view with real pointer input on the screen. Drags end in m_drags instead of a real
// drag and drop, and the pop-up's commands are sent as events, so a test can check both without
// another program or the button bar. ShowPage makes the view, so it comes before any use of
// m_pView.
class VornThumbnailInteractionTest : public ThumbnailViewTest
{
protected:
    void SetUp() override
    {
        ThumbnailViewTest::SetUp();
        m_pointer = std::make_unique<RealInput::PointerReturn>();
        // The runner is set on the class rather than on one view, so it also serves tests that
        // make several views. m_pView is read when a drag starts, so the source is compared with
        // the view of that moment.
        CVornThumbnailView::SetDragRunner(
            [this](wxWindow* source, int kind, const wxString& uri)
            {
                EXPECT_EQ(source, m_pView);
                m_drags.emplace_back(kind, uri);
            });
    }

    // A view of ten images (or themes), the first `pictured` of them loaded, the rest with the hourglass
    // (their pictures have no address, so none is asked for and none fails).
    void ShowPage(int type = CVornResource::TYPE_IMAGE, int items = 10, int pictured = 10,
                  bool community = false)
    {
        const wxSize thumb = type == CVornResource::TYPE_THEME ? THEME_THUMB : IMAGE_THUMB;
        MakeView(type, type == CVornResource::TYPE_THEME ? 13 : 10, thumb,
                 type == CVornResource::TYPE_THEME ? THEME_PREVIEW : IMAGE_PREVIEW, community);
        CVornResourcePage page(1, 1, items, items);
        for (int i = 0; i < items; ++i)
        {
            CVornResource* item = MakeItem(type, wxString::Format(wxS("r%d"), i), thumb, i < pictured);
            if (i >= pictured)
            {
                // The thumbnails MakeItem gave the item go first, so that the one added next is
                // its only one.
                item->_thumbnails.clear();
                item->AddThumbnail(thumb, wxString());
            }
            item->_fileUri =
                wxS("https://service.invalid/files/") + item->_objectId; // details loaded already
            page.AddResource(item);
        }
        m_pView->SetPage(page);
        // Installing a page makes the view post COUNT_CHANGED. Taking it here leaves m_actions
        // with only what the test itself causes.
        TakeActions();
        OnScreen::Shown(m_pView);
    }

    // The pop-up's commands as its button bar sends them: queued, with the pop-up as the object.
    void QueueCommand(int command, wxObject* from = nullptr)
    {
        // Stands in for a click on the pop-up's button bar. AddPendingEvent keeps a copy, so this
        // local event may go out of scope before delivery. The view looks at the event object to
        // tell the pop-up's commands from others, and `from` lets a test send one from elsewhere.
        CSelectionChangedEvent selection(wxEVT_SELECTION_CHANGED, wxID_ANY, command);
        selection.SetEventObject(from ? from : m_pView->GetPopUp());
        m_pView->GetEventHandler()->AddPendingEvent(selection);
    }
    // Delivers before it returns, so the result can be checked at once. A command that opens a
    // dialog needs QueueCommand instead, with the answer arranged before delivery.
    void Command(int command, wxObject* from = nullptr)
    {
        QueueCommand(command, from);
        DeliverQueued();
    }

    // The delete dialog on the screen.
    static CVornDeleteDialog* ShownDeleteDialog()
    {
        // A closed dialog can stay in wxTopLevelWindows until it is really deleted, so only one
        // that is shown counts.
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<CVornDeleteDialog*>(window); dialog && dialog->IsShown())
                return dialog;
        return nullptr;
    }

    // Presses at one screen point and lets go at another.
    static void PressAndRelease(const wxPoint& press, const wxPoint& release)
    {
        wxUIActionSimulator input;
        RealInput::MoveTo(press);
        input.MouseDown();
        // The press has to be handled at its own point before the pointer moves on; otherwise the
        // view could see the move before it knows which thumbnail is held.
        RealInput::Delivered();
        RealInput::MoveTo(release);
        input.MouseUp();
        RealInput::Delivered();
    }

    void TearDown() override
    {
        m_pointer.reset(); // while the windows are there to move over
        ThumbnailViewTest::TearDown();
    }

    std::unique_ptr<RealInput::PointerReturn> m_pointer;
    // Kind and address of each drag the view started, in order; an empty list means that none
    // began.
    std::vector<std::pair<int, wxString>> m_drags;
};

TEST_F(VornThumbnailInteractionTest, OnlyALoadedPictureWithinTheColumnsCanBePressed)
{
    ShowPage(CVornResource::TYPE_IMAGE, 10, 2);
    // The pictures are 65 pixels square and 79 apart. Cell 0 covers x 48 to 112 and y 14 to 78,
    // and cell 1 starts at 48 + 79 = 127, which leaves 113 to 126 as the gap. x = 206 is 48 + 2 *
    // 79, inside cell 2, so only its missing picture makes it a miss.
    const struct
    {
        wxPoint at;
        int cell;
    } cases[] = {
        {{48, 14}, 0},           {{47, 14}, -1},  {{48, 13}, -1}, {{112, 78}, 0},
        {{48, 79}, -1},                                                           // edges of cell 0
        {{113, 40}, -1},         {{126, 40}, -1}, {{127, 40}, 1}, {{191, 40}, 1}, // the gap, cell 1
        {{206, 40}, -1},                                                          // cell 2: hourglass
        {{48 + 79 * 9, 40}, -1},                                                  // beyond 9 columns
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_pView->HitTest(c.at), c.cell) << c.at.x << "," << c.at.y;
    // The point tested next lies inside cell 0's picture, which could be pressed until now, so the
    // miss comes from the missing item and not from the geometry.
    m_pView->Clear();
    EXPECT_EQ(m_pView->HitTest(wxPoint(60, 40)), -1) << "an empty cell";
}

TEST_F(VornThumbnailInteractionTest, AClickOnAThumbnailOpensItsPopUpAboveIt)
{
    ShowPage();
    RealInput::ClickAt(CellOnScreen(1, wxPoint(20, 30)));
    CVornInfoPopUp* popUp = m_pView->GetPopUp();
    ASSERT_TRUE(popUp->IsShown());
    EXPECT_FALSE(m_pView->HasDragImage());
    EXPECT_TRUE(m_drags.empty());
    EXPECT_EQ(m_pView->GetSelectedCell(), 1);
    EXPECT_TRUE(PopupList::IsShown());
    EXPECT_EQ(popUp->GetResourceId(), wxS("r1"));
    // PlacePopUp returns the position and writes the index of the chosen place to its second
    // argument; -1 would show that nothing was written.
    int arrow = -1;
    EXPECT_EQ(popUp->GetPosition(), m_pView->PlacePopUp(1, arrow));
    EXPECT_EQ(arrow, 0);
    // Its left edge 3 pixels right of the picture's middle, its bottom 24 pixels below the pictures' top.
    EXPECT_EQ(popUp->GetPosition().x, VIEW_IN_FRAME.x + 79 * 1 + 31 + 3);
    // GetBottom names the last row inside the rectangle, so one more gives the edge: top plus
    // height.
    EXPECT_EQ(popUp->GetRect().GetBottom() + 1, VIEW_IN_FRAME.y + 39);
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-thumbnail-view-pop-up")));
}

// Escape closes the pop-up, and so does any dialog that opens over the program (the connect dialog, a file
// chooser): the pop-up is gone before the dialog shows, never standing over it.
TEST_F(VornThumbnailInteractionTest, EscapeOrADialogOpeningClosesThePopUp)
{
    ShowPage();
    RealInput::ClickAt(CellOnScreen(1, wxPoint(20, 30)));
    ASSERT_TRUE(m_pView->GetPopUp()->IsShown());
    wxUIActionSimulator().Char(WXK_ESCAPE);
    RealInput::Delivered();
    EXPECT_FALSE(m_pView->GetPopUp()->IsShown()) << "Escape";
    EXPECT_FALSE(PopupList::IsShown());

    RealInput::ClickAt(CellOnScreen(2, wxPoint(20, 30)));
    ASSERT_TRUE(m_pView->GetPopUp()->IsShown());
    wxDialog dialog(m_pFrame, wxID_ANY, wxS("Connect"));
    // Starts as the failing value, so the test passes only if the callback ran and found the
    // pop-up gone.
    bool shownOverTheDialog = true;
    // Arranged before ShowModal, which does not return until the callback ends the dialog.
    WhenModalShown(
        [&]
        {
            shownOverTheDialog = m_pView->GetPopUp()->IsShown();
            dialog.EndModal(wxID_CANCEL);
        });
    dialog.ShowModal();
    EXPECT_FALSE(shownOverTheDialog);
    EXPECT_FALSE(PopupList::IsShown());
}

TEST_F(VornThumbnailInteractionTest, ALetGoOnAnotherThumbnailDoesNothingAndOutsideDragsTheItem)
{
    // Keeps the second press from being reported as a double click, so that each PressAndRelease
    // is judged as a press of its own.
    const RealInput::NoDoubleClicks separate;
    ShowPage(CVornResource::TYPE_THEME, 7, 7);
    PressAndRelease(CellOnScreen(0), CellOnScreen(3));
    EXPECT_FALSE(m_pView->GetPopUp()->IsShown());
    EXPECT_FALSE(m_pView->HasDragImage());
    EXPECT_TRUE(m_drags.empty());

    // y = -60 lies above the view's top edge, so the button comes up outside the view.
    PressAndRelease(CellOnScreen(2), m_pView->ClientToScreen(wxPoint(200, -60)));
    EXPECT_FALSE(m_pView->GetPopUp()->IsShown());
    EXPECT_FALSE(m_pView->HasDragImage());
    // The drag carries the address of the item itself, not the file address that ShowPage put in
    // _fileUri.
    const std::vector<std::pair<int, wxString>> dragged = {
        {CVornResource::TYPE_THEME, wxS("https://service.invalid/u/ana/items/r2")}};
    EXPECT_EQ(m_drags, dragged);
}

// A person who clicks a thumbnail and at once presses it again to drag it away: the toolkit reports the
// second press as a double click, which takes hold of the item like any press.
TEST_F(VornThumbnailInteractionTest, AQuickSecondPressDragsTheItem)
{
    // A limit this long lets the second press count as a double click however slowly the test
    // runs.
    const RealInput::DoubleClickTime quick(60000);
    ShowPage(CVornResource::TYPE_THEME, 7, 7);
    const RealInput::DoubleClicksHeard doubleClicks;
    RealInput::ClickAt(CellOnScreen(2, wxPoint(20, 30)));
    ASSERT_TRUE(m_pView->GetPopUp()->IsShown());
    // Pressed at the same point as the click before, since two presses far apart make no double
    // click.
    PressAndRelease(CellOnScreen(2, wxPoint(20, 30)), m_pView->ClientToScreen(wxPoint(200, -60)));
    // Without this count the test could pass through the plain press path and prove nothing about
    // double clicks.
    EXPECT_EQ(doubleClicks.Count(), 1) << "the second press came as a double click";
    EXPECT_FALSE(m_pView->HasDragImage());
    const std::vector<std::pair<int, wxString>> dragged = {
        {CVornResource::TYPE_THEME, wxS("https://service.invalid/u/ana/items/r2")}};
    EXPECT_EQ(m_drags, dragged);
}

// Only cells 0 and 1 have pictures, so cell 3 holds an item that cannot be pressed. The press is
// refused before anything is selected, which is why the selected cell stays -1.
TEST_F(VornThumbnailInteractionTest, APressOnAnHourglassDoesNothing)
{
    ShowPage(CVornResource::TYPE_IMAGE, 5, 2);
    RealInput::ClickAt(CellOnScreen(3));
    EXPECT_EQ(m_pView->GetSelectedCell(), -1);
    EXPECT_FALSE(m_pView->HasDragImage());
    EXPECT_FALSE(m_pView->GetPopUp()->IsShown());
}

TEST_F(VornThumbnailInteractionTest, NearTheRightEdgeThePopUpIsCentredOrShiftedLeft)
{
    ShowPage();
    const int limit = FRAME_CLIENT.x - 20;
    const int width = m_pView->GetPopUp()->GetSize().x;
    // The loop does not object when place 0 runs past the limit, so the places met are collected
    // and checked at the end.
    std::set<int> arrows;
    for (int cell = 0; cell < 9; ++cell)
    {
        int arrow = -1;
        const wxPoint at = m_pView->PlacePopUp(cell, arrow);
        const int middle = VIEW_IN_FRAME.x + 79 * cell + 31 + 49; // the picture's middle in the frame
        // Indexed by arrow: the left edge 46 pixels before the middle, centred, or the right edge
        // 46 pixels past it. For cell 8 the middle is 632 + 31 + 49 = 712 pixels right of the
        // view's left edge, so place 2 ends at 758.
        const int expected[] = {middle - 46, middle - width / 2, middle - width + 46};
        ASSERT_GE(arrow, 0);
        ASSERT_LE(arrow, 2);
        EXPECT_EQ(at.x, expected[arrow]) << cell;
        EXPECT_EQ(at.y, VIEW_IN_FRAME.y + 39 - m_pView->GetPopUp()->GetSize().y);
        if (arrow > 0)
        {
            EXPECT_GT(expected[arrow - 1] + width, limit)
                << "only when the place before did not fit: " << cell;
        }
        arrows.insert(arrow);
    }
    EXPECT_EQ(arrows, (std::set<int>{0, 1, 2})) << "a 960 pixel window meets all three places";

    RealInput::ClickAt(CellOnScreen(8));
    int arrow = -1;
    EXPECT_EQ(m_pView->GetPopUp()->GetPosition(), m_pView->PlacePopUp(8, arrow));
    EXPECT_EQ(arrow, 2);
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-thumbnail-view-pop-up-right")));
}

TEST_F(VornThumbnailInteractionTest, OpenPostsTheThemeToThePanelAndNothingForOtherKinds)
{
    const RealInput::NoDoubleClicks separate;
    for (int type : {CVornResource::TYPE_THEME, CVornResource::TYPE_IMAGE})
    {
        ShowPage(type, 3, 3);
        RealInput::ClickAt(CellOnScreen(2));
        // Hiding the pop-up keeps the selected cell, so the command that follows still finds its
        // item.
        m_pView->HidePopUp();
        Command(CVornInfoPopUp::COMMAND_OPEN);
        if (type == CVornResource::TYPE_THEME)
        {
            ASSERT_EQ(m_actions.size(), 1u);
            EXPECT_EQ(m_actions[0].GetId(), CVornActionEvent::LOAD_THEME);
            EXPECT_EQ(m_actions[0]._resource._objectId, wxS("r2"));
        }
        else
        {
            EXPECT_TRUE(m_actions.empty());
        }
        EXPECT_EQ(m_pView->GetSelectedCell(), -1) << "no pop-up is open";
        m_actions.clear();
        // ShowPage makes a new view each time round, so the old one goes first.
        m_pView->Destroy();
    }
}

TEST_F(VornThumbnailInteractionTest, RemoveAsksFirstAndPostsTheItemOnlyWhenConfirmed)
{
    CDialogRunningHost host;
    const RealInput::NoDoubleClicks separate;
    ShowPage(CVornResource::TYPE_IMAGE, 4, 4);
    for (const char* answer : {"Oops, no >", "Yes, remove >"})
    {
        // Clicked again for each answer, because a command from the pop-up leaves no cell
        // selected.
        RealInput::ClickAt(CellOnScreen(3));
        m_pView->HidePopUp();
        // Set only in the callback, so false afterwards means that the dialog did not come or did
        // not name the item's kind.
        bool asked = false;
        // Only queued here: DeliverQueued below opens the dialog, and WhenShown must have its
        // answer ready by then.
        QueueCommand(CVornInfoPopUp::COMMAND_REMOVE);
        WhenShown(
            [&]
            {
                CVornDeleteDialog* dialog = ShownDeleteDialog();
                ASSERT_NE(dialog, nullptr);
                asked = FindLabelled(dialog, wxS("one of your images from your Brisom\u2122 account.")) !=
                        nullptr;
                ClickOn(FindLabelled(dialog, wxString::FromUTF8(answer)));
            });
        DeliverQueued();
        EXPECT_TRUE(asked) << answer;
    }
    // Picks up an action that the last answer may have left in the queue, so that the count covers
    // both rounds.
    DeliverQueued();
    ASSERT_EQ(m_actions.size(), 1u) << "only the confirmed removal";
    EXPECT_EQ(m_actions[0].GetId(), CVornActionEvent::DELETE_ITEM);
    EXPECT_EQ(m_actions[0]._resource._objectId, wxS("r3"));
}

TEST_F(VornThumbnailInteractionTest, CommandsFromAnotherWindowOrForNoItemAreIgnored)
{
    ShowPage(CVornResource::TYPE_THEME, 3, 3);
    RealInput::ClickAt(CellOnScreen(1));
    m_pView->HidePopUp();
    Command(CVornInfoPopUp::COMMAND_OPEN, m_pPanel);
    EXPECT_TRUE(m_actions.empty());
    EXPECT_EQ(m_pView->GetSelectedCell(), 1) << "an ignored event changes nothing";
    // A command from the pop-up clears the selection even when it leads to no action, so the OPEN
    // after it has no item to work on.
    Command(999);
    EXPECT_EQ(m_pView->GetSelectedCell(), -1);
    Command(CVornInfoPopUp::COMMAND_OPEN);
    EXPECT_TRUE(m_actions.empty()) << "no cell is selected";
}

TEST_F(VornThumbnailInteractionTest, ADroppedPictureGetsTenHexadecimalDigitsForAName)
{
    const wxRegEx name(wxS("^[0-9A-F]{10}\\.jpg$"), wxRE_ADVANCED);
    std::set<wxString> names;
    for (int i = 0; i < 5; ++i)
    {
        const wxString made = CVornThumbnailView::MakePictureName();
        EXPECT_TRUE(name.Matches(made)) << made;
        names.insert(made);
    }
    // Asks only that the names are not all the same; five different ones would be too strict for
    // names that may repeat by chance.
    EXPECT_GT(names.size(), 1u);
}

TEST_F(VornThumbnailInteractionTest, ADroppedFileThatCannotBeReadIsToldAndNothingIsSent)
{
    ShowPage(CVornResource::TYPE_IMAGE, 1, 1);
    TempDir folder;
    // Opening for writing and closing at once leaves a file of no bytes, so the loop meets both a
    // file that is not there and one with nothing in it.
    wxFFile(wxString::FromUTF8(folder / "empty.png"), "w").Close();
    for (const std::string& path : {folder / "missing.png", folder / "empty.png"})
    {
        // A new host for each file, so that each count starts from nothing and a second message
        // for one file would be noticed.
        CScriptedHost host;
        host.ExpectMessage(EMessageAnswer::Ok);
        CDropFileEvent dropped(wxString::FromUTF8(path));
        // ProcessEvent handles the drop before it returns, so the message can be checked at once.
        m_pView->GetEventHandler()->ProcessEvent(dropped);
        ASSERT_EQ(host.m_messages.size(), 1u) << path;
        EXPECT_FALSE(host.m_messages[0].text.empty());
    }
}
} // namespace
