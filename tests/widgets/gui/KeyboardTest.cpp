// The skinned dialogs and controls from the keyboard, with real keys through the display server: Tab moves
// the focus from control to control of a dialog, passing its labels by, and the screen shows each one's focus
// mark around it; a click leaves no mark; Escape presses the dialog's Cancel.
#include "support/DialogRunning.h"
#include "support/GuiFixture.h"
#include "support/OnScreen.h"
#include "support/Pixels.h"

#include "widgets/CheckBox.h"
#include "widgets/Dialog.h"
#include "widgets/DialogButton.h"
#include "widgets/FocusMark.h"
#include "widgets/ScreenCapture.h"
#include "widgets/SpinCtrl.h"
#include "widgets/StaticText.h"
#include "widgets/TextCtrlWithUndo.h"

#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <functional>
#include <vector>

namespace
{
// Where the screen shows the focus mark's ring inside the window, in screen coordinates; empty when nowhere.
wxRect MarkOnScreen(const wxWindow& window)
{
    const wxRect area = window.GetScreenRect();
    const wxImage shot = ScreenCapture::GrabWindow(window).ConvertToImage();
    wxRect found;
    for (int y = 0; y < shot.GetHeight(); ++y)
        for (int x = 0; x < shot.GetWidth(); ++x)
            if (wxColour(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y)) == FocusMark::RING_COLOUR)
                found = found.IsEmpty() ? wxRect(x, y, 1, 1) : found.Union(wxRect(x, y, 1, 1));
    return found.IsEmpty() ? found : wxRect(found.GetTopLeft() + area.GetTopLeft(), found.GetSize());
}

// A dialog of controls in a column over OK and Cancel, made in that order, which is their order of Tab.
class ColumnDialog : public CDialog
{
public:
    ColumnDialog(wxWindow* parent, const wxString& title) : CDialog(parent, wxID_ANY, title) {}

    CDialogButton* m_pOk = nullptr;
    CDialogButton* m_pCancel = nullptr;

protected:
    // Makes OK and Cancel and lays the controls out above them.
    void LayOut(const std::vector<wxWindow*>& controls)
    {
        m_pOk = new CDialogButton(m_pPanel, wxID_OK, "OK");
        m_pCancel = new CDialogButton(m_pPanel, wxID_CANCEL, "Cancel");
        auto* column = new wxBoxSizer(wxVERTICAL);
        for (wxWindow* control : controls)
            column->Add(control, 0, wxALL, 8);
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->Add(m_pOk, 0, wxALL, 8);
        buttons->Add(m_pCancel, 0, wxALL, 8);
        column->Add(buttons);
        m_pSizer->Add(column);
        m_pPanel->Layout();
        Fit();
    }
};

// A dialog with a label, an edit, a check box, and OK and Cancel.
class KeyboardDialog : public ColumnDialog
{
public:
    explicit KeyboardDialog(wxWindow* parent) : ColumnDialog(parent, "Keys")
    {
        auto* label = new CStaticText(m_pPanel, wxID_ANY, "Name:");
        m_pEdit = new CTextCtrl(m_pPanel, wxID_ANY, "name", wxDefaultPosition, wxSize(160, 24), 0,
                                VK::Rect{5, 4, 5, 4}, wxString(), VK::Rect{0, 0, 0, 0});
        m_pCheck = new CCheckBox(m_pPanel, wxID_ANY, "Remember", wxDefaultPosition, wxDefaultSize,
                                 wxS("gui_checkbox"), VK::Rect{1, 1, 1, 1});
        LayOut({label, m_pEdit, m_pCheck});
    }

    CTextCtrl* m_pEdit;
    CCheckBox* m_pCheck;
};

// A dialog with two spin controls, the margins of a picture, and OK and Cancel.
class MarginsDialog : public ColumnDialog
{
public:
    explicit MarginsDialog(wxWindow* parent) : ColumnDialog(parent, "Margins")
    {
        m_pLeft = new CSpinCtrl(m_pPanel, wxID_ANY, "Left Margin", 4);
        m_pRight = new CSpinCtrl(m_pPanel, wxID_ANY, "Right Margin", 6);
        LayOut({m_pLeft, m_pRight});
        SetInitialFocus(m_pLeft->GetField());
    }

