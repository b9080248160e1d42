/*
 * Exercises the plain CButton through its whole life: press, release, capture, hover, disabling,
 * choice of skin image, painting order, sizing and text colour. Most tests send mouse events to
 * the button and then look at its state, at the clicks that arrived at the parent panel, or at one
 * pixel of an off-screen drawing. The double click test uses the real pointer instead and
 * therefore needs the button on screen first.
 */
#include "support/GuiFixture.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"

#include "widgets/Button.h"
#include "widgets/PopupList.h"
#include "widgets/ScrolledBackgroundPanel.h"

#include <wx/panel.h>

#include <string>
#include <vector>

namespace
{
const wxColour RED(255, 0, 0);
const wxColour GREEN(0, 255, 0);
const wxColour BLUE(0, 0, 255);

// Each state gets its own solid colour, so a single pixel tells which image the button used: red
// for normal, green for hover, blue for disabled.
void RegisterStateSkins(const wxString& skin)
{
    RegisterTestSkin(skin + "_normal", SolidImage(8, 8, RED));
    RegisterTestSkin(skin + "_over", SolidImage(8, 8, GREEN));
    RegisterTestSkin(skin + "_disabled", SolidImage(8, 8, BLUE));
}

// The colour at the middle of the button's skin, as the button draws it now.
wxColour SkinColour(CButton* button)
{
    const wxImage image = Render(button->GetClientSize(),
                                 [&](wxMemoryDC& dc) {
                                     // Calls the button's own painting directly, so the result
                                     // does not depend on when the system repaints the window.
                                     button->DoPaint(dc, {0, 0});
                                 });
    return PixelAt(image, 2, 2);
}

// Clicks are recorded at the parent panel and not at the button, so they count only when the event
// really rises through the window tree.
class ButtonTest : public GuiTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the panel made next needs m_pFrame as its
        // parent.
        GuiTest::SetUp();
        m_pParent = new wxPanel(m_pFrame);
        m_pParent->Bind(wxEVT_BUTTON,
                        [this](wxCommandEvent& event)
                        {
                            m_clicks.push_back(event.GetId());
                            m_pClickObject = event.GetEventObject();
                        });
    }

    // Places every button at the same spot with 80 by 30 pixels; the coordinates in the tests
    // count as inside or outside by that size. The panel owns the button, so tests need not delete
    // it.
    CButton* MakeButton(long flags = 0, const wxString& skin = wxString())
    {
        return new CButton(m_pParent, 42, "Apply", skin, VK::Rect{2, 2, 2, 2}, wxPoint(10, 10),
                           wxSize(80, 30), flags);
    }

    wxPanel* m_pParent = nullptr;
    std::vector<int> m_clicks;
    wxObject* m_pClickObject = nullptr;
};
} // namespace

TEST_F(ButtonTest, ClickSendsOneEventThatRisesToTheParent)
{
    CButton* button = MakeButton();
    SendMouse(wxEVT_LEFT_DOWN, button, 5, 5);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_TRUE(m_clicks.empty()) << "the press alone sends nothing";
    SendMouse(wxEVT_LEFT_UP, button, 6, 5);
    // Stops the test if there is no click, as the next line reads the first entry.
    ASSERT_EQ(m_clicks.size(), 1u);
    EXPECT_EQ(m_clicks[0], 42);
    EXPECT_EQ(m_pClickObject, button);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->HasCapture());
}

// A person pressing a button twice in quick succession: the toolkit reports the second press as a double
// click, which is a press like the first.
TEST_F(ButtonTest, TwoQuickClicksAreTwoPresses)
{
    const RealInput::PointerReturn pointerReturns;
    // A very long double-click time keeps a slow machine from turning the two presses into
    // separate single clicks, which would miss the case being tested.
    const RealInput::DoubleClickTime quick(60000);
    CButton* button = MakeButton();
    // The real pointer hits whatever is on screen at that point, so the button must be visible and
    // painted before the click.
    ASSERT_TRUE(OnScreen::Painted({button}));
    const RealInput::DoubleClicksHeard doubleClicks;
    RealInput::DoubleClickAt(RealInput::Middle(button));
    EXPECT_EQ(doubleClicks.Count(), 1) << "the second press came as a double click";
    // One double click must give two events, since people clicking quickly expect each press to
    // count.
    EXPECT_EQ(m_clicks, (std::vector<int>{42, 42}));
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->HasCapture());
}

