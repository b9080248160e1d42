// The hover preview: when it opens, its highlight phases, and that the theme keeps its own values.
#include "preview/gui/PopupPreview.h"
#include "resources/Resources.h"
#include "support/ComposeTestSupport.h"
#include "support/PreviewTestSupport.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFrameSources.h"
#include "widgets/Popup.h"
#include "widgets/PopupWindow.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include <cstring>

using E = CTheme::CPreview;
using P = CTheme::CProperty;

namespace
{
const wxRect BOX(2, 1, 3, 2);

// Writes nothing, but notes what the theme held when it was written.
class RecordingThemeFile : public CThemeFile
{
public:
    explicit RecordingThemeFile(std::vector<std::string>& log) : m_log(log) {}
    void Read(wxInputStream&, CTheme&) override {}
    void Write(wxOutputStream&, const CTheme& theme) const override
    {
        const tagwxRGBQUAD c = dynamic_cast<const P::CColor&>(*theme.GetProperty(0)->m_pData).m_color;
        m_log.push_back(std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) +
                        "," + std::to_string(c.alpha) + (theme.GetImageFile(2) ? " with image" : ""));
    }
    unsigned long GetThemeSize(const CTheme&) const override { return 0; }
    wxString GetXmlCode(const CTheme*) const override { return wxString(); }

private:
    std::vector<std::string>& m_log;
};

bool operator==(const tagwxRGBQUAD& a, const tagwxRGBQUAD& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Property 0: a colour with alpha 77, shown in the box of screen 0. Property 1: a skin text on screen 1.
// Property 2: an image without a picture, 3 x 2 at (1, 1) of screen 2. Property 3: on no screen.
// Property 4: a colour pair whose first colour screen 3 shows in its box.
class PopupPreviewTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        wxXmlResource::Get()->InitAllHandlers();
        InitGuiImages();
    }

    void SetUp() override
    {
        TestModel::Load();
        SetThemeServices(std::make_unique<ComposeServices>());
        m_builder.SetThemeFile(std::make_unique<RecordingThemeFile>(m_written));
        m_colour = m_builder.AddColor(Quad(200, 100, 50, 77));
        m_text = m_builder.AddSkinText(Quad(1, 2, 3, 4), Quad(0, 0, 0), Quad(0, 0, 0), 0);
        m_image = m_builder.AddImage(wxSize(3, 2));
        const int unused = m_builder.AddColor(Quad(0, 0, 0));
        (void)unused;
        m_pair = m_builder.AddColorPair(Quad(100, 100, 100), Quad(50, 50, 50));
        m_pairValue = &m_builder.Value<P::CColorPair>(m_pair);
        m_colourValue = &m_builder.Value<P::CColor>(m_colour);
        m_textValue = &m_builder.Value<P::CSkinText>(m_text);
        m_imageValue = &m_builder.Value<P::CImage>(m_image);

        m_builder.AddStep<E::CSkinColor>(m_builder.AddScreen(), E::ELEMENT_SKIN_COLOR, "t_box", m_colour)
            .m_pColor = &m_colourValue->m_color;
        auto& text =
            m_builder.AddStep<E::CSkinText>(m_builder.AddScreen(), E::ELEMENT_SKIN_TEXT, "t_box", m_text);
        text.m_pTextColor = &m_textValue->m_textColor;
        auto& image =
            m_builder.AddStep<E::CImage>(m_builder.AddScreen(), E::ELEMENT_IMAGE, "t_full", m_image);
        image.m_ppImageFile = &m_imageValue->m_pFile;
        image.m_pSize = &m_imageValue->m_size;
        image.m_position = wxPoint(1, 1);
        m_builder.AddStep<E::CSkinColor>(m_builder.AddScreen(), E::ELEMENT_SKIN_COLOR, "t_box", m_pair)
            .m_pColor = &m_pairValue->m_colorA;
        m_theme = m_builder.Build();

        m_frame = new wxFrame(nullptr, wxID_ANY, "hover", wxDefaultPosition, wxSize(400, 300));
        m_frame->Show();
        m_preview = std::make_unique<CPopupPreview>(m_frame);
        m_preview->SetTheme(m_theme.get());
    }
    void TearDown() override
    {
        m_preview.reset();
        m_frame->Destroy();
        m_theme.reset();
        SetThemeServices(nullptr);
    }

    void Request(int property, int selector = -1)
    {
        m_preview->ShowPopupPreview(property, wxPoint(10, 10), 30, false, selector);
    }
    // One timer event, as the timer or the animation clock delivers it.
    void Tick()
    {
        wxTimer timer;
        wxTimerEvent event(timer);
        m_preview->OnTimer(event);
    }
    // The colour of the preview's box as the pop-up shows it.
    std::vector<int> ShownBox() const { return Rgb(m_preview->GetPreviewImage(), BOX.x, BOX.y); }
    // What the box shows of a colour at the property's alpha of 77, over black.
    static std::vector<int> AtAlpha(int red, int green, int blue)
    {
        return {red * 77 / 255, green * 77 / 255, blue * 77 / 255};
    }

    ThemeBuilder m_builder;
    std::vector<std::string> m_written;
    int m_colour = -1;
    int m_text = -1;
    int m_image = -1;
    int m_pair = -1;
    P::CColor* m_colourValue = nullptr;
    P::CColorPair* m_pairValue = nullptr;
    P::CSkinText* m_textValue = nullptr;
    P::CImage* m_imageValue = nullptr;
    std::unique_ptr<CTheme> m_theme;
    wxFrame* m_frame = nullptr;
    std::unique_ptr<CPopupPreview> m_preview;
};
} // namespace

