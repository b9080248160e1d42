#pragma once

#include "foundation/Values.h"

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <optional>

class CMemoryFile;

// Helpers the frame sources share.
class FrameGrabberUtils
{
public:
    // Sets pixel (x, y) of an RGB image to the transparency checkerboard: blocks of 10 x 10 pixels,
    // grey 200 where (x / 10 + y / 10) is even, white where it is odd. Points outside are ignored.
    static void SetTransparentBlockGrid(wxImage& image, int x, int y);
    // The size of the file's first picture; (-1, -1) when it does not decode. Logs nothing.
    static wxSize GetImageSize(const CMemoryFile& file);
    // Makes the image exactly size: an invalid image becomes a black one of that size; any other is
    // cut or extended at the bottom and right, new area transparent. A size without area gives an
    // invalid image.
    static void EnsureImageSize(wxImage& image, VL::Size size);

    // The file's first picture (DecodePicture: PNG, JPEG, GIF, BMP or TIFF of an acceptable size); invalid
    // when it does not decode. Logs nothing.
    static wxImage DecodeImage(const CMemoryFile& file);
    // The frame blended over the checkerboard: the frame's top-left part, each side cut to the forced
    // size where that is smaller. Mask-coloured pixels show the checkerboard; alpha blends.
    static wxImage BlendOverTransparentGrid(const wxImage& frame, const std::optional<VL::Size>& forced);
};
