/*
 * Decodes picture files, fits images to a size and lays frames over the transparency checkerboard.
 * Decoding and blending report failure through an invalid image, so callers test IsOk. Both ways
 * of drawing the checkerboard take their greys from GridLevel, which keeps their blocks aligned.
 */
#include "preview/FrameGrabberUtils.h"

#include "foundation/MemoryFile.h"
#include "foundation/PictureDecoding.h"

#include <algorithm>

namespace
{
const int GRID_BLOCK = 10;
const unsigned char GRID_DARK = 200;
const unsigned char GRID_LIGHT = 255;

unsigned char GridLevel(int x, int y)
{
    // Integer division numbers the blocks: (25, 10) is in blocks 2 and 1, sum 3, so light.
    return (x / GRID_BLOCK + y / GRID_BLOCK) % 2 == 0 ? GRID_DARK : GRID_LIGHT;
}

unsigned char Blend(int alpha, int front, int back)
{
    // Alpha 255 gives front exactly and 0 gives back. Each term is truncated by itself, so alpha
    // 128 over two equal values of 200 gives 100 + 99 = 199.
    return static_cast<unsigned char>(alpha * front / 255 + (255 - alpha) * back / 255);
}
} // namespace

void FrameGrabberUtils::SetTransparentBlockGrid(wxImage& image, int x, int y)
{
    if (!image.IsOk() || x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return;
    const unsigned char level = GridLevel(x, y);
    image.SetRGB(x, y, level, level, level);
}

wxImage FrameGrabberUtils::DecodeImage(const CMemoryFile& file)
{
    return DecodePicture(file.GetData(), file.GetSize());
}

wxSize FrameGrabberUtils::GetImageSize(const CMemoryFile& file)
{
    // Decodes the whole picture just to learn its size, so keep the result rather than asking
    // repeatedly.
    const wxImage image = DecodeImage(file);
    return image.IsOk() ? image.GetSize() : wxDefaultSize;
}

void FrameGrabberUtils::EnsureImageSize(wxImage& image, VL::Size size)
{
    if (size.width <= 0 || size.height <= 0)
    {
        image = wxImage();
        return;
    }
    if (!image.IsOk())
    {
        image = wxImage(size.width, size.height, true);
        return;
    }
    if (image.GetWidth() == size.width && image.GetHeight() == size.height)
        return;
    image.Resize(wxSize(size.width, size.height), wxPoint(0, 0));
}

wxImage FrameGrabberUtils::BlendOverTransparentGrid(const wxImage& frame,
                                                    const std::optional<VL::Size>& forced)
{
    if (!frame.IsOk())
        return wxImage();
    int width = frame.GetWidth();
    int height = frame.GetHeight();
    if (forced)
    {
        // The forced size only cuts, never enlarges: a 100 x 50 frame forced to 60 x 80 gives 60 x
        // 50.
        width = std::min(width, forced->width);
        height = std::min(height, forced->height);
    }
    if (width <= 0 || height <= 0)
        return wxImage();

    wxImage grid(width, height, true);
    if (!grid.IsOk())
        return wxImage();
    const unsigned char* pixels = frame.GetData();
    const unsigned char* alpha = frame.HasAlpha() ? frame.GetAlpha() : nullptr;
    const bool masked = frame.HasMask();
    const unsigned char maskRed = frame.GetMaskRed();
    const unsigned char maskGreen = frame.GetMaskGreen();
    const unsigned char maskBlue = frame.GetMaskBlue();
    unsigned char* out = grid.GetData();
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // The frame keeps its own row length when the grid is narrower: with widths 100 and
            // 60, pixel (5, 2) is read at 205 and written at 125.
            const size_t index = static_cast<size_t>(y) * frame.GetWidth() + x;
            const unsigned char* source = pixels + 3 * index;
            unsigned char* target = out + 3 * (static_cast<size_t>(y) * width + x);
            const unsigned char level = GridLevel(x, y);
            target[0] = target[1] = target[2] = level;
            // All three channels must match the mask colour; the grid level already written then
            // stays.
            if (masked && source[0] == maskRed && source[1] == maskGreen && source[2] == maskBlue)
                continue;
            const int a = alpha ? alpha[index] : 255;
            for (int c = 0; c < 3; ++c)
                target[c] = Blend(a, source[c], level);
        }
    }
    return grid;
}
