// A suite started from any folder works in its own build folder: what a test writes by a relative name (a
// screenshot, a report) lands there and never in the folder the suite was started from, such as the sources.
#include "support/SuiteFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(SuiteFolder, TestsWorkInTheSuitesBuildFolder)
{
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), kSuiteBuildFolder))
        << std::filesystem::current_path();
}

TEST(SuiteFolder, ASuiteStartedElsewhereWorksInItsBuildFolder)
{
    TempDir elsewhere;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(RunTool("cd '" + elsewhere.Path() + "' && '" + self +
                      "' --gtest_filter=SuiteFolder.TestsWorkInTheSuitesBuildFolder >/dev/null"),
              0);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));
}
