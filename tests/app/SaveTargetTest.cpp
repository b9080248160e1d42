#include "app/document/SaveTarget.h"
#include "app/document/SaveFileStream.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>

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

TEST_F(SaveTargetTest, OnlyWritableFilesInWritableFoldersMayBeReplacedAndTheRefusalSaysWhy)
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
        std::string refusal; // empty: writable
    } cases[] = {
        {"writable.thm", ""},
        {"new.thm", ""},
        {"read-only.thm", "The file is read-only"},
        {"locked/inside.thm", "The folder '" + Path("locked") + "' is read-only"},
        {"locked/new.thm", "The folder '" + Path("locked") + "' is read-only"},
        {"folder.thm", "A folder or another kind of file of that name stands in the way"},
        {"missing-folder/new.thm", "The folder '" + Path("missing-folder") + "' does not exist"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveTarget::WhyNotWritable(Path(c.file)).ToStdString(), c.refusal) << c.file;
    chmod(Path("locked").c_str(), 0755);
}

TEST(SaveTarget, TheSystemsErrorsAreToldInTheUsersWords)
{
    const struct
    {
        int error;
        const char* words;
    } cases[] = {{ENOSPC, "The disk is full"},     {EDQUOT, "The disk is full"},
                 {EROFS, "The disk is read-only"}, {EACCES, "Permission denied"},
                 {EPERM, "Permission denied"},     {EFBIG, "File too large"}};
    for (const auto& c : cases)
        EXPECT_EQ(SaveTarget::DescribeSystemError(c.error).ToStdString(), c.words) << c.error;
}

TEST_F(SaveTargetTest, AStreamReplacesTheFileOnlyWhenCommittedAndKeepsItsMode)
{
    WriteFileBytes(Path("theme.thm"), "old");
    ASSERT_EQ(chmod(Path("theme.thm").c_str(), 0640), 0);
    {
        CSaveFileStream discarded(Path("theme.thm"));
        ASSERT_TRUE(discarded.IsOk());
        discarded.Write("half", 4);
    }
    EXPECT_EQ(ReadFileBytes(Path("theme.thm")), "old") << "a stream that goes uncommitted changes nothing";

    CSaveFileStream store(Path("theme.thm"));
    store.Write("new", 3);
    ASSERT_TRUE(store.Commit());
    EXPECT_EQ(ReadFileBytes(Path("theme.thm")), "new");
    struct stat info;
    ASSERT_EQ(stat(Path("theme.thm").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(CaptureTool("ls -A '" + Path("") + "'"), "theme.thm\n") << "no temporary file is left";

    CSaveFileStream nowhere(Path("missing-folder/x.thm"));
    EXPECT_FALSE(nowhere.IsOk());
    EXPECT_EQ(nowhere.GetSystemError(), ENOENT);
    EXPECT_FALSE(nowhere.Commit());
}
