#pragma once

#include "support/GuiFixture.h"
#include "widgets/skinned/GuiBackgroundProvider.h"

#include <functional>
#include <ostream>
#include <vector>

// Failure messages show colours as their components.
inline void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << "RGB(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue()) << ")";
}

// Colours of the test skins, so a test can tell which picture a window shows.
namespace TestSkins
{
// What the test providers give as the background beneath a widget.
const wxColour GROUND(255, 200, 0);
const wxColour ROW(250, 250, 250);
const wxColour ROW_OVER(40, 90, 100);
const wxColour PANEL(236, 240, 241);
const wxColour BUTTON_NORMAL(200, 220, 240);
const wxColour BUTTON_OVER(120, 200, 120);
const wxColour BUTTON_DISABLED(160, 160, 160);
const wxColour BUTTON_FOCUS(240, 200, 120);
const wxColour SWATCH_FRAME(210, 210, 210);
const wxColour SWATCH_FRAME_DISABLED(120, 120, 120);
// "gui_hints_panel" (23 x 61, margins 11, 0, 11, 11): red left band, one green column, blue right band.
const wxColour HINTS_LEFT(200, 0, 0);
const wxColour HINTS_MIDDLE(0, 200, 0);
const wxColour HINTS_RIGHT(0, 0, 200);
} // namespace TestSkins

// A background provider of one colour that records what it was asked for.
class SolidProvider : public GuiBackgroundProvider
{
public:
    explicit SolidProvider(const wxColour& colour) : m_colour(colour) {}
    wxBitmap GetBackgroundImage(const wxRect& rect) override;

    std::vector<wxRect> asked;

private:
    wxColour m_colour;
};

// A shown frame for the skinned widgets, with the test skins of every name the set loads registered.
class SkinnedTest : public GuiTest
{
protected:
    void SetUp() override;
};

// Real input through the display server, at a point in a window's client coordinates; each call waits until
// the toolkit has handled what the server delivered.
namespace RealInput
{
void MoveTo(wxWindow* window, const wxPoint& at);
void Press(wxWindow* window, const wxPoint& at);
void Release();
void Click(wxWindow* window, const wxPoint& at);
// Presses and releases one key (a character or a WXK_ code) in the window that has the focus.
void Key(int keyCode);
void Type(const wxString& text);
// Lets the toolkit handle everything the display server has delivered so far.
void Settle();
// Lets the toolkit run until the condition holds or the time is up; answers the condition.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 30000);
} // namespace RealInput

// What the screen shows of a window's client area.
wxImage ScreenImage(wxWindow* window);
// The colour of a bitmap's pixel.
wxColour BitmapPixel(const wxBitmap& bitmap, int x, int y);
