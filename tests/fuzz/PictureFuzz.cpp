// A picture of any other type a theme, a style set or an import may hold (BMP above all, and PNG, JPEG
// and TIFF), decoded as the program decodes pictures from outside, and decoded at half its size as an import
// scales down a picture too large to take.
#include "FuzzSupport.h"
#include "foundation/PictureDecoding.h"
#include "foundation/PictureSize.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::StartWithImageHandlers();
    DecodePicture(data, size);
    wxSize declared;
    if (ReadPictureSize(data, size, declared) && IsPictureSizeAcceptable(declared, MAX_SCALABLE_PICTURE_PIXELS))
        DecodeReducedPicture(data, size, wxSize(std::max(1, declared.x / 2), std::max(1, declared.y / 2)));
    return 0;
}
