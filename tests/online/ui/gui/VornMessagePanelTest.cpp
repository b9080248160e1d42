// The message panel: where its busy wheel, icon, picture, lines and link stand for the side panel's messages,
// which parts a message without link or with an unknown kind keeps, and the link's click rising with its id.
#include "online/ui/VornMessagePanel.h"
#include "online/ui/VornProgressCtrl.h"
#include "online/ui/gui/EventLog.h"
#include "online/ui/gui/HeldWindowTest.h"

#include "support/DialogRunning.h"
#include "support/OnScreen.h"
#include "widgets/Button.h"
#include "widgets/StaticText.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <set>

namespace
{
const wxString DECLINED_LINE1 = wxS("Passwords are case sensitive. Please check your CAPS lock key.");

class VornMessagePanelTest : public HeldWindowTest
{
protected:
    VornMessagePanelTest() : HeldWindowTest(wxSize(900, 172)) {}

    void SetUp() override
    {
        HeldWindowTest::SetUp();
        m_panel = new CVornMessagePanel(m_pHolder, wxPoint(0, 36), wxSize(900, 136));
        // The parts are found by creation order: wheel, first line, second line, link, then the
        // strip at index 4. A child made in between shifts the indices; a part of another type
        // then casts to null, and the failed assertion keeps the test body from running.
        const wxWindowList& children = m_panel->GetChildren();
        m_progress = dynamic_cast<CVornProgressCtrl*>(children[0]);
        m_line1 = dynamic_cast<CStaticText*>(children[1]);
        m_line2 = dynamic_cast<CStaticText*>(children[2]);
        m_link = dynamic_cast<CButton*>(children[3]);
        ASSERT_TRUE(m_progress && m_line1 && m_line2 && m_link);
        OnScreen::Shown(m_panel);
    }

    // SetMessage() takes the index of the message's picture and headline, its kind (1 shows the
    // busy wheel, 2 the exclamation icon), the left edge of the icon column, the two lines, and
    // the link's label and id. The lines start 63 pixels right of that edge.
    void ShowDeclined()
    {
        m_panel->SetMessage(2, 2, 232, DECLINED_LINE1, wxS("You can "), wxS("reset your password here >"), 208);
        OnScreen::Shown(m_panel);
    }

