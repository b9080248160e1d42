/*
 * Builds a swatch list through MakeList and checks row layout, the button event a click sends, the
 * backdrop image and the painted colour bars. A row's index serves as its window id, which is how
 * a click handler on the receiver learns which row was hit. The backdrop tests call static
 * functions on plain images and need no list. Painting is checked by rendering one row off screen
 * and reading single pixels.
 */
#include "SchemeGuiFixture.h"

#include "color/scheme/ui/CsColorSwatch.h"

#include <wx/dcclient.h>

namespace
{
class CsColorSwatchTest : public SchemeGuiTest
{
protected:
    // Names the rows "Rule 0", "Rule 1" and so on in the order they are added, so a test can
    // derive the expected name from the index.
    CsColorSwatch* MakeList(int rows)
    {
        auto* list = new CsColorSwatch(m_pReceiver, wxPoint(325, 134));
        for (int n = 0; n < rows; ++n)
            list->AddItem(wxString::Format("Rule %d", n));
        return list;
    }
};
} // namespace

TEST_F(CsColorSwatchTest, RowsStackUnderTheTopPadding)
{
    CsColorSwatch* list = MakeList(6);
    // The height is more than the rows need: 10 above them plus 6 * 32 ends at 202, which leaves
    // 23 pixels below the last row.
    EXPECT_EQ(list->GetSize(), wxSize(671, 225));
    EXPECT_EQ(list->GetPosition(), wxPoint(325, 134));
    const int tops[] = {10, 42, 74, 106, 138, 170};
    for (int n = 0; n < 6; ++n)
    {
        EXPECT_EQ(list->m_items[n]->GetRect(), wxRect(0, tops[n], 671, 32));
        EXPECT_EQ(list->m_items[n]->GetId(), n);
        EXPECT_EQ(list->m_items[n]->m_name, wxString::Format("Rule %d", n));
        EXPECT_EQ(list->m_items[n]->m_colors[3], *wxBLACK);
    }
}

TEST_F(CsColorSwatchTest, ClickOnARowCarriesItsIndex)
{
    CsColorSwatch* list = MakeList(4);
    std::vector<std::pair<int, wxObject*>> clicks;
    // The handler keeps a reference to the local vector, so no click may reach the receiver after
    // this test body ends.
    m_pReceiver->Bind(wxEVT_BUTTON, [&clicks](wxCommandEvent& event)
                      { clicks.emplace_back(event.GetId(), event.GetEventObject()); });
    SendMouse(wxEVT_LEFT_DOWN, list->m_items[2], 20, 10);
    SendMouse(wxEVT_LEFT_UP, list->m_items[2], 20, 10);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, 2);
    EXPECT_EQ(clicks[0].second, list->m_items[2]);
}

TEST_F(CsColorSwatchTest, BackdropBoxIsTranslucentInsideOpaqueOnItsOutline)
{
    // With a height of 129 the bottom edge lies at 129 - 9 = 120, which is the row probed below.
    const wxImage box = CsColorSwatch::MakeBackdropBox(wxSize(671, 129));
    ASSERT_TRUE(box.HasAlpha());
    EXPECT_EQ(PixelAt(box, 300, 60), wxColour(245, 245, 245));
    EXPECT_EQ(box.GetAlpha(300, 60), 230);
    // The outline: the left edge and the bottom edge at h - 9.
    EXPECT_EQ(PixelAt(box, 0, 60), wxColour(208, 208, 208));
    EXPECT_EQ(box.GetAlpha(0, 60), 255);
    EXPECT_EQ(PixelAt(box, 300, 120), wxColour(208, 208, 208));
    EXPECT_EQ(box.GetAlpha(300, 120), 255);
    // The rows below the box stay free for the shadow; the top rows stay opaque.
    EXPECT_EQ(box.GetAlpha(300, 125), 0);
    EXPECT_EQ(box.GetAlpha(300, 5), 255);
}

TEST_F(CsColorSwatchTest, BackdropLetsWhatLiesBeneathTintTheBox)
{
    for (const wxColour& colour : {wxColour(255, 0, 0), wxColour(0, 0, 255)})
    {
        // At height 65 the box's bottom edge is at 56, so y 40 probes the inside and y 60 the free
        // rows under it.
        const wxBitmap beneath(SolidImage(671, 65, colour));
        const wxImage backdrop = CsColorSwatch::ComposeBackdrop(beneath, wxNullBitmap).ConvertToImage();
        // Alpha 230 leaves 25 parts of 255 for the colour beneath. Over pure red this gives (56350
        // + 6375) / 255 = 245 for red and 56350 / 255 = 220 for green and blue; the tolerance of 2
        // absorbs rounding in the blend.
        const wxColour expected((245 * 230 + colour.Red() * 25) / 255,
                                (245 * 230 + colour.Green() * 25) / 255,
                                (245 * 230 + colour.Blue() * 25) / 255);
        EXPECT_TRUE(Near(PixelAt(backdrop, 300, 40), expected, 2)) << Text(colour);
        EXPECT_EQ(PixelAt(backdrop, 300, 5), wxColour(245, 245, 245)); // the top rows are opaque
        EXPECT_EQ(PixelAt(backdrop, 300, 60), colour);                 // below the box, without a shadow
    }
}

TEST_F(CsColorSwatchTest, RowDrawsNameAndColourBars)
{
    CsColorSwatch* list = MakeList(1);
    CsColorSwatch::Item* row = list->m_items[0];
    const wxColour colours[] = {{255, 0, 0}, {0, 200, 0}, {0, 0, 255}, {90, 90, 90}};
    for (int i = 0; i < 4; ++i)
        row->m_colors[i] = colours[i];
    const wxImage picture = OffScreen(row);
    for (int i = 0; i < 4; ++i)
    {
        // Bars are 51 wide at a pitch of 78, so 27 pixels separate them. Bar 0 covers x 371 to 421
        // and y 4 to 27; the two probes sit on its first corner and one pixel short of the
        // opposite one.
        EXPECT_EQ(CsColorSwatch::Item::BarRect(i), wxRect(371 + 78 * i, 4, 51, 24));
        EXPECT_EQ(PixelAt(picture, 371 + 78 * i, 4), colours[i]);
        EXPECT_EQ(PixelAt(picture, 420 + 78 * i, 26), colours[i]);
    }
}
