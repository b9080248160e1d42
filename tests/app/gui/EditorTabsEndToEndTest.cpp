// What the editors' windows show, as a person uses them (real pointer and key input; see InputSteps.h): the
// Kelto launchers' tab, the Windows Mobile navigation bar's colour on the previews, and the colour-scheme tab of
// a theme opened again. The pictures go to the suite's build folder under "screenshots/".
#include "DriverTest.h"

#include <regex>
#include <string>
#include <vector>

namespace
{
class EditorTabsAsAPerson : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }

    // The colour panel of the advanced editor's page made pure red in its picker: hue, saturation and
    // brightness typed over the picker's numbers.
    static std::vector<std::string> PickRed(const std::string& tab, const std::string& panel)
    {
        std::vector<std::string> steps = {"click tab " + tab, "click swatch " + panel, "wait dialog Color Picker"};
        const char* const hsb[] = {"0", "100", "100"};
        for (int field = 0; field < 3; ++field)
            steps = Join(steps, {"click field " + std::to_string(field), "key End", "key BackSpace 4",
                                 std::string("type ") + hsb[field], "key Tab"});
        return Join(steps, {"click id 5100", "wait frame"});
    }

    // The colours of the colour-scheme tab's buttons, each "scheme" step's in turn.
    static std::vector<std::string> Schemes(const std::string& transcript)
    {
        std::vector<std::string> schemes;
        const std::regex line("\nscheme( #[0-9A-F]{6}){6}");
        for (auto m = std::sregex_iterator(transcript.begin(), transcript.end(), line); m != std::sregex_iterator();
             ++m)
            schemes.push_back(m->str().substr(8));
        return schemes;
    }
};
} // namespace

// On the Feldan and the Ombris the App launcher tab edits what only the launcher shows: its grid highlight
// among the skin patches and its context text among the skin texts.
TEST_F(EditorTabsAsAPerson, TheKeltoLaunchersTabShowsItsPatchesAndTexts)
{
    for (const char* model : {"59", "98"})
    {
        WriteConfig(std::string("[Default]\nPhoneID=") + model + "\nStartupMode=2\n");
        const std::string transcript = Drive({"person", "timelimit 60", "wait frame", "click tab App launcher",
                                              "read", Shot(std::string("app-launcher-") + model), "quit"});
        ExpectEveryStepReached(transcript);
        const std::string page = LineAfter(transcript, "read ");
        EXPECT_TRUE(Contains(page, "Skin Patches ListBox / GridHighlight")) << model << ": " << page;
        EXPECT_TRUE(Contains(page, "Skin Texts Homescreen / ContextTextClear")) << model << ": " << page;
    }
}

// The Arvast's navigation bars take its Navigation Bar colour on every preview, also once the theme is saved and
// opened again.
TEST_F(EditorTabsAsAPerson, TheArvastNavigationBarColourShowsOnThePreviews)
{
    WriteConfig("[Default]\nPhoneID=108\nStartupMode=2\n");
    RunTool("mkdir -p '" + Work("early") + "'");
    const std::string path = Work("early/Bars.tsk");
    std::vector<std::string> steps = {"person", "timelimit 120", "wait frame", "click tab Preview", "count FF0000"};
    steps = Join(Join(steps, PickRed("Today", "0 2")), {"shown 0 2", "click tab Preview", "count FF0000",
                                                         Shot("arvast-navigation-bar-red"), "click tool saveas"});
    steps = Join(Join(steps, ChooseFile(path)), {"wait title Morvane Vellumo - Bars.tsk", "click tool new",
                                                 "wait title Morvane Vellumo - unnamed2", "wait frame",
                                                 "click tab Preview", "count FF0000", "click tool open"});
    steps = Join(Join(steps, ChooseFile(path)),
                 {"wait title Morvane Vellumo - Bars.tsk", "wait frame", "click tab Preview", "count FF0000", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "shown Navigation Bar (part -1) #FF0000")) << transcript;
    std::vector<long> counts;
    const std::regex count("\ncount FF0000 (\\d+)");
    for (auto m = std::sregex_iterator(transcript.begin(), transcript.end(), count); m != std::sregex_iterator(); ++m)
        counts.push_back(std::stol((*m)[1]));
    ASSERT_EQ(counts.size(), 4u) << transcript;
    EXPECT_EQ(counts[0], 0) << "a new theme's bars are not red";
    // Three previews, two bars each, a row of each bar at least.
    EXPECT_GE(counts[1], 6 * 200) << transcript;
    EXPECT_EQ(counts[2], 0) << "the next new theme's bars are its own again";
    EXPECT_EQ(counts[3], counts[1]) << "opened again, the bars are red as before";
}

// A scheme made on the colour wheel passes the save's colour check; opened again, the colour-scheme tab shows
// that scheme, not a new one, and a drag on the wheel starts from it.
TEST_F(EditorTabsAsAPerson, TheColourSchemeTabOfAnOpenedThemeShowsItsScheme)
{
    WriteConfig("[Default]\nPhoneID=33\nStartupMode=1\n");
    RunTool("mkdir -p '" + Work("early") + "'");
    const std::string path = Work("early/Mine.thm");
    std::vector<std::string> steps = {"person", "timelimit 120", "wait frame", "click tab Colour Scheme", "scheme",
                                      "dragwheel 2 40 -30", "scheme", "click tool saveas"};
    steps = Join(Join(steps, ChooseFile(path)),
                 {"wait title Morvane Vellumo - Mine.thm", "click tool new", "wait title Morvane Vellumo - unnamed2",
                  "wait frame", "click tab Colour Scheme", "scheme", "click tool open"});
    steps = Join(Join(steps, ChooseFile(path)),
                 {"wait title Morvane Vellumo - Mine.thm", "wait frame", "click tool mode", "wait editor 0",
                  "click tab Colour Scheme", "scheme", Shot("colour-scheme-reopened"), "dragwheel 0 -30 30",
                  "scheme", "click tool save", "wait title Morvane Vellumo - Mine.thm", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_FALSE(Contains(transcript, "too similar")) << transcript;
    const std::vector<std::string> schemes = Schemes(transcript);
    ASSERT_EQ(schemes.size(), 5u) << transcript;
    const std::string fresh = schemes[0];
    const std::string made = schemes[1];
    EXPECT_NE(made, fresh) << "the drag changed the scheme";
    EXPECT_EQ(schemes[2], fresh) << "a new theme starts a new scheme";
    EXPECT_EQ(schemes[3], made) << "the opened theme's own scheme";
    // The drag moved the first colour; the others stay the opened theme's.
    EXPECT_NE(schemes[4].substr(0, 8), made.substr(0, 8));
    EXPECT_EQ(schemes[4].substr(8), made.substr(8)) << transcript;
}
