/*
 * Drives the colour scheme tab the way a user would, with clicks, wheel drags, hovering and a
 * colour picker, and checks that its views of the scheme agree. A change starts at a control, goes
 * into the panel's own colours and is handed on to the static array in CDocumentSettings; the
 * tests compare these with each other and with what the buttons and selectors show. Build makes
 * the theme and the panel, so it has to run before m_pPanel or m_theme is used. The settings are
 * static and outlive a panel, so a test that switches m_bKeepThemeColors on clears it again right
 * after Build.
 */
#include "SchemePanelFixture.h"

#include "color/ColorRuleManager.h"
#include "color/ColorRules.h"
#include "color/ColorUtil.h"
#include "color/scheme/ThemeColorizer.h"
#include "color/scheme/ThmThemeColorizer.h"
#include "color/scheme/ui/CsColorSwatch.h"
#include "color/scheme/ui/PreviewHolder.h"
#include "color/scheme/ui/SchemeColorButton.h"
#include "color/scheme/ui/SchemeImagePanel.h"
#include "color/scheme/ui/SchemeSelector.h"
#include "color/ui/ColorPicker2.h"
#include "color/ui/ColorWheelControl2.h"
#include "theme/DocumentSettings.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "widgets/PushButton.h"

#include <wx/dialog.h>

#include <vector>

using Selector = CColorSchemePanel2::Selector;

TEST_F(SchemePanelTest, StartsInWheelModeWithTheDefaultScheme)
{
    Build(0);
    ColorScheme expected;
    // The default rule works out the whole scheme from this one base colour, so equality holds
    // only if the tab starts from the same base and the same rule.
    CColorRuleManager::Instance()->GetDefaultRule()->GetColors(wxColour(112, 201, 87), expected);
    EXPECT_EQ(m_pPanel->GetColors(), expected);
    EXPECT_EQ(m_pPanel->GetMode(), CColorSchemePanel2::MODE_WHEEL);
    EXPECT_TRUE(m_pPanel->GetColorWheel()->IsShown());
    EXPECT_FALSE(m_pPanel->GetImagePanel()->IsShown());
    EXPECT_NE(CDocumentSettings::m_pThemeColorizer, nullptr);
    for (int i = 0; i < CColorSchemePanel2::N_KEY_COLORS; ++i)
    {
        EXPECT_EQ(CDocumentSettings::m_pColorizationColors[i], expected[i]);
        EXPECT_EQ(m_pPanel->GetColorButton(i)->m_color, expected[i]);
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_pPanel->GetRuleSelector()->m_colors[i], expected[i]);
    EXPECT_EQ(m_pPanel->GetRule(), CColorRuleManager::Instance()->List().front().get());
    // The strip starts at its first preview, so there is nothing to go back to and only the right
    // arrow is live.
    EXPECT_FALSE(m_pPanel->FindWindow(CColorSchemePanel2::ID_LEFT)->IsEnabled());
    EXPECT_TRUE(m_pPanel->FindWindow(CColorSchemePanel2::ID_RIGHT)->IsEnabled());
    const wxRect strip = m_pPanel->GetPreviewHolder()->GetRect();
    // GetBottom is the last row inside the strip, hence the + 1 before the margin of 20. A strip
    // at y 300 with height 100 has its bottom at 399 and needs a minimum height of 420.
    EXPECT_EQ(m_pPanel->GetMinimumSize(), wxSize(m_pPanel->GetSize().x, strip.GetBottom() + 1 + 20));
}

TEST_F(SchemePanelTest, TabThatGoesTakesItsColorizerWithIt)
{
    Build(0);
    // Only the pointer's value is kept, to be compared with null later; it must not be followed
    // once the panel is gone.
    ThemeColorizer* installed = CDocumentSettings::m_pThemeColorizer;
    // A child window is deleted at once by Destroy, so the result can be checked without running
    // events. The fixture's pointer is cleared because it would dangle.
    m_pPanel->Destroy();
    m_pPanel = nullptr;
    // Without this check the null below would prove nothing: it could have been null all along.
    EXPECT_NE(installed, nullptr);
    EXPECT_EQ(CDocumentSettings::m_pThemeColorizer, nullptr);
}

