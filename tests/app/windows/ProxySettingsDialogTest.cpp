/*
 * Drives the proxy settings dialog against a scratch configuration and a password store held in
 * memory, and checks what ends up in each. A test seeds the configuration, builds the dialog,
 * which reads the settings as it is constructed, then changes its fields and presses a button by
 * code. Results are read back from the configuration's text and from the store. The password may
 * reach only the store, so several tests search the text for it. The store is global to the
 * process, so it is set before a dialog is built and taken away after each test.
 */
#include "app/ProxySettingsDialog.h"
#include "WindowTestSupport.h"
#include "net/RefusingSecretStore.h"
#include "net/HttpProxySettings.h"
#include "net/SecretStore.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

namespace
{
class ProxySettings : public ::testing::Test
{
protected:
    ProxySettings()
    {
        RegisterShellResources();
        SecretStore::Set(std::make_unique<CSessionSecretStore>());
    }
    ~ProxySettings() override { SecretStore::Set(nullptr); }

    // Starts from an empty string and ignores the result of Load, so a test that expects no
    // password just checks for empty text.
    static wxString StoredPassword()
    {
        wxString password;
        SecretStore::Get().Load(wxS("Proxy Password"), &password);
        return password;
    }

    static void Tick(CProxySettingsDialog& dialog, bool ticked)
    {
        dialog.GetUseProxyCheckBox()->SetValue(ticked);
        // SetValue changes the box without sending an event, so the click is made by hand; without
        // it the dialog would not enable or disable its fields.
        wxCommandEvent click(wxEVT_CHECKBOX, CProxySettingsDialog::ID_USE_PROXY);
        click.SetInt(ticked);
        click.SetEventObject(dialog.GetUseProxyCheckBox());
        dialog.GetEventHandler()->ProcessEvent(click);
    }

    static bool FieldsEnabled(CProxySettingsDialog& dialog)
    {
        return dialog.GetHostField()->IsEnabled() && dialog.GetPortField()->IsEnabled() &&
               dialog.GetUserField()->IsEnabled() && dialog.GetPasswordField()->IsEnabled();
    }

    // Not the plain opposite of FieldsEnabled: with some fields enabled and others not, both
    // return false.
    static bool FieldsDisabled(CProxySettingsDialog& dialog)
    {
        return !dialog.GetHostField()->IsEnabled() && !dialog.GetPortField()->IsEnabled() &&
               !dialog.GetUserField()->IsEnabled() && !dialog.GetPasswordField()->IsEnabled();
    }

