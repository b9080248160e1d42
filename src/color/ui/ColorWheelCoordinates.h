#pragma once

#include "color/ColorUtil.h"
#include "color/ColorWheelGeometry.h"

#include <wx/gdicmn.h>

// The wheel geometry of a colour-wheel control, for a wheel of a fixed size in wheel units drawn over the
// control's current size: conversions between the control's pixels and wheel points, and the colour of a
// wheel point.
class ColorWheelCoordinates
{
public:
    void ConvertToWheelCoordinates(int x, int y, double* wx, double* wy) const;
    void ConvertToControlCoordinates(double wx, double wy, int* x, int* y) const;
    int ComputeSaturation(double wx, double wy) const;
    int ComputeHue(double wx, double wy) const;
    int ComputeBrightness(ColorUtil::Hsb colour) const;
    // The centre of the cursor of a colour.
    void ComputeCursorCoordinates(ColorUtil::Hsb colour, int* x, int* y) const;
    // The distance, rounded, of two wheel points.
    int ComputeRadius(double px, double py, double qx, double qy) const;

protected:
    explicit ColorWheelCoordinates(int trueWheelSize) : m_trueWheelSize(trueWheelSize) {}
    ~ColorWheelCoordinates() = default;

    ColorWheelGeometry Geometry() const { return ColorWheelGeometry(m_trueWheelSize, ControlSize()); }
    // The control's current size.
    virtual wxSize ControlSize() const = 0;

private:
    int m_trueWheelSize;
};
