/*
 * Pins down the colours that the scheme rules derive from a base, and how a scheme is rebuilt when
 * one entry is given. A scheme holds the base in entry 0, derived colours in 1 to 3 and text
 * colours in 4 and 5. GetColors works forward from the base; GetColorsColorNumberGiven works back
 * from the given entry to a base and then forward again. The analogous rule also reads entries 1
 * to 3 and remembers its step and saturation offset between calls, so its own tests build a fresh
 * rule for each sequence.
 */
#include "color/AnalogousColorRule.h"
#include "color/ColorRuleManager.h"
#include "color/ColorRules.h"
#include "color/ColorUtil.h"
#include "color/ColourText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Rgb3 = std::vector<int>;

// Joins the colours without a separator, as in "(1, 2, 3)(4, 5, 6)", which is the form Entries
// produces, so the two can be compared directly.
std::string Text(const std::vector<Rgb3>& colours)
{
    std::string text;
    for (const auto& c : colours)
        text += Text(wxColour(c[0], c[1], c[2]));
    return text;
}

// Scheme entries from..to as text, to compare against the expected colours in one message.
std::string Entries(const ColorScheme& scheme, int from, int to)
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += Text(scheme[i]);
    return text;
}

// Entries beyond the given ones are black. The list must not be longer than the scheme, because
// the loop does not check.
ColorScheme Scheme(const std::vector<Rgb3>& colours)
{
    ColorScheme scheme;
    scheme.fill(wxColour(0, 0, 0));
    for (size_t i = 0; i < colours.size(); ++i)
        scheme[i] = wxColour(colours[i][0], colours[i][1], colours[i][2]);
    return scheme;
}

struct RuleCase
{
    std::string name;
    std::function<std::unique_ptr<CColorRule>()> make;
};

// The factory builds a new rule on each call, so state remembered by one rule object cannot reach
// the next case.
template <typename Rule> RuleCase Make(const std::string& name)
{
    return {name, [] { return std::unique_ptr<CColorRule>(new Rule()); }};
}

std::unique_ptr<CColorRule> MakeRule(const std::string& name)
{
    const RuleCase rules[] = {Make<CCustomColorRule>("custom"),
                              Make<CAnalogousColorRule>("analogous"),
                              Make<CMonochromaticColorRule>("monochromatic"),
                              Make<CTriadColorRule>("triad"),
                              Make<CComplementaryColorRule>("complementary"),
                              Make<CCompoundColorRule>("compound"),
                              Make<CShadesColorRule>("shades"),
                              Make<CDefaultColorRule>("default")};
    for (const auto& rule : rules)
    {
        if (rule.name == name)
            return rule.make();
    }
    // An unknown name gives null, and the tests dereference the result unchecked, so a new case
    // must use a name from the table above.
    return nullptr;
}
} // namespace

TEST(ColorRule, IntegerOperations)
{
    // 350 + 20 = 370 passes the full circle and loses 360; the next line shows the opposite, 10 -
    // 20 = -10 gaining 360.
    EXPECT_EQ(CColorRule::Rotate(350, 20), 10);
    EXPECT_EQ(CColorRule::Rotate(10, -20), 350);
    // 359 + 720 = 1079, less one turn, is 719, so the result can leave the 0 to 359 range when the
    // angle is more than a turn.
    EXPECT_EQ(CColorRule::Rotate(359, 720), 719); // corrected once only
    EXPECT_EQ(CColorRule::Rotate(0, 360), 0);
    // Offset and OffsetWrapLowerAndUpperLimit agree above the top, where 95 + 10 gives 95. They
    // differ below zero: for 5 - 10, Offset comes out near the top at 95, the other at 5. A sum of
    // exactly 100 is still in range for both.
    EXPECT_EQ(CColorRule::Offset(95, 10), 95);
    EXPECT_EQ(CColorRule::Offset(5, -10), 95);
    EXPECT_EQ(CColorRule::Offset(100, 0), 100);
    EXPECT_EQ(CColorRule::OffsetWrapLowerAndUpperLimit(5, -10), 5);
    EXPECT_EQ(CColorRule::OffsetWrapLowerAndUpperLimit(95, 10), 95);
    EXPECT_EQ(CColorRule::OffsetWrapLowerAndUpperLimit(0, 100), 100);
    EXPECT_EQ(CColorRule::PutInRange(-5, 0, 100), 0);
    EXPECT_EQ(CColorRule::PutInRange(105, 0, 100), 100);
    EXPECT_EQ(CColorRule::PutInRange(42, 0, 100), 42);
}

