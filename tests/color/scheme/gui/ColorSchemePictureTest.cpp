#include "SchemePanelFixture.h"

#include "color/ColorRuleManager.h"
#include "color/scheme/ColorMoodManager.h"
#include "color/scheme/SchemePictureChoices.h"
#include "color/scheme/ui/PreviewHolder.h"
#include "color/scheme/ui/SchemeColorButton.h"
#include "color/scheme/ui/SchemeImagePanel.h"
#include "color/scheme/ui/SchemeSelector.h"
#include "foundation/Events.h"
#include "foundation/MemoryFile.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "theme/DocumentSettings.h"
#include "theme/ThemeEventHandler.h"
#include "widgets/SelectButton.h"

#include <wx/dcmemory.h>
#include <wx/mstream.h>

#include <fstream>

namespace
{
// A model of 240 x 320 pixels whose theme has a standby and a desktop picture but no navigation
// picture: picture choices 2 and 3 stand at list entries 1 and 2.
const int MODEL_WITH_BACKGROUND = 23;
const int STANDBY_CHOICE = 2;
const int DESKTOP_CHOICE = 3;

class SchemePictureTest : public SchemePanelTest
{
protected:
    // Bands of strong colours, the kind of picture a user takes a scheme from.
    static wxImage Picture(const wxSize& size)
    {
        const wxColour bands[] = {
            {250, 90, 40}, {250, 200, 20}, {20, 150, 250}, {190, 50, 250}, {20, 230, 120}};
        wxImage image(size);
        for (int y = 0; y < size.y; ++y)
        {
            const wxColour& band = bands[y * 5 / size.y];
            for (int x = 0; x < size.x; ++x)
            {
                const int shade = 40 * x / size.x;
                image.SetRGB(x, y, std::max(0, band.Red() - shade), std::max(0, band.Green() - shade),
                             std::max(0, band.Blue() - shade));
            }
        }
        return image;
    }
    // Gives picture choice `choice` a picture, one a style set brought or the user's own, without a word
    // to the tab, as a theme read from a file has it.
    int PutPicture(int choice, const wxImage& image, bool fromStyleSet = false)
    {
        const int property = m_pPanel->GetPictureChoices().GetProperty(choice);
        EXPECT_GE(property, 0);
        wxMemoryOutputStream png;
        image.SaveFile(png, wxBITMAP_TYPE_PNG);
        std::vector<unsigned char> bytes(png.GetSize());
        png.CopyTo(bytes.data(), bytes.size());
        CImageFile* file = m_theme->ImportImageFile(
            CMemoryFile(wxString::Format("picture%d.png", choice), bytes.data(), bytes.size()),
            wxDefaultSize);
        EXPECT_NE(file, nullptr);
        file->m_bFromStyle = fromStyleSet;
        m_theme->SetImageFile(property, file, false);
        return property;
    }
    // The same, announced, as an editor does.
    int SetPicture(int choice, const wxImage& image, bool fromStyleSet = false)
    {
        const int property = PutPicture(choice, image, fromStyleSet);
        CThemeEventHandler::NotifyPropertyChanged(property, nullptr);
        return property;
    }
    int SetBackground(const wxImage& image) { return SetPicture(STANDBY_CHOICE, image); }
    // What the picture list's button says, and the label of a picture choice.
    wxString ListLabel() const { return m_pPanel->GetMoodSelector()->m_pSelectButton->GetLabel(); }
    wxString LabelOf(int choice) const
    {
        const CSchemePictureChoices& choices = m_pPanel->GetPictureChoices();
        return choices.GetLabels()[choices.GetEntry(choice)];
    }
    // A row of the picture list chosen: the list's button takes its label, the tab hears of it.
    void ChoosePicture(int entry)
    {
        m_pPanel->GetMoodSelector()->m_pSelectButton->SetSelection(entry);
        CSelectionChangedEvent choice(wxEVT_SELECTION_CHANGED, 112, entry);
        choice.SetEventObject(m_pPanel->GetMoodSelector()->m_pSelectButton);
        m_pPanel->GetMoodSelector()->GetEventHandler()->ProcessEvent(choice);
    }
    // Switches picture mode on and checks that the theme stays as it was and the default picture stays
    // shown and named.
    void SwitchOnKeepingTheDefaultPicture()
    {
        const ColorScheme before = m_pPanel->GetColors();
        AnnouncementCounter announcements;
        Click(m_pPanel->FindWindow(CColorSchemePanel2::ID_USE_IMAGE));
        EXPECT_EQ(announcements.Total(), 0) << "switching on recolours nothing";
        EXPECT_EQ(m_pPanel->GetColors(), before);
        EXPECT_EQ(m_pPanel->GetCurrentImage(), -1);
        EXPECT_EQ(ListLabel(), LabelOf(0));
        EXPECT_EQ(PixelAt(m_pPanel->GetImagePanel()->m_bitmap.ConvertToImage(), 5, 5),
                  PixelAt(m_pPanel->GetImagePanel()->m_defaultBitmap.ConvertToImage(), 5, 5));
    }
    static void Click(wxWindow* window)
    {
        SendMouse(wxEVT_LEFT_DOWN, window, 5, 5);
        SendMouse(wxEVT_LEFT_UP, window, 5, 5);
    }
    // The colours under the picture panel's points.
    std::vector<wxColour> UnderPoints() const
    {
        wxColour colours[4];
        m_pPanel->GetImagePanel()->GetColors(colours);
        return std::vector<wxColour>(colours, colours + 4);
    }
    std::vector<wxColour> BaseColours() const
    {
        return std::vector<wxColour>(m_pPanel->GetColors().begin(), m_pPanel->GetColors().begin() + 4);
    }
};
} // namespace

