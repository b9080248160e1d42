/*
 * Works a number field with a label and two arrow buttons through button, focus, key and text
 * events, and compares the text shown with the values reported to the parent. Reports are posted,
 * not sent, so the tests read them through Delivered, which lets them arrive and returns the whole
 * history since SetUp. SetValue and the arrows keep to 0 up to 2147483647; the limit of four
 * digits applies to typing alone.
 */
#include "support/GuiFixture.h"

#include "widgets/Button.h"
#include "widgets/SpinCtrl.h"
#include "widgets/StaticText.h"

#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <vector>

namespace
{
class SpinCtrlTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_pParent = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(400, 200));
        m_pParent->Bind(wxEVT_SPINCTRL,
                        [this](wxSpinEvent& event)
                        {
                            // Checked on every report: it must name the spin control as its
                            // source, not the field or the arrow that caused it.
                            EXPECT_EQ(event.GetId(), 44);
                            EXPECT_EQ(event.GetEventObject(), m_pSpin);
                            m_values.push_back(event.GetPosition());
                        });
        m_pSpin = new CSpinCtrl(m_pParent, 44, "Left margin", 3, wxPoint(10, 10));
    }

    // The values posted to the parent so far, after letting them arrive.
    std::vector<int> Delivered()
    {
        DeliverQueued();
        return m_values;
    }

    void Click(int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        // The button event is sent to the arrow itself and, as a command event, climbs to the spin
        // control.
        m_pSpin->FindWindow(id)->GetEventHandler()->ProcessEvent(click);
    }

    void FieldFocus(wxEventType type)
    {
        // Focus events do not climb to parents, so this one goes straight to the field; the real
        // keyboard focus stays where it is.
        wxFocusEvent focus(type, m_pSpin->GetField()->GetId());
        focus.SetEventObject(m_pSpin->GetField());
        m_pSpin->GetField()->GetEventHandler()->ProcessEvent(focus);
    }

    wxString Shown() const { return m_pSpin->GetField()->GetValue(); }

    wxPanel* m_pParent = nullptr;
    CSpinCtrl* m_pSpin = nullptr;
    std::vector<int> m_values;
};

TEST_F(SpinCtrlTest, RowOfLabelFieldAndArrows)
{
    const wxSize label = m_pSpin->GetLabelCtrl()->GetSize();
    EXPECT_EQ(m_pSpin->GetLabelCtrl()->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(label.y, 23);
    const wxRect field = m_pSpin->GetField()->GetRect();
    // The field leaves two pixels above and below it to its focus mark.
    EXPECT_EQ(field.GetPosition(), wxPoint(label.x + 4, 2));
    EXPECT_EQ(field.height, 19);
    const int arrowX = field.x + field.width + 4;
    EXPECT_EQ(m_pSpin->GetUpButton()->GetRect(), wxRect(arrowX, 0, 23, 11));
    // Two arrows of 11 pixels with a gap of 1 fill the height of 23.
    EXPECT_EQ(m_pSpin->GetDownButton()->GetRect(), wxRect(arrowX, 12, 23, 11));
    EXPECT_EQ(m_pSpin->GetClientSize(), wxSize(arrowX + 23 + 1, 23));
    EXPECT_EQ(m_pSpin->GetUpButton()->GetId(), CSpinCtrl::UP_ID);
    EXPECT_EQ(m_pSpin->GetDownButton()->GetId(), CSpinCtrl::DOWN_ID);
}

TEST_F(SpinCtrlTest, SetValueKeepsToTheRangeAndSendsNothing)
{
    const std::pair<int, const char*> cases[] = {{-5, "0"}, {12, "12"}, {0, "0"}, {2147483647, "2147483647"}};
    for (const auto& [value, shown] : cases)
    {
        m_pSpin->SetValue(value);
        EXPECT_EQ(Shown(), shown);
    }
    EXPECT_TRUE(Delivered().empty());
}

TEST_F(SpinCtrlTest, FieldReadsAsFarAsItIsANumber)
{
    // Reading skips leading blanks and stops at the first character that does not belong to the
    // number. It does not apply the minimum, so -8 stays -8, but a number too large for an int
    // becomes 2147483647.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"42", 42}, {"  17x", 17}, {"-8", -8}, {"abc", 0}, {"99999999999", 2147483647},
    };
    for (const auto& [text, value] : cases)
    {
        m_pSpin->GetField()->ChangeValue(text);
        EXPECT_EQ(m_pSpin->GetValue(), value) << text;
    }
}

