/*
 * Builds picture controls with and without a frame and a click style, sends mouse events to the
 * control and to the child that holds the picture, and checks clicks, hover, frame images and
 * sizes. Test skins in distinct colours stand for the frame pieces, so a single pixel tells which
 * piece was drawn there; a second set in one colour stands for the lit frame. A frame adds 9
 * pixels on each side. The controls draw their frames from these pieces, so SetUp registers them
 * before a test makes its first control.
 */
#include "support/GuiFixture.h"

#include "widgets/PopupList.h"
#include "widgets/StaticBitmap.h"

#include <wx/dnd.h>
#include <wx/panel.h>

#include <memory>
#include <vector>

namespace
{
const wxColour CORNER(200, 0, 0);
const wxColour UPPER(0, 200, 0);
const wxColour LOWER(0, 0, 200);
const wxColour LEFT(200, 200, 0);
const wxColour RIGHT(0, 200, 200);
const wxColour OVER(250, 120, 0);
const wxColour PICTURE(40, 40, 40);

// Frame pieces whose colours tell them apart: corners 9 x 9 with a transparent outer pixel, upper and
// lower tiles 10 x 9 with a transparent last row, left and right tiles 9 x 10.
void RegisterFramePieces()
{
    // Skins are registered by name for the whole run, so later SetUp calls return early.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    auto piece = [](int w, int h, const wxColour& colour)
    {
        wxImage image = SolidImage(w, h, colour);
        // SetAlpha without an argument only allocates the channel; its bytes are undefined until
        // the fill below.
        image.SetAlpha();
        std::fill_n(image.GetAlpha(), w * h, 255);
        return image;
    };
    for (const wxString suffix : {"", "_over"})
    {
        const bool over = !suffix.empty();
        // One image serves all four corners, unturned, so its transparent pixel is at the top left
        // of each corner piece.
        wxImage corner = piece(9, 9, over ? OVER : CORNER);
        corner.SetAlpha(0, 0, 0);
        for (const char* name : {"upper_left", "upper_right", "lower_left", "lower_right"})
            RegisterTestSkin(wxString("gui_preview_") + name + suffix, corner);
        wxImage upper = piece(10, 9, over ? OVER : UPPER);
        // A transparent row at y 8, next to the picture, shows later whether alpha is copied and
        // not just colour.
        for (int x = 0; x < 10; ++x)
            upper.SetAlpha(x, 8, 0);
        RegisterTestSkin("gui_preview_upper" + suffix, upper);
        RegisterTestSkin("gui_preview_lower" + suffix, piece(10, 9, over ? OVER : LOWER));
        RegisterTestSkin("gui_preview_left" + suffix, piece(9, 10, over ? OVER : LEFT));
        RegisterTestSkin("gui_preview_right" + suffix, piece(9, 10, over ? OVER : RIGHT));
    }
}

// Writes true for an enter and false for an exit, so one list shows both the number and the order
// of the calls. The list is only referenced and has to outlive every call.
class CountingHandler : public CPopupPreviewHandlerBase
{
public:
    explicit CountingHandler(std::vector<bool>& calls) : m_calls(calls) {}
    void OnEnter() override { m_calls.push_back(true); }
    void OnExit() override { m_calls.push_back(false); }

private:
    std::vector<bool>& m_calls;
};

class NullDropTarget : public wxDropTarget
{
public:
    wxDragResult OnData(wxCoord, wxCoord, wxDragResult result) override { return result; }
};

class StaticBitmapTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        RegisterFramePieces();
        m_pParent = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
        m_pParent->Bind(wxEVT_BUTTON,
                        [this](wxCommandEvent& event)
                        {
                            m_clicks.push_back(event.GetId());
                            // Kept as well as the id, because the click arrives with CLICK_ID,
                            // which does not say which control sent it.
                            m_pClickObject = event.GetEventObject();
                        });
        m_pParent->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent&) { ++m_wheels; });
    }

    CStaticBitmap* Make(long style, const wxSize& picture = wxSize(100, 80))
    {
        return new CStaticBitmap(m_pParent, 31, wxBitmap(SolidImage(picture.x, picture.y, PICTURE)),
                                 wxPoint(20, 20), wxDefaultSize, style);
    }

    wxPanel* m_pParent = nullptr;
    std::vector<int> m_clicks;
    wxObject* m_pClickObject = nullptr;
    int m_wheels = 0;
};