TEST_F(SchemePictureTest, ThemePictureGivesTheSchemeWhenPictureModeOpens)
{
    Build(MODEL_WITH_BACKGROUND);
    const wxImage picture =
        Picture(m_theme->GetImageSize(m_pPanel->GetPictureChoices().GetProperty(STANDBY_CHOICE)));
    const int property = SetBackground(picture);
    Click(m_pPanel->FindWindow(CColorSchemePanel2::ID_USE_IMAGE));

    EXPECT_EQ(m_pPanel->GetCurrentImage(), property);
    EXPECT_EQ(ListLabel(), LabelOf(STANDBY_CHOICE)) << "the list names the picture shown";
    const wxImage shown = m_pPanel->GetImagePanel()->m_bitmap.ConvertToImage();
    EXPECT_EQ(PixelAt(shown, 10, 10), PixelAt(picture, 10, 10));
    EXPECT_EQ(BaseColours(), UnderPoints());
    for (int i = 0; i < CColorSchemePanel2::N_KEY_COLORS; ++i)
    {
        EXPECT_EQ(CDocumentSettings::m_pColorizationColors[i], m_pPanel->GetColors()[i]);
        EXPECT_EQ(m_pPanel->GetColorButton(i)->m_color, m_pPanel->GetColors()[i]);
    }
    EXPECT_EQ(m_pPanel->GetMood(), CColorMoodManager::GetDefaultMood());

    // What the user sees: the tab with the picture's scheme and the recoloured previews.
    m_pPanel->GetPreviewHolder()->UpdatePreviews(true);
    wxBitmap shot(m_pPanel->GetSize(), 24);
    {
        wxMemoryDC dc(shot);
        m_pPanel->Paint(dc, wxPoint(0, 0));
    }
    EXPECT_TRUE(
        shot.SaveFile(wxString(VELLUMO_SCHEME_SCREENSHOTS) + "/scheme_tab_picture.png", wxBITMAP_TYPE_PNG));
}

