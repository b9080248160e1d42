#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <wx/msgout.h>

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

// Nothing of a command line that cannot be parsed reaches the user.
TEST(CommandLine, AParseErrorIsSilent)
{
    class CCapture : public wxMessageOutput
    {
    public:
        void Output(const wxString& text) override { m_text += text; }
        wxString m_text;
    } capture;
    wxMessageOutput* previous = wxMessageOutput::Set(&capture);
    EXPECT_FALSE(Parse({"--bogus", "-t"}).parsed);
    wxMessageOutput::Set(previous);
    EXPECT_EQ(capture.m_text, "");
}

struct TerminalCase
{
    std::vector<wxString> args;
    bool display;
    const char* answer; // "usage", "about", "full" or "" (start-up goes on)
};

class CommandLineTerminal : public ::testing::TestWithParam<TerminalCase>
{
};

TEST_P(CommandLineTerminal, AnswersWhatNeedsNoWindow)
{
    std::vector<wxString> args = GetParam().args;
    args.insert(args.begin(), wxS("/usr/bin/vellumo"));
    const wxString answer = TerminalAnswer(static_cast<int>(args.size()), args.data(), GetParam().display);
    const std::string wanted = GetParam().answer;
    if (wanted == "usage")
    {
        EXPECT_TRUE(answer.StartsWith("Usage: vellumo [-h] [-a] [-r] [-f <str>]")) << answer;
        EXPECT_FALSE(answer.Contains("--icons") || answer.Contains("--full-version")) << answer;
    }
    else if (wanted == "about")
        EXPECT_EQ(answer, AboutText() + "\n");
    else if (wanted == "full")
        EXPECT_EQ(answer, FullVersionText() + "\n");
    else
        EXPECT_EQ(answer, "");
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineTerminal,
                         ::testing::Values(
                             // The usage, with a display or without, whatever else is given.
                             TerminalCase{{"--help"}, true, "usage"}, TerminalCase{{"-h"}, false, "usage"},
                             TerminalCase{{"-r", "-t", "x", "--help", "a.thm"}, false, "usage"},
                             TerminalCase{{"--help", "--bogus"}, false, "usage"},
                             // The version boxes print where there is no display to show them on.
                             TerminalCase{{"--about"}, false, "about"}, TerminalCase{{"--about"}, true, ""},
                             TerminalCase{{"-r", "--full-version"}, false, "full"},
                             TerminalCase{{"--full-version"}, true, ""},
                             // Everything else starts the program, a command line it cannot parse too.
                             TerminalCase{{}, false, ""}, TerminalCase{{"a.thm"}, false, ""},
                             TerminalCase{{"--bogus", "--about"}, false, ""}));

TEST(CommandLine, FullVersionHasItsFiveLines)
{
    EXPECT_EQ(FullVersionText(), "Morvane Mobile Communications AB\nVellumo\nVer: 4.16.2.6\nRev: 7559 \n"
                                 "Date: 2010-05-05 15:09:13 +0800 (Wed, 05 May 2010) ");
}

TEST(CommandLine, EmptyValuesStayEmpty)
{
    const CCommandLine line = Parse({"--type", "", "--dir", ""});
    ASSERT_TRUE(line.parsed);
    EXPECT_TRUE(line.type.empty());
    EXPECT_TRUE(line.dir.empty());
}
} // namespace
