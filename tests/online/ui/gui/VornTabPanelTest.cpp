// The service tab bar: its geometry for given widths, where its windows stand, the looks of its active
// button and separators, its labels, and its buttons as a person clicks them.
#include "online/ui/VornTabPanel.h"
#include "online/ui/gui/EventLog.h"
#include "online/ui/gui/HeldWindowTest.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "support/DialogRunning.h"
#include "support/RealInput.h"
#include "support/OnScreen.h"
#include "widgets/Button.h"
#include "widgets/ImageFactory.h"
#include "widgets/StaticText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Checks the tab bar on two levels: its position arithmetic as a pure function with fixed widths,
// and a real bar in a held window, driven by calls and by the real pointer. The window tests feed
// the live button widths back into the same layout function, so they hold for whatever font is in
// use. Marking a button active changes three skins and two separators together, and separators are
// recognised by comparing their pixels with the loaded skins. Clicks are observed at the bar's
// parent, where the owner would receive them.
bool SamePixels(const wxBitmap& a, const wxBitmap& b)
{
    // An invalid bitmap equals nothing, not even another invalid one, and is never converted. The
    // equal sizes also keep the comparison below inside both buffers.
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    const wxImage x = a.ConvertToImage();
    const wxImage y = b.ConvertToImage();
    // wxImage keeps three bytes for each pixel, red, green and blue; transparency is stored apart
    // and is not compared.
    return std::equal(x.GetData(), x.GetData() + x.GetWidth() * x.GetHeight() * 3, y.GetData());
}

TEST(VornTabPanelLayout, TheBarsOfSevenAndThreeHundredPixels)
{
    // Tabs 80 and 90 wide, a sign-in button 70 wide.
    const CVornTabPanel::Layout wide = CVornTabPanel::ComputeLayout(700, 80, 90, 70);
    // The positions add up from the left: 80, then 80 + 21 = 101, then 101 + 90 = 191, and 191 +
    // 21 = 212 ends the tabs. The sign-in button is set from the right: 700 - 70 = 630.
    EXPECT_EQ(wide.firstSeparatorX, 80);
    EXPECT_EQ(wide.communityTabX, 101);
    EXPECT_EQ(wide.secondSeparatorX, 191);
    EXPECT_EQ(wide.tabsEnd, 212);
    EXPECT_EQ(wide.loginButtonX, 630);
    // The button is 24 wide: (700 - 24) / 2 = 338.
    EXPECT_EQ(wide.expandButtonX, 338) << "centred in the bar";
    // Starts 10 pixels after the expand button, 338 + 24 + 10 = 372, and stops 10 before the
    // sign-in button: 630 - 10 - 372 = 248.
    EXPECT_EQ(wide.nameLabelX, 372);
    EXPECT_EQ(wide.nameLabelWidth, 248);

    const CVornTabPanel::Layout narrow = CVornTabPanel::ComputeLayout(300, 80, 90, 70);
    EXPECT_EQ(narrow.loginButtonX, 230);
    // Centring would give (300 - 24) / 2 = 138, on top of the tabs that end at 212, so the button
    // moves to 212 + 21 = 233.
    EXPECT_EQ(narrow.expandButtonX, 233) << "the centre (138) lies left of the tabs' end";
}

class VornTabPanelTest : public HeldWindowTest
{
protected:
    // The holder is 24 pixels taller than the bar, which leaves room for the window that the
    // repaint test puts below it.
    VornTabPanelTest() : HeldWindowTest(wxSize(700, 60)) {}

    void SetUp() override
    {
        HeldWindowTest::SetUp();
        m_pBar = new CVornTabPanel(m_pHolder, wxID_ANY, wxPoint(0, 0), wxSize(700, 36));
        OnScreen::Shown(m_pBar);
    }

    CVornTabPanel* m_pBar = nullptr;
};

TEST_F(VornTabPanelTest, TheWindowsStandWhereTheLayoutPutsThem)
{
    CButton* library = m_pBar->GetLibraryTab();
    CButton* community = m_pBar->GetCommunityTab();
    CButton* login = m_pBar->GetLoginButton();
    // Uses the widths the buttons really have, because they depend on the font and the label
    // texts.
    const CVornTabPanel::Layout layout =
        CVornTabPanel::ComputeLayout(700, library->GetSize().x, community->GetSize().x, login->GetSize().x);
    EXPECT_EQ(library->GetRect(), wxRect(1, 0, library->GetSize().x, 36));
    EXPECT_EQ(community->GetPosition(), wxPoint(layout.communityTabX, 0));
    // GetRight gives the last column inside a rectangle, so 699 is the edge of a bar 700 wide.
    EXPECT_EQ(login->GetRect().GetRight(), 699) << "the sign-in button ends at the bar's right edge";
    // At 12 high, the button is centred in the bar: (36 - 12) / 2 = 12.
    EXPECT_EQ(m_pBar->GetExpandButton()->GetRect(), wxRect(layout.expandButtonX, 12, 24, 12));
    EXPECT_EQ(m_pBar->GetNameLabel()->GetRect(), wxRect(layout.nameLabelX, 0, layout.nameLabelWidth, 36));
    EXPECT_EQ(library->GetLabel(), wxS("My Library"));
    EXPECT_EQ(community->GetLabel(), wxS("Community"));
    EXPECT_EQ(login->GetLabel(), wxS("Log in"));
    for (CButton* tab : {library, community})
    {
        EXPECT_FALSE(tab->IsEnabled()) << "the tabs wait for a sign-in";
        EXPECT_GE(tab->GetSize().x, tab->GetTextRectSize().x + 24) << "a tab's label is never clipped";
    }
    // -1 stands for no active button.
    EXPECT_EQ(m_pBar->GetActiveButton(), -1);
}

