/*
 * Drives the two colour picker dialogs through their model, their child controls and real pointer
 * and key input. A change reaches the dialog's colour at once, but the other controls follow at
 * idle time, so tests flush events before they look at those. Forwarding to the receiver is off
 * until a test enables it, and then waits until the colour has rested for the set delay. Modal
 * tests queue their action before ShowModal, which blocks until the dialog ends. The fixture
 * remembers one open picker and destroys it after the test.
 */
#include "support/ColorGuiFixture.h"

#include "color/ColorPickerData.h"
#include "color/ui/ColorPicker.h"
#include "color/ui/ColorPicker2.h"
#include "color/ui/ColorRangeSlider.h"
#include "color/ui/ColorSpinControl.h"
#include "color/ui/ColorWheelControl.h"
#include "support/ManualClock.h"
#include "support/RealInput.h"
#include "widgets/Button.h"

#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

using ColorUtil::Hsb;

namespace
{
// In HSB this is hue 0, since green and blue are equal, saturation 80 from (200 - 40) / 200, and
// brightness 78.4 from 200 / 255. Several expected field values below derive from it.
const wxColour PICKER_OPENING(200, 40, 40);

class ColorPickerTest : public ColorGuiTest
{
protected:
    void TearDown() override
    {
        if (m_pPicker)
            m_pPicker->Destroy();
        // Destroy on a top-level window only queues the deletion for idle time. Flushing carries
        // it out while the receiver, the dialog's parent, still exists; the base TearDown has to
        // come after it.
        FlushEvents();
        ColorGuiTest::TearDown();
    }

    // The flush after Show lets pending layout and idle updates finish, so tests start from
    // settled controls. A second call overwrites m_pPicker, so a test that opens another picker
    // has to destroy the first one itself.
    ColorPicker* Open()
    {
        m_pPicker = new ColorPicker(m_pReceiver, wxID_ANY, &m_host.savedColors, PICKER_OPENING, "Color Picker");
        m_pPicker->Show();
        FlushEvents();
        return static_cast<ColorPicker*>(m_pPicker);
    }
    // Same contract as Open, for the picker that is built without the saved colours.
    ColorPicker2* Open2()
    {
        m_pPicker = new ColorPicker2(m_pReceiver, wxID_ANY, PICKER_OPENING, "Color Picker");
        m_pPicker->Show();
        FlushEvents();
        return static_cast<ColorPicker2*>(m_pPicker);
    }
    // A colour event from a control inside the dialog.
    static void ChildChanges(wxWindow* child, Hsb colour)
    {
        // The child is both id and event object, as if the user had changed that very control. The
        // event then climbs the window tree to the dialog within this call.
        NewColorEvent event(EVT_COMMAND_NEW_COLOR, child->GetId(), colour);
        event.SetEventObject(child);
        child->GetEventHandler()->ProcessEvent(event);
    }
    // Runs a modal dialog, pressing the button with that id once it is shown; returns its result.
    static int RunAndPress(ColorPickerBase* picker, int buttonId)
    {
        // This must be set up before ShowModal, which does not return until the button has ended
        // the dialog.
        WhenModal(
            [picker, buttonId]()
            {
                wxWindow* button = picker->FindWindow(buttonId);
                SendMouse(wxEVT_LEFT_DOWN, button);
                SendMouse(wxEVT_LEFT_UP, button);
            });
        return picker->ShowModal();
    }

    // The picker that TearDown destroys, or null when none is open or the test has destroyed it
    // already.
    ColorPickerBase* m_pPicker = nullptr;
};
} // namespace

TEST_F(ColorPickerTest, StartsAtTheGivenColourOnTheWheelPage)
{
    ColorPicker* picker = Open();
    EXPECT_EQ(picker->GetColor(), PICKER_OPENING);
    EXPECT_EQ(picker->GetOriginalColor(), PICKER_OPENING);
    EXPECT_EQ(picker->GetNotebook()->GetPageCount(), 2u);
    EXPECT_EQ(picker->GetNotebook()->GetCurrentPage()->GetId(), ColorPicker::WHEEL_PAGE);
    EXPECT_EQ(picker->GetCurrentColorSquare()->GetBackgroundColour(), PICKER_OPENING);
    EXPECT_EQ(picker->GetSavedColorsControl()->GetSize(), wxSize(325, 55));
    EXPECT_EQ(picker->GetWheelPageField(ColorPickerBase::HUE)->GetValue(), 0);
    EXPECT_EQ(picker->GetSliderPageField(ColorPickerBase::RED)->GetValue(), 200);
    // Only the current square accepts a dropped colour; the original one has to keep the opening
    // colour so that it can be restored.
    EXPECT_TRUE(picker->GetCurrentColorSquare()->GetDropTarget() != nullptr);
    EXPECT_TRUE(picker->GetOriginalColorSquare()->GetDropTarget() == nullptr);
}

