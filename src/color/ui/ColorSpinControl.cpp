#include "color/ui/ColorSpinControl.h"

#include "color/ColorRangeManager.h"
#include "color/NewColorEvent.h"
#include "color/Rounding.h"
#include "widgets/Button.h"
#include "widgets/FocusMark.h"

#include <wx/dcclient.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <algorithm>
#include <utility>

wxBEGIN_EVENT_TABLE(ColorSpinControl, wxPanel)
    EVT_TEXT(wxID_ANY, ColorSpinControl::OnValueChanged)
    EVT_PAINT(ColorSpinControl::OnPaint)
wxEND_EVENT_TABLE()

namespace
{
const wxString UP_SKIN = wxS("gui_spinedit_upbutton");
const wxString DOWN_SKIN = wxS("gui_spinedit_downbutton");
const wxSize ARROW_SIZE(17, 10);
// Dark enough to stand out from the pickers' grey pages.
const wxColour FRAME_COLOUR(110, 125, 130);
constexpr int FRAME = 1;
// The edge the field and the arrows leave free: the frame, or the focus mark while the field holds the
// keyboard.
constexpr int EDGE = FocusMark::RING_WIDTH;
// Room between the edge and the number.
constexpr int TEXT_INSET = 1;
} // namespace

ColorSpinControl::ColorSpinControl(wxWindow* parent, int id, ColorRangeManager* channel,
                                   ColorUtil::Hsb colour, const wxSize& size, const wxPoint& pos, long style)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE, "wxSpinCtrl"), m_pChannel(channel),
      m_color(colour), m_bArrowKeys((style & wxSP_ARROW_KEYS) != 0)
{
    SetBackgroundColour(*wxWHITE);
    SetInitialSize(wxSize(size.x > 0 ? size.x : DEFAULT_SPIN_CONTROL_WIDTH,
                          size.y > 0 ? size.y : DEFAULT_SPIN_CONTROL_HEIGHT));

    m_pField = new wxTextCtrl(this, GetId(), wxString(), wxDefaultPosition, wxDefaultSize, wxNO_BORDER,
                              wxTextValidator(wxFILTER_DIGITS));
    m_pField->Bind(wxEVT_KILL_FOCUS, &ColorSpinControl::OnLosedFocus, this);
    m_pField->Bind(wxEVT_KEY_DOWN, &ColorSpinControl::OnFieldKey, this);
    FocusMark::FollowField(m_pField, this);
    const long arrowFlags = CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE;
    m_pUpButton = new CButton(this, wxID_ANY, wxString(), UP_SKIN, VK::Rect{0, 0, 0, 0}, wxDefaultPosition,
                              ARROW_SIZE, arrowFlags);
    m_pDownButton = new CButton(this, wxID_ANY, wxString(), DOWN_SKIN, VK::Rect{0, 0, 0, 0}, wxDefaultPosition,
                                ARROW_SIZE, arrowFlags);
    // The arrows are the pointer's: the keyboard steps the number with Up and Down in the field, which is
    // the control's one stop of the keyboard.
    for (auto [button, delta] : {std::pair{m_pUpButton, 1}, std::pair{m_pDownButton, -1}})
    {
        button->Bind(wxEVT_BUTTON, [this, delta = delta](wxCommandEvent&) { Step(delta); });
        button->SetFocusable(false);
    }
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { DoLayout(); });
    DoLayout();

    m_lastValue = GetChannelValue(m_color);
    SetRange(0, m_pChannel->GetMaximum());
    SetValue(m_lastValue);
}

ColorSpinControl::~ColorSpinControl() = default;

int ColorSpinControl::GetValue() const
{
    long typed = 0;
    if (m_pField->GetValue().ToLong(&typed) && typed >= m_nMinimum && typed <= m_nMaximum)
        return static_cast<int>(typed);
    return m_nValue;
}

void ColorSpinControl::SetValue(int value)
{
    m_nValue = std::clamp(value, m_nMinimum, m_nMaximum);
    m_pField->ChangeValue(wxString::Format("%d", m_nValue));
}

void ColorSpinControl::SetRange(int minimum, int maximum)
{
    m_nMinimum = minimum;
    m_nMaximum = std::max(minimum, maximum);
    m_pField->SetMaxLength(wxString::Format("%d", m_nMaximum).length());
    SetValue(m_nValue);
}

int ColorSpinControl::GetChannelValue(ColorUtil::Hsb colour) const
{
    return ColorUtil::Round(m_pChannel->GetValueFraction(colour) * m_pChannel->GetMaximum());
}

void ColorSpinControl::Update(ColorUtil::Hsb colour)
{
    if (colour == m_color)
        return;
    m_color = colour;
    m_lastValue = GetChannelValue(m_color);
    SetValue(m_lastValue);
}

void ColorSpinControl::SendNewColorEvent()
{
    const double fraction = static_cast<double>(GetValue()) / m_pChannel->GetMaximum();
    m_color = m_pChannel->GetColor(m_color, fraction);
    NewColorEvent event(EVT_COMMAND_NEW_COLOR, GetId(), m_color);
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void ColorSpinControl::DoLayout()
{
    const wxSize size = GetClientSize();
    const int arrowsX = size.x - EDGE - ARROW_SIZE.x;
    const int innerHeight = size.y - 2 * EDGE;
    m_pField->SetSize(EDGE + TEXT_INSET, EDGE, std::max(1, arrowsX - EDGE - TEXT_INSET - FRAME),
                      std::max(1, innerHeight));
    const int arrowsY = EDGE + std::max(0, (innerHeight - 2 * ARROW_SIZE.y - 1) / 2);
    m_pUpButton->Move(arrowsX, arrowsY);
    m_pDownButton->Move(arrowsX, arrowsY + ARROW_SIZE.y + 1);
    Refresh();
}

void ColorSpinControl::Step(int delta)
{
    SetValue(GetValue() + delta);
    wxCommandEvent changed(wxEVT_TEXT, GetId());
    OnValueChanged(changed);
}

// Typing, the keys and the arrows all end here; a number seen before sends nothing.
void ColorSpinControl::OnValueChanged(wxCommandEvent&)
{
    const int value = GetValue();
    m_nValue = value;
    if (value == m_lastValue)
        return;
    SendNewColorEvent();
    m_lastValue = value;
}

// Text that is no number in range gives way to the last valid number. A field shows its text selected only
// while it has the focus: the desktop selects it as the focus comes and leaves it so when the focus goes.
void ColorSpinControl::OnLosedFocus(wxFocusEvent& event)
{
    SetValue(GetValue());
    m_pField->SelectNone();
    event.Skip();
}

void ColorSpinControl::OnFieldKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (m_bArrowKeys && (key == WXK_UP || key == WXK_DOWN))
        Step(key == WXK_UP ? 1 : -1);
    else
        event.Skip();
}

void ColorSpinControl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // While the field holds the keyboard, the focus mark stands in the frame's place.
    const bool marked = FocusMark::IsShownOn(m_pField);
    dc.SetPen(marked ? *wxWHITE_PEN : wxPen(FRAME_COLOUR));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(wxRect(GetClientSize()));
    if (marked)
        FocusMark::Draw(dc, wxRect(GetClientSize()));
}