TEST_F(SchemePanelTest, WheelDragAnnouncesOnlyItsFinalColours)
{
    Build(0);
    // Made after Build, so that what building the tab announces is not counted.
    AnnouncementCounter counter;
    const ColorScheme before = m_pPanel->GetColors();
    // The callback's checks run while the drag is still going: the colours already move,
    // announcements are held back and two previews wait in the queue. The checks after the call
    // see the suspension lifted and the queue worked off.
    DragWheelCursor(0, -30, 40, 5,
                    [&]
                    {
                        EXPECT_TRUE(CThemeEventHandler::m_suspended);
                        EXPECT_EQ(counter.Total(), 0);
                        EXPECT_NE(m_pPanel->GetColors()[0], before[0]) << "the theme follows the drag";
                        EXPECT_EQ(m_pPanel->GetPreviewHolder()->GetQueue(), (std::set<int>{0, 1}));
                    });
    EXPECT_FALSE(CThemeEventHandler::m_suspended);
    EXPECT_TRUE(m_pPanel->GetPreviewHolder()->GetQueue().empty());
    // Exactly the announcements of one recolouring with the final colours.
    ASSERT_GT(counter.Total(), 0);
    // A copy, because the first counter is still alive while UpdateTheme runs below. Comparing the
    // maps and not the totals also catches a different mix of announcements that happens to add up
    // to the same number.
    const std::map<int, int> afterDrag = counter.m_counts;
    AnnouncementCounter once;
    m_pPanel->UpdateTheme();
    EXPECT_EQ(afterDrag, once.m_counts);
}

TEST_F(SchemePanelTest, WheelDragKeepsTheColoursBrightness)
{
    Build(0);
    const double brightness = ColorUtil::wxColourToHsb(m_pPanel->GetColors()[0]).brightness;
    const ColorUtil::Hsb start = ColorUtil::wxColourToHsb(m_pPanel->GetColors()[0]);
    DragWheelCursor(0, 20, -25, 3);
    const ColorUtil::Hsb end = ColorUtil::wxColourToHsb(m_pPanel->GetColors()[0]);
    EXPECT_NE(end.hue, start.hue);
    // The colour is stored in 8-bit channels, and one step of a channel is about 0.39 on a scale
    // of 100. The tolerance of 0.5 lets the brightness be off by one such step, not by two.
    EXPECT_NEAR(end.brightness, brightness, 0.5);
    EXPECT_EQ(CDocumentSettings::m_pColorizationColors[0], m_pPanel->GetColors()[0]);
}

TEST_F(SchemePanelTest, ChoosingARuleRecomputesTheSchemeAndClosesTheList)
{
    Build(0);
    Selector* selector = m_pPanel->GetRuleSelector();
    Click(selector->m_pOpenButton);
    ASSERT_TRUE(selector->m_isOpen);
    EXPECT_TRUE(m_pPanel->GetRuleSwatch()->IsShown());
    EXPECT_FALSE(m_pPanel->GetPreviewHolder()->IsEnabled());
    EXPECT_FALSE(m_pPanel->FindWindow(CColorSchemePanel2::ID_RIGHT)->IsEnabled());

    const CColorRuleManager::ColorRuleList& rules = CColorRuleManager::Instance()->List();
    // Rows stand in the order of the rule list, so row 3 belongs to rules[3].
    CsColorSwatch::Item* row = m_pPanel->GetRuleSwatch()->m_items[3];
    // The row shows what the rule makes of the base colour.
    ColorScheme expected = m_pPanel->GetColors();
    // Worked out before the click, because the click changes the panel's colours. The copy
    // supplies the base colour and then takes the rule's result.
    rules[3]->GetColors(expected[0], expected);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(row->m_colors[i], expected[i]);
    Click(row);
    EXPECT_EQ(m_pPanel->GetRule(), rules[3].get());
    EXPECT_EQ(selector->m_itemName, rules[3]->GetName());
    EXPECT_FALSE(selector->m_isOpen);
    EXPECT_FALSE(m_pPanel->GetRuleSwatch()->IsShown());
    EXPECT_TRUE(m_pPanel->GetPreviewHolder()->IsEnabled());
    EXPECT_TRUE(m_pPanel->FindWindow(CColorSchemePanel2::ID_RIGHT)->IsEnabled());
    // Closing the list does not simply enable both arrows: the strip is still at its first
    // preview, so the left one stays off.
    EXPECT_FALSE(m_pPanel->FindWindow(CColorSchemePanel2::ID_LEFT)->IsEnabled());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_pPanel->GetColors()[i], expected[i]);
}

