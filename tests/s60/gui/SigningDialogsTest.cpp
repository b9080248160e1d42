// The signing and packager dialogs on the screen: what their controls do, how they end, and how they look
// with their fields filled (screenshots in the suite's build folder). Which message each combination of
// fields gives is the table of SigningChecksTest.
#include "S60TestSupport.h"
#include "WindowTestSupport.h"

#include "resources/Resources.h"
#include "s60/gui/PrivateSigningDialog.h"
#include "s60/gui/SisPackagerDialog.h"
#include "s60/gui/SymbianExpressDialog.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"
#include "support/ScriptedHost.h"
#include "widgets/DialogButton.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <memory>

namespace
{
// Gives each test a temporary folder with a certificate and a key file, and a scripted host that
// answers message boxes and file dialogs in place of a user. Answers are queued with ExpectMessage
// or ExpectFile before the action that needs them, and the host records what was asked. The two
// files hold plain words, which is enough for checks on the fields but not for signing with them.
class SigningDialogs : public ::testing::Test
{
protected:
    SigningDialogs()
    {
        RegisterShellResources();
        WriteFileBytes(m_folder / "own.cer", "certificate");
        WriteFileBytes(m_folder / "own.key", "key");
    }

    wxString InFolder(const std::string& name) const { return wxString::FromUTF8(m_folder / name); }

    // Fills the key pair fields with files that exist.
    void FillPair(CSigningDialog& dialog)
    {
        dialog.m_pCertificateText->SetValue(InFolder("own.cer"));
        dialog.m_pKeyText->SetValue(InFolder("own.key"));
    }

    // Runs the dialog modally; once it shows, act runs; answers the modal result.
    static int RunModal(wxDialog& dialog, const std::function<void()>& act)
    {
        // The call is queued before ShowModal and carried out by the modal loop. The function has
        // to end the dialog, or ShowModal does not return.
        dialog.CallAfter(act);
        return dialog.ShowModal();
    }

    // Clicks the window with the real pointer.
    static void ClickOn(wxWindow* window) { RealInput::ClickAt(RealInput::Middle(window)); }

    TempDir m_folder;
    CScriptedHost host;
    RealInput::PointerReturn pointer;
};

TEST_F(SigningDialogs, PrivateSigningEnablesThePassPhraseOnlyWhileTheBoxIsTicked)
{
    CPrivateSigningDialog dialog(nullptr);
    dialog.Show();
    // The real pointer clicks at a place on the screen, so the dialog must be visible before the
    // first click.
    OnScreen::Shown(&dialog);
    EXPECT_EQ(dialog.GetTitle(), "Export for phone");
    EXPECT_FALSE(dialog.m_pPasswordText->IsEnabled());
    ClickOn(dialog.m_pPasswordCheck);
    // A real click reaches the dialog through the event loop, so the test waits for its effect
    // instead of checking at once.
    ASSERT_TRUE(RealInput::RunUntil([&] { return dialog.m_pPasswordText->IsEnabled(); }));
    dialog.m_pPasswordText->SetValue("abc");
    ClickOn(dialog.m_pPasswordCheck);
    ASSERT_TRUE(RealInput::RunUntil([&] { return !dialog.m_pPasswordText->IsEnabled(); }));
    // The field keeps its text, and OK no longer looks at it.
    EXPECT_EQ(dialog.m_pPasswordText->GetValue(), "abc");
    // The key pair is complete here, so a complaint from OK could come only from the pass phrase
    // that is switched off.
    FillPair(dialog);
    Click(&dialog, CSigningDialog::ID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), CSigningDialog::RESULT_OK);
    EXPECT_TRUE(host.m_messages.empty());
}

TEST_F(SigningDialogs, AFailedCheckShowsItsMessageAndKeepsTheDialogOpen)
{
    CPrivateSigningDialog dialog(nullptr);
    dialog.m_pCertificateText->SetValue(InFolder("own.cer"));
    // Queued before the dialog runs, because the message is raised and answered within the click
    // on OK.
    host.ExpectMessage(EMessageAnswer::Ok);
    const int result = RunModal(dialog,
                                [&]
                                {
                                    Click(&dialog, CSigningDialog::ID_OK);
                                    // After the failed check the dialog must still be in its modal
                                    // loop; the click on Cancel then ends it, which gives the
                                    // result checked below.
                                    EXPECT_TRUE(dialog.IsModal());
                                    Click(&dialog, CSigningDialog::ID_CANCEL);
                                });
    EXPECT_EQ(result, CSigningDialog::RESULT_CANCEL);
    ASSERT_EQ(host.m_messages.size(), 1u);
    EXPECT_EQ(host.m_messages[0].text, "Key file is missing.");
    EXPECT_EQ(host.m_messages[0].caption, "Message");
    EXPECT_EQ(dialog.m_pCertificateText->GetValue(), InFolder("own.cer"));
}

