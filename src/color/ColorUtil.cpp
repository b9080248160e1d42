/*
 * Converts along two chains: toolkit colour to RGB to HSB, and HSB to RGB to toolkit colour.
 * Channels may stay fractional until RgbToWxColour makes them bytes, except that HsbToRgb already
 * rounds greys. No function keeps any state.
 */
#include "color/ColorUtil.h"

#include <algorithm>
#include <cmath>

namespace ColorUtil
{
namespace
{
// Limits a channel to 0..255; anything that is not a number becomes 0.
double ClampChannel(double value)
{
    // The negated test also catches NaN, for which every comparison is false.
    if (!(value > 0.0))
        return 0.0;
    return std::min(value, 255.0);
}

unsigned char ToByte(double channel)
{
    // Rounding comes first and limiting second, so the cast gets a value that fits a byte.
    return static_cast<unsigned char>(ClampChannel(std::floor(channel + 0.5)));
}

// The hue folded into [0, 360); a hue that is not finite counts as 0.
double WrapHue(double hue)
{
    if (!std::isfinite(hue))
        return 0.0;
    double h = std::fmod(hue, 360.0);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
    if (h < 0.0)
        h += 360.0;
    return h < 360.0 ? h : 0.0; // a tiny negative hue plus 360 can round up to 360
}
} // namespace

Rgb wxColourToRgb(const wxColour& colour)
{
    if (!colour.IsOk())
        return Rgb(0, 0, 0);
    return Rgb(colour.Red(), colour.Green(), colour.Blue());
}

Hsb RgbToHsb(const Rgb& rgb)
{
    const double max = std::max({rgb.red, rgb.green, rgb.blue});
    const double min = std::min({rgb.red, rgb.green, rgb.blue});
    const double delta = max - min;

    const double brightness = max * 100.0 / 255.0;
    const double saturation = max != 0.0 ? 100.0 * delta / max : 0.0;
    // Black and greys leave here, so delta is not zero in the divisions below.
    if (saturation == 0.0)
        return Hsb(0.0, saturation, brightness);

    // On ties red beats green and green beats blue.
    double hue;
    if (rgb.red == max)
        hue = (rgb.green - rgb.blue) * 60.0 / delta;
    else if (rgb.green == max)
        hue = (rgb.blue - rgb.red) * 60.0 / delta + 120.0;
    else
        hue = (rgb.red - rgb.green) * 60.0 / delta + 240.0;
    // Only the red branch can go below zero: red 255, green 0, blue 128 gives about -30.1, which
    // becomes 329.9.
    if (hue < 0.0)
        hue += 360.0;
    return Hsb(hue, saturation, brightness);
}

Hsb wxColourToHsb(const wxColour& colour)
{
    return RgbToHsb(wxColourToRgb(colour));
}

Rgb HsbToRgb(const Hsb& hsb)
{
    if (hsb.saturation == 0.0)
    {
        // A grey is rounded to a whole channel: brightness 25 gives 63.75 and so 64.
        const double grey = ClampChannel(std::floor(2.55 * hsb.brightness + 0.5));
        return Rgb(grey, grey, grey);
    }

    const double s = hsb.saturation / 100.0;
    const double v = hsb.brightness / 100.0;
    const double h = WrapHue(hsb.hue) / 60.0;
    // The integer part picks one of six sectors of 60 degrees, the fraction the place within it.
    // Hue 210 at full saturation and brightness gives i = 3 and f = 0.5, hence red 0, green 127.5,
    // blue 255.
    const int i = static_cast<int>(std::floor(h));
    const double f = h - i;
    const double p = (1.0 - s) * v;
    const double q = (1.0 - f * s) * v;
    const double t = (1.0 - s * (1.0 - f)) * v;

    Rgb rgb;
    switch (i)
    {
    case 0:
        rgb = Rgb(v, t, p);
        break;
    case 1:
        rgb = Rgb(q, v, p);
        break;
    case 2:
        rgb = Rgb(p, v, t);
        break;
    case 3:
        rgb = Rgb(p, q, v);
        break;
    case 4:
        rgb = Rgb(t, p, v);
        break;
    default:
        rgb = Rgb(v, p, q);
        break;
    }
    return Rgb(ClampChannel(rgb.red * 255.0), ClampChannel(rgb.green * 255.0),
               ClampChannel(rgb.blue * 255.0));
}

wxColour RgbToWxColour(const Rgb& rgb)
{
    return wxColour(ToByte(rgb.red), ToByte(rgb.green), ToByte(rgb.blue));
}

wxColour HsbToWxColour(const Hsb& hsb)
{
    return RgbToWxColour(HsbToRgb(hsb));
}
} // namespace ColorUtil
