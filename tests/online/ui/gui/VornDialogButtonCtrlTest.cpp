// The dialog button bar as a person clicks it: one selection posted later to the listener of the moment,
// none without a listener or from a disabled button; its buttons in a row.
#include "online/ui/VornDialogButtonCtrl.h"
#include "online/gui/OnlineWindows.h"

#include "foundation/Events.h"
#include "support/DialogRunning.h"
#include "support/GuiFixture.h"
#include "support/OnScreen.h"
#include "widgets/Button.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Keeps every selection it is given.
class CSelectionLog : public wxEvtHandler
{
public:
    CSelectionLog() { Bind(wxEVT_SELECTION_CHANGED, &CSelectionLog::OnSelection, this); }

    struct Entry
    {
        int id;
        int selection;
        wxString text;
        wxObject* object;
    };
    std::vector<Entry> m_entries;

private:
    void OnSelection(CSelectionChangedEvent& event)
    {
        m_entries.push_back({event.GetId(), event.GetSelection(), event.GetString(), event.GetEventObject()});
    }
};

class VornDialogButtonCtrlTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        RegisterOnlineResources();
        m_pHolder = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(520, 60));
        m_pBar = new CVornDialogButtonCtrl(m_pHolder, wxPoint(0, 10), wxSize(520, 40));
        m_pBar->AddButton(233, wxS("Edit details  >"));
        m_pBar->AddButton(231, wxS("Remove  >"));
        m_pFrame->SetClientSize(520, 60);
        OnScreen::Shown(m_pBar);
    }

    CButton* Button(int id) { return dynamic_cast<CButton*>(m_pBar->FindWindow(id)); }

    RealInput::PointerReturn m_pointer;
    wxPanel* m_pHolder = nullptr;
    CVornDialogButtonCtrl* m_pBar = nullptr;
};

TEST_F(VornDialogButtonCtrlTest, AClickIsPostedToTheListenerAfterTheHandlerReturns)
{
    CSelectionLog log;
    m_pBar->SetSelectionChangedEvent(&log);
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-dialog-button-bar")));
    RealInput::MoveTo(RealInput::Middle(Button(231)));
    wxUIActionSimulator().MouseClick();
    EXPECT_TRUE(RealInput::RunUntil([&] { return !log.m_entries.empty(); }));
    RealInput::Delivered(); // a second post would have come by now
    ASSERT_EQ(log.m_entries.size(), 1u);
    EXPECT_EQ(log.m_entries[0].id, m_pBar->GetId());
    EXPECT_EQ(log.m_entries[0].selection, 231);
    EXPECT_EQ(log.m_entries[0].text, wxString());
    EXPECT_EQ(log.m_entries[0].object, m_pHolder) << "the object is the window that holds the bar";
}

TEST_F(VornDialogButtonCtrlTest, ANewListenerTakesOverAndNoneDropsTheClicks)
{
    CSelectionLog first;
    CSelectionLog second;
    m_pBar->SetSelectionChangedEvent(&first);
    ClickOn(Button(233));
    m_pBar->SetSelectionChangedEvent(&second);
    ClickOn(Button(231));
    m_pBar->SetSelectionChangedEvent(nullptr);
    ClickOn(Button(233));
    RealInput::Delivered(); // what the clicks posted has been handled
    ASSERT_EQ(first.m_entries.size(), 1u);
    EXPECT_EQ(first.m_entries[0].selection, 233);
    ASSERT_EQ(second.m_entries.size(), 1u);
    EXPECT_EQ(second.m_entries[0].selection, 231);
}

TEST_F(VornDialogButtonCtrlTest, ADisabledButtonSendsNothing)
{
    CSelectionLog log;
    m_pBar->SetSelectionChangedEvent(&log);
    m_pBar->DisableItem(231);
    ClickOn(Button(231));
    RealInput::Delivered(); // a post of the click would have been handled
    EXPECT_TRUE(log.m_entries.empty());
}

TEST_F(VornDialogButtonCtrlTest, ButtonsStandInARowThirtyPixelsApartAndCentred)
{
    CButton* edit = Button(233);
    CButton* remove = Button(231);
    ASSERT_TRUE(edit && remove);
    EXPECT_EQ(edit->GetPosition().x, 10);
    EXPECT_EQ(remove->GetPosition().x, edit->GetRect().GetRight() + 1 + 30);
    for (CButton* button : {edit, remove})
    {
        EXPECT_EQ(button->GetPosition().y, (m_pBar->GetClientSize().y - button->GetSize().y) / 2);
        EXPECT_EQ(button->GetTextColour(), wxColour(115, 115, 115));
    }
    EXPECT_GE(remove->GetSize().x, remove->GetTextRectSize().x) << "a label is never clipped";
}
} // namespace
