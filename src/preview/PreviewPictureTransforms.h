#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

// How the pictures of image steps are fitted to the screens of model families whose phones show them
// differently. Each returns a new picture and leaves its argument alone; an invalid result paints
// nothing.
namespace PreviewPictureTransforms
{
// The model flags that ask for them.
enum
{
    FLAG_TILE_TO_CANVAS = 0x4000,
    FLAG_HALVE_LARGE = 0x8000,
    FLAG_FIT_TO_SCREEN = 0x10000,
};

// The picture cut to at most 240 x 400 from its top-left corner and repeated over a black 240 x 400
// canvas.
wxImage TileToCanvas(const wxImage& picture);
// Whether the picture is wider than 240 and taller than 400: such pictures are halved.
bool IsLarge(const wxImage& picture);
// The picture at half its size.
wxImage Halve(const wxImage& picture);
// The picture fitted to the own size: each direction keeps 8-pixel bands at both ends and squeezes the
// middle when it is more than 10 pixels too long, is cut around its middle when it is up to 10 too long,
// and is stretched when it is too short.
wxImage FitToOwnSize(const wxImage& picture, const wxSize& size);
// The picture at three quarters of its size.
wxImage ScaleToThreeQuarters(const wxImage& picture);
// The middle width x height of the picture, where the picture is wider or taller.
wxImage CutToPreview(const wxImage& picture, int width, int height);
} // namespace PreviewPictureTransforms
