#pragma once

#include "color/ColorUtil.h"

#include <wx/panel.h>

#include <memory>

class CButton;
class ColorRangeManager;
class wxTextCtrl;

// A numeric field for one colour channel: a frameless text field and two small skinned arrows in one
// framed control of the size it is given (the desktop's own spin control needs twice the room). The up
// and down keys and the arrows step the number; every number the user sets is announced as the new
// colour with a NewColorEvent.
class ColorSpinControl : public wxPanel
{
public:
    // The size both picker dialogs give every field.
    static constexpr int DEFAULT_SPIN_CONTROL_WIDTH = 60;
    static constexpr int DEFAULT_SPIN_CONTROL_HEIGHT = 25;

    // Takes ownership of channel. style: wxSP_ARROW_KEYS lets the up and down keys step the number.
    ColorSpinControl(wxWindow* parent, int id, ColorRangeManager* channel, ColorUtil::Hsb colour,
                     const wxSize& size, const wxPoint& pos = wxDefaultPosition, long style = wxSP_ARROW_KEYS);
    ~ColorSpinControl() override;

    // The number shown: the text when it is a number in range, else the last such number.
    int GetValue() const;
    // Shows value limited to the range; announces nothing.
    void SetValue(int value);
    void SetRange(int minimum, int maximum);
    int GetMin() const { return m_nMinimum; }
    int GetMax() const { return m_nMaximum; }
    wxTextCtrl* GetField() const { return m_pField; }
    CButton* GetUpButton() const { return m_pUpButton; }
    CButton* GetDownButton() const { return m_pDownButton; }

    // Shows a new colour's number without announcing it; the colour already shown changes nothing.
    void Update(ColorUtil::Hsb colour);
    using wxPanel::Update;
    // Announces the colour of the field's number.
    void SendNewColorEvent();

    const ColorUtil::Hsb& GetColor() const { return m_color; }
    // The channel's number for a colour.
    int GetChannelValue(ColorUtil::Hsb colour) const;

private:
    void DoLayout();
    // Steps the number by delta within the range and announces it.
    void Step(int delta);
    void OnValueChanged(wxCommandEvent& event);
    void OnLosedFocus(wxFocusEvent& event);
    void OnFieldKey(wxKeyEvent& event);
    void OnPaint(wxPaintEvent& event);

    std::unique_ptr<ColorRangeManager> m_pChannel;
    ColorUtil::Hsb m_color;
    int m_lastValue = 0;
    int m_nValue = 0;
    int m_nMinimum = 0;
    int m_nMaximum = 100;
    bool m_bArrowKeys;
    wxTextCtrl* m_pField;
    CButton* m_pUpButton;
    CButton* m_pDownButton;

    wxDECLARE_EVENT_TABLE();
};