const long FRAMED_CLICKABLE = CStaticBitmap::STYLE_FRAMED | CStaticBitmap::STYLE_CLICKABLE;

TEST_F(StaticBitmapTest, PlainControlIsThePictureAndNeverClicks)
{
    CStaticBitmap* control = Make(0);
    EXPECT_EQ(control->GetClientSize(), wxSize(100, 80));
    EXPECT_EQ(control->GetBitmapCtrl()->GetPosition(), wxPoint(0, 0));
    EXPECT_FALSE(control->GetFrame().IsOk());
    SendMouse(wxEVT_LEFT_DOWN, control, 5, 5);
    SendMouse(wxEVT_LEFT_UP, control, 5, 5);
    SendMouse(wxEVT_ENTER_WINDOW, control);
    EXPECT_TRUE(m_clicks.empty());
    EXPECT_FALSE(control->IsMouseOver());
}

TEST_F(StaticBitmapTest, FramedControlIsEighteenPixelsLarger)
{
    CStaticBitmap* control = Make(CStaticBitmap::STYLE_FRAMED);
    // 100 + 2 * 9 = 118 and 80 + 2 * 9 = 98, with the picture starting at 9, 9.
    EXPECT_EQ(control->GetClientSize(), wxSize(118, 98));
    EXPECT_EQ(control->GetBitmapCtrl()->GetRect(), wxRect(9, 9, 100, 80));
    EXPECT_EQ(control->GetFrame().GetSize(), wxSize(118, 98));
    EXPECT_FALSE(control->GetFrameOver().IsOk()) << "only a clickable control lights up";
}

TEST_F(StaticBitmapTest, FrameTilesTheEdgesAndCutsTheLastTile)
{
    // 95 x 75 inside: nine and a half tiles along, seven and a half down.
    CStaticBitmap* control = Make(CStaticBitmap::STYLE_FRAMED, wxSize(95, 75));
    // 113 is 9 + 95 + 9. Along the top, nine whole tiles cover x 9 to 98 and a tile cut to 5
    // pixels covers 99 to 103; down the side, seven tiles cover y 9 to 78 and the cut one 79 to
    // 83.
    const wxImage frame = control->GetFrame().ConvertToImage();
    ASSERT_EQ(frame.GetSize(), wxSize(113, 93));
    ASSERT_TRUE(frame.HasAlpha());
    struct Probe
    {
        int x, y;
        wxColour colour;
        int alpha;
    };
    // Many points sit on the seams: x 103 is the end of the cut upper tile and 104 the start of
    // the upper right corner, whose transparent pixel is at 104, 0. Row 83 is the last of the left
    // tiles and 84 the first of the lower ones.
    const Probe probes[] = {
        {1, 1, CORNER, 255},    {0, 0, CORNER, 0},     {9, 0, UPPER, 255},   {103, 0, UPPER, 255},
        {104, 1, CORNER, 255},  {104, 0, CORNER, 0},   {50, 8, UPPER, 0},    {50, 84, LOWER, 255},
        {0, 9, LEFT, 255},      {0, 83, LEFT, 255},    {1, 85, CORNER, 255}, {104, 50, RIGHT, 255},
        {112, 92, CORNER, 255}, {50, 50, *wxBLACK, 0}, {8, 40, LEFT, 255},
    };
    for (const Probe& p : probes)
    {
        SCOPED_TRACE(testing::Message() << "at " << p.x << "," << p.y);
        EXPECT_EQ(frame.GetAlpha(p.x, p.y), p.alpha);
        // Colour means nothing under zero alpha, so it is compared for opaque points only.
        if (p.alpha == 255)
        {
            EXPECT_EQ(PixelAt(frame, p.x, p.y), p.colour);
        }
    }
}

