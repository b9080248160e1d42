#include "ModelThemeSupport.h"

#include "app/App.h"
#include "editors/StyleChoices.h"
#include "editors/StylePanel.h"
#include "editors/StyleSelector.h"
#include "editors/preview/PreviewPanel.h"
#include "formats/ScalableTheme.h"
#include "formats/StyleImage.h"
#include "foundation/DataFolder.h"
#include "foundation/Events.h"
#include "foundation/ImageFile.h"
#include "support/OnScreen.h"
#include "support/PictureBytes.h"
#include "support/RealInput.h"
#include "theme/DocumentSettings.h"
#include "theme/ThemeFile.h"
#include "theme/ThemeFrameSources.h"
#include "widgets/Button.h"
#include "widgets/StaticText.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <cstring>
#include <set>
#include <string>

namespace
{
// Phone models of each platform class.
constexpr int WINDOWS_MOBILE_MODEL = 124; // flag 0x8000
constexpr int S60_MODEL = 125;            // flag 0x10000
constexpr int OTHER_MODEL = 33;           // no platform flag

// The style page with the user's file dialog replaced: it answers with what the test gives it.
class TestStylePanel : public CStylePanel
{
public:
    using CStylePanel::CStylePanel;

    std::unique_ptr<CScalableTheme> LoadCustomStyle() override
    {
        ++m_customAsked;
        return std::move(m_customAnswer);
    }

    std::unique_ptr<CScalableTheme> m_customAnswer;
    int m_customAsked = 0;
};

wxString CurrentStyleName()
{
    return CDocumentSettings::m_pScalableTheme ? CDocumentSettings::m_pScalableTheme->GetName()
                                               : wxString("-");
}

std::vector<wxString> Labels(CStylePanel& panel)
{
    std::vector<wxString> labels;
    for (CStylePanel::RadioButton* button : panel.GetSelector()->GetButtons())
        labels.push_back(button->GetText());
    return labels;
}

// A style built in memory that serves the tag with a small green picture.
std::unique_ptr<CScalableTheme> GreenStyle(const wxString& tag)
{
    auto style = std::make_unique<CScalableTheme>();
    wxImage picture(12, 12);
    picture.SetRGB(wxRect(0, 0, 12, 12), 20, 200, 40);
    style->AddImage("green.png", picture, VK::Rect{2, 2, 2, 2});
    style->AddElement("green.png", tag);
    return style;
}
} // namespace

TEST(StylePanel, SelectorAndPreviewsFollowThePhoneModel)
{
    struct Case
    {
        int model;
        std::vector<wxString> labels;
        int firstPreviewX;
    };
    const Case cases[] = {
        {OTHER_MODEL, {"None", "Multi", "Rounded", "Tech", "Custom"}, 34},
        {S60_MODEL, {"None", "Multi", "Rounded", "Custom"}, 19},
        {WINDOWS_MOBILE_MODEL, {"ZORV", "Simple", "Custom"}, 34},
    };
    for (const Case& c : cases)
    {
        ModelTheme theme(c.model);
        EditorTestFrame frame;
        auto* panel = new CStylePanel(frame.Get(), wxID_ANY, theme.Get(), wxPoint(0, 0), wxSize(675, 600));
        EXPECT_EQ(c.labels, Labels(*panel)) << c.model;
        EXPECT_EQ(0, panel->GetSelector()->GetSelection());
        EXPECT_EQ(wxPoint(7, 80), panel->GetSelector()->GetPosition());
        EXPECT_EQ(wxPoint(18, 19), panel->GetSelector()->GetButtons()[0]->GetPosition());

        ASSERT_EQ(static_cast<size_t>(theme->GetNbrPanelPreviews()), panel->GetPreviews().size()) << c.model;
        for (size_t i = 0; i < panel->GetPreviews().size(); ++i)
        {
            EXPECT_EQ(theme->GetPanelPreviewIndex(static_cast<int>(i)),
                      panel->GetPreviews()[i]->GetPreviewIndex());
            EXPECT_EQ(wxPoint(c.firstPreviewX + 318 * static_cast<int>(i), 172),
                      panel->GetPreviews()[i]->GetPosition());
        }
    }
}

