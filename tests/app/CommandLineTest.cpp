#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
CCommandLine Parse(std::vector<wxString> args)
{
    args.insert(args.begin(), wxS("vellumo"));
    return CCommandLine::Parse(static_cast<int>(args.size()), args.data());
}

struct ParseCase
{
    std::vector<wxString> args;
    bool parsed;
    wxString file;
    bool runMulti;
};

class CommandLineParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(CommandLineParse, FindsTheStartupFileAndTheSwitches)
{
    const ParseCase& c = GetParam();
    const CCommandLine line = Parse(c.args);
    EXPECT_EQ(line.parsed, c.parsed);
    EXPECT_EQ(line.file, c.file);
    EXPECT_EQ(line.runMulti, c.runMulti);
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineParse,
                         ::testing::Values(
                             // "file" beats the free parameter.
                             ParseCase{{"-f", "a.thm", "b.thm"}, true, "a.thm", false},
                             ParseCase{{"--file", "a.thm", "b.thm"}, true, "a.thm", false},
                             ParseCase{{"b.thm"}, true, "b.thm", false},
                             ParseCase{{"-r", "b.thm"}, true, "b.thm", true},
                             ParseCase{{"--run-multi"}, true, "", true},
                             // A parse error discards everything, "run-multi" included.
                             ParseCase{{"-r", "--bogus", "-f", "a.thm"}, false, "", false},
                             ParseCase{{"-r", "a.thm", "b.thm"}, false, "", false},
                             ParseCase{{"-r", "--type"}, false, "", false},
                             // "full-version" has no short form.
                             ParseCase{{"-r", "--full-version"}, true, "", true}));

TEST(CommandLine, ReadsEveryOption)
{
    const CCommandLine line =
        Parse({"-d", "/tmp/dir", "-t", "zel", "-l", "open.log", "-e", "anything", "-i", "-m", "--about"});
    ASSERT_TRUE(line.parsed);
    EXPECT_EQ(line.dir, "/tmp/dir");
    EXPECT_EQ(line.type, "zel");
    EXPECT_EQ(line.log, "open.log");
    EXPECT_TRUE(line.icons);
    EXPECT_TRUE(line.mediaApp);
    EXPECT_TRUE(line.about);
    EXPECT_FALSE(line.help);
    EXPECT_FALSE(line.fullVersion);
}

TEST(CommandLine, HelpWinsOverEveryOtherOption)
{
    const CCommandLine line = Parse({"-r", "-t", "x", "--help", "a.thm"});
    EXPECT_TRUE(line.help);
    EXPECT_TRUE(Parse({"-h"}).help);
}

TEST(CommandLine, EmptyValuesStayEmpty)
{
    const CCommandLine line = Parse({"--type", "", "--dir", ""});
    ASSERT_TRUE(line.parsed);
    EXPECT_TRUE(line.type.empty());
    EXPECT_TRUE(line.dir.empty());
}
} // namespace
