/*
 * Checks the button that shows a colour and opens the modal colour picker when clicked: where the
 * picker opens, which events the parent receives, and what OK and Cancel leave behind. The helpers
 * first register what to do inside the dialog and then click, since the click does not return
 * until the picker has closed. In live mode the pick is forwarded while the dialog is open;
 * otherwise it is sent after OK. The order of colours, preview rendering and the unmodify call is
 * read from m_log.
 */
#include "support/ColorGuiFixture.h"

#include "color/ColorPickerData.h"
#include "color/ui/ColorButton2.h"
#include "color/ui/ColorPicker.h"

#include <wx/dcmemory.h>

using ColorUtil::Hsb;

namespace
{
// Both are 8-bit colours, which survive the way through HSB unchanged, so they can be compared
// exactly afterwards.
const wxColour OPENING(200, 40, 40);
const wxColour PICKED(0, 0, 255);

class ColorButton2Test : public ColorGuiTest
{
protected:
    CColorButton2* MakeButton(long flags)
    {
        auto* button = new CColorButton2(m_pReceiver, wxID_ANY, wxPoint(10, 10), wxSize(29, 29), flags);
        button->SetColor(OPENING);
        return button;
    }

    // Clicks the button; in the picker that opens the user picks PICKED and, once a live picker has
    // forwarded it, presses the button with that id. Returns the id of the picker.
    int PickWith(CColorButton2* button, int pickerButton)
    {
        int pickerId = wxID_NONE;
        const bool live = button->GetButtonFlags() & CColorButton2::LIVE_COLOR_EVENTS;
        // Has to be set up before the click below, which blocks while the picker is shown. For the
        // same reason the action may write to the local pickerId.
        WhenModal(
            [this, live, pickerButton, &pickerId]()
            {
                ColorPicker* picker = FindTopLevel<ColorPicker>();
                ASSERT_TRUE(picker);
                pickerId = picker->GetId();
                picker->GetModel()->SetCurrentColor(ColorUtil::wxColourToHsb(PICKED));
                if (live)
                {
                    // The colour is forwarded with a delay, so the event loop has to run before
                    // the dialog is closed. The wait means something only when the list of colours
                    // was empty before.
                    EXPECT_TRUE(RunUntil([this] { return !m_pReceiver->colours.empty(); }));
                }
                wxWindow* pressed = picker->FindWindow(pickerButton);
                SendMouse(wxEVT_LEFT_DOWN, pressed);
                SendMouse(wxEVT_LEFT_UP, pressed);
            });
        SendMouse(wxEVT_LEFT_DOWN, button);
        SendMouse(wxEVT_LEFT_UP, button);
        return pickerId;
    }

    // Where the next picker opens: the position read while it is shown.
    wxPoint OpeningPosition(CColorButton2* button, const wxPoint& leaveAt)
    {
        wxPoint opened;
        WhenModal(
            [&opened, leaveAt]()
            {
                ColorPicker* picker = FindTopLevel<ColorPicker>();
                opened = picker->GetPosition();
                // The place where the dialog is when it closes decides where the next one opens.
                // It is moved after its opening position has been read.
                picker->Move(leaveAt);
                picker->EndModal(16);
            });
        SendMouse(wxEVT_LEFT_DOWN, button);
        SendMouse(wxEVT_LEFT_UP, button);
        return opened;
    }
};
} // namespace

TEST_F(ColorButton2Test, PickerFirstOpensAtAThirdOfTheScreen)
{
    // The dialog's middle goes to a third of the screen's width, 1440 / 3 - 347 / 2 = 307 in whole
    // numbers, and its height is centred, (900 - 483) / 2 = 208.
    EXPECT_EQ(CColorButton2::FirstPickerPosition(wxSize(1440, 900), wxSize(347, 483)), wxPoint(307, 208));
    struct Case
    {
        wxPoint left;
        wxPoint opens;
    };
    const wxSize screen(1440, 900), dialog(347, 483);
    // The largest x that keeps the dialog on the screen is 1440 - 347 = 1093, so 1200 is pulled
    // back to it. Negative positions become 0, but a y of 1000 stays even though it is below the
    // screen.
    for (const Case& c : {Case{{300, 200}, {300, 200}}, Case{{1200, 100}, {1093, 100}},
                          Case{{1093, 0}, {1093, 0}}, Case{{-20, -5}, {0, 0}}, Case{{50, 1000}, {50, 1000}}})
    {
        SCOPED_TRACE(testing::Message() << c.left.x << "," << c.left.y);
        EXPECT_EQ(CColorButton2::ClampPickerPosition(c.left, screen, dialog), c.opens);
    }
    // A dialog wider than the screen sits at its left edge.
    EXPECT_EQ(CColorButton2::ClampPickerPosition(wxPoint(10, 10), wxSize(300, 300), dialog), wxPoint(0, 10));
}

TEST_F(ColorButton2Test, EverySwatchButtonOpensThePickerWhereTheLastOneWasLeft)
{
    CColorButton2* first = MakeButton(0);
    CColorButton2* second = MakeButton(0);
    // The opening position is ignored here; the call just leaves the picker at (-50, 30). The
    // second button then opens at (0, 30), which shows that the place is shared between buttons
    // and corrected on opening.
    OpeningPosition(first, wxPoint(-50, 30));
    EXPECT_EQ(OpeningPosition(second, wxPoint(100, 2000)), wxPoint(0, 30));
    EXPECT_EQ(OpeningPosition(first, wxPoint(100, 100)), wxPoint(100, 2000)); // the bottom is not corrected
}

