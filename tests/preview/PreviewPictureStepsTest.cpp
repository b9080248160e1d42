// The steps that paint theme pictures (kinds 11 to 14) and the model families' picture transforms.
#include "preview/PreviewFactory.h"
#include "preview/PreviewPictureTransforms.h"
#include "support/ComposeTestSupport.h"
#include "support/PreviewTestSupport.h"
#include "theme/DrawCriterion.h"

#include <gtest/gtest.h>

using E = CTheme::CPreview;
using P = CTheme::CProperty;
namespace T = PreviewPictureTransforms;

namespace
{
const wxSize BIG(16, 12);

// Steps hold pointers to fields of the theme's properties, not copies, so a test can change a
// property after one Render and see the change in the next. The addresses of the properties must
// therefore stay put when more are added.
class PictureStepsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestModel::Load();
        SetThemeServices(std::make_unique<ComposeServices>());
    }
    void TearDown() override
    {
        // The theme is dropped while the services and its picture files still exist; m_files is
        // declared last and would otherwise be destroyed before it.
        m_theme.reset();
        SetThemeServices(nullptr);
    }

    // Builds the theme on the first call and reuses it afterwards, so screens and steps have to be
    // added before that call. The image starts black, hence unpainted pixels compare as black.
    wxImage Render(int screen = 0)
    {
        if (!m_theme)
            m_theme = m_builder.Build();
        wxImage image(m_theme->GetPreviewSize(screen), true);
        m_theme->GetPreviewFactory()->CreatePreview(screen, image);
        return image;
    }

    // PNG keeps the pixels exactly, so results can be compared one by one. When m_files grows it
    // moves the unique_ptrs but not the objects they own, so pointers handed out earlier stay
    // valid.
    const CImageFile* File(const wxImage& image)
    {
        m_files.push_back(MakeImageFile("picture.png", PngBytes(image)));
        return m_files.back().get();
    }

    // A kind-11 step of a new image property of the size, at (x, y), through the whole-screen clip.
    E::CImage& ImageStep(int screen, const wxSize& size, const CImageFile* file, int x = 0, int y = 0)
    {
        const int image = m_builder.AddImage(size, file);
        P::CImage& value = m_builder.Value<P::CImage>(image);
        auto& step = m_builder.AddStep<E::CImage>(screen, E::ELEMENT_IMAGE, "t_big", image);
        step.m_ppImageFile = &value.m_pFile;
        step.m_pSize = &value.m_size;
        step.m_pCheckSize = &value.m_bCheckSize;
        step.m_pColorizationColor = &value.m_colorizationColor;
        step.m_pColorize = &value.m_bColorize;
        step.m_position = wxPoint(x, y);
        return step;
    }

    ThemeBuilder m_builder;
    std::unique_ptr<CTheme> m_theme;
    std::vector<std::unique_ptr<CImageFile>> m_files;
};

// The picture pasted into a black image of the size at (x, y).
wxImage Placed(const wxSize& size, const wxImage& picture, int x, int y)
{
    wxImage image(size, true);
    image.Paste(picture, x, y);
    return image;
}

// A picture whose red channel is ten times the column and green ten times the row.
wxImage Grid(int width, int height)
{
    return PatternImage(width, height);
}
} // namespace

TEST_F(PictureStepsTest, ImageStepPlacesTheCurrentFrameOfThePicture)
{
    const wxImage picture = Grid(4, 3);
    ImageStep(m_builder.AddScreen(BIG), wxSize(4, 3), File(picture), 5, 2);
    EXPECT_EQ(Pixels(Render()), Pixels(Placed(BIG, picture, 5, 2)));
}

// Both pictures are available in the first render and the step's own one must lose. It appears
// once images are switched off on the built theme, without a rebuild.
TEST_F(PictureStepsTest, ImageStepFallsBackToItsOwnPictureOnlyWhenNoPictureIsShown)
{
    const wxImage own = SolidImage(2, 2, 9, 8, 7);
    const wxImage picture = Grid(2, 2);
    E::CImage& step = ImageStep(m_builder.AddScreen(BIG), wxSize(2, 2), File(picture), 1, 1);
    step.m_defaultImage = own;
    step.m_bHasDefault = true;

    EXPECT_EQ(Pixels(Render()), Pixels(Placed(BIG, picture, 1, 1)));
    m_theme->SetShowImages(false);
    EXPECT_EQ(Pixels(Render()), Pixels(Placed(BIG, own, 1, 1)));
}

