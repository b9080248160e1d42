/*
 * Drives the two controls that edit one colour channel, the slider and the number field, and
 * checks what they show and announce. A control gets its channel from a ColorRangeManager and has
 * the fixture's receiver as parent, where colour events are collected in m_pReceiver->colours.
 * Mouse events and typed values go in, and the tests then compare cursor, value and collected
 * events. Update is the opposite direction: it shows a colour and must not announce it, or dialog
 * and controls would answer each other.
 */
#include "support/ColorGuiFixture.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"

#include "color/ColorRangeManager.h"
#include "color/ui/ColorRangeSlider.h"
#include "color/ui/ColorSpinControl.h"
#include "widgets/Button.h"

using ColorUtil::Hsb;

namespace
{
class ChannelControlsTest : public ColorGuiTest
{
protected:
    ColorRangeSlider* Slider(ColorRangeManager* channel, const wxSize& size, Hsb colour = Hsb(0, 0, 0))
    {
        return new ColorRangeSlider(m_pReceiver, wxID_ANY, channel, colour, size, wxPoint(10, 10));
    }
    // The control is a child window of the receiver, which destroys it along with itself, so tests
    // need not delete it.
    ColorSpinControl* Field(ColorRangeManager* channel, Hsb colour)
    {
        return new ColorSpinControl(m_pReceiver, wxID_ANY, channel, colour, wxSize(60, 25), wxPoint(10, 40));
    }
    // The value a user puts into a field, with the change notice the toolkit sends for it.
    static void Type(ColorSpinControl* field, int value)
    {
        field->SetValue(value);
        wxCommandEvent changed(wxEVT_TEXT, field->GetId());
        changed.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(changed);
    }
    // Needs at least one received colour, because back() on an empty vector is undefined.
    wxColour LastRgb() const { return ColorUtil::HsbToWxColour(m_pReceiver->colours.back().colour); }
};
} // namespace

TEST_F(ChannelControlsTest, SliderShapeFollowsItsSize)
{
    // The strip length is the longer side minus 3: 218 gives 215 and 188 gives 185. It is the
    // highest cursor position, so positions run from 0 to 215 on the first slider. A square
    // control counts as vertical.
    struct Case
    {
        wxSize size;
        bool horizontal;
        int length;
        int cursor;
    };
    for (const Case& c :
         {Case{{218, 16}, true, 215, 4}, Case{{16, 188}, false, 185, 4}, Case{{20, 20}, false, 17, 5}})
    {
        SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y);
        ColorRangeSlider* slider = Slider(new RedColorRangeManager, c.size);
        EXPECT_EQ(slider->IsHorizontal(), c.horizontal);
        EXPECT_EQ(slider->GetStripLength(), c.length);
        EXPECT_EQ(slider->GetCursorSize(), c.cursor);
        // The strip leaves a border of one pixel on each side.
        EXPECT_EQ(slider->GetStrip().GetSize(), c.size - wxSize(2, 2));
        slider->Destroy();
    }
}

TEST_F(ChannelControlsTest, PressOnHorizontalRedSliderPicksRed)
{
    ColorRangeSlider* slider = Slider(new RedColorRangeManager, wxSize(218, 16));
    struct Case
    {
        int x;
        int red;
        int cursor;
    };
    // The cursor position is x less the one-pixel border, limited to the strip. Pressing at 108
    // gives 107, and 107 / 215 x 255 = 126.9 rounds to red 127. The press at 300 lies outside the
    // control and is held at 215.
    for (const Case& c : {Case{216, 255, 215}, Case{1, 0, 0}, Case{108, 127, 107}, Case{300, 255, 215}})
    {
        SCOPED_TRACE(c.x);
        SendMouse(wxEVT_LEFT_DOWN, slider, c.x, 8);
        SendMouse(wxEVT_LEFT_UP, slider, c.x, 8);
        EXPECT_EQ(slider->GetCursorPosition(), c.cursor);
        EXPECT_EQ(LastRgb(), wxColour(c.red, 0, 0));
    }
    // Four presses, four colours: a release at the same place announces nothing more.
    EXPECT_EQ(m_pReceiver->colours.size(), 4u);
    EXPECT_EQ(m_pReceiver->colours.back().object, slider);
}

