#pragma once

#include "foundation/MemoryFile.h"
#include "online/VornResource.h"

#include <wx/string.h>

#include <memory>

class CRequestHandler;

// Lets go of a request of the online service whose owner goes while its transfer may still run: the
// request is cancelled and freed once the transfer is done with it (a transfer writes to its request until
// then). A request that is done already is freed at once. Main thread only.
void AbandonRequest(std::unique_ptr<CRequestHandler> request);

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
