// Rendering runs of preview screens: the colour, text and ornament steps, the run itself and its colour copy.
#include "preview/PreviewFactory.h"
#include "preview/PreviewScreenClone.h"
#include "preview/UserDefinedIconManagerBase.h"
#include "support/ComposeTestSupport.h"
#include "support/LogCapture.h"
#include "support/PreviewTestSupport.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/thread.h>
#include <wx/utils.h>

using E = CTheme::CPreview;
using P = CTheme::CProperty;

namespace
{
// Each test puts screens, steps and properties into m_builder, renders through the theme and
// compares the pixels with expected ones. Steps hold addresses of property values, so a test can
// change a value between two renders without building again.
class CompositionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestModel::Load();
        SetThemeServices(std::make_unique<ComposeServices>());
    }
    void TearDown() override
    {
        // The theme goes first, while the services it was built with are still set. The icon
        // factory is reset too, because it is shared state that would reach the next test.
        m_theme.reset();
        SetThemeServices(nullptr);
        UserDefinedIconManagerBase::SetFactory(nullptr);
    }

    // Builds the theme once and renders the screen over a black image of its size, as the theme's renderer.
    wxImage Render(int screen = 0)
    {
        // The first call builds the theme for good, so screens and steps have to be added before
        // it; a test of two screens sets up both first.
        if (!m_theme)
            m_theme = m_builder.Build();
        wxImage image(m_theme->GetPreviewSize(screen), true);
        m_theme->GetPreviewFactory()->CreatePreview(screen, image);
        return image;
    }

    // A screen whose first step paints it all grey 100.
    int GreyScreen()
    {
        const int screen = m_builder.AddScreen();
        const int grey = m_builder.AddColor(Quad(100, 100, 100));
        // The step keeps the address of the colour, and callers add more properties afterwards, so
        // the builder must not move its stored values.
        m_builder.AddStep<E::CColor>(screen, E::ELEMENT_COLOR, "t_full", grey).m_pColor =
            &m_builder.Value<P::CColor>(grey).m_color;
        return screen;
    }

    ThemeBuilder m_builder;
    std::unique_ptr<CTheme> m_theme;
    std::vector<std::unique_ptr<CImageFile>> m_files;

    const CImageFile* File(const wxImage& image)
    {
        m_files.push_back(MakeImageFile("picture.png", PngBytes(image)));
        return m_files.back().get();
    }
};

// The area of the clip t_box: columns 2 to 4 and rows 1 and 2. A whole screen is 8 x 6, which
// t_full covers.
const wxRect BOX(2, 1, 3, 2);
const wxSize SCREEN(8, 6);
} // namespace

TEST_F(CompositionTest, ColorStepPaintsUnlessAShownPictureCoversIt)
{
    const int screen = m_builder.AddScreen();
    const int colour = m_builder.AddColor(Quad(200, 10, 20));
    const int image = m_builder.AddImage(wxSize(2, 2));
    auto& step = m_builder.AddStep<E::CColor>(screen, E::ELEMENT_COLOR, "t_box", colour);
    step.m_pColor = &m_builder.Value<P::CColor>(colour).m_color;
    // The address of the property's file pointer, not the pointer itself, so a file set after the
    // build is seen.
    step.m_ppImageFile = &m_builder.Value<P::CImage>(image).m_pFile;
    P::CImage& picture = m_builder.Value<P::CImage>(image);

    const std::string painted = Pixels(Expected(SCREEN, {{BOX, 200, 10, 20}}));
    EXPECT_EQ(Pixels(Render()), painted);
    picture.m_pFile = File(SolidImage(2, 2, 1, 2, 3));
    // The colour step leaves the box alone, and no step here draws the picture, so the image stays
    // black.
    EXPECT_EQ(Pixels(Render()), Pixels(Expected(SCREEN, {})));
    m_theme->SetShowImages(false);
    EXPECT_EQ(Pixels(Render()), painted);
}

