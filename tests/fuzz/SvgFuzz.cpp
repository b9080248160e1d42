// An SVG picture as a theme's image file meets it: the player's check of the document and of every picture it
// embeds, librsvg's reading, and the frames the SVG frame source draws. The first byte's lowest bit makes the
// file a compressed ".svgz", which the host inflates.
#include "FuzzSupport.h"
#include "foundation/ImageFile.h"
#include "preview/svg/SvgFrameGrabber.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::StartWithImageHandlers();
    if (size == 0)
        return 0;
    const CMemoryFile bytes((data[0] & 1) ? "fuzz.svgz" : "fuzz.svg", data + 1, size - 1);
    CImageFile image;
    if (!image.Load(bytes, wxSize(), 0))
        return 0;
    SvgFrameGrabber source(&image);
    source.ForceImageSize({24, 16});
    source.WaitForPicture(); // drawn on the drawing queue
    source.GetImage();
    source.GetImageWithTranspGrid();
    source.TakeDrawingFailure();
    return 0;
}