TEST_F(ChannelControlsTest, VerticalSliderHasItsMaximumAtTheTop)
{
    ColorRangeSlider* slider = Slider(new BrightnessColorRangeManager, wxSize(16, 188), Hsb(0, 100, 50));
    EXPECT_EQ(slider->GetCursorPosition(), 185 - 93); // 50 % of 185 rounds to 93
    // The top pixel inside the border is position 0, which means 100 % on a vertical slider; y =
    // 186 is position 185 and means 0 %. Hue and saturation must come through the drag unchanged.
    SendMouse(wxEVT_LEFT_DOWN, slider, 8, 1);
    EXPECT_EQ(m_pReceiver->colours.back().colour, Hsb(0, 100, 100));
    SendMouse(wxEVT_MOTION, slider, 8, 186);
    EXPECT_EQ(m_pReceiver->colours.back().colour, Hsb(0, 100, 0));
    SendMouse(wxEVT_LEFT_UP, slider, 8, 186);
    // The release has to give the mouse back, or other windows would get no mouse input.
    EXPECT_FALSE(slider->HasCapture());
}

TEST_F(ChannelControlsTest, MovingWithinOneValueMovesTheCursorOnly)
{
    ColorRangeSlider* slider = Slider(new SaturationColorRangeManager, wxSize(218, 16), Hsb(0, 0, 100));
    // Position 107 of 215 is 49.8 %, and 108 is 50.2 %. The cursor follows the mouse by pixels,
    // while a colour is announced when the rounded value changes.
    SendMouse(wxEVT_LEFT_DOWN, slider, 108, 8);
    ASSERT_EQ(m_pReceiver->colours.size(), 1u);
    SendMouse(wxEVT_MOTION, slider, 109, 8); // 107 and 108 of 215 both round to 50 %
    EXPECT_EQ(slider->GetCursorPosition(), 108);
    EXPECT_EQ(m_pReceiver->colours.size(), 1u);
    // Motion without a press does nothing.
    SendMouse(wxEVT_LEFT_UP, slider, 109, 8);
    // The button is up by now, so this motion must not count as a drag.
    SendMouse(wxEVT_MOTION, slider, 200, 8);
    EXPECT_EQ(slider->GetCursorPosition(), 108);
}

TEST_F(ChannelControlsTest, DraggingSaturationOfNearlyRedKeepsHueZero)
{
    // Its hue is about 359.76, which rounds to 360 and must be read as 0. An announced hue of 360
    // would lie outside the range 0 to 359 that the hue field accepts.
    const Hsb nearlyRed = ColorUtil::wxColourToHsb(wxColour(255, 0, 1));
    ColorRangeSlider* slider = Slider(new SaturationColorRangeManager, wxSize(218, 16), nearlyRed);
    SendMouse(wxEVT_LEFT_DOWN, slider, 108, 8);
    EXPECT_EQ(m_pReceiver->colours.back().colour.hue, 0);
}

TEST_F(ChannelControlsTest, UpdateRedrawsOnlyForANewColour)
{
    ColorRangeSlider* slider = Slider(new BrightnessColorRangeManager, wxSize(218, 16), Hsb(0, 100, 100));
    // The address of the bitmap's shared data serves as its identity: it stays the same as long as
    // the strip is not drawn anew.
    const wxObjectRefData* strip = slider->GetStrip().GetRefData();
    slider->Update(Hsb(0, 100, 100));
    EXPECT_EQ(slider->GetStrip().GetRefData(), strip);
    slider->Update(Hsb(240, 100, 20));
    EXPECT_NE(slider->GetStrip().GetRefData(), strip);
    EXPECT_EQ(slider->GetCursorPosition(), 43); // 20 % of 215
    EXPECT_TRUE(m_pReceiver->colours.empty());
    // The brightness strip runs from black at the left to the full colour.
    const wxImage image = Render(slider->GetSize(), [slider](wxDC& dc) { slider->Draw(dc); });
    EXPECT_TRUE(Near(PixelAt(image, 0, 0), ColorRangeSlider::BORDER_COLOR));
    EXPECT_EQ(PixelAt(image, 1, 8), *wxBLACK);
    // Column 216 is the last one inside the border and shows brightness 100, although the slider's
    // current colour has brightness 20.
    EXPECT_EQ(PixelAt(image, 216, 8), *wxBLUE);
}