TEST_F(CompositionTest, StepsReadTheCurrentValuesOfTheirProperties)
{
    const int screen = m_builder.AddScreen();
    const int colour = m_builder.AddColor(Quad(200, 10, 20));
    m_builder.AddStep<E::CSkinColor>(screen, E::ELEMENT_SKIN_COLOR, "t_box", colour).m_pColor =
        &m_builder.Value<P::CColor>(colour).m_color;
    // Builds the theme and renders once with the old colour, so a value remembered from that run
    // would show up in the next.
    Render();
    m_theme->SetColor(colour, wxColour(1, 2, 3));
    EXPECT_EQ(Pixels(Render()), Pixels(Expected(SCREEN, {{BOX, 1, 2, 3}})));
}

TEST_F(CompositionTest, BlendColorTakesTheReplacementColourAtItsOwnAlpha)
{
    const int screen = m_builder.AddScreen();
    const int white = m_builder.AddColor(Quad(255, 255, 255));
    // Alpha 128 comes from this colour and also applies to the replacement: (10 x 128 + 255 x 127)
    // / 255 = 132 for red. Without the replacement, black gives 255 x 127 / 255 = 127.
    const int blend = m_builder.AddColor(Quad(0, 0, 0, 128));
    const int replacement = m_builder.AddColor(Quad(10, 20, 30));
    m_builder.AddStep<E::CColor>(screen, E::ELEMENT_COLOR, "t_full", white).m_pColor =
        &m_builder.Value<P::CColor>(white).m_color;
    auto& step = m_builder.AddStep<E::CBlendColor>(screen, E::ELEMENT_BLEND_COLOR, "t_box", blend);
    step.m_pColor = &m_builder.Value<P::CColor>(blend).m_color;
    // The step looks at this pointer through its address; setting it to null later brings the
    // step's own colour back.
    const tagwxRGBQUAD* cell = &m_builder.Value<P::CColor>(replacement).m_color;
    step.m_ppBaseColor = &cell;

    // (10, 20, 30) at alpha 128 over white.
    EXPECT_EQ(Pixels(Render()),
              Pixels(Expected(SCREEN, {{wxRect(SCREEN), 255, 255, 255}, {BOX, 132, 137, 142}})));
    cell = nullptr;
    EXPECT_EQ(Pixels(Render()),
              Pixels(Expected(SCREEN, {{wxRect(SCREEN), 255, 255, 255}, {BOX, 127, 127, 127}})));
}

TEST_F(CompositionTest, BlendShadowShiftsItsColourWithTheStepsAlpha)
{
    const int screen = m_builder.AddScreen();
    const int colour = m_builder.AddColor(Quad(90, 80, 70, 0));
    // Has no linked colour, so its own is used. The box at (2, 1) moves by (1, 2) to (3, 3).
    auto& fixed = m_builder.AddStep<E::CBlendShadow>(screen, E::ELEMENT_BLEND_SHADOW, "t_box");
    fixed.m_color = Quad(50, 60, 70, 255);
    fixed.m_nOffsetX = 1;
    fixed.m_nOffsetY = 2;
    auto& linked = m_builder.AddStep<E::CBlendShadow>(screen, E::ELEMENT_BLEND_SHADOW, "t_box", colour);
    linked.m_color = Quad(0, 0, 0, 255);
    linked.m_pColor = &m_builder.Value<P::CColor>(colour).m_color;
    linked.m_nOffsetX = -2;

    // The linked colour's own alpha of 0 does not count: the step's alpha does.
    EXPECT_EQ(Pixels(Render()),
              Pixels(Expected(SCREEN, {{wxRect(3, 3, 3, 2), 50, 60, 70}, {wxRect(0, 1, 3, 2), 90, 80, 70}})));
}