    // Plain pointers without ownership: m_pHolder destroys the panel, and the panel its children.
    CVornMessagePanel* m_panel = nullptr;
    CVornProgressCtrl* m_progress = nullptr;
    CStaticText* m_line1 = nullptr;
    CStaticText* m_line2 = nullptr;
    CButton* m_link = nullptr;
};

TEST_F(VornMessagePanelTest, BeforeAnyMessageOnlyTheSkinAndTheBarShow)
{
    EXPECT_EQ(m_panel->GetChildren()[4]->GetRect(), wxRect(0, 0, 900, 35));
    EXPECT_FALSE(m_line1->IsShown());
    EXPECT_FALSE(m_line2->IsShown());
    EXPECT_FALSE(m_link->IsShown());
    EXPECT_EQ(m_panel->GetPicture(), nullptr);
    EXPECT_EQ(m_panel->GetIcon(), nullptr);
}

TEST_F(VornMessagePanelTest, TheLoadingMessageShowsTheBusyWheelAndOneLine)
{
    // Kind 1 is the busy one. With the left edge at 232 the wheel stands at x = 232 and the line
    // at 232 + 63 = 295. The id -3 stands for no link.
    m_panel->SetMessage(0, 1, 232, wxS("Signing in"), wxString(), wxString(), -3);
    EXPECT_TRUE(m_progress->IsShown());
    EXPECT_EQ(m_progress->GetPosition(), wxPoint(232, 58));
    EXPECT_EQ(m_panel->GetIcon(), nullptr);
    EXPECT_EQ(m_panel->GetPicture(), CVornMessagePanel::GetMessageBitmap(0));
    EXPECT_TRUE(m_panel->GetPicture()->IsOk());
    EXPECT_TRUE(m_line1->IsShown());
    EXPECT_EQ(m_line1->GetPosition(), wxPoint(295, 80));
    EXPECT_EQ(m_line1->GetLabel(), wxS("Signing in"));
    EXPECT_FALSE(m_line2->IsShown());
    EXPECT_FALSE(m_link->IsShown());
}

TEST_F(VornMessagePanelTest, TheLinkContinuesTheSecondLineAndRisesWithItsId)
{
    ShowDeclined();
    EXPECT_FALSE(m_progress->IsShown());
    EXPECT_EQ(m_panel->GetIcon(), &CVornMessagePanel::GetExclamationIcon());
    EXPECT_EQ(m_panel->GetPicture(), CVornMessagePanel::GetMessageBitmap(2));
    EXPECT_EQ(m_line2->GetPosition(), wxPoint(295, 98));
    EXPECT_TRUE(m_link->IsShown());
    EXPECT_EQ(m_link->GetId(), 208);
    // The link has no fixed x: it starts where the second line's label ends, so "You can " and the
    // link read as one sentence. That works while the label is as wide as its text.
    EXPECT_EQ(m_link->GetPosition(), wxPoint(295 + m_line2->GetSize().x, 98));
    EXPECT_LE(m_link->GetTextRectSize().x, m_link->GetSize().x) << "the label fits its button";
    EXPECT_LE(m_line1->GetRect().GetRight(), m_panel->GetClientSize().x) << "the first line is not cut";

    // The log listens on the holder, the panel's parent: a button's command event climbs from
    // child to parent until something handles it.
    CEventLog log(m_pHolder, {wxEVT_BUTTON});
    RealInput::MoveTo(RealInput::Middle(m_link));
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-message-panel")));
    ClickOn(m_link);
    const std::vector<CEventLog::Entry> expected = {{wxEVT_BUTTON, 208, 0, wxString()}};
    EXPECT_EQ(log.m_entries, expected);
}

TEST_F(VornMessagePanelTest, NoLinkWithoutLabelOrWithTheNoLinkId)
{
    struct Case
    {
        const char* label;
        int id;
    };
    for (const Case& c : {Case{"", 208}, Case{"reset your password here >", -3}})
    {
        // The link is shown again before each case; without this the second case would start with
        // it already hidden and prove nothing.
        ShowDeclined();
        m_panel->SetMessage(2, 2, 232, DECLINED_LINE1, wxS("You can "), c.label, c.id);
        EXPECT_FALSE(m_link->IsShown()) << c.label << " " << c.id;
    }
}

TEST_F(VornMessagePanelTest, AnUnknownKindKeepsTheIconButReplacesTheRest)
{
    ShowDeclined();
    // Kind 3 is unknown to the panel, so the icon of the declined message stays, while picture,
    // lines and link are replaced. The left edge 201 moves the line to 201 + 63 = 264.
    m_panel->SetMessage(4, 3, 201, wxS("Check your connection."), wxString(), wxString(), -3);
    EXPECT_EQ(m_panel->GetIcon(), &CVornMessagePanel::GetExclamationIcon());
    EXPECT_EQ(m_panel->GetPicture(), CVornMessagePanel::GetMessageBitmap(4));
    EXPECT_EQ(m_line1->GetPosition(), wxPoint(264, 80));
    EXPECT_FALSE(m_line2->IsShown());
    EXPECT_FALSE(m_link->IsShown());

    // The same rule from the other side: kind 1 brings up the wheel and clears the icon, and the
    // unknown kind 7 then leaves both as they are.
    m_panel->SetMessage(0, 1, 232, wxString(), wxString(), wxString(), -3);
    m_panel->SetMessage(1, 7, 232, wxS("Timed out."), wxString(), wxString(), -3);
    EXPECT_TRUE(m_progress->IsShown()) << "the busy wheel stays";
    EXPECT_EQ(m_panel->GetIcon(), nullptr);
}

// Every message has a headline of its own, written on its bar: the bar is wide enough for it, stays inside
// the panel where the side panel puts it, and shows the headline's dark letters right of its glyph.
TEST_F(VornMessagePanelTest, EveryMessageHasItsHeadlineWrittenOnItsBar)
{
    // Where the side panel puts each message's icon column.
    const int lefts[CVornMessagePanel::MSG_COUNT] = {232, 232, 232, 181, 201, 20, 20, 20, 20, 20, 20};
    // A set drops repeats, so its size after the loop is the number of different headlines: one
    // fewer than the messages, as two share theirs.
    std::set<wxString> headlines;
    for (int index = 0; index < CVornMessagePanel::MSG_COUNT; ++index)
    {
        m_panel->SetMessage(index, 2, lefts[index], wxS("A line."), wxString(), wxString(), -3);
        const wxString headline = m_panel->GetHeadline();
        EXPECT_FALSE(headline.empty()) << index;
        EXPECT_EQ(headline, CVornMessagePanel::HeadlineOf(index)) << index;
        headlines.insert(headline);
        const wxBitmap& bar = m_panel->GetHeadlineBar();
        ASSERT_TRUE(bar.IsOk()) << index;
        EXPECT_GE(bar.GetWidth(), m_panel->GetPicture()->GetWidth()) << index;
        EXPECT_EQ(bar.GetHeight(), m_panel->GetPicture()->GetHeight()) << index;
        wxMemoryDC measuring;
        measuring.SetFont(CVornMessagePanel::HeadlineFont());
        // The glyph is allowed a square as wide as the bar is high, so the bar must be wider than
        // the text plus its own height.
        EXPECT_GT(bar.GetWidth(), measuring.GetTextExtent(headline).x + bar.GetHeight()) << "fits: " << headline;
        const wxRect onPanel(lefts[index] + CVornMessagePanel::TEXT_ICON_BETWEEN, CVornMessagePanel::ICON_TOP_OFFSET,
                             bar.GetWidth(), bar.GetHeight());
        EXPECT_LE(onPanel.GetRight(), m_panel->GetClientSize().x) << index;
        // The letters: pixels as dark as the headline's colour, right of the glyph.
        const wxRect letters(onPanel.x + onPanel.height + 4, onPanel.y, onPanel.width - onPanel.height - 4,
                             onPanel.height);
        // Read from the screen and not from the bar's bitmap, so a bar that is made but not
        // painted is noticed.
        const wxImage seen = OnScreen::ClientArea(m_panel).GetSubImage(letters);
        // A pixel counts when red, green and blue are all below 110, and more than 20 are asked
        // for, so a few stray dark pixels do not pass as text.
        int dark = 0;
        for (int y = 0; y < seen.GetHeight(); ++y)
            for (int x = 0; x < seen.GetWidth(); ++x)
                dark += seen.GetRed(x, y) < 110 && seen.GetGreen(x, y) < 110 && seen.GetBlue(x, y) < 110;
        EXPECT_GT(dark, 20) << "the headline is written: " << headline;
        EXPECT_TRUE(SaveScreenshot(m_pFrame, wxString::Format(wxS("vorn-message-panel-headline-%d"), index)));
    }
    // The two certificate messages share theirs.
    EXPECT_EQ(headlines.size(), static_cast<size_t>(CVornMessagePanel::MSG_COUNT - 1));
    m_panel->SetMessage(CVornMessagePanel::MSG_TIME_OUT, 2, 232,
                        wxS("But no worry, you can just sign in to Brisom\u2122 again with your username and password."),
                        wxString(), wxS("Sign in to Brisom\u2122 >"), 201);
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-message-panel-time-out")));
}

TEST_F(VornMessagePanelTest, ASecondPanelSharesTheLoadedPictures)
{
    const wxBitmap* loading = CVornMessagePanel::GetMessageBitmap(0);
    // Copying a wxBitmap shares its data, and IsSameAs() compares that shared data, not the
    // pixels. A reload would give the loaded bitmap new data and fail the check even with an
    // identical picture.
    const wxBitmap before = *loading;
    new CVornMessagePanel(m_pHolder, wxPoint(0, 0), wxSize(900, 136));
    EXPECT_TRUE(loading->IsSameAs(before)) << "not loaded again";
}
} // namespace
