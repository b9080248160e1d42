// An SVG picture past the player's limits, end to end: inside a theme that is opened (of every format whose
// themes hold SVG pictures), and imported into a property, the real program says which file and why, once
// each, in memory that stays bounded (the run's address space is limited to well below what the picture
// declares). The advanced editor shows no preview screen, so it is the picture's panel that says it.
#include "DriverTest.h"

#include <fstream>
#include <string>

namespace
{
// The first model, in the advanced editor without the start-up question.
const char* const kAdvancedFirstModel = "[Default]\nPhoneID=0\nStartupMode=2\n";
const std::string kDesktopPicture = "Desktop_background_image";
// Why HugeSvgPicture is refused, as the program says it.
const std::string kHugeCause = "Error loading SVG animation: 'huge.svg' embeds a picture of 20000 x 20000 "
                               "pixels, more than Vellumo can take (9 million pixels at most)";

class SvgPictureEndToEnd : public DriverTest
{
protected:
    void SetUp() override { WriteConfig(kAdvancedFirstModel); }

    // HugeSvgPicture as Work(name).
    std::string WriteHugePicture(const std::string& name)
    {
        const std::string path = Work(name);
        std::ofstream(path) << HugeSvgPicture();
        return path;
    }

    static size_t Count(const std::string& text, const std::string& part)
    {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
};

TEST_F(SvgPictureEndToEnd, APictureBeyondTheLimitsSaysWhichFileAndWhyOpenedOrImported)
{
    const std::string folder = Work("theme");
    RunTool("mkdir -p '" + folder + "'");
    const std::string picture = WriteHugePicture("theme/huge.svg");
    std::ofstream(folder + "/Theme.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Morvane_theme><" << kDesktopPicture
                                         << " Source=\"huge.svg\"/></Morvane_theme>\n";
    const std::string theme = Work("huge.thm");
    RunTool("tar --format=ustar --owner='Morvane+ACA-A100:0' --group=0 -cf '" + theme + "' -C '" + folder +
            "' Theme.xml huge.svg");

    const std::string& cause = kHugeCause;
    const std::string transcript =
        Drive({"open " + theme, "page 1", "wait message " + cause, "import " + kDesktopPicture + " " + picture,
               "wait message could not open", "image " + kDesktopPicture, "quit"},
              "-r", "ulimit -v 4000000;");
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "title Morvane Vellumo - huge.thm")) << transcript;
    EXPECT_EQ(Count(transcript, "message [Morvane Vellumo] " + cause + " ->"), 1u)
        << "the theme's picture, reported once:\n" << transcript;
    EXPECT_EQ(Count(transcript, "message [Morvane Vellumo] Vellumo could not open 'huge.svg'. " + cause + ". ->"), 1u)
        << "the import:\n" << transcript;
    EXPECT_TRUE(Contains(transcript, "image " + kDesktopPicture + " -> huge.svg")) << "the theme's own stays:\n"
                                                                               << transcript;
}

// The S60 wallpapers and a Kelto theme's wallpaper: the picture is refused once as the theme opens, and an
// S60 export afterwards still writes its package (which carries the theme's files, not drawings of them),
// telling that its bitmap of the idle screen shows a plain picture in the one's place.
TEST_F(SvgPictureEndToEnd, APictureBeyondTheLimitsInAnS60OrKeltoThemeSaysWhichFileAndWhy)
{
    struct Case
    {
        const char* model;
        int phoneId;
        const char* description; // Theme.xml, naming the member huge.svg
        const char* theme;
        // The shell command that packs Theme.xml and huge.svg of the model's folder into the theme beside it.
        const char* pack;
        bool exported;
    };
    const Case cases[] = {
        {"Sobrint", 126,
         "<Morvane_theme version=\"\"><active_wallpaper Source=\"huge.svg\"/></Morvane_theme>", "Sobrint.tdf",
         "tar --format=ustar --owner='Morvane+ACA-Sobrint:0' --group=0 -cf ../Sobrint.tdf Theme.xml huge.svg",
         true},
        {"Pellor", 125,
         "<Morvane_theme version=\"\"><qsn_bg_screen_idle Source=\"huge.svg\"/></Morvane_theme>",
         "Pellor.tdf",
         "tar --format=ustar --owner='Morvane+ACA-Pellor:0' --group=0 -cf ../Pellor.tdf Theme.xml huge.svg",
         true},
        {"Marrok", 25,
         "<theme title=\"huge\" screenWidth=\"208\" screenHeight=\"320\"><wallpaper "
         "id=\"FcStandby_208x189\">huge.svg</wallpaper></theme>",
         "Marrok.utz",
         "zip -q -X ../Marrok.utz Theme.xml huge.svg && printf 'Morvane+ACA-Marrok' | zip -q -z "
         "../Marrok.utz",
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.model);
        WriteConfig("[Default]\nPhoneID=" + std::to_string(c.phoneId) + "\n");
        const std::string folder = Work(c.model);
        RunTool("mkdir -p '" + folder + "'");
        WriteHugePicture(std::string(c.model) + "/huge.svg");
        std::ofstream(folder + "/Theme.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             << c.description << "\n";
        ASSERT_EQ(RunTool("cd '" + folder + "' && " + c.pack), 0);

        const std::string package = Work(std::string(c.model) + ".sis");
        std::vector<std::string> steps = {"open " + Work(c.theme), "wait message " + kHugeCause};
        if (c.exported)
            steps = Join(steps, {"file " + package, "command 181"});
        const std::string transcript = Drive(Join(steps, {"quit"}), "-r", "ulimit -v 4000000;");
        ExpectEveryStepReached(transcript);
        EXPECT_EQ(Count(transcript, "message [Morvane Vellumo] " + kHugeCause + " ->"), 1u) << transcript;
        if (c.exported)
        {
            EXPECT_FALSE(ReadFileBytes(package).empty()) << "no package:\n" << transcript;
            EXPECT_EQ(Count(transcript, "The picture 'huge.svg' in the theme cannot be read: it is damaged, or larger "
                                        "than Vellumo can take. The package shows a plain picture in its place. ->"),
                      1u)
                << "the export names the picture it drew plain:\n"
                << transcript;
        }
    }
}
// A picture whose drawing costs far more than its parts tell (lines dashed every 0.002 units: a few hundred bytes
// that would take librsvg seconds and gigabytes) is drawn by the drawing program, which gives up on it: the
// theme opens, the picture is refused once with its name and cause, and the program's memory stays bounded (its
// address space is limited as the other runs of this suite are).
TEST_F(SvgPictureEndToEnd, APictureTooCostlyToDrawIsRefusedWithItsCauseAndTheThemeOpens)
{
    WriteConfig("[Default]\nPhoneID=40\n");
    const std::string folder = Work("dashes");
    RunTool("mkdir -p '" + folder + "'");
    std::string lines;
    for (int i = 0; i < 3; ++i)
        lines += "<path d=\"M0 " + std::to_string(10 * i) + "H100000\" stroke=\"#000\" stroke-dasharray=\"0.002\"/>";
    std::ofstream(folder + "/dashes.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"176\" height=\"220\">"
                                          << lines << "</svg>\n";
    std::ofstream(folder + "/Theme.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Morvane_theme><Standby_image "
                                            "Source=\"dashes.svg\"/></Morvane_theme>\n";
    const std::string theme = Work("dashes.thm");
    ASSERT_EQ(RunTool("tar --format=ustar --owner='Morvane+ACA-F300:0' --group=0 -cf '" + theme + "' -C '" + folder +
                      "' Theme.xml dashes.svg"),
              0);
    const std::string cause = "Error loading SVG animation: 'dashes.svg' would take more than";
    const std::string transcript =
        Drive({"open " + theme, "wait message " + cause, "title", "quit"}, "-r", "ulimit -v 4000000;");
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "title Morvane Vellumo - dashes.thm")) << transcript;
    EXPECT_EQ(Count(transcript, "message [Morvane Vellumo] " + cause), 1u) << transcript;
}
} // namespace

// A ".thm" theme of four pictures whose drawing costs gigabytes, opened by a person (real pointer and key input,
// the desktop's file dialog): the theme opens and the window answers the person while the drawing program has
// answered for none of them (a stand-in holds it until the person's picture of the screen is written), then each
// picture is refused as it comes, in a box of its own, once.
TEST_F(SvgPictureEndToEnd, AsAPersonOpensAThemeOfCostlyPicturesAndTheWindowAnswersMeanwhile)
{
    WriteConfig("[Default]\nPhoneID=40\nStartupMode=2\n");
    const std::string folder = Work("costly");
    RunTool("mkdir -p '" + folder + "' '" + Work("helper") + "'");
    const char* const tags[] = {"Standby_image", "Background_image", "Desktop_image", "General_background_image"};
    std::string description = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Morvane_theme version=\"4.1\">";
    std::string members = " Theme.xml";
    for (int i = 0; i < 4; ++i)
    {
        const std::string name = "picture" + std::to_string(i) + ".svg";
        std::string lines;
        for (int line = 0; line < 3; ++line)
            lines += "<path d=\"M0 " + std::to_string(10 * line) +
                     "H100000\" stroke=\"#000\" stroke-dasharray=\"0.002\"/>";
        WriteFileBytes(folder + "/" + name,
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"176\" height=\"220\">" + lines + "</svg>\n");
        description += "<" + std::string(tags[i]) + " Source=\"" + name + "\"/>";
        members += " " + name;
    }
    WriteFileBytes(folder + "/Theme.xml", description + "</Morvane_theme>\n");
    const std::string theme = Work("costly.thm");
    ASSERT_EQ(RunTool("tar --format=ustar --owner='Morvane+ACA-F300:0' --group=0 -cf '" + theme + "' -C '" + folder +
                      "'" + members),
              0);
    // The stand-in runs the real drawing program once the gate is there.
    const std::string driver = VELLUMO_DRIVER;
    const std::string real = driver.substr(0, driver.rfind("/bin/")) + "/lib/vellumo/vellumo-svgdraw";
    const std::string gate = Work("gate.png");
    WriteFileBytes(Work("helper/vellumo-svgdraw"), "#!/bin/sh\nwhile [ ! -e '" + gate +
                                                       "' ]; do sleep 0.01; done\nexec '" + real + "' \"$@\"\n");
    ASSERT_EQ(RunTool("chmod +x '" + Work("helper/vellumo-svgdraw") + "'"), 0);

    // The gate holds the drawings, not their deadline.
    std::vector<std::string> steps = Join({"person", "timelimit 150", "svgdeadline 60000", "wait frame",
                                           "click tool open"},
                                          ChooseFile(theme));
    steps = Join(steps, {"wait title Morvane Vellumo - costly.thm", "click tab Preview", "wait shown tab Preview",
                         "shot " + gate});
    for (int i = 0; i < 4; ++i)
        steps = Join(steps, {"wait dialog Morvane Vellumo", "read", "click label OK"});
    steps = Join(steps, {"wait frame", "title", "quit"});
    const std::string transcript = Drive(steps, "-r", "VELLUMO_LIB_DIR='" + Work("helper") + "'");
    ExpectEveryStepReached(transcript);
    const size_t shot = transcript.find("\nstep shot ");
    ASSERT_NE(shot, std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("\nread "), transcript.find("\nread ", shot))
        << "nothing was told before the drawing program ran:\n" << transcript;
    EXPECT_EQ(Count(transcript, "\nread "), 4u) << transcript;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Count(transcript, "Error loading SVG animation: 'picture" + std::to_string(i) +
                                        ".svg' would take more than"),
                  1u)
            << "picture " << i << ", told once:\n" << transcript;
    EXPECT_TRUE(Contains(transcript.substr(transcript.rfind("step title")), "title Morvane Vellumo - costly.thm"))
        << "the theme stays open:\n" << transcript;
}
