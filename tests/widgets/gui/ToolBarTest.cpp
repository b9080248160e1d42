/*
 * Adds items to a tool bar, lays it out and compares the positions with sums worked out by hand.
 * Items run from left to right in the order they were added, with a gap after each, and stretching
 * spaces split the width left over. Positions are read after DoLayout, or after a size change
 * whose events have been flushed.
 */
#include "support/GuiFixture.h"

#include "widgets/ToolBar.h"

#include <wx/panel.h>

namespace
{
class ToolBarTest : public GuiTest
{
protected:
    // The height of 40 fixes the y values expected below: an item of height h is centred at (40 -
    // h) / 2, so 20 gives 10 and 30 gives 5.
    CToolBar* Bar(int width)
    {
        return new CToolBar(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(width, 40), nullptr, VK::NullRect);
    }

    wxWindow* Control(CToolBar* bar, int id, const wxSize& size)
    {
        return new wxPanel(bar, id, wxDefaultPosition, size);
    }
};
} // namespace

TEST_F(ToolBarTest, StretchingSpacesShareTheLeftoverWidth)
{
    CToolBar* bar = Bar(400);
    wxWindow* first = Control(bar, 1, wxSize(50, 20));
    wxWindow* second = Control(bar, 2, wxSize(30, 30));
    bar->AddControl(first);
    bar->AddDynamicSpace();
    bar->AddControl(second);
    bar->AddDynamicSpace();
    bar->AddSpace(15);
    bar->AddBitmap(wxBitmap(wxImage(4, 10)));
    bar->DoLayout();
    // Measured: 10 + (50 + 10) + 10 + (30 + 10) + 10 + (15 + 10) + (4 + 10) = 169, so each share is
    // (400 - 169) / 2 = 115, the odd pixel dropped.
    EXPECT_EQ(first->GetPosition(), wxPoint(10, 10));
    EXPECT_EQ(second->GetPosition(), wxPoint(10 + 60 + 115 + 10, 5));
    // Going on from the second control at 195: 195 + 40 + 115 + 10 = 360 after the second stretch,
    // then 360 + 15 + 10 = 385. With its gap the bitmap ends at 399, the dropped pixel staying
    // free.
    EXPECT_EQ(bar->GetBitmapPositions(), std::vector<int>{385});
    EXPECT_EQ(second->GetSize(), wxSize(30, 30)) << "controls keep their size";
}

TEST_F(ToolBarTest, ItemsWiderThanTheBarRunPastItsEdge)
{
    CToolBar* bar = Bar(100);
    wxWindow* wide = Control(bar, 1, wxSize(150, 20));
    wxWindow* after = Control(bar, 2, wxSize(20, 20));
    bar->AddControl(wide);
    bar->AddDynamicSpace();
    bar->AddControl(after);
    bar->DoLayout();
    EXPECT_EQ(after->GetPosition().x, 10 + 160 + 10) << "the share is 0, never negative";
}

TEST_F(ToolBarTest, LayoutMetricsAndResizing)
{
    CToolBar* bar = Bar(300);
    wxWindow* left = Control(bar, 1, wxSize(20, 20));
    wxWindow* right = Control(bar, 2, wxSize(20, 20));
    bar->SetLayoutMetrics(4, 2);
    bar->AddControl(left);
    bar->AddDynamicSpace();
    bar->AddControl(right);
    bar->DoLayout();
    EXPECT_EQ(left->GetPosition().x, 4);
    EXPECT_EQ(right->GetPosition().x, 300 - 2 - 20) << "pushed to the right edge, less one gap";
    // The share has to be worked out afresh: the fixed parts take 4 + 22 + 2 + 22 = 50, so it
    // falls from 250 to 150.
    bar->SetSize(200, 40);
    FlushEvents();
    EXPECT_EQ(right->GetPosition().x, 200 - 2 - 20) << "laid out again on a size change";
}

TEST_F(ToolBarTest, EnableItemFindsOnlyControls)
{
    CToolBar* bar = Bar(300);
    wxWindow* control = Control(bar, 42, wxSize(20, 20));
    // The space is 42 wide and comes first, so a lookup that took a width for an id would stop at
    // the wrong item.
    bar->AddSpace(42);
    bar->AddControl(control);
    bar->DisableItem(42);
    EXPECT_FALSE(control->IsEnabled());
    bar->EnableItem(7);
    EXPECT_FALSE(control->IsEnabled()) << "no control has id 7";
    bar->EnableItem(42);
    EXPECT_TRUE(control->IsEnabled());

    // With no items there is nothing to compare; both calls need only return.
    CToolBar* empty = Bar(300);
    empty->DoLayout();
    empty->EnableItem(42);
}

TEST_F(ToolBarTest, BitmapItemsAreDrawnOnlyOnceTheSeparatorLoaded)
{
    const wxColour red(220, 0, 0);
    CToolBar* before = Bar(200);
    ASSERT_FALSE(CToolBar::BitmapsLoaded) << "no separator artwork in this test yet";
    before->AddBitmap(wxBitmap(SolidImage(4, 20, red)));
    before->AddSeparator();
    before->DoLayout();
    wxImage image = Render(wxSize(200, 40), [&](wxMemoryDC& dc) { before->DrawToolBar(dc); });
    EXPECT_NE(PixelAt(image, 11, 20), red);

    RegisterTestSkin("gui_button_panel_seperetor", SolidImage(2, 30, wxColour(0, 0, 220)));
    CToolBar* after = Bar(200);
    EXPECT_TRUE(CToolBar::BitmapsLoaded);
    after->AddBitmap(wxBitmap(SolidImage(4, 20, red)));
    after->AddSeparator();
    after->DoLayout();
    EXPECT_EQ(after->GetBitmapPositions(), (std::vector<int>{10, 24}));
    image = Render(wxSize(200, 40), [&](wxMemoryDC& dc) { after->DrawToolBar(dc); });
    // The bitmap covers x 10 to 13 and y 10 to 29, so (11, 20) lies inside it and (11, 9) just
    // above.
    EXPECT_EQ(PixelAt(image, 11, 20), red);
    EXPECT_EQ(PixelAt(image, 11, 9), PixelAt(image, 50, 9)) << "centred vertically";
    EXPECT_EQ(PixelAt(image, 24, 20), wxColour(0, 0, 220));
}
