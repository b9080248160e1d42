/*
 * Drives a skinned button with real pointer, press and focus input and checks its state, the
 * pixels on screen and the click events it sends. Which states it can enter depends on the image
 * flags given at creation: without the matching image it stays in the state it had. Label tests
 * replace the text measuring function with a fixed one, so their numbers hold on any machine. The
 * fixture records clicks in m_clicks, and Settle lets pending events run before a check.
 */
#include "SkinnedFixture.h"

#include "widgets/PopupList.h"
#include "widgets/TextMeasure.h"
#include "widgets/skinned/GuiButton.h"

#include <wx/textctrl.h>

#include <memory>

namespace
{
const long ALL_IMAGES = GuiButton::IMAGE_NORMAL | GuiButton::IMAGE_DISABLED | GuiButton::IMAGE_OVER |
                        GuiButton::IMAGE_FOCUSED;

class GuiButtonTest : public SkinnedTest
{
protected:
    // The extent function is static and outlives the test, so it is reset here; otherwise later
    // tests would measure with the fixed widths.
    void TearDown() override
    {
        TextMeasure::SetExtentFunction({});
        SkinnedTest::TearDown();
    }

    // Places the button at (40, 40) with 120 x 30 pixels, which the coordinates in the tests rely
    // on. Events are copied into m_clicks, so they can be examined after the handler has returned.
    GuiButton* MakeButton(long flags, const wxString& label = wxString(),
                          GuiBackgroundProvider* provider = nullptr)
    {
        auto* button = new GuiButton(m_pFrame, 321, "test_button", provider, label, "tip", wxPoint(40, 40),
                                     wxSize(120, 30), flags);
        button->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { m_clicks.push_back(event); });
        RealInput::Settle();
        return button;
    }

    // Text measures 10 pixels a character and 13 a line, whatever the fonts installed.
    static void MeasureTenPixelsACharacter()
    {
        TextMeasure::SetExtentFunction([](const wxWindow*, const wxString& text, const wxFont&)
                                       { return wxSize(static_cast<int>(text.length()) * 10, 13); });
    }

    std::vector<wxCommandEvent> m_clicks;
};

// Counts through pointers to the test's own integers, because the button takes over the handler
// and the test cannot ask it afterwards.
class CountingHandler : public CPopupPreviewHandlerBase
{
public:
    CountingHandler(int* entered, int* left) : m_entered(entered), m_left(left) {}
    void OnEnter() override { ++*m_entered; }
    void OnExit() override { ++*m_left; }

private:
    int* m_entered;
    int* m_left;
};

// In the button's own coordinates: the middle of its 120 x 30 pixels, and a point 80 pixels past
// its right edge.
const wxPoint INSIDE(60, 15);
const wxPoint OUTSIDE(200, 15);
} // namespace

TEST_F(GuiButtonTest, TheMouseOverImageFollowsThePointer)
{
    GuiButton* button = MakeButton(ALL_IMAGES);
    EXPECT_EQ(PixelAt(ScreenImage(button), 5, 5), TestSkins::BUTTON_NORMAL);
    RealInput::MoveTo(button, INSIDE);
    EXPECT_EQ(button->GetState(), GuiButton::STATE_OVER);
    EXPECT_EQ(PixelAt(ScreenImage(button), 5, 5), TestSkins::BUTTON_OVER);
    RealInput::MoveTo(button, OUTSIDE);
    EXPECT_EQ(button->GetState(), GuiButton::STATE_NORMAL);
    EXPECT_EQ(PixelAt(ScreenImage(button), 5, 5), TestSkins::BUTTON_NORMAL);
}

TEST_F(GuiButtonTest, WithoutTheImageOrWhileAPopUpIsShownTheStateStaysNormal)
{
    GuiButton* plain = MakeButton(GuiButton::IMAGE_NORMAL);
    RealInput::MoveTo(plain, INSIDE);
    EXPECT_EQ(plain->GetState(), GuiButton::STATE_NORMAL);
    // The next button is created in the same place, so the pointer has to leave first for the
    // later move to be a real enter.
    RealInput::MoveTo(plain, OUTSIDE);

    GuiButton* button = MakeButton(ALL_IMAGES);
    PopupList::SetShown(true);
    RealInput::MoveTo(button, INSIDE);
    EXPECT_EQ(button->GetState(), GuiButton::STATE_NORMAL);
}

TEST_F(GuiButtonTest, TheHoverPreviewHandlerHearsEveryEnterAndLeave)
{
    int entered = 0, left = 0;
    GuiButton* button = MakeButton(GuiButton::IMAGE_NORMAL);
    button->SetPopupPreviewHandler(std::make_unique<CountingHandler>(&entered, &left));
    // Neither the disabled state nor the lack of a mouse-over image may silence the handler.
    button->Disable();
    RealInput::MoveTo(button, INSIDE);
    RealInput::MoveTo(button, OUTSIDE);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
}

