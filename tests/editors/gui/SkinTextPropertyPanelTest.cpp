// The skin text panel: one panel for all skin texts of a screen, the selector of the current one, its
// style that decides which colours are usable, and the colours it writes.
#include "editors/properties/SkinTextPropertyPanel.h"
#include "EditorTestSupport.h"
#include "color/ui/ColorPanel.h"
#include "editors/SmallTheme.h"
#include "foundation/Events.h"
#include "widgets/ListCtrl.h"
#include "widgets/SelectButton.h"
#include "widgets/StaticText.h"

namespace
{
const wxColour SKIN_RED(255, 0, 0);
const wxColour SKIN_GREEN(0, 255, 0);
const wxColour SKIN_BLUE(0, 0, 255);

// The panel is made with m_frame as its parent, which owns it as wxWidgets parents do, so m_panel
// is a plain pointer. The theme belongs to the fixture and has to outlive the panel.
class SkinTextPropertyPanelTest : public EditorWindowTest
{
protected:
    // A screen of count skin texts, text n with a text colour of grey n * 10 and style n % 4.
    void Build(int count)
    {
        SmallTheme small;
        std::vector<int> slots;
        for (int n = 0; n < count; ++n)
            slots.push_back(small.Add(CTheme::TYPE_SKIN_TEXT));
        small.AddScreen(wxS("Texts"), slots);
        m_theme = small.Build();
        m_texts = slots;
        for (int n = 0; n < count; ++n)
        {
            // Text 2, for example, gets the grey (20, 20, 20) and style 2. A channel ends at 255,
            // so the greys stay in range for up to 26 texts.
            m_theme->SetTextColor(slots[n], wxColour(n * 10, n * 10, n * 10));
            m_theme->SetTextStyle(slots[n], n % 4);
        }
        int* indexes = new int[count];
        std::copy(slots.begin(), slots.end(), indexes);
        m_panel = new CSkinTextPropertyPanel(m_frame, m_theme.get(), indexes, count, wxS("Skin Texts"));
    }
    void TearDown() override
    {
        // The panel was given a bare pointer to the theme, so the theme goes only after the base
        // class has had its turn.
        EditorWindowTest::TearDown();
        m_theme.reset();
    }

    // Sends the event straight to the panel and returns when it has been handled, so a test can
    // check the result at once. n is the position of an entry, not a property index, and the same
    // helper serves the style selector.
    void Select(CSelectButton* selector, int n)
    {
        CSelectionChangedEvent event(wxEVT_SELECTION_CHANGED, selector->GetId(), n);
        event.SetEventObject(selector);
        m_panel->GetEventHandler()->ProcessEvent(event);
    }
    // Which of the shadow and outline colours, with their captions, are usable.
    std::pair<bool, bool> Usable() const
    {
        const bool shadow = m_panel->GetShadowColorPanel()->IsEnabled();
        const bool outline = m_panel->GetOutlineColorPanel()->IsEnabled();
        EXPECT_EQ(m_panel->GetShadowCaption()->IsEnabled(), shadow);
        EXPECT_EQ(m_panel->GetOutlineCaption()->IsEnabled(), outline);
        return {shadow, outline};
    }

    std::unique_ptr<CTheme> m_theme;
    // Entry n of the selector stands for the property m_texts[n].
    std::vector<int> m_texts;
    CSkinTextPropertyPanel* m_panel = nullptr;
};
} // namespace

TEST_F(SkinTextPropertyPanelTest, OneSkinTextStillHasItsSelector)
{
    Build(1);
    EXPECT_EQ(m_panel->GetCount(), 1);
    EXPECT_EQ(m_panel->GetSkinTextSelector()->GetList()->GetItemCount(), 1);
    EXPECT_EQ(m_panel->GetIndex(), m_texts[0]);
}

TEST_F(SkinTextPropertyPanelTest, SwitchingTheSkinTextShowsItsValuesAndWritesNothing)
{
    Build(3);
    // Made after Build, so that only announcements caused by the switching can count.
    AnnouncementRecorder recorder;
    Select(m_panel->GetSkinTextSelector(), 2);
    EXPECT_EQ(m_panel->GetIndex(), m_texts[2]);
    EXPECT_EQ(m_panel->GetTextColorPanel()->GetColor(0), wxColour(20, 20, 20));
    EXPECT_EQ(Usable(), std::make_pair(false, true)) << "style 2 draws the outline only";

    // Entry 2 is current already, and 7 lies beyond the last entry of three, which is 2.
    Select(m_panel->GetSkinTextSelector(), 2);
    Select(m_panel->GetSkinTextSelector(), 7);
    EXPECT_EQ(m_panel->GetIndex(), m_texts[2]) << "the current entry and one out of range change nothing";
    EXPECT_TRUE(recorder.m_indexes.empty());
    EXPECT_EQ(m_theme->GetTextStyle(m_texts[2]), 2);
}

TEST_F(SkinTextPropertyPanelTest, TheStyleDecidesWhichColoursAreUsableThroughThePanelsOwnAnnouncement)
{
    Build(1);
    const struct
    {
        int style;
        bool shadow;
        bool outline;
    } cases[] = {
        {0, false, false},
        {1, true, false},
        {2, false, true},
        {3, true, true},
    };
    for (const auto& c : cases)
    {
        // A new recorder for each style, so each choice must announce the property exactly once.
        // That includes the first, which picks the style 0 that Build has already given the text.
        AnnouncementRecorder recorder;
        Select(m_panel->GetStyleSelector(), c.style);
        EXPECT_EQ(m_theme->GetTextStyle(m_texts[0]), c.style);
        EXPECT_EQ(recorder.m_indexes, std::vector<int>{m_texts[0]}) << c.style;
        EXPECT_EQ(Usable(), std::make_pair(c.shadow, c.outline)) << c.style;
        EXPECT_TRUE(m_panel->GetTextColorPanel()->IsEnabled());
    }

    // The theme is written directly here, so the panel learns of it only from the announcement.
    // Style 3 came last and left both colours usable, so two times false shows a real change.
    m_theme->SetTextStyle(m_texts[0], 9);
    CThemeEventHandler::NotifyPropertyChanged(m_texts[0], nullptr);
    EXPECT_EQ(Usable(), std::make_pair(false, false)) << "a style outside 0 to 3";
}

TEST_F(SkinTextPropertyPanelTest, EachSwatchWritesItsOwnColourOfTheCurrentSkinText)
{
    Build(2);
    Select(m_panel->GetSkinTextSelector(), 1);
    AnnouncementRecorder recorder;
    // Text 1 has style 1, so its outline colour is not usable, yet a colour chosen in that swatch
    // is still expected to reach the theme.
    ChooseColor(m_panel->GetTextColorPanel(), SKIN_RED);
    ChooseColor(m_panel->GetShadowColorPanel(), SKIN_GREEN);
    ChooseColor(m_panel->GetOutlineColorPanel(), SKIN_BLUE);
    EXPECT_EQ(m_theme->GetTextColor(m_texts[1]), SKIN_RED);
    EXPECT_EQ(m_theme->GetShadowColor(m_texts[1]), SKIN_GREEN);
    EXPECT_EQ(m_theme->GetOutlineColor(m_texts[1]), SKIN_BLUE);
    // Build gave text 0 the grey 0 * 10, which is black.
    EXPECT_EQ(m_theme->GetTextColor(m_texts[0]), wxColour(0, 0, 0)) << "the other skin text keeps its colour";
    EXPECT_EQ(recorder.m_indexes, (std::vector<int>{m_texts[1], m_texts[1], m_texts[1]}));
}