TEST_F(CompositionTest, IlluminationAndColorizedIconPaintThroughImageClips)
{
    const int screen = GreyScreen();
    const int light = m_builder.AddColor(Quad(40, 80, 120));
    const int icon = m_builder.AddColor(Quad(128, 64, 255));
    m_builder.AddStep<E::CIllumination>(screen, E::ELEMENT_ILLUMINATION, "t_tint", light).m_pColor =
        &m_builder.Value<P::CColor>(light).m_color;
    const int second = GreyScreen();
    m_builder.AddStep<E::CColorizedIcon>(second, E::ELEMENT_COLORIZED_ICON, "t_icon", icon).m_pColor =
        &m_builder.Value<P::CColor>(icon).m_color;

    const wxImage tinted = Render(screen);
    // White gives the colour, black keeps the buffer, grey 128 mixes, red tints red only.
    EXPECT_EQ(Rgb(tinted, 0, 0), (std::vector<int>{40, 80, 120}));
    EXPECT_EQ(Rgb(tinted, 1, 0), (std::vector<int>{100, 100, 100}));
    // The numbers fit two shares cut to whole numbers one by one: for blue, 120 x 128 / 255 gives
    // 60 and 100 x 127 / 255 gives 49, together 109. A single division of the sum would give 110.
    EXPECT_EQ(Rgb(tinted, 2, 0), (std::vector<int>{69, 89, 109}));
    EXPECT_EQ(Rgb(tinted, 3, 0), (std::vector<int>{40, 100, 100}));
    EXPECT_EQ(Rgb(tinted, 0, 1), (std::vector<int>{100, 100, 100}));

    const wxImage colourised = Render(second);
    // The same clip without a colour gives (200, 100, 50) here, as the ornament test shows. At
    // this pixel the colour (128, 64, 255) keeps red, halves green and doubles blue.
    EXPECT_EQ(Rgb(colourised, 0, 0), (std::vector<int>{200, 50, 100}));
    EXPECT_EQ(Rgb(colourised, 1, 0), (std::vector<int>{55, 55, 80}));
    EXPECT_EQ(Rgb(colourised, 2, 0), (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(Rgb(colourised, 3, 0), (std::vector<int>{255, 255, 255}));
}

TEST_F(CompositionTest, FadeRunsOverColumnsForEvenAndRowsForOddOrientations)
{
    const int pair = m_builder.AddColorPair(Quad(0, 0, 0), Quad(90, 90, 90));
    for (int orientation : {1, 2})
    {
        auto& fade =
            m_builder.AddStep<E::CFadeColor>(m_builder.AddScreen(), E::ELEMENT_FADE_COLOR, "t_full", pair);
        fade.m_nVertical = orientation;
        fade.m_nFadeStart = 1;
        fade.m_nFadeEnd = 4;
        fade.m_pColorA = &m_builder.Value<P::CColorPair>(pair).m_colorA;
        fade.m_pColorB = &m_builder.Value<P::CColorPair>(pair).m_colorB;
    }
    EXPECT_EQ(Pixels(Render(0)),
              Pixels(Expected(SCREEN, {{wxRect(0, 2, 8, 1), 30, 30, 30}, {wxRect(0, 3, 8, 1), 60, 60, 60}})));
    EXPECT_EQ(Pixels(Render(1)),
              Pixels(Expected(SCREEN, {{wxRect(2, 0, 1, 6), 30, 30, 30}, {wxRect(3, 0, 1, 6), 60, 60, 60}})));
}

// Lightness is 5 x green + 2 x red + blue: 1023 is dark, 1024 light. Colour X is the pair's colour B,
// Y its colour A.
TEST_F(CompositionTest, SymbianTextAndOutlineChooseTheirColoursByTheReferencesLightness)
{
    const tagwxRGBQUAD y = Quad(250, 250, 0);
    const tagwxRGBQUAD x = Quad(0, 0, 200);
    const int pair = m_builder.AddColorPair(y, x);
    // 5 x 204 + 2 x 1 + 1 = 1023, the highest lightness that counts as dark; one more blue below
    // makes it 1024.
    const int reference = m_builder.AddColor(Quad(1, 204, 1));
    const int image = m_builder.AddImage(wxSize(2, 2));
    P::CImage& picture = m_builder.Value<P::CImage>(image);
    for (int type : {E::ELEMENT_SYMBIAN_TEXT, E::ELEMENT_SYMBIAN_OUTLINE})
    {
        // Both kinds use the same step data and differ only in type, which lets one loop make
        // screen 0 for the text and screen 1 for the outline.
        auto& step = m_builder.AddStep<E::CSymbianOutline>(m_builder.AddScreen(), type, "t_box", pair);
        step.m_pReferenceColor = &m_builder.Value<P::CColor>(reference).m_color;
        step.m_pColorA = &m_builder.Value<P::CColorPair>(pair).m_colorA;
        step.m_pColorB = &m_builder.Value<P::CColorPair>(pair).m_colorB;
        step.m_ppImageFile = &m_builder.Value<P::CImage>(image).m_pFile;
    }
    const std::string none = Pixels(Expected(SCREEN, {}));
    const std::string inX = Pixels(Expected(SCREEN, {{BOX, 0, 0, 200}}));
    const std::string inY = Pixels(Expected(SCREEN, {{BOX, 250, 250, 0}}));

    // Without a picture neither paints.
    EXPECT_EQ(Pixels(Render(0)), none);
    EXPECT_EQ(Pixels(Render(1)), none);

    picture.m_pFile = File(SolidImage(2, 2, 0, 0, 0));
    EXPECT_EQ(Pixels(Render(0)), inX) << "text on lightness 1023";
    EXPECT_EQ(Pixels(Render(1)), inY) << "outline of a dark text";
    m_theme->SetColor(reference, wxColour(1, 204, 2));
    EXPECT_EQ(Pixels(Render(0)), inY) << "text on lightness 1024";
    EXPECT_EQ(Pixels(Render(1)), inX) << "outline of a light text";

    m_theme->SetShowImages(false);
    EXPECT_EQ(Pixels(Render(0)), none);
}

TEST_F(CompositionTest, SkinTextPaintsShadowOutlineAndTextByItsStyle)
{
    const int text = m_builder.AddSkinText(Quad(255, 0, 0), Quad(0, 255, 0), Quad(0, 0, 255), 0);
    auto& step = m_builder.AddStep<E::CSkinText>(m_builder.AddScreen(), E::ELEMENT_SKIN_TEXT, "t_text", text);
    P::CSkinText& value = m_builder.Value<P::CSkinText>(text);
    // The outline has a clip of its own, which reaches one pixel past the text on each side:
    // columns 0 to 5 and rows 1 to 3.
    step.m_outlineMask = "t_outline";
    step.m_pTextColor = &value.m_textColor;
    step.m_pOutlineColor = &value.m_outlineColor;
    step.m_pShadowColor = &value.m_shadowColor;
    step.m_pTextStyle = &value.m_nTextStyle;

    const Paint textRow{wxRect(1, 2, 4, 1), 255, 0, 0};
    const Paint outline{wxRect(0, 1, 6, 3), 0, 255, 0};
    // Later paints cover earlier ones, so the order is shadow, outline, text. The shadow is
    // shifted by (1, 1) and has the shape of the text in style 1 but of the outline in style 3.
    // Style 7 paints only the text, so the style counts as a whole number and not bit by bit.
    const struct
    {
        unsigned char style;
        std::vector<Paint> paints;
    } cases[] = {
        {0, {textRow}},          {1, {{wxRect(2, 3, 4, 1), 0, 0, 255}, textRow}},
        {2, {outline, textRow}}, {3, {{wxRect(1, 2, 6, 3), 0, 0, 255}, outline, textRow}},
        {7, {textRow}},
    };
    for (const auto& c : cases)
    {
        value.m_nTextStyle = c.style;
        EXPECT_EQ(Pixels(Render()), Pixels(Expected(SCREEN, c.paints))) << "style " << int(c.style);
    }
}

TEST_F(CompositionTest, DecorLaysThePhonesOrnamentUnlessAPictureOrItsColourStandsThere)
{
    const int screen = GreyScreen();
    const int image = m_builder.AddImage(wxSize(2, 2));
    P::CImage& value = m_builder.Value<P::CImage>(image);
    auto& decor = m_builder.AddStep<E::CDecor>(screen, E::ELEMENT_DECOR, "t_icon");
    decor.m_ppImageFile = &value.m_pFile;
    decor.m_pUseColorIfNoImage = &value.m_bUseColorIfNoImage;
    decor.m_pColorIfNoImage = &value.m_colorIfNoImage;

    const wxImage ornament = Render(screen);
    EXPECT_EQ(Rgb(ornament, 0, 0), (std::vector<int>{200, 100, 50}));
    EXPECT_EQ(Rgb(ornament, 1, 0), (std::vector<int>{55, 60, 65}));
    EXPECT_EQ(Rgb(ornament, 2, 0), (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(Rgb(ornament, 3, 0), (std::vector<int>{255, 255, 255}));

    const std::string plain = Pixels(Expected(SCREEN, {{wxRect(SCREEN), 100, 100, 100}}));
    // The flag alone keeps the ornament away. The decor step does not paint the colour itself, so
    // the grey stays.
    value.m_bUseColorIfNoImage = true;
    EXPECT_EQ(Pixels(Render(screen)), plain);
    value.m_bUseColorIfNoImage = false;
    value.m_pFile = File(SolidImage(2, 2, 0, 0, 0));
    EXPECT_EQ(Pixels(Render(screen)), plain);
}

namespace
{
// Position 5 has a 4 x 4 icon at (6, 4), reaching past the 8 x 6 preview; the other positions have none.
class FakeIcons : public UserDefinedIconManagerBase
{
public:
    bool IsValidIconPosition(int position) const override { return position >= 2 && position <= 15; }
    VL::Rect GetIconRect(int position) const override
    {
        // The rectangle is given by its edges: right 10 and bottom 8 lie outside the 8 x 6
        // preview.
        return position == 5 ? VL::Rect{6, 4, 10, 8} : VL::NullRect;
    }
    const wxImage* GetImage(int position) override { return position == 5 ? &m_icon : nullptr; }

private:
    wxImage m_icon = SolidImage(4, 4, 9, 99, 199);
};

// The factory below ignores these numbers; the theme only has to have icon data for a manager to
// be made.
const int32_t ICON_DATA[12] = {};
} // namespace

TEST_F(CompositionTest, DecorDrawsTheUsersIconInsideThePreviewInPlaceOfTheOrnament)
{
    UserDefinedIconManagerBase::SetFactory([](const int32_t*, const wxString&, const wxSize&)
                                           { return std::make_unique<FakeIcons>(); });
    m_builder.SetUserIconData(ICON_DATA);
    const int screen = GreyScreen();
    // Of the 4 x 4 icon at (6, 4) just columns 6 and 7 and rows 4 and 5 fit, a piece of 2 x 2. The
    // ornament of t_icon is not drawn as well.
    m_builder.AddStep<E::CDecor>(screen, E::ELEMENT_DECOR, "t_icon").m_nIconPosition = 5;
    m_builder.AddStep<E::CDecor>(screen, E::ELEMENT_DECOR, "t_full").m_nIconPosition = 6;

    // Position 6 has no picture: the phone's own ornament then, whose clip is no image clip: nothing.
    EXPECT_EQ(Pixels(Render(screen)),
              Pixels(Expected(SCREEN, {{wxRect(SCREEN), 100, 100, 100}, {wxRect(6, 4, 2, 2), 9, 99, 199}})));
}

TEST_F(CompositionTest, WithoutIconDataTheRendererHasTheNullManager)
{
    UserDefinedIconManagerBase::SetFactory([](const int32_t*, const wxString&, const wxSize&)
                                           { return std::make_unique<FakeIcons>(); });
    const int screen = GreyScreen();
    // The factory is registered, yet without icon data it has no effect, and position 5 shows the
    // phone's ornament.
    m_builder.AddStep<E::CDecor>(screen, E::ELEMENT_DECOR, "t_icon").m_nIconPosition = 5;
    EXPECT_EQ(Rgb(Render(screen), 0, 0), (std::vector<int>{200, 100, 50}));
}

TEST_F(CompositionTest, UnknownKindsAreLoggedAndTheOtherStepsStillPaint)
{
    const int screen = m_builder.AddScreen();
    const int colour = m_builder.AddColor(Quad(7, 8, 9));
    // Neither 0 nor 16 is a known kind. Each is logged once and passed over, so the box after them
    // still appears.
    m_builder.AddStep<E::CColor>(screen, 0, "t_full", colour);
    m_builder.AddStep<E::CColor>(screen, 16, "t_full", colour);
    m_builder.AddStep<E::CSkinColor>(screen, E::ELEMENT_SKIN_COLOR, "t_box", colour).m_pColor =
        &m_builder.Value<P::CColor>(colour).m_color;
    // A clip that does not exist is passed over without an error message: only the two errors for
    // the kinds are expected.
    m_builder.AddStep<E::CSkinColor>(screen, E::ELEMENT_SKIN_COLOR, "no such clip", colour).m_pColor =
        &m_builder.Value<P::CColor>(colour).m_color;

    LogCapture log;
    EXPECT_EQ(Pixels(Render()), Pixels(Expected(SCREEN, {{BOX, 7, 8, 9}})));
    wxLog::FlushActive();
    EXPECT_EQ(log.Errors(),
              (std::vector<wxString>{"Unknown preview type found!", "Unknown preview type found!"}));
}

TEST_F(CompositionTest, AScreenWithoutStepsLeavesTheImageAsItWas)
{
    m_builder.AddScreen();
    m_theme = m_builder.Build();
    // Not black, so that a renderer that first cleared the image would be noticed.
    wxImage image = SolidImage(8, 6, 1, 2, 3);
    m_theme->GetPreviewFactory()->CreatePreview(0, image);
    EXPECT_EQ(Pixels(image), Pixels(SolidImage(8, 6, 1, 2, 3)));
}

TEST_F(CompositionTest, TheColourCopyHoldsTheColoursOfOneMoment)
{
    const int screen = m_builder.AddScreen();
    const int colour = m_builder.AddColor(Quad(10, 20, 30));
    m_builder.AddStep<E::CSkinColor>(screen, E::ELEMENT_SKIN_COLOR, "t_box", colour).m_pColor =
        &m_builder.Value<P::CColor>(colour).m_color;
    m_theme = m_builder.Build();
    PreviewFactory factory(m_theme.get(), nullptr);

    const std::unique_ptr<PreviewScreenClone> clone =
        factory.ClonePreviewScreenColors(*m_theme->GetPreviewScreen(screen));
    // Changes the live colour after the copy. If the copy still pointed to the live value, it
    // would read 200 and not 10.
    m_theme->SetColor(colour, wxColour(200, 200, 200));
    const auto* copy = dynamic_cast<const E::CSkinColor*>(clone->GetElements().at(0).m_pData);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_pColor->red, 10);
    EXPECT_EQ(copy->m_pColor->blue, 30);
}

namespace
{
// Renders once it has been asked to stop.
class StoppedRun : public wxThread
{
public:
    // Joinable, so that the test can wait for its end. The factory and the image are held by
    // reference and must outlive the thread.
    StoppedRun(PreviewFactory& factory, wxImage& image)
        : wxThread(wxTHREAD_JOINABLE), m_factory(factory), m_image(image)
    {
    }

protected:
    ExitCode Entry() override
    {
        // Waits until Delete has asked the thread to stop, so the request is certain to be pending
        // when rendering begins.
        while (!TestDestroy())
            wxMilliSleep(1);
        m_factory.CreatePreview(0, m_image);
        return nullptr;
    }

private:
    PreviewFactory& m_factory;
    wxImage& m_image;
};
} // namespace

TEST_F(CompositionTest, ARunOnAWorkerAskedToStopGivesTheNullImage)
{
    const int colour = m_builder.AddColor(Quad(7, 8, 9));
    m_builder.AddStep<E::CSkinColor>(m_builder.AddScreen(), E::ELEMENT_SKIN_COLOR, "t_box", colour).m_pColor =
        &m_builder.Value<P::CColor>(colour).m_color;
    m_theme = m_builder.Build();
    PreviewFactory factory(m_theme.get(), nullptr);
    wxImage image(SCREEN, true);
    StoppedRun run(factory, image);
    ASSERT_EQ(run.Run(), wxTHREAD_NO_ERROR);
    // Returns only when the thread has ended, so the image can be read without a race.
    run.Delete(nullptr, wxTHREAD_WAIT_BLOCK);
    EXPECT_FALSE(image.IsOk());
}
