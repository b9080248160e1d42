/*
 * Checks how the warning dialog can end and what each ending leaves in the configuration. A table
 * of cases builds one of the dialog's two forms, sets the box, ends the dialog by button, link,
 * choice or close, and then compares the result and the stored text. The close case runs a real
 * modal loop, while the others send their event to a dialog that is never run modally. Two further
 * tests cover the wrapping of the message and a picture of the dialog.
 */
#include "app/WarningDialog.h"
#include "WindowTestSupport.h"
#include "foundation/Events.h"
#include "widgets/CheckBox.h"
#include "widgets/SelectButton.h"
#include "widgets/StaticText.h"

#include <gtest/gtest.h>

namespace
{
const wxString MESSAGE = wxS("The theme you are about to save cannot be directly used in the phone.");

// Returns the first choice button among the panel's direct children, or null when there is none;
// deeper levels are not searched.
CSelectButton* FindChoiceButton(CWarningDialog& dialog)
{
    for (wxWindow* child : dialog.GetPanel()->GetChildren())
    {
        if (auto* choice = dynamic_cast<CSelectButton*>(child))
            return choice;
    }
    return nullptr;
}

void Choose(CWarningDialog& dialog, int index)
{
    CSelectButton* choice = FindChoiceButton(dialog);
    // A failed ASSERT returns from this helper only, which is why it has to return void; the
    // calling test carries on.
    ASSERT_NE(choice, nullptr);
    CSelectionChangedEvent chosen(wxEVT_SELECTION_CHANGED, choice->GetId(), index);
    chosen.SetEventObject(choice);
    choice->GetEventHandler()->ProcessEvent(chosen);
}

// The three choices must stay next to each other and in this order, because the test subtracts
// CHOICE_0 to get the index.
enum class Ending
{
    OK,
    LINK,
    CHOICE_0,
    CHOICE_1,
    CHOICE_2,
    CLOSE,
};

struct KeyCase
{
    // Decides which key is written: 179 goes with DontShowTdfWarning, 180 with DontShowSisWarning,
    // and 181 with none.
    int id;
    bool linkForm;
    bool ticked;
    Ending ending;
    int result;
    const char* stored; // the line written, or "" for nothing
};

class WarningKeys : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(WarningKeys, AreWrittenOnlyWhenAcceptedWithTheBoxTicked)
{
    RegisterShellResources();
    ScopedConfig config;
    const KeyCase& c = GetParam();
    std::unique_ptr<CWarningDialog> dialog =
        c.linkForm
            ? std::make_unique<CWarningDialog>(nullptr, c.id, wxS("signing.example"), wxS("Morvane Vellumo"),
                                               MESSAGE, wxDefaultPosition, wxDefaultSize, true)
            : std::make_unique<CWarningDialog>(nullptr, c.id, wxS("Morvane Vellumo"), MESSAGE,
                                               wxDefaultPosition, wxDefaultSize, true);
    dialog->GetDontShowCheckBox()->SetValue(c.ticked);
    switch (c.ending)
    {
    case Ending::OK:
        Click(dialog.get(), wxID_OK);
        break;
    case Ending::LINK:
        Click(dialog.get(), CWarningDialog::ID_LINK);
        break;
    case Ending::CHOICE_0:
    case Ending::CHOICE_1:
    case Ending::CHOICE_2:
        // CHOICE_2 has the value 4 and CHOICE_0 the value 2, which gives index 2; the table
        // expects 181 plus the index, here 183.
        Choose(*dialog, static_cast<int>(c.ending) - static_cast<int>(Ending::CHOICE_0));
        break;
    case Ending::CLOSE:
        // Queued first because ShowModal does not return until the dialog ends; the click is then
        // handled inside the modal loop.
        dialog->CallAfter([&dialog] { Click(dialog.get(), wxID_CANCEL); });
        EXPECT_EQ(dialog->ShowModal(), c.result);
        break;
    }
    // The close case has already compared the value that ShowModal returned.
    if (c.ending != Ending::CLOSE)
    {
        EXPECT_EQ(dialog->GetReturnCode(), c.result);
    }
    const std::string text = config.Text();
    if (*c.stored)
        EXPECT_NE(text.find(c.stored), std::string::npos) << text;
    else
        EXPECT_EQ(text.find("DontShow"), std::string::npos) << text;
    dialog.reset();
}

INSTANTIATE_TEST_SUITE_P(
    Endings, WarningKeys,
    ::testing::Values(KeyCase{179, false, true, Ending::OK, 4, "DontShowTdfWarning=1"},
                      KeyCase{179, false, false, Ending::OK, 4, ""},
                      KeyCase{179, false, true, Ending::CHOICE_0, 181, "DontShowTdfWarning=1"},
                      KeyCase{179, false, false, Ending::CHOICE_1, 182, ""},
                      KeyCase{179, false, true, Ending::CHOICE_2, 183, "DontShowTdfWarning=1"},
                      KeyCase{180, true, true, Ending::LINK, 178, "DontShowSisWarning=1"},
                      KeyCase{180, true, true, Ending::OK, 4, "DontShowSisWarning=1"},
                      // The close button never writes, even with the box ticked.
                      KeyCase{179, false, true, Ending::CLOSE, wxID_CANCEL, ""},
                      KeyCase{180, true, true, Ending::CLOSE, wxID_CANCEL, ""},
                      // Other ids have no key.
                      KeyCase{181, false, true, Ending::OK, 4, ""}));

TEST(WarningDialog, WrapsItsMessageWithinItsWidth)
{
    RegisterShellResources();
    const wxString message =
        wxS("First line\nThen a longer text that goes on and on for a good while so that it has "
            "to wrap more than once in the dialog");
    CWarningDialog dialog(nullptr, 179, wxS("Morvane Vellumo"), message, wxDefaultPosition, wxSize(300, 200),
                          true);
    wxString shown;
    int lines = 0;
    for (wxWindow* child : dialog.GetPanel()->GetChildren())
    {
        // Each line of the message is a static text carrying the dialog's own id, and the cast
        // relies on that.
        if (child->GetId() == 179)
        {
            shown += static_cast<CStaticText*>(child)->GetLabel();
            ++lines;
        }
    }
    // The joined labels must equal the whole message, so the line break and the spaces at the
    // wraps have to be kept in them.
    EXPECT_EQ(shown, message);
    // The break in the text accounts for two lines, and the long part has to wrap at least once.
    EXPECT_GE(lines, 3);
}

TEST(WarningDialog, LooksAsTheUserSeesIt)
{
    RegisterShellResources();
    const wxString message =
        wxS("The theme you are about to save cannot be directly used in the phone. Please use "
            "the function Export Theme » if you want to use your theme in the phone.");
    wxSize size;
    {
        // Built only to learn the size the dialog picks for this message; the scope destroys it
        // before the visible one is made with that size.
        CWarningDialog measure(nullptr, 179, wxS("Morvane Vellumo"), message, wxDefaultPosition,
                               wxDefaultSize, true);
        size = measure.GetSize();
    }
    CWarningDialog dialog(nullptr, 179, wxS("Morvane Vellumo"), message, wxDefaultPosition, size, false);
    dialog.Centre(wxBOTH);
    dialog.Show();
    EXPECT_TRUE(SaveScreenshot(&dialog, wxS("warning")));
}
} // namespace