TEST_F(ButtonTest, PressAndDragOutSendsNothing)
{
    CButton* button = MakeButton();
    SendMouse(wxEVT_LEFT_DOWN, button, 5, 5);
    SendMouse(wxEVT_MOTION, button, 200, 5);
    // x 200 is outside the 80 pixel width. The second try has no motion event and is released at y
    // -1, one pixel above the button, so the release position itself must decide.
    SendMouse(wxEVT_LEFT_UP, button, 200, 5);
    SendMouse(wxEVT_LEFT_DOWN, button, 5, 5);
    SendMouse(wxEVT_LEFT_UP, button, 5, -1);
    EXPECT_TRUE(m_clicks.empty());
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(ButtonTest, ReleaseWithoutPressSendsNothing)
{
    CButton* button = MakeButton();
    SendMouse(wxEVT_LEFT_UP, button, 5, 5);
    EXPECT_TRUE(m_clicks.empty());
}

TEST_F(ButtonTest, LostCaptureCancelsThePress)
{
    CButton* button = MakeButton();
    SendMouse(wxEVT_LEFT_DOWN, button, 5, 5);
    ASSERT_TRUE(button->HasCapture());
    // As when the system takes the mouse away: the capture is gone, then the window hears of it.
    button->ReleaseMouse();
    wxMouseCaptureLostEvent lost(button->GetId());
    button->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(button->IsPressed());
    // The button no longer counts as pressed, so this late release must be treated like one
    // without a press.
    SendMouse(wxEVT_LEFT_UP, button, 5, 5);
    EXPECT_TRUE(m_clicks.empty());
}

TEST_F(ButtonTest, DestroyedWhilePressedGivesTheMouseBack)
{
    CButton* button = MakeButton();
    SendMouse(wxEVT_LEFT_DOWN, button, 5, 5);
    ASSERT_TRUE(button->HasCapture());
    // The destructor has to give up the capture itself; otherwise the mouse would stay tied to a
    // window that no longer exists.
    delete button;
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}

TEST_F(ButtonTest, DisabledButtonIsInert)
{
    RegisterStateSkins("t_inert");
    CButton* button = MakeButton(CButton::FLAG_OVER_IMAGE, "t_inert");
    EXPECT_TRUE(button->Disable());
    // The return value tells whether the state changed: Disable() above changed it, a second
    // disabling does not.
    EXPECT_FALSE(button->Enable(false)) << "no change, nothing done";
    SendMouse(wxEVT_ENTER_WINDOW, button);
    SendMouse(wxEVT_LEFT_DOWN, button, 5, 5);
    SendMouse(wxEVT_LEFT_UP, button, 5, 5);
    EXPECT_TRUE(m_clicks.empty());
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->IsMouseOver());

    button->Enable();
    // No new enter event is sent after enabling, so a press must work without the button knowing
    // that the mouse is over it.
    SendMouse(wxEVT_LEFT_DOWN, button, 5, 5);
    SendMouse(wxEVT_LEFT_UP, button, 5, 5);
    EXPECT_EQ(m_clicks.size(), 1u);
}

TEST_F(ButtonTest, HoverSwapsTheImage)
{
    RegisterStateSkins("t_hover");
    CButton* button = MakeButton(CButton::FLAG_OVER_IMAGE, "t_hover");
    EXPECT_EQ(SkinColour(button), RED);
    SendMouse(wxEVT_ENTER_WINDOW, button);
    EXPECT_EQ(SkinColour(button), GREEN);
    SendMouse(wxEVT_LEAVE_WINDOW, button);
    EXPECT_EQ(SkinColour(button), RED);
}

TEST_F(ButtonTest, FlagsChooseTheStateImage)
{
    RegisterStateSkins("t_states");
    struct Case
    {
        long flags;
        bool enabled;
        bool hovered;
        wxColour expected;
    };
    const Case cases[] = {
        {0, true, true, RED},                               // no over image without flag 2
        {CButton::FLAG_OVER_IMAGE, false, true, RED},       // a disabled button shows no hover
        {CButton::FLAG_DISABLED_IMAGE, false, false, BLUE}, // flag 1: the disabled image
        {0, false, false, RED},                             // without flag 1 the normal one
        {CButton::FLAG_NO_SKIN | CButton::FLAG_OVER_IMAGE, true, true, *wxWHITE}, // flag 8: no skin at all
    };
    for (const Case& c : cases)
    {
        CButton* button = MakeButton(c.flags, "t_states");
        // The hover comes first and the disabling after it, so the second row shows that a button
        // disabled under the mouse goes back to its normal image.
        SendMouse(wxEVT_ENTER_WINDOW, button);
        button->Enable(c.enabled);
        EXPECT_EQ(SkinColour(button), c.expected) << "flags " << c.flags << " enabled " << c.enabled;
        // All buttons of this loop share one position, so each is removed before the next one is
        // made.
        button->Destroy();
    }
}

