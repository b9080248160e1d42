/*
 * Builds the basic editor on the themes of real models and checks which tab pages it makes, in
 * which order, on which page it opens and what read-only mode does to the tabs. Each test picks a
 * model by what its theme has, puts the editor into a test frame and reads the tabs as plain
 * copies. Such a copy does not follow the editor, so it is taken again after each change of state.
 * The last test gets its editor from the factory, which hands it out hidden, while the other tests
 * show theirs at once.
 */
#include "ModelThemeSupport.h"

#include "color/scheme/ui/ColorSchemePanel2.h"
#include "editors/BackgroundSelectionPanel.h"
#include "editors/BasicEditor.h"
#include "editors/EditorsFactory.h"
#include "editors/StylePanel.h"
#include "editors/preview/BasicPreviewPanel.h"
#include "editors/properties/PropertiesPanel.h"
#include "foundation/Texts.h"
#include "widgets/Button.h"
#include "widgets/LeftCurvedPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const wxSize EDITOR_SIZE(675, 700);

// A copy of what one tab showed at the moment of asking; later changes of the button do not reach
// it.
struct TabInfo
{
    std::string label;
    int id;
    bool enabled;
};

std::vector<TabInfo> Tabs(const CBasicEditor& editor)
{
    std::vector<TabInfo> tabs;
    for (const auto& tab : editor.GetTabs())
        tabs.push_back(
            {tab->m_pTabButton->GetLabel().ToStdString(), tab->m_nIndex, tab->m_pTabButton->IsEnabled()});
    return tabs;
}

// The answer points into the vector passed in and is good only as long as that vector lives; it is
// null when no tab has the label.
const TabInfo* FindTab(const std::vector<TabInfo>& tabs, const std::string& label)
{
    for (const TabInfo& tab : tabs)
        if (tab.label == label)
            return &tab;
    return nullptr;
}

// Models with and without a screen that holds sounds, among those with real preview screens.
int ModelWithSounds(bool sounds)
{
    // A sounds index of -1 means that the theme has no such screen. Comparing that finding with
    // the wanted value lets one search serve both cases.
    return ModelTheme::FindModel([sounds](const CTheme& theme)
                                 { return (theme.GetSoundsTabIndex() != -1) == sounds; });
}

// The parent window deletes the editor along with itself, as wxWidgets does with child windows, so
// the tests never delete it.
CBasicEditor* NewEditor(wxWindow* parent, CTheme* theme)
{
    auto* editor = new CBasicEditor(parent, 55, theme, wxPoint(0, 0), EDITOR_SIZE, wxNullBitmap);
    editor->Show(true);
    return editor;
}
} // namespace

TEST(BasicEditor, TabsInOrderWithSoundsWhenTheThemeHasThem)
{
    struct Case
    {
        bool sounds;
        std::vector<std::string> labels;
    };
    for (const Case& c : {Case{true, {"Background", "Colour Scheme", "Style", "Sounds", "Preview"}},
                          Case{false, {"Background", "Colour Scheme", "Style", "Preview"}}})
    {
        const int model = ModelWithSounds(c.sounds);
        ASSERT_NE(-1, model);
        ModelTheme theme(model);
        EditorTestFrame frame(EDITOR_SIZE);
        CBasicEditor* editor = NewEditor(frame.Get(), theme.Get());

        const std::vector<TabInfo> tabs = Tabs(*editor);
        std::vector<std::string> labels;
        for (const TabInfo& tab : tabs)
        {
            labels.push_back(tab.label);
            // Only the preview has an id of its own; the other tabs share -1, which is why the
            // tests look tabs up by label.
            EXPECT_EQ(tab.label == "Preview" ? 102 : -1, tab.id) << tab.label;
            EXPECT_TRUE(tab.enabled || tab.label == "Background")
                << tab.label; // the visible tab's button is off
        }
        EXPECT_EQ(c.labels, labels) << "model " << model;
        EXPECT_EQ(c.sounds, editor->GetSoundsPanel() != nullptr);
        if (c.sounds)
        {
            // The sounds page is an ordinary properties panel for one screen of the theme, so it
            // must carry the very index the theme reports.
            EXPECT_EQ(theme->GetSoundsTabIndex(), editor->GetSoundsPanel()->GetScreen());
        }

        // It opens on the backgrounds; the pages stand right of the 3-px side strip, 41 px less tall.
        EXPECT_TRUE(editor->GetBackgroundPanel()->IsShown());
        EXPECT_FALSE(editor->GetStylePanel()->IsShown());
        EXPECT_FALSE(editor->GetPreviewPanel()->IsShown());
        EXPECT_EQ(wxPoint(3, 0), editor->GetStylePanel()->GetPosition());
        // The height is 700 - 41 = 659, and the side strip below gets the same height. The width
        // stays the full 675 of the editor.
        EXPECT_EQ(wxSize(675, 659), editor->GetPreviewPanel()->GetSize());
        EXPECT_EQ(wxSize(3, 659), editor->GetSidePanel()->GetSize());
    }
}

