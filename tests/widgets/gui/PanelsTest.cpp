/*
 * Checks how panels build a background picture and pass it on to the windows standing on them.
 * Several tests put transparent panels over a red and blue background, ask GetBackground for a
 * rectangle in the panel's own coordinates, and read a pixel whose colour tells where it came
 * from. The scrolled panels are checked through the bitmap they keep for the part in sight, and
 * others by rendering a drawing method. Pictures are asked for again after a move, resize, scroll
 * or tick, because a stale one is the failure looked for. Windows made with new belong to their
 * parent, which destroys them.
 */
#include "support/GuiFixture.h"

#include "widgets/AnimatedTransparentPanel.h"
#include "widgets/BackgroundPanel.h"
#include "widgets/LeftCurvedPanel.h"
#include "widgets/ScrolledBackgroundPanel.h"
#include "widgets/TransparentPanel.h"

#include <wx/dcmemory.h>

namespace
{
const wxColour RED(255, 0, 0);
const wxColour BLUE(0, 0, 255);
const wxColour GREEN(0, 255, 0);

// Left half red, right half blue.
wxBitmap TwoColourBitmap(int width, int height)
{
    wxImage image = SolidImage(width, height, RED);
    // Subtracting the left half from the width leaves no gap for odd sizes: a width of 5 gives 2
    // red and 3 blue columns.
    image.SetRGB(wxRect(width / 2, 0, width - width / 2, height), 0, 0, 255);
    return wxBitmap(image);
}

wxColour ColourAt(const wxBitmap& bitmap, int x, int y)
{
    return PixelAt(bitmap.ConvertToImage(), x, y);
}

class PanelsTest : public GuiTest
{
protected:
    // The seam is at x = 50, so any pixel left of it is red and the others are blue as long as the
    // panel keeps this size.
    CBackgroundPanel* MakeBackground()
    {
        return new CBackgroundPanel(m_pFrame, wxID_ANY, TwoColourBitmap(100, 50), VK::NullRect, wxPoint(0, 0),
                                    wxSize(100, 50));
    }
};
} // namespace

TEST_F(PanelsTest, TransparentPanelComposesTheParentBackgroundUnderItself)
{
    CBackgroundPanel* background = MakeBackground();
    auto* panel = new CTransparentPanel(background, wxID_ANY, wxPoint(60, 10), wxSize(20, 20));
    // Pixel 5 of a panel at x = 60 is background column 65, in the blue half. After the move to x
    // = 10 it is column 15, which is red.
    EXPECT_EQ(ColourAt(panel->GetBackground(wxRect(0, 0, 20, 20)), 5, 5), BLUE);

    panel->Move(10, 10); // composed again at the new place
    EXPECT_EQ(ColourAt(panel->GetBackground(wxRect(0, 0, 20, 20)), 5, 5), RED);

    // Children of transparent panels stand on the same picture.
    auto* inner = new CTransparentPanel(panel, wxID_ANY, wxPoint(2, 2), wxSize(5, 5));
    // The offsets add up through both panels: 10 + 2 + 1 is column 13 of the background.
    EXPECT_EQ(ColourAt(inner->GetBackground(wxRect(0, 0, 5, 5)), 1, 1), RED);
}

TEST_F(PanelsTest, DecorsAreDrawnOverTheBackground)
{
    CBackgroundPanel* background = MakeBackground();
    auto* panel = new CTransparentPanel(background, wxID_ANY, wxPoint(0, 0), wxSize(20, 20));
    panel->AddDecor(wxBitmap(SolidImage(4, 4, GREEN)), 10, 10);
    // The child covers exactly the decor's square, so it can show green only if the decor is part
    // of the picture its parent passes on.
    auto* child = new CTransparentPanel(panel, wxID_ANY, wxPoint(10, 10), wxSize(4, 4));
    EXPECT_EQ(ColourAt(panel->GetBackground(wxRect(0, 0, 20, 20)), 11, 11), GREEN);
    EXPECT_EQ(ColourAt(child->GetBackground(wxRect(0, 0, 4, 4)), 1, 1), GREEN);
    panel->ClearDecors();
    panel->ForceRefresh();
    EXPECT_EQ(ColourAt(panel->GetBackground(wxRect(0, 0, 20, 20)), 11, 11), RED);
    // The child had already composed a picture with the decor in it, so this also checks that its
    // copy was renewed.
    EXPECT_EQ(ColourAt(child->GetBackground(wxRect(0, 0, 4, 4)), 1, 1), RED);
}