TEST_F(PopupPreviewTest, ARequestOpensThePopupAfterItsDelayAndShowsTheScreen)
{
    EXPECT_EQ(m_preview->GetSize(m_colour), wxSize(8, 6));
    EXPECT_EQ(m_preview->GetSize(3), wxDefaultSize);
    EXPECT_EQ(m_preview->GetSize(-1), wxDefaultSize) << "the handlers of tool-bar and tab buttons have none";

    Request(m_colour);
    EXPECT_TRUE(m_preview->IsShowPending());
    EXPECT_FALSE(m_preview->IsShown());
    Tick();
    ASSERT_TRUE(m_preview->IsShown());
    EXPECT_EQ(m_preview->GetPhase(), CPopupPreview::PHASE_WAIT);
    EXPECT_EQ(ShownBox(), AtAlpha(200, 100, 50));
    // The pop-up is the preview in a frame of 18 pixels with a 26-pixel arrow strip on each side.
    const wxBitmap& shown = m_preview->GetPopup()->GetWindow()->GetBitmap();
    EXPECT_EQ(shown.GetSize(), wxSize(8 + 88, 6 + 36));
    const wxImage picture = shown.ConvertToImage();
    ASSERT_TRUE(picture.HasAlpha());
    EXPECT_EQ(picture.GetAlpha(0, 0), 0) << "the black surround is transparent";
    EXPECT_EQ(Rgb(picture, 44 + BOX.x, 18 + BOX.y), AtAlpha(200, 100, 50));
}

TEST_F(PopupPreviewTest, APropertyOnNoScreenOpensNothingAndStaysAskedFor)
{
    Request(3);
    EXPECT_EQ(m_preview->GetScreen(), -1);
    EXPECT_FALSE(m_preview->HasPopupRequest());
    Request(3);
    EXPECT_EQ(m_preview->GetProperty(), 3);
}

TEST_F(PopupPreviewTest, HidingACancelsAPendingRequest)
{
    Request(m_colour);
    m_preview->HidePopupPreview(m_colour);
    EXPECT_FALSE(m_preview->HasPopupRequest());
    Tick();
    EXPECT_FALSE(m_preview->IsShown());
}

