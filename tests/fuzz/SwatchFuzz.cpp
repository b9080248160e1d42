// A swatch-exchange palette (".ase") as the colour tools import it.
#include "FuzzSupport.h"
#include "color/AseFileParser.h"

#include <wx/colour.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    wxMemoryInputStream stream(data, size);
    wxColour colours[64];
    CAseFileParser::Parse(stream, colours, 64);
    return 0;
}
