/*
 * Clicks through a button that opens a drop-down list of choices and checks the label, the stored
 * selection, the event sent to the parent and where the list appears. A choice takes two clicks,
 * one on the button and one on a row; the selection event is then queued, so the tests call
 * DeliverQueued before they look for it. The list opens in the top window, or inside the dialog's
 * panel when the style asks for it. It may be made late, so settings given earlier must carry over
 * to it.
 */
#include "support/GuiFixture.h"

#include "foundation/Events.h"
#include "widgets/Dialog.h"
#include "widgets/DropDownWindow.h"
#include "widgets/GuiToolbox.h"
#include "widgets/ListCtrl.h"
#include "widgets/MenuButton.h"
#include "widgets/SelectButton.h"

#include <wx/app.h>
#include <wx/panel.h>

#include <vector>

namespace
{
wxArrayString Choices(int count)
{
    wxArrayString choices;
    for (int i = 0; i < count; ++i)
        choices.Add(wxString::Format("Choice %d", i));
    return choices;
}

struct Selection
{
    int id;
    int selection;
    wxString text;
    wxObject* object;
};

class SelectButtonTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The drop-down becomes a child of the application's top window, so that has to be this
        // test's frame before a list is made.
        wxTheApp->SetTopWindow(m_pFrame);
        m_pParent = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
        m_pParent->Bind(wxEVT_SELECTION_CHANGED,
                        [this](CSelectionChangedEvent& event)
                        {
                            // The event lasts only as long as its handling, so the values the
                            // tests compare are copied out.
                            m_selections.push_back({event.GetId(), event.GetSelection(), event.GetString(),
                                                    event.GetEventObject()});
                        });
        m_pParent->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++m_clicks; });
    }

    void TearDown() override
    {
        // The application keeps a plain pointer to its top window; it is cleared before the base
        // fixture tears down.
        wxTheApp->SetTopWindow(nullptr);
        GuiTest::TearDown();
    }

    CSelectButton* Make(const wxArrayString& choices, long style = 0, wxWindow* parent = nullptr,
                        const wxPoint& pos = wxPoint(10, 10))
    {
        return new CSelectButton(parent ? parent : m_pParent, 77, choices, pos, wxSize(120, 24), style,
                                 "gui_select_button", VK::Rect{4, 4, 20, 4});
    }

    void Click(wxWindow* window)
    {
        SendMouse(wxEVT_LEFT_DOWN, window);
        SendMouse(wxEVT_LEFT_UP, window);
    }

    void Choose(CSelectButton* button, int row)
    {
        Click(button);
        Click(button->GetList()->GetRows()[row]);
        DeliverQueued();
    }

    wxPanel* m_pParent = nullptr;
    std::vector<Selection> m_selections;
    int m_clicks = 0;
};
} // namespace

TEST_F(SelectButtonTest, ListHeightsFollowTheChoiceCount)
{
    CSelectButton* three = Make(Choices(3));
    // The heights fit 20 pixels a row and 2 more: 3 rows give 62. Past 12 rows the list stops
    // growing and scrolls, so 30 choices give 12 * 20 + 2 = 242.
    EXPECT_EQ(three->GetList()->GetClientSize(), wxSize(119, 62));
    EXPECT_EQ(three->GetList()->GetVisibleCount(), 3);
    EXPECT_EQ(three->GetList()->GetParent(), three->GetDropDown());
    EXPECT_EQ(three->GetDropDown()->GetParent(), m_pFrame);

    CSelectButton* thirty = Make(Choices(30));
    EXPECT_EQ(thirty->GetList()->GetClientSize().y, 242);
    EXPECT_EQ(thirty->GetList()->GetVisibleCount(), 12);
    EXPECT_TRUE(thirty->GetList()->HasScrollBar());
}

