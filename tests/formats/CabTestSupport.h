#pragma once

// Cabinets for the tests: built from (name, bytes) members with a fixed clock, and written into memory.

#include "formats/Cab.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cab_test
{
// The moment every test cabinet is dated: 14 December 2026, 10:30:44.
wxDateTime FixedMoment();
// A cabinet of the members in order, dated FixedMoment().
std::unique_ptr<CCab> Cabinet(const std::vector<std::pair<wxString, std::string>>& members);
// The cabinet written into memory.
std::string CabBytes(const CCab& archive);
// The cabinet read from the bytes.
std::unique_ptr<CCab> ReadCab(const std::string& bytes);
// Checks that the archive holds exactly the members, in order, with those names and bytes.
void ExpectMembers(const CCab& archive, const std::vector<std::pair<wxString, std::string>>& members);
} // namespace cab_test