TEST_F(VornTabPanelTest, TheSignInButtonKeepsTheWidthOfItsWiderLabel)
{
    CButton* login = m_pBar->GetLoginButton();
    // Measured while the button says "Log in"; swapping the label must not change it, or the
    // position counted from the right edge would no longer fit.
    const int width = login->GetSize().x;
    m_pBar->SetLoginButtonLabel(GetTextString(TextId::LOG_OUT));
    EXPECT_EQ(login->GetLabel(), wxS("Log out"));
    EXPECT_EQ(login->GetSize().x, width);
    EXPECT_GE(width, login->GetTextRectSize().x + 20) << "\"Log out\" fits between the text margins";
    m_pBar->SetLoginButtonLabel(GetTextString(TextId::LOG_IN));
    EXPECT_EQ(login->GetSize().x, width);
}

TEST_F(VornTabPanelTest, TheNameLabelSaysWhoIsSignedIn)
{
    m_pBar->SetLoginName(wxS("Ana Lima"));
    EXPECT_EQ(m_pBar->GetNameLabel()->GetLabel(), wxS("Signed in as Ana Lima"));
    // An empty name clears the whole label instead of leaving "Signed in as" without a name.
    m_pBar->SetLoginName(wxString());
    EXPECT_EQ(m_pBar->GetNameLabel()->GetLabel(), wxString());
}

TEST_F(VornTabPanelTest, TheActiveButtonAndTheSeparatorsBesideIt)
{
    const wxBitmap inactive = ImageFactory::LoadSkin(wxS("vorn_tab_button_separator_inactive"));
    const wxBitmap left = ImageFactory::LoadSkin(wxS("vorn_tab_button_separator_active_left"));
    const wxBitmap right = ImageFactory::LoadSkin(wxS("vorn_tab_button_separator_active_right"));
    // If two of these skins looked alike, the pixel comparisons below could pass with the wrong
    // separator.
    ASSERT_FALSE(SamePixels(left, right) || SamePixels(left, inactive) || SamePixels(right, inactive));
    // The rows run on one bar, so each starts from the state the previous one left, and undoing
    // the old active button is tested too. A separator takes the left image when the active button
    // is on its left and the right image when it is on its right: with 200 active, the first shows
    // right and the second left. The sign-in button touches neither separator, so both stay
    // inactive.
    const struct
    {
        int id;
        int active;
        const char* librarySkin;
        const char* communitySkin;
        const char* loginSkin;
        const wxBitmap* first;
        const wxBitmap* second;
    } steps[] = {
        {199, 199, "vorn_tab_button_active", "vorn_tab_button", "vorn_tab_login_button", &left, &inactive},
        {200, 200, "vorn_tab_button", "vorn_tab_button_active", "vorn_tab_login_button", &right, &left},
        {201, 201, "vorn_tab_button", "vorn_tab_button", "vorn_tab_login_button_active", &inactive, &inactive},
        {199, 199, "vorn_tab_button_active", "vorn_tab_button", "vorn_tab_login_button", &left, &inactive},
        {-1, -1, "vorn_tab_button", "vorn_tab_button", "vorn_tab_login_button", &inactive, &inactive},
    };
    for (const auto& step : steps)
    {
        m_pBar->SetActiveButton(step.id);
        EXPECT_EQ(m_pBar->GetActiveButton(), step.active);
        EXPECT_EQ(m_pBar->GetLibraryTab()->GetSkinName(), wxString(step.librarySkin)) << step.id;
        EXPECT_EQ(m_pBar->GetCommunityTab()->GetSkinName(), wxString(step.communitySkin)) << step.id;
        EXPECT_EQ(m_pBar->GetLoginButton()->GetSkinName(), wxString(step.loginSkin)) << step.id;
        EXPECT_TRUE(SamePixels(m_pBar->GetFirstSeparator(), *step.first)) << step.id;
        EXPECT_TRUE(SamePixels(m_pBar->GetSecondSeparator(), *step.second)) << step.id;
    }
}