TEST_F(ButtonTest, MissingSkinDrawsAPlainButton)
{
    CButton* button = MakeButton(CButton::FLAG_OVER_IMAGE, "t_not_registered");
    const wxColour colour = SkinColour(button);
    // White is the background of the drawing, so any other colour shows that the button painted
    // something despite the missing skin.
    EXPECT_NE(colour, *wxWHITE);
    SendMouse(wxEVT_ENTER_WINDOW, button);
    EXPECT_NE(SkinColour(button), colour) << "the plain look shows hover too";
}

TEST_F(ButtonTest, SetBitmapReplacesOnlyTheImageFlags)
{
    RegisterStateSkins("t_rebitmap");
    CButton* button = MakeButton(CButton::FLAG_LEFT_ALIGNED | CButton::FLAG_NO_SKIN, "t_missing");
    // Of the old flags only the left alignment survives. FLAG_NO_SKIN is an image flag and is
    // cleared because the new set lacks it; FLAG_HOVER_FRAME is passed but is not an image flag,
    // so it is ignored.
    button->SetBitmap("t_rebitmap", VK::NullRect, CButton::FLAG_OVER_IMAGE | CButton::FLAG_HOVER_FRAME);
    EXPECT_EQ(button->GetFlags(), CButton::FLAG_LEFT_ALIGNED | CButton::FLAG_OVER_IMAGE);
    EXPECT_EQ(button->GetSkinName(), "t_rebitmap");
    SendMouse(wxEVT_ENTER_WINDOW, button);
    EXPECT_EQ(SkinColour(button), GREEN);
}

TEST_F(ButtonTest, WheelReachesTheScrolledPanel)
{
    auto* scrolled =
        new CScrolledBackgroundPanel(m_pFrame, wxID_ANY, CScrolledBackgroundPanel::PLAIN_BACKGROUND,
                                     VK::NullRect, wxPoint(0, 0), wxSize(200, 100));
    int wheels = 0;
    scrolled->Bind(wxEVT_MOUSEWHEEL, [&](wxMouseEvent&) { ++wheels; });
    auto* button = new CButton(scrolled, wxID_ANY, "In a list", "", VK::NullRect, wxPoint(5, 5));
    SendMouse(wxEVT_MOUSEWHEEL, button);
    // Exactly one: the wheel event must neither stop at the button nor reach the panel twice.
    EXPECT_EQ(wheels, 1);
}

TEST_F(ButtonTest, EnterAndLeaveReachTheHoverHandler)
{
    // Writes into a string of the test, because the button takes ownership of the handler and the
    // test keeps no access to it.
    struct Recorder : CPopupPreviewHandlerBase
    {
        std::string* log;
        explicit Recorder(std::string* l) : log(l) {}
        void OnEnter() override { *log += "enter "; }
        void OnExit() override { *log += "exit "; }
    };
    std::string log;
    CButton* button = MakeButton();
    EXPECT_EQ(button->GetPopupPreviewHandler(), nullptr);
    SendMouse(wxEVT_ENTER_WINDOW, button); // no handler: nothing to call
    button->SetPopupPreviewHandler(std::make_unique<Recorder>(&log));
    SendMouse(wxEVT_ENTER_WINDOW, button);
    SendMouse(wxEVT_LEAVE_WINDOW, button);
    EXPECT_EQ(log, "enter exit ");
}

TEST_F(ButtonTest, OpenPopupFreezesHoverOfButtonsWithDisabledImage)
{
    // This switch is shared by all buttons and not tied to one window, so it has to be set back
    // before the test ends or later hover tests would see an open popup.
    PopupList::SetShown(true);
    CButton* frozen = MakeButton(CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE);
    CButton* free = MakeButton(CButton::FLAG_OVER_IMAGE);
    SendMouse(wxEVT_ENTER_WINDOW, frozen);
    SendMouse(wxEVT_ENTER_WINDOW, free);
    EXPECT_FALSE(frozen->IsMouseOver());
    EXPECT_TRUE(free->IsMouseOver());
    PopupList::SetShown(false);
    // Closing the popup does not bring the hover back by itself in this test; a new enter event is
    // sent before the state is checked.
    SendMouse(wxEVT_ENTER_WINDOW, frozen);
    EXPECT_TRUE(frozen->IsMouseOver());
}

