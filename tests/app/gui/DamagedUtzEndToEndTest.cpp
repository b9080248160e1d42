// A damaged ".utz" file opened by a person (real pointer and key input, nothing answered for them; see
// InputSteps.h): the message names the file and what is wrong with it where, the theme on screen and the
// window's file stay, and Save leaves the damaged file as it was. Pictures go to the suite's build folder
// under "screenshots/".
#include "DriverTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// A ".utz" model, with the advanced editor.
const char* const kUtzConfig = "[Default]\nPhoneID=42\nStartupMode=2\n";

class DamagedUtzAsAPerson : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }
};
} // namespace

TEST_F(DamagedUtzAsAPerson, IsRefusedWithFileAndCauseAndSaveLeavesItAlone)
{
    // A theme saved; the damaged file is the same theme with a reference to a lone surrogate in its root's
    // first attribute.
    WriteConfig(kUtzConfig);
    const std::string good = Work("Harbour.utz");
    const std::string made = Drive({"saveas " + good, "quit"});
    ASSERT_TRUE(Contains(made, "title Morvane Vellumo - Harbour.utz")) << made;
    RunTool("mkdir -p '" + Work("bad") + "'");
    const std::string goodXml = CaptureTool("unzip -p '" + good + "' Theme.xml");
    std::string xml = goodXml;
    const size_t root = xml.find("<theme");
    ASSERT_NE(root, std::string::npos) << xml;
    xml.insert(xml.find('"', root) + 1, "&#xD800;");
    WriteFileBytes(Work("bad/Theme.xml"), xml);
    const std::string bad = Work("damaged.utz");
    RunTool("cp '" + good + "' '" + bad + "' && cd '" + Work("bad") + "' && zip -q '" + bad + "' Theme.xml");
    const std::string damagedBytes = ReadFileBytes(bad);
    ASSERT_NE(damagedBytes, ReadFileBytes(good));

    std::vector<std::string> steps =
        Join({"person", "timelimit 120", "wait frame", "click tool open"}, ChooseFile(good));
    steps = Join(steps, {"wait title Morvane Vellumo - Harbour.utz", "wait frame", "click tool open"});
    steps = Join(Join(steps, ChooseFile(bad)),
                 {"wait dialog Morvane Vellumo", "read", Shot("utz-damaged"), "click label OK", "wait frame",
                  "title", "click tool save", "wait frame", "quit"});
    WriteConfig(kUtzConfig);
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    const std::string message = LineAfter(transcript, "read ");
    EXPECT_TRUE(Contains(message, "damaged.utz")) << transcript;
    const long rootLine = 1 + std::count(xml.begin(), xml.begin() + root, '\n');
    EXPECT_TRUE(Contains(message, "Line " + std::to_string(rootLine) + ", Column ")) << transcript;
    EXPECT_TRUE(Contains(message, "invalid character number")) << transcript;
    // The open was refused: the window keeps its file, and Save writes the theme it shows there, as it was.
    const std::string afterRefusal = transcript.substr(transcript.find("step click label OK"));
    EXPECT_TRUE(Contains(afterRefusal, "title Morvane Vellumo - Harbour.utz")) << transcript;
    EXPECT_EQ(ReadFileBytes(bad), damagedBytes);
    EXPECT_EQ(CaptureTool("unzip -p '" + good + "' Theme.xml"), goodXml);
}
