/*
 * Exercises the picture panel from which four movable points pick colours. Tests place the points
 * directly, set a generated picture, then send mouse events or call GetColors and compare points,
 * hover index, colours and signals. Hovering comes before dragging: a point has to be hovered
 * before a move with the button down can carry it along. Most tests send synthetic events to the
 * panel, while the double-click test uses real pointer input and therefore needs the panel painted
 * on screen.
 */
#include "SchemeGuiFixture.h"

#include "color/SignalEvent.h"
#include "color/scheme/ui/SchemeImagePanel.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"

namespace
{
using ImagePanel = CColorSchemePanel2::ImagePanel;

class SchemeImagePanelTest : public SchemeGuiTest
{
protected:
    void SetUp() override
    {
        SchemeGuiTest::SetUp();
        m_pPanel = new ImagePanel(m_pReceiver, wxPoint(10, 10), wxSize(240, 320), wxSize(240, 320));
    }
    // A picture whose every pixel tells its position: red x, green y.
    static wxBitmap Gradient(int width, int height)
    {
        // Blue stays at 7 so that pixel (0, 0) differs from the black read outside a picture. Red
        // and green wrap at 256, so row 300 has green 44.
        wxImage image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.SetRGB(x, y, x % 256, y % 256, 7);
        return wxBitmap(image);
    }
    void Move(int x, int y) { SendMouse(wxEVT_MOTION, m_pPanel, x, y); }
    void Points(std::initializer_list<wxPoint> points)
    {
        // Writes the array from index 0 without any event or signal. There is no bounds check, so
        // a caller may pass no more points than m_points holds; the tests pass four.
        int i = 0;
        for (const wxPoint& p : points)
            m_pPanel->m_points[i++] = p;
    }

    ImagePanel* m_pPanel = nullptr;
};
} // namespace

