#pragma once

#include <wx/image.h>
#include <wx/mstream.h>

#include <string>

// The picture as the toolkit's encoder of the type writes it; empty when the encoder fails or is not registered.
inline std::string EncodedPicture(const wxImage& picture, wxBitmapType type)
{
    wxMemoryOutputStream out;
    if (!picture.SaveFile(out, type))
        return std::string();
    std::string bytes(static_cast<size_t>(out.GetLength()), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A solid picture of the colour, with an alpha channel of one value when alpha is not negative.
inline wxImage SolidImage(int width, int height, unsigned char red, unsigned char green, unsigned char blue,
                          int alpha = -1)
{
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), red, green, blue);
    if (alpha >= 0)
    {
        image.InitAlpha();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.SetAlpha(x, y, static_cast<unsigned char>(alpha));
    }
    return image;
}
