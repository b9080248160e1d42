// A ".thm" theme whose standby picture is a PNG cut short, opened by a person (real pointer and key input,
// nothing answered for them; see InputSteps.h): the message names the file and the picture, the theme stays
// open, and after a change of colour Save As writes the picture back as the file held it. Pictures go to the
// suite's build folder under "screenshots/".
#include "DriverTest.h"

#include <string>

namespace
{
// The Morvane F300, with the advanced editor.
const char* const kF300Config = "[Default]\nPhoneID=40\nStartupMode=2\n";

class UnreadablePictureAsAPerson : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }
};
} // namespace

TEST_F(UnreadablePictureAsAPerson, IsNamedOnOpeningAndSavedBackUnchanged)
{
    // A picture of the phone's size made by the program, then cut in half.
    WriteConfig(kF300Config);
    const std::string whole = ReadFileBytes(WriteDawnPicture());
    ASSERT_GT(whole.size(), 100u);
    const std::string folder = Work("theme");
    RunTool("mkdir -p '" + folder + "'");
    const std::string cut = whole.substr(0, whole.size() / 2);
    WriteFileBytes(folder + "/standby.png", cut);
    WriteFileBytes(folder + "/Theme.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Morvane_theme version=\"4.1\">"
                                          "<Standby_image Source=\"standby.png\"/></Morvane_theme>\n");
    const std::string theme = Work("cut.thm");
    ASSERT_EQ(RunTool("tar --format=ustar --owner='Morvane+ACA-F300:0' --group=0 -cf '" + theme + "' -C '" +
                      folder + "' Theme.xml standby.png"),
              0);
    const std::string opened = ReadFileBytes(theme);

    std::vector<std::string> steps = Join({"person", "timelimit 120", "wait frame", "click tool open"}, ChooseFile(theme));
    steps = Join(steps, {"wait dialog Morvane Vellumo", "read", Shot("unreadable-picture"), "click label OK",
                         "wait frame", "title", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    const std::string message = LineAfter(transcript, "read ");
    EXPECT_TRUE(Contains(message, "cut.thm")) << transcript;
    EXPECT_TRUE(Contains(message, "'standby.png' is damaged or cut short.")) << transcript;
    EXPECT_TRUE(Contains(transcript.substr(transcript.find("step click label OK")), "title Morvane Vellumo - cut.thm"))
        << "the theme stays open:\n" << transcript;
    EXPECT_EQ(ReadFileBytes(theme), opened) << "opening changed the file";

    const std::string saved = Work("recoloured.thm");
    const std::string changed =
        Drive({"open " + theme, "colour 0 0 112233", "saveas " + saved, "image Standby_image", "quit"});
    ExpectEveryStepReached(changed);
    EXPECT_TRUE(Contains(changed, "title Morvane Vellumo - recoloured.thm")) << changed;
    EXPECT_EQ(CaptureTool("tar -xOf '" + saved + "' standby.png"), cut) << "the picture as the file held it";
    EXPECT_TRUE(Contains(CaptureTool("tar -xOf '" + saved + "' Theme.xml"), "0x112233"));
}