TEST_F(SchemeImagePanelTest, PicturesAreCentreCroppedNeverScaled)
{
    struct Case
    {
        wxSize picture;
        wxSize shown;
        wxColour topLeft; // red: x, green: y of the picture's pixel there
    };
    // Half of the surplus is cut from each side, per axis: 300 x 500 loses (300 - 240) / 2 = 30
    // columns and (500 - 320) / 2 = 90 rows before the first shown pixel. In the last case just
    // the width is too large, so x starts at 5 and y at 0.
    const Case cases[] = {
        {{300, 500}, {240, 320}, {30, 90, 7}},
        {{100, 100}, {100, 100}, {0, 0, 7}},
        {{240, 400}, {240, 320}, {0, 40, 7}},
        {{250, 200}, {240, 200}, {5, 0, 7}},
    };
    for (const Case& c : cases)
    {
        m_pPanel->SetBitmap(Gradient(c.picture.x, c.picture.y));
        EXPECT_EQ(m_pPanel->m_bitmap.GetSize(), c.shown);
        wxColour colours[4];
        // With the points at the origin, GetColors returns the top-left pixel of the cropped
        // picture, which reveals the crop offset.
        Points({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
        m_pPanel->GetColors(colours);
        EXPECT_EQ(colours[0], c.topLeft) << c.picture.x << "x" << c.picture.y;
    }
}

TEST_F(SchemeImagePanelTest, NullPictureShowsTheDefaultForTheScreen)
{
    EXPECT_EQ(ImagePanel::DefaultPictureName({176, 220}), "default_image_176x220");
    EXPECT_EQ(ImagePanel::DefaultPictureName({101, 80}), "default_image_101x80");
    EXPECT_EQ(ImagePanel::DefaultPictureName({360, 640}), "default_image_240x320");
    // A small picture goes in first, so the 240 x 320 size seen at the end can come only from the
    // default having replaced it.
    m_pPanel->SetBitmap(Gradient(50, 50));
    m_pPanel->SetBitmap(wxNullBitmap);
    ASSERT_TRUE(m_pPanel->m_defaultBitmap.IsOk());
    EXPECT_EQ(m_pPanel->m_bitmap.GetSize(), wxSize(240, 320));
}

TEST_F(SchemeImagePanelTest, ColoursAreTheSinglePixelsUnderThePoints)
{
    m_pPanel->SetBitmap(Gradient(240, 320));
    Points({{0, 0}, {10, 20}, {239, 255}, {100, 300}});
    wxColour colours[4];
    m_pPanel->GetColors(colours);
    EXPECT_EQ(colours[0], wxColour(0, 0, 7));
    EXPECT_EQ(colours[1], wxColour(10, 20, 7));
    EXPECT_EQ(colours[2], wxColour(239, 255, 7));
    EXPECT_EQ(colours[3], wxColour(100, 300 % 256, 7));
}

TEST_F(SchemeImagePanelTest, PointOutsideASmallerPictureReadsBlack)
{
    // The points are set before the picture on purpose: loading a 100 x 100 picture does not pull
    // (200, 300) back inside it.
    Points({{200, 300}, {5, 5}, {5, 5}, {5, 5}});
    m_pPanel->SetBitmap(Gradient(100, 100));
    wxColour colours[4];
    m_pPanel->GetColors(colours);
    EXPECT_EQ(colours[0], *wxBLACK);
    EXPECT_EQ(colours[1], wxColour(5, 5, 7));
}

TEST_F(SchemeImagePanelTest, HoverTakesTheLowerIndexAndSticks)
{
    m_pPanel->SetBitmap(Gradient(240, 320));
    // Points 1 and 2 are 4 pixels apart, so (52, 50) is 2 away from both and the tie goes to the
    // lower index.
    Points({{100, 100}, {50, 50}, {54, 50}, {70, 50}});
    Move(52, 50); // between points 1 and 2
    EXPECT_EQ(m_pPanel->m_hoverIndex, 1);
    Move(70, 50); // straight onto point 3: point 1 stays hovered
    EXPECT_EQ(m_pPanel->m_hoverIndex, 1);
    Move(0, 50); // on the picture's edge: ignored
    EXPECT_EQ(m_pPanel->m_hoverIndex, 1);
    Move(150, 150);
    EXPECT_EQ(m_pPanel->m_hoverIndex, -1);
    EXPECT_FALSE(m_pPanel->m_isHovering);
    // Passing from point 1 to point 3 adds no signal; there is one for the start of hovering and
    // one for its end.
    EXPECT_EQ(m_pReceiver->signals, (std::vector<int>{SIGNAL_MOUSE_OVER, SIGNAL_MOUSE_OUT}));
}

TEST_F(SchemeImagePanelTest, HitDistanceIsTruncatedToFivePixels)
{
    m_pPanel->SetBitmap(Gradient(240, 320));
    Points({{100, 100}, {200, 200}, {200, 200}, {200, 200}});
    struct Case
    {
        wxPoint at;
        int hover;
    };
    // 3,4 is 5 away; 4,4 is 5.66, truncated to 5; 5,3 is 5.83; 6,0 is 6.
    for (const Case& c :
         {Case{{103, 104}, 0}, Case{{104, 104}, 0}, Case{{105, 103}, 0}, Case{{106, 100}, -1}})
    {
        // (150, 150) is about 70 pixels from every point, so it clears the hover and no case
        // inherits a hit from the one before.
        Move(150, 150);
        Move(c.at.x, c.at.y);
        EXPECT_EQ(m_pPanel->m_hoverIndex, c.hover) << c.at.x << "," << c.at.y;
    }
}

TEST_F(SchemeImagePanelTest, DragMovesThePointAndAsksForColoursOnce)
{
    m_pPanel->SetBitmap(Gradient(240, 320));
    Points({{100, 100}, {10, 10}, {20, 20}, {30, 30}});
    // Hovers point 0, about 1.4 pixels away, so that the press that follows has a point to take
    // hold of.
    Move(101, 101);
    SendMouse(wxEVT_LEFT_DOWN, m_pPanel, 101, 101);
    Move(120, 130);
    Move(140, 150);
    Move(260, 150); // outside the picture: the point stays at its last place inside
    EXPECT_EQ(m_pPanel->m_points[0], wxPoint(140, 150));
    // The colour request arrives through the event loop, not during the moves. After the wait, the
    // flush gives a surplus request the chance to show up, so the comparison proves that two moves
    // inside the picture led to just one.
    ASSERT_TRUE(RunUntil([this] { return m_pReceiver->signals.size() >= 2; }));
    FlushEvents();
    EXPECT_EQ(m_pReceiver->signals, (std::vector<int>{SIGNAL_MOUSE_OVER, SIGNAL_UPDATE_COLORS}));
    SendMouse(wxEVT_LEFT_UP, m_pPanel, 140, 150);
    // The button is up again, so this move must not carry the point along.
    Move(160, 160);
    EXPECT_EQ(m_pPanel->m_points[0], wxPoint(140, 150));
}

// A person who clicks a point and at once grabs it again to drag it: the toolkit reports the second press
// as a double click, which takes hold of the point like any press.
TEST_F(SchemeImagePanelTest, AQuickSecondPressDragsThePoint)
{
    // These helpers are named objects, not temporaries, so they last until the end of the test.
    const RealInput::PointerReturn pointerReturns;
    const RealInput::DoubleClickTime quick(60000);
    m_pPanel->SetBitmap(Gradient(240, 320));
    Points({{100, 100}, {10, 10}, {20, 20}, {30, 30}});
    ASSERT_TRUE(OnScreen::Painted({m_pPanel}));
    // Created before the first click so that it is there for both presses.
    const RealInput::DoubleClicksHeard doubleClicks;
    RealInput::ClickAt(RealInput::OnScreen(m_pPanel, wxPoint(101, 101)));
    wxUIActionSimulator hand;
    // The pointer has not moved since the click, so this press lands on the same spot. The count
    // checked next proves that the drag really began with a double click; without it an ordinary
    // press would pass the test too.
    hand.MouseDown();
    RealInput::Delivered();
    EXPECT_EQ(doubleClicks.Count(), 1) << "the second press came as a double click";
    RealInput::MoveTo(RealInput::OnScreen(m_pPanel, wxPoint(120, 130)));
    RealInput::MoveTo(RealInput::OnScreen(m_pPanel, wxPoint(140, 150)));
    hand.MouseUp();
    RealInput::Delivered();
    EXPECT_EQ(m_pPanel->m_points[0], wxPoint(140, 150));
}

TEST_F(SchemeImagePanelTest, ReleaseElsewhereLeavesTheButtonDown)
{
    m_pPanel->SetBitmap(Gradient(240, 320));
    Points({{100, 100}, {10, 10}, {20, 20}, {30, 30}});
    // No point is near (200, 200), so this press takes hold of nothing and merely leaves the
    // button marked as down.
    SendMouse(wxEVT_LEFT_DOWN, m_pPanel, 200, 200);
    // Released outside the panel: it never hears of it, so hovering a point then drags it.
    Move(100, 100);
    Move(110, 112);
    EXPECT_EQ(m_pPanel->m_points[0], wxPoint(110, 112));
}

TEST_F(SchemeImagePanelTest, MarkersRingHoveredAndHighlightedPoints)
{
    // A plain dark blue picture differs from both marker colours, so each probe tells outline from
    // picture.
    m_pPanel->SetBitmap(wxBitmap(SolidImage(240, 320, wxColour(0, 0, 120))));
    Points({{50, 50}, {150, 150}, {50, 250}, {150, 250}});
    m_pPanel->m_highlightIndex = 1;
    const wxImage picture = OffScreen(m_pPanel);
    // Outlines are centred on the point, so their left edges lie half their size away: 50 - 5 = 45
    // for white, 50 - 4 = 46 for black and 150 - 7 = 143 for the ring. The probe at 43 is where
    // point 0 would have its ring.
    EXPECT_EQ(PixelAt(picture, 45, 50), *wxWHITE);            // 10 x 10 white outline
    EXPECT_EQ(PixelAt(picture, 46, 50), *wxBLACK);            // 8 x 8 black outline
    EXPECT_EQ(PixelAt(picture, 43, 50), wxColour(0, 0, 120)); // no ring: not hovered
    EXPECT_EQ(PixelAt(picture, 143, 150), *wxWHITE);          // the 14 x 14 ring of the highlighted point
    EXPECT_EQ(PixelAt(picture, 50, 50), wxColour(0, 0, 120)); // the pixel itself stays visible
}

TEST_F(SchemeImagePanelTest, PictureTypeComesFromTheExactExtension)
{
    struct Case
    {
        const char* extension;
        wxBitmapType type;
    };
    // Extensions are given without a dot. Spellings wholly in lower or upper case are recognised
    // here, while mixed ones such as "Jpg" give the invalid type, just as the unsupported "tif"
    // does.
    const Case cases[] = {{"jpg", wxBITMAP_TYPE_JPEG},    {"JPEG", wxBITMAP_TYPE_JPEG},
                          {"Jpg", wxBITMAP_TYPE_INVALID}, {"png", wxBITMAP_TYPE_PNG},
                          {"GIF", wxBITMAP_TYPE_GIF},     {"bmp", wxBITMAP_TYPE_BMP},
                          {"Png", wxBITMAP_TYPE_INVALID}, {"tif", wxBITMAP_TYPE_INVALID}};
    for (const Case& c : cases)
        EXPECT_EQ(ImagePanel::PictureType(c.extension), c.type) << c.extension;
}
