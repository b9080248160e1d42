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
