// The column packer of the property panels: merging the lowest neighbouring columns until the row fits,
// placing with gaps only after something of non-zero extent, and the size it answers.
#include "editors/properties/PropertyPanelLayout.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/window.h>

#include <vector>

namespace
{
// The gap between columns and the gap between the windows of one column.
const wxSize LAYOUT_GAPS(40, 40);
const VK::Rect LAYOUT_MARGINS = {26, 26, 26, 26};

class PropertyPanelLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { m_frame = new wxFrame(nullptr, wxID_ANY, wxS("layout")); }
    void TearDown() override { delete m_frame; }

    // Arranges new windows of the given sizes for width and height; answers the size needed.
    wxSize Arrange(const std::vector<wxSize>& sizes, const wxSize& area)
    {
        CPropertyPanelLayout layout(LAYOUT_GAPS, LAYOUT_MARGINS);
        // Drops the windows of the previous case, so that Positions and Sizes answer for the
        // latest arrangement only.
        for (wxWindow* window : m_windows)
            window->Destroy();
        m_windows.clear();
        for (const wxSize& size : sizes)
        {
            // Starts far from any expected place, so a window the layout forgot to move shows up
            // in the positions.
            wxWindow* window = new wxWindow(m_frame, wxID_ANY, wxPoint(999, 999), size);
            m_windows.push_back(window);
            layout.m_windows.push_back(window);
        }
        return layout.DoLayout(area);
    }

    std::vector<wxPoint> Positions() const
    {
        std::vector<wxPoint> positions;
        for (const wxWindow* window : m_windows)
            positions.push_back(window->GetPosition());
        return positions;
    }

    std::vector<wxSize> Sizes() const
    {
        std::vector<wxSize> sizes;
        for (const wxWindow* window : m_windows)
            sizes.push_back(window->GetSize());
        return sizes;
    }

    wxFrame* m_frame = nullptr;
    std::vector<wxWindow*> m_windows;
};
} // namespace

TEST_F(PropertyPanelLayoutTest, ArrangesInColumnsThatFitTheWidth)
{
    // First case: 752 less the margins leaves 700, but three columns need 3 * 300 + 2 * 40 = 980.
    // The neighbours' heights add up to 300 for the left pair and 250 for the right, so the right
    // pair merges, and 640 fits. The size needed is 640 + 52 = 692 wide and 26 + 200 + 40 + 50 +
    // 26 = 342 high. With no windows the height holds one margin of 26, while the width holds two.
    const struct
    {
        const char* what;
        std::vector<wxSize> sizes;
        wxSize area;
        std::vector<wxPoint> positions;
        wxSize needed;
    } cases[] = {
        {"the lowest pair (1, 2) merges, then the row fits",
         {{300, 100}, {300, 200}, {300, 50}},
         {752, 10},
         {{26, 26}, {366, 26}, {366, 266}},
         {692, 342}},
        {"the height of the area changes nothing",
         {{300, 100}, {300, 200}, {300, 50}},
         {752, 5000},
         {{26, 26}, {366, 26}, {366, 266}},
         {692, 342}},
        {"on a tie of sums the left pair merges",
         {{100, 50}, {100, 50}, {100, 50}},
         {300, 0},
         {{26, 26}, {26, 116}, {166, 26}},
         {292, 192}},
        {"a row exactly as wide as the available width stays side by side",
         {{100, 10}, {100, 20}, {100, 30}},
         {52 + 380, 0},
         {{26, 26}, {166, 26}, {306, 26}},
         {432, 82}},
        {"one pixel narrower and the lowest pair merges",
         {{100, 10}, {100, 20}, {100, 30}},
         {52 + 379, 0},
         {{26, 26}, {26, 76}, {166, 26}},
         {292, 122}},
        {"a window wider than the area ends in one column wider than the area",
         {{500, 10}, {100, 20}},
         {300, 0},
         {{26, 26}, {26, 76}},
         {552, 122}},
        {"a window of height 0 at the top of a column takes no gap below it",
         {{100, 0}, {100, 20}},
         {100, 0},
         {{26, 26}, {26, 26}},
         {152, 72}},
        {"a column of width 0 takes no gap beside it",
         {{0, 10}, {100, 20}},
         {1000, 0},
         {{26, 26}, {26, 26}},
         {152, 72}},
        {"no windows: the margins alone", {}, {500, 500}, {}, {52, 26}},
    };
    for (const auto& c : cases)
    {
        // Has to run first: it makes the windows that the two checks below read.
        EXPECT_EQ(Arrange(c.sizes, c.area), c.needed) << c.what;
        EXPECT_EQ(Positions(), c.positions) << c.what;
        EXPECT_EQ(Sizes(), c.sizes) << c.what << ": windows keep their sizes";
    }
}

TEST_F(PropertyPanelLayoutTest, MergingKeepsTheListOrderAcrossColumns)
{
    // Narrowing step by step: reading the columns left to right, top to bottom, gives the list order.
    const std::vector<wxSize> sizes = {{80, 30}, {80, 90}, {80, 10}, {80, 60}, {80, 20}, {80, 40}};
    // Six columns would need 6 * 80 + 5 * 40 + 52 = 732, so even the widest step merges a pair.
    // Two columns need 252, so the narrowest steps end in a single column.
    for (int width = 700; width >= 100; width -= 60)
    {
        Arrange(sizes, wxSize(width, 0));
        const std::vector<wxPoint> at = Positions();
        for (size_t i = 1; i < at.size(); ++i)
        {
            // The comparison can be strict because every window has a height above 0, so a window
            // below another in its column always starts lower.
            const bool sameColumnBelow = at[i].x == at[i - 1].x && at[i].y > at[i - 1].y;
            // A new column has to start at the top margin, which rules out a window that moved
            // right without opening a column.
            const bool nextColumnTop = at[i].x > at[i - 1].x && at[i].y == 26;
            EXPECT_TRUE(sameColumnBelow || nextColumnTop) << "width " << width << ", window " << i;
        }
    }
}