TEST_F(ColorPickerTest, FieldsKeepTheirPinnedSizeAndTheDialogItsOwn)
{
    ColorPicker* picker = Open();
    // The size is compared exactly on both pages, because a sizer that stretches or squeezes a
    // field would break the fixed layout.
    const wxSize pinned(ColorSpinControl::DEFAULT_SPIN_CONTROL_WIDTH, ColorSpinControl::DEFAULT_SPIN_CONTROL_HEIGHT);
    for (int channel : {ColorPickerBase::HUE, ColorPickerBase::SATURATION, ColorPickerBase::BRIGHTNESS})
        EXPECT_EQ(picker->GetWheelPageField(channel)->GetSize(), pinned) << "wheel page, channel " << channel;
    for (int channel = 0; channel < ColorPickerBase::CHANNEL_COUNT; ++channel)
    {
        const ColorSpinControl* field = picker->GetSliderPageField(static_cast<ColorPickerBase::Channel>(channel));
        EXPECT_EQ(field->GetSize(), pinned) << "sliders page, channel " << channel;
    }
    // The dialog takes the size its content needs, which is no larger than the size it starts with.
    EXPECT_LE(picker->GetSize().x, 347);
    EXPECT_LE(picker->GetSize().y, 483);
}

TEST_F(ColorPickerTest, ArrowsAndKeysOfAFieldStepItsChannel)
{
    // The object needs a name to live until the end of the test; an unnamed temporary would be
    // destroyed on this very line.
    const RealInput::PointerReturn pointerReturns;
    ColorPicker* picker = Open();
    ColorSpinControl* hue = picker->GetWheelPageField(ColorPickerBase::HUE);
    ColorSpinControl* saturation = picker->GetWheelPageField(ColorPickerBase::SATURATION);
    // The steps below are counted from these values: two up from 0 gives 2, two down from 80 gives
    // 78.
    ASSERT_EQ(hue->GetValue(), 0);
    ASSERT_EQ(saturation->GetValue(), 80);

    RealInput::ClickAt(RealInput::Middle(hue->GetUpButton()));
    RealInput::ClickAt(RealInput::Middle(hue->GetUpButton()));
    EXPECT_EQ(hue->GetValue(), 2);
    // The dialog's colour is stored in 8-bit channels, so the hue comes back rounded. With
    // channels near 200 and 40, one step of green is worth 60 / 160, about 0.4 degrees, hence the
    // tolerance of 0.5.
    EXPECT_NEAR(ColorUtil::wxColourToHsb(picker->GetColor()).hue, 2, 0.5);

    // The click puts the keyboard focus into the text field; simulated keys go to whichever window
    // has the focus.
    RealInput::ClickAt(RealInput::OnScreen(saturation->GetField(), wxPoint(5, 5)));
    wxUIActionSimulator keys;
    keys.Char(WXK_DOWN);
    keys.Char(WXK_DOWN);
    // Simulated keys arrive through the event loop some time after Char returns, so the value has
    // to be waited for.
    RealInput::RunUntil([&] { return saturation->GetValue() == 78; });
    RealInput::Delivered();
    EXPECT_EQ(saturation->GetValue(), 78);
    EXPECT_NEAR(ColorUtil::wxColourToHsb(picker->GetColor()).saturation, 78, 0.5);
}

TEST_F(ColorPickerTest, ChildColourStopsAtTheDialogAndReachesThePageInViewAtIdleTime)
{
    ColorPicker* picker = Open();
    ChildChanges(picker->GetColorWheel(), Hsb(120, 100, 100));
    // Checked before the flush on purpose: the colour itself changes at once, and only the
    // controls wait for idle time.
    EXPECT_EQ(picker->GetColor(), *wxGREEN);
    FlushEvents();
    EXPECT_TRUE(m_pReceiver->colours.empty());
    EXPECT_EQ(picker->GetBrightnessSlider()->GetColor(), Hsb(120, 100, 100));
    EXPECT_EQ(picker->GetWheelPageField(ColorPickerBase::HUE)->GetValue(), 120);
    EXPECT_EQ(picker->GetCurrentColorSquare()->GetBackgroundColour(), *wxGREEN);
    // The hidden page catches up when it is selected.
    EXPECT_NE(picker->GetSlider(ColorPickerBase::GREEN)->GetColor(), Hsb(120, 100, 100));
    // SetSelection sends the page-changed events that ChangeSelection would leave out, so the
    // dialog learns that the other page is now in view.
    picker->GetNotebook()->SetSelection(1);
    FlushEvents();
    EXPECT_EQ(picker->GetSlider(ColorPickerBase::GREEN)->GetColor(), Hsb(120, 100, 100));
    EXPECT_EQ(picker->GetSliderPageField(ColorPickerBase::GREEN)->GetValue(), 255);
}

