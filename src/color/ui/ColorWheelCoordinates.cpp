/*
 * Forwards the wheel's conversions to ColorWheelGeometry. The pixel conversions and the cursor
 * position go through a geometry that each call builds afresh from the wheel size and the current
 * ControlSize(), so a resized control needs no update here. Hue, saturation, brightness and radius
 * come from static functions and depend on neither size.
 */
#include "color/ui/ColorWheelCoordinates.h"

void ColorWheelCoordinates::ConvertToWheelCoordinates(int x, int y, double* wx, double* wy) const
{
    Geometry().ConvertToWheelCoordinates(x, y, wx, wy);
}

void ColorWheelCoordinates::ConvertToControlCoordinates(double wx, double wy, int* x, int* y) const
{
    Geometry().ConvertToControlCoordinates(wx, wy, x, y);
}

int ColorWheelCoordinates::ComputeSaturation(double wx, double wy) const
{
    return ColorWheelGeometry::ComputeSaturation(wx, wy);
}

int ColorWheelCoordinates::ComputeHue(double wx, double wy) const
{
    return ColorWheelGeometry::ComputeHue(wx, wy);
}

int ColorWheelCoordinates::ComputeBrightness(ColorUtil::Hsb colour) const
{
    return ColorWheelGeometry::ComputeBrightness(colour);
}

void ColorWheelCoordinates::ComputeCursorCoordinates(ColorUtil::Hsb colour, int* x, int* y) const
{
    Geometry().ComputeCursorCoordinates(colour, x, y);
}

int ColorWheelCoordinates::ComputeRadius(double px, double py, double qx, double qy) const
{
    return ColorWheelGeometry::ComputeRadius(px, py, qx, qy);
}