TEST_F(PanelsTest, ChildrenFollowANewBackgroundBitmap)
{
    CBackgroundPanel* background = MakeBackground();
    auto* panel = new CTransparentPanel(background, wxID_ANY, wxPoint(10, 10), wxSize(20, 20));
    EXPECT_EQ(ColourAt(panel->GetBackground(wxRect(0, 0, 20, 20)), 5, 5), RED);
    background->SetBitmap(wxBitmap(SolidImage(10, 10, GREEN)));
    // This pixel is (15, 15) of the background panel, outside the new bitmap's own 10 by 10
    // pixels. Green there means that the bitmap was made to cover the panel.
    EXPECT_EQ(ColourAt(panel->GetBackground(wxRect(0, 0, 20, 20)), 5, 5), GREEN);
}

TEST_F(PanelsTest, TransparentPanelOnAPlainWindowUsesItsColour)
{
    m_pFrame->SetBackgroundColour(wxColour(10, 20, 30));
    auto* panel = new CTransparentPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(10, 10));
    // The frame has no picture to pass on, so its colour has to come through two levels of
    // transparent panels.
    auto* inner = new CTransparentPanel(panel, wxID_ANY, wxPoint(0, 0), wxSize(5, 5));
    EXPECT_EQ(inner->GetBackgroundColour(), wxColour(10, 20, 30));
    EXPECT_EQ(ColourAt(inner->GetBackground(wxRect(0, 0, 5, 5)), 2, 2), wxColour(10, 20, 30));
    EXPECT_TRUE(inner->IsKindOf(wxCLASSINFO(CTransparentPanel)));
}

TEST_F(PanelsTest, BackgroundPanelStretchesDrawsOnAndKeepsASetBackground)
{
    CBackgroundPanel* background = MakeBackground();
    // The picture is 100 pixels wide and the panel now 200, so the seam moves to x = 100. The
    // pixel read next, at x = 155, exists only in the stretched picture and is blue.
    background->SetSize(200, 50);
    const wxBitmap part = background->GetBackground(wxRect(150, 10, 10, 10));
    EXPECT_EQ(part.GetSize(), wxSize(10, 10));
    EXPECT_EQ(ColourAt(part, 5, 5), BLUE);

    background->DrawOnBackground(wxBitmap(SolidImage(5, 5, GREEN)), 0, 0, true);
    EXPECT_EQ(ColourAt(background->GetBackground(wxRect(0, 0, 10, 10)), 2, 2), GREEN);
    background->SetSize(180, 50); // rebuilt at the new size with the kept picture
    EXPECT_EQ(ColourAt(background->GetBackground(wxRect(0, 0, 10, 10)), 2, 2), GREEN);

    // A background set as a whole replaces everything, including the green square drawn on
    // earlier.
    background->SetBackground(wxBitmap(SolidImage(180, 50, *wxBLACK)));
    EXPECT_EQ(ColourAt(background->GetBackground(wxRect(0, 0, 10, 10)), 2, 2), *wxBLACK);
}