TEST_F(SigningDialogs, TheCloseBoxEndsLikeCancel)
{
    CSymbianExpressDialog express(nullptr);
    EXPECT_EQ(RunModal(express, [&] { ClickOn(express.GetCloseButton()); }), CSigningDialog::RESULT_CANCEL);
    CPrivateSigningDialog own(nullptr);
    EXPECT_EQ(RunModal(own, [&] { ClickOn(own.GetCloseButton()); }), CSigningDialog::RESULT_CANCEL);
}

TEST_F(SigningDialogs, BrowseFillsTheFieldWithTheChosenFileAndACancelLeavesIt)
{
    CPrivateSigningDialog dialog(nullptr);
    host.ExpectFile(InFolder("own.cer"));
    Click(&dialog, CSigningDialog::ID_BROWSE_CERTIFICATE);
    EXPECT_EQ(dialog.m_pCertificateText->GetValue(), InFolder("own.cer"));
    // An empty path stands for a file dialog that the user cancels; the field must keep the path
    // chosen before.
    host.ExpectFile(wxString());
    Click(&dialog, CSigningDialog::ID_BROWSE_CERTIFICATE);
    EXPECT_EQ(dialog.m_pCertificateText->GetValue(), InFolder("own.cer"));
    host.ExpectFile(InFolder("own.key"));
    Click(&dialog, CSigningDialog::ID_BROWSE_KEY);
    EXPECT_EQ(dialog.m_pKeyText->GetValue(), InFolder("own.key"));
    // The cancelled request is recorded too: 0 and 1 are for the certificate and 2 is for the key.
    ASSERT_EQ(host.m_fileRequests.size(), 3u);
    EXPECT_EQ(host.m_fileRequests[0].m_wildcard, "Certificate file (*.cer)|*.cer");
    EXPECT_EQ(host.m_fileRequests[2].m_wildcard, "Private Key file (*.key)|*.key");
    EXPECT_EQ(host.m_fileRequests[0].m_style, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    EXPECT_EQ(host.m_fileRequests[0].m_parent, &dialog);
}

TEST_F(SigningDialogs, TheUidFieldTakesOnlyEightHexadecimalDigitsAsTyped)
{
    CSymbianExpressDialog dialog(nullptr);
    dialog.Show();
    OnScreen::Shown(&dialog);
    EXPECT_EQ(dialog.m_pUidText->GetValue(), "00000000");
    ClickOn(dialog.m_pUidText);
    // The new text has to replace the eight zeros, which already fill the field.
    dialog.m_pUidText->SelectAll();
    // The characters -, z and the space are dropped, which leaves a, 0, 0, E, B, 1, 2 and 3 with
    // their letter case kept. These are eight digits, so 4 and 5 are dropped as well.
    wxUIActionSimulator().Text("a0-0zE B12345");
    RealInput::RunUntil([&] { return dialog.m_pUidText->GetValue() == "a00EB123"; });
    // The wait above can end as soon as the eighth digit is in, with 4 and 5 still on their way,
    // so the value is checked again after this call.
    RealInput::Delivered();
    EXPECT_EQ(dialog.m_pUidText->GetValue(), "a00EB123");
    // Typing on in the full field must not spill into the vendor field.
    EXPECT_TRUE(dialog.m_pVendorText->GetValue().empty());
}

TEST_F(SigningDialogs, LookWithTheirFieldsFilled)
{
    CPrivateSigningDialog own(nullptr);
    FillPair(own);
    own.m_pPasswordCheck->SetValue(true);
    // Setting a wxCheckBox from code sends no event, so the dialog does not react to the tick and
    // the field is enabled by hand.
    own.m_pPasswordText->Enable();
    own.m_pPasswordText->SetValue("harbour lights");
    own.Show();
    EXPECT_TRUE(SaveScreenshot(&own, "private-signing"));

    CSymbianExpressDialog express(nullptr);
    FillPair(express);
    express.m_pUidText->SetValue("A00000EB");
    express.m_pVendorText->SetValue("Harbour Lights");
    express.Show();
    EXPECT_TRUE(SaveScreenshot(&express, "express-signing"));

    CSisPackagerDialog packager(nullptr);
    // The fixture makes no such theme file; the dialog is shown for its looks and nothing is
    // built.
    packager.SetThemeFile(InFolder("Summer.tdf"));
    packager.Show();
    EXPECT_TRUE(SaveScreenshot(&packager, "sis-packager"));
}

// Adds a real builder to the folder and the scripted host of the base fixture, for tests that
// press OK and let a package be made.
class PackagerDialog : public SigningDialogs
{
protected:
    // The default S60 images stand in for the pictures a theme lacks.
    static void SetUpTestSuite() { InitS60_5th_360x640(); }

    // The dialogs are given its address. As a member of the fixture it outlives the dialogs, which
    // are local to the tests.
    SisPackager builder{ToolFolder()};
};

TEST_F(PackagerDialog, TheCustomPairControlsFollowTheBoxAndKeepTheirPaths)
{
    CSisPackagerDialog dialog(nullptr, &builder);
    dialog.Show();
    OnScreen::Shown(&dialog);
    // The box starts unticked, so both path fields and both browse buttons must be off from the
    // beginning.
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{dialog.m_pCertificateText, dialog.m_pKeyText,
                                          dialog.m_pBrowseCertificateButton, dialog.m_pBrowseKeyButton})
        EXPECT_FALSE(control->IsEnabled());
    ClickOn(dialog.m_pCustomKeyCheck);
    ASSERT_TRUE(RealInput::RunUntil([&] { return dialog.m_bUseCustomKey; }));
    EXPECT_TRUE(dialog.m_pKeyText->IsEnabled());
    EXPECT_TRUE(dialog.m_pBrowseKeyButton->IsEnabled());
    dialog.m_pKeyText->SetValue(InFolder("own.key"));
    ClickOn(dialog.m_pCustomKeyCheck);
    // Unticking switches the fields off without emptying them, so a path need not be entered again
    // when the box is ticked once more.
    ASSERT_TRUE(RealInput::RunUntil([&] { return !dialog.m_bUseCustomKey; }));
    EXPECT_FALSE(dialog.m_pKeyText->IsEnabled());
    EXPECT_EQ(dialog.m_pKeyText->GetValue(), InFolder("own.key"));
}

