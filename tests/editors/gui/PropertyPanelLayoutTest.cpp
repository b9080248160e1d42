// The column packer of the property panels.
#include "editors/properties/PropertyPanelLayout.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/window.h>

#include <vector>

namespace
{
const wxSize GAPS(40, 40);
const VK::Rect MARGINS = {26, 26, 26, 26};

class PropertyPanelLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { m_frame = new wxFrame(nullptr, wxID_ANY, wxS("layout")); }
    void TearDown() override { m_frame->Destroy(); }

    // Windows of the given sizes, in a new layout's list.
    CPropertyPanelLayout Layout(const std::vector<wxSize>& sizes)
    {
        CPropertyPanelLayout layout(GAPS, MARGINS);
        m_windows.clear();
        for (const wxSize& size : sizes)
        {
            wxWindow* window = new wxWindow(m_frame, wxID_ANY, wxDefaultPosition, size);
            m_windows.push_back(window);
            layout.m_windows.push_back(window);
        }
        return layout;
    }

    std::vector<wxPoint> Positions() const
    {
        std::vector<wxPoint> positions;
        for (const wxWindow* window : m_windows)
            positions.push_back(window->GetPosition());
        return positions;
    }

    wxFrame* m_frame = nullptr;
    std::vector<wxWindow*> m_windows;
};
} // namespace

TEST_F(PropertyPanelLayoutTest, TheLowestNeighbouringPairMergesUntilTheColumnsFit)
{
    CPropertyPanelLayout layout = Layout({{300, 100}, {300, 200}, {300, 50}});
    EXPECT_EQ(layout.DoLayout(wxSize(752, 10)), wxSize(692, 342));
    EXPECT_EQ(Positions(), (std::vector<wxPoint>{{26, 26}, {366, 26}, {366, 266}}));
}
