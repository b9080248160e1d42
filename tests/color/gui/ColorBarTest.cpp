/*
 * Checks the bar that shows a row of colour swatches with an optional label and browse button. The
 * style flags decide the layout and who gets the clicks: with the whole-bar style the bar acts as
 * one button and its swatches are disabled, while with COLOR_BUTTONS the swatches are enabled.
 * Most tests send mouse events straight to a window, and two use real pointer input to cover what
 * the toolkit itself does with them. Clicks on the bar arrive in m_pReceiver->clicks.
 */
#include "support/ColorGuiFixture.h"

#include "color/ui/ColorBar.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"
#include "widgets/StaticText.h"

namespace
{
// The style of the rule panel's bars: label right, whole-bar button.
const long RULE_BAR = CColorBar::LABEL_RIGHT | CColorBar::WHOLE_BAR_BUTTON;

class ColorBarTest : public ColorGuiTest
{
protected:
    // Every bar here has id 121 and four colours, which the expected positions and widths below
    // rely on.
    CColorBar* MakeBar(long style, const wxSize& size = wxSize(355, 23), const wxString& label = "Triad")
    {
        return new CColorBar(m_pReceiver, 121, wxPoint(10, 10), size, 4, label, style);
    }
};
} // namespace

TEST_F(ColorBarTest, RuleBarPlacesItsSwatchesAndLabel)
{
    CColorBar* bar = MakeBar(RULE_BAR);
    // The swatches are 38 wide with a gap of 1, so they are 39 apart. Their y is half the spare
    // height: (23 - 13) / 2 = 5.
    const int xs[] = {5, 44, 83, 122};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(bar->GetButton(i)->GetPosition(), wxPoint(xs[i], 5));
        EXPECT_EQ(bar->GetButton(i)->GetSize(), wxSize(38, 13));
        EXPECT_FALSE(bar->GetButton(i)->IsEnabled());
        EXPECT_EQ(bar->GetButton(i)->GetIndex(), i);
    }
    ASSERT_TRUE(bar->GetLabelControl());
    EXPECT_EQ(bar->GetLabelControl()->GetPosition(), wxPoint(208, 1));
    EXPECT_EQ(bar->GetMinimumSize(), wxSize(308, 20));
    EXPECT_EQ(bar->GetBrowseButton(), nullptr);
}

TEST_F(ColorBarTest, PlacementFollowsTheStyle)
{
    struct Case
    {
        long style;
        wxSize size;
        wxPoint first;
        wxPoint second;
        wxSize button;
    };
    // In a bar only 12 high the spare height is -1, and the swatch starts at 0 and keeps its
    // height of 13. Without LABEL_RIGHT the row starts at 100. Colour buttons touch each other, 38
    // apart, and are 17 high.
    for (const Case& c :
         {Case{RULE_BAR, {355, 12}, {5, 0}, {44, 0}, {38, 13}},
          Case{0, {355, 23}, {100, 5}, {139, 5}, {38, 13}},
          Case{CColorBar::COLOR_BUTTONS | CColorBar::LABEL_RIGHT, {355, 23}, {0, 5}, {38, 5}, {38, 17}}})
    {
        SCOPED_TRACE(c.style);
        CColorBar* bar = MakeBar(c.style, c.size);
        EXPECT_EQ(bar->GetButton(0)->GetPosition(), c.first);
        EXPECT_EQ(bar->GetButton(1)->GetPosition(), c.second);
        EXPECT_EQ(bar->GetButton(0)->GetSize(), c.button);
        bar->Destroy();
    }
}

TEST_F(ColorBarTest, ColorButtonsKeepTheirOwnClicks)
{
    CColorBar* bar = MakeBar(CColorBar::COLOR_BUTTONS | CColorBar::BLACK_HOVER_FRAME);
    CColorBar::Button* button = bar->GetButton(0);
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(button->GetBarButtonFlags(), CColorBar::Button::BLACK_FRAME);
    // The bar's style is passed on to its buttons: the black hover frame is handed down, and live
    // colour events are switched on without being asked for.
    EXPECT_EQ(button->GetButtonFlags(), CColorButton2::LIVE_COLOR_EVENTS | CColorButton2::BLACK_HOVER_FRAME);
    EXPECT_EQ(button->GetBar(), bar);
    EXPECT_EQ(bar->GetLabelControl()->GetPosition(), wxPoint(0, 3));
}

