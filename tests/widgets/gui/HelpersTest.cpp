/*
 * Small images with known pixels go through the image helpers, and single pixels and alpha values
 * of the results are compared. Fonts are measured against the pixel height asked for and against
 * the toolkit's own choice. The rest covers which links count as browser links and how the text
 * report dialog saves and closes. Tests that name a skin register it first, and files are written
 * only inside a temporary folder.
 */
#include "support/GuiFixture.h"

#include "widgets/GuiHtmlWindow.h"
#include "widgets/GuiTextOutDlg.h"
#include "widgets/GuiToolbox.h"
#include "widgets/ImageFactory.h"

#include "support/TempDir.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>

TEST_F(GuiTest, NineSliceByNameLoadsTheRegisteredSkin)
{
    wxImage skin = SolidImage(6, 6, *wxBLUE);
    // One red corner pixel tells a nine-slice stretch from a plain one. With a border of 1 it
    // stays a single pixel, so (1, 1) is blue; scaling the whole image from 6 to 30 would spread
    // the red over five columns.
    skin.SetRGB(0, 0, 255, 0, 0);
    RegisterTestSkin("t_nine_slice", skin);
    const wxBitmap stretched =
        ImageFactory::CreateNineSlice("t_nine_slice", wxSize(30, 20), VK::Rect{1, 1, 1, 1});
    ASSERT_TRUE(stretched.IsOk());
    EXPECT_EQ(stretched.GetSize(), wxSize(30, 20));
    const wxImage image = stretched.ConvertToImage();
    EXPECT_EQ(PixelAt(image, 0, 0), wxColour(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 1, 1), *wxBLUE);
    // An unknown skin name gives a bitmap that is not Ok, which callers have to check for.
    EXPECT_FALSE(ImageFactory::CreateNineSlice("t_never_registered", wxSize(30, 20), VK::NullRect).IsOk());
}

TEST_F(GuiTest, NineSliceOfABitmapKeepsAlpha)
{
    wxImage source = SolidImage(4, 4, *wxGREEN);
    source.SetAlpha();
    // 16 is the 4 x 4 pixels of the source, one alpha byte each.
    std::fill_n(source.GetAlpha(), 16, 77);
    const wxBitmap stretched = ImageFactory::CreateNineSlice(wxBitmap(source), wxSize(9, 9), VK::NullRect);
    const wxImage image = stretched.ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetAlpha(8, 8), 77);
    // A null bitmap gives back an invalid one.
    EXPECT_FALSE(ImageFactory::CreateNineSlice(wxNullBitmap, wxSize(9, 9), VK::NullRect).IsOk());
}

TEST_F(GuiTest, TransparentAndOpaqueBitmaps)
{
    const wxImage transparent = ImageFactory::CreateFullyTransparentBitmap(wxSize(5, 4)).ConvertToImage();
    ASSERT_TRUE(transparent.HasAlpha());
    EXPECT_EQ(transparent.GetSize(), wxSize(5, 4));
    EXPECT_EQ(transparent.GetAlpha(3, 2), 0);

    wxImage halfClear = SolidImage(3, 3, *wxRED);
    halfClear.SetAlpha();
    std::fill_n(halfClear.GetAlpha(), 9, 10);
    const wxImage opaque = ImageFactory::CopyBitmapAndMakeOpaque(wxBitmap(halfClear)).ConvertToImage();
    // Either form is opaque: no alpha channel at all, or one that holds 255.
    EXPECT_TRUE(!opaque.HasAlpha() || opaque.GetAlpha(1, 1) == 255);
    EXPECT_EQ(PixelAt(opaque, 1, 1), *wxRED);
}

TEST_F(GuiTest, BlurAndColorizeTintsAndRoundsTheCorners)
{
    const wxBitmap result = ImageFactory::BlurAndColorize(wxBitmap(SolidImage(40, 30, *wxWHITE)));
    const wxImage image = result.ConvertToImage();
    ASSERT_EQ(image.GetSize(), wxSize(40, 30));
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetAlpha(0, 0), 0);
    EXPECT_EQ(image.GetAlpha(39, 29), 0);
    EXPECT_EQ(image.GetAlpha(20, 15), 255);
    // Blurring an even white leaves it white, so the colour in the middle comes from the tint
    // alone.
    EXPECT_EQ(PixelAt(image, 20, 15), wxColour(91, 175, 3));
}

TEST_F(GuiTest, ChamferBitmapIsABlackRoundedRectangleOnWhite)
{
    // The bitmap has the rectangle's size, 30 by 20, and its offset of (5, 5) does not shift the
    // drawing: the middle of the top row is already black.
    const wxImage image = ImageFactory::CreateChamferBitmap(wxRect(5, 5, 30, 20), 6).ConvertToImage();
    ASSERT_EQ(image.GetSize(), wxSize(30, 20));
    EXPECT_EQ(PixelAt(image, 0, 0), *wxWHITE);
    EXPECT_EQ(PixelAt(image, 15, 10), *wxBLACK);
    EXPECT_EQ(PixelAt(image, 15, 0), *wxBLACK);
}

TEST_F(GuiTest, FontsAreSizedInPixels)
{
    const wxFont font = GuiToolbox::MakeFont(11, "Helvetica Neue", wxFONTWEIGHT_BOLD);
    ASSERT_TRUE(font.IsOk());
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
    // Fonts do not hit each pixel height exactly, so 9 to 13 pass for 11.
    EXPECT_NEAR(font.GetPixelSize().y, 11, 2);
    const wxFont fixed = GuiToolbox::GetFixedWidthFont(13);
    EXPECT_TRUE(fixed.IsFixedWidth());
}