// Brightness is the largest channel, and hue and saturation are discarded. For (200, 40, 40) the
// second grey is 200 and the first is 255 - 200 = 55.
TEST(ColorRule, TextColoursAreGreysOfOppositeAndSameBrightness)
{
    const struct
    {
        wxColour colour, first, second;
    } cases[] = {
        {wxColour(255, 255, 255), wxColour(0, 0, 0), wxColour(255, 255, 255)},
        {wxColour(0, 0, 0), wxColour(255, 255, 255), wxColour(0, 0, 0)},
        {wxColour(128, 128, 128), wxColour(127, 127, 127), wxColour(128, 128, 128)},
        {wxColour(200, 40, 40), wxColour(55, 55, 55), wxColour(200, 200, 200)},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Text(CColorRule::GetTextColor1(c.colour)), Text(c.first)) << Text(c.colour);
        EXPECT_EQ(Text(CColorRule::GetTextColor2(c.colour)), Text(c.second)) << Text(c.colour);
    }
}

// Colours 1 to 3 and the two text colours that each rule derives from a base.
TEST(ColorRule, DerivedSchemes)
{
    // The base (200, 40, 40) has hue 0 and saturation 80, which makes the rows easy to follow.
    // Shades multiplies the channels by 0.75, 0.9 and 0.25. Monochromatic halves the brightness
    // for colour 1, lowers the saturation to 50 for colour 2 and does both for colour 3. Triad
    // puts colours 1 and 2 at hues 120 and 240, and complementary puts colour 2 at hue 180.
    const struct
    {
        std::string rule;
        Rgb3 base;
        std::vector<Rgb3> expected;
    } cases[] = {
        {"default",
         {200, 40, 40},
         {{124, 25, 25}, {200, 93, 40}, {124, 58, 25}, {55, 55, 55}, {200, 200, 200}}},
        {"monochromatic",
         {200, 40, 40},
         {{100, 20, 20}, {200, 100, 100}, {100, 50, 50}, {55, 55, 55}, {200, 200, 200}}},
        {"shades",
         {200, 40, 40},
         {{150, 30, 30}, {180, 36, 36}, {50, 10, 10}, {55, 55, 55}, {200, 200, 200}}},
        {"triad",
         {200, 40, 40},
         {{14, 140, 14}, {16, 16, 160}, {140, 63, 63}, {55, 55, 55}, {200, 200, 200}}},
        {"complementary",
         {200, 40, 40},
         {{140, 14, 14}, {40, 200, 200}, {0, 140, 140}, {55, 55, 55}, {200, 200, 200}}},
        {"compound",
         {200, 40, 40},
         {{160, 112, 16}, {90, 200, 163}, {16, 160, 112}, {55, 55, 55}, {200, 200, 200}}},
        // The scheme a new colour-scheme tab starts from.
        {"default",
         {112, 201, 87},
         {{69, 124, 54}, {188, 201, 87}, {116, 124, 54}, {54, 54, 54}, {201, 201, 201}}},
        // Default at its hue band bounds (lower bounds included).
        {"default", {255, 255, 0}, {{179, 179, 0}, {255, 85, 0}, {179, 59, 0}, {0, 0, 0}, {255, 255, 255}}},
        {"default", {0, 170, 255}, {{0, 119, 179}, {255, 170, 0}, {179, 89, 0}, {0, 0, 0}, {255, 255, 255}}},
        {"default",
         {255, 0, 255},
         {{179, 0, 179}, {255, 102, 204}, {179, 71, 143}, {0, 0, 0}, {255, 255, 255}}},
        {"default",
         {255, 128, 0},
         {{179, 90, 0}, {61, 204, 204}, {179, 255, 255}, {0, 0, 0}, {255, 255, 255}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rule + " of " + Text({c.base}));
        const auto rule = MakeRule(c.rule);
        // The entries hold no colours yet, so the rules in this table cannot lean on earlier
        // contents. The analogous rule does read them and is tested separately.
        ColorScheme out;
        const wxColour base(c.base[0], c.base[1], c.base[2]);
        rule->GetColors(base, out);
        EXPECT_EQ(Text(out[0]), Text(base));
        EXPECT_EQ(Entries(out, 1, 5), Text(c.expected));

        // The base may be the scheme's own first entry.
        ColorScheme same;
        same[0] = base;
        // Input and output may share storage here, so a rule must have finished with the base
        // before it changes entry 0. The result has to match the run with a separate base.
        rule->GetColors(same[0], same);
        EXPECT_EQ(Entries(same, 0, 5), Entries(out, 0, 5));
    }
}

// Hue, saturation and brightness pass through 32-bit floats before a triple becomes a colour. At these
// bases a channel lies within a float's rounding of a half, so computing in doubles (or an optimiser that
// drops the float step) gives the neighbouring value.
TEST(ColorRule, DerivedColoursRoundThroughFloats)
{
    const struct
    {
        std::string rule;
        Rgb3 base;
        // The scheme entry to compare; the others are not checked in this test.
        int index;
        Rgb3 expected; // in doubles the green or blue channel is one off
    } cases[] = {
        {"monochromatic", {255, 128, 1}, 1, {128, 64, 1}}, // by the saturation
        {"monochromatic", {0, 1, 17}, 1, {0, 1, 8}},       // by the brightness
        {"complementary", {0, 2, 132}, 1, {9, 10, 92}},
        {"default", {0, 2, 34}, 1, {0, 7, 110}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rule + " of " + Text({c.base}));
        ColorScheme out;
        // Monochromatic colour 1 has half the base's brightness, so for (0, 1, 17) the blue
        // channel is 8.5 before rounding. The float steps bring it to 8.
        MakeRule(c.rule)->GetColors(wxColour(c.base[0], c.base[1], c.base[2]), out);
        EXPECT_EQ(Text(out[c.index]), Text({c.expected}));
    }
}

TEST(ColorRule, CustomRuleKeepsTheSchemeAsGiven)
{
    const CCustomColorRule rule;
    const auto start = Scheme({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}, {16, 17, 18}});
    ColorScheme out = start;
    // The base passed in is ignored: entry 0 stays (1, 2, 3) and does not become (200, 40, 40).
    rule.GetColors(wxColour(200, 40, 40), out);
    EXPECT_EQ(Entries(out, 0, 5), Entries(start, 0, 5));

    out[2] = wxColour(99, 98, 97);
    // The caller has already stored the new colour in entry 2; the rule leaves that and the other
    // entries alone.
    rule.GetColorsColorNumberGiven(2, out[2], out);
    EXPECT_EQ(Entries(out, 0, 5),
              Text({{1, 2, 3}, {4, 5, 6}, {99, 98, 97}, {10, 11, 12}, {13, 14, 15}, {16, 17, 18}}));
}

