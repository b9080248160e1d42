/*
 * Drives the startup dialog with synthetic button and key events and checks two results: the
 * return code and the text left in a scoped configuration. The parameterised cases click a button
 * on a dialog that is never run modally, while the escape test runs a real modal loop because it
 * checks what ShowModal returns. The last test only shows the dialog, saves a picture and checks
 * its least width.
 */
#include "app/StartupSelectDialog.h"
#include "WindowTestSupport.h"
#include "widgets/CheckBox.h"

#include <gtest/gtest.h>

namespace
{
struct ModeCase
{
    int button;
    bool ticked;
    int result;
    const char* stored; // the line in the configuration, or "" when nothing is stored
};

class StartupMode : public ::testing::TestWithParam<ModeCase>
{
};

TEST_P(StartupMode, IsStoredOnlyWhenTheBoxIsTicked)
{
    RegisterShellResources();
    ScopedConfig config;
    CStartupSelectDialog dialog(nullptr);
    dialog.GetAlwaysCheckBox()->SetValue(GetParam().ticked);
    Click(&dialog, GetParam().button);
    EXPECT_EQ(dialog.GetReturnCode(), GetParam().result);
    const std::string text = config.Text();
    // An empty string means the key must be missing altogether, so the search is for the bare key
    // name; searching for "" would match any text.
    if (*GetParam().stored)
        EXPECT_NE(text.find(GetParam().stored), std::string::npos) << text;
    else
        EXPECT_EQ(text.find("StartupMode"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Choices, StartupMode,
    ::testing::Values(ModeCase{CStartupSelectDialog::ID_WIZARD, false, 1, ""},
                      ModeCase{CStartupSelectDialog::ID_EDITOR, false, 2, ""},
                      ModeCase{CStartupSelectDialog::ID_WIZARD, true, 1, "StartupMode=1"},
                      ModeCase{CStartupSelectDialog::ID_EDITOR, true, 2, "StartupMode=2"}));

TEST(StartupModeDialog, EscapeEndsItWithoutStoringAnything)
{
    RegisterShellResources();
    ScopedConfig config;
    CStartupSelectDialog dialog(nullptr);
    // Ticked so that an empty configuration can be put down to escape and not to a clear box.
    dialog.GetAlwaysCheckBox()->SetValue(true);
    // Queued beforehand because ShowModal blocks; the key is handled once the modal loop runs,
    // while the dialog is still alive.
    dialog.CallAfter(
        [&dialog]
        {
            wxKeyEvent escape(wxEVT_CHAR_HOOK);
            escape.m_keyCode = WXK_ESCAPE;
            escape.SetEventObject(&dialog);
            dialog.GetEventHandler()->ProcessEvent(escape);
        });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(config.Text().find("StartupMode"), std::string::npos);
}

TEST(StartupModeDialog, LooksAsTheUserSeesIt)
{
    RegisterShellResources();
    ScopedConfig config;
    CStartupSelectDialog dialog(nullptr);
    dialog.Centre(wxBOTH);
    dialog.Show();
    EXPECT_TRUE(SaveScreenshot(&dialog, wxS("startup-mode")));
    // Two large buttons and the box within the dialog.
    EXPECT_GE(dialog.GetSize().x, 360 + 24);
}
} // namespace
