/*
 * Tests two skinned list windows: one builds a row button for every item, the other has three
 * fixed rows for the editors. The tests click and hover the rows with the real pointer, then look
 * at the rows' colours, fonts and states and at what reached the parent frame. The fixture records
 * the selection events and, in a second list, the order in which selections and clicks arrived.
 */
#include "SkinnedFixture.h"

#include "foundation/Events.h"
#include "widgets/skinned/GuiButton.h"
#include "widgets/skinned/GuiEditorList.h"
#include "widgets/skinned/GuiImage.h"
#include "widgets/skinned/GuiSimpleListWindow.h"

#include <wx/textctrl.h>

namespace
{
class ListWindowsTest : public SkinnedTest
{
protected:
    void SetUp() override
    {
        SkinnedTest::SetUp();
        // What reaches the list's parent: selections and the rows' clicks, in order.
        m_pFrame->Bind(wxEVT_SELECTION_CHANGED,
                       [this](CSelectionChangedEvent& event)
                       {
                           // Stores a copy, since the event itself lasts only as long as its
                           // handling.
                           m_selections.push_back(event);
                           m_arrivals.push_back("selection");
                       });
        m_pFrame->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_arrivals.push_back("click"); });
    }

    GuiSimpleListWindow* MakeSimpleList(std::initializer_list<const char*> texts)
    {
        auto* list = new GuiSimpleListWindow(m_pFrame, wxPoint(10, 10), wxDefaultSize);
        // A new list sets its own size to nothing, so the width is given afterwards. The height
        // may be 0, as the list grows with its items.
        list->SetSize(120, 0);
        // Values start at 10 and positions at 0, so a test can tell which of the two an event
        // carries.
        int value = 10;
        for (const char* text : texts)
            list->AddItem(value++, text);
        // Every added item builds the rows anew; the toolkit gets to finish with that before a
        // test counts the children or aims at a row.
        RealInput::Settle();
        return list;
    }

    static wxPoint Middle(wxWindow* window)
    {
        return wxPoint(window->GetSize().x / 2, window->GetSize().y / 2);
    }

    std::vector<CSelectionChangedEvent> m_selections;
    std::vector<std::string> m_arrivals;
};
} // namespace

TEST_F(ListWindowsTest, ANewSimpleListHasNoRowsAndNoSize)
{
    auto* list = new GuiSimpleListWindow(m_pFrame, wxPoint(10, 10), wxSize(120, 200));
    EXPECT_TRUE(list->GetChildren().empty());
    EXPECT_EQ(list->GetSize(), wxSize(0, 0));
}

TEST_F(ListWindowsTest, TheSimpleListRebuildsARowForEveryItem)
{
    GuiSimpleListWindow* list = MakeSimpleList({"A", "B", "C"});
    EXPECT_EQ(list->GetChildren().size(), 3u) << "the rows of earlier builds are gone";
    list->AddItem(13, "D");
    // Each row takes 25 pixels, 23 for the button and one above and below it: four rows make 100,
    // and the fourth starts at 3 * 25 + 1 = 76. The layout is complete when AddItem returns,
    // without waiting.
    EXPECT_EQ(list->GetSize(), wxSize(120, 100));
    ASSERT_EQ(list->GetRows().size(), 4u);
    for (GuiButton* row : list->GetRows())
        EXPECT_EQ(row->GetSize(), wxSize(118, 23));
    EXPECT_EQ(list->GetRows()[3]->GetLabel(), "D");
    EXPECT_EQ(list->GetRows()[3]->GetPosition(), wxPoint(1, 76));
}

TEST_F(ListWindowsTest, AClickOnASimpleListRowAnnouncesTheSelectedPosition)
{
    GuiSimpleListWindow* list = MakeSimpleList({"A", "B", "A"});
    // The selection is found by the row's text, and two items are called "A". The first row
    // therefore selects position 2, and the event carries that position and not the item's value,
    // 12.
    RealInput::Click(list->GetRows()[0], wxPoint(20, 10));
    EXPECT_EQ(list->GetSelectedIndex(), 2) << "the last item of that text";
    ASSERT_EQ(m_selections.size(), 1u);
    EXPECT_EQ(m_selections[0].GetInt(), 2);
    EXPECT_EQ(m_selections[0].GetId(), list->GetId());
    EXPECT_EQ(m_selections[0].GetEventObject(), list);
    // The list announces the selection before the click travels on to the frame, so a click
    // handler there finds the selection already made.
    EXPECT_EQ(m_arrivals, (std::vector<std::string>{"selection", "click"}));
}

