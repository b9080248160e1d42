#include "support/ColorGuiFixture.h"

#include "color/ui/ColorWheelControl.h"

#include <cmath>

using ColorUtil::Hsb;

namespace
{
class ColorWheelControlTest : public ColorGuiTest
{
protected:
    void SetUp() override
    {
        ColorGuiTest::SetUp();
        m_pWheel =
            new ColorWheelControl(m_pReceiver, wxID_ANY, Hsb(0, 0, 100), wxSize(188, 188), wxPoint(10, 10));
    }

    // The control pixel of a wheel point.
    wxPoint At(double wx, double wy) const
    {
        int x, y;
        m_pWheel->ConvertToControlCoordinates(wx, wy, &x, &y);
        return wxPoint(x, y);
    }
    void Send(wxEventType type, const wxPoint& at) { SendMouse(type, m_pWheel, at.x, at.y); }
    wxImage Draw() const
    {
        return Render(m_pWheel->GetSize(), [this](wxDC& dc) { m_pWheel->Draw(dc); });
    }

    ColorWheelControl* m_pWheel = nullptr;
};
} // namespace

TEST_F(ColorWheelControlTest, PressOutsideTheDiscStartsNothing)
{
    Send(wxEVT_LEFT_DOWN, wxPoint(0, 0));
    Send(wxEVT_MOTION, At(50, 0));
    EXPECT_FALSE(m_pWheel->IsDragging());
    EXPECT_TRUE(m_pReceiver->colours.empty());
}

TEST_F(ColorWheelControlTest, PressReportsAtOnceAndDragFollowsThePointer)
{
    Send(wxEVT_LEFT_DOWN, At(0, 50));
    ASSERT_EQ(m_pReceiver->colours.size(), 1u);
    EXPECT_EQ(m_pReceiver->colours[0].colour, Hsb(90, 50, 100));
    EXPECT_EQ(m_pReceiver->colours[0].kind, NewColorEvent::CHANGE);
    EXPECT_EQ(m_pWheel->GetCursorPosition(), At(0, 50));

    // Past the rim the ring stays on the rim at the pointer's angle.
    Send(wxEVT_MOTION, At(-150, 0));
    EXPECT_EQ(m_pReceiver->colours.back().colour, Hsb(180, 100, 100));
    EXPECT_EQ(m_pWheel->GetCursorPosition(), At(-100, 0));

    // The release reports nothing and ends the drag.
    Send(wxEVT_LEFT_UP, At(0, 0));
    Send(wxEVT_MOTION, At(0, 20));
    EXPECT_EQ(m_pReceiver->colours.size(), 2u);
    EXPECT_FALSE(m_pWheel->IsDragging());
}

TEST_F(ColorWheelControlTest, StepToTheSameColourSendsNothing)
{
    Send(wxEVT_LEFT_DOWN, wxPoint(94, 94));
    EXPECT_TRUE(m_pReceiver->colours.empty()); // the centre of a white wheel is its colour already
    Send(wxEVT_LEFT_UP, wxPoint(94, 94));

    // After a fractional colour from outside, the first step reports even at the same place.
    m_pWheel->Update(Hsb(0, 0.4, 100));
    Send(wxEVT_LEFT_DOWN, wxPoint(94, 94));
    ASSERT_EQ(m_pReceiver->colours.size(), 1u);
    EXPECT_EQ(m_pReceiver->colours[0].colour, Hsb(0, 0, 100));
}

TEST_F(ColorWheelControlTest, ReportedColoursCarryTheRoundedBrightness)
{
    m_pWheel->Update(Hsb(0, 0, 42.6));
    EXPECT_EQ(m_pWheel->GetBrightness(), 43);
    Send(wxEVT_LEFT_DOWN, At(50, 0));
    EXPECT_EQ(m_pReceiver->colours.back().colour, Hsb(0, 50, 43));
}

TEST_F(ColorWheelControlTest, UpdateWithTheShownColourChangesNothing)
{
    m_pWheel->Update(Hsb(120, 30, 60));
    const wxObjectRefData* disc = m_pWheel->GetWheelBitmap().GetRefData();
    m_pWheel->Update(Hsb(120, 30, 60));
    EXPECT_EQ(m_pWheel->GetWheelBitmap().GetRefData(), disc);
    m_pWheel->Update(Hsb(121, 30, 60)); // a new hue alone redraws the disc too
    EXPECT_NE(m_pWheel->GetWheelBitmap().GetRefData(), disc);
    EXPECT_EQ(m_pWheel->GetCursorPosition(),
              At(30 * std::cos(121 * M_PI / 180), 30 * std::sin(121 * M_PI / 180)));
}

TEST_F(ColorWheelControlTest, RingIsBlackOnBrightDiscsAndWhiteOnDarkOnes)
{
    struct Case
    {
        double brightness;
        wxColour ring;
    };
    for (const Case& c : {Case{79.5, *wxBLACK}, Case{79.4, *wxWHITE}})
    {
        SCOPED_TRACE(c.brightness);
        m_pWheel->Update(Hsb(0, 0, c.brightness));
        const wxPoint centre = m_pWheel->GetCursorPosition();
        const wxImage image = Draw();
        EXPECT_EQ(PixelAt(image, centre.x + 3, centre.y), c.ring);
        EXPECT_EQ(PixelAt(image, centre.x + 2, centre.y + 2), c.ring);
    }
}

TEST_F(ColorWheelControlTest, RingLosesItsPixelsOffTheDisc)
{
    // On the rim at 45 degrees: the ring's pixel towards the centre stays, the one outward goes.
    m_pWheel->Update(Hsb(45, 100, 100));
    const wxPoint centre = m_pWheel->GetCursorPosition();
    const wxImage image = Draw();
    EXPECT_EQ(PixelAt(image, centre.x - 2, centre.y + 2), *wxBLACK);
    EXPECT_NE(PixelAt(image, centre.x + 2, centre.y - 2), *wxBLACK);
}
