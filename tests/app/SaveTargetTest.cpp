#include "app/document/SaveTarget.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
class SaveTargetTest : public ::testing::Test
{
protected:
    std::string Path(const std::string& name) const { return m_dir / name; }
    void Link(const std::string& target, const std::string& name) const
    {
        ASSERT_EQ(symlink(target.c_str(), Path(name).c_str()), 0) << name;
    }

    TempDir m_dir;
};
} // namespace

TEST_F(SaveTargetTest, LinksResolveToTheFileTheyLeadTo)
{
    WriteFileBytes(Path("theme.thm"), "old");
    ASSERT_EQ(mkdir(Path("real").c_str(), 0755), 0);
    Link("theme.thm", "relative.thm");
    Link(Path("relative.thm"), "chain.thm");
    Link("real/new.thm", "dangling.thm");
    Link("loop-b.thm", "loop-a.thm");
    Link("loop-a.thm", "loop-b.thm");
    Link("missing-folder/x.thm", "nowhere.thm");
    const struct
    {
        const char* saved;
        std::string target; // empty: no target
    } cases[] = {
        {"theme.thm", Path("theme.thm")},
        {"new.thm", Path("new.thm")},
        {"relative.thm", Path("theme.thm")},
        {"chain.thm", Path("theme.thm")},
        {"dangling.thm", Path("real/new.thm")},
        {"nowhere.thm", Path("missing-folder/x.thm")},
        {"loop-a.thm", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveTarget::Resolve(Path(c.saved)).ToStdString(), c.target) << c.saved;
}

TEST_F(SaveTargetTest, OnlyWritableFilesInWritableFoldersMayBeReplaced)
{
    WriteFileBytes(Path("writable.thm"), "old");
    WriteFileBytes(Path("read-only.thm"), "old");
    ASSERT_EQ(chmod(Path("read-only.thm").c_str(), 0444), 0);
    ASSERT_EQ(mkdir(Path("locked").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(Path("folder.thm").c_str(), 0755), 0);
    WriteFileBytes(Path("locked/inside.thm"), "old");
    ASSERT_EQ(chmod(Path("locked").c_str(), 0555), 0);
    const struct
    {
        const char* file;
        bool writable;
    } cases[] = {
        {"writable.thm", true},
        {"new.thm", true},
        {"read-only.thm", false},
        {"locked/inside.thm", false},
        {"locked/new.thm", false},
        {"folder.thm", false},
        {"missing-folder/new.thm", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveTarget::IsWritable(Path(c.file)), c.writable) << c.file;
    chmod(Path("locked").c_str(), 0755);
}