TEST_F(SpinCtrlTest, ArrowsStepWithinTheRangeAndPostEveryStep)
{
    m_pSpin->SetValue(1);
    Click(CSpinCtrl::DOWN_ID);
    Click(CSpinCtrl::DOWN_ID);
    EXPECT_EQ(Shown(), "0");
    EXPECT_TRUE(m_values.empty()) << "posted, not sent";
    EXPECT_EQ(Delivered(), (std::vector<int>{0, 0})) << "a step at the minimum still reports";
    Click(CSpinCtrl::UP_ID);
    EXPECT_EQ(Shown(), "1");
    // One more would overflow an int, so the value has to stay and still be reported.
    m_pSpin->SetValue(2147483647);
    Click(CSpinCtrl::UP_ID);
    EXPECT_EQ(Shown(), "2147483647");
    EXPECT_EQ(Delivered(), (std::vector<int>{0, 0, 1, 2147483647}));

    wxCommandEvent other(wxEVT_BUTTON, 999);
    m_pSpin->GetEventHandler()->ProcessEvent(other);
    EXPECT_EQ(Delivered().size(), 4u) << "clicks of other buttons are ignored";
}

TEST_F(SpinCtrlTest, ArrowsGoPastTheDigitsThatCanBeTyped)
{
    m_pSpin->SetValue(9999);
    Click(CSpinCtrl::UP_ID);
    EXPECT_EQ(Shown(), "10000");
    EXPECT_EQ(Delivered(), std::vector<int>{10000});
}

TEST_F(SpinCtrlTest, ClickOnTheSkinnedArrowSteps)
{
    // Press and release together make one step, from the starting 3 to 4.
    SendMouse(wxEVT_LEFT_DOWN, m_pSpin->GetUpButton(), 3, 3);
    SendMouse(wxEVT_LEFT_UP, m_pSpin->GetUpButton(), 3, 3);
    EXPECT_EQ(Shown(), "4");
    EXPECT_EQ(Delivered(), std::vector<int>{4});
}

TEST_F(SpinCtrlTest, ReturnReportsEvenAnUnchangedValue)
{
    wxCommandEvent enter(wxEVT_TEXT_ENTER, m_pSpin->GetField()->GetId());
    enter.SetEventObject(m_pSpin->GetField());
    m_pSpin->GetField()->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(Delivered(), std::vector<int>{3});
}

TEST_F(SpinCtrlTest, LeavingReportsOnlyAChangedValue)
{
    FieldFocus(wxEVT_SET_FOCUS);
    FieldFocus(wxEVT_KILL_FOCUS);
    EXPECT_TRUE(Delivered().empty());

    FieldFocus(wxEVT_SET_FOCUS);
    // ChangeValue sends no text event, so the single report of 25 comes from losing the focus.
    m_pSpin->GetField()->ChangeValue("25");
    FieldFocus(wxEVT_KILL_FOCUS);
    EXPECT_EQ(Delivered(), std::vector<int>{25});
}

TEST_F(SpinCtrlTest, FieldTakesAtMostFourDigits)
{
    wxTextCtrl* field = m_pSpin->GetField();
    // Whether the field lets a typed character through to the native control.
    auto passes = [field](int key)
    {
        wxKeyEvent typed(wxEVT_CHAR);
        typed.m_keyCode = key;
        typed.m_uniChar = key;
        typed.SetEventObject(field);
        // A handler that skips the event makes ProcessEvent return false, which means the native
        // control would get the key. The made-up event types nothing, so the text needed for a
        // check is set beforehand.
        return !field->GetEventHandler()->ProcessEvent(typed);
    };
    field->ChangeValue("123");
    EXPECT_TRUE(passes('4'));
    for (int key : {'a', '-', '+', ' '})
        EXPECT_FALSE(passes(key)) << static_cast<char>(key);
    field->ChangeValue("1234");
    EXPECT_FALSE(passes('5')) << "a fifth digit";
    EXPECT_TRUE(passes(WXK_BACK));
    field->SetSelection(0, 2);
    // Two of the four digits are selected, so the new text would have 4 - 2 + 1 = 3.
    EXPECT_TRUE(passes('5')) << "a digit that replaces selected ones";
}
} // namespace