TEST_F(PanelsTest, BackgroundPanelWithoutSkinFillsWithItsColour)
{
    auto* panel = new CBackgroundPanel(m_pFrame, wxID_ANY, "t_no_such_skin", VK::NullRect, wxPoint(0, 0),
                                       wxSize(30, 30));
    // The colour is set after construction and must still be used, because the fill happens when
    // the background is drawn.
    panel->SetBackgroundColour(wxColour(1, 2, 3));
    const wxImage drawn = Render(wxSize(30, 30), [&](wxMemoryDC& dc) { panel->DrawBackground(dc); });
    EXPECT_EQ(PixelAt(drawn, 15, 15), wxColour(1, 2, 3));
}

TEST_F(PanelsTest, IsChildOfWindowLooksAllTheWayDown)
{
    // The first argument is the ancestor and the second the window searched for below it. A window
    // does not count as its own child, and null is never found.
    auto* top = new wxPanel(m_pFrame);
    auto* middle = new wxPanel(top);
    auto* bottom = new wxPanel(middle);
    EXPECT_TRUE(CBackgroundPanel::IsChildOfWindow(top, middle));
    EXPECT_TRUE(CBackgroundPanel::IsChildOfWindow(top, bottom));
    EXPECT_FALSE(CBackgroundPanel::IsChildOfWindow(top, top));
    EXPECT_FALSE(CBackgroundPanel::IsChildOfWindow(bottom, top));
    EXPECT_FALSE(CBackgroundPanel::IsChildOfWindow(top, nullptr));
}

TEST_F(PanelsTest, ScrolledPanelCountsItsScrollOffsets)
{
    auto* scrolled =
        new CScrolledBackgroundPanel(m_pFrame, wxID_ANY, CScrolledBackgroundPanel::PLAIN_BACKGROUND,
                                     VK::NullRect, wxPoint(0, 0), wxSize(100, 100));
    scrolled->SetScrollRate(0, 10);
    scrolled->SetVirtualSize(wxSize(100, 400));
    EXPECT_EQ(scrolled->GetScrollOffset(wxHORIZONTAL), 0);
    EXPECT_EQ(scrolled->GetScrollOffset(wxVERTICAL), 0);
    // The offset belongs to one direction, so asking for both at once is answered with -1.
    EXPECT_EQ(scrolled->GetScrollOffset(wxBOTH), -1);
    // Moving the content up gives a negative offset. The visible area has the opposite sign and
    // starts at y = 30.
    scrolled->ScrollWindow(0, -30);
    EXPECT_EQ(scrolled->GetScrollOffset(wxVERTICAL), -30);
    // Only the part in sight is built, and it stands where the client area shows it.
    const wxSize client = scrolled->GetClientSize();
    EXPECT_EQ(scrolled->GetBackgroundBitmap().GetSize(), client);
    EXPECT_EQ(scrolled->GetBackgroundOrigin(), wxPoint(0, 0));
    EXPECT_EQ(scrolled->GetVisibleArea(), wxRect(wxPoint(0, 30), client));
    EXPECT_EQ(ColourAt(scrolled->GetBackgroundBitmap(), 50, 90), *wxWHITE);
}

