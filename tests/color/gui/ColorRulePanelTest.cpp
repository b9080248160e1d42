/*
 * Checks a panel that shows a base colour and, below it, one bar of four colours for each rule in
 * the rule manager's list. Setting the base colour, from outside or through the swatch, recomputes
 * the bars. Colour events from the swatch end inside the panel, whereas button and bar clicks
 * travel on to the receiver. Expected bar colours depend on the order of the rules, because a rule
 * can build on what the one before it left.
 */
#include "support/ColorGuiFixture.h"

#include "color/ColorRuleManager.h"
#include "color/ui/ColorBar.h"
#include "color/ui/ColorButton2.h"
#include "color/ui/ColorPanel.h"
#include "color/ui/ColorRulePanel.h"
#include "widgets/DialogButton.h"
#include "widgets/StaticText.h"

using ColorUtil::Hsb;

namespace
{
class ColorRulePanelTest : public ColorGuiTest
{
protected:
    CColorRulePanel* MakePanel(int width)
    {
        return new CColorRulePanel(m_pReceiver, wxNullBitmap, wxPoint(0, 0), wxSize(width, 420));
    }
    static std::vector<wxColour> Shown(const CColorBar* bar)
    {
        // GetColors writes into the caller's buffer, so the vector must already hold four
        // elements.
        std::vector<wxColour> colours(4);
        bar->GetColors(colours.data(), 4);
        return colours;
    }
};
} // namespace

TEST_F(ColorRulePanelTest, ContentIsCentredInThePanel)
{
    struct Case
    {
        int width;
        int offset;
    };
    // The offset is (width - 410) / 2 in integer division, which truncates towards zero: 500 gives
    // 45, 409 gives 0 rather than -1, and 300 gives -55. A narrow panel thus cuts the content on
    // both sides instead of pinning it to the left.
    for (const Case& c : {Case{410, 0}, Case{500, 45}, Case{409, 0}, Case{300, -55}})
    {
        SCOPED_TRACE(c.width);
        CColorRulePanel* panel = MakePanel(c.width);
        EXPECT_EQ(panel->GetXOffset(), c.offset);
        EXPECT_EQ(panel->GetColorPanel()->GetPosition(), wxPoint(17 + c.offset, 62));
        EXPECT_EQ(panel->GetImportButton()->GetPosition(), wxPoint(12 + c.offset, 111));
        EXPECT_EQ(panel->GetBars().front()->GetPosition(), wxPoint(12 + c.offset, 180));
        const wxRect close = panel->GetCloseButton()->GetRect();
        // GetRight is the last pixel inside the rectangle, so one is added to get its edge, which
        // lies 17 pixels before the end of the 410-pixel content.
        EXPECT_EQ(close.GetRight() + 1, c.offset + 410 - 17);
        EXPECT_EQ(close.y, 26);
        EXPECT_EQ(close.height, 17);
        panel->Destroy();
    }
}

TEST_F(ColorRulePanelTest, OneBarPerRuleInListOrder)
{
    CColorRulePanel* panel = MakePanel(410);
    const auto& rules = CColorRuleManager::Instance()->List();
    // The loop indexes bars by rule, so a different count has to stop the test here.
    ASSERT_EQ(panel->GetBars().size(), rules.size());
    for (size_t i = 0; i < rules.size(); ++i)
    {
        const CColorBar* bar = panel->GetBars()[i];
        // The step equals the bar height of 23, so bars touch without a gap: 180, 203, 226 and so
        // on.
        EXPECT_EQ(bar->GetPosition(), wxPoint(12, 180 + 23 * static_cast<int>(i)));
        EXPECT_EQ(bar->GetSize(), wxSize(355, 23));
        EXPECT_EQ(bar->GetId(), CColorRulePanel::COLOR_BAR_ID);
        EXPECT_EQ(bar->GetLabelControl()->GetLabel(), rules[i]->GetName());
        EXPECT_EQ(bar->GetLabelControl()->GetTextColor(), *wxWHITE);
    }
}

TEST_F(ColorRulePanelTest, BarsWalkThroughTheRulesFromTheBaseColour)
{
    CColorRulePanel* panel = MakePanel(410);
    const wxColour base(200, 40, 40);
    panel->SetColor(base);
    EXPECT_EQ(panel->GetColorPanel()->GetColor(0), base);
    const std::vector<CColorBar*>& bars = panel->GetBars();
    // The custom rule writes nothing: the fresh scheme's black.
    EXPECT_EQ(Shown(bars[0]), std::vector<wxColour>(4, *wxBLACK));
    // The analogous rule keeps saturation and brightness of what it finds: black after the custom rule.
    EXPECT_EQ(Shown(bars[1]), (std::vector<wxColour>{base, *wxBLACK, *wxBLACK, *wxBLACK}));
    // These keep the base's hue: the second colour halves its brightness, the third has saturation
    // 50 instead of 80, and the fourth does both.
    EXPECT_EQ(Shown(bars[2]), (std::vector<wxColour>{base, {100, 20, 20}, {200, 100, 100}, {100, 50, 50}}));
    // Here the second and third colours turn to hues 120 and 240, and the fourth returns to the
    // base's hue with less saturation and brightness.
    EXPECT_EQ(Shown(bars[3]), (std::vector<wxColour>{base, {14, 140, 14}, {16, 16, 160}, {140, 63, 63}}));
    EXPECT_TRUE(m_pReceiver->colours.empty());
}

TEST_F(ColorRulePanelTest, SwatchColourBecomesTheBaseAndStaysInThePanel)
{
    CColorRulePanel* panel = MakePanel(410);
    CColorButton2* swatch = panel->GetColorPanel()->GetButton(0);
    NewColorEvent picked(EVT_COMMAND_NEW_COLOR, swatch->GetId(),
                         ColorUtil::wxColourToHsb(wxColour(200, 40, 40)));
    picked.SetEventObject(swatch);
    // The event passes from the swatch to the colour panel and on to the rule panel, which takes
    // the colour as its base and stops it there.
    swatch->GetEventHandler()->ProcessEvent(picked);
    EXPECT_EQ(panel->GetBaseColor(), wxColour(200, 40, 40));
    EXPECT_EQ(Shown(panel->GetBars()[2])[1], wxColour(100, 20, 20));
    EXPECT_TRUE(m_pReceiver->colours.empty());
}

TEST_F(ColorRulePanelTest, ButtonAndBarClicksGoOnToTheParent)
{
    CColorRulePanel* panel = MakePanel(410);
    SendMouse(wxEVT_LEFT_DOWN, panel->GetImportButton());
    SendMouse(wxEVT_LEFT_UP, panel->GetImportButton());
    CColorBar* bar = panel->GetBars()[3];
    SendMouse(wxEVT_LEFT_DOWN, bar, 200, 10);
    SendMouse(wxEVT_LEFT_UP, bar, 200, 10);
    // One click from the button and one from the bar; the panel neither swallows nor doubles them.
    EXPECT_EQ(m_pReceiver->clicks.size(), 2u);
}