TEST_F(SchemePanelTest, ChangesWhileAListIsOpenRedrawThePreviewsWhenItCloses)
{
    Build(0);
    Selector* selector = m_pPanel->GetRuleSelector();
    Click(selector->m_pOpenButton);
    DragWheelCursor(1, 15, 15, 2);
    // With the list closed a drag fills the queue at once; here the flag remembers that the
    // previews are out of date.
    EXPECT_TRUE(m_pPanel->IsPreviewsPending());
    EXPECT_TRUE(m_pPanel->GetPreviewHolder()->GetQueue().empty())
        << "no background rendering behind the list";
    // Closed by its button, with no rule chosen, so it is the closing itself that has to settle
    // the pending previews.
    Click(selector->m_pCloseButton);
    EXPECT_FALSE(m_pPanel->IsPreviewsPending());
    EXPECT_FALSE(m_pPanel->GetRuleSwatch()->IsShown());
}

TEST_F(SchemePanelTest, HoveringAColourButtonHighlightsItsCursor)
{
    Build(0);
    CColorSchemePanel2::ColorButton* button = m_pPanel->GetColorButton(1);
    SendMouse(wxEVT_ENTER_WINDOW, button);
    EXPECT_EQ(m_pPanel->GetColorWheel()->m_highlightedCursor, 1);
    SendMouse(wxEVT_LEAVE_WINDOW, button);
    // -1 stands for no cursor highlighted.
    EXPECT_EQ(m_pPanel->GetColorWheel()->m_highlightedCursor, -1);
    // A text colour has no cursor.
    SendMouse(wxEVT_ENTER_WINDOW, m_pPanel->GetColorButton(4));
    // The button passes its index on as it is, so the wheel holds 4 although it has no cursor to
    // draw for it.
    EXPECT_EQ(m_pPanel->GetColorWheel()->m_highlightedCursor, 4);
    SendMouse(wxEVT_LEAVE_WINDOW, m_pPanel->GetColorButton(4));
}

TEST_F(SchemePanelTest, ArrowsFollowWhatTheStripCanStillShow)
{
    Build(0);
    PreviewHolder* strip = m_pPanel->GetPreviewHolder();
    ASSERT_GE(strip->GetCount(), 3);
    wxWindow* left = m_pPanel->FindWindow(CColorSchemePanel2::ID_LEFT);
    wxWindow* right = m_pPanel->FindWindow(CColorSchemePanel2::ID_RIGHT);
    Click(right);
    EXPECT_EQ(strip->GetFirst(), 1) << "the second click of the press waits for the slide";
    EXPECT_TRUE(left->IsEnabled());
    // The slide goes on after Click returns, so events have to run until the strip rests. GetFirst
    // already gives the new position during the slide, which is why it can be checked straight
    // after a click.
    ASSERT_TRUE(RunUntil([strip] { return !strip->m_bMoving; }));
    Click(left);
    EXPECT_EQ(strip->GetFirst(), 0);
    ASSERT_TRUE(RunUntil([strip] { return !strip->m_bMoving; }));
    EXPECT_FALSE(left->IsEnabled());
    EXPECT_TRUE(right->IsEnabled());
}

