// Pages taller than the editors' area: each page is as tall as its content and the editor scrolls it, by
// the wheel and by its scroll bar, until its last row is in sight.
#include "ModelThemeSupport.h"

#include "editors/AdvancedEditor.h"
#include "editors/BackgroundSelectionPanel.h"
#include "editors/BasicEditor.h"
#include "editors/properties/ImagePropertyPanel.h"
#include "support/GuiFixture.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"
#include "widgets/Button.h"
#include "widgets/ScrollBar.h"
#include "widgets/ScrolledBackgroundPanel.h"

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include <algorithm>

namespace
{
// The editor area of the main frame at its default size, and at its smallest (a 1024 x 768 screen).
const wxSize DEFAULT_AREA(1029, 679);
const wxSize SMALL_AREA(1014, 575);
// A phone with a QVGA screen: five backgrounds in two rows.
constexpr int QVGA_MODEL = 23;

// The lowest bottom of the page's children, in content coordinates.
int ContentBottom(const CScrolledBackgroundPanel* page)
{
    int bottom = 0;
    for (const wxWindow* child : page->GetChildren())
    {
        if (child->IsShown())
            bottom = std::max(bottom, child->GetRect().GetBottom() + 1 - page->GetScrollOffset(wxVERTICAL));
    }
    return bottom;
}

// Every page of an editor holds all of its content, and needs the scroll bar exactly when it is taller
// than the area the editor shows it in.
void ExpectEveryPageWhole(const CTabbedPanel& editor, const std::string& name)
{
    const int area = editor.GetContentPanel()->GetSize().y;
    for (const auto& tab : editor.GetTabs())
    {
        const auto* page = wxDynamicCast(tab->m_pPage, CScrolledBackgroundPanel);
        ASSERT_NE(page, nullptr);
        const std::string where = name + " page " + tab->m_pTabButton->GetLabel().ToStdString();
        EXPECT_GE(page->GetSize().y, area) << where;
        EXPECT_GE(page->GetSize().y, ContentBottom(page)) << where << ": content cut off";
        EXPECT_EQ(page->GetVirtualSize().y, page->GetSize().y) << where;
        EXPECT_EQ(tab->m_bNeedsScrollBar, page->GetSize().y > area) << where;
    }
}

class PageScrollingTest : public ::testing::Test
{
protected:
    CBasicEditor* ShowBasicEditor(CTheme* theme)
    {
        auto* editor =
            new CBasicEditor(m_frame.Get(), wxID_ANY, theme, wxPoint(0, 0), DEFAULT_AREA, wxNullBitmap);
        editor->Show(true);
        EXPECT_TRUE(OnScreen::Painted({editor}));
        return editor;
    }

    EditorTestFrame m_frame{DEFAULT_AREA};
};
} // namespace

TEST_F(PageScrollingTest, TallBackgroundTabScrollsByWheelAndScrollBarToItsLastRow)
{
    const RealInput::PointerReturn pointerReturns;
    ModelTheme theme(QVGA_MODEL);
    CBasicEditor* editor = ShowBasicEditor(theme.Get());
    CBackgroundSelectionPanel* page = editor->GetBackgroundPanel();
    wxWindow* area = editor->GetContentPanel();
    CScrollBar* bar = editor->GetScrollBar();
    ASSERT_GT(page->GetSize().y, area->GetSize().y) << "the test wants a page taller than the area";
    ASSERT_TRUE(bar->IsShown());
    ASSERT_EQ(bar->m_pTargetPanel, page);

    // The picture of the lowest row.
    const wxWindow* last = page->GetChildren().front();
    for (const wxWindow* child : page->GetChildren())
        if (child->GetRect().GetBottom() > last->GetRect().GetBottom())
            last = child;
    const auto lastRowInSight = [&]
    {
        const wxRect visible = area->GetScreenRect();
        return last->GetScreenRect().GetBottom() <= visible.GetBottom();
    };
    EXPECT_FALSE(lastRowInSight());

    // The wheel over a picture scrolls the page, and back.
    const wxPoint overPicture = RealInput::Middle(page->GetChildren().front());
    RealInput::WheelAt(overPicture, 3);
    const int wheeled = page->GetScrollOffset(wxVERTICAL);
    EXPECT_LT(wheeled, 0);
    RealInput::WheelAt(overPicture, -3);
    EXPECT_EQ(page->GetScrollOffset(wxVERTICAL), 0);

    // Clicks on the scroll bar's track below the thumb page down to the end, no further.
    const wxPoint trackBottom = RealInput::OnScreen(bar, wxPoint(10, bar->GetSize().y - 25));
    for (int i = 0; i < 8 && !lastRowInSight(); ++i)
        RealInput::ClickAt(trackBottom);
    EXPECT_TRUE(lastRowInSight());
    EXPECT_EQ(page->GetScrollOffset(wxVERTICAL), area->GetSize().y - page->GetSize().y);
    const wxRect lastOnScreen = last->GetScreenRect();
    EXPECT_GE(lastOnScreen.GetTop(), area->GetScreenRect().GetTop());

    // The page's background is built for the part in sight: the frame round the last row shows there, its
    // outline and its fill.
    const wxImage shown = OnScreen::ClientArea(area);
    const wxPoint at = lastOnScreen.GetPosition() - area->ClientToScreen(wxPoint(0, 0));
    EXPECT_EQ(PixelAt(shown, at.x - 10, at.y + 5), wxColour(210, 210, 210)) << "the outline";
    EXPECT_EQ(PixelAt(shown, at.x - 5, at.y + 5), wxColour(245, 245, 245)) << "the fill beside the picture";
}

TEST_F(PageScrollingTest, EveryPageOfBothEditorsHoldsItsContentAtEitherAreaSize)
{
    for (int model : {QVGA_MODEL, 27, 33})
    {
        ModelTheme theme(model);
        for (const wxSize& size : {DEFAULT_AREA, SMALL_AREA})
        {
            auto* basic =
                new CBasicEditor(m_frame.Get(), wxID_ANY, theme.Get(), wxPoint(0, 0), size, wxNullBitmap);
            auto* advanced =
                new CAdvancedEditor(m_frame.Get(), wxID_ANY, theme.Get(), wxPoint(0, 0), size, wxNullBitmap);
            const std::string name =
                "model " + std::to_string(model) + " at height " + std::to_string(size.y);
            ExpectEveryPageWhole(*basic, name + " basic editor");
            ExpectEveryPageWhole(*advanced, name + " advanced editor");
            const wxWeakRef<wxWindow> basicLeft(basic);
            const wxWeakRef<wxWindow> advancedLeft(advanced);
            basic->Destroy();
            advanced->Destroy();
            RealInput::RunUntil([&] { return !basicLeft && !advancedLeft; });
        }
    }
}