TEST_F(StaticBitmapTest, ClickNeedsTheReleaseInsideTheControl)
{
    CStaticBitmap* control = Make(FRAMED_CLICKABLE);
    // The press lands on the picture, which hands it to the control; the release is on the frame.
    SendMouse(wxEVT_LEFT_DOWN, control->GetBitmapCtrl(), 5, 5);
    EXPECT_TRUE(control->IsPressed());
    SendMouse(wxEVT_LEFT_UP, control, 112, 94);
    // The click carries CLICK_ID in place of the window's own id 31; the event object names the
    // control.
    ASSERT_EQ(m_clicks, std::vector<int>{CStaticBitmap::CLICK_ID});
    EXPECT_EQ(m_pClickObject, control);
    EXPECT_FALSE(control->IsPressed());
    EXPECT_FALSE(control->HasCapture());

    SendMouse(wxEVT_LEFT_DOWN, control, 3, 3);
    // x 150 lies beyond the width of 118, so the press ends without a click.
    SendMouse(wxEVT_MOTION, control, 150, 3);
    SendMouse(wxEVT_LEFT_UP, control, 150, 3);
    EXPECT_EQ(m_clicks.size(), 1u) << "released outside";
    SendMouse(wxEVT_LEFT_UP, control, 5, 5);
    EXPECT_EQ(m_clicks.size(), 1u) << "a release without a press";
}

TEST_F(StaticBitmapTest, HoverLightsTheFrameUnlessAPopupListIsOpen)
{
    CStaticBitmap* control = Make(FRAMED_CLICKABLE);
    std::vector<bool> calls;
    control->GetBitmapCtrl()->SetPopupPreviewHandler(std::make_unique<CountingHandler>(calls));
    const wxImage normal = control->GetFrame().ConvertToImage();
    EXPECT_EQ(PixelAt(normal, 1, 1), CORNER);
    EXPECT_EQ(PixelAt(control->GetFrameOver().ConvertToImage(), 1, 1), OVER);

    SendMouse(wxEVT_ENTER_WINDOW, control);
    EXPECT_TRUE(control->IsMouseOver());
    // The addresses are compared, because GetCurrentFrame refers to one of the two stored frames
    // and does not return a copy.
    EXPECT_EQ(&control->GetCurrentFrame(), &control->GetFrameOver());
    SendMouse(wxEVT_LEAVE_WINDOW, control);
    EXPECT_EQ(&control->GetCurrentFrame(), &control->GetFrame());

    SendMouse(wxEVT_ENTER_WINDOW, control->GetBitmapCtrl());
    EXPECT_TRUE(control->IsMouseOverBitmap());
    EXPECT_EQ(&control->GetCurrentFrame(), &control->GetFrameOver()) << "the picture lights the frame too";
    SendMouse(wxEVT_LEAVE_WINDOW, control->GetBitmapCtrl());
    EXPECT_FALSE(control->IsMouseOverBitmap());

    // With a popup list open the hover flags stay off, yet the picture still tells its handler,
    // which makes the last two entries in the list. Entering the control itself adds none.
    PopupList::SetShown(true);
    SendMouse(wxEVT_ENTER_WINDOW, control);
    SendMouse(wxEVT_ENTER_WINDOW, control->GetBitmapCtrl());
    EXPECT_FALSE(control->IsMouseOver());
    EXPECT_FALSE(control->IsMouseOverBitmap());
    SendMouse(wxEVT_LEAVE_WINDOW, control->GetBitmapCtrl());
    EXPECT_EQ(calls, (std::vector<bool>{true, false, true, false})) << "the hover preview is always told";
}

