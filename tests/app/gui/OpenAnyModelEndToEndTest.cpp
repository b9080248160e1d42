// Theme files of another phone model opened as a person opens them (real pointer and key input, nothing
// answered for the person; see InputSteps.h): File > Open and the tool bar's Open offer a file that the
// current model cannot read to its own model, as the file history does; a file of the current format made
// for another model is converted into a new theme of the current model that has no file yet. The pictures go
// to the suite's build folder under "screenshots/".
#include "DriverTest.h"

#include <string>
#include <vector>

namespace
{
// J605, a ".thm" model of theme version 4.7, with the advanced editor.
const char* const kJ605Config = "[Default]\nPhoneID=101\nStartupMode=2\n";

class OpenAnyModelAsAPerson : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }

    // A new theme of the model (by its id) saved at path by the driver.
    void SaveNewTheme(int model, const std::string& path)
    {
        WriteConfig("[Default]\nPhoneID=" + std::to_string(model) + "\nStartupMode=2\n");
        const std::string transcript = Drive({"saveas " + path, "quit"});
        ASSERT_TRUE(Contains(transcript, "title Morvane Vellumo - " + path.substr(path.rfind('/') + 1)))
            << transcript;
    }
};
} // namespace

// A Feldan ".utz" theme chosen with File > Open (Control+O) and with the tool bar's Open on the J605: both
// change to the Feldan and open it, as its entry in the file history does.
TEST_F(OpenAnyModelAsAPerson, AFileOfAnotherFormatOpensOnItsOwnModel)
{
    const std::string feldan = Work("Feldan test.utz");
    SaveNewTheme(59, feldan);
    WriteConfig(kJ605Config);
    std::vector<std::string> steps = {"person", "timelimit 150", "wait frame", "key Ctrl+o"};
    steps = Join(Join(steps, ChooseFile(feldan)),
                 {"wait phone Morvane Feldan", "wait title Morvane Vellumo - Feldan test.utz", "wait frame",
                  Shot("open-other-format"), "quit"});
    std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_FALSE(Contains(transcript, "not a theme")) << transcript;

    WriteConfig(kJ605Config);
    steps = Join({"person", "timelimit 150", "wait frame", "click tool open"}, ChooseFile(feldan));
    steps =
        Join(steps, {"wait phone Morvane Feldan", "wait title Morvane Vellumo - Feldan test.utz", "quit"});
    transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_FALSE(Contains(transcript, "not a theme")) << transcript;
}

// An L740 ".thm" theme opened on the J605 is converted, as the version question says (the elements the
// J605 does not know are left out); the converted theme is a new one: it carries no file name, and saving it
// asks where to write, leaving the L740's file as it was.
TEST_F(OpenAnyModelAsAPerson, AFileOfAnotherModelInTheCurrentFormatIsConvertedIntoANewTheme)
{
    const std::string l740 = Work("L740 tech.thm");
    SaveNewTheme(128, l740);
    const std::string before = ReadFileBytes(l740);
    RunTool("mkdir -p '" + Work("converted") + "'");
    const std::string converted = Work("converted/J605 tech.thm");
    WriteConfig(kJ605Config);
    std::vector<std::string> steps = {"person", "timelimit 150", "wait frame", "click tool open"};
    steps = Join(Join(steps, ChooseFile(l740)),
                 {"wait dialog Theme Version Conflict", Shot("open-converted-question"), "click label OK",
                  "wait dialog Morvane Vellumo", "wait text unknown to this theme version", "click label No",
                  "wait frame", "title", Shot("open-converted"), "key Ctrl+s"});
    steps = Join(Join(steps, ChooseFile(converted)),
                 {"wait title Morvane Vellumo - J605 tech.thm", "history", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    const std::string title = LineAfter(transcript.substr(transcript.find("step title")), "title ");
    EXPECT_EQ(title, "Morvane Vellumo - unnamed2*") << transcript;
    EXPECT_EQ(ReadFileBytes(l740), before) << "the L740's file is not written";
    EXPECT_TRUE(Contains(CaptureTool("tar -tvf '" + converted + "'"), "J605")) << transcript;
    EXPECT_EQ(LineAfter(transcript, "history "), "&1 " + converted) << transcript;
}
