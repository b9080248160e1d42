// The colour property panel: which colour of the property it shows and writes, the announcement of a
// change, and the conflict mark that follows the theme's contrast check.
#include "editors/properties/ColorPropertyPanel.h"
#include "EditorTestSupport.h"
#include "color/ui/ColorPanel.h"
#include "editors/SmallTheme.h"
#include "widgets/StaticText.h"

namespace
{
using P = CTheme::CProperty;

const wxColour RED(255, 0, 0);
const wxColour GREEN(0, 255, 0);
const wxColour BLUE(0, 0, 255);

// Panels become children of the fixture's frame, while each test builds its own small theme with
// just the properties it needs.
class ColorPropertyPanelTest : public EditorWindowTest
{
protected:
    CColorPropertyPanel* Panel(CTheme& theme, int index, int part, long style = 0)
    {
        return new CColorPropertyPanel(m_frame, &theme, index, part, wxDefaultPosition, wxDefaultSize, style);
    }
};

// Counts the announcements a window hears itself.
struct HeardCounter
{
    // The handler keeps a pointer to this counter, so the counter must neither be moved nor end
    // while the window can still hear announcements.
    explicit HeardCounter(wxWindow* window)
    {
        window->Bind(wxEVT_PROPERTY_CHANGED,
                     [this](CPropertyChangedEvent& event)
                     {
                         ++heard;
                         // Handlers bound later run first in wxWidgets. Without Skip the event
                         // would stop here and the panel's own handler would never update the
                         // colour.
                         event.Skip();
                     });
    }
    int heard = 0;
};
} // namespace

TEST_F(ColorPropertyPanelTest, AChosenColourReachesItsOwnPartAndIsAnnouncedOnceNotToTheSender)
{
    // Kinds with one colour go with PART_SINGLE, kinds with two with PART_A or PART_B. The system
    // colour is read and written through the same A and B calls as the pair.
    const struct
    {
        CTheme::types kind;
        int part;
    } cases[] = {
        {CTheme::TYPE_COLOR, CColorPropertyPanel::PART_SINGLE},
        {CTheme::TYPE_CON_COLOR, CColorPropertyPanel::PART_SINGLE},
        {CTheme::TYPE_COLOR_PAIR, CColorPropertyPanel::PART_A},
        {CTheme::TYPE_COLOR_PAIR, CColorPropertyPanel::PART_B},
        {CTheme::TYPE_SYSTEM_COLOR, CColorPropertyPanel::PART_B},
    };
    for (const auto& c : cases)
    {
        // The order is fixed: Add gives the index, AddScreen places that index on a screen, and
        // Build then makes the theme from both.
        SmallTheme small;
        const int index = small.Add(c.kind);
        small.AddScreen(wxS("Home"), {index});
        const std::unique_ptr<CTheme> theme = small.Build();
        const bool pair = c.part != CColorPropertyPanel::PART_SINGLE;
        // Every colour starts green, so a write to the wrong part shows. Choosing red in part A
        // must turn (green, green) into (red, green), in part B into (green, red).
        if (pair)
        {
            theme->SetColorA(index, GREEN);
            theme->SetColorB(index, GREEN);
        }
        else
            theme->SetColor(index, GREEN);

        // Two panels show the same part of the same property: one is used to choose, the other
        // shows whether the announcement arrives.
        CColorPropertyPanel* panel = Panel(*theme, index, c.part);
        CColorPropertyPanel* sibling = Panel(*theme, index, c.part);
        HeardCounter panelHeard(panel);
        HeardCounter siblingHeard(sibling);
        AnnouncementRecorder recorder;
        ChooseColor(panel->GetColorPanel(), RED);

        const std::string what = "kind " + std::to_string(c.kind) + " part " + std::to_string(c.part);
        if (c.part == CColorPropertyPanel::PART_A)
            EXPECT_EQ(std::make_pair(theme->GetColorA(index), theme->GetColorB(index)),
                      std::make_pair(RED, GREEN))
                << what;
        else if (c.part == CColorPropertyPanel::PART_B)
            EXPECT_EQ(std::make_pair(theme->GetColorA(index), theme->GetColorB(index)),
                      std::make_pair(GREEN, RED))
                << what;
        else
            EXPECT_EQ(theme->GetColor(index), RED) << what;
        // Comparing the whole list checks two things at once: there was a single announcement, and
        // it carried this property's index.
        EXPECT_EQ(recorder.m_indexes, std::vector<int>{index}) << what;
        // The panel that made the change is left out of its own announcement, whereas the sibling
        // hears it once.
        EXPECT_EQ(panelHeard.heard, 0) << what;
        EXPECT_EQ(siblingHeard.heard, 1) << what;
        EXPECT_EQ(sibling->GetColorPanel()->GetColor(0), RED)
            << what << ": the other panel of the colour follows";
        // The theme ends with this turn of the loop and the panels point at it. Left in the frame,
        // they would also hear the announcements of the following turns.
        panel->Destroy();
        sibling->Destroy();
    }
}

