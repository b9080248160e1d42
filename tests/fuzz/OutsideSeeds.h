#pragma once

// The seeds of the fuzz targets of what reaches the program from the network, the phone and the Windows
// Mobile and S60 theme files: name and bytes of each.

#include <string>
#include <utility>
#include <vector>

namespace fuzz
{
using Seeds = std::vector<std::pair<std::string, std::string>>;

Seeds CabThemeSeeds();
Seeds HmeSeeds();
Seeds ObexSeeds();
Seeds PhoneInfoSeeds();
Seeds FeedSeeds();
Seeds HttpHeaderSeeds();
Seeds RelayHeadSeeds();
Seeds OnlineSeeds();
Seeds FileCacheSeeds();
Seeds S60Seeds();
} // namespace fuzz