// The fonts are the ones the toolkit's own search for a pixel height gives, size for size, in every face
// the program asks for.
TEST_F(GuiTest, FontsHaveThePointSizeTheToolkitFindsForTheirPixelHeight)
{
    // Five faces, two weights and the 23 heights from 6 to 28 make 230 fonts.
    for (const char* face : {"Helvetica Neue", "Tahoma", "Courier", "Lucida", "Verdana"})
        for (wxFontWeight weight : {wxFONTWEIGHT_NORMAL, wxFONTWEIGHT_BOLD})
            for (int pixels = 6; pixels <= 28; ++pixels)
            {
                // A width of 0 leaves the width to the toolkit, so only the height steers its
                // search.
                wxFontInfo info(wxSize(0, pixels));
                info.Weight(weight);
                const wxString installed = GuiToolbox::MapFaceName(face);
                info.Family(installed.Contains("Mono") ? wxFONTFAMILY_MODERN : wxFONTFAMILY_DEFAULT);
                // An empty mapped name means no face is set, and the family alone picks the font.
                if (!installed.empty())
                    info.FaceName(installed);
                const wxFont made = GuiToolbox::MakeFont(pixels, face, weight);
                ASSERT_TRUE(made.IsOk()) << face << " " << pixels;
                EXPECT_EQ(made.GetPointSize(), wxFont(info).GetPointSize()) << face << " " << pixels;
                EXPECT_EQ(made.GetWeight(), weight);
            }
}

// Two panels of one size on one skin share the stretch while either holds it; a drawing on one copy
// leaves the other alone, and a stretch no one holds is made anew.
TEST_F(GuiTest, AStretchAskedForAgainWhileHeldIsShared)
{
    const wxBitmap source(SolidImage(4, 8, *wxBLUE));
    wxBitmap first = ImageFactory::CreateNineSlice(source, wxSize(40, 30), VK::Rect{1, 1, 1, 1});
    const wxBitmap second = ImageFactory::CreateNineSlice(source, wxSize(40, 30), VK::Rect{1, 1, 1, 1});
    EXPECT_TRUE(first.IsSameAs(second));
    // One pixel more in height, or below one more in a border, is a different stretch and must not
    // be shared.
    EXPECT_FALSE(first.IsSameAs(ImageFactory::CreateNineSlice(source, wxSize(40, 31), VK::Rect{1, 1, 1, 1})));
    EXPECT_FALSE(first.IsSameAs(ImageFactory::CreateNineSlice(source, wxSize(40, 30), VK::Rect{2, 1, 1, 1})));
    {
        // The block ends the device context, which releases the bitmap before its pixels are read.
        // Drawing gives first its own pixels, so second stays blue.
        wxMemoryDC dc(first);
        dc.SetBrush(*wxRED_BRUSH);
        dc.SetPen(*wxRED_PEN);
        dc.DrawRectangle(0, 0, 40, 30);
    }
    EXPECT_EQ(PixelAt(second.ConvertToImage(), 5, 5), *wxBLUE);
    EXPECT_EQ(PixelAt(first.ConvertToImage(), 5, 5), *wxRED);
    // second still holds the blue stretch, so asking again returns that one and not the copy
    // painted red.
    const wxBitmap third = ImageFactory::CreateNineSlice(source, wxSize(40, 30), VK::Rect{1, 1, 1, 1});
    EXPECT_TRUE(third.IsSameAs(second));
    EXPECT_EQ(PixelAt(third.ConvertToImage(), 5, 5), *wxBLUE);
}

TEST(GuiHtmlWindowLinks, OnlyWebAndMailGoToTheBrowser)
{
    struct Case
    {
        const char* href;
        bool browser;
    };
    const Case cases[] = {
        {"http://example.com/", true},
        {"HTTPS://example.com/a?b=c", true},
        {"mailto:someone@example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"/usr/bin/xterm", false},
        {"https://", false},
        {"#anchor", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuiHtmlWindow::IsBrowserLink(c.href), c.browser) << c.href;
}

TEST_F(GuiTest, TextReportSavesItsTextWhole)
{
    TempDir dir;
    const wxString report = "File name  File size\nlogo.png      1.0 kB\n";
    GuiTextOutDlg dialog(m_pFrame, report, "Vellumo", 0);
    EXPECT_EQ(dialog.GetText(), report);

    const std::string path = dir / "report.txt";
    // The old text has 47 bytes and the new one 42, so a save that did not cut the file would
    // leave five old bytes at the end.
    WriteFileBytes(path, "an older report that is longer than the new one");
    ASSERT_TRUE(dialog.SaveToFile(path));
    EXPECT_EQ(ReadFileBytes(path), std::string(report.utf8_str()));

    EXPECT_FALSE(dialog.SaveToFile(dir / "missing_folder/report.txt"));
    // The failed save must not create the missing folder or the file.
    EXPECT_FALSE(wxFileName::Exists(dir / "missing_folder/report.txt"));
}

TEST_F(GuiTest, TextReportCloseEndsWithZero)
{
    GuiTextOutDlg dialog(m_pFrame, "text", "Vellumo", 0);
    // Queued beforehand, because ShowModal returns only once the close event has been handled in
    // its loop.
    wxTheApp->CallAfter(
        [&]
        {
            wxCommandEvent close(wxEVT_BUTTON, GuiTextOutDlg::ID_CLOSE);
            dialog.GetEventHandler()->ProcessEvent(close);
        });
    EXPECT_EQ(dialog.ShowModal(), 0);
}