TEST_F(SchemePictureTest, MovingAPointTurnsToTheCustomMood)
{
    Build(MODEL_WITH_BACKGROUND);
    SetBackground(Picture(m_theme->GetImageSize(m_pPanel->GetPictureChoices().GetProperty(STANDBY_CHOICE))));
    Click(m_pPanel->FindWindow(CColorSchemePanel2::ID_USE_IMAGE));
    CColorSchemePanel2::ImagePanel* panel = m_pPanel->GetImagePanel();
    panel->m_points[2] = wxPoint(40, 40);
    SendMouse(wxEVT_MOTION, panel, 40, 40);
    SendMouse(wxEVT_LEFT_DOWN, panel, 40, 40);
    SendMouse(wxEVT_MOTION, panel, 60, 150);
    SendMouse(wxEVT_LEFT_UP, panel, 60, 150);
    ASSERT_TRUE(RunUntil([this] { return m_pPanel->GetMood() == CColorMoodManager::List().back().get(); }));
    const wxImage shown = panel->m_bitmap.ConvertToImage();
    EXPECT_EQ(m_pPanel->GetColors()[2], PixelAt(shown, 60, 150));
    EXPECT_EQ(CDocumentSettings::m_pColorizationColors[2], PixelAt(shown, 60, 150));
    EXPECT_EQ(m_pPanel->GetMoodSelector()->m_itemName, CColorMoodManager::List().back()->GetName());
}

TEST_F(SchemePictureTest, DefaultPictureChoiceRecomputesFromTheDefaultPicture)
{
    Build(MODEL_WITH_BACKGROUND);
    SetBackground(Picture(m_theme->GetImageSize(m_pPanel->GetPictureChoices().GetProperty(STANDBY_CHOICE))));
    Click(m_pPanel->FindWindow(CColorSchemePanel2::ID_USE_IMAGE));
    const std::vector<wxColour> fromPicture = BaseColours();
    ChoosePicture(0);
    EXPECT_EQ(m_pPanel->GetCurrentImage(), -1);
    const wxImage shown = m_pPanel->GetImagePanel()->m_bitmap.ConvertToImage();
    const wxImage fallback = m_pPanel->GetImagePanel()->m_defaultBitmap.ConvertToImage();
    EXPECT_EQ(PixelAt(shown, 20, 20), PixelAt(fallback, 20, 20));
    EXPECT_EQ(BaseColours(), UnderPoints());
    EXPECT_NE(BaseColours(), fromPicture);
}

// What the list names is the picture shown. Choosing a picture the theme does not have says so and keeps
// the one shown, named.
TEST_F(SchemePictureTest, ChoiceWithoutAPictureSaysSoAndKeepsThePictureShown)
{
    Build(MODEL_WITH_BACKGROUND);
    std::vector<wxString> messages;
    // The fixture's scripted host answers the message boxes; its fake program keeps the document.
    GuiTest::m_host.AnswerMessagesWith(
        [&messages](const CScriptedHost::ShownMessage& shown)
        {
            messages.push_back(shown.text);
            return EMessageAnswer::Ok;
        });
    const int standby = SetBackground(
        SolidImage(m_theme->GetImageSize(m_pPanel->GetPictureChoices().GetProperty(STANDBY_CHOICE)).x,
                   m_theme->GetImageSize(m_pPanel->GetPictureChoices().GetProperty(STANDBY_CHOICE)).y,
                   wxColour(200, 0, 0)));
    Click(m_pPanel->FindWindow(CColorSchemePanel2::ID_USE_IMAGE));
    ASSERT_EQ(m_pPanel->GetCurrentImage(), standby);

    ChoosePicture(m_pPanel->GetPictureChoices().GetEntry(DESKTOP_CHOICE));
    EXPECT_EQ(messages, (std::vector<wxString>{"No image is loaded"}));
    EXPECT_EQ(m_pPanel->GetCurrentImage(), standby);
    EXPECT_EQ(ListLabel(), LabelOf(STANDBY_CHOICE));
    EXPECT_EQ(PixelAt(m_pPanel->GetImagePanel()->m_bitmap.ConvertToImage(), 5, 5), wxColour(200, 0, 0));
}

