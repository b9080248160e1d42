// The advanced editor: a page per screen that is not hidden, the "Preview" page last, and the read-only
// switch.
#include "editors/AdvancedEditor.h"
#include "EditorTestSupport.h"
#include "color/ui/ColorPanel.h"
#include "editors/preview/BasicPreviewPanel.h"
#include "editors/properties/ColorPropertyPanel.h"
#include "editors/properties/PropertiesPanel.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "widgets/Button.h"
#include "widgets/StaticText.h"

#include <algorithm>
#include <functional>

namespace
{
// The editor takes only a plain pointer to its theme, so the fixture owns the theme and keeps it
// for as long as an editor may read it.
class AdvancedEditorTest : public EditorWindowTest
{
protected:
    void TearDown() override
    {
        // The base class goes first and the theme last: an editor that is taken down with the
        // frame must still find the theme it points at.
        EditorWindowTest::TearDown();
        m_theme.reset();
    }

    // Makes the editor as a child of the fixture's frame and leaves it hidden. A second call
    // replaces m_theme, so the editor of the first call has to be destroyed before it.
    CAdvancedEditor* Make(int model)
    {
        m_theme = NewTheme(model);
        return new CAdvancedEditor(m_frame, wxID_ANY, m_theme.get(), wxPoint(0, 0), wxSize(675, 700),
                                   wxBitmap(675, 700));
    }

    // The first model with a screen of that name; -1 when none has one.
    int ModelWithScreen(const wxString& name) const
    {
        for (int model = 0; model < m_models.GetMaxModel(); ++model)
        {
            // Each theme is built just to read its screen names and is freed at the end of the
            // turn. m_theme stays untouched, so the search can run before Make.
            const std::unique_ptr<CTheme> theme = NewTheme(model);
            for (int screen = 0; screen < theme->GetMaxScreen(); ++screen)
            {
                if (theme->GetScreenName(screen) == name)
                    return model;
            }
        }
        return -1;
    }

    static std::vector<wxString> TabLabels(const CAdvancedEditor& editor)
    {
        std::vector<wxString> labels;
        // The labels keep the order of GetTabs, so comparing the whole list checks the order of
        // the pages as well as their names.
        for (const auto& tab : editor.GetTabs())
            labels.push_back(tab->m_pTabButton->GetLabel());
        return labels;
    }

    std::unique_ptr<CTheme> m_theme;
};
} // namespace

TEST_F(AdvancedEditorTest, HiddenFeaturesGetNoPageAndTheOtherScreensKeepTheirOrder)
{
    for (unsigned long hidden : {678ul, 89ul})
    {
        const wxString hiddenName = GetTextString(hidden);
        const int model = ModelWithScreen(hiddenName);
        ASSERT_GE(model, 0) << hiddenName;
        CAdvancedEditor* editor = Make(model);
        EXPECT_FALSE(editor->IsShown());

        std::vector<wxString> expected;
        for (int screen = 0; screen < m_theme->GetMaxScreen(); ++screen)
        {
            const wxString name = m_theme->GetScreenName(screen);
            const bool isHidden =
                name == GetTextString(TextId::MEDIA) || name == GetTextString(TextId::DESKTOP_ICONS);
            // Panels are looked up by the theme's screen number, not by tab position. With screen
            // 2 of 0 to 3 hidden, GetScreenPanel(2) is null and GetScreenPanel(3) still answers
            // for screen 3, although its tab stands at position 2.
            EXPECT_EQ(editor->GetScreenPanel(screen) == nullptr, isHidden) << name;
            if (!isHidden)
            {
                expected.push_back(name);
                EXPECT_EQ(editor->GetScreenPanel(screen)->GetScreen(), screen);
            }
        }
        // The preview belongs to no screen of the theme, so it is added after the loop, behind the
        // last screen.
        expected.push_back(GetTextString(TextId::PREVIEW));
        EXPECT_EQ(TabLabels(*editor), expected) << hiddenName;
        EXPECT_EQ(editor->GetTabs().back()->m_nIndex, CAdvancedEditor::PREVIEW_TAB_ID);
        EXPECT_EQ(editor->GetTabs().back()->m_pPage, editor->GetPreviewPanel());
        EXPECT_EQ(editor->GetTabs().front()->m_pPage, editor->GetScreenPanel(0)) << "the first page shows";
        EXPECT_TRUE(editor->GetScreenPanel(0)->IsShown());
        // The next turn's Make replaces the theme this editor points at, so the editor must be
        // gone by then.
        editor->Destroy();
    }
}

TEST_F(AdvancedEditorTest, ReadOnlyShowsThePreviewWithGreyScreenTabsAndBackTheFirstScreen)
{
    CAdvancedEditor* editor = Make(19);
    // Two screen pages and the preview are the least this test needs: tab 1 has to be a screen
    // page other than the first.
    ASSERT_GE(editor->GetTabs().size(), 3u);
    // Leaving the first page matters: otherwise a return to the first screen could not be told
    // from a return to the page shown before.
    editor->SetVisibleTab(editor->GetTabs()[1]->m_pPage);

    editor->SetReadOnly(true);
    EXPECT_EQ(editor->GetVisibleTab(), CAdvancedEditor::PREVIEW_TAB_ID);
    for (const auto& tab : editor->GetTabs())
    {
        if (tab->m_pPage != editor->GetPreviewPanel())
        {
            EXPECT_FALSE(tab->m_pTabButton->IsEnabled());
        }
    }

    editor->SetReadOnly(false);
    EXPECT_TRUE(editor->GetScreenPanel(0)->IsShown()) << "the first screen, not the page shown before";
    EXPECT_FALSE(editor->GetTabs()[1]->m_pPage->IsShown());
    EXPECT_FALSE(editor->GetPreviewPanel()->IsShown());
    // The count starts at 1 because tab 0 belongs to the page now visible, whose button this test
    // leaves out.
    for (size_t i = 1; i < editor->GetTabs().size(); ++i)
        EXPECT_TRUE(editor->GetTabs()[i]->m_pTabButton->IsEnabled()) << i;
}

