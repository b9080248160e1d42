/*
 * Paints gradient strips for colour channels and converts between a colour and its fraction along
 * a channel. Each public Render passes the address of one member of its own colour copy to the
 * protected Render of its base class. That overload's lambda writes the running value through the
 * pointer, and FillStrip turns the resulting colour into pixels. GetColor and GetValueFraction go
 * in opposite directions and both work on rounded channel values, so a slider position and its
 * colour agree on the same steps.
 */
#include "color/ColorRangeManager.h"

#include "color/Rounding.h"

#include <algorithm>

using ColorUtil::Hsb;
using ColorUtil::Rgb;
using ColorUtil::Round;
using ColorUtil::RoundHue;

namespace
{
// Limits the value before the cast, since converting 256 directly to a byte would give 0.
unsigned char ToByte(double channel)
{
    return static_cast<unsigned char>(std::clamp(Round(channel), 0, 255));
}

// Runs the channel's value from 0 to maximum along the strip and fills each line across it with the
// colour that pixelOf gives for the value.
template <typename PixelOf>
void FillStrip(bool horizontal, int width, int height, int maximum, unsigned char* pixels, PixelOf pixelOf)
{
    // An empty strip or a null buffer is left alone.
    if (width <= 0 || height <= 0 || !pixels)
        return;
    const int count = horizontal ? width : height;
    // Dividing by count - 1 puts both ends of the range on a pixel: with maximum 255 and 52
    // pixels, the step is 5 and pixel 51 gets exactly 255.
    for (int i = 0; i < count; ++i)
    {
        // A strip one pixel long shows the start of the range.
        const double value = count > 1 ? (i * maximum) / static_cast<double>(count - 1) : 0.0;
        // Called once for each line across the strip, so the colour conversion is not repeated for
        // every pixel.
        const Rgb rgb = pixelOf(value);
        const unsigned char pixel[3] = {ToByte(rgb.red), ToByte(rgb.green), ToByte(rgb.blue)};
        if (horizontal)
        {
            // The value belongs to column i, so one pixel is written in each row; rows follow each
            // other without padding, three bytes to a pixel.
            for (int y = 0; y < height; ++y)
                std::copy(pixel, pixel + 3, pixels + (y * width + i) * 3);
        }
        else
        {
            // Rows are stored top down but the range runs bottom up, so value 0 goes to the last
            // row: for height 100, i = 0 fills row 99.
            unsigned char* row = pixels + (count - 1 - i) * width * 3;
            for (int x = 0; x < width; ++x)
                std::copy(pixel, pixel + 3, row + x * 3);
        }
    }
}
} // namespace

double ColorRangeManager::GetValue(int position, int length) const
{
    // The result is neither rounded nor limited: position 50 of length 200 with maximum 255 gives
    // 63.75. The length must not be 0.
    return (position * m_maximum) / static_cast<double>(length);
}

void RgbColorRangeManager::Render(bool horizontal, int width, int height, Rgb* rgb, double* channel,
                                  unsigned char* pixels) const
{
    // channel must point into *rgb, otherwise the whole strip gets one colour. The pointers are
    // used only during this call, so they may refer to the caller's locals.
    FillStrip(horizontal, width, height, GetMaximum(), pixels,
              [rgb, channel](double value)
              {
                  *channel = value;
                  return *rgb;
              });
}

void HsbColorRangeManager::Render(bool horizontal, int width, int height, Hsb* hsb, double* channel,
                                  unsigned char* pixels) const
{
    // The triple is converted to RGB again at each step, after its channel has been overwritten.
    FillStrip(horizontal, width, height, GetMaximum(), pixels,
              [hsb, channel](double value)
              {
                  *channel = value;
                  return ColorUtil::HsbToRgb(*hsb);
              });
}

// Red, green and blue: the colour's RGB form with each channel rounded to a whole number.

void RedColorRangeManager::Render(bool horizontal, int width, int height, Hsb colour,
                                  unsigned char* pixels) const
{
    // A local copy that the strip overwrites; green and blue stay fixed while red runs from 0 to
    // 255.
    Rgb rgb = ColorUtil::HsbToRgb(colour);
    RgbColorRangeManager::Render(horizontal, width, height, &rgb, &rgb.red, pixels);
}