TEST_F(PanelsTest, ScrolledPanelStretchesItsSkinAndDecoratesWhenAsked)
{
    struct Decorated : CScrolledBackgroundPanel
    {
        Decorated(wxWindow* parent, bool decorate)
            : CScrolledBackgroundPanel(parent, wxID_ANY, "t_scrolled_skin", VK::NullRect, wxPoint(0, 0),
                                       wxSize(50, 50))
        {
            // The flag is set after the base constructor has run, which is early enough because
            // the background is not built until it is asked for.
            m_bDecorateBackground = decorate;
        }
        void DecorateBackground(wxMemoryDC& dc) override
        {
            // Counting the calls shows how often the background was built; the black point shows
            // that the decoration reached the bitmap.
            ++decorations;
            dc.SetPen(*wxBLACK_PEN);
            dc.DrawPoint(0, 0);
        }
        int decorations = 0;
    };
    RegisterTestSkin("t_scrolled_skin", SolidImage(4, 4, GREEN));
    auto* plain = new Decorated(m_pFrame, false);
    plain->SetVirtualSize(wxSize(50, 100));
    EXPECT_EQ(plain->decorations, 0);
    EXPECT_EQ(plain->GetBackgroundBitmap().GetSize(), wxSize(50, 50)) << "the part in sight";
    EXPECT_EQ(ColourAt(plain->GetBackgroundBitmap(), 25, 40), GREEN);

    auto* decorated = new Decorated(m_pFrame, true);
    decorated->SetVirtualSize(wxSize(50, 120));
    EXPECT_EQ(decorated->decorations, 0) << "built when first drawn, not before";
    EXPECT_EQ(ColourAt(decorated->GetBackgroundBitmap(), 0, 0), *wxBLACK);
    // The result is dropped on purpose: a second request must return the kept bitmap without
    // decorating again.
    decorated->GetBackgroundBitmap();
    EXPECT_EQ(decorated->decorations, 1) << "kept while shown";
    // A hidden page keeps no background: it is built again when it is drawn again.
    decorated->Hide();
    decorated->Show();
    EXPECT_EQ(decorated->GetBackgroundBitmap().GetSize(), wxSize(50, 50));
    EXPECT_EQ(decorated->decorations, 2);
}

// A page as tall as its content in a parent that shows a band of it, as the tabbed panel holds the editors'
// pages: the background holds that band only, drawn as the whole would be there, and the children stand on
// it.
TEST_F(PanelsTest, ATallPageBuildsTheBandItsParentShows)
{
    // The page is 800 pixels high in a parent of 100, so its own client area is far larger than
    // what can be seen. Its skin keeps a bottom margin of 2 pixels that is not stretched.
    struct Page : CScrolledBackgroundPanel
    {
        explicit Page(wxWindow* parent)
            : CScrolledBackgroundPanel(parent, wxID_ANY, "t_band_skin", VK::Rect{0, 0, 0, 2}, wxPoint(0, 0),
                                       wxSize(50, 800))
        {
            m_bDecorateBackground = true;
        }
        void DecorateBackground(wxMemoryDC& dc) override
        {
            // In the coordinates of the whole page.
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(*wxBLUE_BRUSH);
            // The square covers rows 540 to 549 of the page, whichever band is being built.
            dc.DrawRectangle(0, 540, 10, 10);
        }
    };
    wxImage skin = SolidImage(4, 4, GREEN);
    skin.SetRGB(wxRect(0, 2, 4, 2), 255, 0, 0); // the bottom margin is red
    RegisterTestSkin("t_band_skin", skin);
    auto* parent = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(60, 100));
    auto* page = new Page(parent);
    page->SetVirtualSize(wxSize(50, 800));
    // The child covers page rows 530 to 549, so the decoration lies under the lower half of it.
    auto* child = new CTransparentPanel(page, wxID_ANY, wxPoint(0, 530), wxSize(20, 20));

    EXPECT_EQ(page->GetBackgroundBitmap().GetSize(), wxSize(50, 100));
    // The band starts at the top of the page, so neither the decoration nor the red margin is in
    // it.
    EXPECT_EQ(ColourAt(page->GetBackgroundBitmap(), 5, 50), GREEN);

    page->ScrollWindow(0, -500); // the child now stands at 30 in the page's client area
    ASSERT_EQ(child->GetPosition(), wxPoint(0, 30));
    const wxBitmap band = page->GetBackgroundBitmap();
    EXPECT_EQ(band.GetSize(), wxSize(50, 100));
    // The bitmap need not begin at the top of the client area, so the origin is subtracted from a
    // client position to get a bitmap row. Client row 45 is page row 545, inside the decoration.
    const wxPoint origin = page->GetBackgroundOrigin();
    EXPECT_EQ(ColourAt(band, 5, 45 - origin.y), BLUE) << "the decoration at 540 to 550 shows at 40 to 50";
    EXPECT_EQ(ColourAt(child->GetBackground(wxRect(0, 0, 20, 20)), 5, 15), BLUE);
    // Child pixel (5, 15) is page row 545 and so blue. Pixel (15, 5) is row 535, above the
    // decoration and to the right of its ten columns, and shows the skin.
    EXPECT_EQ(ColourAt(child->GetBackground(wxRect(0, 0, 20, 20)), 15, 5), GREEN);

    page->ScrollWindow(0, -200); // the end: the skin's bottom margin
    // The two scrolls add up to 700, the last position at which the 100 pixel band still fits into
    // 800.
    EXPECT_EQ(page->GetVisibleArea(), wxRect(0, 700, 50, 100));
    const wxBitmap end = page->GetBackgroundBitmap();
    EXPECT_EQ(page->GetBackgroundOrigin(), wxPoint(0, 0));
    // Band row 99 is page row 799, in the two red rows 798 and 799. Row 97 is page row 797, just
    // above them.
    EXPECT_EQ(ColourAt(end, 5, 99), RED);
    EXPECT_EQ(ColourAt(end, 5, 97), GREEN);
}