TEST_F(PictureStepsTest, ImageStepWhoseCriteriaFailPaintsNothingNotEvenItsOwnPicture)
{
    // The step keeps only a pointer to this list, which ends at DRAW_CRITERION_END. It is static
    // because the theme lives until TearDown, after the test's locals are gone. The file is a PNG,
    // so the first criterion fails.
    static DrawCriterion notPng[2] = {
        DrawCriterion(DRAW_CRITERION_NOT_IMAGE_TYPE, new DrawCriterionFileType(CImageFile::IMAGE_PNG)),
        DrawCriterion(DRAW_CRITERION_END)};
    E::CImage& step = ImageStep(m_builder.AddScreen(BIG), wxSize(2, 2), File(Grid(2, 2)));
    step.m_pCriterion = notPng;
    step.m_defaultImage = SolidImage(2, 2, 9, 8, 7);
    step.m_bHasDefault = true;
    EXPECT_EQ(Pixels(Render()), Pixels(wxImage(BIG, true)));
}

TEST_F(PictureStepsTest, ImageStepColourisesWhenItsPropertyAsksAndDrawsAtItsOwnSize)
{
    const int screen = m_builder.AddScreen(BIG);
    const int image = m_builder.AddImage(wxSize(8, 8), File(SolidImage(4, 4, 100, 100, 100)));
    E::CImage& step = ImageStep(screen, wxSize(8, 8), nullptr, 2, 2);
    P::CImage& value = m_builder.Value<P::CImage>(image);
    // ImageStep gave the step a property without a file; these lines point it at the first
    // property instead. m_pSize stays with the helper's property, whose size is the same 8 x 8.
    step.m_ppImageFile = &value.m_pFile;
    step.m_pColorize = &value.m_bColorize;
    step.m_pColorizationColor = &value.m_colorizationColor;
    value.m_colorizationColor = wxColour(255, 255, 255);
    value.m_bColorize = true;
    // The own size of 2 x 3 limits the picture where the size is checked.
    step.m_bDrawSize = true;
    step.m_drawSize = wxSize(2, 3);
    // Replaces the property's own flag. The step reads it through the pointer, so it must outlive
    // both renders.
    bool check = true;
    step.m_pCheckSize = &check;

    // Overlay of grey 100 with white is 200.
    EXPECT_EQ(Pixels(Render()), Pixels(Expected(BIG, {{wxRect(2, 2, 2, 3), 200, 200, 200}})));
    value.m_bColorize = false;
    EXPECT_EQ(Pixels(Render()), Pixels(Expected(BIG, {{wxRect(2, 2, 2, 3), 100, 100, 100}})));
}

// Tiles start at columns 0, 100, 200 and rows 0, 150, 300, each marked by a red corner; the last
// ones are cut to 40 columns and 100 rows. The canvas's far corner is therefore tile pixel (39,
// 99), in the plain colour.
TEST_F(PictureStepsTest, TileToCanvasRepeatsTheCutPictureOverABlack240x400Canvas)
{
    wxImage picture = SolidImage(100, 150, 10, 20, 30);
    picture.SetRGB(0, 0, 255, 0, 0);
    const wxImage canvas = T::TileToCanvas(picture);
    ASSERT_EQ(canvas.GetSize(), wxSize(240, 400));
    EXPECT_FALSE(canvas.HasAlpha());
    for (int x : {0, 100, 200})
        for (int y : {0, 150, 300})
            EXPECT_EQ(Rgb(canvas, x, y), (std::vector<int>{255, 0, 0})) << x << "," << y;
    EXPECT_EQ(Rgb(canvas, 239, 399), (std::vector<int>{10, 20, 30}));
    // A larger picture is cut to the canvas first.
    EXPECT_EQ(T::TileToCanvas(SolidImage(300, 500, 1, 1, 1)).GetSize(), wxSize(240, 400));
}

