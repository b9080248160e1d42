// ".tsk" themes of the Windows Mobile model in the program: saved with a click on the tool bar's Save As,
// reopened into the same theme, and a damaged file refused without touching the theme that is open.
#include "DriverTest.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

namespace
{
const char* const kTskConfig = "[Default]\nPhoneID=108\n";
const char* const kOtherConfig = "[Default]\nPhoneID=19\n";
const std::string kSaveAs = "click 119";
const std::string kOpen = "click 117";
const std::string kColour = "12A0E0";

// A member of a cabinet, as cabextract extracts it.
std::string Member(const std::string& cabinet, const std::string& name)
{
    return CaptureTool("cabextract -q -p -F '" + name + "' '" + cabinet + "' 2>/dev/null");
}

wxImage Picture(const std::string& jpeg)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxInitAllImageHandlers();
    wxMemoryInputStream in(jpeg.data(), jpeg.size());
    return wxImage(in, wxBITMAP_TYPE_JPEG);
}

// Whether the two wallpapers show the same picture: JPEG saved again loses a little.
bool SamePicture(const std::string& one, const std::string& two)
{
    const wxImage a = Picture(one);
    const wxImage b = Picture(two);
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    const size_t bytes = size_t(a.GetWidth()) * a.GetHeight() * 3;
    long long difference = 0;
    for (size_t i = 0; i < bytes; ++i)
        difference += std::abs(int(a.GetData()[i]) - int(b.GetData()[i]));
    return difference / double(bytes) < 3.0;
}

class TskEndToEnd : public DriverTest
{
protected:
    // A ".tsk" theme, its first colour changed in the advanced editor, saved by the program at folder/name.
    std::string SavedTheme(const std::string& folder, const std::string& name)
    {
        WriteConfig(kTskConfig);
        RunTool("mkdir -p '" + Work(folder) + "'");
        const std::string path = Work(folder + "/" + name);
        const std::string transcript =
            Drive({"editor 1", "page 0", "colour 0 0 " + kColour, "file " + path, kSaveAs, "quit"});
        EXPECT_TRUE(Contains(transcript, "title Morvane Vellumo - " + name)) << transcript;
        return path;
    }

    void ExpectSameTheme(const std::string& one, const std::string& two)
    {
        EXPECT_EQ(Member(two, "Harbour0.000"), Member(one, "Harbour0.000"));
        EXPECT_FALSE(Member(one, "Harbour0.000").empty());
        for (const char* wallpaper : {"tdywater.001", "0stwater.002"})
        {
            EXPECT_EQ(Picture(Member(one, wallpaper)).GetSize(), wxSize(240, 400)) << wallpaper;
            EXPECT_TRUE(SamePicture(Member(one, wallpaper), Member(two, wallpaper))) << wallpaper;
        }
    }
};
} // namespace

TEST_F(TskEndToEnd, SaveAsWritesATskThemeThatReopensToTheSameTheme)
{
    const std::string one = SavedTheme("a", "Harbour.tsk");
    const std::string listing = CaptureTool("cabextract -l '" + one + "' 2>&1");
    for (const char* member : {"Harbour0.000", "tdywater.001", "0stwater.002"})
        EXPECT_TRUE(Contains(listing, member)) << listing;
    EXPECT_EQ(RunTool("cabextract -q -t '" + one + "' >/dev/null 2>&1"), 0) << listing;

    // Started on another model with the file: its extension selects the ".tsk" model, and the theme saved
    // again under the same name is the same theme.
    WriteConfig(kOtherConfig);
    RunTool("mkdir -p '" + Work("b") + "'");
    const std::string two = Work("b/Harbour.tsk");
    const std::string transcript = Drive(
        {"title", "editor 1", "page 0", "shown 0 0", "file " + two, kSaveAs, "quit"}, "-r '" + one + "'");
    EXPECT_TRUE(Contains(transcript, "title Morvane Vellumo - Harbour.tsk")) << transcript;
    EXPECT_TRUE(Contains(transcript, "#" + kColour + "\n")) << transcript;
    EXPECT_FALSE(Contains(transcript, "message")) << transcript;
    EXPECT_TRUE(Contains(Config(), "PhoneID=108")) << Config();
    ExpectSameTheme(one, two);
}

TEST_F(TskEndToEnd, ADamagedTskFileIsReportedAndChangesNothing)
{
    const std::string one = SavedTheme("a", "Harbour.tsk");
    const std::string bad = Work("bad.tsk");
    const std::string bytes = ReadFileBytes(one);
    WriteFileBytes(bad, bytes.substr(0, bytes.size() / 2));
    RunTool("mkdir -p '" + Work("c") + "'");
    const std::string after = Work("c/Harbour.tsk");
    const std::string transcript = Drive({"modify", "answer 8", "file " + bad, kOpen, "editor 1", "page 0",
                                          "shown 0 0", "file " + after, kSaveAs, "quit"},
                                         "-r '" + one + "'");
    EXPECT_TRUE(Contains(transcript, "Vellumo could not open 'bad.tsk'. An End-Of-File occurred.")) << transcript;
    EXPECT_TRUE(Contains(transcript.substr(transcript.find("step " + kOpen)), "title Morvane Vellumo - Harbour.tsk"))
        << transcript;
    EXPECT_TRUE(Contains(transcript, "#" + kColour + "\n")) << transcript;
    ExpectSameTheme(one, after);
}
