// An SVG picture past the player's limits, end to end: inside a theme that is opened, and imported into a
// property, the real program says which file and why, once each, in memory that stays bounded (the run's
// address space is limited to well below what the picture declares). The advanced editor shows no preview
// screen, so it is the picture's panel that says it.
#include "DriverTest.h"
#include "support/PngBuilder.h"

#include <wx/base64.h>

#include <fstream>
#include <string>

namespace
{
// The first model, in the advanced editor without the start-up question.
const char* const kAdvancedFirstModel = "[Default]\nPhoneID=0\nStartupMode=2\n";
const std::string kDesktopPicture = "Desktop_background_image";

class SvgPictureEndToEnd : public DriverTest
{
protected:
    void SetUp() override { WriteConfig(kAdvancedFirstModel); }

    // An SVG picture that shows a PNG whose header declares 20000 x 20000 pixels, as Work(name).
    std::string WriteHugePicture(const std::string& name)
    {
        const std::vector<unsigned char> png = PngDeclaring(20000, 20000);
        const std::string path = Work(name);
        std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                               "viewBox=\"0 0 10 10\"><image width=\"10\" height=\"10\" xlink:href=\"data:image/png;base64,"
                            << wxBase64Encode(png.data(), png.size()).utf8_str() << "\"/></svg>\n";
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

    const std::string cause = "Error loading SVG animation: 'huge.svg' embeds a picture of 20000 x 20000 pixels, "
                              "more than Vellumo can take (16 million pixels at most)";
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
} // namespace
