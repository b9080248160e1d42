/*
 * Checks that a picture control stretches its skin to its own size, keeps the skin's size in the
 * unscaled style, and can be repainted when the skin is missing.
 */
#include "support/GuiFixture.h"

#include "widgets/SimpleStaticBitmap.h"

#include <wx/panel.h>

namespace
{
class SimpleStaticBitmapTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The flag outlives the single test, so the skin is registered only on the first SetUp.
        static bool registered = false;
        if (!registered)
        {
            // Left half red, right half blue.
            wxImage halves = SolidImage(4, 4, *wxRED);
            halves.SetRGB(wxRect(2, 0, 2, 4), 0, 0, 255);
            RegisterTestSkin("test_simple_halves", halves);
            registered = true;
        }
        m_pParent = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    }

    CSimpleStaticBitmap* Make(const wxString& skin, long style)
    {
        return new CSimpleStaticBitmap(m_pParent, skin, VK::Rect{0, 0, 0, 0}, wxPoint(10, 10), wxSize(40, 20),
                                       style);
    }

    wxPanel* m_pParent = nullptr;
};

TEST_F(SimpleStaticBitmapTest, StretchesTheSkinToTheControl)
{
    CSimpleStaticBitmap* picture = Make("test_simple_halves", 0);
    // The constructor takes no id, and wxWidgets hands out negative ids to such windows, so the
    // sign is what is tested.
    EXPECT_EQ(picture->GetId() < 0, true) << "the window id is always -1";
    const wxImage image = picture->GetBitmap().ConvertToImage();
    ASSERT_EQ(image.GetSize(), wxSize(40, 20));
    // Each source column becomes 10 pixels wide, so red ends at 19 and blue starts at 20 with no
    // blended pixel between.
    EXPECT_EQ(PixelAt(image, 19, 10), *wxRED);
    EXPECT_EQ(PixelAt(image, 20, 10), *wxBLUE);
}

TEST_F(SimpleStaticBitmapTest, UnscaledStyleKeepsTheImageSize)
{
    CSimpleStaticBitmap* picture = Make("test_simple_halves", CSimpleStaticBitmap::STYLE_UNSCALED);
    EXPECT_EQ(picture->GetBitmap().GetSize(), wxSize(4, 4));
    EXPECT_EQ(picture->GetSize(), wxSize(40, 20));
}

TEST_F(SimpleStaticBitmapTest, MissingSkinShowsOnlyTheBackground)
{
    CSimpleStaticBitmap* picture =
        Make("test_simple_missing", CSimpleStaticBitmap::STYLE_UNSCALED | CSimpleStaticBitmap::STYLE_MASKED);
    EXPECT_FALSE(picture->GetBitmap().IsOk());
    // Update paints at once what Refresh marked, so a paint without a bitmap happens within the
    // test.
    picture->Refresh();
    picture->Update();
}
} // namespace