// Every phase of the colour highlight: the pop-up shows the working colour, the theme keeps its own
// exactly, before and after each step and when the theme is written meanwhile.
TEST_F(PopupPreviewTest, TheColourHighlightNeverLeavesItsValuesInTheTheme)
{
    const tagwxRGBQUAD own = m_colourValue->m_color;
    Request(m_colour);
    Tick();
    Tick(); // the first wait is over
    ASSERT_EQ(m_preview->GetPhase(), CPopupPreview::PHASE_DARKEN);

    std::vector<int> phasesSeen;
    std::vector<std::vector<int>> darkest;
    for (int tick = 0; tick < 400 && m_preview->GetPhase() != CPopupPreview::PHASE_WAIT; ++tick)
    {
        const int phase = m_preview->GetPhase();
        if (phasesSeen.empty() || phasesSeen.back() != phase)
            phasesSeen.push_back(phase);
        Tick();
        ASSERT_TRUE(m_colourValue->m_color == own) << "tick " << tick;
        if (phase == CPopupPreview::PHASE_DARKEN)
            darkest.push_back(ShownBox());
        if (tick == 20)
        {
            wxMemoryOutputStream out;
            m_theme->Write(out);
        }
    }
    EXPECT_EQ(phasesSeen, (std::vector<int>{0, 1, 2}));
    // A channel c darkens to c mod 5.
    ASSERT_FALSE(darkest.empty());
    EXPECT_EQ(darkest.front(), AtAlpha(195, 95, 45));
    EXPECT_EQ(darkest.back(), AtAlpha(0, 0, 0));
    // After the return the pop-up shows the starting colour again.
    EXPECT_EQ(ShownBox(), AtAlpha(200, 100, 50));
    EXPECT_EQ(m_written, (std::vector<std::string>{"200,100,50,77"}));

    m_preview->HidePopupPreview(true);
    EXPECT_FALSE(m_preview->IsShown());
    EXPECT_TRUE(m_colourValue->m_color == own);
}

TEST_F(PopupPreviewTest, TheTextColourHighlightLeavesTheOtherColoursAndTheAlphaAlone)
{
    const P::CSkinText before = *m_textValue;
    Request(m_text);
    Tick();
    Tick();
    for (int tick = 0; tick < 5; ++tick)
        Tick();
    EXPECT_EQ(m_preview->GetMode(), CPopupPreview::MODE_TEXT_COLOR);
    EXPECT_TRUE(m_textValue->m_textColor == before.m_textColor);
    EXPECT_TRUE(m_textValue->m_shadowColor == before.m_shadowColor);
    // Channels up to 4 do not darken; they brighten once the darkening changes nothing.
    EXPECT_EQ(m_preview->GetPhase(), CPopupPreview::PHASE_BRIGHTEN);
}

TEST_F(PopupPreviewTest, AnImageWithoutPictureShowsAGreyPlaceholderThatNeverStaysInTheTheme)
{
    Request(m_image);
    Tick();
    ASSERT_TRUE(m_preview->IsShown());
    EXPECT_EQ(m_preview->GetMode(), CPopupPreview::MODE_IMAGE);
    // The first picture shows the theme as it is: no placeholder.
    EXPECT_EQ(Rgb(m_preview->GetPreviewImage(), 1, 1), (std::vector<int>{0, 0, 0}));

    Tick(); // the wait is over: the placeholder is drawn, darkening
    Tick();
    EXPECT_EQ(Rgb(m_preview->GetPreviewImage(), 1, 1), (std::vector<int>{195, 195, 195}));
    EXPECT_EQ(m_theme->GetImageFile(m_image), nullptr);
    wxMemoryOutputStream out;
    m_theme->Write(out);
    EXPECT_EQ(m_written.back(), "200,100,50,77");

    // Through the phases to the pause, during which the placeholder is away.
    for (int tick = 0; tick < 400 && m_preview->GetPhase() != CPopupPreview::PHASE_WAIT; ++tick)
    {
        Tick();
        ASSERT_EQ(m_theme->GetImageFile(m_image), nullptr);
    }
    EXPECT_EQ(Rgb(m_preview->GetPreviewImage(), 1, 1), (std::vector<int>{0, 0, 0}));
    m_preview->HidePopupPreview(true);
    EXPECT_EQ(m_theme->GetImageFile(m_image), nullptr);
    EXPECT_EQ(m_preview->GetMode(), CPopupPreview::MODE_NONE);
}

