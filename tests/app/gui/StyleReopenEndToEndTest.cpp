// A style chosen on the basic editor's Style tab as a person chooses it (real pointer and key input, nothing
// answered for the person; see InputSteps.h), the theme saved, a new theme made and the file opened again:
// the Style tab shows the style the file wears, and saving again writes that style's pictures. The pictures
// go to the suite's build folder under "screenshots/".
#include "DriverTest.h"

#include <string>
#include <vector>

namespace
{
struct StyleCase
{
    const char* config;
    const char* model; // for the pictures' names
    const char* extension;
    const char* style; // the label of the style chosen
};

const StyleCase kStyleCases[] = {
    // ".cab": the model that always wears a style, "ZORV" at first.
    {"[Default]\nPhoneID=124\nStartupMode=1\n", "brenn", "cab", "Simple"},
    // ".thm" of theme version 4.7 and of 4.9.
    {"[Default]\nPhoneID=101\nStartupMode=1\n", "j605", "thm", "Tech"},
    {"[Default]\nPhoneID=128\nStartupMode=1\n", "l740", "thm", "Tech"},
    {"[Default]\nPhoneID=101\nStartupMode=1\n", "j605", "thm", "Rounded"},
    // ".tdf", whose style writes a picture under a tag that holds "%".
    {"[Default]\nPhoneID=125\nStartupMode=1\nDontShowTdfWarning=1\n", "pellor", "tdf", "Multi"},
};

class StyleReopenAsAPerson : public DriverTest, public ::testing::WithParamInterface<StyleCase>
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }

    // The save ends with the theme under its new name, without a word: the program's own styles give colours
    // the phone accepts.
    static std::vector<std::string> Saved(const std::string& title) { return {"wait title " + title}; }

    std::string ShotName(const std::string& what) const
    {
        return std::string("style-") + GetParam().model + "-" + GetParam().style + "-" + what;
    }
};
} // namespace

TEST_P(StyleReopenAsAPerson, ReopensTheFileWithTheStyleItWasSavedWith)
{
    const StyleCase& c = GetParam();
    WriteConfig(c.config);
    // No name in the work folder starts as another does: the file dialog would offer to complete it.
    RunTool("mkdir -p '" + Work("early") + "' '" + Work("late") + "'");
    const std::string name = std::string("Styled.") + c.extension;
    const std::string one = Work("early/" + name);
    const std::string two = Work("late/" + name);
    const std::string title = "Morvane Vellumo - " + name;

    std::vector<std::string> steps = {"person",
                                      "timelimit 150",
                                      "wait frame",
                                      "click tab Style",
                                      "click label " + std::string(c.style),
                                      "wait frame",
                                      "styleshown",
                                      Shot(ShotName("chosen")),
                                      "click tool saveas"};
    steps = Join(Join(steps, ChooseFile(one)), Saved(title));
    steps = Join(
        steps, {"click tool new", "wait title Morvane Vellumo - unnamed2", "wait frame", "click tool open"});
    steps = Join(Join(steps, ChooseFile(one)), {"wait title " + title, "wait frame"});
    // The advanced editor shows after an open where the model has one: the person switches back.
    if (std::string(c.extension) != "cab")
        steps = Join(steps, {"wait editor 1", "click tool mode", "wait editor 0"});
    steps = Join(steps, {"click tab Style", "wait frame", "styleshown", Shot(ShotName("reopened")),
                         "click tool saveas"});
    steps = Join(Join(Join(steps, ChooseFile(two)), Saved(title)), {"quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    const std::string shown = "styleshown " + std::string(c.style);
    const size_t chosen = transcript.find(shown);
    ASSERT_NE(chosen, std::string::npos) << transcript;
    EXPECT_NE(transcript.find(shown, chosen + 1), std::string::npos) << "reopened without its style\n"
                                                                     << transcript;
    // The second save writes the same theme: the same file for the same pictures (each once: the first of a
    // name serves every property the first save wrote it for).
    if (std::string(c.extension) == "cab")
    {
        EXPECT_EQ(CaptureTool("cabextract -l '" + two + "' | grep -o '[a-z]*-[a-z]*\\.png' | sort -u"),
                  CaptureTool("cabextract -l '" + one + "' | grep -o '[a-z]*-[a-z]*\\.png' | sort -u"));
        EXPECT_TRUE(Contains(CaptureTool("cabextract -l '" + two + "'"), "simple-bar.png"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFormatWithAStyle, StyleReopenAsAPerson, ::testing::ValuesIn(kStyleCases),
                         [](const ::testing::TestParamInfo<StyleCase>& info)
                         { return std::string(info.param.model) + "_" + info.param.style; });
