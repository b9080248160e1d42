// The connection troubleshooting wizard as a person goes through it from the connect dialog: the pages each
// answer leads to, where Back returns, and how the wizard's end ends the connect dialog. Also the
// framework's line breaking and page building.
#include "PhoneWindowSupport.h"

#include "foundation/Texts.h"
#include "phone/ConnectDialog.h"
#include "phone/Wizard.h"
#include "support/OnScreen.h"
#include "support/TempDir.h"
#include "widgets/DialogButton.h"
#include "widgets/StaticText.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/radiobut.h>

namespace
{
WizardDialog* Wizard()
{
    return WizardNode::m_wizardDialog;
}

MessageOptionNode* Node()
{
    return dynamic_cast<MessageOptionNode*>(Wizard()->GetCurrentNode());
}

// The message of the page shown: a text id's text.
wxString Page()
{
    return Node() ? Node()->GetMessage() : wxString();
}

// Clicks the first line of the option's label on the page shown, or its radio button.
void Choose(int option, bool radio = false)
{
    for (wxWindow* child : Wizard()->GetCurrentPanel()->GetChildren())
    {
        if (child->GetId() == option && child->IsShown() &&
            (radio ? wxDynamicCast(child, wxRadioButton) != nullptr : dynamic_cast<CStaticText*>(child) != nullptr))
        {
            ClickOn(child);
            return;
        }
    }
    ADD_FAILURE() << "no option " << option << " on " << Page();
}

void Press(CDialogButton* button)
{
    ClickOn(button);
    // The page that shows is laid out and painted before the next click.
    if (Wizard() && Wizard()->IsShown())
    {
        EXPECT_TRUE(OnScreen::Painted({Wizard()->GetCurrentPanel()}));
    }
}

// Opens the wizard from the connect dialog through its link "How to connect", lets steps go through it and
// answers the connect dialog's result.
int RunFromConnectDialog(const std::function<void()>& steps)
{
    TempDir noPorts;
    CConnectDialog dialog(nullptr, noPorts.Path());
    dialog.Centre();
    WhenShown([&dialog, &steps] {
        WhenModalShown(steps);
        ClickOn(dialog.GetLink());
    });
    return dialog.ShowModal();
}

// The first column of the picture where it draws anything (a pixel not wholly transparent).
int FirstDrawnColumn(const wxBitmap& picture)
{
    const wxImage image = picture.ConvertToImage();
    for (int x = 0; x < image.GetWidth(); ++x)
        for (int y = 0; y < image.GetHeight(); ++y)
            if (!image.HasAlpha() || image.GetAlpha(x, y) > 0)
                return x;
    return image.GetWidth();
}

class TroubleshootingWizard : public ::testing::Test
{
protected:
    void SetUp() override { RegisterPhoneResources(); }

    CDialogRunningHost m_host;
    RealInput::PointerReturn m_pointer;
    RealInput::NoDoubleClicks m_pressesStaySingle;
};
} // namespace

