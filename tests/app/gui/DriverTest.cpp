/*
 * Turns a list of user steps into a script file, runs the driver on it through the shell, and
 * hands back the transcript for tests to search. The home folder ties the parts together: a
 * configuration written before a run is what the driver starts with, and reading it afterwards
 * shows what the run left there. The remaining helpers prepare pictures as input or measure
 * screenshots and archives.
 */
#include "DriverTest.h"

#include "support/Pixels.h"
#include "support/PngBuilder.h"

#include <wx/base64.h>
#include <wx/image.h>

namespace
{
const std::string kConfigFile = "/.config/vellumo/vellumo.conf";

void EnsurePngHandler()
{
    // Looked up first because several helpers call this in one process; wxImage owns the handler
    // once it is added.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
}
} // namespace

std::string DriverTest::ConfigPath() const
{
    return Home() + kConfigFile;
}

std::string DriverTest::Config() const
{
    return ReadFileBytes(ConfigPath());
}

void DriverTest::WriteConfig(const std::string& text)
{
    RunTool("mkdir -p '" + Home() + "/.config/vellumo'");
    WriteFileBytes(ConfigPath(), text);
}

void DriverTest::KeepClicksSingle()
{
    RunTool("mkdir -p '" + Home() + "/.config/gtk-3.0'");
    WriteFileBytes(Home() + "/.config/gtk-3.0/settings.ini", "[Settings]\ngtk-double-click-time = 0\n");
}

std::string DriverTest::Drive(const std::vector<std::string>& steps, const std::string& args,
                              const std::string& setup)
{
    std::string transcript;
    const int status = RunDriver(steps, args, setup, &transcript);
    // A non-fatal check, so the caller still gets the transcript of a failed run.
    EXPECT_EQ(status, 0) << ReadFileBytes(Work("driver.out"));
    return transcript;
}

int DriverTest::DriveForStatus(const std::vector<std::string>& steps, std::string* transcript)
{
    return RunDriver(steps, "-r", "", transcript);
}

int DriverTest::RunDriver(const std::vector<std::string>& steps, const std::string& args, const std::string& setup,
                          std::string* transcript)
{
    std::string script;
    for (const std::string& step : steps)
        script += step + "\n";
    WriteFileBytes(Work("script.txt"), script);
    const std::string path = Work("transcript.txt");
    // The shell reads setup as the start of the command line, so setup must end with its own
    // separator, as in "ulimit -f 8;". Args is not quoted here, so that it splits into several
    // arguments; callers quote paths inside it.
    const int status =
        RunTool(setup + " HOME='" + Home() + "' XDG_CONFIG_HOME= " VELLUMO_DRIVER " '" + Work("script.txt") +
                "' '" + path + "' " + args + " > '" + Work("driver.out") + "' 2>&1");
    *transcript = ReadFileBytes(path);
    return status;
}

std::string DriverTest::LineAfter(const std::string& transcript, const std::string& prefix)
{
    // The leading newline ties the match to a line start, so the transcript's very first line is
    // never found. With prefix "read ", the line "read abc" gives "abc".
    const size_t at = transcript.find("\n" + prefix);
    if (at == std::string::npos)
        return std::string();
    const size_t start = at + 1 + prefix.size();
    // On a last line without a newline the length is huge, and substr stops at the end of the
    // text.
    return transcript.substr(start, transcript.find('\n', start) - start);
}

long DriverTest::CountPixels(const std::string& png, const wxColour& colour)
{
    EnsurePngHandler();
    wxImage image;
    if (!image.LoadFile(png, wxBITMAP_TYPE_PNG))
        return -1;
    return CountColour(image, colour);
}

long DriverTest::CountPixelsApart(const std::string& one, const std::string& two, int by)
{
    EnsurePngHandler();
    wxImage first;
    wxImage second;
    if (!first.LoadFile(one, wxBITMAP_TYPE_PNG) || !second.LoadFile(two, wxBITMAP_TYPE_PNG))
        return -1;
    // The leading :: selects the free function; the bare name would find this member instead.
    return ::CountPixelsApart(first, second, by);
}

std::string DriverTest::CabinetMember(const std::string& cabinet, const std::string& name)
{
    return CaptureTool("cabextract -q -p -F '" + name + "' '" + cabinet + "' 2>/dev/null");
}

std::string DriverTest::HugeSvgPicture()
{
    const std::vector<unsigned char> png = PngDeclaring(20000, 20000);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "viewBox=\"0 0 10 "
           "10\"><image width=\"10\" height=\"10\" xlink:href=\"data:image/png;base64," +
           std::string(wxBase64Encode(png.data(), png.size()).utf8_str()) + "\"/></svg>\n";
}

std::string DriverTest::WriteDawnPicture()
{
    EnsurePngHandler();
    wxImage picture(240, 320);
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 240; ++x)
            picture.SetRGB(x, y, 250 - y / 3, 120 + y / 4, 90 + y / 3);
    const std::string path = Work("dawn.png");
    EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}