TEST_F(ChannelControlsTest, FieldsShowTheirChannelsNumber)
{
    struct Case
    {
        ColorRangeManager* channel;
        Hsb colour;
        int max;
        int value;
    };
    // Hue 359.6 rounds to 360 and is shown as 0, because the field ends at 359. Saturation 49.5
    // rounds up to 50.
    for (const Case& c :
         {Case{new HueColorRangeManager, Hsb(359.6, 10, 10), 359, 0},
          Case{new RedColorRangeManager, ColorUtil::wxColourToHsb(wxColour(200, 1, 2)), 255, 200},
          Case{new SaturationColorRangeManager, Hsb(0, 49.5, 0), 100, 50}})
    {
        ColorSpinControl* field = Field(c.channel, c.colour);
        EXPECT_EQ(field->GetMin(), 0);
        EXPECT_EQ(field->GetMax(), c.max);
        EXPECT_EQ(field->GetValue(), c.value);
        field->Destroy();
    }
}

TEST_F(ChannelControlsTest, TypedNumberIsAnnouncedOnceAndUpdateSendsNothing)
{
    ColorSpinControl* field = Field(new HueColorRangeManager, Hsb(0, 100, 100));
    Type(field, 120);
    ASSERT_EQ(m_pReceiver->colours.size(), 1u);
    EXPECT_EQ(m_pReceiver->colours[0].colour, Hsb(120, 100, 100));
    EXPECT_EQ(m_pReceiver->colours[0].object, field);
    // A second notice for the same number is no change.
    Type(field, 120);
    EXPECT_EQ(m_pReceiver->colours.size(), 1u);
    // The dialog shows the colour back, and a new colour from elsewhere: neither is announced.
    field->Update(Hsb(120, 100, 100));
    field->Update(Hsb(240, 10, 10));
    EXPECT_EQ(field->GetValue(), 240);
    // A late text notice, arriving after Update has already put 240 into the field. The field must
    // recognise its own number and stay silent.
    wxCommandEvent changed(wxEVT_TEXT, field->GetId());
    field->GetEventHandler()->ProcessEvent(changed);
    EXPECT_EQ(m_pReceiver->colours.size(), 1u);
}

// Each arrow of a field steps once a press, also when a person presses it twice quickly and the toolkit
// reports the second press as a double click.
TEST_F(ChannelControlsTest, TwoQuickClicksOnAnArrowStepTwice)
{
    const RealInput::PointerReturn pointerReturns;
    const RealInput::DoubleClickTime quick(60000);
    ColorSpinControl* field = Field(new HueColorRangeManager, Hsb(100, 100, 100));
    // Real clicks go to places on the screen, so both arrows have to be painted first.
    ASSERT_TRUE(OnScreen::Painted({field->GetUpButton(), field->GetDownButton()}));
    const RealInput::DoubleClicksHeard doubleClicks;
    RealInput::DoubleClickAt(RealInput::Middle(field->GetUpButton()));
    EXPECT_EQ(field->GetValue(), 102);
    RealInput::DoubleClickAt(RealInput::Middle(field->GetDownButton()));
    EXPECT_EQ(field->GetValue(), 100);
    // Without this count the test would also pass if the toolkit had delivered four plain presses,
    // and would then show nothing about double clicks.
    EXPECT_EQ(doubleClicks.Count(), 2) << "each second press came as a double click";
}
