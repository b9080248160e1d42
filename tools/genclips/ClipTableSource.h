#pragma once

#include <string>
#include <vector>

#include "ClipData.h"

// The generated header: one registration function per sheet, "init_<sheet>", and InitAllPreviewResources,
// which runs them all in the order of sheets.tsv.
std::string ClipTablesHeader(const std::vector<ClipSheet>& sheets);
// The generated source: each sheet's rows as a constant table that its function hands to the registry.
std::string ClipTablesSource(const std::vector<ClipSheet>& sheets);
