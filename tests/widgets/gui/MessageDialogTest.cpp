/*
 * Checks the message dialog both by building one and inspecting its children, and by running it
 * modally through tsMessageBox or ShowModal. A modal call blocks in its own event loop, so a
 * ModalDriver has to exist before the call. Its timer finds the dialog among the top-level
 * windows, runs the test's action on it, and reports a failure if it is still open two seconds
 * later. The value the blocked call returns is then compared with the expected answer.
 */
#include "support/GuiFixture.h"

#include "support/RealInput.h"

#include "support/FixedTextMeasure.h"
#include "widgets/DialogButton.h"
#include "widgets/MessageDialog.h"
#include "widgets/StaticText.h"

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <vector>

namespace
{
// A dialog that is built but not yet running modally is passed over, so the driver can be created
// while the dialog object already exists. The result is null until a modal loop has begun.
CMessageDialog* FindModalMessageBox()
{
    for (wxWindow* window : wxTopLevelWindows)
    {
        auto* dialog = dynamic_cast<CMessageDialog*>(window);
        if (dialog && dialog->IsModal())
            return dialog;
    }
    return nullptr;
}

// Acts on the message box once it runs modally; ends it with -1 (and fails) when the action did not.
class ModalDriver : public wxTimer
{
public:
    // The timer starts here but can fire only when an event loop runs, which in these tests is the
    // loop of the modal call. The driver must therefore be made before that call and outlive it.
    explicit ModalDriver(std::function<void(CMessageDialog*)> action) : m_action(std::move(action))
    {
        StartOnce(10);
    }

    void Notify() override
    {
        CMessageDialog* dialog = FindModalMessageBox();
        // This is the second stage, reached only if the driver still exists two seconds after the
        // action.
        if (m_bActed)
        {
            if (dialog)
            {
                ADD_FAILURE() << "the message box did not end";
                // Ending the loop lets the blocked call return, so a failed action shows up as a
                // wrong result and not as a hanging test.
                dialog->EndModal(-1);
            }
            return;
        }
        if (!dialog)
        {
            // The dialog may not be modal at the first tick. The driver looks up to 500 times, 10
            // ms apart, which is about five seconds.
            if (++m_nTries < 500)
                StartOnce(10);
            return;
        }
        m_bActed = true;
        m_action(dialog);
        // Normally the modal call returns first and the driver is destroyed, which stops this
        // timer.
        StartOnce(2000);
    }

private:
    std::function<void(CMessageDialog*)> m_action;
    bool m_bActed = false;
    int m_nTries = 0;
};

// The dialog buttons of a message box in the order they were made.
std::vector<CDialogButton*> Buttons(CMessageDialog& dialog)
{
    std::vector<CDialogButton*> buttons;
    // wxWidgets keeps children in the order of their creation, and the button order the tests
    // compare rests on that.
    for (wxWindow* child : dialog.GetPanel()->GetChildren())
        if (auto* button = dynamic_cast<CDialogButton*>(child))
            buttons.push_back(button);
    return buttons;
}

// The labels of the message rows.
std::vector<wxString> Rows(CMessageDialog& dialog)
{
    std::vector<wxString> rows;
    for (wxWindow* child : dialog.GetPanel()->GetChildren())
        if (auto* label = dynamic_cast<CStaticText*>(child))
            rows.push_back(label->GetLabel());
    return rows;
}

// The dialog is built on the stack and never shown; the final false asks for the real layout and
// not the measuring pass.
std::vector<int> ButtonIds(int style)
{
    CMessageDialog dialog(nullptr, wxID_ANY, "Caption", "Message", style, wxDefaultPosition, wxDefaultSize,
                          false);
    std::vector<int> ids;
    for (CDialogButton* button : Buttons(dialog))
        ids.push_back(button->GetId());
    return ids;
}

void Click(wxWindow* button)
{
    SendMouse(wxEVT_LEFT_DOWN, button);
    SendMouse(wxEVT_LEFT_UP, button);
}

void PressEscape(CMessageDialog* dialog)
{
    // The event goes straight to the dialog's handler, so Escape works here without keyboard focus
    // or real input.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(dialog);
    dialog->GetEventHandler()->ProcessEvent(key);
}

// Clicks the dialog button with that id (not the title bar's close button).
std::function<void(CMessageDialog*)> ClickButton(int id)
{
    // The id is captured by value because the function object outlives this call. The first match
    // clicks and leaves, so the failure below is reached only when no button has the id.
    return [id](CMessageDialog* dialog)
    {
        for (CDialogButton* button : Buttons(*dialog))
            if (button->GetId() == id)
                return Click(button);
        ADD_FAILURE() << "no button " << id;
    };
}
} // namespace

