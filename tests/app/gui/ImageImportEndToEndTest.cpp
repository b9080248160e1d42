// A picture imported into a wallpaper through the crop dialog, end to end: the driver runs the real program,
// the picture goes through the crop-and-scale dialog into the theme, the theme is saved, and a second run
// opens it again and finds the picture there; a picture that is not there is named. The screenshots stay in
// the test's folder while it runs, but for the person's, which go to the suite's build folder under
// "screenshots/".
#include "DriverTest.h"

#include <wx/image.h>

#include <string>
#include <vector>

namespace
{
// The first model, whose desktop background is cropped to its 101 x 80 screen.
const char* const kFirstModelConfig = "[Default]\nPhoneID=0\n";
const std::string kWallpaper = "Desktop_background_image";

class ImageImportEndToEnd : public DriverTest
{
protected:
    void SetUp() override
    {
        RunTool("mkdir -p screenshots");
        WriteConfig(kFirstModelConfig);
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
    }

    // A 300 x 200 picture, larger than the screen in both directions: an evening sky with a sun.
    std::string WritePicture()
    {
        wxImage picture(300, 200);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                picture.SetRGB(x, y, 255 - y / 2, 80 + y / 2, 200 - y / 2);
        picture.SetRGB(wxRect(180, 40, 40, 40), 255, 220, 40);
        const std::string path = Work("sunset.png");
        EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }
};

TEST_F(ImageImportEndToEnd, APictureCroppedIntoTheWallpaperIsSavedAndOpensAgain)
{
    const std::string picture = WritePicture();
    const std::string theme = Work("evening.thm");
    const std::string imported = Drive({"editor 1", "page 1", "import " + kWallpaper + " " + picture, "title",
                                        "title", "modalshot " + Work("crop.png"), "dialogpress 5100",
                                        "image " + kWallpaper, "saveas " + theme, "quit"});
    EXPECT_TRUE(Contains(imported, "modalshot saved")) << imported;
    EXPECT_TRUE(Contains(ReadFileBytes(Work("crop.png")).substr(0, 8), "PNG"));
    // The cropped picture is stored under the picture's name and the property's index.
    EXPECT_TRUE(Contains(imported, "image " + kWallpaper + " -> sunset_")) << imported;
    EXPECT_TRUE(Contains(imported, "title Morvane Vellumo - evening.thm")) << imported;
    EXPECT_FALSE(Contains(imported, "message")) << imported;
    EXPECT_TRUE(Contains(CaptureTool("tar -tf '" + theme + "'"), "sunset"))
        << "the archive keeps the picture";

    std::vector<std::string> reopen = {
        "open " + theme, "editor 1", "page 1", "image " + kWallpaper, "screenshot " + Work("panel.png"),
        "page preview"};
    // Each screenshot lets the preview grid paint; the last one shows it.
    for (int i = 0; i < 5; ++i)
        reopen.push_back("screenshot " + Work("preview.png"));
    reopen.push_back("quit");
    const std::string reopened = Drive(reopen);
    EXPECT_TRUE(Contains(reopened, "image " + kWallpaper + " -> sunset_")) << reopened;

    // The wallpaper's preview screen shows the crop: the sky's colours appear on the screen.
    wxImage shot;
    ASSERT_TRUE(shot.LoadFile(Work("preview.png"), wxBITMAP_TYPE_PNG));
    int sky = 0;
    for (int y = 0; y < shot.GetHeight(); ++y)
        for (int x = 0; x < shot.GetWidth(); ++x)
            sky += shot.GetRed(x, y) > 180 && shot.GetBlue(x, y) > 100 && shot.GetGreen(x, y) < 170;
    EXPECT_GT(sky, 500) << "no sky on the preview screens";
}

// A picture that is not there (dropped from a folder since emptied) is named, with the folder it was looked for
// in, and the wallpaper keeps what it had.
TEST_F(ImageImportEndToEnd, APictureThatIsNotThereIsNamedAndNothingChanges)
{
    WriteConfig(std::string(kFirstModelConfig) + "StartupMode=2\n");
    const std::string gone = Work("gone/sunset.png");
    const std::string transcript =
        Drive({"person", "timelimit 120", "wait frame", "editor 1", "page 1", "import " + kWallpaper + " " + gone,
               "wait text There is no such file", Shot("import-not-there"), "read", "click label OK",
               "wait frame", "image " + kWallpaper, "title", "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "Vellumo could not open 'sunset.png'. There is no such file in " +
                                         Work("gone") + "."))
        << transcript;
    EXPECT_FALSE(Contains(transcript, "generic error")) << transcript;
    EXPECT_TRUE(Contains(transcript, "image " + kWallpaper + " -> (nothing)")) << transcript;
    EXPECT_EQ(LineAfter(transcript.substr(transcript.find("step title")), "title "), "Morvane Vellumo - unnamed1")
        << transcript;
}
} // namespace
