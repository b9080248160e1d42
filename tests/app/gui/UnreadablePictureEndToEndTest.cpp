// ".thm" themes whose pictures do not show (a PNG cut short, an MNG animation, bytes of no picture), opened
// by a person (real pointer and key input, nothing answered for them; see InputSteps.h): one message names
// the file and each picture with why, the theme stays open, and Save As writes the pictures back as the file
// held them. Pictures go to the suite's build folder under "screenshots/".
#include "DriverTest.h"

#include "support/PngBuilder.h"

#include <string>
#include <vector>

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

// A ".thm" theme of the Morvane E265 whose second picture is an MNG animation and whose standby picture is
// bytes of no picture under a PNG's name: one message names both and why, and the person's Save As writes
// both back as the file held them, each named by its element still.
TEST_F(UnreadablePictureAsAPerson, MembersOfNoKindReadAreNamedOnceAndSaveAsKeepsThem)
{
    WriteConfig("[Default]\nPhoneID=33\nStartupMode=2\n");
    const std::string folder = Work("kinds");
    RunTool("mkdir -p '" + folder + "'");
    const std::vector<unsigned char> animation = MngOf(4, 4);
    const std::string mng(animation.begin(), animation.end());
    std::string noise(3000, '\0');
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    WriteFileBytes(folder + "/pic.mng", mng);
    WriteFileBytes(folder + "/noise.png", noise);
    WriteFileBytes(folder + "/Theme.xml",
                   "<?xml version=\"1.0\"?>\n<Morvane_theme version=\"4.0\">"
                   "<Secondary_image Source=\"pic.mng\"/><Standby_image Source=\"noise.png\"/>"
                   "</Morvane_theme>\n");
    const std::string theme = Work("kinds.thm");
    ASSERT_EQ(RunTool("tar --format=ustar --owner='Morvane+ACA-E265:0' --group=0 -cf '" + theme + "' -C '" +
                      folder + "' Theme.xml pic.mng noise.png"),
              0);
    const std::string opened = ReadFileBytes(theme);
    const std::string saved = Work("kept.thm");

    std::vector<std::string> steps =
        Join({"person", "timelimit 120", "wait frame", "click tool open"}, ChooseFile(theme));
    steps = Join(steps, {"wait dialog Morvane Vellumo", "read", Shot("unreadable-kinds"), "click label OK",
                         "wait frame", "click tool saveas"});
    steps = Join(Join(steps, ChooseFile(saved)), {"wait title Morvane Vellumo - kept.thm", "quit"});
    const std::string transcript = Drive(steps);
    // A second message would stand between the first one's OK and the frame alone.
    ExpectEveryStepReached(transcript);
    const std::string message = LineAfter(transcript, "read ");
    EXPECT_TRUE(Contains(message, "kinds.thm")) << transcript;
    EXPECT_TRUE(Contains(message, "'pic.mng' is of a kind of picture that Vellumo cannot read."))
        << transcript;
    EXPECT_TRUE(Contains(message, "'noise.png' is damaged or cut short.")) << transcript;
    EXPECT_EQ(ReadFileBytes(theme), opened) << "opening changed the file";

    EXPECT_EQ(CaptureTool("tar -tf '" + saved + "'"), "Theme.xml\npic.mng\nnoise.png\n");
    EXPECT_TRUE(CaptureTool("tar -xOf '" + saved + "' pic.mng") == mng) << "the MNG as the file held it";
    EXPECT_TRUE(CaptureTool("tar -xOf '" + saved + "' noise.png") == noise)
        << "the bytes as the file held them";
    const std::string description = CaptureTool("tar -xOf '" + saved + "' Theme.xml");
    EXPECT_TRUE(Contains(description, "<Secondary_image Source=\"pic.mng\"/>")) << description;
    EXPECT_TRUE(Contains(description, "<Standby_image Source=\"noise.png\"/>")) << description;
}