TEST(StylePanel, MakesItsWindowsWhenFirstShownAndThenShowsTheChoiceMadeMeanwhile)
{
    ModelTheme theme(WINDOWS_MOBILE_MODEL);
    EditorTestFrame frame;
    auto* panel = new CStylePanel(frame.Get(), wxID_ANY, theme.Get(), wxPoint(0, 0), wxSize(675, 600));
    panel->Hide();
    // The style is the theme's at once; the page's windows wait.
    EXPECT_EQ("brenn_zorv", CurrentStyleName());
    EXPECT_TRUE(panel->GetChildren().empty());
    panel->ChooseStyle(1);
    EXPECT_EQ("brenn_simple", CurrentStyleName());
    EXPECT_TRUE(panel->GetChildren().empty());

    panel->Show();
    EXPECT_EQ(static_cast<size_t>(theme->GetNbrPanelPreviews()) + 1, panel->GetChildren().size());
    EXPECT_EQ(1, panel->GetSelector()->GetSelection());
    EXPECT_EQ(1, panel->GetCurrentChoice());
}

TEST(StylePanel, WindowsMobileModelStartsWithTheFirstStyleApplied)
{
    ModelTheme theme(WINDOWS_MOBILE_MODEL);
    ASSERT_TRUE(theme->GetFlags() & 0x8000);
    EditorTestFrame frame;
    auto* panel = new CStylePanel(frame.Get(), wxID_ANY, theme.Get(), wxPoint(0, 0), wxSize(675, 600));
    EXPECT_EQ("brenn_zorv", CurrentStyleName());
    ASSERT_NE(nullptr, CDocumentSettings::m_pScalableTheme);
    EXPECT_TRUE(CDocumentSettings::m_pScalableTheme->IsLoaded());
    EXPECT_EQ(0, panel->GetSelector()->GetSelection());

    // "Simple" replaces it; a new page on this model starts with the first style again.
    panel->ChooseStyle(1);
    EXPECT_EQ("brenn_simple", CurrentStyleName());
    panel->Destroy();
    EXPECT_EQ(nullptr, CDocumentSettings::m_pScalableTheme);
    new CStylePanel(frame.Get(), wxID_ANY, theme.Get(), wxPoint(0, 0), wxSize(675, 600));
    EXPECT_EQ("brenn_zorv", CurrentStyleName());
}

// A ".cab" theme's reader installs the style of the pictures the file carries before the theme's page is
// made: the page keeps it and shows the shipped style of those pictures' names, else "Custom", whatever
// wallpapers of the user's own the file carries; the page of the theme before it, going, leaves it alone.
TEST(StylePanel, AWindowsMobileThemeReadFromAFileKeepsTheStyleItsReaderInstalled)
{
    const struct
    {
        const char* picture;   // as the ".cab" names the style's picture
        const char* wallpaper; // the tag of a wallpaper the file carries too; null: none
        int shown;
    } cases[] = {{"simple-bar.png", nullptr, 1},
                 {"zorv-bar.png", nullptr, 0},
                 {"harbour-bar.png", nullptr, 2},
                 {"simple-bar.png", "Background_image", 1},
                 {"zorv-bar.png", "Standby_image", 0}};
    for (const auto& c : cases)
    {
        ModelTheme before(WINDOWS_MOBILE_MODEL);
        ModelTheme read(WINDOWS_MOBILE_MODEL);
        EditorTestFrame frame;
        auto* old = new CStylePanel(frame.Get(), wxID_ANY, before.Get(), wxPoint(0, 0), wxSize(675, 600));
        // As the reader does: the old style goes, the one of the file's pictures comes.
        auto installed = std::make_unique<CScalableTheme>();
        wxImage picture(12, 12);
        installed->AddImage(c.picture, picture, VK::Rect{2, 2, 2, 2});
        installed->AddElement(c.picture, "TaskBarThemeImage");
        if (c.wallpaper)
            installed->AddImage(wxString(c.wallpaper) + ".jpg", picture, VK::Rect{0, 0, 0, 0})
                .AddTag(c.wallpaper);
        ReplaceCurrentStyle(read.Get(), std::move(installed));
        const CScalableTheme* fromFile = CDocumentSettings::m_pScalableTheme;
        old->Destroy();
        ASSERT_EQ(fromFile, CDocumentSettings::m_pScalableTheme) << c.picture;

        auto* panel = new CStylePanel(frame.Get(), wxID_ANY, read.Get(), wxPoint(0, 0), wxSize(675, 600));
        EXPECT_EQ(fromFile, CDocumentSettings::m_pScalableTheme) << c.picture;
        EXPECT_EQ(c.shown, panel->GetSelector()->GetSelection()) << c.picture;
        panel->Destroy();
        EXPECT_EQ(nullptr, CDocumentSettings::m_pScalableTheme) << "the page's style goes with it";
    }
}

