// ".cab" themes of the Windows Mobile model as a person uses them (real pointer and key input, nothing
// answered for the person; see InputSteps.h): a wallpaper chosen on the basic editor, the theme saved as a
// ".cab", opened again in the style it was saved in and saved once more, the same theme both times. The
// pictures go to the suite's build folder under "screenshots/".
#include "DriverTest.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The ".cab" model, with the basic editor.
const char* const kCabConfig = "[Default]\nPhoneID=124\nStartupMode=1\n";

// The members cabextract lists, in order.
std::vector<std::string> Members(const std::string& cabinet)
{
    std::istringstream listing(CaptureTool("cabextract -l '" + cabinet + "' 2>/dev/null"));
    std::vector<std::string> names;
    for (std::string line; std::getline(listing, line);)
    {
        const size_t bar = line.rfind("| ");
        if (bar != std::string::npos && line.substr(bar + 2) != "Name")
            names.push_back(line.substr(bar + 2));
    }
    return names;
}

wxImage Picture(const std::string& bytes)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxInitAllImageHandlers();
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return wxImage(in, wxBITMAP_TYPE_ANY);
}

// The pictures' mean difference per channel; a large number when they differ in size.
double Difference(const wxImage& a, const wxImage& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return 1e9;
    const size_t bytes = size_t(a.GetWidth()) * a.GetHeight() * 3;
    long long difference = 0;
    for (size_t i = 0; i < bytes; ++i)
        difference += std::abs(int(a.GetData()[i]) - int(b.GetData()[i]));
    return difference / double(bytes);
}

class CabAsAPerson : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }

    // A portrait picture of the model's wallpaper size: a dusk sky over a field of furrows, whose fine
    // pattern a JPEG encoded again would not keep.
    std::string WriteDuskPicture()
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
        wxImage picture(240, 400);
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 240; ++x)
            {
                const bool furrow = (x / 3 + y / 3) % 2 != 0;
                if (y < 260)
                    picture.SetRGB(x, y, 200 - y / 3, 90 + y / 4, 160);
                else
                    picture.SetRGB(x, y, furrow ? 60 : 40, furrow ? 170 : 150, furrow ? 50 : 60);
            }
        const std::string path = Work("dusk.png");
        EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }
};
} // namespace

TEST_F(CabAsAPerson, ChoosesAWallpaperSavesACabThemeAndOpensItAgainTheSame)
{
    WriteConfig(kCabConfig);
    const std::string picture = WriteDuskPicture();
    // No name in the work folder starts as another does: the file dialog would offer to complete it.
    RunTool("mkdir -p '" + Work("early") + "' '" + Work("late") + "'");
    const std::string one = Work("early/Harbour.cab");
    const std::string two = Work("late/Harbour.cab");

    std::vector<std::string> steps = {"person", "timelimit 150", "wait frame", "click tab Background",
                                      "click import"};
    steps = Join(Join(steps, ChooseFile(picture)),
                 {"wait frame", Shot("cab-wallpaper-picked"), "click tool saveas"});
    steps = Join(Join(steps, ChooseFile(one)), {"wait title Morvane Vellumo - Harbour.cab", "quit"});
    std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);

    const std::vector<std::string> members = Members(one);
    ASSERT_GE(members.size(), 4u) << CaptureTool("cabextract -l '" + one + "' 2>&1");
    EXPECT_EQ(members.front(), "_setup.xml");
    EXPECT_EQ(members[1], "Background_image.jpg");
    EXPECT_EQ(members.back(), "Harbour.tsk");
    EXPECT_EQ(RunTool("cabextract -q -t '" + one + "' >/dev/null 2>&1"), 0);
    const wxImage wallpaper = Picture(CabinetMember(one, "Background_image.jpg"));
    EXPECT_LT(Difference(wallpaper, Picture(ReadFileBytes(picture))), 4.0);

    // Opened again with the tool bar's Open and saved under the same name in another folder.
    steps = Join({"person", "timelimit 150", "wait frame", "click tool open"}, ChooseFile(one));
    steps = Join(steps, {"wait title Morvane Vellumo - Harbour.cab", "wait frame", "click tab Background",
                         Shot("cab-reopened"), "click tab Style", "wait frame", "styleshown",
                         Shot("cab-reopened-style"), "click tool saveas"});
    steps = Join(Join(steps, ChooseFile(two)), {"wait frame", "title", "quit"});
    WriteConfig(kCabConfig);
    transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "title Morvane Vellumo - Harbour.cab")) << transcript;
    // The wallpaper is the person's own: the theme keeps the style it was saved in, the first.
    EXPECT_TRUE(Contains(transcript, "styleshown ZORV\n")) << transcript;

    // The same theme: the same members, the same document, the same pictures byte for byte, the wallpapers
    // of the inner cabinet too (the cabinets' dates are those of each save).
    EXPECT_EQ(Members(two), members);
    EXPECT_EQ(CabinetMember(two, "_setup.xml"), CabinetMember(one, "_setup.xml"));
    for (const std::string& member : members)
    {
        if (member != "Harbour.tsk")
        {
            EXPECT_TRUE(CabinetMember(two, member) == CabinetMember(one, member)) << member;
        }
    }
    WriteFileBytes(Work("early/Harbour.tsk"), CabinetMember(one, "Harbour.tsk"));
    WriteFileBytes(Work("late/Harbour.tsk"), CabinetMember(two, "Harbour.tsk"));
    const std::vector<std::string> inner = Members(Work("early/Harbour.tsk"));
    ASSERT_EQ(inner.size(), 3u) << CaptureTool("cabextract -l '" + Work("early/Harbour.tsk") + "' 2>&1");
    EXPECT_EQ(Members(Work("late/Harbour.tsk")), inner);
    for (const std::string& member : inner)
        EXPECT_TRUE(CabinetMember(Work("late/Harbour.tsk"), member) ==
                    CabinetMember(Work("early/Harbour.tsk"), member))
            << member;
}