TEST_F(ColorBarTest, BrowseButtonFollowsTheSwatches)
{
    CColorBar* bar = MakeBar(CColorBar::BROWSE_BUTTON | CColorBar::LABEL_RIGHT, wxSize(400, 23), "");
    ASSERT_TRUE(bar->GetBrowseButton());
    // Four swatches of 39 take 156 pixels, and a gap of 5 puts the browse button at 161. Its width
    // depends on the platform, so the minimum size below is worked out from the actual one.
    EXPECT_EQ(bar->GetBrowseButton()->GetPosition(), wxPoint(4 * 39 + 5, 5));
    EXPECT_EQ(bar->GetBrowseButton()->GetSize().y, 17);
    EXPECT_EQ(bar->GetBrowseButton()->GetId(), CColorBar::BROWSE_BUTTON_ID);
    EXPECT_EQ(bar->GetMinimumSize(), wxSize(156 + bar->GetBrowseButton()->GetSize().x + 5 + 52, 20));
}

TEST_F(ColorBarTest, WholeBarClickNeedsPressAndReleaseInside)
{
    CColorBar* bar = MakeBar(RULE_BAR);
    SendMouse(wxEVT_LEFT_DOWN, bar, 200, 10);
    // The bar is 355 wide, so a release at 400 lies outside and cancels the click. The next click
    // must again start with its own press.
    SendMouse(wxEVT_LEFT_UP, bar, 400, 10);
    EXPECT_TRUE(m_pReceiver->clicks.empty());
    SendMouse(wxEVT_LEFT_DOWN, bar, 200, 10);
    SendMouse(wxEVT_LEFT_UP, bar, 300, 20);
    EXPECT_EQ(m_pReceiver->clicks.size(), 1u);
    // A press on a swatch counts as a press on the bar.
    SendMouse(wxEVT_LEFT_DOWN, bar->GetButton(2), 3, 3);
    SendMouse(wxEVT_LEFT_UP, bar, 130, 10);
    EXPECT_EQ(m_pReceiver->clicks.size(), 2u);
    EXPECT_FALSE(bar->HasCapture());
}

// A person clicking a rule's bar twice quickly: the toolkit reports the second press as a double click,
// which presses the bar like the first.
TEST_F(ColorBarTest, TwoQuickClicksOnTheWholeBarAreTwoClicks)
{
    const RealInput::PointerReturn pointerReturns;
    const RealInput::DoubleClickTime quick(60000);
    CColorBar* bar = MakeBar(RULE_BAR);
    ASSERT_TRUE(OnScreen::Painted({bar}));
    const RealInput::DoubleClicksHeard doubleClicks;
    RealInput::DoubleClickAt(RealInput::OnScreen(bar, wxPoint(180, 10)));
    // Makes sure the second press really came as a double click; otherwise the two clicks below
    // would prove nothing about that case.
    EXPECT_EQ(doubleClicks.Count(), 1) << "the second press came as a double click";
    EXPECT_EQ(m_pReceiver->clicks.size(), 2u);
    EXPECT_FALSE(bar->HasCapture());
}

TEST_F(ColorBarTest, ARealClickOnASwatchIsTheWholeBarsClick)
{
    const RealInput::PointerReturn pointerReturns;
    CColorBar* bar = MakeBar(RULE_BAR);
    ASSERT_TRUE(OnScreen::Painted({bar}));
    // Tries the first and the last swatch, pressing near the middle of its 38 x 13 pixels. The
    // clicks are not cleared in between, so the expected total grows from 1 to 2.
    for (int i : {0, 3})
    {
        const CColorBar::Button* swatch = bar->GetButton(i);
        RealInput::ClickAt(RealInput::OnScreen(swatch, wxPoint(19, 6)));
        EXPECT_EQ(m_pReceiver->clicks.size(), i == 0 ? 1u : 2u) << "swatch " << i;
        EXPECT_FALSE(swatch->IsEnabled()) << "a swatch of a rule bar shows its colour only";
    }
    // A capture left behind would keep the pointer tied to this bar.
    EXPECT_FALSE(bar->HasCapture());
}

