// The basic editor end to end: the program starts in the basic editor, a picture chosen on its Background tab
// goes into the theme and is saved with it, and a style chosen on its Style tab is applied.
#include "DriverTest.h"

#include <string>
#include <vector>

namespace
{
// A ".thm" model with real preview screens and a 240 x 320 screen.
const char* const kBasicEditorModelConfig = "[Default]\nPhoneID=23\nStartupMode=2\n";

class BasicEditorEndToEnd : public DriverTest
{
protected:
    void SetUp() override { WriteConfig(kBasicEditorModelConfig); }
};
} // namespace

TEST_F(BasicEditorEndToEnd, ABackgroundPickedOnItsTabIsSavedWithTheTheme)
{
    const std::string theme = Work("dawn.thm");
    const std::string transcript =
        Drive({"editor 0", "background " + WriteDawnPicture(), "title", "saveas " + theme, "quit"});
    EXPECT_FALSE(Contains(transcript, "no background picture")) << transcript;
    EXPECT_TRUE(Contains(transcript, "Morvane Vellumo - unnamed1*")) << "the picture marks the document\n"
                                                                     << transcript;
    EXPECT_EQ(RunTool("tar -xOf '" + theme + "' Theme.xml > '" + Work("Theme.xml") + "'"), 0);
    const std::string xml = ReadFileBytes(Work("Theme.xml"));
    EXPECT_TRUE(Contains(xml, "dawn")) << xml;
}

TEST_F(BasicEditorEndToEnd, AStylePickedOnItsTabIsAppliedAndShown)
{
    const std::string shot = Work("style.png");
    const std::string transcript =
        Drive({"editor 0", "style 1", "title", "title", "screenshot " + shot, "quit"});
    EXPECT_TRUE(Contains(transcript, "\nstyle ")) << transcript;
    EXPECT_FALSE(Contains(transcript, "no style")) << transcript;
    EXPECT_TRUE(Contains(transcript, "saved")) << transcript;
    EXPECT_TRUE(Contains(ReadFileBytes(shot).substr(0, 8), "PNG"));
}