// Both sides must exceed their limit, so each refused size passes on one side and fails on the
// other. Halving drops the odd pixel: 481 / 2 = 240 and 801 / 2 = 400.
TEST_F(PictureStepsTest, OnlyPicturesWiderThan240AndTallerThan400AreHalved)
{
    EXPECT_TRUE(T::IsLarge(wxImage(480, 800)));
    EXPECT_FALSE(T::IsLarge(wxImage(480, 400)));
    EXPECT_FALSE(T::IsLarge(wxImage(240, 800)));
    EXPECT_EQ(T::Halve(wxImage(481, 801)).GetSize(), wxSize(240, 400));
}

TEST_F(PictureStepsTest, FitToOwnSizeKeepsEightLineBandsAndSqueezesOrCutsTheMiddle)
{
    // 100 x 60 into 30 rows: the top and bottom 8 rows stay, the middle 44 rows become 14.
    wxImage tall(100, 60);
    for (int y = 0; y < 60; ++y)
        tall.SetRGB(wxRect(0, y, 100, 1), static_cast<unsigned char>(y), 0, 0);
    tall.InitAlpha();
    const wxImage squeezed = T::FitToOwnSize(tall, wxSize(100, 30));
    ASSERT_EQ(squeezed.GetSize(), wxSize(100, 30));
    EXPECT_EQ(squeezed.GetRed(0, 0), 0);
    EXPECT_EQ(squeezed.GetRed(0, 7), 7);
    // The bottom band starts at result row 30 - 8 = 22, which shows source row 60 - 8 = 52.
    EXPECT_EQ(squeezed.GetRed(0, 22), 52);
    EXPECT_EQ(squeezed.GetRed(0, 29), 59);
    // The middle is only held to its source range, rows 8 to 51, which leaves the way of sampling
    // open.
    EXPECT_GE(squeezed.GetRed(0, 8), 8);
    EXPECT_LE(squeezed.GetRed(0, 21), 51);
    ASSERT_TRUE(squeezed.HasAlpha());

    // 100 x 25 into 20 rows: rows 2 to 21 are cut out.
    const wxImage cut = T::FitToOwnSize(tall.GetSubImage(wxRect(0, 0, 100, 25)), wxSize(100, 20));
    ASSERT_EQ(cut.GetSize(), wxSize(100, 20));
    // The surplus is 25 - 20 = 5 rows: 5 / 2 = 2 go from the top and 3 from the bottom.
    EXPECT_EQ(cut.GetRed(0, 0), 2);
    EXPECT_EQ(cut.GetRed(0, 19), 21);

    // Columns the same way: a picture too narrow is stretched.
    EXPECT_EQ(T::FitToOwnSize(Grid(10, 10), wxSize(40, 10)).GetSize(), wxSize(40, 10));
    EXPECT_FALSE(T::FitToOwnSize(Grid(10, 10), wxSize(0, 10)).IsOk());
}

// Red sits at the odd column and odd row of every repeat, so (15, 11) is red and (14, 11) black,
// well outside the step's own 2 x 2.
TEST_F(PictureStepsTest, ModelFlag4000RepeatsThePictureOverTheScreen)
{
    wxImage dot = SolidImage(2, 2, 0, 0, 0);
    dot.SetRGB(1, 1, 250, 0, 0);
    m_builder.SetFlags(T::FLAG_TILE_TO_CANVAS);
    ImageStep(m_builder.AddScreen(BIG), wxSize(2, 2), File(dot));
    const wxImage tiled = Render();
    EXPECT_EQ(Rgb(tiled, 15, 11), (std::vector<int>{250, 0, 0}));
    EXPECT_EQ(Rgb(tiled, 14, 11), (std::vector<int>{0, 0, 0}));
}

TEST_F(PictureStepsTest, ModelFlag8000DrawsALargePictureAtHalfSize)
{
    wxImage large = SolidImage(482, 802, 0, 0, 90);
    // Halving shrinks this 2 x 2 block to the single pixel (0, 0). At full size (1, 1) would still
    // be red.
    large.SetRGB(wxRect(0, 0, 2, 2), 250, 0, 0);
    m_builder.SetFlags(T::FLAG_HALVE_LARGE);
    ImageStep(m_builder.AddScreen(BIG), wxSize(482, 802), File(large));
    const wxImage halved = Render();
    EXPECT_EQ(Rgb(halved, 0, 0), (std::vector<int>{250, 0, 0}));
    EXPECT_EQ(Rgb(halved, 1, 1), (std::vector<int>{0, 0, 90}));
}