    CSpinCtrl* m_pLeft;
    CSpinCtrl* m_pRight;
};

// Runs steps once the dialog runs modally, with the keys going to it; ends it with -1 should it still run.
void WhileShown(CDialog& dialog, const std::function<void()>& steps)
{
    WhenShown(
        [&dialog, steps]
        {
            // Without a window manager the keys go to the window under the pointer.
            RealInput::MoveTo(RealInput::OnScreen(dialog.GetPanel(), wxPoint(4, 4)));
            steps();
            RealInput::RunUntil([&dialog] { return !dialog.IsModal(); });
            if (dialog.IsModal())
                dialog.EndModal(-1);
        });
}
// A window Tab reached, and whether the focus mark the screen then showed lay where it should.
struct TabStop
{
    wxWindow* focus;
    bool marked;
};

// Presses Tab count times in the dialog that runs, each time once the focus has moved: where it went, and
// whether markedOn holds for it and the mark on the screen.
std::vector<TabStop> TabThrough(CDialog& dialog, int count,
                                const std::function<bool(wxWindow* focus, const wxRect& mark)>& markedOn)
{
    std::vector<TabStop> stops;
    for (int i = 0; i < count; ++i)
    {
        wxWindow* before = wxWindow::FindFocus();
        wxUIActionSimulator().Char(WXK_TAB);
        RealInput::RunUntil([&] { return wxWindow::FindFocus() != before; });
        wxWindow* focus = wxWindow::FindFocus();
        RealInput::RunUntil([&] { return !MarkOnScreen(dialog).IsEmpty(); });
        const wxRect mark = MarkOnScreen(dialog);
        stops.push_back({focus, focus && !mark.IsEmpty() && markedOn(focus, mark)});
    }
    return stops;
}

// Tab reached the controls in their order, each marked.
void ExpectStops(const std::vector<TabStop>& stops, const std::vector<wxWindow*>& controls)
{
    ASSERT_EQ(stops.size(), controls.size());
    for (size_t i = 0; i < controls.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(stops[i].focus, controls[i]);
        EXPECT_TRUE(stops[i].marked);
    }
}
} // namespace

// The dialog's first control takes the keyboard as the dialog shows; Tab marks each control in turn, and
// none of the labels: every stop is a control a person sees and names.
TEST_F(GuiTest, TabMarksEachControlOfADialogInTurnAndEscapeCancelsIt)
{
    const RealInput::PointerReturn pointerReturns;
    KeyboardDialog dialog(m_pFrame);
    wxWindow* first = nullptr;
    std::vector<TabStop> stops;
    WhileShown(dialog,
               [&]
               {
                   RealInput::RunUntil([&] { return wxWindow::FindFocus() != nullptr; });
                   first = wxWindow::FindFocus();
                   // The mark shows around the control that holds the focus, and only there.
                   stops = TabThrough(dialog, 4,
                                      [](wxWindow* focus, const wxRect& mark)
                                      {
                                          return focus->GetScreenRect().Contains(mark) &&
                                                 mark.GetWidth() >= focus->GetSize().x - 2;
                                      });
                   wxUIActionSimulator().Char(WXK_ESCAPE);
               });
    EXPECT_EQ(dialog.ShowModal(), 16);
    EXPECT_EQ(first, dialog.m_pEdit);
    ExpectStops(stops, {dialog.m_pCheck, dialog.m_pOk, dialog.m_pCancel, dialog.m_pEdit});
}