// The scheme a ".cab" theme was saved in shows on its Colour Scheme tab when it is opened again, taken back
// from the colours its pictures were saved in: the person turned the wheel, saved, and finds the scheme as
// they left it, not the one a new theme gets.
TEST_F(CabAsAPerson, AReopenedThemeShowsTheSchemeItWasSavedIn)
{
    WriteConfig(kCabConfig);
    const std::string theme = Work("Dusk.cab");
    std::vector<std::string> steps = {"person",    "timelimit 150",         "wait frame",
                                      "click tab Colour Scheme", "wait text Colour Scheme", "scheme",
                                      "dragwheel 1 -60 30",      "scheme",  "click tool saveas"};
    steps = Join(Join(steps, ChooseFile(theme)), {"wait title Morvane Vellumo - Dusk.cab", "quit"});
    std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    const std::string fresh = LineAfter(transcript, "scheme ");
    const std::string saved = LineAfter(transcript.substr(transcript.find("dragged wheel")), "scheme ");
    ASSERT_FALSE(saved.empty()) << transcript;
    ASSERT_NE(saved, fresh) << "the wheel changed the scheme\n" << transcript;

    WriteConfig(kCabConfig);
    transcript = Drive({"person", "timelimit 150", "wait title Morvane Vellumo - Dusk.cab", "wait frame",
                        "click tab Colour Scheme", "wait text Colour Scheme", "scheme",
                        Shot("cab-reopened-scheme"), "quit"},
                       "-r '" + theme + "'");
    ExpectEveryStepReached(transcript);
    EXPECT_EQ(LineAfter(transcript, "scheme "), saved) << transcript;
}

// A ".cab" theme whose wallpaper JPEG is cut short (it decodes, grey where it ends) and one of whose style pictures
// is a PNG cut short, remade by gcab from a theme the program saved: one message names both, and the person's Save
// As writes both back as the file held them.
TEST_F(CabAsAPerson, PicturesThatDoNotShowWholeAreNamedOnceAndSaveAsKeepsThem)
{
    WriteConfig(kCabConfig);
    const std::string made = Work("made.cab");
    ASSERT_TRUE(Contains(Drive({"background " + WriteDuskPicture(), "saveas " + made, "quit"}),
                         "title Morvane Vellumo - made.cab"));
    const std::string folder = Work("members");
    RunTool("mkdir -p '" + folder + "'");
    ASSERT_EQ(RunTool("cabextract -q -d '" + folder + "' '" + made + "'"), 0);
    const std::string wallpaper = ReadFileBytes(folder + "/Background_image.jpg");
    const std::string caption = ReadFileBytes(folder + "/zorv-caption.png");
    ASSERT_GT(wallpaper.size(), 1000u);
    ASSERT_GT(caption.size(), 100u);
    const std::string cutWallpaper = wallpaper.substr(0, wallpaper.size() * 3 / 5);
    const std::string cutCaption = caption.substr(0, caption.size() / 2);
    WriteFileBytes(folder + "/Background_image.jpg", cutWallpaper);
    WriteFileBytes(folder + "/zorv-caption.png", cutCaption);
    const std::string theme = Work("damaged.cab");
    ASSERT_EQ(RunTool("cd '" + folder + "' && gcab -c -n '" + theme + "' _setup.xml Background_image.jpg *.png *.tsk"),
              0);
    const std::string opened = ReadFileBytes(theme);
    const std::string saved = Work("kept.cab");

    std::vector<std::string> steps = Join({"person", "timelimit 150", "wait frame", "click tool open"}, ChooseFile(theme));
    steps = Join(steps, {"wait dialog Morvane Vellumo", "read", Shot("cab-unreadable-pictures"), "click label OK",
                         "wait frame", "click tool saveas"});
    steps = Join(Join(steps, ChooseFile(saved)), {"wait title Morvane Vellumo - kept.cab", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    const std::string message = LineAfter(transcript, "read ");
    EXPECT_TRUE(Contains(message, "damaged.cab")) << transcript;
    EXPECT_TRUE(Contains(message, "'Background_image.jpg' is damaged or cut short.")) << transcript;
    EXPECT_TRUE(Contains(message, "'zorv-caption.png' is damaged or cut short.")) << transcript;
    EXPECT_EQ(ReadFileBytes(theme), opened) << "opening changed the file";

    EXPECT_EQ(RunTool("cabextract -q -t '" + saved + "' >/dev/null 2>&1"), 0);
    EXPECT_TRUE(CabinetMember(saved, "Background_image.jpg") == cutWallpaper) << "the wallpaper as the file held it";
    EXPECT_TRUE(CabinetMember(saved, "zorv-caption.png") == cutCaption) << "the style picture as the file held it";
    EXPECT_EQ(Members(saved).size(), Members(made).size());
}
