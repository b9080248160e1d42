#include "widgets/SpinCtrl.h"

#include "widgets/Button.h"
#include "widgets/FocusMark.h"
#include "widgets/StaticText.h"

#include <wx/dcclient.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace
{
constexpr int ROW_HEIGHT = 23;
constexpr int GAP = 4;
// The field leaves the row's top and bottom edges to the focus mark drawn around it.
const wxSize FIELD_SIZE(50, ROW_HEIGHT - 2 * FocusMark::RING_WIDTH);
const wxSize ARROW_SIZE(23, 11);
constexpr int DOWN_ARROW_Y = 12;
} // namespace

const wxString CSpinCtrl::sm_sQualifiedLetters = "0123456789";

wxBEGIN_EVENT_TABLE(CSpinCtrl, CTransparentPanel)
    EVT_PAINT(CSpinCtrl::OnPaint)
    EVT_ERASE_BACKGROUND(CSpinCtrl::OnEraseBackground)
    EVT_KILL_FOCUS(CSpinCtrl::OnKillFocus)
    EVT_SET_FOCUS(CSpinCtrl::OnSetFocus)
    EVT_BUTTON(wxID_ANY, CSpinCtrl::OnButton)
wxEND_EVENT_TABLE()

            CSpinCtrl::CSpinCtrl(wxWindow* parent, int id, const wxString& label, int value,
                                 const wxPoint& pos, const wxSize& size)
    : CTransparentPanel(parent, id, pos, size, wxTAB_TRAVERSAL)
{
    m_pLabel = new CStaticText(this, wxID_ANY, label, wxPoint(0, 0), wxSize(wxDefaultCoord, ROW_HEIGHT),
                               CStaticText::STYLE_CENTRE_VERTICAL);
    const wxSize labelSize = m_pLabel->GetSize();

    wxTextValidator digits(wxFILTER_INCLUDE_CHAR_LIST);
    wxArrayString letters;
    for (wxUniChar c : sm_sQualifiedLetters)
        letters.Add(wxString(c));
    digits.SetIncludes(letters);
    m_pField = new wxTextCtrl(this, id, wxString::Format("%d", value),
                              wxPoint(labelSize.x + GAP, FocusMark::RING_WIDTH), FIELD_SIZE,
                              wxTE_PROCESS_ENTER | wxNO_BORDER, digits, wxTextCtrlNameStr);
    m_pField->Bind(wxEVT_CHAR, &CSpinCtrl::OnFieldChar, this);
    m_pField->Bind(wxEVT_TEXT_ENTER, &CSpinCtrl::OnEnter, this);
    // The field, not the panel, holds the focus while the user types.
    m_pField->Bind(wxEVT_SET_FOCUS, &CSpinCtrl::OnFieldSetFocus, this);
    m_pField->Bind(wxEVT_KILL_FOCUS, &CSpinCtrl::OnFieldKillFocus, this);
    FocusMark::FollowField(m_pField, this);

    const int arrowX = m_pField->GetPosition().x + m_pField->GetSize().x + GAP;
    m_pUpButton = new CButton(this, UP_ID, wxString(), "gui_spin_up", VK::Rect{0, 0, 0, 0},
                              wxPoint(arrowX, 0), ARROW_SIZE, CButton::FLAG_DISABLED_IMAGE);
    m_pDownButton = new CButton(this, DOWN_ID, wxString(), "gui_spin_down", VK::Rect{0, 0, 0, 0},
                                wxPoint(arrowX, DOWN_ARROW_Y), ARROW_SIZE, CButton::FLAG_DISABLED_IMAGE);
    // The arrows are the pointer's: the field, named by the label beside it, is the control's one stop of
    // the keyboard, where the number is typed.
    m_pUpButton->SetFocusable(false);
    m_pDownButton->SetFocusable(false);
    SetClientSize(m_pDownButton->GetPosition().x + m_pDownButton->GetSize().x + 1, ROW_HEIGHT);
}

int CSpinCtrl::GetValue() const
{
    const std::string text = m_pField->GetValue().utf8_string();
    // Read as the C library reads a number, kept inside int where the text overflows it.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void CSpinCtrl::SetValue(int value)
{
    ShowValue(value);
}

void CSpinCtrl::SendEvent()
{
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    wxSpinEvent event(wxEVT_SPINCTRL, GetId());
    event.SetEventObject(this);
    event.SetPosition(GetValue());
    parent->GetEventHandler()->AddPendingEvent(event);
}

void CSpinCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (!IsShown())
        return;
    DrawBackground(dc, &GetUpdateRegion());
    // The mark of the field, in the gaps beside it and over the row's edges above and below it.
    if (FocusMark::IsShownOn(m_pField))
    {
        const wxRect field = m_pField->GetRect();
        const int depth = FocusMark::DEPTH;
        FocusMark::Draw(dc, wxRect(field.x - depth, 0, field.width + 2 * depth, ROW_HEIGHT));
    }
}

void CSpinCtrl::OnKillFocus(wxFocusEvent&)
{
    if (GetValue() != m_nFocusValue)
        SendEvent();
}

void CSpinCtrl::OnSetFocus(wxFocusEvent&)
{
    m_nFocusValue = GetValue();
}

void CSpinCtrl::OnButton(wxCommandEvent& event)
{
    const long long value = GetValue();
    if (event.GetId() == UP_ID)
        ShowValue(value + 1);
    else if (event.GetId() == DOWN_ID)
        ShowValue(value - 1);
    else
        return;
    SendEvent();
}

void CSpinCtrl::OnEnter(wxCommandEvent&)
{
    SendEvent();
}

// The native field's own length limit would also refuse the arrows' longer numbers, so typing alone is
// limited here.
void CSpinCtrl::OnFieldChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key >= '0' && key <= '9' && !event.HasAnyModifiers())
    {
        long from = 0;
        long to = 0;
        m_pField->GetSelection(&from, &to);
        if (static_cast<long>(m_pField->GetValue().length()) - (to - from) >= MAX_DIGITS)
            return;
    }
    event.Skip();
}

void CSpinCtrl::OnFieldSetFocus(wxFocusEvent& event)
{
    OnSetFocus(event);
    event.Skip();
}

void CSpinCtrl::OnFieldKillFocus(wxFocusEvent& event)
{
    OnKillFocus(event);
    event.Skip();
}

void CSpinCtrl::ShowValue(long long value)
{
    value = std::min<long long>(std::max<long long>(value, m_nMinimum), m_nMaximum);
    m_pField->ChangeValue(wxString::Format("%lld", value));
}
