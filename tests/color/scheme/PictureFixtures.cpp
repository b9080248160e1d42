#include "PictureFixtures.h"

wxImage SolidPicture(int width, int height, const wxColour& colour)
{
    wxImage picture(width, height);
    if (width > 0 && height > 0)
        picture.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return picture;
}

wxImage RowPicture(const std::vector<wxColour>& colours)
{
    wxImage picture(static_cast<int>(colours.size()), 1);
    for (size_t x = 0; x < colours.size(); ++x)
        picture.SetRGB(static_cast<int>(x), 0, colours[x].Red(), colours[x].Green(), colours[x].Blue());
    return picture;
}

wxColour HueColour(int degree)
{
    // The middle of the degree, so that the stored degree is this one whatever the rounding to bytes.
    const wxImage::RGBValue rgb = wxImage::HSVtoRGB(wxImage::HSVValue((degree + 0.5) / 360.0, 1.0, 1.0));
    return wxColour(rgb.red, rgb.green, rgb.blue);
}