TEST_F(ColorPropertyPanelTest, OnlyAnAnnouncementOfItsOwnPropertyChangesTheColourShown)
{
    SmallTheme small;
    const int own = small.Add(CTheme::TYPE_COLOR);
    const int other = small.Add(CTheme::TYPE_COLOR);
    small.AddScreen(wxS("Home"), {own, other});
    const std::unique_ptr<CTheme> theme = small.Build();
    theme->SetColor(own, GREEN);
    CColorPropertyPanel* panel = Panel(*theme, own, CColorPropertyPanel::PART_SINGLE);
    ASSERT_EQ(panel->GetColorPanel()->GetColor(0), GREEN);

    // Writing to the theme directly announces nothing, so the panel goes on showing green until it
    // hears of its own property.
    theme->SetColor(own, BLUE);
    CThemeEventHandler::NotifyPropertyChanged(other, nullptr);
    EXPECT_EQ(panel->GetColorPanel()->GetColor(0), GREEN) << "another property";
    // An announcement with -1 concerns all properties, yet this panel does not reload on it.
    CThemeEventHandler::NotifyPropertyChanged(-1, nullptr);
    EXPECT_EQ(panel->GetColorPanel()->GetColor(0), GREEN) << "all properties";
    CThemeEventHandler::NotifyPropertyChanged(own, nullptr);
    EXPECT_EQ(panel->GetColorPanel()->GetColor(0), BLUE) << "its own property";
}

TEST_F(ColorPropertyPanelTest, TheConflictMarkFollowsAColourChangedThroughAnotherProperty)
{
    // A con-colour that must stay apart from colour B of a con-colour pair.
    SmallTheme small;
    const int pair = small.Add(CTheme::TYPE_CON_COLOR_PAIR);
    const int single = small.Add(CTheme::TYPE_CON_COLOR);
    auto& pairValue = small.Value<P::CConColorPair>(pair);
    auto& singleValue = small.Value<P::CConColor>(single);
    // The link runs both ways: each side points at the other's colour and at the other's conflict
    // flag, so a change on one side can mark both. Colour A of the pair gets no partner. The links
    // are made before Build.
    singleValue.m_pConColor = &pairValue.m_colorB;
    singleValue.m_pConConflict = &pairValue.m_bConflictB;
    pairValue.m_pConColorB = &singleValue.m_color;
    pairValue.m_pConConflictB = &singleValue.m_bConflict;
    small.AddScreen(wxS("Home"), {pair, single});
    const std::unique_ptr<CTheme> theme = small.Build();
    // The single colour is green and its partner B blue, so nothing clashes at first. Colour A is
    // green as well, but it is not linked to the single colour and so must stay unmarked.
    theme->SetColorA(pair, GREEN);
    theme->SetColorB(pair, BLUE);
    theme->SetColor(single, GREEN);

    CColorPropertyPanel* colorA = Panel(*theme, pair, CColorPropertyPanel::PART_A);
    CColorPropertyPanel* colorB = Panel(*theme, pair, CColorPropertyPanel::PART_B);
    CColorPropertyPanel* own = Panel(*theme, single, CColorPropertyPanel::PART_SINGLE);
    // This needs a panel that has a conflict mark, as those of the con-colours do; a plain
    // colour's panel answers null.
    auto marked = [](CColorPropertyPanel* panel)
    { return panel->GetColorPanel()->GetConflictMark(0)->IsShown(); };
    ASSERT_FALSE(marked(colorA) || marked(colorB) || marked(own));

    // The single colour now equals colour B, both blue, which is a conflict for both linked
    // colours.
    ChooseColor(own->GetColorPanel(), BLUE);
    // The theme's own flag is checked first, so that a failure below points at the panels and not
    // at the contrast check.
    ASSERT_TRUE(theme->GetConflictB(pair));
    EXPECT_TRUE(marked(own)) << "the writer's own flag changed";
    EXPECT_TRUE(marked(colorB)) << "the partner hears the announcement of the other property";
    EXPECT_FALSE(marked(colorA));

    // This time the change comes from the other side: B turns red against the blue single colour,
    // and both marks must go.
    ChooseColor(colorB->GetColorPanel(), RED);
    EXPECT_FALSE(marked(own));
    EXPECT_FALSE(marked(colorB));
}