TEST_F(ListWindowsTest, HoveringASimpleListRowHighlightsIt)
{
    GuiSimpleListWindow* list = MakeSimpleList({"A", "B"});
    GuiButton* row = list->GetRows()[1];
    RealInput::MoveTo(row, wxPoint(20, 10));
    EXPECT_EQ(row->GetForegroundColour(), GuiSimpleListWindow::HOVER_TEXT_COLOR);
    EXPECT_EQ(row->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(row->GetState(), GuiButton::STATE_OVER);
    // This point is near the row's top right corner, clear of the label, so it shows the skin.
    EXPECT_EQ(PixelAt(ScreenImage(row), 110, 2), TestSkins::ROW_OVER);
    // Two rows make the list 50 high, so y = 60 lies below it and the pointer leaves the row.
    RealInput::MoveTo(list, wxPoint(60, 60));
    EXPECT_EQ(row->GetForegroundColour(), GuiSimpleListWindow::ITEM_TEXT_COLOR);
    EXPECT_EQ(row->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(PixelAt(ScreenImage(row), 110, 2), TestSkins::ROW);
}

TEST_F(ListWindowsTest, ALostFocusHidesTheLists)
{
    // Another window that can take the focus away from the lists.
    auto* field = new wxTextCtrl(m_pFrame, wxID_ANY, "", wxPoint(300, 300));
    GuiSimpleListWindow* simple = MakeSimpleList({"A"});
    auto* editor = new GuiEditorList(m_pFrame, wxPoint(150, 10), wxDefaultSize);
    for (GuiBaseListWindow* list : std::initializer_list<GuiBaseListWindow*>{simple, editor})
    {
        // Gives the focus to the list itself; a plain SetFocus on a panel may pass it on to a
        // child.
        list->SetFocusIgnoringChildren();
        RealInput::Settle();
        field->SetFocus();
        // Focus changes arrive through the display server, so the test waits for the list to hide
        // and does not look just once.
        EXPECT_TRUE(RealInput::WaitUntil([list] { return !list->IsShown(); }));
    }
}

TEST_F(ListWindowsTest, TheEditorListOffersTheThreeEditors)
{
    auto* list = new GuiEditorList(m_pFrame, wxPoint(10, 10), wxDefaultSize);
    EXPECT_EQ(list->GetSize(), wxSize(187, 89));
    ASSERT_EQ(list->GetRows().size(), 3u);
    EXPECT_EQ(list->GetIndicator()->GetRect(), wxRect(7, 7, 11, 6));
    // The third row ends at 66 + 23 = 89, the height of the list, so there is no space for a
    // fourth.
    EXPECT_EQ(list->GetRows()[2]->GetRect(), wxRect(15, 66, 157, 23));

    const char* texts[] = {"Advanced Editor", "Basic Generator", "XML Editor"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->GetRows()[i]->GetLabel(), texts[i]);

    list->AddItem(3, "Theme Wizard");
    EXPECT_EQ(list->GetRows().size(), 3u) << "a later item gets no row";
    // Although it has no row, the later item is kept and can be selected by its text.
    list->SetSelection(wxString("Theme Wizard"));
    EXPECT_EQ(list->GetSelectedIndex(), 3);
}

TEST_F(ListWindowsTest, AClickOnAnEditorRowAnnouncesItsValue)
{
    auto* list = new GuiEditorList(m_pFrame, wxPoint(10, 10), wxDefaultSize);
    RealInput::Settle();
    // The rows are clicked out of order, so the values can't match by merely counting the clicks.
    for (int row : {1, 0, 2})
    {
        RealInput::Click(list->GetRows()[row], Middle(list->GetRows()[row]));
    }
    ASSERT_EQ(m_selections.size(), 3u);
    EXPECT_EQ(m_selections[0].GetInt(), 1);
    EXPECT_EQ(m_selections[1].GetInt(), 0);
    EXPECT_EQ(m_selections[2].GetInt(), 2);
    // The event carries no text; a receiver that needs it asks the list, as the next line does.
    EXPECT_EQ(m_selections[0].GetString(), "");
    EXPECT_EQ(list->GetSelectedText(), "XML Editor");
}

TEST_F(ListWindowsTest, HoveringAnEditorRowChangesOnlyItsText)
{
    auto* list = new GuiEditorList(m_pFrame, wxPoint(10, 10), wxDefaultSize);
    RealInput::Settle();
    GuiButton* row = list->GetRows()[0];
    RealInput::MoveTo(row, Middle(row));
    EXPECT_EQ(row->GetForegroundColour(), GuiEditorList::HOVER_TEXT_COLOR);
    EXPECT_EQ(row->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(row->GetState(), GuiButton::STATE_NORMAL) << "the rows have no mouse-over image";
    // The point is inside the list but left of its rows, which begin at column 15, so the row sees
    // the pointer leave.
    RealInput::MoveTo(list, wxPoint(3, 80));
    EXPECT_EQ(row->GetForegroundColour(), GuiEditorList::ITEM_TEXT_COLOR);
    EXPECT_EQ(row->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
}
