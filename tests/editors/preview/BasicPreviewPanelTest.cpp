/*
 * Checks how the page of previews arranges its panels and when it redraws them. The grid cases set
 * panel sizes by hand, lay the page out again and compare positions and height. The other tests
 * tell a redrawn picture from a kept one with IsSameAs, which compares the shared bitmap data and
 * not the pixels. They work on the single preview manager and animation clock that the grid uses
 * too.
 */
#include "support/PreviewTestTheme.h"

#include "editors/preview/BasicPreviewPanel.h"
#include "editors/preview/PreviewPanel.h"
#include "preview/ThemeAnimationTimer.h"
#include "preview/ThemePreviewManager.h"
#include "theme/ThemeEventHandler.h"

#include <gtest/gtest.h>
#include <wx/panel.h>

namespace
{
// One page layout: the sizes given to the panels and where each must end up, in the same order.
struct GridCase
{
    const char* name;
    int pageWidth;
    std::vector<wxSize> previewSizes;
    std::vector<wxPoint> expectedPositions;
    int expectedVirtualHeight; // on a page 300 px high
};

// The first preview of a row is at x 26, the first row at y 69, with gaps of 20 and a right margin
// of 26. In the first case the third preview ends at 366, within 374; the fourth would start at
// 386, so it wraps to y 69 + 200 + 20 = 289 and ends at 339. On the page of 150 even the first
// preview wraps, from the still empty row, to 69 + 20 = 89. Where the content is shorter than 300,
// the page height stays 300.
const GridCase GRID_CASES[] = {
    {"row wraps when the next preview would pass the right margin",
     400,
     {{100, 150}, {100, 200}, {100, 120}, {300, 50}},
     {{26, 69}, {146, 69}, {266, 69}, {26, 289}},
     339},
    {"next row starts below the tallest of the row",
     300,
     {{100, 40}, {100, 90}, {100, 30}, {100, 30}},
     {{26, 69}, {146, 69}, {26, 179}, {146, 179}},
     300},
    {"a page narrower than a preview plus both margins gives each a row, the first one too",
     150,
     {{120, 100}, {120, 100}},
     {{26, 89}, {26, 209}},
     309},
    {"a preview that just fits stays in the row", 272, {{100, 10}, {100, 10}}, {{26, 69}, {146, 69}}, 300},
    {"no previews", 300, {}, {}, 300},
};

class BasicPreviewGridTest : public ::testing::TestWithParam<GridCase>
{
};
} // namespace

TEST_P(BasicPreviewGridTest, PlacesPreviewsInRows)
{
    const GridCase& c = GetParam();
    // Only the number of screens matters here; the sizes of 10 by 10 are replaced below.
    PreviewTestTheme theme(std::vector<wxSize>(c.previewSizes.size(), wxSize(10, 10)));
    TestFrame frame;
    // The area the page is shown in, as an editor's.
    auto* area = new wxPanel(frame.Get(), wxID_ANY, wxPoint(0, 0), wxSize(c.pageWidth, 300));
    auto* grid = new CBasicPreviewPanel(area, wxID_ANY, theme.Get(), wxPoint(0, 0), wxSize(c.pageWidth, 300));
    ASSERT_EQ(wxSize(c.pageWidth, 300), grid->GetClientSize());
    ASSERT_EQ(c.previewSizes.size(), grid->GetPreviews().size());
    for (size_t i = 0; i < c.previewSizes.size(); ++i)
        grid->GetPreviews()[i]->SetSize(c.previewSizes[i]);

    // The constructor has already laid the page out with the old sizes, so it must be done again.
    grid->DoLayout();
    for (size_t i = 0; i < c.expectedPositions.size(); ++i)
        EXPECT_EQ(c.expectedPositions[i], grid->GetPreviews()[i]->GetPosition())
            << c.name << ": preview " << i;
    EXPECT_EQ(wxSize(c.pageWidth, c.expectedVirtualHeight), grid->GetVirtualSize()) << c.name;
    EXPECT_EQ(c.expectedVirtualHeight, grid->GetSize().y) << c.name << ": the page is as tall as its content";
}