// A spin control is one stop of Tab, its field, where the number is typed; its arrows are the pointer's. The
// field holding the keyboard is marked around the control.
TEST_F(GuiTest, TabStopsOnceAtEachSpinControlsFieldAndNeverOnItsArrows)
{
    const RealInput::PointerReturn pointerReturns;
    MarginsDialog dialog(m_pFrame);
    wxWindow* first = nullptr;
    std::vector<TabStop> stops;
    bool typed = false;
    WhileShown(dialog,
               [&]
               {
                   RealInput::RunUntil([&] { return wxWindow::FindFocus() == dialog.m_pLeft->GetField(); });
                   first = wxWindow::FindFocus();
                   // A field's mark stands around it, inside its spin control.
                   stops = TabThrough(dialog, 4,
                                      [](wxWindow* focus, const wxRect& mark)
                                      {
                                          wxWindow* control = focus->GetParent();
                                          if (!dynamic_cast<CSpinCtrl*>(control))
                                              control = focus;
                                          return control->GetScreenRect().Contains(mark) &&
                                                 mark.Contains(focus->GetScreenRect());
                                      });
                   SaveScreenshot(&dialog, "spin-control-tab");
                   // Back on the first field, a number typed over its text goes in.
                   wxUIActionSimulator().Text("12");
                   typed = RealInput::RunUntil([&] { return dialog.m_pLeft->GetValue() == 12; });
                   wxUIActionSimulator().Char(WXK_ESCAPE);
               });
    EXPECT_EQ(dialog.ShowModal(), 16);
    EXPECT_EQ(first, dialog.m_pLeft->GetField());
    ExpectStops(stops,
                {dialog.m_pRight->GetField(), dialog.m_pOk, dialog.m_pCancel, dialog.m_pLeft->GetField()});
    EXPECT_TRUE(typed) << dialog.m_pLeft->GetField()->GetValue();
}

// The space bar presses the button or ticks the box that holds the focus; a click on a control leaves no
// mark, the next key brings it back.
TEST_F(GuiTest, SpacePressesTheMarkedControlAndAClickLeavesNoMark)
{
    const RealInput::PointerReturn pointerReturns;
    KeyboardDialog dialog(m_pFrame);
    bool clickedShowsMark = true;
    bool keyShowsMark = false;
    WhileShown(dialog,
               [&]
               {
                   RealInput::ClickAt(RealInput::Middle(dialog.m_pCheck));
                   RealInput::RunUntil([&] { return dialog.m_pCheck->IsChecked(); });
                   OnScreen::Shown(&dialog);
                   clickedShowsMark = !MarkOnScreen(dialog).IsEmpty();
                   wxUIActionSimulator().Char(' ');
                   RealInput::RunUntil([&] { return !dialog.m_pCheck->IsChecked(); });
                   RealInput::RunUntil([&] { return !MarkOnScreen(dialog).IsEmpty(); });
                   keyShowsMark = dialog.m_pCheck->GetScreenRect().Contains(MarkOnScreen(dialog));
                   wxUIActionSimulator().Char(WXK_TAB);
                   RealInput::RunUntil([&] { return wxWindow::FindFocus() == dialog.m_pOk; });
                   wxUIActionSimulator().Char(' ');
               });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_FALSE(clickedShowsMark);
    EXPECT_TRUE(keyShowsMark);
    EXPECT_FALSE(dialog.m_pCheck->IsChecked()) << "ticked by the click, unticked by the space bar";
}

TEST(FocusMark, IsABlueRingWithAWhiteInnerEdgeInsideItsRectangle)
{
    wxBitmap bitmap(40, 20);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        FocusMark::Draw(dc, wxRect(0, 0, 40, 20));
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(wxColour(image.GetRed(20, 0), image.GetGreen(20, 0), image.GetBlue(20, 0)), FocusMark::RING_COLOUR);
    EXPECT_EQ(wxColour(image.GetRed(20, 1), image.GetGreen(20, 1), image.GetBlue(20, 1)), FocusMark::RING_COLOUR);
    EXPECT_EQ(wxColour(image.GetRed(20, 2), image.GetGreen(20, 2), image.GetBlue(20, 2)), *wxWHITE);
    EXPECT_EQ(wxColour(image.GetRed(20, 10), image.GetGreen(20, 10), image.GetBlue(20, 10)), *wxBLACK)
        << "the middle is left as it was";
}
