#include "theme/CropReplay.h"

#include <cmath>

namespace
{
// No side of a replayed picture may exceed this: the dialog's state comes from outside this code.
const double MAX_SIDE = 16384.0;

// The side scaled by the factor, truncated; 0 when it falls outside 1 to MAX_SIDE.
int ScaledSide(int side, double factor)
{
    const double scaled = std::trunc(side * factor);
    return scaled >= 1.0 && scaled <= MAX_SIDE ? static_cast<int>(scaled) : 0;
}

// Scales the image by the factor on both axes; invalid when a side leaves the bounds.
wxImage ScaleBy(const wxImage& image, double factor)
{
    const int width = ScaledSide(image.GetWidth(), factor);
    const int height = ScaledSide(image.GetHeight(), factor);
    if (!width || !height)
        return wxImage();
    if (width == image.GetWidth() && height == image.GetHeight())
        return image;
    return image.Scale(width, height, wxIMAGE_QUALITY_HIGH);
}

// Turns the image by the angle in whole quarter turns: negative clockwise, positive counter-clockwise.
wxImage Turn(wxImage image, int angle)
{
    const int quarters = (angle / 90) % 4;
    for (int i = quarters; i < 0; ++i)
        image = image.Rotate90(true);
    for (int i = quarters; i > 0; --i)
        image = image.Rotate90(false);
    return image;
}
} // namespace

wxImage ReplayCrop(const wxImage& full, const CCropState& state, wxSize required, int numerator,
                   int denominator)
{
    if (!full.IsOk() || required.x <= 0 || required.y <= 0 || denominator <= 0)
        return wxImage();
    wxImage image = ScaleBy(Turn(full, state.m_angle), state.m_fit);
    if (!image.IsOk())
        return image;
    image = ScaleBy(image, 1.0 + state.m_zoom);
    if (!image.IsOk())
        return image;
    if (image.GetWidth() < required.x)
        image.Rescale(required.x, image.GetHeight(), wxIMAGE_QUALITY_HIGH);
    if (image.GetHeight() < required.y)
        image.Rescale(image.GetWidth(), required.y, wxIMAGE_QUALITY_HIGH);
    const wxPoint offset = state.m_framePos - state.m_picturePos;
    const wxPoint corner(offset.x * numerator / denominator, offset.y * numerator / denominator);
    // Resizing the canvas cuts the rectangle out, filling any part outside the picture.
    return image.Size(required, -corner);
}