TEST(StylePanel, OtherModelsStartWithoutStyleAndTakeAndDropChoices)
{
    ModelTheme theme(OTHER_MODEL);
    EditorTestFrame frame;
    auto* panel = new CStylePanel(frame.Get(), wxID_ANY, theme.Get(), wxPoint(0, 0), wxSize(675, 600));
    EXPECT_EQ("-", CurrentStyleName());
    const int title = FindImageTag(*theme.Get(), "Title_image");
    ASSERT_GE(title, 0);
    const CImageFile* before = theme->GetImageFile(title);

    panel->ChooseStyle(3); // "Tech"
    EXPECT_EQ("pallin_tech", CurrentStyleName());
    EXPECT_EQ(3, panel->GetCurrentChoice());
    ASSERT_NE(nullptr, theme->GetImageFile(title));
    EXPECT_TRUE(theme->GetImageFile(title)->m_bFromStyle);

    panel->ChooseStyle(0); // "None"
    EXPECT_EQ("-", CurrentStyleName());
    EXPECT_EQ(0, panel->GetSelector()->GetSelection());
    EXPECT_EQ(before, theme->GetImageFile(title));
}

TEST(StylePanel, FailedOrCancelledChoiceKeepsTheStyleThatIsApplied)
{
    for (int model : {OTHER_MODEL, S60_MODEL, WINDOWS_MOBILE_MODEL})
    {
        ModelTheme theme(model);
        EditorTestFrame frame;
        auto* panel = new TestStylePanel(frame.Get(), wxID_ANY, theme.Get(), wxPoint(0, 0), wxSize(675, 600));
        const int custom = static_cast<int>(panel->GetChoices().size()) - 1;
        panel->ChooseStyle(1);
        const CScalableTheme* applied = CDocumentSettings::m_pScalableTheme;
        ASSERT_NE(nullptr, applied) << model;

        // Cancelled dialog.
        panel->ChooseStyle(custom);
        EXPECT_EQ(1, panel->m_customAsked);
        EXPECT_EQ(applied, CDocumentSettings::m_pScalableTheme) << model;
        EXPECT_EQ(1, panel->GetSelector()->GetSelection()) << model;

        // A file that is no style.
        panel->m_customAnswer = std::make_unique<CScalableTheme>("/nonexistent/none.sets");
        panel->ChooseStyle(custom);
        EXPECT_EQ(applied, CDocumentSettings::m_pScalableTheme) << model;
        EXPECT_EQ(1, panel->GetSelector()->GetSelection()) << model;
    }
}

TEST(StylePanel, CustomStyleReplacesTheCurrentOne)
{
    ModelTheme theme(OTHER_MODEL);
    EditorTestFrame frame;
    auto* panel = new TestStylePanel(frame.Get(), wxID_ANY, theme.Get(), wxPoint(0, 0), wxSize(675, 600));
    panel->ChooseStyle(1);
    const int title = FindImageTag(*theme.Get(), "Title_image");
    const int tab = FindImageTag(*theme.Get(), "Tab_image");
    ASSERT_GE(title, 0);
    ASSERT_GE(tab, 0);
    ASSERT_NE(nullptr, theme->GetImageFile(tab));

    panel->m_customAnswer = GreenStyle("Title_image");
    panel->ChooseStyle(4);
    EXPECT_EQ(4, panel->GetSelector()->GetSelection());
    ASSERT_NE(nullptr, CDocumentSettings::m_pScalableTheme);
    EXPECT_EQ(wxString(), CDocumentSettings::m_pScalableTheme->GetName());
    // The old style is off the theme, the new one on.
    EXPECT_EQ(nullptr, theme->GetImageFile(tab));
    ASSERT_NE(nullptr, theme->GetImageFile(title));
    EXPECT_TRUE(theme->GetImageFile(title)->m_bFromStyle);
}