// A picture that is there but did not change since the tab last looked (the theme was announced as a
// whole, as after the XML editor) is offered, not taken: the default picture stays shown and named, and
// switching to picture mode leaves the theme as it was.
TEST_F(SchemePictureTest, SwitchingOnKeepsTheDefaultPictureUntilAPictureChanges)
{
    Build(MODEL_WITH_BACKGROUND);
    const int standby = m_pPanel->GetPictureChoices().GetProperty(STANDBY_CHOICE);
    const wxSize size = m_theme->GetImageSize(standby);
    SetBackground(Picture(size));
    Click(m_pPanel->FindWindow(CColorSchemePanel2::ID_USE_IMAGE));
    ChoosePicture(0);
    Click(m_pPanel->FindWindow(CColorSchemePanel2::ID_USE_WHEEL));
    CThemeEventHandler::NotifyPropertyChanged(-1, nullptr);
    SwitchOnKeepingTheDefaultPicture();

    // Offered: chosen, it is shown and named.
    ChoosePicture(m_pPanel->GetPictureChoices().GetEntry(STANDBY_CHOICE));
    EXPECT_EQ(m_pPanel->GetCurrentImage(), standby);
    EXPECT_EQ(ListLabel(), LabelOf(STANDBY_CHOICE));
    EXPECT_EQ(PixelAt(m_pPanel->GetImagePanel()->m_bitmap.ConvertToImage(), 10, 10),
              PixelAt(Picture(size), 10, 10));
}

// The first picture the theme has takes the default picture's place when it changes; one that changed
// behind it is not taken in its stead.
TEST_F(SchemePictureTest, APictureChangedBehindAnUnchangedOneWaitsToBeChosen)
{
    Build(MODEL_WITH_BACKGROUND);
    const wxSize size = m_theme->GetImageSize(m_pPanel->GetPictureChoices().GetProperty(STANDBY_CHOICE));
    PutPicture(STANDBY_CHOICE, SolidImage(size.x, size.y, wxColour(200, 0, 0)));
    SetPicture(DESKTOP_CHOICE, Picture(size));
    SwitchOnKeepingTheDefaultPicture();
}

namespace
{
// A swatch-exchange file of one group with colours named by their codes.
std::string AseFile(const std::vector<std::string>& codes)
{
    std::string bytes = "ASEF";
    auto u16 = [&bytes](int v)
    {
        bytes += char((v >> 8) & 0xFF);
        bytes += char(v & 0xFF);
    };
    auto u32 = [&u16](uint32_t v)
    {
        u16(int(v >> 16));
        u16(int(v & 0xFFFF));
    };
    auto name = [&u16](const std::string& text)
    {
        u16(int(text.size() + 1));
        for (char c : text)
            u16(static_cast<unsigned char>(c));
        u16(0);
    };
    u16(1);
    u16(0);
    u32(uint32_t(codes.size() + 2));
    u16(0xC001);
    u32(2 + 6 * 2);
    name("Theme");
    for (const std::string& code : codes)
    {
        u16(1);
        u32(uint32_t(2 + 2 * (code.size() + 1) + 4 + 12 + 2));
        name(code);
        bytes += "RGB ";
        for (int i = 0; i < 3; ++i)
            u32(0x3F19999A);
        u16(2);
    }
    u16(0xC002);
    u32(0);
    return bytes;
}
} // namespace

TEST_F(SchemePictureTest, SwatchFileReplacesAsManyBaseColoursAsItHolds)
{
    Build(0);
    TempDir folder;
    const std::string path = folder / "two.ase";
    std::ofstream(path, std::ios::binary) << AseFile({"#FF0000", "#00FF80"});
    const ColorScheme before = m_pPanel->GetColors();
    m_pPanel->ImportAse(path);
    const ColorScheme& after = m_pPanel->GetColors();
    EXPECT_EQ(after[0], wxColour(255, 0, 0));
    EXPECT_EQ(after[1], wxColour(0, 255, 128));
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(after[3], before[3]);
    EXPECT_EQ(after[4], CColorRule::GetTextColor1(wxColour(255, 0, 0)));
    EXPECT_EQ(after[5], CColorRule::GetTextColor2(wxColour(255, 0, 0)));
    EXPECT_EQ(m_pPanel->GetRule(), CColorRuleManager::Instance()->List().front().get());
}