TEST_F(ColorBarTest, HoverOutlineOnlyWithTheWholeBarStyle)
{
    CColorBar* bar = MakeBar(RULE_BAR);
    SendMouse(wxEVT_ENTER_WINDOW, bar->GetButton(0));
    EXPECT_TRUE(bar->IsHovered());
    // When the pointer goes from a swatch to the space beside it, it is still on the bar, so the
    // outline has to stay until the bar itself is left.
    SendMouse(wxEVT_LEAVE_WINDOW, bar->GetButton(0)); // the swatches' own leaving ends nothing
    EXPECT_TRUE(bar->IsHovered());
    const wxImage outlined = Render(bar->GetSize(), [bar](wxDC& dc) { bar->DrawOutline(dc); });
    EXPECT_EQ(PixelAt(outlined, 0, 10), *wxWHITE);
    SendMouse(wxEVT_LEAVE_WINDOW, bar);
    EXPECT_FALSE(bar->IsHovered());

    CColorBar* plain = MakeBar(CColorBar::LABEL_RIGHT);
    // Without the whole-bar style the bar neither hovers nor turns a press and release into a
    // click.
    EXPECT_FALSE(SendMouse(wxEVT_ENTER_WINDOW, plain));
    EXPECT_FALSE(plain->IsHovered());
    EXPECT_FALSE(SendMouse(wxEVT_LEFT_DOWN, plain, 200, 10));
    SendMouse(wxEVT_LEFT_UP, plain, 200, 10);
    EXPECT_TRUE(m_pReceiver->clicks.empty());
}

TEST_F(ColorBarTest, ColoursGoInAndOutUpToTheColourCount)
{
    CColorBar* bar = MakeBar(RULE_BAR);
    const wxColour some[] = {*wxRED, *wxGREEN};
    bar->SetColors(some, 2);
    wxColour all[9];
    // White differs from the black of a fresh swatch, so an entry that GetColors did not write can
    // be told from one it did.
    std::fill(std::begin(all), std::end(all), *wxWHITE);
    bar->GetColors(all, 9);
    EXPECT_EQ(all[0], *wxRED);
    EXPECT_EQ(all[1], *wxGREEN);
    EXPECT_EQ(all[2], *wxBLACK); // unchanged since construction
    EXPECT_EQ(all[4], *wxWHITE); // past the fourth nothing is written
    wxColour two[2];
    // The caller's count is a limit as well: the array has two entries, and writing four would run
    // past its end.
    bar->GetColors(two, 2);
    EXPECT_EQ(two[1], *wxGREEN);
}

TEST_F(ColorBarTest, FontAndColourGoToTheLabelOnly)
{
    // A bar with an empty label has no label control. Font and colour must still be accepted then,
    // without using the null pointer.
    CColorBar* unlabelled = MakeBar(RULE_BAR, wxSize(355, 23), "");
    EXPECT_EQ(unlabelled->GetLabelControl(), nullptr);
    EXPECT_TRUE(unlabelled->SetFont(*wxSMALL_FONT));
    EXPECT_TRUE(unlabelled->SetForegroundColour(*wxRED));

    CColorBar* bar = MakeBar(RULE_BAR);
    EXPECT_EQ(bar->GetLabelControl()->GetTextColor(), CColorBar::LABEL_TEXT_COLOR);
    EXPECT_TRUE(bar->SetForegroundColour(*wxWHITE));
    EXPECT_EQ(bar->GetLabelControl()->GetTextColor(), *wxWHITE);
}