TEST_F(ColorPropertyPanelTest, APlainColourHasNoConflictMark)
{
    SmallTheme small;
    const int index = small.Add(CTheme::TYPE_COLOR);
    small.AddScreen(wxS("Home"), {index});
    const std::unique_ptr<CTheme> theme = small.Build();
    CColorPropertyPanel* panel = Panel(*theme, index, CColorPropertyPanel::PART_SINGLE);
    // The call must also work for a panel without a mark, and must not make one.
    panel->UpdateConflicts();
    EXPECT_EQ(panel->GetColorPanel()->GetConflictMark(0), nullptr);
}

TEST_F(ColorPropertyPanelTest, TheLabelNamesThePropertyAndItsColour)
{
    SmallTheme small;
    // A pair's label joins the property's name and the name of the colour: "Menu" and "Text" give
    // "Menu: Text". A single colour shows the property's name alone.
    const int index = small.Add(CTheme::TYPE_COLOR_PAIR, wxS("Menu"));
    small.Value<P::CColorAB>(index).m_nameA = wxS("Background");
    small.Value<P::CColorAB>(index).m_nameB = wxS("Text");
    const int single = small.Add(CTheme::TYPE_COLOR, wxS("Title"));
    small.AddScreen(wxS("Home"), {index, single});
    const std::unique_ptr<CTheme> theme = small.Build();
    const struct
    {
        int property;
        int part;
        long style;
        // Null stands for a panel without a label; the check then accepts a missing title as well
        // as an empty one.
        const char* label;
    } cases[] = {
        {index, CColorPropertyPanel::PART_A, 0, "Menu: Background"},
        {index, CColorPropertyPanel::PART_B, 0, "Menu: Text"},
        {single, CColorPropertyPanel::PART_SINGLE, 0, "Title"},
        {single, CColorPropertyPanel::PART_SINGLE, 3, nullptr},
    };
    for (const auto& c : cases)
    {
        CColorPropertyPanel* panel = Panel(*theme, c.property, c.part, c.style);
        CStaticText* title = panel->GetColorPanel()->GetTitleLabel();
        if (c.label)
        {
            ASSERT_NE(title, nullptr) << c.label;
            EXPECT_EQ(title->GetLabel(), wxString::FromUTF8(c.label));
        }
        else
            EXPECT_TRUE(title == nullptr || title->GetLabel().empty()) << "no label with style 1";
        // The panel is made with the default size and takes on the size of the colour panel inside
        // it.
        EXPECT_EQ(panel->GetClientSize(), panel->GetColorPanel()->GetSize());
        panel->Destroy();
    }
}