TEST_F(ColorPickerTest, WithoutSendingNothingLeavesTheDialog)
{
    ManualClock clock;
    ColorPicker* picker = Open();
    picker->SetDelayBeforeSendingColorEvent(1);
    picker->GetModel()->SetCurrentColor(Hsb(10, 10, 10));
    // Both the clock and a real timer run past the 1 ms delay, so the silence comes from sending
    // being off and not from a countdown that is still running.
    clock.Advance(1);
    EXPECT_TRUE(RealInput::AfterTimer(1));
    EXPECT_TRUE(m_pReceiver->colours.empty());
}

TEST_F(ColorPickerTest, BurstOfChangesIsForwardedOnceAfterItRests)
{
    ManualClock clock;
    ColorPicker* picker = Open();
    picker->EnableSendingColorEvents(true);
    picker->SetDelayBeforeSendingColorEvent(100);
    // Five changes 60 ms apart: the burst lasts longer than the delay, but never rests for it.
    for (int i = 1; i <= 5; ++i)
    {
        // The changes fall at 0, 60, 120, 180 and 240 ms, and each restarts the 100 ms rest. After
        // the loop the clock stands at 300, only 60 ms after the last change.
        picker->GetModel()->SetCurrentColor(Hsb(i * 10, 50, 50));
        clock.Advance(60);
    }
    // However long the machine takes, the clock says the colour has rested 60 ms: the countdown goes on.
    EXPECT_TRUE(RealInput::AfterTimer(100));
    EXPECT_TRUE(m_pReceiver->colours.empty()) << "nothing is forwarded before the colour rests";
    // 60 + 40 reaches the delay of 100 exactly, which is enough for the colour to go out.
    clock.Advance(40);
    ASSERT_TRUE(RunUntil([this] { return !m_pReceiver->colours.empty(); }));
    // A long further wait gives a second, unwanted event the chance to show up before the count is
    // checked.
    clock.Advance(1000);
    EXPECT_TRUE(RealInput::AfterTimer(100));
    ASSERT_EQ(m_pReceiver->colours.size(), 1u);
    // Only the last colour of the burst is sent, hue 5 * 10; the four before it are dropped.
    EXPECT_EQ(m_pReceiver->colours[0].colour, Hsb(50, 50, 50));
    EXPECT_EQ(m_pReceiver->colours[0].id, picker->GetId());
    EXPECT_EQ(m_pReceiver->colours[0].object, picker);
}

TEST_F(ColorPickerTest, OriginalSquareClickBringsTheOpeningColourBack)
{
    ColorPicker* picker = Open();
    picker->GetModel()->SetCurrentColor(Hsb(60, 100, 100));
    wxWindow* original = picker->GetOriginalColorSquare();
    SendMouse(wxEVT_LEFT_DOWN, original, 5, 5);
    // A release outside the square cancels the click, so the yellow stays.
    SendMouse(wxEVT_LEFT_UP, original, 200, 5); // released outside
    EXPECT_EQ(picker->GetColor(), *wxYELLOW);
    SendMouse(wxEVT_LEFT_DOWN, original, 5, 5);
    SendMouse(wxEVT_MOTION, original, 8, 7); // 13 square pixels: no drag yet
    SendMouse(wxEVT_LEFT_UP, original, 8, 7);
    EXPECT_EQ(picker->GetColor(), PICKER_OPENING);
}

TEST_F(ColorPickerTest, ColourDroppedOnTheCurrentSquareBecomesCurrent)
{
    ColorPicker* picker = Open();
    // Calls the square's SetColor directly, so no system drag and drop has to run.
    picker->GetCurrentColorSquare()->SetColor(3, 3, Hsb(240, 100, 100));
    EXPECT_EQ(picker->GetColor(), *wxBLUE);
}

