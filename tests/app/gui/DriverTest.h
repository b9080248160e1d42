#pragma once

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/colour.h>

#include <string>
#include <vector>

// A test that runs the end-to-end driver (the real application object under a script of user steps) with a
// private home folder, so the configuration and temporary folder are the test's own.
class DriverTest : public ::testing::Test
{
protected:
    std::string Home() const { return m_home.Path(); }
    std::string Work(const std::string& name) const { return m_work / name; }
    std::string ConfigPath() const;
    std::string Config() const;
    void WriteConfig(const std::string& text);

    // No two clicks of the run pair into a double click, however soon one follows another on the same place:
    // the toolkit's double-click time in the desktop settings of the home folder is none.
    void KeepClicksSingle();

    // A picture of a 240 x 320 screen's own size, so that no cropping is asked for (a dawn sky), as
    // Work("dawn.png"); answers its path.
    std::string WriteDawnPicture();
    // An SVG picture that shows a PNG whose header declares 20000 x 20000 pixels, past what the program takes.
    static std::string HugeSvgPicture();

    // How many pixels of the PNG picture have the colour; -1 when it does not load.
    static long CountPixels(const std::string& png, const wxColour& colour);
    // How many pixels of two PNG pictures of one size differ by more than by in a channel; -1 when either
    // does not load or their sizes differ.
    static long CountPixelsApart(const std::string& one, const std::string& two, int by);

    // Runs the driver with the script's lines and the program's arguments; answers the transcript. The shell
    // runs setup (such as limits) first, in the driver's own process.
    std::string Drive(const std::vector<std::string>& steps, const std::string& args = "-r",
                      const std::string& setup = "");
    // The same run, for a test that expects it to fail: the driver's exit status, and the transcript.
    int DriveForStatus(const std::vector<std::string>& steps, std::string* transcript);

    // The steps, then more.
    static std::vector<std::string> Join(std::vector<std::string> steps, const std::vector<std::string>& more)
    {
        steps.insert(steps.end(), more.begin(), more.end());
        return steps;
    }
    // In the desktop's file dialog the person types the path over the name it offers and presses Return.
    static std::vector<std::string> ChooseFile(const std::string& path)
    {
        return {"choose " + path};
    }
    // The step that takes a picture of the screen into the suite's "screenshots/" folder.
    static std::string Shot(const std::string& name) { return "shot screenshots/" + name + ".png"; }
    // Nothing the person reached for was missing, and nothing they waited for failed to come.
    static void ExpectEveryStepReached(const std::string& transcript)
    {
        for (const char* failure : {"waited in vain", "nothing to click", "scroll: no", "aborted"})
            EXPECT_FALSE(Contains(transcript, failure)) << failure << " in\n" << transcript;
    }
    // A member of a cabinet, as cabextract extracts it.
    static std::string CabinetMember(const std::string& cabinet, const std::string& name);

    static bool Contains(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
    // The rest of the transcript's first line that starts with prefix; empty when there is none.
    static std::string LineAfter(const std::string& transcript, const std::string& prefix);

private:
    int RunDriver(const std::vector<std::string>& steps, const std::string& args, const std::string& setup,
                  std::string* transcript);

    TempDir m_home;
    TempDir m_work;
};