TEST_F(GuiButtonTest, FocusShowsTheFocusedImageOnlyWhenThereIsOne)
{
    // The field gives the focus somewhere to go, so that the button really loses it.
    auto* field = new wxTextCtrl(m_pFrame, wxID_ANY, "", wxPoint(200, 200));
    GuiButton* button = MakeButton(ALL_IMAGES);
    button->SetFocus();
    RealInput::Settle();
    EXPECT_EQ(button->GetState(), GuiButton::STATE_FOCUSED);
    field->SetFocus();
    RealInput::Settle();
    EXPECT_EQ(button->GetState(), GuiButton::STATE_NORMAL);

    GuiButton* plain = MakeButton(GuiButton::IMAGE_NORMAL);
    plain->SetFocus();
    RealInput::Settle();
    EXPECT_EQ(plain->GetState(), GuiButton::STATE_NORMAL);
}

TEST_F(GuiButtonTest, EnablingSwitchesTheDisabledImage)
{
    GuiButton* button = MakeButton(ALL_IMAGES);
    // Enable returns the state that was asked for, whereas wxWindow::Enable tells whether anything
    // changed.
    EXPECT_FALSE(button->Enable(false));
    EXPECT_EQ(button->GetState(), GuiButton::STATE_DISABLED);
    // The disabled state is the button's own. The window goes on receiving mouse input, which is
    // why a disabled button can still report hovering and capture the mouse.
    EXPECT_TRUE(button->IsEnabled()) << "the window itself stays enabled";
    EXPECT_EQ(PixelAt(ScreenImage(button), 5, 5), TestSkins::BUTTON_DISABLED);
    EXPECT_TRUE(button->Enable(true));
    EXPECT_EQ(button->GetState(), GuiButton::STATE_NORMAL);
}

TEST_F(GuiButtonTest, DisabledWithoutADisabledImageTheButtonKeepsItsState)
{
    GuiButton* button = MakeButton(GuiButton::IMAGE_NORMAL | GuiButton::IMAGE_OVER);
    RealInput::MoveTo(button, INSIDE);
    button->Disable();
    RealInput::MoveTo(button, OUTSIDE);
    // Without a disabled image the button stays in STATE_OVER when disabled, and the leave is
    // ignored. Enabling it must therefore reset the state, or it would look hovered with the
    // pointer elsewhere.
    EXPECT_EQ(button->GetState(), GuiButton::STATE_OVER) << "leaving changes nothing while disabled";
    button->Enable();
    EXPECT_EQ(button->GetState(), GuiButton::STATE_NORMAL);
}

TEST_F(GuiButtonTest, APressAndAReleaseInsideClickOnce)
{
    GuiButton* button = MakeButton(ALL_IMAGES);
    RealInput::Click(button, INSIDE);
    ASSERT_EQ(m_clicks.size(), 1u);
    EXPECT_EQ(m_clicks[0].GetId(), 321);
    EXPECT_EQ(m_clicks[0].GetEventObject(), button);
    EXPECT_FALSE(button->HasCapture());
}

TEST_F(GuiButtonTest, AReleaseOutsideOrOnADisabledButtonDoesNotClick)
{
    GuiButton* button = MakeButton(ALL_IMAGES);
    RealInput::Press(button, INSIDE);
    // The capture is what brings the release to the button after the pointer has left it. That
    // release must free the mouse even though it does not count as a click.
    EXPECT_TRUE(button->HasCapture());
    RealInput::MoveTo(button, OUTSIDE);
    RealInput::Release();
    EXPECT_FALSE(button->HasCapture());

    button->Disable();
    RealInput::Press(button, INSIDE);
    EXPECT_TRUE(button->HasCapture()) << "a disabled button still takes the mouse";
    RealInput::Release();
    EXPECT_FALSE(button->HasCapture());
    EXPECT_TRUE(m_clicks.empty());
}

TEST_F(GuiButtonTest, AClickDoesNotTakeTheFocus)
{
    auto* field = new wxTextCtrl(m_pFrame, wxID_ANY, "", wxPoint(200, 200));
    // The field has the focus before the button is pressed, so any change made by the click would
    // show.
    field->SetFocus();
    RealInput::Settle();
    GuiButton* button = MakeButton(ALL_IMAGES);
    RealInput::Click(button, INSIDE);
    EXPECT_EQ(m_clicks.size(), 1u);
    EXPECT_EQ(wxWindow::FindFocus(), field);
}