TEST_F(PackagerDialog, MakesTheSignedPackageBesideTheThemeFile)
{
    WriteTheme(InFolder("Summer.tdf"), "<text1 Color=\"#123456\"/>");
    CSisPackagerDialog dialog(nullptr, &builder);
    dialog.SetThemeFile(InFolder("Summer.tdf"));
    // The dialog is not modal here, so the whole build runs within this click, and the return code
    // and the package can be checked right after it.
    Click(&dialog, CSisPackagerDialog::ID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), CSisPackagerDialog::RESULT_OK);
    // The package takes the theme's name with the extension sis and lies in the theme's folder,
    // not in the builder's work folder.
    EXPECT_TRUE(SignsisVerifies(InFolder("Summer.sis")));
    EXPECT_TRUE(host.m_messages.empty());
}

TEST_F(PackagerDialog, AMissingThemeFileIsToldAndTheDialogStays)
{
    CSisPackagerDialog dialog(nullptr, &builder);
    // No test file has this name, so the build must fail on the theme itself.
    dialog.SetThemeFile(InFolder("gone.tdf"));
    host.ExpectMessage(EMessageAnswer::Ok);
    Click(&dialog, CSisPackagerDialog::ID_OK);
    // The dialog is never shown modally, so staying open is seen from a return code that is not
    // RESULT_OK. The number of messages is checked, not their wording.
    EXPECT_NE(dialog.GetReturnCode(), CSisPackagerDialog::RESULT_OK);
    EXPECT_EQ(host.m_messages.size(), 1u);
    // A failed build must leave no package beside the place where the theme would be.
    EXPECT_FALSE(Exists(InFolder("gone.sis")));
}
} // namespace