TEST_F(SelectButtonTest, LooksAndFlags)
{
    CSelectButton* button = Make(Choices(2));
    EXPECT_EQ(button->GetLabel(), "Choice 0");
    EXPECT_EQ(button->GetFlags(), CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_LEFT_ALIGNED);
    EXPECT_EQ(button->GetTextColour(), wxColour(32, 96, 0));
    EXPECT_EQ(button->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(button->GetFont().GetFaceName(), GuiToolbox::MapFaceName("Tahoma"));
    EXPECT_EQ(Make(Choices(2), CSelectButton::STYLE_UNDERLINE)->GetFlags(),
              CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_LEFT_ALIGNED | CButton::FLAG_HOVER_UNDERLINE);

    // A label passed to the constructor wins over the first choice. This button has no
    // disabled-image flag, unlike those from Make.
    auto* labelled =
        new CSelectButton(m_pParent, 78, "Pick one", Choices(2), "gui_select_button", VK::NullRect,
                          wxPoint(10, 50), wxSize(120, 24), CSelectButton::STYLE_UNDERLINE);
    EXPECT_EQ(labelled->GetLabel(), "Pick one");
    EXPECT_EQ(labelled->GetFlags(), CButton::FLAG_LEFT_ALIGNED | CButton::FLAG_HOVER_UNDERLINE);

    auto* none = new CSelectButton(m_pParent, 79, wxArrayString(), wxPoint(10, 90), wxSize(120, 24), 0,
                                   "gui_select_button", VK::NullRect);
    EXPECT_EQ(none->GetLabel(), "");
    EXPECT_EQ(none->GetList()->GetItemCount(), 0);
}

TEST_F(SelectButtonTest, ChoosingUpdatesLabelSelectionAndQueuesTheEvent)
{
    CSelectButton* button = Make(Choices(5));
    // The label already shows the first choice, but nothing counts as selected until a row is
    // clicked.
    EXPECT_EQ(button->GetSelection(), -1);
    Click(button);
    EXPECT_TRUE(button->GetDropDown()->IsShown());
    EXPECT_EQ(m_clicks, 1) << "the click that opens the list reaches the parent";
    Click(button->GetList()->GetRows()[3]);
    EXPECT_TRUE(m_selections.empty()) << "queued, never sent during the click";
    DeliverQueued();
    ASSERT_EQ(m_selections.size(), 1u);
    EXPECT_EQ(m_selections[0].id, 77);
    EXPECT_EQ(m_selections[0].selection, 3);
    EXPECT_EQ(m_selections[0].text, "Choice 3");
    EXPECT_EQ(m_selections[0].object, button);
    EXPECT_EQ(button->GetSelection(), 3);
    EXPECT_EQ(button->GetLabel(), "Choice 3");
    EXPECT_FALSE(button->GetDropDown()->IsShown());
}

TEST_F(SelectButtonTest, ClickOnAnOpenListOnlyClosesIt)
{
    CSelectButton* button = Make(Choices(3));
    Click(button);
    // The closing click is not passed on, so the parent's count stays at 1.
    Click(button);
    EXPECT_FALSE(button->GetDropDown()->IsShown());
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(SelectButtonTest, SetSelectionShowsAChoiceWithoutSelectingIt)
{
    CSelectButton* button = Make(Choices(4));
    button->SetSelection(2);
    EXPECT_EQ(button->GetLabel(), "Choice 2");
    // SetSelection changes the label alone; GetSelection stays at -1 until a row is chosen.
    EXPECT_EQ(button->GetSelection(), -1);
    button->SetEnabled(1, false);
    EXPECT_FALSE(button->GetList()->GetRows()[1]->IsEnabled());
    Choose(button, 1);
    EXPECT_TRUE(m_selections.empty()) << "a disabled choice is never made";
}

// A page of property panels holds many select buttons: none makes its list window before it is opened.
TEST_F(SelectButtonTest, TheListWindowIsMadeWhenTheButtonIsFirstClicked)
{
    // Counts among the frame's children instead of asking the button: GetList returns a list even
    // before a click, as the height test shows, so asking could make the window.
    const auto dropDowns = [this]
    {
        int count = 0;
        for (wxWindow* child : m_pFrame->GetChildren())
            count += dynamic_cast<CDropDownWindow*>(child) ? 1 : 0;
        return count;
    };
    CSelectButton* button = Make(Choices(3));
    button->SetSelection(1);
    // The list does not exist yet, so the button has to keep this state and apply it when the
    // first click makes the rows.
    button->SetEnabled(2, false);
    EXPECT_EQ(button->GetLabel(), "Choice 1");
    EXPECT_EQ(dropDowns(), 0);

    Click(button);
    EXPECT_EQ(dropDowns(), 1);
    EXPECT_TRUE(button->GetDropDown()->IsShown());
    EXPECT_TRUE(button->GetList()->GetRows()[1]->IsEnabled());
    EXPECT_FALSE(button->GetList()->GetRows()[2]->IsEnabled()) << "a choice disabled before the list existed";
    Click(button);
    EXPECT_EQ(dropDowns(), 1);
}

TEST_F(SelectButtonTest, KeepLabelStyleStillSelects)
{
    CSelectButton* button = Make(Choices(3), CSelectButton::STYLE_KEEP_LABEL);
    Choose(button, 2);
    EXPECT_EQ(button->GetLabel(), "Choice 0");
    EXPECT_EQ(button->GetSelection(), 2);
    EXPECT_EQ(m_selections.size(), 1u);
}

TEST_F(SelectButtonTest, SortedListReportsPositionsInTheChoices)
{
    wxArrayString choices;
    for (const char* name : {"Tavrel", "alpha", "Morvane"})
        choices.Add(name);
    CSelectButton* button = Make(choices, CSelectButton::STYLE_SORTED);
    Choose(button, 0);
    ASSERT_EQ(m_selections.size(), 1u);
    // Sorting ignores case, so the rows read alpha, Morvane, Tavrel. Row 0 is alpha, and the event
    // gives its place in the unsorted choices, 1.
    EXPECT_EQ(m_selections[0].text, "alpha");
    EXPECT_EQ(m_selections[0].selection, 1);
}

TEST_F(SelectButtonTest, TopWindowListOverlapsTheButtonsBottomEdge)
{
    CSelectButton* button = Make(Choices(3));
    // The list starts 3 pixels above the button's bottom edge: for a 24-pixel button, 21 below its
    // top.
    const wxPoint expected = button->GetScreenPosition() + wxPoint(0, button->GetSize().y - 3);
    Click(button);
    EXPECT_EQ(button->GetList()->GetScreenPosition(), expected);
}

TEST_F(SelectButtonTest, TopWindowListStaysInsideTheWindow)
{
    // The button starts 40 pixels from the right edge and is 120 wide, so a list at its left edge
    // would stick out; it is moved left until its right edge meets the window's.
    CSelectButton* button = Make(Choices(3), 0, m_pFrame, wxPoint(m_pFrame->GetClientSize().x - 40, 10));
    Click(button);
    EXPECT_EQ(button->GetList()->GetScreenPosition().x + button->GetList()->GetSize().x,
              m_pFrame->ClientToScreen(wxPoint(m_pFrame->GetClientSize().x, 0)).x);
}

TEST_F(SelectButtonTest, DialogListOpensInsideTheDialog)
{
    CDialog dialog(m_pFrame, wxID_ANY, "Skin", wxDefaultPosition, wxSize(300, 200), CDialog::STYLE_PLAIN);
    dialog.SetSize(300, 200);
    wxWindow* panel = dialog.GetPanel();
    const long style = CSelectButton::STYLE_IN_DIALOG;
    CSelectButton* open = Make(Choices(3), style, panel, wxPoint(10, 40));
    EXPECT_EQ(open->GetDropDown()->GetParent(), panel);
    // In a dialog there is no overlap: 40 + 24 = 64.
    EXPECT_EQ(open->GetPopupPosition(), wxPoint(10, 64)) << "below, left edges aligned";

    CSelectButton* right = new CSelectButton(panel, 80, Choices(3), wxPoint(230, 40), wxSize(60, 24), style,
                                             "gui_select_button", VK::NullRect);
    // From x 230 a 150-pixel list would reach 380, past the 300-pixel dialog, so it starts at 140
    // instead.
    right->GetList()->SetSize(150, 62);
    EXPECT_EQ(right->GetPopupPosition(), wxPoint(230 + 60 - 150, 64)) << "right edges aligned";

    CSelectButton* low = Make(Choices(3), style, panel, wxPoint(10, 150));
    // Below the button the list would end at 150 + 24 + 62 = 236, past the height of 200, so it
    // goes to 88.
    EXPECT_EQ(low->GetPopupPosition(), wxPoint(10, 150 - 62)) << "above the button";
}