TEST_F(ColorButton2Test, CancelInLiveModeRestoresTheOpeningColourOnce)
{
    for (const bool wasModified : {false, true})
    {
        SCOPED_TRACE(wasModified);
        // Both passes use the same receiver and log, so the entries of the first pass must go.
        // PickWith also needs the empty list of colours for its wait.
        m_log.clear();
        m_pReceiver->colours.clear();
        m_host.modified = wasModified;
        CColorButton2* button = MakeButton(CColorButton2::LIVE_COLOR_EVENTS);
        const int pickerId = PickWith(button, wxID_CANCEL);
        // The first colour is the forwarded pick and carries the picker's id, the second restores
        // the opening colour and carries the button's id.
        ASSERT_EQ(m_pReceiver->colours.size(), 2u);
        EXPECT_EQ(m_pReceiver->colours[0].id, pickerId); // forwarded while the picker was open
        EXPECT_EQ(m_pReceiver->colours[0].object, button);
        EXPECT_EQ(ColorUtil::HsbToWxColour(m_pReceiver->colours[1].colour), OPENING);
        EXPECT_EQ(m_pReceiver->colours[1].id, button->GetId());
        EXPECT_EQ(button->GetColor(), OPENING);
        // Cancel may take back the modified mark only if the document was unmodified before the
        // picker opened. Otherwise earlier changes of the user would no longer be marked.
        const std::vector<std::string> expected =
            wasModified ? std::vector<std::string>{"colour", "colour"}
                        : std::vector<std::string>{"colour", "colour", "unmodify"};
        EXPECT_EQ(m_log, expected);
        button->Destroy();
    }
}

TEST_F(ColorButton2Test, CancelWithoutLiveModeChangesNothing)
{
    CColorButton2* button = MakeButton(0);
    PickWith(button, wxID_CANCEL);
    // Without live events the parent never saw the pick, so there is nothing to restore and no
    // event is due.
    EXPECT_TRUE(m_pReceiver->colours.empty());
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(button->GetColor(), OPENING);
}

TEST_F(ColorButton2Test, OkWithoutLiveModeRendersThePreviewsThenSendsThePick)
{
    CColorButton2* button = MakeButton(0);
    PickWith(button, wxID_OK);
    // The previews come before the colour here. In live mode the order is reversed, because the
    // colour has already been forwarded while the dialog was open.
    EXPECT_EQ(m_log, (std::vector<std::string>{"previews", "colour"}));
    ASSERT_EQ(m_pReceiver->colours.size(), 1u);
    EXPECT_EQ(ColorUtil::HsbToWxColour(m_pReceiver->colours[0].colour), PICKED);
    EXPECT_EQ(m_pReceiver->colours[0].id, button->GetId());
    EXPECT_EQ(m_pReceiver->colours[0].object, button);
    EXPECT_EQ(button->GetColor(), PICKED);
}

TEST_F(ColorButton2Test, OkInLiveModeSendsNoFurtherColour)
{
    CColorButton2* button = MakeButton(CColorButton2::LIVE_COLOR_EVENTS);
    PickWith(button, wxID_OK);
    // A single colour entry shows that OK does not repeat the pick that was forwarded.
    EXPECT_EQ(m_log, (std::vector<std::string>{"colour", "previews"}));
    EXPECT_EQ(button->GetColor(), PICKED);
}

TEST_F(ColorButton2Test, ParentHearsOfEveryOpeningBeforeAndAfter)
{
    for (const int pressed : {wxID_OK, wxID_CANCEL})
    {
        m_pReceiver->clicks.clear();
        PickWith(MakeButton(CColorButton2::LIVE_COLOR_EVENTS), pressed);
        // The 1 arrives before the picker opens and the 0 after it has closed, whichever button
        // ends it. The pair has to be complete, or the parent would go on believing that a picker
        // is open.
        EXPECT_EQ(m_pReceiver->clicks, (std::vector<long>{1, 0}));
    }
}

TEST_F(ColorButton2Test, ShowsItsColourAndWhiteWhileDisabled)
{
    CColorButton2* button = MakeButton(0);
    // Paints into a bitmap in memory, so the result does not depend on what is visible on the
    // screen.
    auto draw = [button]()
    {
        wxBitmap bitmap(button->GetSize());
        wxMemoryDC dc(bitmap);
        button->DoPaint(dc, wxPoint(0, 0));
        // The bitmap has to be released from the device context before it is converted to an
        // image.
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    };
    // The button is 29 x 29, so (14, 14) is its middle pixel, well away from any frame.
    EXPECT_EQ(PixelAt(draw(), 14, 14), OPENING);
    button->Disable();
    EXPECT_EQ(PixelAt(draw(), 14, 14), *wxWHITE);
    // Setting a colour only shows it.
    button->SetColor(PICKED);
    EXPECT_TRUE(m_pReceiver->colours.empty());
}
