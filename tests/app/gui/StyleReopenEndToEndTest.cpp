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

    // The Style tab's phone screens, one picture each, named after when they are taken.
    std::vector<std::string> PreviewShots(const std::string& when) const
    {
        std::vector<std::string> steps;
        for (int screen = 0; screen < kPreviews; ++screen)
            steps.push_back("previewshot " + std::to_string(screen) + " " + PreviewShot(when, screen));
        return steps;
    }
    std::string PreviewShot(const std::string& when, int screen) const
    {
        return Work(when + "-" + std::to_string(screen) + ".png");
    }

    static constexpr int kPreviews = 3;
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
                                      Shot(ShotName("chosen"))};
    const bool cab = std::string(c.extension) == "cab";
    if (cab)
        steps = Join(steps, PreviewShots("chosen"));
    steps.push_back("click tool saveas");
    steps = Join(Join(steps, ChooseFile(one)), Saved(title));
    steps = Join(
        steps, {"click tool new", "wait title Morvane Vellumo - unnamed2", "wait frame", "click tool open"});
    steps = Join(Join(steps, ChooseFile(one)), {"wait title " + title, "wait frame"});
    // The advanced editor shows after an open where the model has one: the person switches back.
    if (!cab)
        steps = Join(steps, {"wait editor 1", "click tool mode", "wait editor 0"});
    steps = Join(steps, {"click tab Style", "wait frame", "styleshown", Shot(ShotName("reopened"))});
    if (cab)
        steps = Join(steps, PreviewShots("reopened"));
    steps.push_back("click tool saveas");
    steps = Join(Join(Join(steps, ChooseFile(two)), Saved(title)), {"quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    const std::string shown = "styleshown " + std::string(c.style);
    const size_t chosen = transcript.find(shown);
    ASSERT_NE(chosen, std::string::npos) << transcript;
    const size_t reopened = transcript.find(shown, chosen + 1);
    ASSERT_NE(reopened, std::string::npos) << "reopened without its style\n" << transcript;
    if (!cab)
        return;
    // Opening the file changed nothing: the title has no "*", and the screens show what they showed.
    EXPECT_EQ(LineAfter(transcript.substr(reopened), "title "), title) << transcript;
    for (int screen = 0; screen < kPreviews; ++screen)
    {
        // A picture's edge shades a little otherwise where it was coloured before it was stretched, rather
        // than after; a band of another colour differs by far more.
        const long apart =
            CountPixelsApart(PreviewShot("chosen", screen), PreviewShot("reopened", screen), 8);
        EXPECT_GE(apart, 0) << "screen " << screen;
        EXPECT_LE(apart, 200) << "screen " << screen;
    }
    // The second save writes the pictures the first wrote, member for member: the same bytes.
    const std::string pictures = CabinetMember(one, "*.png");
    EXPECT_TRUE(Contains(CaptureTool("cabextract -l '" + two + "'"), "simple-bar.png"));
    EXPECT_FALSE(pictures.empty());
    EXPECT_TRUE(CabinetMember(two, "*.png") == pictures);
}

INSTANTIATE_TEST_SUITE_P(EveryFormatWithAStyle, StyleReopenAsAPerson, ::testing::ValuesIn(kStyleCases),
                         [](const ::testing::TestParamInfo<StyleCase>& info)
                         { return std::string(info.param.model) + "_" + info.param.style; });