TEST(BasicEditor, ReadOnlyShowsThePreviewAndGreysTheLookTabsButNotTheSounds)
{
    const int model = ModelWithSounds(true);
    ASSERT_NE(-1, model);
    ModelTheme theme(model);
    EditorTestFrame frame(EDITOR_SIZE);
    CBasicEditor* editor = NewEditor(frame.Get(), theme.Get());
    // Starting from a page that is neither the first nor the preview makes both later switches
    // visible.
    editor->SetVisibleTab(editor->GetStylePanel());

    editor->SetReadOnly(true);
    EXPECT_TRUE(editor->GetPreviewPanel()->IsShown());
    EXPECT_FALSE(editor->GetStylePanel()->IsShown());
    std::vector<TabInfo> tabs = Tabs(*editor);
    for (const char* label : {"Background", "Colour Scheme", "Style"})
        EXPECT_FALSE(FindTab(tabs, label)->enabled) << label;
    EXPECT_TRUE(FindTab(tabs, "Sounds")->enabled);

    // The sounds stay reachable.
    editor->SetVisibleTab(editor->GetSoundsPanel());
    EXPECT_TRUE(editor->GetSoundsPanel()->IsShown());

    // The sounds page is the visible one at this point; leaving read-only still goes to the
    // backgrounds and not back to it.
    editor->SetReadOnly(false);
    EXPECT_TRUE(editor->GetBackgroundPanel()->IsShown());
    EXPECT_FALSE(editor->GetSoundsPanel()->IsShown());
    // The earlier copy still holds the greyed state, so the tabs are read again. "Background" is
    // missing from the list below because it is the visible tab, whose button is off.
    tabs = Tabs(*editor);
    for (const char* label : {"Colour Scheme", "Style", "Sounds", "Preview"})
        EXPECT_TRUE(FindTab(tabs, label)->enabled) << label;
}

// A model without background pictures (the 3.0 phones of 128 x 160) has no empty "Background" page: the
// editor opens on the colour scheme and comes back to it from read-only.
TEST(BasicEditor, AModelWithoutBackgroundsHasNoBackgroundTab)
{
    ModelTheme theme(21);
    // The rest of the test means something only if this model really has no background, so that is
    // settled first.
    ASSERT_EQ(0, CBackgroundSelectionPanel::CountBackgrounds(*theme.Get()));
    EditorTestFrame frame(EDITOR_SIZE);
    CBasicEditor* editor = NewEditor(frame.Get(), theme.Get());

    std::vector<std::string> labels;
    for (const TabInfo& tab : Tabs(*editor))
        labels.push_back(tab.label);
    EXPECT_EQ((std::vector<std::string>{"Colour Scheme", "Style", "Sounds", "Preview"}), labels);
    // The page is not made at all, so callers get null here and not a hidden panel.
    EXPECT_EQ(nullptr, editor->GetBackgroundPanel());
    EXPECT_TRUE(editor->GetColorSchemePanel()->IsShown());

    editor->SetReadOnly(true);
    EXPECT_TRUE(editor->GetPreviewPanel()->IsShown());
    // The temporary vector lives to the end of the whole expression, so the pointer from FindTab
    // can still be read here.
    EXPECT_FALSE(FindTab(Tabs(*editor), "Colour Scheme")->enabled);
    editor->SetReadOnly(false);
    EXPECT_TRUE(editor->GetColorSchemePanel()->IsShown());
    // "Style" is asked and not "Colour Scheme", since the latter is visible again and its button
    // is off.
    EXPECT_TRUE(FindTab(Tabs(*editor), "Style")->enabled);
}

TEST(BasicEditor, FactoryMakesItHiddenAndReportsItsCurrentSize)
{
    const int model = ModelWithSounds(false);
    ModelTheme theme(model);
    EditorTestFrame frame(EDITOR_SIZE);
    CEditorsFactory factory;
    wxPanel* made = factory.CreateBasicEditor(frame.Get(), theme.Get(), EDITOR_SIZE, wxNullBitmap);
    // The factory answers a plain wxPanel. The cast proves the type and gives access to the
    // editor's own methods.
    auto* editor = dynamic_cast<CBasicEditor*>(made);
    ASSERT_NE(nullptr, editor);
    EXPECT_FALSE(editor->IsShown());
    EXPECT_EQ(EDITOR_SIZE, factory.GetMinimumSize(made));
    // The reported minimum is no constant: after growing from 675 x 700 to 700 x 720 the editor
    // reports the new size.
    editor->SetSize(wxSize(700, 720));
    EXPECT_EQ(wxSize(700, 720), factory.GetMinimumSize(made));

    factory.SetReadOnly(made, true);
    EXPECT_FALSE(Tabs(*editor).front().enabled);
}
