// The service's delete confirmation as a person uses it: its two links and their results, its lines for a
// kind and for none, its place for each line, its shape, and moving it by dragging its background.
#include "online/ui/VornDialog.h"

#include "online/gui/OnlineWindows.h"
#include "support/DialogRunning.h"
#include "support/RealInput.h"
#include "support/GuiFixture.h"
#include "widgets/StaticText.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <memory>

namespace
{
class VornDialogTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        RegisterOnlineResources();
        wxTheApp->SetTopWindow(m_pFrame);
        m_pointer = std::make_unique<RealInput::PointerReturn>();
    }

    void TearDown() override
    {
        m_pointer.reset(); // while the windows are there to move over
        GuiTest::TearDown();
    }

    static wxWindow* Labelled(wxWindow* root, const wxString& label)
    {
        wxWindow* found = FindLabelled(root, label);
        EXPECT_NE(found, nullptr) << label;
        return found;
    }

    std::unique_ptr<RealInput::PointerReturn> m_pointer;
};

TEST_F(VornDialogTest, EachLinkEndsTheDialogWithItsOwnResult)
{
    const struct
    {
        const char* link;
        int result;
    } cases[] = {{"Yes, remove >", wxID_OK}, {"Oops, no >", wxID_CANCEL}};
    for (const auto& c : cases)
    {
        CVornDeleteDialog dialog(wxS("images"));
        dialog.CentreOnParent(wxBOTH);
        WhenShown(
            [&]
            {
                if (c.result == wxID_OK)
                {
                    EXPECT_TRUE(SaveScreenshot(&dialog, wxS("vorn-delete-dialog")));
                }
                ClickOn(Labelled(&dialog, c.link));
            });
        EXPECT_EQ(dialog.ShowModal(), c.result) << c.link;
    }
    EXPECT_EQ(wxID_OK, 5100);
    EXPECT_EQ(wxID_CANCEL, 5101);
}

TEST_F(VornDialogTest, TheKindStandsInTheSecondLine)
{
    const struct
    {
        const char* kind;
        const wchar_t* line;
    } cases[] = {{"themes", L"one of your themes from your Brisom\u2122 account."},
                 {"", L"one of your  from your Brisom\u2122 account."}};
    for (const auto& c : cases)
    {
        CVornDeleteDialog dialog(wxString::FromUTF8(c.kind));
        EXPECT_NE(FindLabelled(&dialog, wxString(c.line)), nullptr) << c.kind;
    }
}

TEST_F(VornDialogTest, TheLinesAndLinksStandWhereTheyBelong)
{
    CVornDeleteDialog dialog(wxS("sounds"));
    EXPECT_EQ(dialog.GetSize(), wxSize(380, 126));
    EXPECT_EQ(dialog._panel->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(dialog._panel->GetSize(), wxSize(380, 126));
    wxWindow* ouch = Labelled(&dialog, wxS("Ouch! "));
    ASSERT_NE(ouch, nullptr);
    EXPECT_EQ(ouch->GetPosition(), wxPoint(80, 15));
    EXPECT_EQ(Labelled(&dialog, wxS("You are about to permanently remove"))->GetPosition(),
              wxPoint(80 + ouch->GetSize().x, 15));
    EXPECT_EQ(Labelled(&dialog, wxS("Are you sure you want to do this?"))->GetPosition(), wxPoint(80, 59));
    wxWindow* no = Labelled(&dialog, wxS("Oops, no >"));
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(no->GetPosition(), wxPoint(80, 93));
    EXPECT_EQ(no->GetId(), wxID_CANCEL);
    wxWindow* yes = Labelled(&dialog, wxS("Yes, remove >"));
    EXPECT_EQ(yes->GetPosition(), wxPoint(80 + no->GetSize().x + 21, 93));
    EXPECT_EQ(yes->GetId(), wxID_OK);
    for (wxWindow* child : dialog._panel->GetChildren())
        EXPECT_LE(child->GetRect().GetRight(), 380 - 5) << "inside the border: " << child->GetLabel();
}

TEST_F(VornDialogTest, TheCornersOutsideTheMaskAreCutAway)
{
    for (const wxSize& size : {wxSize(380, 126), wxSize(200, 300)})
    {
        const wxRegion shape = CVornDialog::GetCornerRegion(size);
        EXPECT_EQ(shape.Contains(size.x / 2, size.y / 2), wxInRegion) << size.x;
        EXPECT_EQ(shape.Contains(0, 0), wxOutRegion);
        EXPECT_EQ(shape.Contains(size.x - 1, size.y - 1), wxOutRegion);
        EXPECT_EQ(shape.Contains(size.x / 2, 0), wxInRegion) << "only the corners go";
    }
}

TEST_F(VornDialogTest, DraggingTheBackgroundMovesTheDialogByTheSameDistance)
{
    const RealInput::NoDoubleClicks separate;
    CVornDeleteDialog dialog(wxS("images"));
    dialog.Move(300, 300);
    std::vector<wxPoint> moves;
    WhenShown(
        [&]
        {
            wxUIActionSimulator input;
            for (int step = 0; step < 2; ++step)
            {
                const wxPoint from = dialog.GetPosition();
                RealInput::MoveTo(
                    dialog.ClientToScreen(wxPoint(40, 100))); // below the icon, beside the links
                input.MouseDown();
                RealInput::Delivered();
                RealInput::MoveTo(dialog.ClientToScreen(wxPoint(40, 100)) + wxPoint(30, -20));
                input.MouseUp();
                RealInput::RunUntil([&] { return dialog.GetPosition() - from == wxPoint(30, -20); });
                moves.push_back(dialog.GetPosition() - from);
            }
            // Without the button down the pointer moves alone.
            const wxPoint before = dialog.GetPosition();
            RealInput::MoveTo(dialog.ClientToScreen(wxPoint(60, 100)));
            RealInput::MoveTo(dialog.ClientToScreen(wxPoint(60, 100)) + wxPoint(40, 40));
            moves.push_back(dialog.GetPosition() - before);
            ClickOn(Labelled(&dialog, wxS("Oops, no >")));
        });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    const std::vector<wxPoint> expected = {wxPoint(30, -20), wxPoint(30, -20), wxPoint(0, 0)};
    EXPECT_EQ(moves, expected);
}
} // namespace