TEST_F(ColorPickerTest, ButtonsEndTheModalRun)
{
    struct Case
    {
        int button;
        int result;
    };
    // OK ends with wxID_OK, which is 5100, but Cancel ends with 16 and not with wxID_CANCEL. Code
    // that tests the result must compare with these values.
    for (const Case& c : {Case{wxID_OK, 5100}, Case{wxID_CANCEL, 16}})
    {
        ColorPicker* picker = Open();
        EXPECT_EQ(RunAndPress(picker, c.button), c.result);
        // Each case needs its own dialog, and the pointer is cleared so that TearDown cannot
        // destroy the same one again.
        picker->Destroy();
        m_pPicker = nullptr;
    }
    ColorPicker* picker = Open();
    wxWindow* close = picker->GetCloseButton();
    ASSERT_TRUE(close);
    WhenModal(
        [close]()
        {
            SendMouse(wxEVT_LEFT_DOWN, close);
            SendMouse(wxEVT_LEFT_UP, close);
        });
    EXPECT_EQ(picker->ShowModal(), 16);
}

// This picker has no wheel page, yet it opens at the same colour and ends with the same cancel
// result as the other one.
TEST_F(ColorPickerTest, SchemePickerHasOneSlidersPage)
{
    ColorPicker2* picker = Open2();
    ASSERT_EQ(picker->GetNotebook()->GetPageCount(), 1u);
    EXPECT_EQ(picker->GetNotebook()->GetCurrentPage()->GetId(), ColorPickerBase::SLIDERS_PAGE);
    EXPECT_EQ(picker->GetSliderPageField(ColorPickerBase::RED)->GetValue(), 200);
    EXPECT_EQ(RunAndPress(picker, wxID_CANCEL), 16);
}

TEST_F(ColorPickerTest, SchemePickerHueFieldMovesEveryOtherControl)
{
    ColorPicker2* picker = Open2();
    picker->EnableSendingColorEvents(true);
    picker->SetDelayBeforeSendingColorEvent(10);
    ColorSpinControl* hue = picker->GetSliderPageField(ColorPickerBase::HUE);
    hue->SetValue(120);
    // The text event is sent by hand, with the field as its object, so the dialog handles the new
    // value as typed input.
    wxCommandEvent typed(wxEVT_TEXT, hue->GetId());
    typed.SetEventObject(hue);
    hue->GetEventHandler()->ProcessEvent(typed);
    FlushEvents();
    // The hue field keeps saturation and brightness as whole numbers: 80 and 78.
    const wxColour expected = ColorUtil::HsbToWxColour(Hsb(120, 80, 78));
    EXPECT_EQ(picker->GetColor(), expected);
    EXPECT_EQ(picker->GetSliderPageField(ColorPickerBase::RED)->GetValue(), expected.Red());
    EXPECT_EQ(picker->GetSliderPageField(ColorPickerBase::GREEN)->GetValue(), expected.Green());
    EXPECT_EQ(picker->GetSliderPageField(ColorPickerBase::SATURATION)->GetValue(), 80);
    // A slider carries the whole colour and not just its own channel, so the blue one must match
    // the hue field's colour.
    EXPECT_EQ(picker->GetSlider(ColorPickerBase::BLUE)->GetColor(), hue->GetColor());
    // No manual clock is used here, so the 10 ms delay runs in real time while RunUntil keeps
    // handling events.
    ASSERT_TRUE(RunUntil([this] { return !m_pReceiver->colours.empty(); }));
    // Bringing the other controls up to date must not count as new changes, so one edit gives one
    // event.
    EXPECT_EQ(m_pReceiver->colours.size(), 1u);
    EXPECT_EQ(m_pReceiver->colours[0].id, picker->GetId());
}

// The keyboard starts at the picker's top, on its tabs; OK stays the button Return presses.
TEST_F(ColorPickerTest, TheTabsHaveTheFocusWhenShownAndOkIsTheDefault)
{
    ColorPicker* picker = Open();
    // Open has already shown the dialog. Hiding it makes ShowModal do the showing, which is the
    // moment the focus is placed.
    picker->Hide();
    wxWindow* focused = nullptr;
    WhenModal(
        [picker, &focused]()
        {
            // The focus may arrive a little after the dialog appears. If the wait fails, the
            // window that does have the focus is still recorded for the failure message. Capturing
            // by reference is fine, since ShowModal runs this while the local is alive.
            RunUntil([picker] { return wxWindow::FindFocus() == picker->GetNotebook(); });
            focused = wxWindow::FindFocus();
            picker->EndModal(16);
        });
    picker->ShowModal();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused, picker->GetNotebook()) << focused->GetClassInfo()->GetClassName();
    ASSERT_TRUE(picker->GetDefaultItem());
    EXPECT_EQ(picker->GetDefaultItem()->GetId(), wxID_OK);
}
