// The program where its HTTP library cannot be opened, end to end: what goes online says so, and the theme
// is edited and saved as ever.
#include "DriverTest.h"

#include "support/FakeServer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace
{
class NoHttpLibrary : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }

    // The shell's first step: the library path finds the stand-in for libcurl before the system's own.
    static std::string WithoutLibcurl() { return "export LD_LIBRARY_PATH='" VELLUMO_NO_HTTP_LIBRARY_DIR "';"; }
};
} // namespace

TEST_F(NoHttpLibrary, LogInSaysTheLibraryCouldNotBeLoadedAndTheThemeIsStillEditedAndSaved)
{
    WriteConfig("[Default]\nPhoneID=24\nStartupMode=2\n[Services]\nSend Usage Ping=0\nOnline Sign-In Address=" +
                FakeServer::Address("https", "") + "\nOnline Consumer Key=vellumo\nCertificate Authority File=" +
                FakeServer::CaFile() + "\n");
    const std::string theme = Work("edited.thm");
    const std::vector<std::string> steps =
        Join({"person", "timelimit 90", "wait frame", "login", Shot("no-http-library-at-log-in"), "message",
              "editor 1", "page 0", "colour 0 0 1E90FF", "click tool saveas"},
             Join(ChooseFile(theme), {"wait title Morvane Vellumo - edited.thm", "quit"}));
    const std::string transcript = Drive(steps, "-r", WithoutLibcurl());
    ExpectEveryStepReached(transcript);
    const std::string message = LineAfter(transcript, "online message: ");
    EXPECT_TRUE(Contains(message, "its HTTP library libcurl.so.4 could not be loaded")) << transcript;
    EXPECT_TRUE(Contains(message, "Install it (the package libcurl4)")) << transcript;
    EXPECT_FALSE(Contains(message, "not set up")) << transcript;
    EXPECT_TRUE(std::filesystem::exists(theme) && std::filesystem::file_size(theme) > 0) << transcript;
}