TEST_F(VornTabPanelTest, MarkingTheActiveButtonAgainDoesNotRepaint)
{
    // A window beside the bar, repainted after each change: the toolkit paints what waits for painting
    // together, so once this one has painted, the bar has too if it was to.
    auto* beside = new wxWindow(m_pHolder, wxID_ANY, wxPoint(0, 40), wxSize(700, 20));
    int besidePaints = 0;
    beside->Bind(wxEVT_PAINT,
                 [&besidePaints](wxPaintEvent& event)
                 {
                     ++besidePaints;
                     event.Skip();
                 });
    const auto paintedBeside = [&]
    {
        // Remembers the count before asking for a repaint, so the wait ends only on a paint that
        // comes after it.
        const int before = besidePaints;
        beside->Refresh();
        return RealInput::RunUntil([&] { return besidePaints > before; });
    };
    m_pBar->SetActiveButton(200);
    // Lets the paint caused by the first marking finish before the counter is bound; otherwise it
    // would be counted as a repaint.
    ASSERT_TRUE(paintedBeside());
    int paints = 0;
    m_pBar->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        // Skipping passes the event on, so the bar still paints itself while being counted.
        event.Skip();
    });
    m_pBar->SetActiveButton(200);
    ASSERT_TRUE(paintedBeside());
    EXPECT_EQ(paints, 0);
    // A real change does repaint, which shows that the counter works and the zero above means
    // something.
    m_pBar->SetActiveButton(199);
    EXPECT_TRUE(RealInput::RunUntil([&paints] { return paints > 0; }));
}

TEST_F(VornTabPanelTest, CollapsingGivesUpAnActiveSignInButtonButNotAnActiveTab)
{
    m_pBar->Expand(true);
    EXPECT_EQ(m_pBar->GetExpandButton()->GetSkinName(), wxS("vorn_expand_button"));
    m_pBar->SetActiveButton(201);
    // Collapsing clears the sign-in button's mark, whereas the tab marked further down keeps its
    // own.
    m_pBar->Expand(false);
    EXPECT_EQ(m_pBar->GetExpandButton()->GetSkinName(), wxS("vorn_collapse_button"));
    EXPECT_EQ(m_pBar->GetActiveButton(), -1);
    m_pBar->SetActiveButton(199);
    m_pBar->Expand(false);
    EXPECT_EQ(m_pBar->GetActiveButton(), 199);
    EXPECT_TRUE(m_pBar->GetExpandButton()->GetFlags() & CButton::FLAG_OVER_IMAGE);
}

// Under the mouse a label turns white on the dark bar, but stays dark on the light skin of the active button.
TEST_F(VornTabPanelTest, LabelsStayReadableUnderTheMouse)
{
    m_pBar->EnableButton(199, true);
    CButton* login = m_pBar->GetLoginButton();
    CButton* library = m_pBar->GetLibraryTab();
    m_pBar->SetActiveButton(201);
    // The button learns of the pointer through events, so the loop has to run until it reports the
    // mouse over it.
    const auto hovered = [](const CButton* button)
    { return RealInput::RunUntil([button] { return button->IsMouseOver(); }); };
    RealInput::MoveTo(RealInput::Middle(login));
    ASSERT_TRUE(hovered(login));
    EXPECT_NE(login->GetTextColour(), *wxWHITE) << "the active sign-in button";
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-tab-bar-active-sign-in-hovered")));
    RealInput::MoveTo(RealInput::Middle(library));
    ASSERT_TRUE(hovered(library));
    EXPECT_EQ(library->GetTextColour(), *wxWHITE) << "a plain tab";

    // The pointer has not moved off this tab, so its colour must follow the change of the active
    // button without a new mouse event.
    m_pBar->SetActiveButton(199);
    EXPECT_NE(library->GetTextColour(), *wxWHITE) << "the active tab";
    RealInput::MoveTo(RealInput::Middle(login));
    ASSERT_TRUE(hovered(login));
    EXPECT_EQ(login->GetTextColour(), *wxWHITE) << "the sign-in button again plain";
}

TEST_F(VornTabPanelTest, ClicksOnTheButtonsRiseToTheOwnerAndDisabledTabsStaySilent)
{
    const RealInput::NoDoubleClicks separate;
    // Button events are command events and rise through the parents, so the holder sees those of
    // the bar's children. The log is set up before the first click so that it would catch one from
    // a disabled tab.
    CEventLog log(m_pHolder, {wxEVT_BUTTON});
    // The tab is still disabled here; an event from it would put a second 199 in front of the
    // expected list.
    ClickOn(m_pBar->GetLibraryTab());
    m_pBar->EnableButton(199, true);
    m_pBar->EnableButton(200, true);
    m_pBar->EnableButton(201, false); // not a tab: stays enabled
    m_pBar->SetLoginName(wxS("Ana Lima"));
    m_pBar->SetLoginButtonLabel(GetTextString(TextId::LOG_OUT));
    m_pBar->SetActiveButton(199);
    for (CButton* button : {m_pBar->GetLibraryTab(), m_pBar->GetCommunityTab(), m_pBar->GetLoginButton(),
                            m_pBar->GetExpandButton()})
        ClickOn(button);
    RealInput::MoveTo(RealInput::OnScreen(m_pBar, wxPoint(400, 30)));
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-tab-bar")));
    // One entry for each of the four clicks in the loop, in order; 205 is the expand button. The
    // tab that is already active reports its click as well.
    const std::vector<int> expected = {199, 200, 201, 205};
    EXPECT_EQ(log.Ids(wxEVT_BUTTON), expected);
}
} // namespace
