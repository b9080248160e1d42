/*
 * Maps between control pixels and wheel units, and between wheel points and colours, and paints
 * the disc from these mappings. GenerateDisc goes from each pixel to a wheel point, then to hue
 * and saturation, then to RGB; the cursor and rim methods go the other way, from a colour to a
 * pixel. The sizes are fixed at construction, so a resized control needs a new object.
 */
#include "color/ColorWheelGeometry.h"

#include "color/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using ColorUtil::Round;

// Width and height are raised to at least 1 because the conversion to wheel units divides by them.
ColorWheelGeometry::ColorWheelGeometry(int trueWheelSize, const wxSize& controlSize)
    : m_trueWheelSize(trueWheelSize), m_width(std::max(controlSize.x, 1)),
      m_height(std::max(controlSize.y, 1))
{
}

// With a field of 200 units on a control of 100 by 100 pixels, pixel (75, 50) is 25 pixels right
// of the centre and gives the wheel point (50, 0).
void ColorWheelGeometry::ConvertToWheelCoordinates(int x, int y, double* wx, double* wy) const
{
    *wx = (x - m_width / 2) * (static_cast<double>(m_trueWheelSize) / m_width);
    *wy = (m_height / 2 - y) * (static_cast<double>(m_trueWheelSize) / m_height);
}

// The reverse mapping, rounded to whole pixels. It divides by the field size, which must not be 0.
void ColorWheelGeometry::ConvertToControlCoordinates(double wx, double wy, int* x, int* y) const
{
    *x = m_width / 2 + Round(m_width * wx / m_trueWheelSize);
    *y = m_height / 2 - Round(m_height * wy / m_trueWheelSize);
}

void ColorWheelGeometry::ComputeCursorCoordinates(ColorUtil::Hsb colour, int* x, int* y) const
{
    // Rounding first puts the cursor on whole degrees and percents, so hues 33.2 and 33.4 share
    // one spot.
    const int hue = Round(colour.hue);
    const int saturation = Round(colour.saturation);
    const double angle = M_PI * hue / 180.0;
    ConvertToControlCoordinates(saturation * std::cos(angle), saturation * std::sin(angle), x, y);
}

void ColorWheelGeometry::ComputeRimCoordinates(int hue, int* x, int* y) const
{
    const double angle = M_PI * hue / 180.0;
    ConvertToControlCoordinates(MAX_SATURATION * std::cos(angle), MAX_SATURATION * std::sin(angle), x, y);
}

int ColorWheelGeometry::ComputeSaturation(double wx, double wy)
{
    return Round(std::sqrt(wx * wx + wy * wy));
}

int ColorWheelGeometry::ComputeHue(double wx, double wy)
{
    // atan2 gives -180 to 180 degrees; straight down is -90 and becomes 270. A tiny negative angle
    // rounds to 0, so 360 does not occur.
    const int hue = Round(std::atan2(wy, wx) * 180.0 / M_PI);
    return hue < 0 ? hue + 360 : hue;
}

int ColorWheelGeometry::ComputeBrightness(ColorUtil::Hsb colour)
{
    return Round(colour.brightness);
}

int ColorWheelGeometry::ComputeRadius(double px, double py, double qx, double qy)
{
    return Round(std::sqrt((px - qx) * (px - qx) + (py - qy) * (py - qy)));
}

wxImage ColorWheelGeometry::GenerateDisc(int brightness) const
{
    // The cast makes the product a size_t, so a large control does not overflow int.
    const size_t pixels = static_cast<size_t>(m_width) * m_height;
    // The image takes both buffers over and frees them with free().
    auto* rgb = static_cast<unsigned char*>(std::malloc(pixels * 3));
    auto* alpha = static_cast<unsigned char*>(std::malloc(pixels));
    if (!rgb || !alpha)
    {
        // free ignores null, so this covers the failure of either allocation; the caller gets an
        // invalid image.
        std::free(rgb);
        std::free(alpha);
        return wxImage();
    }
    for (int y = 0; y < m_height; ++y)
    {
        for (int x = 0; x < m_width; ++x)
        {
            const size_t at = static_cast<size_t>(y) * m_width + x;
            double wx, wy;
            ConvertToWheelCoordinates(x, y, &wx, &wy);
            const int saturation = ComputeSaturation(wx, wy);
            // The rounded distance is tested, so points just under 100.5 units out still belong to
            // the disc.
            if (saturation > MAX_SATURATION)
            {
                std::memset(rgb + at * 3, MAC_BACKGROUND_COLOR, 3);
                alpha[at] = 0;
                continue;
            }
            const ColorUtil::Rgb colour =
                ColorUtil::HsbToRgb(ColorUtil::Hsb(ComputeHue(wx, wy), saturation, brightness));
            rgb[at * 3] = static_cast<unsigned char>(std::clamp(Round(colour.red), 0, 255));
            rgb[at * 3 + 1] = static_cast<unsigned char>(std::clamp(Round(colour.green), 0, 255));
            rgb[at * 3 + 2] = static_cast<unsigned char>(std::clamp(Round(colour.blue), 0, 255));
            alpha[at] = 255;
        }
    }
    return wxImage(m_width, m_height, rgb, alpha);
}
