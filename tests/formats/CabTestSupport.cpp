#include "CabTestSupport.h"

#include "support/ArchiveTestSupport.h"

namespace cab_test
{
wxDateTime FixedMoment()
{
    return wxDateTime(14, wxDateTime::Dec, 2026, 10, 30, 44);
}

std::unique_ptr<CCab> Cabinet(const std::vector<std::pair<wxString, std::string>>& members)
{
    auto archive = std::make_unique<CCab>();
    archive->SetClock(FixedMoment);
    for (const auto& [name, bytes] : members)
        archive->push_back(NewMember(name, bytes));
    return archive;
}

std::string CabBytes(const CCab& archive)
{
    return ArchiveBytes(archive, wxString());
}
} // namespace cab_test
