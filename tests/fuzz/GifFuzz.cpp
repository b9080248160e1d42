// A GIF as a theme's image file meets it: the type detection, the frame source the theme would make of
// it (the animated source for more than one frame, stepped through every frame by a clock of its own),
// and the picture decoding of still images and imports.
#include "FuzzSupport.h"
#include "foundation/GifDecoder.h"
#include "foundation/ImageFile.h"
#include "foundation/PictureDecoding.h"
#include "preview/AnimGifFrameGrabber.h"
#include "preview/AutoFrameGrabber.h"

namespace
{
// Steps that show the first frames and step on: every step copies a whole canvas, up to 16 M pixels.
const int STEPS = 3;

void Play(FrameGrabber& source, int64_t& now)
{
    source.ForceImageSize({16, 16});
    for (int step = 0; step < STEPS; ++step)
    {
        source.GetImage();
        source.GetImageWithTranspGrid();
        now += 10000;
        source.UpdateTime(0);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    const CMemoryFile bytes("fuzz.gif", data, size);
    CImageFile image;
    if (image.Load(bytes, wxSize(), 0))
    {
        int64_t now = 0;
        std::unique_ptr<FrameGrabber> source;
        if (image.GetImageType() == CImageFile::IMAGE_ANIMATED_GIF)
            source = std::make_unique<AnimGifFrameGrabber>(&image, [&now] { return now; });
        else
            source = std::make_unique<AutoFrameGrabber>(&image, nullptr);
        Play(*source, now);
    }
    DecodePicture(data, size);
    DecodeGifPicture(data, size, 1);
    return 0;
}