TEST(ColorRule, DefaultRuleOnlyFollowsANewBase)
{
    const CDefaultColorRule rule;
    ColorScheme out;
    rule.GetColors(wxColour(200, 40, 40), out);
    // A copy is needed because the rule changes the scheme in place.
    const ColorScheme before = out;
    out[1] = wxColour(1, 2, 3);
    // Changing a derived colour does not work back to a base with this rule. The edit stays and
    // the rest of the scheme is unaffected.
    rule.GetColorsColorNumberGiven(1, out[1], out);
    EXPECT_EQ(Text(out[1]), "(1, 2, 3)");
    EXPECT_EQ(Entries(out, 2, 5), Entries(before, 2, 5));

    out[0] = wxColour(112, 201, 87);
    // Number 0 means a new base, so the derived colours are computed again, as GetColors would do.
    rule.GetColorsColorNumberGiven(0, out[0], out);
    EXPECT_EQ(Entries(out, 1, 3), Text({{69, 124, 54}, {188, 201, 87}, {116, 124, 54}}));
}

TEST(ColorRule, GivenColourRebuildsTheScheme)
{
    const struct
    {
        std::string rule;
        // Index of the entry that was changed. In the cases below, the given colour stands
        // unchanged at this index in the expected scheme.
        int n;
        Rgb3 given;
        std::vector<Rgb3> expected; // colours 0 to 3
    } cases[] = {
        // The opposite colour given: the base turns back by 180 degrees.
        {"complementary", 2, {40, 120, 200}, {{200, 120, 40}, {140, 77, 14}, {40, 120, 200}, {0, 70, 140}}},
        // Colour 2 carries the base's other saturation; the earlier base is not restored.
        {"monochromatic",
         2,
         {200, 100, 100},
         {{200, 160, 160}, {100, 80, 80}, {200, 100, 100}, {100, 50, 50}}},
        // Each inverse turn gives back the base the forward rule started from.
        {"triad", 1, {14, 140, 14}, {{200, 40, 40}, {14, 140, 14}, {16, 16, 160}, {140, 63, 63}}},
        {"shades", 3, {50, 10, 10}, {{200, 40, 40}, {150, 30, 30}, {180, 36, 36}, {50, 10, 10}}},
        // A new base from colour 0 is a plain derivation.
        {"triad", 0, {200, 40, 40}, {{200, 40, 40}, {14, 140, 14}, {16, 16, 160}, {140, 63, 63}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rule + " given colour " + std::to_string(c.n));
        const auto rule = MakeRule(c.rule);
        ColorScheme out;
        // Starts from a complete scheme of a known base, so the rebuild has something to replace.
        rule->GetColors(wxColour(200, 40, 40), out);
        const ColorScheme before = out;
        out[c.n] = wxColour(c.given[0], c.given[1], c.given[2]);
        // Complementary with entry 2 at hue 210 turns back to 30, which is the base (200, 120,
        // 40). Triad undoes more than the turn: from (14, 140, 14), hue 120 goes back to 0,
        // saturation 90 to 80 and the largest channel from 140 to 200. Shades multiplies entry 3
        // by four, so 50 becomes 200.
        rule->GetColorsColorNumberGiven(c.n, out[c.n], out);
        EXPECT_EQ(Entries(out, 0, 3), Text(c.expected));
        if (c.rule == "monochromatic")
        {
            EXPECT_EQ(Entries(out, 4, 5), Entries(before, 4, 5)) << "text colours untouched";
        }
    }
}

// A brightness rebuilt past 100 still gives the brightest colour of that hue.
TEST(ColorRule, RebuiltBaseBrighterThanPossibleStaysOnItsHue)
{
    const CShadesColorRule rule;
    ColorScheme out;
    rule.GetColors(wxColour(200, 40, 40), out);
    out[3] = wxColour(200, 0, 0); // 4 x brightness is far above 100
    rule.GetColorsColorNumberGiven(3, out[3], out);
    // 200 is 78.4 percent, and four times that is about 314 percent. The red channel stops at 255
    // while the others stay 0, so neither hue nor saturation shifts.
    EXPECT_EQ(Text(out[0]), "(255, 0, 0)");
}

TEST(AnalogousColorRule, NewRuleTakesSaturationAndBrightnessFromTheScheme)
{
    const struct
    {
        Rgb3 base;
        // The derived colours are inputs here: their saturation and brightness are kept and their
        // hues replaced.
        std::vector<Rgb3> derived, expected;
    } cases[] = {
        {{200, 40, 40}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {{200, 40, 40},
         {{0, 0, 255}, {0, 255, 0}, {255, 255, 255}},
         {{255, 0, 43}, {255, 42, 0}, {255, 255, 255}}},
        {{0, 128, 255},
         {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}},
         {{40, 149, 200}, {40, 96, 200}, {40, 69, 200}}},
    };
    for (const auto& c : cases)
    {
        // A new rule has a step of 10 degrees, which puts colours 1, 2 and 3 at -10, +10 and +20
        // from the base hue. For (0, 128, 255) the hue 209.88 is cut to 209, giving 199, 219 and
        // 229. Black stays black and white stays white, because without brightness or saturation a
        // new hue cannot show.
        const CAnalogousColorRule rule;
        ColorScheme out = Scheme({{0, 0, 0}, c.derived[0], c.derived[1], c.derived[2]});
        rule.GetColors(wxColour(c.base[0], c.base[1], c.base[2]), out);
        EXPECT_EQ(Entries(out, 1, 3), Text(c.expected)) << Text({c.base});
        EXPECT_EQ(Text(out[4]), Text(CColorRule::GetTextColor1(out[0])));
    }
}

TEST(AnalogousColorRule, GivenDerivedColourSetsTheStep)
{
    const CAnalogousColorRule rule;
    ColorScheme out = Scheme({{0, 0, 0}, {200, 40, 40}, {40, 200, 40}, {40, 40, 200}});
    rule.GetColors(wxColour(0, 128, 255), out);

    // Blue has hue 240, one step from the base, so the step becomes 240 - 209.88 = 30.12. Using
    // whole degrees, the three colours then land at 209 - 30 = 179, 209 + 30 = 239 and 209 + 60 =
    // 269.
    out[2] = wxColour(0, 0, 255);
    rule.GetColorsColorNumberGiven(2, out[2], out);
    EXPECT_NEAR(rule.GetStep(), 30.117647, 1e-5);
    EXPECT_EQ(Entries(out, 1, 3), Text({{40, 200, 197}, {0, 4, 255}, {117, 40, 200}}));
    // -1 means that no given colour is pending. The rule goes back to it after the rebuild, so the
    // plain GetColors call below is not taken for another edit, even though the saturation offset
    // still reads 100.
    EXPECT_EQ(rule.GetColorNumberGiven(), -1);
    EXPECT_EQ(rule.GetSaturationOffset(), 100.0f);

    // A plain call afterwards (the rule previews make one after every change) leaves the
    // saturations alone instead of adding the leftover offset again.
    const ColorScheme before = out;
    rule.GetColors(out[0], out);
    EXPECT_EQ(Entries(out, 0, 5), Entries(before, 0, 5));
}

TEST(AnalogousColorRule, GivenColourThreeHalvesTheStep)
{
    const CAnalogousColorRule rule;
    ColorScheme out = Scheme({{0, 0, 0}, {200, 40, 40}, {40, 200, 40}, {40, 40, 200}});
    rule.GetColors(wxColour(0, 128, 255), out); // base hue 209.88
    out[3] = wxColour(0, 255, 255);             // hue 180: 330.12 degrees on
    rule.GetColorsColorNumberGiven(3, out[3], out);
    // Colour 3 lies two steps from the base, so the distance of 330.12 degrees is divided by two.
    EXPECT_NEAR(rule.GetStep(), 165.058823, 1e-4);
    // Colour 3 lands at 209 + 330 = 539, one turn past 360, and still shows the given hue.
    EXPECT_NEAR(ColorUtil::wxColourToHsb(out[3]).hue, 180, 1.5);
}

TEST(AnalogousColorRule, GivenBaseMovesSaturationsAndStep)
{
    const CAnalogousColorRule rule;
    ColorScheme out = Scheme({{0, 0, 0}, {200, 40, 40}, {40, 200, 40}, {40, 40, 200}});
    rule.GetColors(wxColour(0, 128, 255), out); // H 209.88, S 100
    const ColorScheme before = out;

    // Called with a colour that differs from the stored base, so the change is visible.
    rule.GetColorsColorNumberGiven(0, wxColour(128, 191, 255), out); // H 210.24, S 49.8
    // A new base adds its change of hue to the step: 210.24 - 209.88 makes 10 into about 10.35.
    EXPECT_NEAR(rule.GetStep(), 10 + (210.2362 - 209.8824), 1e-3);
    EXPECT_NEAR(rule.GetSaturationOffset(), 49.8039 - 100, 1e-3);
    for (int k = 1; k <= 3; ++k)
    {
        const ColorUtil::Hsb was = ColorUtil::wxColourToHsb(before[k]);
        const ColorUtil::Hsb now = ColorUtil::wxColourToHsb(out[k]);
        // The base lost 50.2 points of saturation, and the derived colours follow, from about 80
        // to 30. The tolerance of one point allows for rounding to 8-bit channels.
        EXPECT_NEAR(now.saturation, was.saturation - 50.2, 1.0) << "colour " << k;
        EXPECT_NEAR(now.brightness, was.brightness, 0.5) << "colour " << k;
    }
}

TEST(AnalogousColorRule, UnknownColourNumberOnlyRemembersIt)
{
    const CAnalogousColorRule rule;
    ColorScheme out = Scheme({{200, 40, 40}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    const ColorScheme before = out;
    // Entry 5 is a text colour, from which no base or step can be worked back, so scheme and step
    // stay as they were. Unlike after a handled edit, the number is not set back to -1.
    rule.GetColorsColorNumberGiven(5, wxColour(0, 0, 255), out);
    EXPECT_EQ(Entries(out, 0, 5), Entries(before, 0, 5));
    EXPECT_EQ(rule.GetColorNumberGiven(), 5);
    EXPECT_EQ(rule.GetStep(), 10.0f);
}

TEST(ColorRuleManager, ListsTheSevenSharedRulesInOrder)
{
    const auto& list = CColorRuleManager::Instance()->List();
    EXPECT_EQ(CColorRuleManager::Instance(), CColorRuleManager::Instance());
    // List must return a reference to one stored list. The shared rules keep their state between
    // calls, so a list built anew would lose it.
    EXPECT_EQ(&CColorRuleManager::Instance()->List(), &list);
    std::vector<wxString> names;
    for (const auto& rule : list)
        names.push_back(rule->GetName());
    EXPECT_EQ(names, (std::vector<wxString>{"Custom", "Analogous", "Monochromatic", "Triad", "Complementary",
                                            "Compound", "Shades"}));

    // The default rule is not in the list and is created per call. Both results are held at once,
    // since otherwise the second could reuse the address of the first and the comparison would
    // mean nothing.
    const auto first = CColorRuleManager::Instance()->GetDefaultRule();
    const auto second = CColorRuleManager::Instance()->GetDefaultRule();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->GetName(), "Default");
}

// The rule panel walks the list with one array that is never reset between rules: custom leaves the
// fresh black array, and the analogous rule, in its first state, then reads black derived colours.
TEST(ColorRuleManager, ListWalkedWithOneArray)
{
    ColorScheme scheme;
    scheme.fill(wxColour(0, 0, 0));
    std::vector<std::string> bars;
    for (const auto& rule : CColorRuleManager::Instance()->List())
    {
        // The order of the list matters, because a rule finds what the one before it left in the
        // array. The result for the analogous rule also depends on the shared object still being
        // in its first state.
        rule->GetColors(wxColour(200, 40, 40), scheme);
        bars.push_back(Entries(scheme, 0, 3));
    }
    ASSERT_EQ(bars.size(), 7u);
    EXPECT_EQ(bars[0], Text({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
    // The analogous rule writes the base into entry 0, but the black entries have no saturation or
    // brightness to pass on, so its three derived colours remain black.
    EXPECT_EQ(bars[1], Text({{200, 40, 40}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
    // From here on the rules fill entries 0 to 3 from the base alone, so these bars match the ones
    // in DerivedSchemes despite the leftovers.
    EXPECT_EQ(bars[2], Text({{200, 40, 40}, {100, 20, 20}, {200, 100, 100}, {100, 50, 50}}));
    EXPECT_EQ(bars[3], Text({{200, 40, 40}, {14, 140, 14}, {16, 16, 160}, {140, 63, 63}}));
}