    ScopedConfig m_config;
};

TEST_F(ProxySettings, WithoutSettingsOpensEmptyAndOkWritesEveryKeyButThePassword)
{
    CProxySettingsDialog dialog(nullptr);
    EXPECT_FALSE(dialog.GetUseProxyCheckBox()->GetValue());
    EXPECT_TRUE(FieldsDisabled(dialog));
    for (wxTextCtrl* field :
         {dialog.GetHostField(), dialog.GetPortField(), dialog.GetUserField(), dialog.GetPasswordField()})
        EXPECT_TRUE(field->GetValue().empty());
    // The dialog is not running modally here, so the outcome is read from its return code.
    Click(&dialog, CProxySettingsDialog::ID_SAVE);
    EXPECT_EQ(dialog.GetReturnCode(), CProxySettingsDialog::RESULT_SAVED);
    const std::string text = m_config.Text();
    for (const char* line : {"Proxy\\ Host=\n", "Proxy\\ Port=\n", "Proxy\\ Username=\n", "Use\\ Proxy=0\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    // Looks for the bare word, so a password key with an empty value would fail as well.
    EXPECT_EQ(text.find("Password"), std::string::npos) << text;
}

struct UseProxyCase
{
    // The number in the configuration before the dialog opens; saved is the line expected after OK
    // with the box untouched.
    long stored;
    bool ticked;
    const char* saved;
};

class UseProxy : public ProxySettings, public ::testing::WithParamInterface<UseProxyCase>
{
};

TEST_P(UseProxy, OnlyOneTicksTheBox)
{
    m_config.Set(wxS("Use Proxy"), GetParam().stored);
    CProxySettingsDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetUseProxyCheckBox()->GetValue(), GetParam().ticked);
    EXPECT_EQ(FieldsEnabled(dialog), GetParam().ticked);
    Click(&dialog, CProxySettingsDialog::ID_SAVE);
    EXPECT_NE(m_config.Text().find(GetParam().saved), std::string::npos) << m_config.Text();
}

// Only 1 counts as on. A stored 2, for example, leaves the box clear and the fields disabled, and
// OK then replaces it with 0.
INSTANTIATE_TEST_SUITE_P(Values, UseProxy,
                         ::testing::Values(UseProxyCase{1, true, "Use\\ Proxy=1\n"},
                                           UseProxyCase{0, false, "Use\\ Proxy=0\n"},
                                           UseProxyCase{2, false, "Use\\ Proxy=0\n"},
                                           UseProxyCase{-1, false, "Use\\ Proxy=0\n"}));

TEST_F(ProxySettings, OkKeepsTheTextsAsTypedAndThePasswordInTheSecretStore)
{
    CProxySettingsDialog dialog(nullptr);
    Tick(dialog, true);
    EXPECT_TRUE(FieldsEnabled(dialog));
    dialog.GetHostField()->ChangeValue(wxS("proxy.example"));
    // Not a valid port number: the inner space shows that the text is neither checked nor tidied
    // on its way to the configuration.
    dialog.GetPortField()->ChangeValue(wxS("80 80"));
    dialog.GetUserField()->ChangeValue(wxS("me"));
    // A space, an equals sign and a letter outside ASCII must all survive the trip through the
    // store.
    dialog.GetPasswordField()->ChangeValue(wxS("pa ss=w\u00f6rd"));
    // Clearing the box disables the fields without erasing them, and they are written all the same.
    Tick(dialog, false);
    EXPECT_TRUE(FieldsDisabled(dialog));
    EXPECT_EQ(dialog.GetHostField()->GetValue(), "proxy.example");
    Click(&dialog, CProxySettingsDialog::ID_SAVE);

    const std::string text = m_config.Text();
    for (const char* line :
         {"Proxy\\ Host=proxy.example\n", "Proxy\\ Port=80 80\n", "Proxy\\ Username=me\n", "Use\\ Proxy=0\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    EXPECT_EQ(text.find("Password"), std::string::npos) << text;
    EXPECT_EQ(text.find("pa ss"), std::string::npos) << text;
    EXPECT_EQ(StoredPassword(), wxS("pa ss=w\u00f6rd"));
    // The program's own way of reading the password must find the same text as the store.
    EXPECT_EQ(CHttpProxySettings::LoadPassword(), wxS("pa ss=w\u00f6rd"));

    // The next dialog shows what was saved.
    CProxySettingsDialog again(nullptr);
    EXPECT_EQ(again.GetPortField()->GetValue(), "80 80");
    EXPECT_EQ(again.GetPasswordField()->GetValue(), wxS("pa ss=w\u00f6rd"));
}

TEST_F(ProxySettings, CancelAndTheCloseButtonWriteNothing)
{
    // A saved host gives the comparison below something to lose: writing other.example would
    // change the text.
    m_config.Set(wxS("Proxy Host"), wxS("kept.example"));
    const std::string before = m_config.Text();
    for (int button : {CProxySettingsDialog::ID_CANCEL, static_cast<int>(wxID_CANCEL)})
    {
        CProxySettingsDialog dialog(nullptr);
        Tick(dialog, true);
        dialog.GetHostField()->ChangeValue(wxS("other.example"));
        dialog.GetPasswordField()->ChangeValue(wxS("secret"));
        // ShowModal does not return until the dialog ends, so the click is queued first and runs
        // inside the modal loop.
        dialog.CallAfter([&dialog, button] { Click(&dialog, button); });
        EXPECT_EQ(dialog.ShowModal(), CProxySettingsDialog::RESULT_CANCELLED) << button;
    }
    EXPECT_EQ(m_config.Text(), before);
    EXPECT_TRUE(StoredPassword().empty());
}

TEST_F(ProxySettings, APasswordLeftInTheConfigurationMovesToTheSecretStore)
{
    m_config.Set(wxS("Proxy Password"), wxS("old secret"));
    // Opening the dialog is enough to move the password; no button is pressed before the checks.
    CProxySettingsDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetPasswordField()->GetValue(), "old secret");
    EXPECT_EQ(m_config.Text().find("Password"), std::string::npos) << m_config.Text();
    EXPECT_EQ(StoredPassword(), "old secret");
}

TEST_F(ProxySettings, APasswordTheDesktopStoreRefusesIsKeptForTheSessionAndNeverWritten)
{
    // Replaces the store of the fixture before the dialog is built, since the move from the
    // configuration is already tried then.
    SecretStore::Set(std::make_unique<CRefusingSecretStore>());
    m_config.Set(wxS("Proxy Password"), wxS("old secret"));
    CProxySettingsDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetPasswordField()->GetValue(), "old secret");
    EXPECT_EQ(m_config.Text().find("secret"), std::string::npos) << m_config.Text();

    // The second half repeats the refusal for a newly typed password, which must replace the old
    // one for the session.
    Tick(dialog, true);
    dialog.GetPasswordField()->ChangeValue(wxS("typed"));
    Click(&dialog, CProxySettingsDialog::ID_SAVE);
    EXPECT_EQ(m_config.Text().find("Password"), std::string::npos) << m_config.Text();
    EXPECT_EQ(m_config.Text().find("typed"), std::string::npos) << m_config.Text();
    EXPECT_EQ(StoredPassword(), "typed");
    EXPECT_EQ(CHttpProxySettings::LoadPassword(), "typed");
}

TEST_F(ProxySettings, LooksAsTheUserSeesIt)
{
    // The box is on so that the picture shows the fields enabled and filled.
    m_config.Set(wxS("Use Proxy"), 1L);
    m_config.Set(wxS("Proxy Host"), wxS("proxy.example"));
    m_config.Set(wxS("Proxy Port"), wxS("3128"));
    CProxySettingsDialog dialog(nullptr);
    dialog.Centre(wxBOTH);
    dialog.Show();
    EXPECT_TRUE(SaveScreenshot(&dialog, wxS("proxy-settings")));
}
} // namespace
