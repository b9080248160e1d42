// A zip archive: its members, and the id tag in its comment.
#include "FuzzSupport.h"
#include "foundation/Zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ReadArchive<CZip>(data, size);
    return 0;
}
