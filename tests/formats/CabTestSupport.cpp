/*
 * Builds cabinets in memory, reads them back and compares their members. Cabinet sets a clock that
 * stands still, so the same members give the same dates in the bytes on each run. CabBytes turns
 * such an archive into a string and ReadCab parses a string into a new archive, letting the
 * reader's exceptions through to the test.
 */
#include "CabTestSupport.h"

#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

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

std::unique_ptr<CCab> ReadCab(const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    auto archive = std::make_unique<CCab>();
    archive->Read(in);
    return archive;
}

void ExpectMembers(const CCab& archive, const std::vector<std::pair<wxString, std::string>>& members)
{
    // The loop steps an iterator of the archive along the expected list, so the counts must agree
    // first. A failure here leaves only this function, and the calling test goes on.
    ASSERT_EQ(archive.size(), members.size());
    auto member = archive.begin();
    for (const auto& [name, bytes] : members)
    {
        EXPECT_EQ((*member)->GetName(), name);
        EXPECT_EQ(Bytes(**member), bytes) << name;
        ++member;
    }
}
} // namespace cab_test