TEST_F(SchemePanelTest, PictureModeLeavesTheBaseColoursToThePicture)
{
    Build(0);
    Click(m_pPanel->FindWindow(CColorSchemePanel2::ID_USE_IMAGE));
    ASSERT_EQ(m_pPanel->GetMode(), CColorSchemePanel2::MODE_IMAGE);
    EXPECT_TRUE(m_pPanel->GetImagePanel()->IsShown());
    EXPECT_TRUE(m_pPanel->GetMoodSelector()->IsShown());
    EXPECT_FALSE(m_pPanel->GetColorWheel()->IsShown());
    EXPECT_FALSE(m_pPanel->GetRuleSelector()->IsShown());
    EXPECT_FALSE(m_pPanel->FindWindow(CColorSchemePanel2::ID_USE_IMAGE)->IsEnabled());
    // A base colour's button opens no picker.
    Click(m_pPanel->GetColorButton(0));
    // -1 means that no button is selected, the state a closed picker leaves behind as well.
    EXPECT_EQ(CColorSchemePanel2::ColorButton::m_selected, -1);
    EXPECT_EQ(FindTopLevel<wxDialog>(), nullptr);

    Click(m_pPanel->FindWindow(CColorSchemePanel2::ID_USE_WHEEL));
    EXPECT_EQ(m_pPanel->GetMode(), CColorSchemePanel2::MODE_WHEEL);
    // Coming back to the wheel starts again from the first rule in the list.
    EXPECT_EQ(m_pPanel->GetRule(), CColorRuleManager::Instance()->List().front().get());
    EXPECT_TRUE(m_pPanel->GetColorWheel()->IsShown());
    EXPECT_FALSE(m_pPanel->GetImagePanel()->IsShown());
}

TEST_F(SchemePanelTest, CancelledPickerRestoresTheColourAndTheUnmodifiedDocument)
{
    Build(0);
    const wxColour before = m_pPanel->GetColors()[5];
    m_log.clear();
    // Has to be set up before the click: a modal picker keeps Click from returning until EndModal
    // is called, so whatever happens in the picker must happen in here.
    WhenModal(
        [this]
        {
            auto* picker = FindTopLevel<ColorPicker2>();
            ASSERT_NE(picker, nullptr);
            // A live change reaches the theme while the picker is open.
            NewColorEvent live(EVT_COMMAND_NEW_COLOR, picker->GetId(), ColorUtil::Hsb(200, 80, 40));
            live.SetEventObject(picker);
            // Sent through the picker's own handler, with the picker as its source, so it takes
            // the route of a change made in the dialog. The colour comes to about (20, 75, 102).
            picker->GetEventHandler()->ProcessEvent(live);
            EXPECT_EQ(CDocumentSettings::m_pColorizationColors[5], ColorUtil::HsbToWxColour({200, 80, 40}));
            // Marks the document as changed while the picker is open; cancelling has to take back
            // this mark along with the colour.
            m_renderingHost.modified = true;
            picker->EndModal(wxID_CANCEL);
        });
    Click(m_pPanel->GetColorButton(5));
    EXPECT_EQ(m_pPanel->GetColors()[5], before);
    EXPECT_EQ(CDocumentSettings::m_pColorizationColors[5], before);
    EXPECT_FALSE(m_renderingHost.modified);
    EXPECT_EQ(CColorSchemePanel2::ColorButton::m_selected, -1);
}

TEST_F(SchemePanelTest, ChangingATextColourLeavesTheBaseColours)
{
    Build(0);
    const ColorScheme before = m_pPanel->GetColors();
    WhenModal(
        [this]
        {
            auto* picker = FindTopLevel<ColorPicker2>();
            ASSERT_NE(picker, nullptr);
            NewColorEvent live(EVT_COMMAND_NEW_COLOR, picker->GetId(), ColorUtil::Hsb(10, 90, 90));
            live.SetEventObject(picker);
            picker->GetEventHandler()->ProcessEvent(live);
            picker->EndModal(wxID_CANCEL);
        });
    // Entries 0 to 3 are the base colours, 4 and 5 the text colours. As the picker is cancelled,
    // the check covers both the live change and the way back.
    Click(m_pPanel->GetColorButton(4));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_pPanel->GetColors()[i], before[i]);
}