TEST_F(StaticBitmapTest, NewPictureOfAnotherSizeRefitsAndRebuildsTheFrames)
{
    CStaticBitmap* control = Make(FRAMED_CLICKABLE);
    // Bitmaps share counted data, so an unchanged data pointer shows that the frame was not drawn
    // again.
    const wxObjectRefData* frame = control->GetFrame().GetRefData();
    const wxObjectRefData* frameOver = control->GetFrameOver().GetRefData();
    control->SetBitmap(wxBitmap(SolidImage(100, 80, *wxWHITE)));
    EXPECT_EQ(control->GetFrame().GetRefData(), frame) << "same size: only the picture changes";
    EXPECT_EQ(control->GetFrameOver().GetRefData(), frameOver);

    control->SetBitmap(wxBitmap(SolidImage(60, 40, *wxWHITE)));
    EXPECT_EQ(control->GetClientSize(), wxSize(78, 58));
    EXPECT_EQ(control->GetBitmapCtrl()->GetSize(), wxSize(60, 40));
    EXPECT_EQ(control->GetFrame().GetSize(), wxSize(78, 58));
    EXPECT_EQ(control->GetFrameOver().GetSize(), wxSize(78, 58));
}

TEST_F(StaticBitmapTest, ControlsOfOneSizeShareTheirFramesAndOthersDrawTheirOwn)
{
    CStaticBitmap* first = Make(FRAMED_CLICKABLE);
    CStaticBitmap* second = Make(FRAMED_CLICKABLE);
    CStaticBitmap* smaller = Make(FRAMED_CLICKABLE, wxSize(60, 40));
    EXPECT_TRUE(second->GetFrame().IsSameAs(first->GetFrame()));
    EXPECT_TRUE(second->GetFrameOver().IsSameAs(first->GetFrameOver()));
    EXPECT_FALSE(first->GetFrameOver().IsSameAs(first->GetFrame()));
    EXPECT_FALSE(smaller->GetFrame().IsSameAs(first->GetFrame()));
    EXPECT_EQ(smaller->GetFrame().GetSize(), wxSize(78, 58));

    // A frame outlives the control that drew it for as long as another shows it.
    first->Destroy();
    const wxImage frame = second->GetFrame().ConvertToImage();
    EXPECT_EQ(PixelAt(frame, 1, 1), CORNER);
    EXPECT_EQ(PixelAt(frame, 50, 3), UPPER);
}

TEST_F(StaticBitmapTest, OffScreenDrawingShowsFrameAndPicture)
{
    CStaticBitmap* control = Make(CStaticBitmap::STYLE_FRAMED);
    const wxImage drawn = Render(control->GetClientSize(),
                                 [&](wxMemoryDC& dc) {
                                     control->DoPaint(dc, {0, 0});
                                 });
    EXPECT_EQ(PixelAt(drawn, 1, 1), CORNER);
    EXPECT_EQ(PixelAt(drawn, 50, 3), UPPER);
    EXPECT_EQ(PixelAt(drawn, 50, 50), PICTURE);
}

TEST_F(StaticBitmapTest, PictureHandsWheelAndDropsOnAsTheControlWould)
{
    CStaticBitmap* control = Make(CStaticBitmap::STYLE_FRAMED);
    SendMouse(wxEVT_MOUSEWHEEL, control->GetBitmapCtrl());
    EXPECT_EQ(m_wheels, 1) << "the wheel reaches the control's parent";
    // A window owns its drop target and deletes it, so there is no delete here.
    auto* target = new NullDropTarget;
    control->SetDropTarget(target);
    EXPECT_EQ(control->GetBitmapCtrl()->GetDropTarget(), target);
    // The target is handed on to the picture and not kept by the control as well; two windows
    // owning it would delete it twice.
    EXPECT_EQ(control->GetDropTarget(), nullptr);
}
} // namespace