TEST_F(PanelsTest, AnimatedPanelShowsItsFrameAndFlicksOnEachTick)
{
    struct Animation : CAnimatedTransparentPanel
    {
        using CAnimatedTransparentPanel::CAnimatedTransparentPanel;
        void Flick() override
        {
            ++flicks;
            // The frame is smaller than the 30 by 30 panel, so the background must stay visible
            // around it.
            m_frame = wxBitmap(SolidImage(10, 10, GREEN));
        }
        int flicks = 0;
    };
    CBackgroundPanel* background = MakeBackground();
    auto* animation = new Animation(background, wxID_ANY, wxPoint(0, 0), wxSize(30, 30));
    auto* child = new CTransparentPanel(animation, wxID_ANY, wxPoint(5, 5), wxSize(10, 10));
    // No frame exists before the first tick, so the child sees the red background alone.
    EXPECT_EQ(ColourAt(child->GetBackground(wxRect(0, 0, 10, 10)), 1, 1), RED);

    wxTimer timer;
    // The timer is never started. Handing the event to the panel directly makes exactly one tick,
    // without waiting.
    wxTimerEvent tick(timer);
    animation->GetEventHandler()->ProcessEvent(tick);
    EXPECT_EQ(animation->flicks, 1);
    // The child stands at (5, 5). Its pixel 1 is panel pixel 6, inside the 10 pixel frame, and its
    // pixel 7 is panel pixel 12, outside it.
    EXPECT_EQ(ColourAt(child->GetBackground(wxRect(0, 0, 10, 10)), 1, 1), GREEN);
    EXPECT_EQ(ColourAt(child->GetBackground(wxRect(0, 0, 10, 10)), 7, 7), RED);
    EXPECT_TRUE(animation->IsKindOf(wxCLASSINFO(CTransparentPanel)));
}

TEST_F(PanelsTest, LeftCurvedPanelDrawsThreeWhiteLines)
{
    // A dark frame colour makes the white lines distinguishable from the ground.
    m_pFrame->SetBackgroundColour(wxColour(50, 50, 50));
    auto* panel = new LeftCurvedPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(20, 60));
    const wxImage drawn = Render(wxSize(20, 60), [&](wxMemoryDC& dc) { panel->Draw(dc); });
    // Row 30 is the middle of the 60 pixel height, away from the corners.
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(PixelAt(drawn, x, 30), *wxWHITE);
    EXPECT_NE(PixelAt(drawn, 3, 30), *wxWHITE);
    EXPECT_FALSE(panel->HasTopLeftCurve());
    panel->SetTopLeftCurve(true);
    EXPECT_TRUE(panel->HasTopLeftCurve());
}