TEST(StylePanel, ClickingAnotherRadioButtonAnnouncesItOnceAndTheSelectedOneNothing)
{
    EditorTestFrame frame;
    wxArrayString labels;
    for (const char* label : {"None", "Multi", "Rounded"})
        labels.Add(label);
    auto* selector = new CStylePanel::StyleSelector(frame.Get(), 77, labels, wxPoint(7, 80), wxSize(628, 57));
    std::vector<std::pair<int, wxString>> announced;
    frame.Get()->Bind(wxEVT_SELECTION_CHANGED, [&](CSelectionChangedEvent& event)
                      { announced.emplace_back(event.GetInt(), event.GetString()); });

    const auto& buttons = selector->GetButtons();
    EXPECT_TRUE(buttons[0]->IsButtonSelected());
    EXPECT_FALSE(buttons[0]->GetButton()->IsEnabled()); // the disabled image is the selected look
    EXPECT_EQ(CStylePanel::RadioButton::SELECTED_TEXT_FONT_COLOR, buttons[0]->GetLabelCtrl()->GetTextColor());

    wxMouseEvent up(wxEVT_LEFT_UP);
    buttons[0]->GetLabelCtrl()->GetEventHandler()->ProcessEvent(up);
    EXPECT_TRUE(announced.empty());

    wxCommandEvent click(wxEVT_BUTTON, buttons[2]->GetButton()->GetId());
    click.SetEventObject(buttons[2]->GetButton());
    buttons[2]->GetButton()->GetEventHandler()->ProcessEvent(click);
    ASSERT_EQ(1u, announced.size());
    EXPECT_EQ(2, announced[0].first);
    EXPECT_EQ("Rounded", announced[0].second);
    EXPECT_EQ(2, selector->GetSelection());
    EXPECT_FALSE(buttons[0]->IsButtonSelected());
    EXPECT_TRUE(buttons[0]->GetButton()->IsEnabled());
    EXPECT_EQ(CStylePanel::RadioButton::TEXT_FONT_COLOR, buttons[0]->GetLabelCtrl()->GetTextColor());

    buttons[1]->GetLabelCtrl()->GetEventHandler()->ProcessEvent(up);
    ASSERT_EQ(2u, announced.size());
    EXPECT_EQ(1, announced[1].first);

    selector->SelectDefaultButton();
    EXPECT_EQ(0, selector->GetSelection());
    EXPECT_EQ(2u, announced.size());
}

TEST(StylePanel, NoRingStaysLitWhenThePointerHasLeftTheRadioButtons)
{
    const RealInput::PointerReturn pointerReturns;
    EditorTestFrame frame;
    wxArrayString labels;
    for (const char* label : {"None", "Multi", "Rounded", "Tech"})
        labels.Add(label);
    auto* selector = new CStylePanel::StyleSelector(frame.Get(), 77, labels, wxPoint(7, 80), wxSize(628, 57));
    OnScreen::Shown(selector);
    const auto& buttons = selector->GetButtons();
    const auto lit = [&buttons]
    {
        std::vector<bool> rings;
        for (CStylePanel::RadioButton* button : buttons)
            rings.push_back(button->GetButton()->IsMouseOver());
        return rings;
    };
    const std::vector<bool> none(buttons.size(), false);
    const wxPoint away = RealInput::OnScreen(frame.Get(), wxPoint(350, 500));

    // A click on one dot, then on another choice's label; the chosen dot went dark under the pointer.
    RealInput::ClickAt(RealInput::Middle(buttons[1]->GetButton()));
    ASSERT_EQ(selector->GetSelection(), 1);
    RealInput::ClickAt(RealInput::Middle(buttons[2]->GetLabelCtrl()));
    ASSERT_EQ(selector->GetSelection(), 2);
    RealInput::MoveTo(away);
    EXPECT_EQ(lit(), none) << "no choice looks half selected";

    // Over a dot and then its label the dot is lit; one quick jump away puts it out.
    RealInput::MoveTo(RealInput::Middle(buttons[3]->GetButton()));
    EXPECT_TRUE(buttons[3]->GetButton()->IsMouseOver());
    RealInput::MoveTo(RealInput::Middle(buttons[3]->GetLabelCtrl()));
    EXPECT_TRUE(buttons[3]->GetButton()->IsMouseOver());
    RealInput::MoveTo(away);
    EXPECT_EQ(lit(), none);
}

TEST(StylePanel, RadioButtonLaysOutDotThenLabel)
{
    EditorTestFrame frame;
    auto* radio = new CStylePanel::RadioButton(frame.Get(), 0, "Rounded");
    const wxSize dot = radio->GetButton()->GetSize();
    const wxSize label = radio->GetLabelCtrl()->GetSize();
    EXPECT_EQ(wxSize(20, 20), dot);
    EXPECT_EQ(wxSize(dot.x + label.x + 8, std::max(dot.y, label.y)), radio->GetSize());
    EXPECT_EQ(0, radio->GetButton()->GetPosition().x);
    EXPECT_EQ(dot.x + 8, radio->GetLabelCtrl()->GetPosition().x);
}

