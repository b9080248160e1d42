#pragma once

#include "color/ColorUtil.h"

#include <wx/gdicmn.h>
#include <wx/image.h>

// The geometry of a hue and saturation wheel: a square field of trueSize units stretched over a
// control of the given pixel size, with its origin at the control's centre and y growing upward. A
// wheel point's distance from the origin is its saturation, its angle (counter-clockwise from the
// right) its hue. Results are rounded halves up; hues run from 0 to 359.
class ColorWheelGeometry
{
public:
    // Radius of the disc in wheel units: the largest saturation.
    static constexpr int MAX_SATURATION = 100;
    // Grey level of the disc image outside the disc, where it is transparent.
    static constexpr int MAC_BACKGROUND_COLOR = 230;

    ColorWheelGeometry(int trueWheelSize, const wxSize& controlSize);

    void ConvertToWheelCoordinates(int x, int y, double* wx, double* wy) const;
    void ConvertToControlCoordinates(double wx, double wy, int* x, int* y) const;
    // Where the colour's rounded hue and saturation lie, in control pixels.
    void ComputeCursorCoordinates(ColorUtil::Hsb colour, int* x, int* y) const;
    // The control pixel on the disc's rim at that hue.
    void ComputeRimCoordinates(int hue, int* x, int* y) const;

    static int ComputeSaturation(double wx, double wy);
    static int ComputeHue(double wx, double wy);
    static int ComputeBrightness(ColorUtil::Hsb colour);
    // The rounded distance of two wheel points.
    static int ComputeRadius(double px, double py, double qx, double qy);

    // The disc at that brightness as large as the control: every point up to saturation 100 in its
    // colour and opaque, every other point grey 230 and fully transparent, with a hard edge.
    wxImage GenerateDisc(int brightness) const;

private:
    int m_trueWheelSize;
    int m_width;
    int m_height;
};
