/*
 * Checks how command lines are parsed, which of them are answered as text without opening a
 * window, and what those texts say. Two tables drive the parameterised tests, one for
 * CCommandLine::Parse and one for TerminalAnswer; single tests cover the remaining options, the
 * silence of parse errors, the search for unknown options and the fixed wording. Arguments are
 * built as wxString vectors with a program name put in front, as a real argument array would have
 * it.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <wx/msgout.h>

#include <vector>

namespace
{
// Takes the list by value because the program name is inserted into it.
CCommandLine Parse(std::vector<wxString> args)
{
    args.insert(args.begin(), wxS("vellumo"));
    return CCommandLine::Parse(static_cast<int>(args.size()), args.data());
}

// The table rows fill these fields by position, so a changed field order would shift the meaning
// of the rows, and the two bool fields could swap unnoticed by the compiler.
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

// One free parameter is allowed beside "-f", where it is passed over, but two free parameters are
// a parse error. In the error rows "-r" comes first and would have been seen, yet runMulti is
// still expected to be false.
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
    // Stops the test here on failure, since the fields below would say nothing about options that
    // were not parsed.
    ASSERT_TRUE(line.parsed);
    EXPECT_EQ(line.dir, "/tmp/dir");
    EXPECT_EQ(line.type, "zel");
    EXPECT_EQ(line.log, "open.log");
    EXPECT_TRUE(line.icons);
    EXPECT_TRUE(line.mediaApp);
    EXPECT_TRUE(line.about);
    // These two switches were not given, so they must stay false beside the ones that were.
    EXPECT_FALSE(line.help);
    EXPECT_FALSE(line.fullVersion);
}

TEST(CommandLine, HelpWinsOverEveryOtherOption)
{
    // "--help" stands behind other options and before a free parameter, to show that its place
    // does not matter. Whether the line counts as parsed is left open here.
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
    // Set installs the capture for the whole process and hands back the output it replaces. That
    // one must be put back before the capture goes out of scope, or wxWidgets would keep a pointer
    // to a dead object.
    wxMessageOutput* previous = wxMessageOutput::Set(&capture);
    // Two mistakes at once: an unknown option and a "-t" without its value. EXPECT rather than
    // ASSERT lets the test go on to restore the output even when this fails.
    EXPECT_FALSE(Parse({"--bogus", "-t"}).parsed);
    wxMessageOutput::Set(previous);
    EXPECT_EQ(capture.m_text, "");
}

struct TerminalCase
{
    std::vector<wxString> args;
    // Whether TerminalAnswer is told that there is a display to open windows on.
    bool display;
    const char* answer; // "usage", "about", "full", "unknown ARG" or "" (start-up goes on)
};

class CommandLineTerminal : public ::testing::TestWithParam<TerminalCase>
{
};

TEST_P(CommandLineTerminal, AnswersWhatNeedsNoWindow)
{
    std::vector<wxString> args = GetParam().args;
    // A full path, while the expected usage begins with the bare name, so this also checks that
    // the directory is dropped.
    args.insert(args.begin(), wxS("/usr/bin/vellumo"));
    const CTerminalAnswer answer = TerminalAnswer(static_cast<int>(args.size()), args.data(), GetParam().display);
    // A std::string makes the comparisons below go by content instead of by pointer.
    const std::string wanted = GetParam().answer;
    const wxString usageStart = "Usage: vellumo [-h] [-a] [-r] [-f <str>]";
    if (wanted == "usage")
    {
        EXPECT_TRUE(answer.text.StartsWith(usageStart)) << answer.text;
        // Both options are accepted by the parser but must not be listed in the usage.
        EXPECT_FALSE(answer.text.Contains("--icons") || answer.text.Contains("--full-version")) << answer.text;
        EXPECT_FALSE(answer.error);
    }
    else if (wanted.rfind("unknown ", 0) == 0)
    {
        // The option named, then the usage, as an error.
        const wxString first = "vellumo: unknown option '" + wanted.substr(8) + "'\n";
        // The 8 characters of "unknown " are cut from the case's answer, so "unknown --version"
        // leaves "--version" to be named in the message.
        EXPECT_TRUE(answer.text.StartsWith(first + usageStart)) << answer.text;
        EXPECT_TRUE(answer.error);
    }
    else if (wanted == "about" || wanted == "full")
    {
        // The answer is the text followed by one newline, which the text functions do not add
        // themselves.
        EXPECT_EQ(answer.text, (wanted == "about" ? AboutText() : FullVersionText()) + "\n");
        EXPECT_FALSE(answer.error);
    }
    else
    {
        EXPECT_EQ(answer.text, "");
    }
}

// The rows also fix an order of precedence: "--help" beside "--bogus" gives the usage, while
// "--bogus" beside "--about" is reported as unknown, so help comes before unknown options and
// those before the version boxes.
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
                             // An option the program does not have is named, with or without a display.
                             TerminalCase{{"--version"}, true, "unknown --version"},
                             TerminalCase{{"--version"}, false, "unknown --version"},
                             TerminalCase{{"-r", "-x", "a.thm"}, true, "unknown -x"},
                             TerminalCase{{"--bogus", "--about"}, false, "unknown --bogus"},
                             // Everything else starts the program, a command line it cannot parse
                             // otherwise too.
                             TerminalCase{{}, false, ""}, TerminalCase{{"a.thm"}, false, ""},
                             TerminalCase{{"a.thm", "b.thm"}, true, ""}, TerminalCase{{"-r", "--type"}, true, ""}));

// Which argument names no option: values given to options and everything after "--" are no options.
TEST(CommandLine, FindsTheArgumentThatNamesNoOption)
{
    const auto unknown = [](std::vector<wxString> args)
    {
        args.insert(args.begin(), wxS("vellumo"));
        return FindUnknownOption(static_cast<int>(args.size()), args.data());
    };
    EXPECT_EQ(unknown({"--version"}), "--version");
    // The first unknown argument is returned: "-r" is known, "-q" is not, and "--bogus" comes too
    // late.
    EXPECT_EQ(unknown({"-r", "-q", "--bogus"}), "-q");
    // Covers values joined to their option, "--file=a.thm" and "-fa.thm", as well as one in an
    // argument of its own, the "1" after "-e".
    EXPECT_EQ(unknown({"--run-multi", "--file=a.thm", "-fa.thm", "-e", "1", "-i", "-m", "--full-version"}), "");
    // Both suspicious words are values here: "-odd.thm" belongs to "-f" and "--bogus" to "--type".
    EXPECT_EQ(unknown({"-f", "-odd.thm", "--type", "--bogus"}), "");
    EXPECT_EQ(unknown({"--", "-x"}), "");
    // A single dash does not count as an option.
    EXPECT_EQ(unknown({"-", "a.thm"}), "");
}

// The usage describes every option it lists, "run-multi" and "enable" too.
TEST(CommandLine, TheUsageDescribesEveryOption)
{
    const wxString args[] = {wxS("vellumo"), wxS("--help")};
    // The count passed must match the array above, program name included.
    const wxString usage = TerminalAnswer(2, args, true).text;
    // The padding and the tab between option and description are part of the expected text.
    EXPECT_TRUE(usage.Contains("--run-multi   \tRun beside a running Vellumo")) << usage;
    EXPECT_TRUE(usage.Contains("--enable=<str>\tAccepted for older command lines")) << usage;
}

TEST(CommandLine, FullVersionHasItsFiveLines)
{
    // The spaces after the revision and at the very end belong to the text, so trimming them would
    // fail this test.
    EXPECT_EQ(FullVersionText(), "Morvane Mobile Communications AB\nVellumo\nVer: 4.16.2.6\nRev: 7559 \n"
                                 "Date: 2010-05-05 15:09:13 +0800 (Wed, 05 May 2010) ");
}

TEST(CommandLine, EmptyValuesStayEmpty)
{
    // An empty argument is still a value, so this parses, unlike the table's "--type" with nothing
    // after it.
    const CCommandLine line = Parse({"--type", "", "--dir", ""});
    ASSERT_TRUE(line.parsed);
    EXPECT_TRUE(line.type.empty());
    EXPECT_TRUE(line.dir.empty());
}
} // namespace