TEST_F(ButtonTest, PaintsBitmapTextFrameExtraInThisOrder)
{
    // Replaces the four drawing steps with notes of their names, so only the order in which
    // DoPaint calls them is left. That order matters because later steps draw over earlier ones.
    struct Recording : CButton
    {
        using CButton::CButton;
        std::string order;
        void DrawButtonBitmap(wxDC&) override { order += "bitmap "; }
        void DrawButtonText(wxDC&) override { order += "text "; }
        void DrawButtonFrame(wxDC&) override { order += "frame "; }
        void DrawButtonExtra(wxDC&) override { order += "extra"; }
    };
    auto* button = new Recording(m_pParent, wxID_ANY, "x", "", VK::NullRect);
    Render(wxSize(10, 10), [&](wxMemoryDC& dc) { button->DoPaint(dc, {0, 0}); });
    EXPECT_EQ(button->order, "bitmap text frame extra");
}

TEST_F(ButtonTest, FitsTheLabelPlusMargins)
{
    auto* button = new CButton(m_pParent, wxID_ANY, "Some label", "", VK::NullRect);
    const wxSize text = button->GetTextRectSize();
    EXPECT_GT(text.x, 0);
    // Without a given size the button fits its text, with default margins that add 24 pixels in
    // width and 10 in height.
    EXPECT_EQ(button->GetClientSize(), wxSize(text.x + 24, text.y + 10));

    // A margin of -1 keeps the default of that side. The width therefore adds 1 + 3 = 4, while the
    // height still adds 10.
    button->SetTextMargins(VK::Rect{1, -1, 3, -1});
    EXPECT_EQ(button->GetClientSize(), wxSize(text.x + 4, text.y + 10));

    auto* fixed =
        new CButton(m_pParent, wxID_ANY, "Some label", "", VK::NullRect, wxDefaultPosition, wxSize(30, -1));
    EXPECT_EQ(fixed->GetClientSize().x, 30);
    // The fixed width of 30 is now only a lower limit, so the button grows to the width its label
    // needs with the default margins.
    fixed->SetFlags(CButton::FLAG_GROW_FIXED_WIDTH);
    EXPECT_EQ(fixed->GetClientSize().x, text.x + 24);
}

TEST_F(ButtonTest, EllipsisShortensALabelToTheFixedWidth)
{
    auto* button = new CButton(m_pParent, wxID_ANY, "A label far too long for this button", "", VK::NullRect,
                               wxDefaultPosition, wxSize(90, -1), CButton::FLAG_ELLIPSIS);
    EXPECT_TRUE(button->GetDisplayLabel().EndsWith("..."));
    // The 90 pixels less the 24 of the default side margins leave 66 for the shortened text.
    EXPECT_LE(button->GetTextRectSize().x, 90 - 24);
    EXPECT_EQ(button->GetLabel(), "A label far too long for this button");
    // The shortened text is worked out again from each new label, so a label that fits shows
    // without dots.
    button->SetLabel("Short");
    EXPECT_EQ(button->GetDisplayLabel(), "Short");
}

TEST_F(ButtonTest, DisabledTextIsHalfwayToTheBackground)
{
    m_pParent->SetBackgroundColour(wxColour(200, 200, 200));
    CButton* button = MakeButton();
    button->SetForegroundColour(wxColour(0, 100, 50));
    button->SetMouseOverTextColor(wxColour(1, 2, 3));
    EXPECT_EQ(button->GetTextColour(), wxColour(0, 100, 50));
    SendMouse(wxEVT_ENTER_WINDOW, button);
    EXPECT_EQ(button->GetTextColour(), wxColour(1, 2, 3));
    button->Disable();
    // Each channel is the mean of text and background: (0 + 200) / 2 = 100, (100 + 200) / 2 = 150,
    // (50 + 200) / 2 = 125. The normal text colour is used for this, although the mouse was over
    // the button when it was disabled.
    EXPECT_EQ(button->GetTextColour(), wxColour(100, 150, 125));
    // With this flag a disabled button shows its normal text colour without any blending.
    button->SetFlags(CButton::FLAG_KEEP_TEXT_COLOR);
    EXPECT_EQ(button->GetTextColour(), wxColour(0, 100, 50));
}
