// The basic editor's Style tab as a person uses it on a 240x320 phone of theme version 4.7: a style picked
// with the pointer lays its pictures under the labels, rows and windows of the phone screens the tab shows,
// which read on them as they read without a style. The screens are taken from the screen as it shows them.
#include "DriverTest.h"

#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// The J605's screens on the Style tab: Tabs, then Popup, each shown inside a frame of 9 pixels.
const int FRAME = 9;

class StylesAsAPerson : public DriverTest
{
protected:
    void SetUp() override
    {
        RunTool("mkdir -p screenshots");
        WriteConfig("[Default]\nPhoneID=101\nStartupMode=1\n");
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
    }

    wxImage Screen(const std::string& png)
    {
        wxImage image;
        EXPECT_TRUE(image.LoadFile(png, wxBITMAP_TYPE_PNG)) << png;
        return image;
    }
};

double Luminance(const wxImage& image, int x, int y)
{
    const auto linear = [](unsigned char c)
    {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(image.GetRed(x, y)) + 0.7152 * linear(image.GetGreen(x, y)) +
           0.0722 * linear(image.GetBlue(x, y));
}

// The luminances of an area of the phone's screen (screen coordinates), darkest first.
std::vector<double> Luminances(const wxImage& screen, const wxRect& area)
{
    std::vector<double> values;
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x)
            values.push_back(Luminance(screen, FRAME + x, FRAME + y));
    std::sort(values.begin(), values.end());
    return values;
}

double Ratio(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// How a line of text in the area reads: its glyphs (the darkest tenth) against what lies round them (the
// lightest tenth); the labels here are dark on a light ground.
double TextContrast(const wxImage& screen, const wxRect& area)
{
    const std::vector<double> values = Luminances(screen, area);
    return Ratio(values[values.size() / 20], values[values.size() - 1 - values.size() / 20]);
}

// The ground of a line of text: its lightest tenth.
double Ground(const wxImage& screen, const wxRect& area)
{
    const std::vector<double> values = Luminances(screen, area);
    return values[values.size() - 1 - values.size() / 20];
}

// Where the screens show what (the phone's own screen coordinates).
const wxRect SELECT_LABEL(96, 302, 55, 12);
const wxRect HIGHLIGHTED_ROW(0, 147, 231, 26);
const wxRect REPLY_ENTRY(49, 121, 60, 18);
const wxRect DELETE_ENTRY(49, 182, 60, 18);
} // namespace

// Tech picked on the Style tab with the pointer: the soft-key labels read on the striped bar as they read
// without a style, the highlight's picture lies on the whole highlighted row (none of the row's own colour
// left under it), and the pop-up's box holds every entry, the last ("Delete") as the others.
TEST_F(StylesAsAPerson, TechReadsOnTheScreensOfThe47Phones)
{
    const std::string bare = Work("tabs-none.png"), tabs = Work("tabs-tech.png"), popup = Work("popup-tech.png");
    const std::string transcript =
        Drive({"person", "timelimit 150", "wait frame", "wait editor 0", "click tab Style", "previewshot 0 " + bare,
               "click label Tech", Shot("style-tech-j605"), "previewshot 0 " + tabs, "previewshot 1 " + popup,
               "click tool new", "wait dialog Vellumo", "click label No",
               "wait title Morvane Vellumo - unnamed2", "quit"});
    ExpectEveryStepReached(transcript);
    for (const std::string& shot : {bare, tabs, popup})
        ASSERT_TRUE(Contains(transcript, "previewshot " + shot + " saved")) << transcript;

    const wxImage without = Screen(bare), tabsScreen = Screen(tabs), popupScreen = Screen(popup);
    EXPECT_GE(TextContrast(without, SELECT_LABEL), 4.5);
    for (const wxImage* screen : {&tabsScreen, &popupScreen})
        EXPECT_GE(TextContrast(*screen, SELECT_LABEL), 4.5);

    // the highlight's own colour, as the row shows it without a style at its lower edge
    const wxColour rowColour(without.GetRed(FRAME + 200, FRAME + 170), without.GetGreen(FRAME + 200, FRAME + 170),
                             without.GetBlue(FRAME + 200, FRAME + 170));
    const wxRect row(HIGHLIGHTED_ROW.x + FRAME, HIGHLIGHTED_ROW.y + FRAME, HIGHLIGHTED_ROW.width,
                     HIGHLIGHTED_ROW.height);
    EXPECT_GT(CountPixels(bare, rowColour), HIGHLIGHTED_ROW.width * HIGHLIGHTED_ROW.height / 2);
    int left = 0;
    for (int y = row.y; y < row.GetBottom() + 1; ++y)
        for (int x = row.x; x < row.GetRight() + 1; ++x)
            left += wxColour(tabsScreen.GetRed(x, y), tabsScreen.GetGreen(x, y), tabsScreen.GetBlue(x, y)) ==
                    rowColour;
    EXPECT_LT(left, HIGHLIGHTED_ROW.width) << "pixels of the row's own colour left beside its picture";

    EXPECT_LT(Ratio(Ground(popupScreen, REPLY_ENTRY), Ground(popupScreen, DELETE_ENTRY)), 1.2)
        << "\"Delete\" stands on another ground than \"Reply\"";
}
