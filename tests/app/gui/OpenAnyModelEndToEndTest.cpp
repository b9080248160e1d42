// Theme files of another phone model opened as a person opens them (real pointer and key input, nothing
// answered for the person; see InputSteps.h): File > Open and the tool bar's Open offer a file that the
// current model cannot read to its own model, as the file history does; a file of the current format made
// for another model is converted into a new theme of the current model that has no file yet; a damaged file
// of another model leaves the theme on screen as it was, and Save As writes only the format the phone takes.
// The pictures go to the suite's build folder under "screenshots/".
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

// A damaged file of another model, a ".cab" and a ".tdf" each cut in half, opened on the J605 while its
// theme has changes the person chose not to save: the program says it cannot open the file, and the theme on
// screen is still there as it was, its model, its name, its modified mark and its content.
TEST_F(OpenAnyModelAsAPerson, ADamagedFileOfAnotherModelLeavesTheThemeAsItWas)
{
    const std::string brenn = Work("Brenn whole.cab");
    const std::string pellor = Work("Pellor whole.tdf");
    SaveNewTheme(124, brenn);
    WriteConfig("[Default]\nPhoneID=125\nStartupMode=2\nDontShowTdfWarning=1\n");
    ASSERT_TRUE(Contains(Drive({"saveas " + pellor, "quit"}), "title Morvane Vellumo - Pellor whole.tdf"));
    const std::string halfCab = Work("Brenn half.cab");
    const std::string halfTdf = Work("Pellor half.tdf");
    for (const auto& [whole, half] : {std::pair{brenn, halfCab}, std::pair{pellor, halfTdf}})
    {
        const std::string bytes = ReadFileBytes(whole);
        WriteFileBytes(half, bytes.substr(0, bytes.size() / 2));
    }

    WriteConfig(kJ605Config);
    // The author's first name is typed into the J605's theme, and Tab takes it into the theme.
    std::vector<std::string> steps = {"person",       "timelimit 200", "wait frame", "click tab Author",
                                      "wait text First Name", "click field 0", "type Ada", "key Tab",
                                      "wait title Morvane Vellumo - unnamed1*", "key Ctrl+o"};
    // File > Open (Control+O) asks once the file is chosen, the tool bar's Open before.
    const std::vector<std::string> failed = {"wait text could not open", "click label OK", "wait frame",
                                             "wait title Morvane Vellumo - unnamed1*",
                                             "wait phone Morvane J605", "wait field 0 Ada"};
    steps = Join(Join(Join(steps, ChooseFile(halfCab)), {"wait dialog Vellumo", "click label No"}), failed);
    steps = Join(Join(Join(steps, {Shot("open-damaged-other-model"), "click tool open", "wait dialog Vellumo",
                                   "click label No"}),
                      ChooseFile(halfTdf)),
                 failed);
    steps = Join(steps, {"click tool new", "wait dialog Vellumo", "click label No",
                         "wait title Morvane Vellumo - unnamed2", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(Config(), "PhoneID=101")) << Config();
}

// Save As with a name that asks for a format the J605 does not take (a ".utz") says which format it takes
// before anything is written, and writes nothing; a name with the J605's own ending in capitals is saved in
// that format.
TEST_F(OpenAnyModelAsAPerson, SaveAsWritesOnlyAFormatThePhoneTakes)
{
    WriteConfig(kJ605Config);
    const std::string wrong = Work("Ferns.utz");
    const std::string right = Work("Ferns.THM");
    std::vector<std::string> steps = {"person", "timelimit 150", "wait frame", "click tool saveas"};
    steps = Join(Join(steps, ChooseFile(wrong)),
                 {"wait text takes .thm themes only", Shot("save-as-format-not-taken"), "read",
                  "click label OK", "wait frame", "title", "click tool saveas"});
    steps = Join(Join(steps, ChooseFile(right)), {"wait title Morvane Vellumo - Ferns.THM", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "'Ferns.utz' was not saved: the Morvane J605 takes .thm themes only. End "
                                     "the name with .thm, or give it no ending."))
        << transcript;
    EXPECT_EQ(LineAfter(transcript.substr(transcript.find("step title")), "title "), "Morvane Vellumo - unnamed1")
        << transcript;
    EXPECT_NE(RunTool("test -e '" + wrong + "'"), 0) << "nothing was written";
    EXPECT_TRUE(Contains(CaptureTool("tar -tvf '" + right + "'"), "J605")) << transcript;
}