TEST_F(GuiButtonTest, FitSizesTheButtonToItsLabel)
{
    MeasureTenPixelsACharacter();
    const struct
    {
        const char* label;
        int width, labelX;
    } cases[] = {
        {"four", 98, 29}, // 40 + 12 is less than the smallest width
        {"ten chars!", 112, 6},
    };
    // The width is the text plus 12, but at least 98, and the label is centred in it. "four" needs
    // 40 + 12 = 52, so it gets 98 and starts at (98 - 40) / 2 = 29; ten characters give 112 and
    // (112 - 100) / 2 = 6. The label rectangle keeps its old 120 x 30 size.
    for (const auto& c : cases)
    {
        GuiButton* button = MakeButton(GuiButton::IMAGE_NORMAL, c.label);
        button->Fit();
        EXPECT_EQ(button->GetClientSize(), wxSize(c.width, 30)) << c.label;
        EXPECT_EQ(button->GetLabelRect(), wxRect(c.labelX, 0, 120, 30)) << c.label;
    }
}

TEST_F(GuiButtonTest, TheLabelIsPlacedByTheAlignmentsInItsRectangle)
{
    GuiButton* button = MakeButton(GuiButton::IMAGE_NORMAL);
    button->SetLabelRect(10, 20, 100, 40);
    button->SetVerticalLabelAlignmentCenter(3);
    const struct
    {
        int horizontal, vertical;
        wxPoint at;
    } cases[] = {
        {wxALIGN_LEFT, wxALIGN_TOP, {10, 20}},
        {wxALIGN_RIGHT, wxALIGN_BOTTOM, {10 + 100 - 1 - 30, 20 + 40 - 1 - 13}},
        {wxALIGN_CENTER, wxALIGN_CENTER, {10 + 35, 20 + 13 + 3}},
        {wxALIGN_CENTER_HORIZONTAL, wxALIGN_CENTER_VERTICAL, {0, 0}},
        {wxALIGN_BOTTOM, wxALIGN_RIGHT, {0, 0}},
    };
    // Centred, a 30 x 13 text in the 100 x 40 rectangle starts at 10 + 70 / 2 = 45 and 20 + 27 / 2
    // + 3 = 36; the extra 3 counts for vertical centring alone. Flags the button does not
    // recognise for a direction, such as wxALIGN_CENTER_HORIZONTAL or the swapped pair, give 0
    // instead of the rectangle's corner.
    for (const auto& c : cases)
    {
        button->SetHorizontalLabelAlignment(c.horizontal);
        button->SetVerticalLabelAlignment(c.vertical);
        EXPECT_EQ(button->GetLabelPosition(30, 13), c.at) << c.horizontal << " / " << c.vertical;
    }
}

TEST_F(GuiButtonTest, SetLabelPositionRunsTheLabelToTheFarCorner)
{
    GuiButton* button = MakeButton(GuiButton::IMAGE_NORMAL);
    button->SetHorizontalLabelAlignment(wxALIGN_CENTER);
    button->SetLabelPosition(wxPoint(10, 5));
    // The size is 120 - 10 + 1 by 30 - 5 + 1. Setting a position also replaces the centred
    // alignment by left, since the label would otherwise not start at that point.
    EXPECT_EQ(button->GetLabelRect(), wxRect(10, 5, 111, 26));
    EXPECT_EQ(button->GetHorizontalLabelAlignment(), wxALIGN_LEFT);
    EXPECT_EQ(button->GetLabelPosition(), wxPoint(10, 5));
}

TEST_F(GuiButtonTest, WithoutImagesAButtonShowsItsBackgroundAndLabel)
{
    SolidProvider provider(TestSkins::GROUND);
    GuiButton* button = MakeButton(0, "label", &provider);
    EXPECT_EQ(PixelAt(ScreenImage(button), 115, 5), TestSkins::GROUND);
    // The provider is asked in the parent's coordinates: the button's place on the frame, not a
    // rectangle starting at (0, 0).
    EXPECT_EQ(provider.asked.back(), wxRect(40, 40, 120, 30));
}

TEST_F(GuiButtonTest, AButtonStaysUntilItsParentGoesAndKeepsItsSize)
{
    GuiButton* button = MakeButton(GuiButton::IMAGE_NORMAL);
    // Destroy reports success but leaves the window alive, so the pointer may still be used below.
    EXPECT_TRUE(button->Destroy());
    RealInput::Settle();
    EXPECT_TRUE(button->IsShown());
    button->SetSize(70, 25);
    // The new size also becomes the minimum size.
    EXPECT_EQ(button->GetMinSize(), wxSize(70, 25));
    EXPECT_EQ(button->GetStateImage(GuiButton::STATE_NORMAL).GetSize(), wxSize(70, 25))
        << "a size event rebuilds the images";
}