// A theme saved with a shipped style and read again wears that style, recoloured as saving recolours it:
// its page shows the style, which a new choice takes off as any style chosen there. Once one of its
// pictures is another, the theme wears no style.
TEST(StylePanel, AThemeReadFromAFileShowsTheStyleItWears)
{
    wxMemoryOutputStream saved;
    int title = -1;
    wxImage plain; // the style's picture before saving recoloured it
    {
        ModelTheme theme(OTHER_MODEL);
        EditorTestFrame frame;
        auto* panel = new CStylePanel(frame.Get(), wxID_ANY, theme.Get(), wxPoint(0, 0), wxSize(675, 600));
        panel->ChooseStyle(3); // "Tech"
        title = FindImageTag(*theme.Get(), "Title_image");
        ASSERT_GE(title, 0);
        plain = theme->GetFrameSources().GetImage(theme->GetImageFile(title));
        // As a colour scheme does: the picture is recoloured when the theme is written.
        theme->SetImageColorizationColor(title, wxColour(200, 40, 90));
        theme->Write(saved);
    }
    const auto read = [&saved](ModelTheme& theme)
    {
        wxMemoryInputStream in(saved);
        theme->GetFormatFile()->Read(in, *theme.Get());
    };

    // Both themes outlive the frame whose pages show them.
    ModelTheme reread(OTHER_MODEL);
    ModelTheme changed(OTHER_MODEL);
    read(reread);
    ASSERT_NE(nullptr, reread->GetImageFile(title));
    const wxImage recoloured = reread->GetFrameSources().GetImage(reread->GetImageFile(title));
    ASSERT_EQ(plain.GetSize(), recoloured.GetSize());
    EXPECT_NE(0, memcmp(plain.GetData(), recoloured.GetData(), plain.GetWidth() * plain.GetHeight() * 3));
    EditorTestFrame frame;
    auto* panel = new CStylePanel(frame.Get(), wxID_ANY, reread.Get(), wxPoint(0, 0), wxSize(675, 600));
    EXPECT_EQ("pallin_tech", CurrentStyleName());
    EXPECT_EQ(3, panel->GetSelector()->GetSelection());
    panel->ChooseStyle(0); // "None"
    EXPECT_EQ("-", CurrentStyleName());
    EXPECT_EQ(nullptr, reread->GetImageFile(title)) << "the style's pictures are taken off";
    panel->Destroy();

    read(changed);
    ImportPicture(*changed.Get(), title, SolidImage(8, 8, 250, 250, 0), wxS("own.png"));
    panel = new CStylePanel(frame.Get(), wxID_ANY, changed.Get(), wxPoint(0, 0), wxSize(675, 600));
    EXPECT_EQ("-", CurrentStyleName());
    EXPECT_EQ(0, panel->GetSelector()->GetSelection());
}

// Every shipped style, saved on a theme of each format and theme version whose Style tab offers it, is
// recognised when the file is read again: also where the program hides features (the desktop's icons), whose
// pictures the style makes but the file never holds.
TEST(StylePanel, EveryShippedStyleIsRecognisedOnEveryFormatAndThemeVersion)
{
    constexpr unsigned int NO_BASIC_EDITOR = 0x800;
    constexpr unsigned int WINDOWS_MOBILE = 0x8000; // its ".cab" reader installs the style it reads
    ArrayTextId hidden;
    hidden.Add(CApp::HIDDEN_MEDIA_TEXT_ID);
    hidden.Add(CApp::HIDDEN_DESKTOP_ICONS_TEXT_ID);
    std::set<std::string> kinds;
    for (int model = 0; model < ModelTheme::ModelCount(); ++model)
    {
        std::string kind;
        unsigned int flags = 0;
        {
            ModelTheme probe(model, hidden);
            flags = probe->GetFlags();
            if ((flags & (NO_BASIC_EDITOR | WINDOWS_MOBILE)) || probe->GetMaxPreviewScreen() == 0)
                continue;
            kind = probe->GetExtension().ToStdString() + " " +
                   (probe->GetThemeVer() ? probe->GetThemeVer() : "");
        }
        if (!kinds.insert(kind).second)
            continue;
        for (const StyleChoice& choice : GetStyleChoices(flags))
        {
            if (choice.kind != StyleChoice::SHIPPED)
                continue;
            const std::unique_ptr<CScalableTheme> style = ReadStyle(GetDataFolder() + choice.fileName);
            ASSERT_TRUE(style && style->IsLoaded()) << choice.fileName;
            wxMemoryOutputStream saved;
            {
                ModelTheme theme(model, hidden);
                style->Apply(theme.Get());
                theme->Write(saved);
            }
            ModelTheme reread(model, hidden);
            wxMemoryInputStream in(saved);
            reread->GetFormatFile()->Read(in, *reread.Get());
            EXPECT_TRUE(style->IsWornBy(*reread.Get()))
                << kind << " (model " << model << ") " << choice.label;
        }
    }
    EXPECT_TRUE(kinds.count("thm 4.7") && kinds.count("thm 4.9")) << "the theme versions walked";
}