TEST_F(SchemePictureTest, BrokenSwatchFileLeavesTheSchemeAndSaysWhy)
{
    Build(0);
    std::vector<wxString> messages;
    // The fixture's scripted host answers the message boxes; its fake program keeps the document.
    GuiTest::m_host.AnswerMessagesWith(
        [&messages](const CScriptedHost::ShownMessage& shown)
        {
            messages.push_back(shown.text);
            return EMessageAnswer::Ok;
        });
    TempDir folder;
    const std::string broken = folder / "broken.ase";
    std::ofstream(broken, std::ios::binary) << "ASEF";
    const ColorScheme before = m_pPanel->GetColors();
    m_pPanel->ImportAse(broken);
    m_pPanel->ImportAse(folder / "missing.ase");
    EXPECT_EQ(m_pPanel->GetColors(), before);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], GetTextString(TextId::SWATCH_UNSUPPORTED));
    EXPECT_EQ(messages[1], GetTextString(TextId::FILE_READ_ERROR));
}

TEST_F(SchemePictureTest, PictureFromAStyleSetMakesWayForTheUsersOwn)
{
    Build(MODEL_WITH_BACKGROUND);
    const wxSize size = m_theme->GetImageSize(m_pPanel->GetPictureChoices().GetProperty(STANDBY_CHOICE));
    SetPicture(STANDBY_CHOICE, SolidImage(size.x, size.y, wxColour(200, 0, 0)));
    Click(m_pPanel->FindWindow(CColorSchemePanel2::ID_USE_IMAGE));
    ASSERT_EQ(m_pPanel->GetCurrentImage(), m_pPanel->GetPictureChoices().GetProperty(STANDBY_CHOICE));

    // The standby picture is replaced by a style set's, and the desktop gets one of the user's.
    const int desktop = SetPicture(DESKTOP_CHOICE, SolidImage(size.x, size.y, wxColour(0, 0, 200)));
    SetPicture(STANDBY_CHOICE, SolidImage(size.x, size.y, wxColour(0, 200, 0)), true);
    m_pPanel->Show(true);
    EXPECT_EQ(m_pPanel->GetCurrentImage(), desktop);
    EXPECT_EQ(PixelAt(m_pPanel->GetImagePanel()->m_bitmap.ConvertToImage(), 5, 5), wxColour(0, 0, 200));
    EXPECT_EQ(m_pPanel->GetColors()[0], wxColour(0, 0, 200));
    EXPECT_EQ(
        m_pPanel->GetMoodSelector()->m_pSelectButton->GetLabel(),
        m_pPanel->GetPictureChoices().GetLabels()[m_pPanel->GetPictureChoices().GetEntry(DESKTOP_CHOICE)]);
}

TEST_F(SchemePictureTest, StyleSetPictureIsNeverTheStartingChoice)
{
    Build(MODEL_WITH_BACKGROUND);
    const wxSize size = m_theme->GetImageSize(m_pPanel->GetPictureChoices().GetProperty(STANDBY_CHOICE));
    SetPicture(STANDBY_CHOICE, SolidImage(size.x, size.y, wxColour(0, 200, 0)), true);
    Click(m_pPanel->FindWindow(CColorSchemePanel2::ID_USE_IMAGE));
    EXPECT_EQ(m_pPanel->GetCurrentImage(), -1);
    const wxImage shown = m_pPanel->GetImagePanel()->m_bitmap.ConvertToImage();
    EXPECT_EQ(PixelAt(shown, 5, 5),
              PixelAt(m_pPanel->GetImagePanel()->m_defaultBitmap.ConvertToImage(), 5, 5));
}
