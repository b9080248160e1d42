// A tar archive: its members, and the id tag of its first header.
#include "FuzzSupport.h"
#include "foundation/Tar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ReadArchive<CTar>(data, size);
    return 0;
}
