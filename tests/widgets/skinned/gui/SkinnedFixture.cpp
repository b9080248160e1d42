/*
 * Supplies what the skinned widget tests share: drawn skins, a background provider of one colour,
 * the set-up, real pointer and keyboard input, and access to pixels. The set-up registers the
 * skins before the base class runs its own, raises the frame and moves the pointer out of the way.
 * Every input helper ends by settling, so a test can check the result as soon as the call returns.
 */
#include "SkinnedFixture.h"

#include "support/OnScreen.h"
#include "support/RealInput.h"
#include "widgets/skinned/MarginsProvider.h"

#include <wx/app.h>
#include <wx/uiaction.h>

namespace
{
// The bands are 11, 1 and 11 columns wide, like the margins of this skin, so stretching widens
// only the green column. The colours are those of HINTS_LEFT, HINTS_MIDDLE and HINTS_RIGHT and
// must change together with them.
wxImage HintsPanel()
{
    // The false skips blanking the pixels, which is fine because the three bands cover all 23
    // columns.
    wxImage image(23, 61, false);
    image.SetRGB(wxRect(0, 0, 11, 61), 200, 0, 0);
    image.SetRGB(wxRect(11, 0, 1, 61), 0, 200, 0);
    image.SetRGB(wxRect(12, 0, 11, 61), 0, 0, 200);
    return image;
}

// A picture with a transparent left half, to show what lies beneath it.
wxImage HalfClear(int width, int height, const wxColour& colour)
{
    wxImage image = SolidImage(width, height, colour);
    // SetAlpha needs an alpha channel, which a new image does not have.
    image.InitAlpha();
    // The half is rounded down: at 11 columns, 0 to 4 are clear and 5 to 10 opaque.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetAlpha(x, y, x < width / 2 ? 0 : 255);
    return image;
}

// Every row a different grey, so a part of it shows where it came from.
wxImage Banded(int width, int height)
{
    wxImage image(width, height, false);
    // The colour parts must stay within 0 to 255. With 80 rows the last gives 79 * 3 = 237; more
    // than 86 rows would overflow.
    for (int y = 0; y < height; ++y)
        image.SetRGB(wxRect(0, y, width, 1), y * 3, 255 - y * 3, 128);
    return image;
}

void RegisterSkins()
{
    using namespace TestSkins;
    RegisterTestSkin("gui_hints_panel", HintsPanel());
    RegisterTestSkin("test_half_clear", HalfClear(20, 10, wxColour(0, 0, 255)));
    RegisterTestSkin("test_banded", Banded(20, 80));
    RegisterTestSkin("gui_panel_background", SolidImage(8, 64, PANEL));
    RegisterTestSkin("gui_sliding_item_normal", SolidImage(4, 17, ROW));
    RegisterTestSkin("gui_sliding_item_over", SolidImage(4, 17, ROW_OVER));
    RegisterTestSkin("gui_scroll_bar_up_normal", SolidImage(17, 17, wxColour(180, 180, 180)));
    RegisterTestSkin("gui_hej_scroll_bar_down_normal", SolidImage(17, 17, wxColour(180, 180, 180)));
    RegisterTestSkin("gui_editor_list_background", SolidImage(6, 152, PANEL));
    RegisterTestSkin("gui_editor_list_indicator", HalfClear(11, 6, wxColour(48, 138, 43)));
    RegisterTestSkin("gui_color_button_normal", HalfClear(24, 24, SWATCH_FRAME));
    RegisterTestSkin("gui_color_button_disabled", SolidImage(24, 24, SWATCH_FRAME_DISABLED));
    // The spin edit's layout test expects its buttons at this size, 17 by 10.
    RegisterTestSkin("gui_spinedit_upbutton_normal", SolidImage(17, 10, BUTTON_NORMAL));
    RegisterTestSkin("gui_spinedit_upbutton_disabled", SolidImage(17, 10, BUTTON_DISABLED));
    RegisterTestSkin("gui_spinedit_downbutton_normal", SolidImage(17, 10, BUTTON_NORMAL));
    RegisterTestSkin("gui_spinedit_downbutton_disabled", SolidImage(17, 10, BUTTON_DISABLED));
    RegisterTestSkin("test_button_normal", SolidImage(20, 20, BUTTON_NORMAL));
    RegisterTestSkin("test_button_over", SolidImage(20, 20, BUTTON_OVER));
    RegisterTestSkin("test_button_disabled", SolidImage(20, 20, BUTTON_DISABLED));
    RegisterTestSkin("test_button_focus", SolidImage(20, 20, BUTTON_FOCUS));
}
} // namespace

wxBitmap SolidProvider::GetBackgroundImage(const wxRect& rect)
{
    // Recorded before the size is checked, so tests also see requests for empty rectangles, which
    // get an invalid bitmap. The position doesn't matter for the picture, as it has one colour
    // throughout.
    asked.push_back(rect);
    if (rect.width <= 0 || rect.height <= 0)
        return wxBitmap();
    return wxBitmap(SolidImage(rect.width, rect.height, m_colour));
}

void SkinnedTest::SetUp()
{
    // The flag outlives the single test, so the skins are drawn and registered only once in a
    // process.
    static bool registered = false;
    if (!registered)
    {
        RegisterSkins();
        registered = true;
    }
    MarginsProvider::InitMargins();
    GuiTest::SetUp();
    // Input goes to whatever lies on top at a point, and the screen shows only that, so the frame
    // has to be in front.
    m_pFrame->Raise();
    // The pointer starts away from every window, so the first move into one enters it.
    wxUIActionSimulator input;
    // Counted from the display's size, this is one pixel short of its last column and row, and so
    // still on the screen.
    input.MouseMove(wxGetDisplaySize().x - 2, wxGetDisplaySize().y - 2);
    RealInput::Settle();
}

void RealInput::MoveTo(wxWindow* window, const wxPoint& at)
{
    wxUIActionSimulator input;
    // The simulator works in screen coordinates, so the window must already be at its place when
    // this is computed.
    input.MouseMove(window->ClientToScreen(at));
    Settle();
}

// Moves first, so the window sees the pointer enter before the button goes down. The button stays
// down until Release is called.
void RealInput::Press(wxWindow* window, const wxPoint& at)
{
    MoveTo(window, at);
    wxUIActionSimulator input;
    input.MouseDown();
    Settle();
}

// Takes no window: the button comes up wherever the pointer is, so a test can press in one place
// and release in another.
void RealInput::Release()
{
    wxUIActionSimulator input;
    input.MouseUp();
    Settle();
}

void RealInput::Click(wxWindow* window, const wxPoint& at)
{
    Press(window, at);
    Release();
}

void RealInput::Key(int keyCode)
{
    wxUIActionSimulator input;
    input.Char(keyCode);
    Settle();
}

void RealInput::Type(const wxString& text)
{
    wxUIActionSimulator input;
    // The converted text is a temporary that lives until the call has returned.
    input.Text(text.utf8_str());
    Settle();
}

void RealInput::Settle()
{
    Delivered();
}

bool RealInput::WaitUntil(const std::function<bool()>& condition, int milliseconds)
{
    return RunUntil(condition, milliseconds);
}

wxImage ScreenImage(wxWindow* window)
{
    return OnScreen::ClientArea(window);
}

wxColour BitmapPixel(const wxBitmap& bitmap, int x, int y)
{
    // Converts the whole bitmap for each pixel; a test that reads many pixels does better to
    // convert once and use PixelAt.
    return PixelAt(bitmap.ConvertToImage(), x, y);
}