TEST_F(TroubleshootingWizard, BluetoothAnswersLeadThroughTheirPagesAndBackReturnsToTheFirstParent)
{
    const int result = RunFromConnectDialog([] {
        ASSERT_NE(Wizard(), nullptr);
        EXPECT_EQ(Wizard()->GetTitle(), wxS("How to connect"));
        EXPECT_EQ(Page(), GetTextString(944));
        EXPECT_FALSE(Wizard()->GetBackButton()->IsEnabled());
        EXPECT_FALSE(Wizard()->GetNextButton()->IsEnabled());
        EXPECT_FALSE(Wizard()->GetFinishButton()->IsEnabled());
        EXPECT_TRUE(SaveScreenshot(Wizard(), wxS("wizard-start")));
        Choose(0);
        EXPECT_TRUE(Wizard()->GetNextButton()->IsEnabled()) << "choosing by the label enables Next";
        Press(Wizard()->GetNextButton());
        EXPECT_EQ(Page(), GetTextString(962));
        WizardNodePanel* bluetoothSoftware = Wizard()->GetCurrentPanel();
        Choose(2, true);
        Press(Wizard()->GetNextButton());
        EXPECT_EQ(Page(), GetTextString(970));
        // "No rfcomm port is listed" leads back to the first Bluetooth question, as it was left.
        Choose(1);
        Press(Wizard()->GetNextButton());
        EXPECT_EQ(Page(), GetTextString(962));
        EXPECT_EQ(Wizard()->GetCurrentPanel(), bluetoothSoftware);
        EXPECT_EQ(Node()->GetSelected(), 2);
        EXPECT_TRUE(Node()->GetRadioButtons()[2]->GetValue());
        Press(Wizard()->GetBackButton());
        EXPECT_EQ(Page(), GetTextString(944)) << "Back goes to the first page that leads here";

        Press(Wizard()->GetNextButton());
        Choose(1);
        Press(Wizard()->GetNextButton());
        EXPECT_EQ(Page(), GetTextString(966));
        Choose(2);
        Press(Wizard()->GetNextButton());
        EXPECT_TRUE(Page().StartsWith(GetTextString(982) + wxS("\n\n") + GetTextString(983)));
        EXPECT_TRUE(SaveScreenshot(Wizard(), wxS("wizard-bluetooth-service")));
        // The longest page keeps its last option on the page.
        const std::vector<wxRadioButton*>& radios = Node()->GetRadioButtons();
        EXPECT_LE(radios.back()->GetRect().GetBottom(), Wizard()->GetCurrentPanel()->GetSize().y);
        Press(Wizard()->GetBackButton());
        EXPECT_EQ(Page(), GetTextString(966));
        Choose(0);
        Press(Wizard()->GetNextButton());
        EXPECT_EQ(Page(), GetTextString(992));
        EXPECT_FALSE(Wizard()->GetNextButton()->IsEnabled());
        EXPECT_TRUE(Wizard()->GetFinishButton()->IsEnabled());
        EXPECT_TRUE(SaveScreenshot(Wizard(), wxS("wizard-done")));
        Press(Wizard()->GetBackButton());
        EXPECT_EQ(Page(), GetTextString(966)) << "Back from a closing page returns where the user came from";

        // Reached from the USB side, the same closing page goes back there.
        Press(Wizard()->GetBackButton());
        Press(Wizard()->GetBackButton());
        EXPECT_EQ(Page(), GetTextString(944));
        Choose(1);
        Press(Wizard()->GetNextButton());
        EXPECT_EQ(Page(), GetTextString(949));
        Choose(0);
        Press(Wizard()->GetNextButton());
        EXPECT_EQ(Page(), GetTextString(992));
        Press(Wizard()->GetBackButton());
        EXPECT_EQ(Page(), GetTextString(949));
        Press(Wizard()->GetNextButton());
        Press(Wizard()->GetFinishButton());
    });
    EXPECT_EQ(result, CConnectDialog::RESULT_AGAIN) << "a finished wizard asks for a new connect dialog";
}

TEST_F(TroubleshootingWizard, ClosingTheWizardGivesUpTheConnectDialog)
{
    const int result = RunFromConnectDialog([] {
        ASSERT_NE(Wizard(), nullptr);
        ClickOn(Wizard()->FindWindow(5101));
    });
    EXPECT_EQ(result, CConnectDialog::RESULT_CANCEL);
}

TEST_F(TroubleshootingWizard, TheNoBluetoothPageSetsItsParagraphsApart)
{
    const int result = RunFromConnectDialog([] {
        ASSERT_NE(Wizard(), nullptr);
        for (int option : {0, 1, 1, 0})
        {
            Choose(option);
            Press(Wizard()->GetNextButton());
        }
        ASSERT_TRUE(Page().StartsWith(GetTextString(989)));
        wxArrayString lines;
        for (wxWindow* child : Wizard()->GetCurrentPanel()->GetChildren())
            if (auto* label = dynamic_cast<CStaticText*>(child))
                lines.Add(label->GetLabel());
        ASSERT_GE(lines.size(), 3u);
        const int gap = lines.Index(wxS("\n"));
        ASSERT_GT(gap, 0);
        EXPECT_TRUE(lines[static_cast<size_t>(gap) - 1].EndsWith(wxS("\n")));
        EXPECT_TRUE(GetTextString(990).StartsWith(lines[static_cast<size_t>(gap) + 1]));
        EXPECT_TRUE(SaveScreenshot(Wizard(), wxS("wizard-no-bluetooth")));
        Press(Wizard()->GetFinishButton());
    });
    EXPECT_EQ(result, CConnectDialog::RESULT_AGAIN);
}

