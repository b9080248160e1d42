/*
 * Drives a spin edit with real clicks and key presses and compares the number it holds with the
 * text its field shows. The fixture makes a new control for every test, and its helpers click the
 * arrows, read the field and put the caret behind the text. Tests that set no range rely on the
 * control's own, 0 to 10, and on its starting value, 0. Input the control refuses must leave both
 * the number and the text as they were.
 */
#include "SkinnedFixture.h"

#include "widgets/skinned/GuiButton.h"
#include "widgets/skinned/GuiSpinEdit.h"

#include <wx/textctrl.h>

namespace
{
class GuiSpinEditTest : public SkinnedTest
{
protected:
    void SetUp() override
    {
        SkinnedTest::SetUp();
        // The frame owns the control and deletes it with its other children. The id 4242 is looked
        // for again at the inner text field.
        m_pSpin = new GuiSpinEdit(m_pFrame, 4242, &m_ground, wxPoint(30, 30), wxSize(80, 30));
        RealInput::Settle();
    }

    wxString Text() const { return m_pSpin->GetTextField()->GetValue(); }
    // The buttons are 17 by 10, so this point lies near their middle.
    void ClickUp() { RealInput::Click(m_pSpin->GetUpButton(), wxPoint(8, 5)); }
    void ClickDown() { RealInput::Click(m_pSpin->GetDownButton(), wxPoint(8, 5)); }
    // Puts the caret at the end of the field, as a user who clicks behind the text.
    void FocusFieldAtEnd()
    {
        RealInput::Click(m_pSpin->GetTextField(), wxPoint(5, 8));
        // The focus is also asked for directly, so that the keys that follow go to the field. End
        // then moves the caret wherever the click left it.
        m_pSpin->GetTextField()->SetFocus();
        RealInput::Settle();
        RealInput::Key(WXK_END);
    }

    SolidProvider m_ground{TestSkins::GROUND};
    GuiSpinEdit* m_pSpin = nullptr;
};
} // namespace

TEST_F(GuiSpinEditTest, StartsAtZeroAndCountsUpWithTheArrow)
{
    EXPECT_EQ(m_pSpin->GetValue(), 0);
    EXPECT_EQ(Text(), "0");
    EXPECT_EQ(m_pSpin->GetTextField()->GetId(), 4242);
    for (int i = 0; i < 3; ++i)
        ClickUp();
    EXPECT_EQ(m_pSpin->GetValue(), 3);
    EXPECT_EQ(Text(), "3");
    ClickDown();
    EXPECT_EQ(Text(), "2");
}

TEST_F(GuiSpinEditTest, TheArrowsAndKeysStopAtTheRange)
{
    m_pSpin->SetValue(10);
    // The value is already at the upper end, so neither this click nor the Up key below may change
    // it. The single Down must then give 9, which shows that no surplus steps were stored.
    ClickUp();
    FocusFieldAtEnd();
    RealInput::Key(WXK_UP);
    EXPECT_EQ(m_pSpin->GetValue(), 10);
    RealInput::Key(WXK_DOWN);
    EXPECT_EQ(m_pSpin->GetValue(), 9);
    EXPECT_EQ(Text(), "9");

    m_pSpin->SetValue(0);
    ClickDown();
    FocusFieldAtEnd();
    RealInput::Key(WXK_DOWN);
    EXPECT_EQ(m_pSpin->GetValue(), 0);
    EXPECT_EQ(Text(), "0");
}

TEST_F(GuiSpinEditTest, TypedTextOutsideTheRangeIsPutBack)
{
    m_pSpin->SetValue(1);
    FocusFieldAtEnd();
    RealInput::Type("2");
    EXPECT_EQ(Text(), "1") << "12 lies outside 0 to 10";
    EXPECT_EQ(m_pSpin->GetValue(), 1);
    for (const char* typed : {"x", "-"})
    {
        // The caret is set anew in each round, so the test does not depend on where it stands
        // after the text was put back.
        FocusFieldAtEnd();
        RealInput::Type(typed);
        EXPECT_EQ(Text(), "1") << typed;
    }
    FocusFieldAtEnd();
    RealInput::Key(WXK_BACK);
    EXPECT_EQ(Text(), "1") << "an empty field";
}

TEST_F(GuiSpinEditTest, TypedNumbersInTheRangeAreTaken)
{
    m_pSpin->SetValue(1);
    FocusFieldAtEnd();
    RealInput::Key(WXK_BACK);
    EXPECT_EQ(Text(), "1");
    // With the caret before the 1, the typed 0 makes "01", which is read as 1 and written back
    // without its leading zero.
    RealInput::Key(WXK_HOME);
    RealInput::Type("0");
    EXPECT_EQ(m_pSpin->GetValue(), 1) << "01 is 1";
    EXPECT_EQ(Text(), "1");

    // SetValue of a wxTextCtrl sends a text event, as typing does, so the control gets to see the
    // change; ChangeValue would send none.
    m_pSpin->GetTextField()->SetValue("007"); // replaced in one step, as by pasting
    EXPECT_EQ(m_pSpin->GetValue(), 7);
    EXPECT_EQ(Text(), "7");
}

TEST_F(GuiSpinEditTest, ANewRangeKeepsTheValueUntilANumberInItIsTyped)
{
    m_pSpin->SetRange(5, 8);
    EXPECT_EQ(m_pSpin->GetValue(), 0);
    EXPECT_EQ(Text(), "0");
    ClickUp();
    ClickDown();
    EXPECT_EQ(m_pSpin->GetValue(), 0) << "1 and -1 lie outside 5 to 8";
    FocusFieldAtEnd();
    RealInput::Type("9");
    EXPECT_EQ(Text(), "0") << "09 is put back";
    // The caret goes behind the 0 that was put back: the 6 makes "06", which is 6 and lies in 5 to
    // 8.
    RealInput::Key(WXK_END);
    RealInput::Type("6");
    EXPECT_EQ(m_pSpin->GetValue(), 6);
    EXPECT_EQ(Text(), "6");
}

TEST_F(GuiSpinEditTest, AnEmptyRangeTakesNothing)
{
    // No number is both at least 8 and at most 5, so "06" and "08" are refused, and SetValue as
    // well.
    m_pSpin->SetRange(8, 5);
    FocusFieldAtEnd();
    for (const char* typed : {"6", "8"})
    {
        RealInput::Type(typed);
        EXPECT_EQ(Text(), "0") << typed;
    }
    m_pSpin->SetValue(6);
    EXPECT_EQ(m_pSpin->GetValue(), 0);
}

TEST_F(GuiSpinEditTest, TheArrowsSitAtTheRightOfTheField)
{
    // Of the 60 columns the field takes 42 and the buttons 17, which leaves column 59 bare. The
    // pixel read there must therefore come from the background provider.
    m_pSpin->SetClientSize(60, 30);
    RealInput::Settle();
    EXPECT_EQ(m_pSpin->GetTextField()->GetRect(), wxRect(0, 0, 42, 23));
    EXPECT_EQ(m_pSpin->GetUpButton()->GetRect(), wxRect(42, 0, 17, 10));
    EXPECT_EQ(m_pSpin->GetDownButton()->GetRect(), wxRect(42, 10, 17, 10));
    EXPECT_EQ(PixelAt(ScreenImage(m_pSpin), 59, 25), TestSkins::GROUND) << "it shows its parent's background";
}
