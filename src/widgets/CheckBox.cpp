/*
 * Builds a check box from two buttons, one showing the box and one the label, and keeps the
 * checked state itself. Clicks from either button and the space bar meet in one handler, which
 * toggles the state, swaps the box skin and then reports the change. The children's sizes
 * determine the layout, so it is computed again after the label changes.
 */
#include "widgets/CheckBox.h"

#include "widgets/Button.h"
#include "widgets/FocusMark.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace
{
// Blank space between the box and the label.
constexpr int LABEL_GAP = 5;
} // namespace

const wxSize CCheckBox::BUTTON_SIZE(13, 13);

// The check box skips the transparent panel's table: a wheel over it is not passed to the parent.
wxBEGIN_EVENT_TABLE(CCheckBox, wxPanel)
    EVT_BUTTON(CCheckBox::BOX_BUTTON_ID, CCheckBox::OnButton)
    EVT_PAINT(CCheckBox::OnPaint)
    EVT_KEY_DOWN(CCheckBox::OnKeyDown)
wxEND_EVENT_TABLE()

CCheckBox::CCheckBox(wxWindow* parent, int id, const wxString& label, const wxPoint& pos, const wxSize& size,
                     const wxString& boxSkin, const VK::Rect& margins, const wxSize& boxSize)
    : CTransparentPanel(parent, id, pos, size, wxTAB_TRAVERSAL), m_boxSkin(boxSkin), m_boxMargins(margins),
      m_defaultSize(size)
{
    const long boxFlags = CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE;
    m_pBox = new CButton(this, BOX_BUTTON_ID, wxString(), BoxSkinName(), margins, wxPoint(0, 0), boxSize,
                         boxFlags);
    // Shares the box's id, so the single event table entry receives clicks on both.
    m_pLabel = new CButton(this, BOX_BUTTON_ID, label, wxString(), VK::NullRect, wxDefaultPosition,
                           wxDefaultSize, CButton::FLAG_NO_SKIN | CButton::FLAG_LEFT_ALIGNED);
    m_pLabel->SetTextMargins(VK::Rect{0, 0, 0, 0});
    // The check box is one stop of the keyboard, marked around its box and label.
    m_pBox->SetFocusable(false);
    m_pLabel->SetFocusable(false);
    // The children were just taken out of keyboard navigation, so the panel itself has to accept
    // the focus.
    m_container.EnableSelfFocus();
    FocusMark::Follow(this);
    ArrangeChildren();
}

void CCheckBox::SetValue(bool checked)
{
    if (checked == m_bChecked)
        return;
    m_bChecked = checked;
    // SetBitmap replaces the image flags, so the box's current flags are handed back to keep its
    // over and disabled images.
    m_pBox->SetBitmap(BoxSkinName(), m_boxMargins, m_pBox->GetFlags());
}

void CCheckBox::SetLabel(const wxString& label)
{
    m_pLabel->SetLabel(label);
    ArrangeChildren();
}

wxString CCheckBox::GetLabel() const
{
    return m_pLabel->GetLabel();
}

bool CCheckBox::SetForegroundColour(const wxColour& colour)
{
    CTransparentPanel::SetForegroundColour(colour);
    return m_pLabel->SetForegroundColour(colour);
}

// The event is not skipped, so the inner button's click stops here and parents see only the check
// box event. The state changes before that event is sent, so a handler calling GetValue already
// reads the new one.
void CCheckBox::OnButton(wxCommandEvent&)
{
    if (!IsEnabled())
        return;
    SetFocus();
    SetValue(!m_bChecked);
    wxCommandEvent clicked(wxEVT_CHECKBOX, GetId());
    clicked.SetEventObject(this);
    clicked.SetInt(m_bChecked ? 1 : 0);
    GetEventHandler()->ProcessEvent(clicked);
}

void CCheckBox::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxRegion damaged = GetUpdateRegion();
    DrawBackground(dc, &damaged);
    FocusMark::DrawIfShown(dc, this);
}

void CCheckBox::DoPaint(wxMemoryDC& dc, wxPoint at)
{
    // Only the focus mark is drawn here, moved to where the check box lies in the given DC.
    if (FocusMark::IsShownOn(this))
        FocusMark::Draw(dc, wxRect(at, GetClientSize()));
}

void CCheckBox::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_SPACE || event.GetModifiers() != wxMOD_NONE)
    {
        event.Skip();
        return;
    }
    // A made-up button click takes the keyboard through the same path as the mouse, including the
    // enabled check.
    wxCommandEvent press(wxEVT_BUTTON, BOX_BUTTON_ID);
    OnButton(press);
}

void CCheckBox::ArrangeChildren()
{
    const wxSize box = m_pBox->GetSize();
    const wxSize label = m_pLabel->GetSize();
    // Room for the focus mark all round.
    const int edge = FocusMark::DEPTH;
    // With a box of 13 by 13 and a label of 60 by 16, this is 13 + 5 + 60 = 78 wide and 16 high,
    // plus the edge on each side.
    const wxSize fitted(edge + box.x + LABEL_GAP + label.x + edge, edge + std::max(box.y, label.y) + edge);
    const wxSize size(m_defaultSize.x == -1 ? fitted.x : m_defaultSize.x,
                      m_defaultSize.y == -1 ? fitted.y : m_defaultSize.y);
    SetClientSize(size);
    SetMinClientSize(size);
    // Box and label are each centred on the final height, which may be a fixed one rather than the
    // fitted one.
    m_pBox->Move(edge, (size.y - box.y) / 2);
    m_pLabel->Move(edge + box.x + LABEL_GAP, (size.y - label.y) / 2);
}

wxString CCheckBox::BoxSkinName() const
{
    // The box button appends its own state suffix, so an unchecked box under the pointer looks for
    // a name ending in "_unchecked_over".
    return m_boxSkin + (m_bChecked ? "_checked" : "_unchecked");
}
