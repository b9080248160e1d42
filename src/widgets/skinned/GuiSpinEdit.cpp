/*
 * Keeps one integer in step with a text field and two arrow buttons. Arrow clicks, arrow keys and
 * typed text all end in SetValue, which checks the range, stores the number and has ShowValue
 * write it back to the field. That write raises a text event of its own, so a flag shared with
 * OnTextChanged marks it as not typed. The children must exist before the layout runs, since the
 * layout reads and moves them.
 */
#include "widgets/skinned/GuiSpinEdit.h"

#include "widgets/skinned/GuiButton.h"

#include <wx/textctrl.h>

const wxSize GuiSpinEdit::ARROW_SIZE(17, 10);

wxBEGIN_EVENT_TABLE(GuiSpinEdit, GuiSkinnedPanel)
    EVT_SIZE(GuiSpinEdit::OnSize)
wxEND_EVENT_TABLE()

GuiSpinEdit::GuiSpinEdit(wxWindow* parent, int id, GuiBackgroundProvider* provider, const wxPoint& pos,
                         const wxSize& size)
    : GuiSkinnedPanel(parent, provider, wxString(), pos, size, true), m_nTextFieldId(id)
{
    // Inside a constructor these virtual calls reach this class's own versions, so an override in
    // a derived class does not run here.
    InitializeComponents();
    DoLayout();
}

void GuiSpinEdit::SetRange(int min, int max)
{
    m_nMin = min;
    m_nMax = max;
}

void GuiSpinEdit::SetValue(int value)
{
    // Both bounds are allowed values. An up click at the maximum asks for one more, is turned away
    // here and leaves value and text alone.
    if (value < m_nMin || value > m_nMax)
        return;
    m_nValue = value;
    ShowValue();
}

void GuiSpinEdit::ShowValue()
{
    // wxTextCtrl::SetValue sends wxEVT_TEXT before it returns. With the flag still up,
    // OnTextChanged would call SetValue and land here again without end.
    m_bTextHandling = false;
    m_pTextField->SetValue(wxString::Format("%i", m_nValue));
    m_bTextHandling = true;
}

GuiButton* GuiSpinEdit::MakeArrow(const wxString& skinName, void (GuiSpinEdit::*onClick)(wxCommandEvent&))
{
    auto* arrow = new GuiButton(this, wxID_ANY, skinName, this, wxString(), wxString(), wxDefaultPosition,
                                ARROW_SIZE, GuiButton::IMAGE_NORMAL | GuiButton::IMAGE_DISABLED);
    // Bound to the arrow's own id, so a click on one arrow cannot reach the other's handler.
    arrow->Bind(wxEVT_BUTTON, onClick, this, arrow->GetId());
    return arrow;
}

void GuiSpinEdit::InitializeComponents()
{
    m_pUpButton = MakeArrow(wxS("gui_spinedit_upbutton"), &GuiSpinEdit::OnUpClick);
    m_pDownButton = MakeArrow(wxS("gui_spinedit_downbutton"), &GuiSpinEdit::OnDownClick);
    m_pTextField = new wxTextCtrl(this, m_nTextFieldId, wxS("0"));
    m_pTextField->Bind(wxEVT_KEY_DOWN, &GuiSpinEdit::OnEditKeyDown, this);
    m_pTextField->Bind(wxEVT_TEXT, &GuiSpinEdit::OnTextChanged, this);
}

void GuiSpinEdit::DoLayout()
{
    const wxSize arrow = m_pUpButton->GetSize();
    // With arrows of 17 by 10 in a client width of 100, the field becomes 82 wide and 23 high, and
    // the arrows start at x 82.
    m_pTextField->SetSize(wxSize(GetClientSize().x - arrow.x - 1, 2 * arrow.y + 3));
    m_pTextField->Move(0, 0);
    const wxRect field = m_pTextField->GetRect();
    m_pUpButton->Move(field.x + field.width, 0);
    const wxPoint up = m_pUpButton->GetPosition();
    m_pDownButton->Move(up.x, up.y + arrow.y);
}

void GuiSpinEdit::OnUpClick(wxCommandEvent&)
{
    SetValue(m_nValue + 1);
}

void GuiSpinEdit::OnDownClick(wxCommandEvent&)
{
    SetValue(m_nValue - 1);
}

void GuiSpinEdit::OnEditKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_UP:
        SetValue(m_nValue + 1);
        break;
    case WXK_DOWN:
        SetValue(m_nValue - 1);
        break;
    default:
        // Lets the text control handle other keys; without it, typing would do nothing.
        event.Skip();
        break;
    }
}

void GuiSpinEdit::OnTextChanged(wxCommandEvent&)
{
    if (!m_bTextHandling)
        return;
    long number = 0;
    // Empty text or trailing letters fail to parse. In the range 0 to 10 with value 3, typing a 7
    // behind it gives 37, and the field returns to "3".
    const bool parsed = m_pTextField->GetValue().ToLong(&number, 10);
    if (parsed && number >= m_nMin && number <= m_nMax)
        SetValue(static_cast<int>(number));
    else
        ShowValue(); // the current value's text, even when the range has since moved away from it
}

void GuiSpinEdit::OnSize(wxSizeEvent&)
{
    DoLayout();
}
