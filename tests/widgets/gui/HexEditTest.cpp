/*
 * Drives a CHexEdit with made-up key and focus events and checks what comes out: the colours its
 * parent panel hears, the messages the scripted host is asked to show, and the text left in the
 * field. SetUp binds both recorders, so a test types, then presses Return or leaves, and reads
 * m_colours and m_messages. The helpers that send events also deliver queued ones, so results can
 * be checked as soon as they return.
 */
#include "foundation/TextIds.h"
#include "support/GuiFixture.h"

#include "foundation/Texts.h"
#include "widgets/HexEdit.h"
#include "widgets/TextCtrl.h"

#include <wx/panel.h>

#include <vector>

namespace
{
class HexEditTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_pParent = new wxPanel(m_pFrame);
        m_pParent->Bind(newEVT_HEXEDIT_UPDATE,
                        [this](CHexEditEvent& event)
                        {
                            EXPECT_EQ(event.GetId(), 9);
                            m_colours.push_back(event.GetColor());
                        });
        m_pEdit = new CHexEdit(m_pParent, 9, "A0B1C2", wxDefaultPosition, wxSize(80, 24));
        m_host.AnswerMessagesWith(
            [this](const CScriptedHost::ShownMessage& shown)
            {
                m_messages.push_back(shown.caption + ": " + shown.text);
                return EMessageAnswer::Ok;
            });
    }

    // Sends Return straight to the text control's handler, so no real keyboard focus is needed;
    // DeliverQueued then lets a posted colour event reach the panel before the test looks.
    void PressReturn()
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = WXK_RETURN;
        key.m_uniChar = WXK_RETURN;
        key.SetEventObject(m_pEdit->GetTextCtrl());
        m_pEdit->GetTextCtrl()->GetEventHandler()->ProcessEvent(key);
        DeliverQueued();
    }

    void Focus(wxEventType type)
    {
        wxFocusEvent focus(type, m_pEdit->GetTextCtrl()->GetId());
        focus.SetEventObject(m_pEdit->GetTextCtrl());
        m_pEdit->GetTextCtrl()->GetEventHandler()->ProcessEvent(focus);
        DeliverQueued();
    }

    // ChangeValue replaces the text without sending a text event, so only the Return or focus
    // event that follows can set off a colour.
    void Type(const wxString& text) { m_pEdit->GetTextCtrl()->ChangeValue(text); }

    wxPanel* m_pParent = nullptr;
    CHexEdit* m_pEdit = nullptr;
    std::vector<wxColour> m_colours;
    std::vector<wxString> m_messages;
};
} // namespace

TEST_F(HexEditTest, ReturnWithSixDigitsPostsTheColour)
{
    Type("1a2B3c");
    PressReturn();
    ASSERT_EQ(m_colours.size(), 1u);
    EXPECT_EQ(m_colours[0], wxColour(0x1A, 0x2B, 0x3C));
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(HexEditTest, ReturnWithTooFewDigitsSaysSoAndPostsNothing)
{
    Type("12AB");
    PressReturn();
    EXPECT_TRUE(m_colours.empty());
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0],
              GetTextString(TextId::PRODUCT_TITLE) + ": " + GetTextString(TextId::INPUT_TOO_SHORT));
    EXPECT_EQ(GetTextString(TextId::INPUT_TOO_SHORT), "Input too short!");
}

TEST_F(HexEditTest, ReturnStillReachesTheTextControl)
{
    int enters = 0;
    m_pEdit->GetTextCtrl()->Bind(wxEVT_CHAR,
                                 [&](wxKeyEvent& event)
                                 {
                                     ++enters;
                                     event.Skip();
                                 });
    PressReturn();
    EXPECT_EQ(enters, 1);
}

TEST_F(HexEditTest, LeavingWithChangedDigitsPostsTheColour)
{
    Focus(wxEVT_SET_FOCUS);
    Type("00ff00");
    Focus(wxEVT_KILL_FOCUS);
    ASSERT_EQ(m_colours.size(), 1u);
    EXPECT_EQ(m_colours[0], wxColour(0, 255, 0));
}

TEST_F(HexEditTest, LeavingWithOnlyTheCaseChangedPostsNothing)
{
    Focus(wxEVT_SET_FOCUS);
    Type("a0b1c2");
    Focus(wxEVT_KILL_FOCUS);
    EXPECT_TRUE(m_colours.empty());
}

// Unlike Return, leaving with three digits shows no message: the field goes back to the A0B1C2 it
// held when it got the focus.
TEST_F(HexEditTest, LeavingWithTooFewDigitsBringsTheTextBack)
{
    Focus(wxEVT_SET_FOCUS);
    Type("A0B");
    Focus(wxEVT_KILL_FOCUS);
    EXPECT_TRUE(m_colours.empty());
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(m_pEdit->GetValue(), "A0B1C2");
}

TEST_F(HexEditTest, SetColorShowsSixUpperCaseDigitsAndSendsNothing)
{
    Focus(wxEVT_SET_FOCUS);
    m_pEdit->SetColor(wxColour(1, 0xAB, 255));
    EXPECT_EQ(m_pEdit->GetValue(), "01ABFF");
    // The text now differs from the A0B1C2 present at focus, yet leaving must post nothing: a
    // colour set by code is not an edit.
    Focus(wxEVT_KILL_FOCUS);
    EXPECT_TRUE(m_colours.empty());
}

TEST_F(HexEditTest, ParsesLikeTheLibraryHexConversion)
{
    struct Case
    {
        const char* text;
        wxColour expected;
    };
    // The digits read form one number whose lowest byte is blue, so 123 is 0x000123: red 0, green
    // 0x01, blue 0x23.
    const Case cases[] = {
        {"FFFFFF", wxColour(255, 255, 255)}, {"000000", wxColour(0, 0, 0)},
        {"12G456", wxColour(0, 0, 0x12)}, // reading stops at the first non-digit
        {"123", wxColour(0, 0x01, 0x23)},    {"", wxColour(0, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHexEdit::ParseColor(c.text), c.expected) << c.text;
    // 0x1000000 is one past 0xFFFFFF, the largest six-digit value, and -1 lies below zero; both
    // give an invalid colour, not a wrapped one.
    EXPECT_FALSE(CHexEdit::ParseColor("1000000").IsOk());
    EXPECT_FALSE(CHexEdit::ParseColor("-1").IsOk());
}