TEST_F(GuiTest, MessageBoxButtonsFollowTheStyleBits)
{
    EXPECT_EQ(ButtonIds(0), std::vector<int>{});
    EXPECT_EQ(ButtonIds(0x100 | 0x200 | 0x400 | 0x800), std::vector<int>{}) << "icon bits draw nothing";
    EXPECT_EQ(ButtonIds(0x2), (std::vector<int>{5103, 5104}));
    EXPECT_EQ(ButtonIds(0x8), (std::vector<int>{5103, 5104}));
    // The value 0x1a is 0x10, 0x8 and 0x2 together. The bits 0x2 and 0x8 each stand for the whole
    // Yes and No pair, which still appears once, and 0x10 adds Cancel.
    EXPECT_EQ(ButtonIds(0x1a), (std::vector<int>{5103, 5104, 5101}));
    EXPECT_EQ(ButtonIds(0x8a), (std::vector<int>{5103, 5104, 134, 135}));
    // Here 0x80 adds 134 and 135, 0x4 gives OK and 0x10 gives Cancel. The order on screen is fixed
    // and does not follow the bit values.
    EXPECT_EQ(ButtonIds(0x94), (std::vector<int>{5100, 134, 135, 5101}));

    CMessageDialog dialog(nullptr, wxID_ANY, "Caption", "Message", 0x9e, wxDefaultPosition, wxDefaultSize,
                          false);
    std::vector<wxString> labels;
    for (CDialogButton* button : Buttons(dialog))
        labels.push_back(button->GetLabel());
    EXPECT_EQ(labels, (std::vector<wxString>{"OK", "Yes", "No", "Yes to all", "No to all", "Cancel"}));
    ASSERT_NE(dialog.GetCloseButton(), nullptr) << "the title bar always has its close button";
}

TEST_F(GuiTest, MessageBoxResultsNameTheButton)
{
    // Yes, No and Cancel are translated to 2, 8 and 16, while OK and the two "to all" buttons
    // return their own ids. Escape, the close button and closing the window all give Cancel's 16,
    // even for styles without a Cancel button.
    const struct
    {
        int style;
        std::function<void(CMessageDialog*)> action;
        int result;
        const char* what;
    } cases[] = {
        {0x4, ClickButton(5100), 5100, "OK"},
        {0x1a, ClickButton(5103), 2, "Yes"},
        {0x1a, ClickButton(5104), 8, "No"},
        {0x1a, ClickButton(5101), 16, "Cancel gives 16, not 5101"},
        {0x1a, PressEscape, 16, "Escape"},
        {0x8a, ClickButton(134), 134, "Yes to all"},
        {0x8a, ClickButton(135), 135, "No to all"},
        {0, PressEscape, 16, "no buttons: Escape still ends it"},
        {0, [](CMessageDialog* d) { Click(d->GetCloseButton()); }, 16, "no buttons: the close button"},
        {0x2, [](CMessageDialog* d) { d->Close(); }, 16, "closing the window"},
    };
    for (const auto& c : cases)
    {
        // Each case gets a fresh driver, destroyed at the end of the pass, so no pending timer
        // reaches the next dialog.
        ModalDriver driver(c.action);
        EXPECT_EQ(tsMessageBox("Replace the image?", "Vellumo", c.style, m_pFrame), c.result) << c.what;
    }
}

TEST_F(GuiTest, MessageBoxWithoutParentCentresOnTheTopWindow)
{
    wxTheApp->SetTopWindow(m_pFrame);
    wxWindow* parent = nullptr;
    wxPoint centre;
    ModalDriver driver(
        [&](CMessageDialog* dialog)
        {
            parent = dialog->GetParent();
            // The parent and the centre are copied out while the dialog is open, since they are
            // checked only after the call has returned.
            const wxRect rect = dialog->GetScreenRect();
            centre = rect.GetPosition() + rect.GetSize() / 2;
            PressEscape(dialog);
        });
    EXPECT_EQ(tsMessageBox("Centred", "Vellumo", 0x4, nullptr), 16);
    // The top window is application-wide state, so it is put back before the test ends.
    wxTheApp->SetTopWindow(nullptr);
    EXPECT_EQ(parent, m_pFrame);
    const wxRect frame = m_pFrame->GetScreenRect();
    const wxPoint frameCentre = frame.GetPosition() + frame.GetSize() / 2;
    EXPECT_NEAR(centre.x, frameCentre.x, 2);
    EXPECT_NEAR(centre.y, frameCentre.y, 2);
}

TEST_F(GuiTest, MessageBoxAnswersTheButtonPressed)
{
    bool seen = false;
    ModalDriver driver(
        [&](CMessageDialog* dialog)
        {
            seen = true;
            ClickButton(5100)(dialog);
        });
    EXPECT_EQ(tsMessageBox("Saved.", "Vellumo", 0x4, m_pFrame), 5100);
    EXPECT_TRUE(seen);
}

