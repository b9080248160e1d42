// The keyboard as a person uses it (real key input, nothing answered for the person; see InputSteps.h): the
// menu's accelerators and mnemonics work from the program's text fields as from everywhere else, and every
// stop of Tab is a control a person sees and names, marked. The pictures go to the suite's build folder under
// "screenshots/".
#include "DriverTest.h"

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace
{
// J605, a ".thm" model of theme version 4.7, with the advanced editor.
const char* const kAuthorModelConfig = "[Default]\nPhoneID=101\nStartupMode=2\n";

class KeyboardAsAPerson : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }

    // Each focus the transcript records: its kind and name, and how many pixels of the focus mark it showed.
    static std::vector<std::pair<std::string, int>> Stops(const std::string& transcript)
    {
        static const std::regex focus("\nfocus (.*) mark ([0-9]+)\n");
        std::vector<std::pair<std::string, int>> stops;
        for (auto m = std::sregex_iterator(transcript.begin(), transcript.end(), focus);
             m != std::sregex_iterator(); ++m)
            stops.emplace_back((*m)[1], std::stoi((*m)[2]));
        return stops;
    }
};
} // namespace

// In the Author fields, Alt+F opens the File menu and types nothing, Control+Q ends the program (asking first
// about the name typed); typing, capitals, and copying and pasting with the keys work as ever.
TEST_F(KeyboardAsAPerson, TheMenuKeysWorkFromATextField)
{
    WriteConfig(kAuthorModelConfig);
    const std::string transcript = Drive(
        {"person", "timelimit 150", "wait frame", "click tab Author", "wait text First Name", "click field 0",
         "type Ada Lovelace", "keyboard Ctrl+a", "keyboard Ctrl+c", "click field 1", "keyboard Ctrl+v",
         "wait field 1 Ada Lovelace", "keyboard Alt+f", "wait menu", Shot("menu-from-field"), "keyboard Escape",
         "wait field 1 Ada Lovelace", "wait title Morvane Vellumo - unnamed1*", "keyboard Ctrl+q",
         "wait dialog Vellumo", "click label No"});
    // Every step reached: the pasted name has no "f" in it, and the question came before the program ended.
    ExpectEveryStepReached(transcript);
}

// Select mode starts on its first choice; Tab then reaches the second choice, the check box and the first
// choice again, each named by what it says and marked.
TEST_F(KeyboardAsAPerson, SelectModeStopsAtItsChoicesAndItsCheckBox)
{
    WriteConfig("[Default]\nPhoneID=101\n");
    std::vector<std::string> steps = {"person", "timelimit 150", "wait dialog Morvane Vellumo", "focus"};
    for (int i = 0; i < 4; ++i)
        steps = Join(steps, {"key Tab", "focus"});
    steps = Join(steps, {Shot("select-mode-tab"), "key Return", "wait frame", "wait editor 1", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    const std::string wizard = "button 'Create your theme using the wizard.'";
    const std::string editor = "button 'Edit your theme in advanced mode with full control of all elements.'";
    const std::string box = "checkbox 'Always start up in this mode'";
    const std::vector<std::pair<std::string, int>> stops = Stops(transcript);
    ASSERT_EQ(stops.size(), 5u) << transcript;
    EXPECT_EQ(stops[0].first, wizard) << "the keyboard starts on the first choice";
    const std::vector<std::string> tabbed = {editor, box, wizard, editor};
    for (size_t i = 0; i < tabbed.size(); ++i)
    {
        EXPECT_EQ(stops[i + 1].first, tabbed[i]) << transcript;
        EXPECT_GT(stops[i + 1].second, 20) << "marked: " << tabbed[i];
    }
}

// The colour picker starts at its top, on its tabs, and Tab runs down its fields to OK and Cancel and round to
// the tabs again: no stop on the title bar's close button or the fields' arrows, which have no name.
TEST_F(KeyboardAsAPerson, TheColourPickerStopsAtItsNamedControlsFromTheTopDown)
{
    WriteConfig(kAuthorModelConfig);
    std::vector<std::string> steps = {"person",     "timelimit 150", "wait frame", "click tab Highlights",
                                      "wait notext First Name", "click swatch 2 0", "wait dialog Color Picker",
                                      "focus"};
    for (int i = 0; i < 6; ++i)
        steps = Join(steps, {"key Tab", "focus", Shot("colour-picker-tab-" + std::to_string(i))});
    steps = Join(steps, {"key Escape", "wait frame", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    const std::vector<std::pair<std::string, int>> stops = Stops(transcript);
    std::vector<std::string> names;
    for (const auto& stop : stops)
        names.push_back(stop.first);
    EXPECT_EQ(names, (std::vector<std::string>{"tabs 'Color Wheel'", "field 'H'", "field 'S'", "field 'B'",
                                               "button 'OK'", "button 'Cancel'", "tabs 'Color Wheel'"}))
        << transcript;
    // The skinned buttons draw the mark; the desktop's own tabs and fields show their own.
    for (const auto& [name, mark] : stops)
    {
        if (name.rfind("button", 0) == 0)
        {
            EXPECT_GT(mark, 20) << name;
        }
    }
}

// A name typed into the Author fields and the program ended at once, the field never left: the end asks about
// the name, and Yes saves the theme with it.
TEST_F(KeyboardAsAPerson, ANameTypedAndNotLeftIsAskedAboutAtTheEndAndSaved)
{
    WriteConfig(kAuthorModelConfig);
    const std::string theme = Work("Typed.thm");
    std::vector<std::string> steps = {"person",       "timelimit 150", "wait frame", "click tab Author",
                                      "wait text First Name", "click field 0", "type Ada", "keyboard Ctrl+q",
                                      "wait dialog Vellumo",  Shot("typed-name-at-end"), "click label Yes"};
    std::string transcript = Drive(Join(steps, ChooseFile(theme)));
    ExpectEveryStepReached(transcript);
    ASSERT_TRUE(std::filesystem::exists(theme)) << transcript;

    WriteConfig(kAuthorModelConfig);
    transcript = Drive({"person", "timelimit 150", "wait title Morvane Vellumo - Typed.thm", "wait frame",
                        "click tab Author", "wait field 0 Ada", "quit"},
                       "-r '" + theme + "'");
    ExpectEveryStepReached(transcript);
}
