/*
 * Puts a counting factory in place of the real editors and checks when the editor area builds,
 * shows and replaces its two pages. The fixture installs the factory, a test creates the area
 * through Area(), and the factory fills the shared Record as the area calls it. Pages and themes
 * are told apart by their addresses. A theme change takes two calls, PrepareForChangeTheme and
 * then SetNewTheme, and what happens between them is tested as well.
 */
#include "app/frame/EditorFactory.h"
#include "app/frame/ThemePanel2.h"
#include "WindowTestSupport.h"
#include "theme/Theme.h"
#include "theme/ThemeFile.h"
#include "widgets/BackgroundPanel.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <map>
#include <memory>
#include <vector>

namespace
{
const wxSize AREA_SIZE(600, 400);

// Makes plain pages and keeps count of what the editor area asks of them.
class CountingFactory : public CEditorFactory
{
public:
    // Lives outside the factory because the fixture gives the factory away to SetEditorFactory and
    // still has to read the counts afterwards.
    struct Record
    {
        int basicBuilt = 0;
        int advancedBuilt = 0;
        // Keeps the whole sequence and not just the last state, so a needless true followed by
        // false would show.
        std::map<wxPanel*, std::vector<bool>> readOnly; // every SetReadOnly each page got
        std::map<wxPanel*, wxSize> builtAt;
        std::vector<CTheme*> advancedThemes; // the theme of each advanced editor built
    };

    explicit CountingFactory(Record& record) : m_record(record) {}

    wxPanel* CreateBasicEditor(wxWindow* parent, CTheme*, const wxSize& size, const wxBitmap&) override
    {
        ++m_record.basicBuilt;
        return Page(parent, size);
    }
    wxPanel* CreateAdvancedEditor(wxWindow* parent, CTheme* theme, const wxSize& size, const wxBitmap&) override
    {
        ++m_record.advancedBuilt;
        m_record.advancedThemes.push_back(theme);
        return Page(parent, size);
    }
    void SetReadOnly(wxPanel* editor, bool readOnly) override { m_record.readOnly[editor].push_back(readOnly); }

private:
    wxPanel* Page(wxWindow* parent, const wxSize& size)
    {
        // The parent window owns the page and deletes it, so the pointers kept in the record are
        // for comparing and looking up only.
        auto* page = new wxPanel(parent, wxID_ANY, wxPoint(0, 0), size);
        m_record.builtAt[page] = size;
        return page;
    }

    // Must outlive the factory, which writes through it on each call.
    Record& m_record;
};

std::unique_ptr<CTheme> ThemeWithFlags(unsigned int flags)
{
    CTheme::Setup setup;
    setup.m_name = wxS("Area phone");
    setup.m_extension = wxS("thm");
    setup.m_screenSize = wxSize(100, 80);
    setup.m_flags = flags;
    return std::make_unique<CTheme>(std::move(setup));
}

class ThemePanel2 : public ::testing::Test
{
protected:
    // The body runs after all members are constructed, so m_record exists by the time the factory
    // takes its reference.
    ThemePanel2() : m_pFrame(new wxFrame(nullptr, wxID_ANY, wxS("editor area"), wxPoint(20, 20), wxSize(640, 480)))
    {
        RegisterShellResources();
        SetEditorFactory(std::make_unique<CountingFactory>(m_record));
    }
    ~ThemePanel2() override
    {
        m_pFrame->Destroy();
        // Done while m_record is still alive, since the installed factory refers to it and members
        // are destroyed after this body.
        SetEditorFactory(nullptr);
    }

    CThemePanel2& Area(unsigned int flags = 0)
    {
        // The vector may move its unique_ptrs when it grows, but the themes themselves stay where
        // they are, so the raw pointer given to the area remains valid.
        m_themes.push_back(ThemeWithFlags(flags));
        m_pArea = new CThemePanel2(m_pFrame, wxID_ANY, wxNullBitmap, VK::Rect{0, 0, 0, 0}, m_themes.back().get(),
                                   wxPoint(0, 0), AREA_SIZE);
        return *m_pArea;
    }
    // Earlier themes stay in m_themes, so a new one can never get the address of an old one and
    // comparing pointers tells them apart.
    CTheme* NewTheme(unsigned int flags = 0)
    {
        m_themes.push_back(ThemeWithFlags(flags));
        return m_themes.back().get();
    }

    CountingFactory::Record m_record;
    wxFrame* m_pFrame;
    CThemePanel2* m_pArea = nullptr;
    std::vector<std::unique_ptr<CTheme>> m_themes;
};
} // namespace

TEST_F(ThemePanel2, BuildsTheAdvancedEditorOnceWhenItIsFirstShown)
{
    CThemePanel2& area = Area();
    EXPECT_EQ(m_record.basicBuilt, 1);
    EXPECT_EQ(m_record.advancedBuilt, 0);
    EXPECT_EQ(area.GetAdvancedEditor(), nullptr);
    EXPECT_EQ(area.GetVisibleTab(), CThemePanel2::BASIC_EDITOR);

    // The area starts on the basic editor, so this order shows the advanced one twice; a count of
    // 1 afterwards means the second showing reused the page.
    for (int tab : {CThemePanel2::ADVANCED_EDITOR, CThemePanel2::BASIC_EDITOR, CThemePanel2::ADVANCED_EDITOR})
    {
        area.SetVisibleTab(tab);
        EXPECT_EQ(area.GetVisibleTab(), tab);
    }
    EXPECT_EQ(m_record.basicBuilt, 1);
    EXPECT_EQ(m_record.advancedBuilt, 1);
    ASSERT_NE(area.GetAdvancedEditor(), nullptr);
    EXPECT_TRUE(area.GetAdvancedEditor()->IsShown());
    EXPECT_FALSE(area.GetBasicEditor()->IsShown());
}

