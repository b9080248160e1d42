/*
 * Checks a button that drops a list of entries and takes the chosen one as its label. The button
 * makes its own list but parents it to the top window, so a choice travels from the clicked row to
 * the list, then to the button, and on to the frame. The fixture counts clicks at the panel and
 * selections at the frame to show how far the events get.
 */
#include "SkinnedFixture.h"

#include "foundation/Events.h"
#include "widgets/skinned/GuiComboButton.h"
#include "widgets/skinned/GuiSlidingListWindow.h"

namespace
{
class GuiComboButtonTest : public SkinnedTest
{
protected:
    void SetUp() override
    {
        SkinnedTest::SetUp();
        // The button sits on a panel of its own, as in a window of the program.
        m_pPanel = new wxPanel(m_pFrame, wxID_ANY, wxPoint(30, 20), wxSize(300, 100));
        m_pPanel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++m_panelClicks; });
        m_pFrame->Bind(wxEVT_SELECTION_CHANGED, [this](CSelectionChangedEvent&) { ++m_selectionsAtTop; });
        m_pCombo = new GuiComboButton(m_pPanel, wxID_ANY, "test_button", nullptr, "Choose", wxPoint(10, 10),
                                      wxSize(120, 24), GuiButton::IMAGE_NORMAL);
        // Values equal indices here (0, 1, 2), so these entries cannot tell a selection by index
        // from one by value.
        for (const char* text : {"Red", "Green", "Blue"})
            m_pCombo->GetListWindow()->AddItem(m_pCombo->GetListWindow()->GetItemsCount(), text);
        RealInput::Settle();
    }

    // Asks the button each time, because SetListWindow can replace the list.
    GuiBaseListWindow* List() const { return m_pCombo->GetListWindow(); }
    wxPoint ButtonMiddle() const { return wxPoint(60, 12); }

    wxPanel* m_pPanel = nullptr;
    GuiComboButton* m_pCombo = nullptr;
    int m_panelClicks = 0;
    int m_selectionsAtTop = 0;
};
} // namespace

TEST_F(GuiComboButtonTest, TheListIsAHiddenChildOfTheTopWindow)
{
    // As a child of the frame the list can hang below the panel: the panel ends at y = 120, the
    // dropped list at 53 + 155 = 208.
    EXPECT_EQ(List()->GetParent(), m_pFrame);
    EXPECT_EQ(List()->GetSize(), wxSize(119, 155));
    EXPECT_FALSE(List()->IsShown());
    EXPECT_EQ(m_pCombo->GetLabel(), "Choose");
}

TEST_F(GuiComboButtonTest, AClickDropsTheListBelowTheButtonAndASecondHidesIt)
{
    RealInput::Click(m_pCombo, ButtonMiddle());
    ASSERT_TRUE(List()->IsShown());
    // The button's bottom-left corner (30 + 10, 20 + 10 + 24) less one pixel each way.
    EXPECT_EQ(List()->GetPosition(), wxPoint(39, 53));
    EXPECT_EQ(m_panelClicks, 1);
    const wxImage screen = ScreenImage(m_pFrame);
    EXPECT_EQ(PixelAt(screen, 39, 53 + 100), GuiSlidingListWindow::HIGHLIGHT_COLOR)
        << "the list's frame lies over the panel";

    RealInput::Click(m_pCombo, ButtonMiddle());
    EXPECT_FALSE(List()->IsShown());
    EXPECT_EQ(m_panelClicks, 1) << "the click that hides the list stops at the button";
}

TEST_F(GuiComboButtonTest, TheOffsetMovesTheList)
{
    m_pCombo->SetPopUpOffset(wxPoint(0, 4));
    RealInput::Click(m_pCombo, ButtonMiddle());
    // The offset replaces the usual one-pixel shift and is added to the button's bottom-left
    // corner: (40 + 0, 54 + 4).
    EXPECT_EQ(List()->GetPosition(), wxPoint(40, 58));
}

TEST_F(GuiComboButtonTest, ChoosingAnEntryPutsItOnTheButton)
{
    RealInput::Click(m_pCombo, ButtonMiddle());
    auto* list = static_cast<GuiSlidingListWindow*>(List());
    RealInput::Click(list->GetRows()[1], wxPoint(30, 8));
    EXPECT_FALSE(List()->IsShown());
    EXPECT_EQ(m_pCombo->GetLabel(), "Green");
    EXPECT_EQ(m_pCombo->GetSelection(), 1);
    EXPECT_EQ(m_selectionsAtTop, 1) << "the selection reaches the top window";
}

TEST_F(GuiComboButtonTest, SetSelectionShowsTheEntryWithoutTheList)
{
    m_pCombo->SetSelection(2);
    EXPECT_EQ(m_pCombo->GetLabel(), "Blue");
    EXPECT_FALSE(List()->IsShown());
    m_pCombo->SetSelection(-1);
    EXPECT_EQ(m_pCombo->GetLabel(), "Blue") << "no entry: the label stays";
}

TEST_F(GuiComboButtonTest, TheMouseIsInsideOnlyOverTheList)
{
    RealInput::Click(m_pCombo, ButtonMiddle());
    // The pointer is over the button at this point, which does not count as inside.
    EXPECT_FALSE(m_pCombo->IsMouseInside());
    RealInput::MoveTo(List(), wxPoint(20, 20));
    EXPECT_TRUE(m_pCombo->IsMouseInside());
}

TEST_F(GuiComboButtonTest, AReplacedOrOrphanedListIsDestroyed)
{
    // A weak reference turns null when its window is destroyed, so the test can see the end of a
    // list it must no longer touch.
    const wxWeakRef<wxWindow> first(List());
    auto* other = new GuiSlidingListWindow(m_pFrame, wxID_ANY, wxDefaultPosition, wxSize(119, 155), 0, "");
    other->AddItem(7, "Seven");
    m_pCombo->SetListWindow(other);
    // Lets a deferred destruction of the replaced list take place before the check.
    RealInput::Settle();
    EXPECT_FALSE(first);
    EXPECT_FALSE(other->IsShown());
    // The entry has value 7 but index 0, which shows that the button selects by index.
    m_pCombo->SetSelection(0);
    EXPECT_EQ(m_pCombo->GetLabel(), "Seven");

    const wxWeakRef<wxWindow> second(other);
    // Deleting the button takes its list along at once, with no Settle in between, although the
    // frame is the list's parent. m_pCombo must not be used after this.
    delete m_pCombo;
    EXPECT_FALSE(second) << "no list is left to report to a button that is gone";
}
