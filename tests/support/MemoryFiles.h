#pragma once

#include "foundation/MemoryFile.h"

#include <string>

// A file in memory with the path name and the bytes.
inline CMemoryFile MakeMemoryFile(const wxString& pathName, const std::string& bytes)
{
    CMemoryFile file;
    file.SetPathName(pathName);
    file.SetData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return file;
}