Hsb RedColorRangeManager::GetColor(Hsb colour, double fraction) const
{
    const Rgb rgb = ColorUtil::HsbToRgb(colour);
    // A fraction of 0.2 gives red 51. The other two channels are rounded as well, so the result
    // always comes from a whole-number RGB colour.
    return ColorUtil::RgbToHsb(Rgb(Round(255.0 * fraction), Round(rgb.green), Round(rgb.blue)));
}

double RedColorRangeManager::GetValueFraction(Hsb colour) const
{
    // Rounding first puts the position on a multiple of 1/255, matching GetColor: red 51 gives
    // 0.2.
    return Round(ColorUtil::HsbToRgb(colour).red) / 255.0;
}

void GreenColorRangeManager::Render(bool horizontal, int width, int height, Hsb colour,
                                    unsigned char* pixels) const
{
    Rgb rgb = ColorUtil::HsbToRgb(colour);
    RgbColorRangeManager::Render(horizontal, width, height, &rgb, &rgb.green, pixels);
}

Hsb GreenColorRangeManager::GetColor(Hsb colour, double fraction) const
{
    const Rgb rgb = ColorUtil::HsbToRgb(colour);
    return ColorUtil::RgbToHsb(Rgb(Round(rgb.red), Round(255.0 * fraction), Round(rgb.blue)));
}

double GreenColorRangeManager::GetValueFraction(Hsb colour) const
{
    return Round(ColorUtil::HsbToRgb(colour).green) / 255.0;
}

void BlueColorRangeManager::Render(bool horizontal, int width, int height, Hsb colour,
                                   unsigned char* pixels) const
{
    Rgb rgb = ColorUtil::HsbToRgb(colour);
    RgbColorRangeManager::Render(horizontal, width, height, &rgb, &rgb.blue, pixels);
}

Hsb BlueColorRangeManager::GetColor(Hsb colour, double fraction) const
{
    const Rgb rgb = ColorUtil::HsbToRgb(colour);
    return ColorUtil::RgbToHsb(Rgb(Round(rgb.red), Round(rgb.green), Round(255.0 * fraction)));
}

double BlueColorRangeManager::GetValueFraction(Hsb colour) const
{
    return Round(ColorUtil::HsbToRgb(colour).blue) / 255.0;
}

// Hue, saturation and brightness: whole numbers, the hue from 0 to 359.

void HueColorRangeManager::Render(bool horizontal, int width, int height, Hsb colour,
                                  unsigned char* pixels) const
{
    // colour is passed by value, so its hue can be overwritten here without touching the caller's
    // colour.
    HsbColorRangeManager::Render(horizontal, width, height, &colour, &colour.hue, pixels);
}

Hsb HueColorRangeManager::GetColor(Hsb colour, double fraction) const
{
    return Hsb(RoundHue(359.0 * fraction), Round(colour.saturation), Round(colour.brightness));
}

double HueColorRangeManager::GetValueFraction(Hsb colour) const
{
    // Divides by 359, the channel's maximum, so the last hue lies at the very end of the strip.
    return RoundHue(colour.hue) / 359.0;
}

void SaturationColorRangeManager::Render(bool horizontal, int width, int height, Hsb colour,
                                         unsigned char* pixels) const
{
    HsbColorRangeManager::Render(horizontal, width, height, &colour, &colour.saturation, pixels);
}

Hsb SaturationColorRangeManager::GetColor(Hsb colour, double fraction) const
{
    // A fraction of 0.25 gives saturation 25; hue and brightness are rounded too, although only
    // the saturation was chosen.
    return Hsb(RoundHue(colour.hue), Round(100.0 * fraction), Round(colour.brightness));
}

double SaturationColorRangeManager::GetValueFraction(Hsb colour) const
{
    return Round(colour.saturation) / 100.0;
}

void BrightnessColorRangeManager::Render(bool horizontal, int width, int height, Hsb colour,
                                         unsigned char* pixels) const
{
    HsbColorRangeManager::Render(horizontal, width, height, &colour, &colour.brightness, pixels);
}

Hsb BrightnessColorRangeManager::GetColor(Hsb colour, double fraction) const
{
    return Hsb(RoundHue(colour.hue), Round(colour.saturation), Round(100.0 * fraction));
}

double BrightnessColorRangeManager::GetValueFraction(Hsb colour) const
{
    return Round(colour.brightness) / 100.0;
}
