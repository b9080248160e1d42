// The basic editor end to end: the program starts in the basic editor, a picture chosen on its Background tab
// goes into the theme and is saved with it, and a style chosen on its Style tab is applied. Each driver run
// takes at most one screenshot: the screen is read once per run.
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <string>
#include <vector>

namespace
{
// A ".thm" model with real preview screens and a 240 x 320 screen.
const char* const kBasicEditorModelConfig = "[Default]\nPhoneID=23\nStartupMode=2\n";

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class BasicEditorEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RunTool("mkdir -p '" + m_home.Path() + "/.config/vellumo'");
        WriteFileBytes(m_home / ".config/vellumo/vellumo.conf", kBasicEditorModelConfig);
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
    }

    std::string Drive(std::vector<std::string> steps)
    {
        steps.push_back("quit");
        std::string script;
        for (const std::string& step : steps)
            script += step + "\n";
        WriteFileBytes(m_work / "script.txt", script);
        const std::string transcript = m_work / "transcript.txt";
        const int status = RunTool("HOME='" + m_home.Path() + "' XDG_CONFIG_HOME= " VELLUMO_DRIVER " '" +
                                   (m_work / "script.txt") + "' '" + transcript + "' -r > '" +
                                   (m_work / "driver.out") + "' 2>&1");
        EXPECT_EQ(status, 0) << ReadFileBytes(m_work / "driver.out");
        return ReadFileBytes(transcript);
    }

    // A picture of the screen's own size, so that no cropping is asked for: a dawn sky.
    std::string WritePicture()
    {
        wxImage picture(240, 320);
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 240; ++x)
                picture.SetRGB(x, y, 250 - y / 3, 120 + y / 4, 90 + y / 3);
        const std::string path = m_work / "dawn.png";
        EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }

    TempDir m_home;
    TempDir m_work;
};
} // namespace

TEST_F(BasicEditorEndToEnd, ABackgroundPickedOnItsTabIsSavedWithTheTheme)
{
    const std::string theme = m_work / "dawn.thm";
    const std::string transcript =
        Drive({"editor 0", "background " + WritePicture(), "title", "saveas " + theme});
    EXPECT_FALSE(Has(transcript, "no background picture")) << transcript;
    EXPECT_TRUE(Has(transcript, "Morvane Vellumo - unnamed1*")) << "the picture marks the document\n" << transcript;
    std::string xml;
    EXPECT_EQ(RunTool("tar -xOf '" + theme + "' Theme.xml > '" + (m_work / "Theme.xml") + "'"), 0);
    xml = ReadFileBytes(m_work / "Theme.xml");
    EXPECT_TRUE(Has(xml, "dawn")) << xml;
}

TEST_F(BasicEditorEndToEnd, AStylePickedOnItsTabIsAppliedAndShown)
{
    const std::string shot = m_work / "style.png";
    const std::string transcript = Drive({"editor 0", "style 1", "title", "title", "screenshot " + shot});
    EXPECT_TRUE(Has(transcript, "\nstyle ")) << transcript;
    EXPECT_FALSE(Has(transcript, "no style")) << transcript;
    EXPECT_TRUE(Has(transcript, "saved")) << transcript;
    EXPECT_TRUE(Has(ReadFileBytes(shot).substr(0, 8), "PNG"));
}