TEST_F(PictureStepsTest, ModelFlag10000FitsThePictureAndCutsItToThePreview)
{
    // Without an own size: three quarters, then the middle of the screen's size.
    m_builder.SetFlags(T::FLAG_FIT_TO_SCREEN);
    ImageStep(m_builder.AddScreen(wxSize(4, 4)), wxSize(8, 8), File(Grid(8, 8)));
    // With an own size of 6 x 6: cut around the middle, both ways.
    E::CImage& own = ImageStep(m_builder.AddScreen(wxSize(6, 6)), wxSize(8, 8), File(Grid(8, 8)));
    own.m_bDrawSize = true;
    own.m_drawSize = wxSize(6, 6);

    // The expected picture comes from the same transforms, so this checks that the step applies
    // them in this order: 8 x 8 to 6 x 6, then the middle 4 x 4.
    EXPECT_EQ(Pixels(Render(0)), Pixels(T::CutToPreview(T::ScaleToThreeQuarters(Grid(8, 8)), 4, 4)));
    // With an own size the three-quarter scaling is left out, and the cut starts at (8 - 6) / 2 =
    // 1 on both axes.
    EXPECT_EQ(Pixels(Render(1)), Pixels(Grid(8, 8).GetSubImage(wxRect(1, 1, 6, 6))));
}

TEST_F(PictureStepsTest, ImageLinkShowsTheReferredPictureAtItsSize)
{
    const wxImage picture = Grid(3, 3);
    const int image = m_builder.AddImage(wxSize(3, 3), File(picture));
    // The link reaches the picture through the address of this variable, so it has to live until
    // the last render.
    CTheme::CData* linked = &m_builder.Value<P::CImage>(image);
    auto& link =
        m_builder.AddStep<E::CImageLink>(m_builder.AddScreen(BIG), E::ELEMENT_IMAGE_LINK, "t_big", image);
    link.m_ppLinked = &linked;
    link.m_position = wxPoint(4, 3);
    EXPECT_EQ(Pixels(Render()), Pixels(Placed(BIG, picture, 4, 3)));
    m_theme->SetShowImages(false);
    EXPECT_EQ(Pixels(Render()), Pixels(wxImage(BIG, true)));
}

TEST_F(PictureStepsTest, MultiBitmapCellIsMadeTransparentByItsMaskBitmap)
{
    // Two 2 x 2 cells side by side; the step shows the second.
    wxImage bitmap = SolidImage(4, 2, 0, 0, 0);
    // The first cell stays black but is opaque in the mask, so showing it by mistake would give
    // black instead of these colours.
    bitmap.SetRGB(wxRect(2, 0, 2, 2), 100, 200, 250);
    wxImage mask = SolidImage(4, 2, 255, 255, 255);
    mask.SetRGB(3, 0, 0, 0, 0);
    mask.SetRGB(2, 1, 255, 0, 0); // alpha (255 + 0 + 0) / 3 = 85
    const int image = m_builder.AddMbmBitmap(wxSize(2, 2), File(bitmap), 2, 1);
    const int maskImage = m_builder.AddMbmBitmap(wxSize(2, 2), nullptr, 2, 1);
    P::CMbmbmp& value = m_builder.Value<P::CMbmbmp>(image);
    P::CMbmbmp& maskValue = m_builder.Value<P::CMbmbmp>(maskImage);
    auto& step = m_builder.AddStep<E::CMbmbmp>(m_builder.AddScreen(BIG), E::ELEMENT_MBMBMP, "t_big", image);
    step.m_ppImageFile = &value.m_pFile;
    step.m_ppMaskFile = &maskValue.m_pFile;
    step.m_pSize = &value.m_size;
    step.m_pGrid = &value.m_grid;
    step.m_nColumn = 1;
    step.m_position = wxPoint(5, 6);

    EXPECT_EQ(Pixels(Render()), Pixels(wxImage(BIG, true))) << "no mask bitmap, nothing painted";
    maskValue.m_pFile = File(mask);
    const wxImage cell = Render();
    EXPECT_EQ(Rgb(cell, 5, 6), (std::vector<int>{100, 200, 250}));
    EXPECT_EQ(Rgb(cell, 6, 6), (std::vector<int>{0, 0, 0}));
    // Over black, alpha 85 keeps a third: 100 * 85 / 255 = 33, and likewise 200 gives 66 and 250
    // gives 83.
    EXPECT_EQ(Rgb(cell, 5, 7), (std::vector<int>{33, 66, 83}));
    EXPECT_EQ(Rgb(cell, 6, 7), (std::vector<int>{100, 200, 250}));
}

