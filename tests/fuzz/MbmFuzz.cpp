// The multi-bitmap files of ".utz" themes: every bitmap of a file read and unpacked to BMP, and a BMP read
// back and converted as rebuilding a file does. The first byte is the bitmap count the theme expects.
#include "FuzzSupport.h"
#include "formats/MbmParser.h"
#include "foundation/MemoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    if (size < 1)
        return 0;
    const int count = data[0] % 16;
    const uint8_t* file = data + 1;
    const unsigned long length = static_cast<unsigned long>(size - 1);
    for (int index = 0; index < count; ++index)
    {
        CMbmParser parser(nullptr);
        if (parser.LoadEpocBitmap(file, length, index, count) != 0)
            continue;
        const std::vector<unsigned char> bmp = parser.EpocToNormal();
        CMbmParser rebuilt(nullptr);
        const CMemoryFile image("bitmap.bmp", bmp.data(), static_cast<unsigned long>(bmp.size()));
        std::vector<unsigned char> out;
        if (rebuilt.ReadBmp(image))
            rebuilt.DoConvert(16, CMbmParser::EColor, out);
    }
    CMbmParser parser(nullptr);
    const CMemoryFile bmp("image.bmp", file, length);
    std::vector<unsigned char> out;
    if (parser.ReadBmp(bmp))
        parser.DoConvert(16, CMbmParser::EColor, out);
    return 0;
}
