#include "color/ui/ColorSpinControl.h"

#include "color/ColorRangeManager.h"
#include "color/NewColorEvent.h"
#include "color/Rounding.h"

#include <wx/textctrl.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(ColorSpinControl, wxSpinCtrl)
    EVT_TEXT(wxID_ANY, ColorSpinControl::OnValueChanged)
    EVT_KILL_FOCUS(ColorSpinControl::OnLosedFocus)
wxEND_EVENT_TABLE()

ColorSpinControl::ColorSpinControl(wxWindow* parent, int id, ColorRangeManager* channel,
                                   ColorUtil::Hsb colour, const wxSize& size, const wxPoint& pos, long style)
    : wxSpinCtrl(parent, id, wxEmptyString, pos, size, style, 0, 100, 0, "wxSpinCtrl"), m_pChannel(channel),
      m_color(colour)
{
    m_lastValue = GetChannelValue(m_color);
    SetRange(0, m_pChannel->GetMaximum());
    SetValue(m_lastValue);
    // A field never gets smaller than the toolkit can draw it: its arrows need room of their own.
    const wxSize least = GetBestSize();
    SetInitialSize(wxSize(std::max(size.x, least.x), std::max(size.y, least.y)));
    // The arrows report through both notices; the second finds the number seen already.
    Bind(wxEVT_SPINCTRL, [this](wxSpinEvent& event) { OnValueChanged(event); });
}

ColorSpinControl::~ColorSpinControl() = default;

int ColorSpinControl::GetChannelValue(ColorUtil::Hsb colour) const
{
    return ColorUtil::Round(m_pChannel->GetValueFraction(colour) * m_pChannel->GetMaximum());
}

void ColorSpinControl::Update(ColorUtil::Hsb colour)
{
    if (colour == m_color)
        return;
    m_color = colour;
    // Set first, so the change notice that showing the number may raise finds nothing new.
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

// The arrows and the keyboard both end here; a number seen before sends nothing.
void ColorSpinControl::OnValueChanged(wxCommandEvent&)
{
    const int value = GetValue();
    if (value == m_lastValue)
        return;
    SendNewColorEvent();
    m_lastValue = value;
}

// Text that is no number in range gives way to the last valid number.
void ColorSpinControl::OnLosedFocus(wxFocusEvent& event)
{
    SetValue(GetValue());
    event.Skip();
}