namespace
{
// A patch step of a new patch property, through the whole-screen clip, over the area at (0, 0).
E::CPatch& PatchStep(ThemeBuilder& builder, int screen, int patch, const wxSize& area)
{
    P::CPatch& value = builder.Value<P::CPatch>(patch);
    auto& step = builder.AddStep<E::CPatch>(screen, E::ELEMENT_PATCH, "t_big", patch);
    step.m_ppImageFile = &value.m_pFile;
    step.m_pDrawMode = &value.m_drawMode;
    step.m_pLeftMargin = &value.m_nLeftMargin;
    step.m_pRightMargin = &value.m_nRightMargin;
    step.m_pTopMargin = &value.m_nTopMargin;
    step.m_pBottomMargin = &value.m_nBottomMargin;
    step.m_pSize = &value.m_size;
    step.m_pGrid = &value.m_grid;
    step.m_nAreaWidth = area.x;
    step.m_nAreaHeight = area.y;
    return step;
}

// Blue channels of row y from column x0 to x1 - 1, less 100: the source column where the source row is 0
// (the pattern's blue is 100 + column + row).
std::vector<int> SourceColumns(const wxImage& image, int y, int x0, int x1)
{
    std::vector<int> columns;
    // An unpainted pixel has blue 0 and so gives -100, a value no source column yields.
    for (int x = x0; x < x1; ++x)
        columns.push_back(image.GetBlue(x, y) - 100 - 0);
    return columns;
}

// One draw mode with its cell, margin and area. Only the screen's first row is checked: it comes
// from source row 0, where blue gives the column alone.
struct PatchCase
{
    const char* name;
    PatchDrawmode mode;
    wxSize cell;
    int margin;
    wxSize area;
    std::vector<int> columns; // source columns of the screen's first row, -100 where nothing is painted
};
} // namespace

TEST_F(PictureStepsTest, PatchLaysItsCellByItsDrawMode)
{
    // Tile repeats the middle columns 1 to 4 between the margins: 14 - 2 = 12 columns hold three
    // rounds. Stretch takes source 1 + x * 4 / 12 for area column x between the margins: 1 for x =
    // 2, 2 for x = 3, 3 for x = 6. Normal neither repeats nor scales, and mode 3 paints nothing.
    const PatchCase cases[] = {
        {"normal", PATCH_DRAW_NORMAL, wxSize(6, 6), 1, wxSize(4, 3), {0, 1, 2, 3, -100}},
        {"normal, area larger than the cell",
         PATCH_DRAW_NORMAL,
         wxSize(3, 3),
         1,
         wxSize(5, 5),
         {0, 1, 2, -100, -100}},
        {"tile",
         PATCH_DRAW_TILE,
         wxSize(6, 6),
         1,
         wxSize(14, 6),
         {0, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 5, -100}},
        {"stretch",
         PATCH_DRAW_STRETCH,
         wxSize(6, 6),
         1,
         wxSize(12, 6),
         {0, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, -100}},
        {"unknown mode 3", static_cast<PatchDrawmode>(3), wxSize(6, 6), 0, wxSize(4, 4), {-100, -100}},
    };
    for (const PatchCase& c : cases)
    {
        // Each case has its own builder; setting m_theme by hand keeps Render from building the
        // fixture's.
        ThemeBuilder builder;
        const int patch = builder.AddPatch(c.cell, File(Grid(c.cell.x, c.cell.y)), c.mode, c.margin);
        PatchStep(builder, builder.AddScreen(BIG), patch, c.area);
        m_theme = builder.Build();
        EXPECT_EQ(SourceColumns(Render(), 0, 0, static_cast<int>(c.columns.size())), c.columns) << c.name;
    }
}