// Every page of the guide, reached by a person's answers, gives steps for this system (the port to choose,
// the dialout group, the cable, pairing and binding a Bluetooth serial port) and none of another's; its
// words stay on the page and clear of its picture. The USB driver pages lead back to the modem check.
TEST_F(TroubleshootingWizard, EveryPageGivesThisSystemsStepsWithinItsPage)
{
    const struct
    {
        std::vector<int> answers; // from the first page
        unsigned long page;       // the text the page begins with
    } pages[] = {
        {{1}, 949},       {{1, 0}, 992},       {{1, 1}, 954},       {{1, 1, 1}, 953},    {{1, 2}, 957},
        {{1, 2, 0}, 949}, {{1, 2, 1}, 960},    {{1, 2, 1, 0}, 949}, {{0}, 962},          {{0, 2}, 970},
        {{0, 1}, 966},    {{0, 1, 1}, 973},    {{0, 1, 1, 3}, 978}, {{0, 1, 1, 0}, 989}, {{0, 1, 2}, 982},
    };
    wxString everything = GetTextString(944);
    const int result = RunFromConnectDialog([&] {
        ASSERT_NE(Wizard(), nullptr);
        for (const auto& p : pages)
        {
            for (int answer : p.answers)
            {
                Choose(answer);
                Press(Wizard()->GetNextButton());
            }
            EXPECT_TRUE(Page().StartsWith(GetTextString(p.page))) << p.page << ": " << Page();
            WizardNodePanel* panel = Wizard()->GetCurrentPanel();
            const int right = Node()->m_bitmap.IsOk()
                                  ? WizardNodePanel::PICTURE_POSITION.x + FirstDrawnColumn(Node()->m_bitmap)
                                  : panel->GetSize().x;
            for (wxWindow* child : panel->GetChildren())
            {
                if (!child->IsShown())
                    continue;
                const wxRect rect = child->GetRect();
                EXPECT_LE(rect.GetRight(), right) << p.page << ": " << child->GetLabel();
                EXPECT_LE(rect.GetBottom(), panel->GetSize().y) << p.page << ": " << child->GetLabel();
                everything += wxS(" ") + child->GetLabel();
            }
            EXPECT_TRUE(SaveScreenshot(Wizard(), wxString::Format(wxS("wizard-page-%lu"), p.page)));
            while (Wizard()->GetBackButton()->IsEnabled())
                Press(Wizard()->GetBackButton());
        }
        Press(Wizard()->GetNextButton());
        Choose(0);
        Press(Wizard()->GetNextButton());
        Press(Wizard()->GetFinishButton());
    });
    EXPECT_EQ(result, CConnectDialog::RESULT_AGAIN);
    for (const char* other : {"Control Panel", "COM", "Windows", "Device Manager", "Add Hardware", "driver wizard"})
        EXPECT_FALSE(everything.Contains(other)) << other;
    for (const char* ours : {"ttyACM", "rfcomm", "dialout", "cable", "pair", "rfcomm bind"})
        EXPECT_TRUE(everything.Contains(ours)) << ours;
}

TEST(WizardFitText, LinesEndAfterTheLastSpaceThatFitsOrAfterALineFeed)
{
    wxFrame frame(nullptr, wxID_ANY, wxS("measure"), wxDefaultPosition, wxSize(400, 200));
    const wxFont font = frame.GetFont();
    int wordWidth = 0;
    int height = 0;
    frame.GetTextExtent(wxS("word"), &wordWidth, &height, nullptr, nullptr, &font);
    // Room for about three words after the 50-pixel margin.
    const wxSize limit(50 + wordWidth * 3 + wordWidth / 2, 30);
    struct Case
    {
        wxString text;
        wxString line;
    };
    const Case cases[] = {
        {wxS("word word"), wxS("word word")},
        {wxS("\nword word"), wxS("\n")},
        {wxS("word\nword"), wxS("word\n")},
        {wxS("word word word word word"), wxS("word word word ")},
        {wxS("wordwordwordwordwordword word"), wxS("wordwordwordwordwordword ")},
        {wxS("wordwordwordwordwordwordwordword"), wxS("wordwordwordwordwordwordwordword")},
        {wxString(), wxString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WizardNode::FitText(c.text, &frame, limit, font), c.line) << c.text;
}
