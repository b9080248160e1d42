// The program end to end under a display: the real executable for start-up and usage, and the driver (the real
// application object under a script of user steps) for opening, saving, dropping and the phone change. Every
// run has a private home folder, so the configuration and temporary folder are the test's own.
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::string kConfig = "/.config/vellumo/vellumo.conf";

class EndToEnd : public ::testing::Test
{
protected:
    std::string Home() const { return m_home.Path(); }
    std::string Config() const { return ReadFileBytes(Home() + kConfig); }
    void WriteConfig(const std::string& text)
    {
        RunTool("mkdir -p '" + Home() + "/.config/vellumo'");
        WriteFileBytes(Home() + kConfig, text);
    }

    // Runs the driver with the script's lines and the program's arguments; answers the transcript.
    std::string Drive(const std::vector<std::string>& steps, const std::string& args = "-r")
    {
        std::string script;
        for (const std::string& step : steps)
            script += step + "\n";
        WriteFileBytes(m_work / "script.txt", script);
        const std::string transcript = m_work / "transcript.txt";
        const int status = RunTool("HOME='" + Home() + "' XDG_CONFIG_HOME= " VELLUMO_DRIVER " '" +
                                   (m_work / "script.txt") + "' '" + transcript + "' " + args + " > '" +
                                   (m_work / "driver.out") + "' 2>&1");
        EXPECT_EQ(status, 0) << ReadFileBytes(m_work / "driver.out");
        return ReadFileBytes(transcript);
    }

    std::string Work(const std::string& name) const { return m_work / name; }

    // The theme description inside a theme archive, as GNU tar extracts it.
    std::string ThemeXml(const std::string& archive)
    {
        return CaptureTool("tar -xOf '" + archive + "' --wildcards '*.xml'");
    }

private:
    TempDir m_home;
    TempDir m_work;
};

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST_F(EndToEnd, StartsAndMarksTheInitializationFinished)
{
    const std::string run = "HOME='" + Home() + "' XDG_CONFIG_HOME= " VELLUMO_EXE " -r & pid=$!; "
                            "for i in $(seq 200); do grep -q FinishedInitialization=1 '" + Home() + kConfig +
                            "' 2>/dev/null && break; sleep 0.1; done; kill $pid; wait $pid";
    RunTool(run);
    EXPECT_TRUE(Contains(Config(), "FinishedInitialization=1")) << Config();
    EXPECT_TRUE(Contains(Config(), "KeepFamilyProperties=0"));
    EXPECT_TRUE(Contains(Config(), "PhoneID="));
}

TEST_F(EndToEnd, HelpPrintsTheUsageAndEnds)
{
    const std::string usage = CaptureTool("HOME='" + Home() + "' " VELLUMO_EXE " -r --help -t x 2>&1");
    for (const char* option : {"--help", "Show this help", "--about", "--run-multi", "--file", "Open theme file",
                               "--dir", "--type", "--log", "Enable log in file", "--enable"})
        EXPECT_TRUE(Contains(usage, option)) << option << " missing from:\n" << usage;
    for (const char* hidden : {"--icons", "--media-app", "--full-version"})
        EXPECT_FALSE(Contains(usage, hidden)) << hidden;
    EXPECT_FALSE(Contains(Config(), "FinishedInitialization"));
}
} // namespace
