#pragma once

#include "color/ColorUtil.h"

#include <wx/spinctrl.h>

#include <memory>

class ColorRangeManager;

// A numeric field with up and down arrows for one colour channel. Every number the user sets is
// announced as the new colour with a NewColorEvent.
class ColorSpinControl : public wxSpinCtrl
{
public:
    // The size both picker dialogs ask for every field; a field the toolkit cannot draw that small
    // takes the least size it can.
    static constexpr int DEFAULT_SPIN_CONTROL_WIDTH = 60;
    static constexpr int DEFAULT_SPIN_CONTROL_HEIGHT = 25;

    // Takes ownership of channel.
    ColorSpinControl(wxWindow* parent, int id, ColorRangeManager* channel, ColorUtil::Hsb colour,
                     const wxSize& size, const wxPoint& pos = wxDefaultPosition,
                     long style = wxSP_ARROW_KEYS);
    ~ColorSpinControl() override;

    // Shows a new colour's number without announcing it; the colour already shown changes nothing.
    void Update(ColorUtil::Hsb colour);
    using wxSpinCtrl::Update;
    // Announces the colour of the field's number.
    void SendNewColorEvent();

    const ColorUtil::Hsb& GetColor() const { return m_color; }
    // The channel's number for a colour.
    int GetChannelValue(ColorUtil::Hsb colour) const;

private:
    void OnValueChanged(wxCommandEvent& event);
    void OnLosedFocus(wxFocusEvent& event);

    std::unique_ptr<ColorRangeManager> m_pChannel;
    ColorUtil::Hsb m_color;
    int m_lastValue;

    wxDECLARE_EVENT_TABLE();
};
