// ".utz" themes of a Kelto smartphone as a person uses them (real pointer and key input, nothing answered for
// the person; see InputSteps.h): a theme whose multi-bitmap files a phone made, opened and saved at once,
// holds them byte for byte. The pictures go to the suite's build folder under "screenshots/".
#include "DriverTest.h"

#include "support/MbmFixtures.h"

#include <string>
#include <vector>

namespace
{
// The unversioned ".utz" model of multi-bitmap skins, with the advanced editor.
const char* const kMarrokConfig = "[Default]\nPhoneID=25\nStartupMode=2\n";

class UtzAsAPerson : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }
};
} // namespace

TEST_F(UtzAsAPerson, AThemeOpenedAndSavedAtOnceHoldsTheMultiBitmapFilesThePhoneMade)
{
    // The phone's files: bitmaps of other depths than a rebuild writes, in runs, each with its size in twips.
    MbmBitmap sized{2, 1, 16, 1, 0, Le16(0xF800) + Le16(0x001F)};
    MbmBitmap runs{2, 2, 24, 1, 4, std::string("\x07\x10\x20\x30", 4)};
    MbmBitmap palette{2, 2, 8, 1, 1, "\x07\x2A"};
    for (MbmBitmap* bitmap : {&sized, &runs, &palette})
    {
        bitmap->twipsWidth = 0x10;
        bitmap->twipsHeight = 0x08;
    }
    const std::vector<std::pair<std::string, std::string>> phoneFiles = {
        {"DialogSkin.mbm", MbmFile({sized, runs})},
        {"AppickerSkin.mbm", MbmFile({runs, palette, sized})},
    };

    WriteConfig(kMarrokConfig);
    const std::string one = Work("Harbour.utz");
    const std::string made = Drive({"saveas " + one, "quit"});
    ASSERT_TRUE(Contains(made, "title Morvane Vellumo - Harbour.utz")) << made;
    // The theme is named after the file it was saved as, though the document had another name until then.
    EXPECT_TRUE(Contains(CaptureTool("unzip -p '" + one + "' Theme.xml"), "<theme title=\"Harbour\""));
    RunTool("mkdir -p '" + Work("phone") + "'");
    for (const auto& [name, bytes] : phoneFiles)
        WriteFileBytes(Work("phone/" + name), bytes);
    RunTool("cd '" + Work("phone") + "' && zip -q '" + one + "' DialogSkin.mbm AppickerSkin.mbm");

    RunTool("mkdir -p '" + Work("late") + "'");
    const std::string two = Work("late/Harbour.utz");
    std::vector<std::string> steps =
        Join({"person", "timelimit 120", "wait frame", "click tool open"}, ChooseFile(one));
    steps = Join(steps, {"wait title Morvane Vellumo - Harbour.utz", "wait frame", "click tab Dialog",
                         Shot("utz-phone-skins"), "click tool saveas"});
    steps = Join(Join(steps, ChooseFile(two)),
                 {"wait title Morvane Vellumo - Harbour.utz", "wait frame", "quit"});
    WriteConfig(kMarrokConfig);
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    for (const auto& [name, bytes] : phoneFiles)
        EXPECT_TRUE(CaptureTool("unzip -p '" + two + "' " + name) == bytes) << name << "\n" << transcript;
    EXPECT_EQ(CaptureTool("unzip -p '" + two + "' Theme.xml"),
              CaptureTool("unzip -p '" + one + "' Theme.xml"));
}
