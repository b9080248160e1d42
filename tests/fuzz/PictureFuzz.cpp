// A picture of any other type a theme, a style set or an import may hold (BMP above all, and PNG, JPEG
// and TIFF), decoded as the program decodes pictures from outside.
#include "FuzzSupport.h"
#include "foundation/PictureDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::StartWithImageHandlers();
    DecodePicture(data, size);
    return 0;
}
