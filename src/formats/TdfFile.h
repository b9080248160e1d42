#pragma once

#include "formats/ThmFile.h"

// The format object of the phone models whose themes are ".tdf" files. A ".tdf" file is laid out exactly
// like a ".thm" file; only the file type of the phone model differs.
class CTdfFile : public CThmFile
{
};