TEST_F(PopupPreviewTest, AnOwnImageIsHighlightedInThePreviewsCopyOnly)
{
    const std::unique_ptr<CImageFile> file =
        MakeImageFile("own.png", PngBytes(SolidImage(3, 2, 100, 150, 200)));
    m_theme->SetImageFile(m_image, file.get(), false);
    Request(m_image);
    Tick();
    Tick();
    Tick();
    EXPECT_EQ(Rgb(m_preview->GetPreviewImage(), 1, 1), (std::vector<int>{95, 145, 195}));
    // The theme's own frame is untouched.
    EXPECT_EQ(Rgb(m_theme->GetFrameSources().GetImage(file.get()), 0, 0), (std::vector<int>{100, 150, 200}));
    m_preview->HidePopupPreview(m_image);
    EXPECT_EQ(m_theme->GetImageFile(m_image), file.get());
    m_theme->SetImageFile(m_image, nullptr, false);
}

TEST_F(PopupPreviewTest, AnOwnImageWithNoFrameToShowOpensNothingAndKeepsItsPicture)
{
    // No frame comes of a picture that does not decode, nor of an SVG picture still drawn or refused.
    const std::unique_ptr<CImageFile> file = MakeImageFile("broken.png", "not a picture");
    m_theme->SetImageFile(m_image, file.get(), false);
    Request(m_image);
    Tick();
    Tick();
    EXPECT_FALSE(m_preview->IsShown());
    m_preview->HidePopupPreview(true);
    EXPECT_EQ(m_theme->GetImageFile(m_image), file.get());
    m_theme->SetImageFile(m_image, nullptr, false);
}

TEST_F(PopupPreviewTest, AChangeOfTheShownPropertyIsTakenAsItsNewValue)
{
    Request(m_colour);
    Tick();
    Tick();
    Tick();
    m_theme->SetColor(m_colour, wxColour(10, 20, 30));
    CThemeEventHandler::NotifyPropertyChanged(m_colour, nullptr);
    EXPECT_EQ(ShownBox(), AtAlpha(10, 20, 30));
    Tick();
    Tick();
    m_preview->HidePopupPreview(true);
    EXPECT_EQ(m_theme->GetColor(m_colour), wxColour(10, 20, 30));
}

TEST_F(PopupPreviewTest, SuspendingShowsTheOwnValueAndResumingStartsAgain)
{
    Request(m_colour);
    Tick();
    Tick();
    Tick();
    m_preview->SuspendAnimation();
    EXPECT_EQ(ShownBox(), AtAlpha(200, 100, 50));
    EXPECT_EQ(m_preview->GetMode(), CPopupPreview::MODE_NONE);
    Tick(); // a tick of the animation clock changes nothing while suspended
    EXPECT_EQ(ShownBox(), AtAlpha(200, 100, 50));
    m_preview->ResumeAnimation();
    EXPECT_TRUE(m_preview->IsShowPending());
    Tick();
    EXPECT_EQ(m_preview->GetPhase(), CPopupPreview::PHASE_WAIT);
    EXPECT_EQ(m_preview->GetMode(), CPopupPreview::MODE_COLOR);
}

// The highlight stores its colours raw: a disabled pair stays disabled, as a pair's colour setters would
// enable it.
TEST_F(PopupPreviewTest, TheHighlightOfAPairsColourNeitherEnablesItNorTouchesTheOtherColour)
{
    m_theme->SetPropertyEnabled(false, m_pair);
    const P::CColorPair before = *m_pairValue;
    Request(m_pair, 0);
    Tick();
    Tick();
    Tick();
    EXPECT_EQ(ShownBox(), (std::vector<int>{95, 95, 95}));
    EXPECT_FALSE(m_theme->GetPropertyIsEnabled(m_pair));
    EXPECT_TRUE(m_pairValue->m_colorA == before.m_colorA);
    EXPECT_TRUE(m_pairValue->m_colorB == before.m_colorB);
    m_preview->HidePopupPreview(true);
    EXPECT_FALSE(m_theme->GetPropertyIsEnabled(m_pair));
}
