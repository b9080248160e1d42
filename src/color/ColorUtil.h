#pragma once

#include <wx/colour.h>

// The colour model shared by every colour tool: HSB doubles, with conversions to and from RGB doubles
// and the toolkit's 8-bit colour.
namespace ColorUtil
{
// Red, green and blue, each 0 to 255; fractional values are allowed until a colour becomes 8-bit.
struct Rgb
{
    Rgb(double r = 0, double g = 0, double b = 0) : red(r), green(g), blue(b) {}

    double red;
    double green;
    double blue;
};

// Hue in degrees [0, 360), saturation and brightness in percent [0, 100]. Values are kept as given:
// a grey keeps whatever hue its producer gave it.
struct Hsb
{
    Hsb(double h = 0, double s = 0, double b = 0) : hue(h), saturation(s), brightness(b) {}

    // Exact comparison: the controls use it to skip redundant redraws and events.
    bool operator==(const Hsb& other) const
    {
        return hue == other.hue && saturation == other.saturation && brightness == other.brightness;
    }
    bool operator!=(const Hsb& other) const { return !(*this == other); }

    double hue;
    double saturation;
    double brightness;
};

// An unset (invalid) toolkit colour counts as black, the colour a new scheme array starts with.
Rgb wxColourToRgb(const wxColour& colour);
Hsb RgbToHsb(const Rgb& rgb);
Hsb wxColourToHsb(const wxColour& colour);
// Hue is taken modulo 360 (negative hues too); each channel of the result is limited to 0..255, so
// saturations and brightnesses outside 0..100 still give a colour near the intended one.
Rgb HsbToRgb(const Hsb& hsb);
// Each channel rounded half up and limited to 0..255.
wxColour RgbToWxColour(const Rgb& rgb);
wxColour HsbToWxColour(const Hsb& hsb);
} // namespace ColorUtil