TEST_F(SchemePanelTest, PortraitAndLandscapeModelsStartFromFixedColours)
{
    // The one model whose pictures come in portrait and landscape. Its sprite sheets are still to come: the
    // previews report them missing to the user.
    GuiTest::m_host.AnswerAllMessages(EMessageAnswer::Ok);
    Build(124);
    // Only the missing pictures may be reported; a message with another caption fails the test,
    // and no message at all passes.
    for (const auto& shown : GuiTest::m_host.m_messages)
        EXPECT_EQ(shown.caption, "CResources::LoadImageResource") << shown.text;
    // Makes sure the model is still of the kind meant, since the fixed colours below are expected
    // for that kind alone.
    ASSERT_TRUE(m_theme->GetFlags() & 0x8000);
    const ColorScheme expected = {wxColour(17, 17, 17),    wxColour(255, 255, 255), wxColour(221, 221, 221),
                                  wxColour(164, 163, 156), wxColour(240, 240, 240), wxColour(92, 90, 88)};
    EXPECT_EQ(m_pPanel->GetColors(), expected);
    for (int i = 0; i < CColorSchemePanel2::N_KEY_COLORS; ++i)
        EXPECT_EQ(CDocumentSettings::m_pColorizationColors[i], expected[i]);
}

// A tab built for a theme read from a file shows the theme's own scheme on its buttons, selector and wheel, and
// a drag on the wheel starts from it: the colours the other cursors stand for stay, and the dragged one keeps the
// theme's brightness.
TEST_F(SchemePanelTest, TabBuiltForAThemeReadFromAFileShowsTheThemesScheme)
{
    const ColorScheme theirs = {wxColour(200, 30, 160), wxColour(90, 20, 140), wxColour(240, 200, 230),
                                wxColour(60, 10, 50),   wxColour(20, 20, 20),  wxColour(250, 250, 250)};
    CDocumentSettings::m_bKeepThemeColors = true;
    // The callback colours the theme before the tab takes its scheme from it, in place of reading
    // a file. Entry 0 goes in as Color1, entry 1 as Color2 and so on.
    Build(33,
          [&](CTheme& theme)
          {
              SmallColorItemArray items;
              for (int i = 0; i < CColorSchemePanel2::N_KEY_COLORS; ++i)
                  items.emplace_back(wxString::Format("Color%d", i + 1), theirs[i]);
              ThmThemeColorizer(&theme).ColorizeTheme(items, -1);
          });
    CDocumentSettings::m_bKeepThemeColors = false;
    EXPECT_EQ(m_pPanel->GetColors(), theirs);
    for (int i = 0; i < CColorSchemePanel2::N_KEY_COLORS; ++i)
        EXPECT_EQ(m_pPanel->GetColorButton(i)->m_color, theirs[i]) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_pPanel->GetRuleSelector()->m_colors[i], theirs[i]) << i;

    DragWheelCursor(1, 15, 15, 2);
    const ColorScheme dragged = m_pPanel->GetColors();
    EXPECT_NE(dragged[1], theirs[1]);
    // The largest channel of theirs[1] is 140, a brightness of about 54.9 on a scale of 100;
    // within 1.0 it may end between 138 and 142.
    EXPECT_NEAR(ColorUtil::wxColourToHsb(dragged[1]).brightness, ColorUtil::wxColourToHsb(theirs[1]).brightness,
                1.0);
    for (int i : {0, 2, 3, 4, 5})
        EXPECT_EQ(dragged[i], theirs[i]) << i;
}

// A tab built for a theme read from a file shows its scheme and leaves the user's colours alone; a tab built
// for a new theme gives the theme its scheme.
TEST_F(SchemePanelTest, TabBuiltForAThemeReadFromAFileLeavesItsColours)
{
    for (const bool keep : {true, false})
    {
        CDocumentSettings::m_bKeepThemeColors = keep;
        // Made before Build, unlike in the drag test, because the announcements of building are
        // the ones in question. Each round gets a fresh count.
        AnnouncementCounter counter;
        Build(0);
        CDocumentSettings::m_bKeepThemeColors = false;
        // Compares two truths: with keep set the total must be 0, without it there must be at
        // least one announcement.
        EXPECT_EQ(counter.Total() == 0, keep) << "keep " << keep;
        m_pPanel->Destroy();
        m_pPanel = nullptr;
    }
}