// The offset is half the difference either way: a 4 x 4 cell in an 8 x 8 area starts at (8 - 4) /
// 2 = 2, and a 6 x 6 cell over 2 x 2 loses its first (6 - 2) / 2 = 2 rows and columns.
TEST_F(PictureStepsTest, CentredPatchIsCutToTheAreaOrCentredInIt)
{
    const int small = m_builder.AddPatch(wxSize(4, 4), File(Grid(4, 4)), static_cast<PatchDrawmode>(4), 0);
    PatchStep(m_builder, m_builder.AddScreen(BIG), small, wxSize(8, 8));
    const int large = m_builder.AddPatch(wxSize(6, 6), File(Grid(6, 6)), static_cast<PatchDrawmode>(4), 0);
    PatchStep(m_builder, m_builder.AddScreen(BIG), large, wxSize(2, 2));

    EXPECT_EQ(Pixels(Render(0)), Pixels(Placed(BIG, Grid(4, 4), 2, 2)));
    EXPECT_EQ(Pixels(Render(1)), Pixels(Placed(BIG, Grid(6, 6).GetSubImage(wxRect(2, 2, 2, 2)), 0, 0)));
}

// The middle is scaled by the whole area width of 60, not by the 50 columns between the margins,
// which is why column 5 skips source 5.
TEST_F(PictureStepsTest, StretchKeepsTheMarginsAndSpreadsTheMiddle)
{
    // A 30 x 30 cell with margins of 5 stretched over 60 columns: 0 to 4 and 25 to 29 stay, column 5
    // takes source 5 + 5 x 20 / 60 = 6.
    const int patch = m_builder.AddPatch(wxSize(30, 30), File(Grid(30, 30)), PATCH_DRAW_STRETCH, 5);
    PatchStep(m_builder, m_builder.AddScreen(wxSize(64, 64)), patch, wxSize(60, 30));
    const wxImage image = Render();
    EXPECT_EQ(SourceColumns(image, 0, 0, 6), (std::vector<int>{0, 1, 2, 3, 4, 6}));
    EXPECT_EQ(SourceColumns(image, 0, 55, 61), (std::vector<int>{25, 26, 27, 28, 29, -100}));
}

// The property asks for stretching, which would squeeze four columns into three. The step's
// m_nDefaultDrawMode says normal, so the top left 3 x 2 is shown unscaled.
TEST_F(PictureStepsTest, PatchWithoutPictureShowsItsOwnPictureByItsOwnMode)
{
    const int patch = m_builder.AddPatch(wxSize(4, 4), nullptr, PATCH_DRAW_STRETCH, 0);
    E::CPatch& step = PatchStep(m_builder, m_builder.AddScreen(BIG), patch, wxSize(3, 2));
    step.m_defaultImage = Grid(4, 4);
    step.m_bHasDefault = true;
    step.m_nDefaultDrawMode = PATCH_DRAW_NORMAL;
    EXPECT_EQ(Pixels(Render()), Pixels(Placed(BIG, Grid(4, 4).GetSubImage(wxRect(0, 0, 3, 2)), 0, 0)));
}

TEST_F(PictureStepsTest, AScreenHasAnAnimationWhenAnImageStepShowsAnAnimatedPicture)
{
    const std::string animation = GifBuilder(2, 2).Application().Fill(0, 10).Fill(1, 10).Bytes();
    // File() encodes PNG, so the two-frame GIF is stored by hand; m_files has to own it as long as
    // the theme points to it.
    m_files.push_back(MakeImageFile("moving.gif", animation));
    const CImageFile* moving = m_files.back().get();
    ASSERT_TRUE(moving->FormatSupportsAnimation());
    ImageStep(m_builder.AddScreen(BIG), wxSize(2, 2), File(Grid(2, 2)));
    const int animated = m_builder.AddScreen(BIG);
    // The still picture comes first, so a look at the first step alone would miss the animation in
    // the second.
    ImageStep(animated, wxSize(2, 2), File(Grid(2, 2)));
    ImageStep(animated, wxSize(2, 2), moving);
    m_theme = m_builder.Build();
    const PreviewFactory factory(m_theme.get(), nullptr);
    EXPECT_FALSE(factory.HasAnimation(0));
    EXPECT_TRUE(factory.HasAnimation(animated));
}