// Return, typed on the keyboard, answers a box with its first button, which holds the focus when it shows.
TEST_F(GuiTest, ReturnAnswersAMessageBoxWithItsFirstButton)
{
    const RealInput::PointerReturn pointerReturns;
    const struct
    {
        int style;
        int result;
    } cases[] = {{CMessageDialog::STYLE_OK, CMessageDialog::RESULT_OK},
                   {CMessageDialog::STYLE_YES_NO, CMessageDialog::RESULT_YES}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.style);
        ModalDriver driver(
            [](CMessageDialog* dialog)
            {
                const std::vector<CDialogButton*> buttons = Buttons(*dialog);
                // A failed assertion leaves only this lambda. The box stays open and the driver's
                // second tick ends it.
                ASSERT_FALSE(buttons.empty());
                // The simulated key goes to whichever window has the focus, so it must not be sent
                // before the first button has it.
                EXPECT_TRUE(RealInput::RunUntil([&] { return wxWindow::FindFocus() == buttons.front(); }));
                wxUIActionSimulator().Char(WXK_RETURN);
            });
        EXPECT_EQ(tsMessageBox("This theme contains colors that are too similar.", "Vellumo", c.style, m_pFrame),
                  c.result);
    }
}

TEST_F(GuiTest, MessageBoxMeasuresItsRows)
{
    const wxString word(L'W', 80);
    CMessageDialog measuring(nullptr, wxID_ANY, "Caption", word, 0x4, wxDefaultPosition, wxDefaultSize, true);
    CStaticText* row = nullptr;
    // The loop keeps the last label found. Comparing it with the whole word shows that the word
    // was not cut.
    for (wxWindow* child : measuring.GetPanel()->GetChildren())
        if (auto* label = dynamic_cast<CStaticText*>(child))
            row = label;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetLabel(), word) << "one word without blanks is one row";
    EXPECT_GE(measuring.GetSize().x, row->GetSize().x + 40);
    EXPECT_EQ(row->GetFont(), measuring.GetMessageFont());

    // An empty message still gives a usable box, with a minimum width and a visible OK button.
    CMessageDialog empty(nullptr, wxID_ANY, "Caption", "", 0x4, wxDefaultPosition, wxDefaultSize, true);
    EXPECT_GE(empty.GetSize().x, 300);
    ASSERT_EQ(Buttons(empty).size(), 1u);
    EXPECT_TRUE(Buttons(empty)[0]->IsShown());
}

TEST_F(GuiTest, MeasuringPassCutsRowsAtTheDefaultWidthAndTheRealOneAtTheMeasuredWidth)
{
    FixedTextMeasure measure;
    wxString message;
    for (int i = 0; i < 30; ++i)
        message += "abcd ";
    // The toolkit's default dialog is 400 pixels wide: rows of 360 pixels take ten words (the text
    // before the tenth blank is 343 pixels wide, before the eleventh 378).
    const wxString tenWords = message.Left(50);
    CMessageDialog measuring(nullptr, wxID_ANY, "Caption", message, 0x4, wxDefaultPosition, wxDefaultSize,
                             true);
    EXPECT_EQ(Rows(measuring), (std::vector<wxString>{tenWords, tenWords, tenWords}));
    // The trailing blank counts in the width: 50 characters of 7 pixels are 350, and with the 40
    // added the dialog is 390 wide.
    EXPECT_EQ(measuring.GetSize().x, 50 * FixedTextMeasure::CHAR_PIXELS + 40);

    // The measured size is fed back in. Its 390 pixels leave rows of 350, which hold the 343
    // before the tenth blank but not the 378 before the eleventh, so the rows are cut at the same
    // places.
    CMessageDialog real(nullptr, wxID_ANY, "Caption", message, 0x4, wxDefaultPosition, measuring.GetSize(),
                        false);
    EXPECT_EQ(Rows(real), Rows(measuring));
    EXPECT_EQ(real.GetSize(), measuring.GetSize());
}

TEST_F(GuiTest, MessageDialogLinkButton)
{
    CMessageDialog dialog(m_pFrame, wxID_ANY, "Update", "A newer version is out.", 0x4, wxDefaultPosition,
                          wxDefaultSize, false, "Release notes");
    auto* link = dynamic_cast<CButton*>(dialog.FindWindow(178));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetLabel(), "Release notes");
    EXPECT_EQ(link->GetSkinName(), "");
    EXPECT_EQ(link->GetFlags(), CButton::FLAG_LEFT_ALIGNED | CButton::FLAG_HOVER_UNDERLINE);
    EXPECT_EQ(link->GetTextColour(), wxColour(0, 0, 200));
    EXPECT_EQ(link->GetSize().y, 17);

    // The driver ignores the dialog until ShowModal runs. The link's id comes back unchanged as
    // the result.
    ModalDriver driver([](CMessageDialog* d) { Click(d->FindWindow(178)); });
    EXPECT_EQ(dialog.ShowModal(), 178);
}