// A tab that waits to be shown before it makes its windows does to the theme at once what a tab built at once
// does (the same scheme handed on, the same colours for a new theme, none changed for a theme read from a file),
// and shows that scheme when it is first shown: for a theme read back, the theme's own.
TEST_F(SchemePanelTest, TabBuiltWhenFirstShownDoesAndShowsWhatATabBuiltAtOnceDoes)
{
    const ColorScheme theirs = {wxColour(200, 30, 160), wxColour(90, 20, 140), wxColour(240, 200, 230),
                                wxColour(60, 10, 50),   wxColour(20, 20, 20),  wxColour(250, 250, 250)};
    // Used for both kinds of theme, so they start with the same colours and the keep flag alone
    // makes the difference.
    auto colourTheirs = [&](CTheme& theme)
    {
        SmallColorItemArray items;
        for (int i = 0; i < CColorSchemePanel2::N_KEY_COLORS; ++i)
            items.emplace_back(wxString::Format("Color%d", i + 1), theirs[i]);
        ThmThemeColorizer(&theme).ColorizeTheme(items, -1);
    };
    for (const bool keep : {true, false})
    {
        SCOPED_TRACE(keep ? "a theme read from a file" : "a new theme");
        // What each tab leaves: the scheme it hands on, the theme's colours, the buttons once shown.
        struct Outcome
        {
            ColorScheme handedOn;
            std::vector<wxColour> themeColours;
            ColorScheme buttons;
        };
        Outcome outcomes[2];
        for (const bool later : {false, true})
        {
            CDocumentSettings::m_bKeepThemeColors = keep;
            Build(33, colourTheirs, later);
            CDocumentSettings::m_bKeepThemeColors = false;
            // The wheel's pointer tells whether the windows exist yet: null for the tab that
            // waits, set for the one built at once.
            EXPECT_EQ(m_pPanel->GetColorWheel() == nullptr, later);
            Outcome& outcome = outcomes[later ? 1 : 0];
            // Read before Show, so that this and the theme's colours are the work of building
            // alone and not of the first showing.
            for (int i = 0; i < CColorSchemePanel2::N_KEY_COLORS; ++i)
                outcome.handedOn[i] = CDocumentSettings::m_pColorizationColors[i];
            // Collected in property order, so two themes of the same model can be compared entry
            // by entry.
            for (int i = 0; i < m_theme->GetMaxProperty(); ++i)
            {
                if (m_theme->GetPropertyType(i) == CTheme::TYPE_COLOR)
                    outcome.themeColours.push_back(m_theme->GetColor(i));
            }
            m_pPanel->Show();
            // Stops here if showing made no windows, as the lines below follow pointers to them.
            ASSERT_NE(m_pPanel->GetColorWheel(), nullptr);
            for (int i = 0; i < CColorSchemePanel2::N_KEY_COLORS; ++i)
                outcome.buttons[i] = m_pPanel->GetColorButton(i)->m_color;
            EXPECT_EQ(outcome.buttons, m_pPanel->GetColors());
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(m_pPanel->GetRuleSelector()->m_colors[i], m_pPanel->GetColors()[i]) << i;
            if (keep)
            {
                // Only a theme read back keeps these colours. For a new theme no fixed scheme is
                // named; the two tabs just have to agree.
                EXPECT_EQ(m_pPanel->GetColors(), theirs);
            }
            m_pPanel->Destroy();
            m_pPanel = nullptr;
        }
        // Entry 0 is the tab built at once and serves as the reference, entry 1 the one built when
        // first shown.
        EXPECT_EQ(outcomes[1].handedOn, outcomes[0].handedOn);
        EXPECT_EQ(outcomes[1].themeColours, outcomes[0].themeColours);
        EXPECT_EQ(outcomes[1].buttons, outcomes[0].buttons);
    }
}
