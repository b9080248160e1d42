// ".tsk" themes of the Windows Mobile model as a person uses them (real pointer and key input, nothing
// answered for the person; see InputSteps.h): a colour changed through its picker, the theme saved, opened
// again and saved once more; a damaged file refused while the theme on screen stays as it was. The pictures
// go to the suite's build folder under "screenshots/".
#include "DriverTest.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

namespace
{
// The ".tsk" model, with the advanced editor.
const char* const kTskConfig = "[Default]\nPhoneID=108\nStartupMode=2\n";
// The first colour of the "Today" page (its text, tag "4") after the picker: pure red.
const std::string kShownRed = "shown Today Text (part -1) #FF0000";

wxImage Picture(const std::string& jpeg)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxInitAllImageHandlers();
    wxMemoryInputStream in(jpeg.data(), jpeg.size());
    return wxImage(in, wxBITMAP_TYPE_JPEG);
}

class TskAsAPerson : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }

    // The first colour of the "Today" page made pure red in its picker: hue, saturation and brightness typed
    // over the picker's numbers.
    static std::vector<std::string> PickRed()
    {
        std::vector<std::string> steps = {"click tab Today", "click swatch 0 0", "wait dialog Color Picker"};
        const char* const hsb[] = {"0", "100", "100"};
        for (int field = 0; field < 3; ++field)
            steps = Join(steps, {"click field " + std::to_string(field), "key End", "key BackSpace 4",
                                 std::string("type ") + hsb[field], "key Tab"});
        return Join(steps, {"click id 5100", "wait frame"});
    }

    void ExpectSameTheme(const std::string& one, const std::string& two)
    {
        const std::string setup = CabinetMember(one, "Harbour0.000");
        EXPECT_FALSE(setup.empty());
        EXPECT_EQ(CabinetMember(two, "Harbour0.000"), setup);
        // The wallpapers opened are saved as the file held them, byte for byte.
        for (const char* wallpaper : {"tdywater.001", "0stwater.002"})
        {
            EXPECT_EQ(Picture(CabinetMember(one, wallpaper)).GetSize(), wxSize(240, 400)) << wallpaper;
            EXPECT_TRUE(CabinetMember(two, wallpaper) == CabinetMember(one, wallpaper)) << wallpaper;
        }
    }

    // A theme with a red colour saved at early/Harbour.tsk by a person.
    std::string SavedTheme(const std::string& shot = std::string())
    {
        WriteConfig(kTskConfig);
        // No name in the work folder starts as another does: the file dialog would offer to complete it.
        RunTool("mkdir -p '" + Work("early") + "'");
        const std::string path = Work("early/Harbour.tsk");
        std::vector<std::string> steps = Join({"person", "timelimit 120", "wait frame"}, PickRed());
        if (!shot.empty())
            steps.push_back(Shot(shot));
        steps = Join(Join(Join(steps, {"shown 0 0", "click tool saveas"}), ChooseFile(path)),
                     {"wait title Morvane Vellumo - Harbour.tsk", "quit"});
        const std::string transcript = Drive(steps);
        ExpectEveryStepReached(transcript);
        EXPECT_TRUE(Contains(transcript, kShownRed)) << transcript;
        return path;
    }
};
} // namespace

TEST_F(TskAsAPerson, ChangesAColourSavesATskThemeAndOpensItAgainTheSame)
{
    const std::string one = SavedTheme("tsk-red-picked");
    const std::string listing = CaptureTool("cabextract -l '" + one + "' 2>&1");
    for (const char* member : {"Harbour0.000", "tdywater.001", "0stwater.002"})
        EXPECT_TRUE(Contains(listing, member)) << listing;
    EXPECT_EQ(RunTool("cabextract -q -t '" + one + "' >/dev/null 2>&1"), 0) << listing;

    // Opened again with the tool bar's Open and saved under the same name in another folder.
    RunTool("mkdir -p '" + Work("late") + "'");
    const std::string two = Work("late/Harbour.tsk");
    std::vector<std::string> steps =
        Join({"person", "timelimit 120", "wait frame", "click tool open"}, ChooseFile(one));
    steps = Join(steps, {"wait title Morvane Vellumo - Harbour.tsk", "wait frame", "click tab Today",
                         "shown 0 0", Shot("tsk-reopened"), "click tool saveas"});
    steps = Join(Join(steps, ChooseFile(two)), {"wait frame", "quit"});
    WriteConfig(kTskConfig);
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, kShownRed)) << transcript;
    ExpectSameTheme(one, two);
}

TEST_F(TskAsAPerson, ADamagedTskFileIsReportedAndTheThemeOnScreenStays)
{
    const std::string one = SavedTheme();
    const std::string bad = Work("broken.tsk");
    const std::string bytes = ReadFileBytes(one);
    WriteFileBytes(bad, bytes.substr(0, bytes.size() / 2));
    RunTool("mkdir -p '" + Work("late") + "'");
    const std::string after = Work("late/Harbour.tsk");
    std::vector<std::string> steps =
        Join({"person", "timelimit 120", "wait frame", "click tool open"}, ChooseFile(one));
    steps = Join(steps, {"wait title Morvane Vellumo - Harbour.tsk", "wait frame", "click tool open"});
    steps = Join(Join(steps, ChooseFile(bad)),
                 {"wait dialog Morvane Vellumo", Shot("tsk-damaged"), "click label OK", "wait frame", "title",
                  "click tab Today", "shown 0 0", "click tool saveas"});
    steps = Join(Join(steps, ChooseFile(after)), {"wait frame", "quit"});
    WriteConfig(kTskConfig);
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    // The open was refused: the document keeps its name and the theme its colour.
    const std::string afterRefusal = transcript.substr(transcript.find("step click label OK"));
    EXPECT_TRUE(Contains(afterRefusal, "title Morvane Vellumo - Harbour.tsk")) << transcript;
    EXPECT_TRUE(Contains(afterRefusal, kShownRed)) << transcript;
    ExpectSameTheme(one, after);
}
