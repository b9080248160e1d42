/*
 * Dialogs are built on the fixture's frame, fitted to their content and compared in pixels: title,
 * close button, size, dragging and rounded outline. Fit comes before the sizes are read. ShowModal
 * blocks until the dialog ends, so the modal tests queue a click or start a timer beforehand to
 * end it from inside its event loop.
 */
#include "support/GuiFixture.h"

#include "widgets/Button.h"
#include "widgets/Dialog.h"

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/timer.h>

TEST_F(GuiTest, DialogCloseButtonEndsAModalDialogWith16)
{
    CDialog dialog(m_pFrame, wxID_ANY, "Settings", wxDefaultPosition, wxDefaultSize,
                   CDialog::STYLE_CLOSE_BUTTON);
    dialog.Fit();
    CButton* close = dialog.GetCloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetId(), 5101);
    EXPECT_EQ(close->GetSize(), wxSize(13, 13));
    // The button keeps 8 pixels from the right edge and is 13 wide, so at a client width of 300
    // its x is 300 - 8 - 13 = 279.
    EXPECT_EQ(close->GetPosition(), wxPoint(dialog.GetClientSize().x - 8 - 13, 15));

    bool clicked = false;
    // CallAfter holds the click back until an event loop runs, which here is the one inside
    // ShowModal.
    wxTheApp->CallAfter(
        [&]
        {
            SendMouse(wxEVT_LEFT_DOWN, close);
            SendMouse(wxEVT_LEFT_UP, close);
            clicked = true;
        });
    EXPECT_EQ(dialog.ShowModal(), 16);
    EXPECT_TRUE(clicked);
}

TEST_F(GuiTest, DialogWithoutCloseStyleHasNoCloseButton)
{
    CDialog dialog(m_pFrame, wxID_ANY, "Editor", wxDefaultPosition, wxDefaultSize, 1);
    EXPECT_EQ(dialog.GetCloseButton(), nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Editor");
    dialog.SetTitle("Other");
    EXPECT_EQ(dialog.GetTitleLabel()->GetLabel(), "Other");
    EXPECT_EQ(dialog.GetTitleLabel()->GetPosition(), wxPoint(10, 15));
}

TEST_F(GuiTest, DialogTakesTheSizeOfItsContent)
{
    CDialog small(m_pFrame, wxID_ANY, "Small");
    small.Fit();
    // With no content added, the dialog still measures 300 by 50.
    EXPECT_EQ(small.GetClientSize(), wxSize(300, 50));

    CDialog large(m_pFrame, wxID_ANY, "Large");
    auto* content = new wxBoxSizer(wxVERTICAL);
    // The content is a child of the panel, because the panel's own sizer lays it out.
    content->Add(new wxWindow(large.GetPanel(), wxID_ANY, wxDefaultPosition, wxSize(400, 120)));
    auto* sizer = large.GetPanel()->GetSizer();
    sizer->Add(content);
    large.Fit();
    // The width grows from 300 to the content's 400, and the height is 22 + 20 + 120 = 162.
    EXPECT_EQ(large.GetClientSize(), wxSize(400, 22 + 20 + 120));
    EXPECT_EQ(large.GetPanel()->GetSize(), large.GetClientSize());
}

TEST_F(GuiTest, DraggingThePanelMovesTheDialog)
{
    CDialog dialog(m_pFrame, wxID_ANY, "Drag me", wxPoint(100, 100));
    dialog.Fit();
    dialog.Show();
    FlushEvents();
    // The start is read back after the events are flushed, since a window manager may not place
    // the dialog at the point asked for.
    const wxPoint start = dialog.GetPosition();
    CDialog::Panel* panel = dialog.GetPanel();
    SendMouse(wxEVT_LEFT_DOWN, panel, 50, 20);
    SendMouse(wxEVT_MOTION, panel, 60, 25);
    // The pointer went from (50, 20) to (60, 25) within the panel, so the dialog moves by (10, 5).
    EXPECT_EQ(dialog.GetPosition(), start + wxPoint(10, 5));
    SendMouse(wxEVT_LEFT_UP, panel, 60, 25);
    EXPECT_FALSE(panel->HasCapture());
    SendMouse(wxEVT_MOTION, panel, 90, 90);
    EXPECT_EQ(dialog.GetPosition(), start + wxPoint(10, 5)) << "no drag after the release";
}

TEST(DialogShape, TrimsOnlyTheCorners)
{
    const wxRegion shape = CDialog::MakeRoundedShape(wxSize(100, 60));
    EXPECT_EQ(shape.Contains(0, 0), wxOutRegion);
    EXPECT_EQ(shape.Contains(99, 59), wxOutRegion);
    EXPECT_EQ(shape.Contains(99, 0), wxOutRegion);
    EXPECT_EQ(shape.Contains(0, 59), wxOutRegion);
    EXPECT_EQ(shape.Contains(50, 0), wxInRegion);
    EXPECT_EQ(shape.Contains(0, 30), wxInRegion);
    EXPECT_EQ(shape.Contains(50, 30), wxInRegion);
    // Close to the corner yet inside, this point limits how far the trimming may reach.
    EXPECT_EQ(shape.Contains(9, 10), wxInRegion);
}

TEST_F(GuiTest, DialogFittedToItsOwnSizeKeepsItWhenShown)
{
    CDialog dialog(m_pFrame, wxID_ANY, "Sized", wxDefaultPosition, wxSize(300, 50));
    dialog.Fit();
    ASSERT_EQ(dialog.GetClientSize(), wxSize(300, 50));
    wxSize shown;
    wxTimer timer;
    // The size is read while the dialog is on show, and EndModal then lets ShowModal return.
    timer.Bind(wxEVT_TIMER,
               [&](wxTimerEvent&)
               {
                   shown = dialog.GetSize();
                   dialog.EndModal(0);
               });
    timer.StartOnce(50);
    dialog.ShowModal();
    EXPECT_EQ(shown, wxSize(300, 50));
}
