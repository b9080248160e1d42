#pragma once

#include "foundation/MemoryFile.h"
#include "online/VornResource.h"

#include <wx/string.h>

#include <memory>

// How many of steps a transfer has done at that fraction (received over expected bytes), truncated; a
// fraction not known yet counts as none.
int ProgressSteps(double progress, int steps);

// The address of the content file that an item's details name (Parser reads the item's kind); empty when
// the details name none or are no well-formed document.
template <class Parser> wxString DetailsFileUri(const CMemoryFile& details)
{
    Parser parser;
    if (!parser.Parse(details))
        return wxString();
    const CVornResource* item = parser.GetResource();
    return item ? item->_fileUri : wxString();
}