TEST_F(ThemePanel2, TheLaterEditorTakesTheAreasSizeAndReadOnlyStateOfWhenItIsShown)
{
    CThemePanel2& area = Area();
    // Both changes are made before the advanced editor exists, so it can learn of them only when
    // it is built. AREA_SIZE is 600 by 400, so a size remembered from construction would differ
    // from the 500 by 300 set here.
    area.SetSize(wxSize(500, 300));
    area.SetReadOnly(true);
    wxPanel* basic = area.GetBasicEditor();
    EXPECT_EQ(m_record.readOnly[basic], std::vector<bool>{true});

    area.SetVisibleTab(CThemePanel2::ADVANCED_EDITOR);
    wxPanel* advanced = area.GetAdvancedEditor();
    ASSERT_NE(advanced, nullptr);
    EXPECT_EQ(m_record.builtAt[advanced], area.GetClientSize());
    EXPECT_EQ(m_record.readOnly[advanced], std::vector<bool>{true});

    area.SetReadOnly(false);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(m_record.readOnly[basic], (std::vector<bool>{true, false}));
    EXPECT_EQ(m_record.readOnly[advanced], (std::vector<bool>{true, false}));
}

TEST_F(ThemePanel2, AnEditableAreaBuildsTheLaterEditorWithoutARoundTrip)
{
    CThemePanel2& area = Area();
    area.SetReadOnly(true);
    area.SetReadOnly(false);
    area.SetVisibleTab(CThemePanel2::ADVANCED_EDITOR);
    // Looking up a page that was never told anything creates an empty list, so empty here means
    // that SetReadOnly was not called for it at all.
    EXPECT_TRUE(m_record.readOnly[area.GetAdvancedEditor()].empty())
        << "a new editor starts editable already";
}

TEST_F(ThemePanel2, AModelWithoutABasicEditorHasItsAdvancedEditorAtOnce)
{
    CThemePanel2& area = Area(CThemePanel2::FLAG_NO_BASIC_EDITOR);
    EXPECT_EQ(m_record.basicBuilt, 0);
    // No tab has been chosen yet, so the constructor itself must have built this page.
    EXPECT_EQ(m_record.advancedBuilt, 1);
    EXPECT_EQ(area.GetVisibleTab(), CThemePanel2::ADVANCED_EDITOR);
    EXPECT_EQ(area.GetMinimumSize(), wxDefaultSize);
}

TEST_F(ThemePanel2, AModelWithoutAnAdvancedEditorNeverBuildsOne)
{
    CThemePanel2& area = Area(CThemePanel2::FLAG_NO_ADVANCED_EDITOR);
    area.SetVisibleTab(CThemePanel2::ADVANCED_EDITOR);
    EXPECT_EQ(m_record.advancedBuilt, 0);
    EXPECT_EQ(area.GetAdvancedEditor(), nullptr);
    EXPECT_EQ(area.GetVisibleTab(), -1) << "an index no editor has leaves no tab visible";
}

TEST_F(ThemePanel2, ANewThemeBuildsOnlyTheEditorItShows)
{
    CThemePanel2& area = Area();
    area.SetVisibleTab(CThemePanel2::ADVANCED_EDITOR);

    // -1 keeps the advanced editor, which is built anew for the new theme.
    area.PrepareForChangeTheme();
    area.SetNewTheme(NewTheme(), -1);
    // The basic editor is built again with each new theme, even while it is hidden; the advanced
    // one is built again here because it stays visible. Both counts go from 1 to 2.
    EXPECT_EQ(m_record.basicBuilt, 2);
    EXPECT_EQ(m_record.advancedBuilt, 2);
    EXPECT_EQ(area.GetVisibleTab(), CThemePanel2::ADVANCED_EDITOR);
    EXPECT_FALSE(area.IsCovered());

    area.PrepareForChangeTheme();
    area.SetNewTheme(NewTheme(), CThemePanel2::BASIC_EDITOR);
    // The basic count goes on to 3 while the advanced one stays at 2: the old advanced page is
    // dropped and none is built in its place.
    EXPECT_EQ(m_record.basicBuilt, 3);
    EXPECT_EQ(m_record.advancedBuilt, 2);
    EXPECT_EQ(area.GetAdvancedEditor(), nullptr);
    EXPECT_EQ(area.GetVisibleTab(), CThemePanel2::BASIC_EDITOR);
}

TEST_F(ThemePanel2, APhoneChangeBuildsTheAdvancedEditorForTheNewThemeOnly)
{
    // The frame picks the new model's editor while the area is covered and the old theme is gone.
    CThemePanel2& area = Area();
    area.PrepareForChangeTheme();
    area.SetVisibleTab(CThemePanel2::ADVANCED_EDITOR);
    // A page built at this point would belong to the outgoing theme, so choosing the tab must not
    // build one yet.
    EXPECT_EQ(m_record.advancedBuilt, 0);

    CTheme* theme = NewTheme();
    area.SetNewTheme(theme, CThemePanel2::ADVANCED_EDITOR);
    // A single entry holding the new pointer rules out both an early build for the old theme and a
    // second build for the new one.
    EXPECT_EQ(m_record.advancedThemes, std::vector<CTheme*>{theme});
    EXPECT_EQ(area.GetVisibleTab(), CThemePanel2::ADVANCED_EDITOR);
}