// Cases are named by index because test names can't contain the spaces of the descriptions.
INSTANTIATE_TEST_SUITE_P(Rows, BasicPreviewGridTest, ::testing::ValuesIn(GRID_CASES),
                         [](const ::testing::TestParamInfo<GridCase>& info)
                         { return "Case" + std::to_string(info.index); });

TEST(BasicPreviewPanel, OnePanelPerPreviewScreenInTheThemesOrder)
{
    PreviewTestTheme theme({wxSize(60, 80), wxSize(30, 40), wxSize(50, 50)});
    TestFrame frame;
    auto* grid = new CBasicPreviewPanel(frame.Get(), wxID_ANY, theme.Get(), wxPoint(0, 0), wxSize(800, 600));
    ASSERT_EQ(3u, grid->GetPreviews().size());
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(i, grid->GetPreviews()[i]->GetPreviewIndex());
        EXPECT_EQ(theme.Get()->GetPreviewSize(i), grid->GetPreviews()[i]->GetBitmap().GetSize());
    }
    // Laid out at once, the panels' own sizes kept.
    EXPECT_EQ(wxPoint(26, 69), grid->GetPreviews()[0]->GetPosition());
    // Computed from the first panel's real width, which depends on its label and picture.
    EXPECT_EQ(26 + grid->GetPreviews()[0]->GetSize().x + 20, grid->GetPreviews()[1]->GetPosition().x);
}

TEST(BasicPreviewPanel, OnlyAChangeOfAllPropertiesRefreshesThePictures)
{
    PreviewTestTheme theme({wxSize(60, 80), wxSize(30, 40)});
    TestFrame frame;
    auto* grid = new CBasicPreviewPanel(frame.Get(), wxID_ANY, theme.Get(), wxPoint(0, 0), wxSize(800, 600));
    grid->UpdatePreviews();
    // The copies share data with the shown bitmaps and keep it alive, so a new picture can't pass
    // for the old one.
    std::vector<wxBitmap> before;
    for (CPreviewPanel* preview : grid->GetPreviews())
        before.push_back(preview->GetBitmap());
    // The cache holds new pictures; the panels show them only once they are told that everything changed.
    CThemePreviewManager::Instance()->UpdateAll();

    // Index 4 stands for a change of one property, -1 below for a change of all.
    CThemeEventHandler::NotifyPropertyChanged(4, nullptr);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(grid->GetPreviews()[i]->GetBitmap().IsSameAs(before[i])) << "preview " << i;

    CThemeEventHandler::NotifyPropertyChanged(-1, nullptr);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_FALSE(grid->GetPreviews()[i]->GetBitmap().IsSameAs(before[i])) << "preview " << i;
}

TEST(BasicPreviewPanel, FollowsTheAnimationClockOnlyWhileShownAndRedrawsStalePreviewsOnShow)
{
    PreviewTestTheme theme({wxSize(60, 80)});
    TestFrame frame;
    auto* grid = new CBasicPreviewPanel(frame.Get(), wxID_ANY, theme.Get(), wxPoint(0, 0), wxSize(800, 600));
    CThemeAnimationTimer* clock = CThemeAnimationTimer::Instance();

    grid->Show(false);
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_FALSE(grid->IsShown());

    // Set while the page is hidden, so that showing it has something to catch up on; Show must
    // redraw the preview and clear the flag.
    CThemePreviewManager::Instance()->m_bDirty = true;
    const wxBitmap before = grid->GetPreviews()[0]->GetBitmap();
    grid->Show(true);
    EXPECT_TRUE(grid->IsShown());
    EXPECT_TRUE(clock->IsRunning());
    EXPECT_FALSE(CThemePreviewManager::Instance()->m_bDirty);
    EXPECT_FALSE(grid->GetPreviews()[0]->GetBitmap().IsSameAs(before));

    // The page is still shown at this point, so its destruction alone has to release the clock.
    grid->Destroy();
    DeliverQueuedEvents();
    EXPECT_FALSE(clock->IsRunning()) << "a destroyed grid still follows the clock";
}