// The Windows Mobile model's pages name what each colour and picture is on the phone, as a designer knows
// it, never by the number or key its theme file stores it under.
TEST_F(AdvancedEditorTest, TheWindowsMobilePagesNameTheirPropertiesInWords)
{
    const int model = 108;
    // The expected words hold for this one model. If the model list shifts, the test stops here
    // and not at a row of puzzling label differences.
    ASSERT_EQ(wxString("Morvane Arvast"), m_models.GetName(model));
    CAdvancedEditor* editor = Make(model);
    const struct
    {
        const char* screen;
        std::vector<wxString> names;
    } pages[] = {
        {"Today", {"Today Wallpaper", "Today Text", "Today Separator", "Navigation Bar", "Navigation Text"}},
        {"Start", {"Start Wallpaper", "Start Menu Text"}},
        {"Popup", {"Popup Title Bar: Left", "Popup Title Bar: Right"}},
    };
    // The table above has one entry for each screen, in screen order, so the number of screens
    // must match before it is indexed.
    ASSERT_EQ(3, m_theme->GetMaxScreen());
    for (int screen = 0; screen < 3; ++screen)
    {
        SCOPED_TRACE(pages[screen].screen);
        EXPECT_EQ(wxString(pages[screen].screen), m_theme->GetScreenName(screen));
        std::vector<wxString> labels;
        // The function calls itself for the children, which needs a std::function, as a plain
        // lambda cannot name itself. It walks depth first and picks up static texts at whatever
        // depth they lie.
        std::function<void(wxWindow*)> collect = [&](wxWindow* window)
        {
            if (auto* text = dynamic_cast<CStaticText*>(window))
                labels.push_back(text->GetLabel());
            for (wxWindow* child : window->GetChildren())
                collect(child);
        };
        // A page not shown yet makes its property panels when asked for them.
        for (wxWindow* panel : editor->GetScreenPanel(screen)->GetPanels())
            collect(panel);
        // Each listed name must appear among the labels; further labels on the page are allowed.
        for (const wxString& name : pages[screen].names)
            EXPECT_NE(labels.end(), std::find(labels.begin(), labels.end(), name)) << name;
        // The keys are compared with whole labels: a label that is just "5" fails, one that merely
        // contains a 5 passes.
        for (const wxString& label : labels)
            for (const char* key : {"39", "4", "5", "6", "9", "13", "14", "Tdywater", "Stwater", "Colour 05"})
                EXPECT_NE(wxString(key), label);
    }
}

// The pages the user has not looked at yet wait with their property panels; a page shown later shows the
// values the theme has by then.
TEST_F(AdvancedEditorTest, APageMakesItsPanelsWhenFirstShownWithTheValuesOfThatMoment)
{
    CAdvancedEditor* editor = Make(23);
    ASSERT_EQ(wxString("Morvane C215"), m_models.GetName(23));
    int screen = -1;
    int index = -1;
    // The search starts at screen 1, since page 0 is shown at once and has its panels already.
    // Both loops end as soon as index is set, which leaves screen and index from the same find.
    for (int s = 1; s < m_theme->GetMaxScreen() && index < 0; ++s)
        for (int slot = 0; slot < m_theme->GetMaxProperty(s) && index < 0; ++slot)
            if (m_theme->GetPropertyType(s, slot) == CTheme::TYPE_COLOR &&
                !CPropertiesPanel::IsColorReferencedInImage(*m_theme, s, slot) && editor->GetScreenPanel(s))
            {
                screen = s;
                // The slot counts within one screen, whereas SetColor and the panels use the index
                // across the theme, so the slot is translated here.
                index = m_theme->GetPropertyIndex(s, slot);
            }
    ASSERT_GE(index, 0) << "a plain colour on a page after the first";
    CPropertiesPanel* page = editor->GetScreenPanel(screen);
    // This has to come before SetVisibleTab and before GetPanels, because either of them makes the
    // panels.
    EXPECT_TRUE(page->GetChildren().empty()) << "made before it is shown";
    EXPECT_FALSE(editor->GetScreenPanel(0)->GetChildren().empty()) << "the first page shows at once";

    // The page has no panels yet that could hear of this change, so the colour found below can
    // only have been read from the theme when the panels were made.
    ASSERT_TRUE(m_theme->SetColor(index, wxColour(1, 2, 3)));
    editor->SetVisibleTab(page);
    EXPECT_FALSE(page->GetChildren().empty());
    const CColorPropertyPanel* shown = nullptr;
    // The page also holds panels of other kinds, for which the cast gives null; among the colour
    // panels the property index decides.
    for (wxWindow* panel : page->GetPanels())
        if (auto* colour = dynamic_cast<CColorPropertyPanel*>(panel); colour && colour->GetIndex() == index)
            shown = colour;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetColorPanel()->GetColor(0), wxColour(1, 2, 3));
}
