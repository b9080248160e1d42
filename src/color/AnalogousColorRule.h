#pragma once

#include "color/ColorRule.h"

// Neighbouring hues at a fixed step. The rule keeps state between calls: the step and the saturation
// change follow the colours the user gives, and since the rule objects are shared, that state is
// one for the whole program.
class CAnalogousColorRule : public CColorRule
{
public:
    // Changes only the hues of the derived colours; their saturation and brightness come from out,
    // adjusted by the colour given last.
    void GetColors(wxColour base, ColorScheme& out) const override;
    void GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const override;
    wxString GetName() const override;

    float GetStep() const { return m_step; }
    float GetSaturationOffset() const { return m_saturationOffset; }
    int GetColorNumberGiven() const { return m_colorNumberGiven; }

private:
    static const int NONE_GIVEN = -1;

    // Hue distance in degrees between neighbouring colours of the scheme.
    mutable float m_step = 10.0f;
    // Saturation change (colour 0 given) or the given colour's saturation (colour 1 to 3 given).
    mutable float m_saturationOffset = 0.0f;
    mutable int m_colorNumberGiven = NONE_GIVEN;
};
