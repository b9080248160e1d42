// The online service's XML answers read by the parser of their kind: the first byte chooses the kind (the
// theme, image and sound lists, and the details of a theme, an image and a sound), the rest is the answer.
#include "FuzzSupport.h"
#include "online/VornParsers.h"

namespace
{
void ReadList(CVornListParser&& parser, const CMemoryFile& answer)
{
    parser.Parse(answer);
    CVornResourcePage page = parser.TakePage();
    for (CVornResource* item : page._resources)
        delete item;
}

void ReadDetails(CVornDetailsParser&& parser, const CMemoryFile& answer)
{
    parser.Parse(answer);
    parser.TakeResource();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    if (size < 1)
        return 0;
    const CMemoryFile answer(wxS("answer.xml"), data + 1, static_cast<unsigned long>(size - 1));
    switch (data[0] % 6)
    {
    case 0:
        ReadList(CVornThemeListParser(), answer);
        break;
    case 1:
        ReadList(CVornImageListParser(), answer);
        break;
    case 2:
        ReadList(CVornSoundListParser(), answer);
        break;
    case 3:
        ReadDetails(CVornThemeParser(), answer);
        break;
    case 4:
        ReadDetails(CVornImageParser(), answer);
        break;
    default:
        ReadDetails(CVornSoundParser(), answer);
        break;
    }
    return 0;
}
