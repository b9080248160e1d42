// The connect dialog as a person uses it: the ports of the computer listed with the first chosen, a name
// typed instead, OK, Cancel and the title bar's close button, and the link to the troubleshooting guide.
#include "PhoneWindowSupport.h"

#include "phone/ConnectDialog.h"
#include "phone/Wizard.h"
#include "support/TempDir.h"
#include "widgets/Button.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>

namespace
{
class ConnectDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterPhoneResources();
        // A computer with a phone on USB (by its stable name) and a Bluetooth serial port.
        for (const char* device : {"ttyACM0", "rfcomm0"})
            ASSERT_EQ(RunTool("mkdir -p '" + m_root / "sys/class/tty/" + device + "' && ln -s ../../x '" +
                              m_root / "sys/class/tty/" + device + "/device'"),
                      0);
        ASSERT_EQ(RunTool("mkdir -p '" + m_root / "dev/serial/by-id" + "' && ln -s ../../ttyACM0 '" +
                          m_root / "dev/serial/by-id/usb-Morvane_E265_0042-if01" + "'"),
                  0);
    }

    TempDir m_root;
    CDialogRunningHost m_host;
    RealInput::PointerReturn m_pointer;
    // A test's first click may follow the last click of the test before within the double-click time. When
    // the new dialog's button has taken over the window of the destroyed button clicked last, and the click
    // falls on the same spot of it, the toolkit pairs the two into a double click, whose press no skinned
    // button takes: the dialog would wait for its click forever.
    RealInput::NoDoubleClicks m_pressesStaySingle;
};

// The troubleshooting wizard on the screen; null when none shows.
WizardDialog* ShownWizard()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* wizard = dynamic_cast<WizardDialog*>(window); wizard && wizard->IsShown())
            return wizard;
    return nullptr;
}
} // namespace

TEST_F(ConnectDialog, ListsThePortsWithTheFirstChosenAndOkAcceptsIt)
{
    CConnectDialog dialog(nullptr, m_root.Path());
    EXPECT_EQ(dialog.GetTitle(), wxS("Select connection:"));
    ASSERT_EQ(dialog.GetPorts().size(), 2u);
    EXPECT_EQ(dialog.GetPorts()[0], wxS("rfcomm0"));
    EXPECT_EQ(dialog.GetPorts()[1], wxS("serial/by-id/usb-Morvane_E265_0042-if01"));
    EXPECT_EQ(dialog.GetPortName(), wxS("rfcomm0"));
    EXPECT_EQ(dialog.FindWindow(CConnectDialog::ID_OK)->GetLabel(), wxS("  OK  "));
    EXPECT_EQ(dialog.FindWindow(CConnectDialog::ID_CANCEL)->GetLabel(), wxS("Cancel"));
    dialog.Centre();
    WhenShown([&dialog] {
        EXPECT_TRUE(SaveScreenshot(&dialog, wxS("connect-dialog")));
        ClickOn(dialog.FindWindow(CConnectDialog::ID_OK));
    });
    EXPECT_EQ(dialog.ShowModal(), CConnectDialog::RESULT_OK);
    EXPECT_EQ(dialog.GetPortName(), wxS("rfcomm0"));
}

// A user who cannot connect finds the guide from the dialog: the link "How to connect" beside the buttons
// opens the troubleshooting wizard; closing the wizard gives the dialog up.
TEST_F(ConnectDialog, TheLinkHowToConnectOpensTheTroubleshootingGuide)
{
    CConnectDialog dialog(nullptr, m_root.Path());
    dialog.Centre();
    CButton* link = dialog.GetLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetLabel(), wxS("How to connect"));
    EXPECT_EQ(link->GetId(), CConnectDialog::ID_LINK);
    wxString opened;
    WhenShown([&dialog, link, &opened] {
        // The link stands whole inside the dialog, left of the buttons and clear of them.
        const wxRect inside = dialog.GetClientRect();
        const wxRect linkRect(link->GetScreenPosition(), link->GetSize());
        const wxRect ok(dialog.FindWindow(CConnectDialog::ID_OK)->GetScreenPosition(),
                        dialog.FindWindow(CConnectDialog::ID_OK)->GetSize());
        EXPECT_TRUE(inside.Contains(wxRect(dialog.ScreenToClient(linkRect.GetPosition()), linkRect.GetSize())));
        EXPECT_LT(linkRect.GetRight(), ok.GetLeft());
        EXPECT_GE(link->GetTextRectSize().x, 1);
        WhenModalShown([&dialog, &opened] {
            WizardDialog* wizard = ShownWizard();
            if (!wizard)
            {
                ADD_FAILURE() << "the link opened no guide";
                dialog.EndModal(CConnectDialog::RESULT_OK);
                return;
            }
            opened = wizard->GetTitle();
            ClickOn(wizard->FindWindow(5101));
        });
        ClickOn(link);
    });
    EXPECT_EQ(dialog.ShowModal(), CConnectDialog::RESULT_CANCEL);
    EXPECT_EQ(opened, wxS("How to connect"));
}

TEST_F(ConnectDialog, ANameTypedIntoTheFieldIsTheOneChosen)
{
    CConnectDialog dialog(nullptr, m_root.Path());
    dialog.Centre();
    WhenShown([&dialog] {
        wxComboBox* field = dialog.GetPortCombo();
        const wxPoint text = field->ClientToScreen(wxPoint(20, field->GetClientSize().y / 2));
        RealInput::ClickAt(text);
        wxUIActionSimulator input;
        input.Char('a', wxMOD_CONTROL);
        input.Text("pts/42");
        RealInput::Delivered();
        ClickOn(dialog.FindWindow(CConnectDialog::ID_OK));
    });
    EXPECT_EQ(dialog.ShowModal(), CConnectDialog::RESULT_OK);
    EXPECT_EQ(dialog.GetPortName(), wxS("pts/42"));
}

TEST_F(ConnectDialog, CancelAndTheCloseButtonGiveUp)
{
    for (int button : {static_cast<int>(CConnectDialog::ID_CANCEL), 5101})
    {
        CConnectDialog dialog(nullptr, m_root.Path());
        dialog.Centre();
        WhenShown([&dialog, button] { ClickOn(dialog.FindWindow(button)); });
        EXPECT_EQ(dialog.ShowModal(), CConnectDialog::RESULT_CANCEL) << button;
    }
}

TEST_F(ConnectDialog, AComputerWithoutPortsLeavesTheFieldEmpty)
{
    TempDir empty;
    CConnectDialog dialog(nullptr, empty.Path());
    EXPECT_TRUE(dialog.GetPorts().empty());
    EXPECT_TRUE(dialog.GetPortName().empty());
}
