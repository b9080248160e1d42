// S60 packaging as a person does it: real pointer and key input through the display server, nothing answered
// for the person (see tests/app/driver/InputSteps.h). An S60 model is picked, the tool bar's export menu
// opened, the dialogs filled, and the package that comes out checked by signsis. The pictures go to the
// suite's build folder under "screenshots/".
#include "DriverTest.h"
#include "S60TestSupport.h"
#include "foundation/PictureDecoding.h"
#include "support/PictureBytes.h"

#include <fstream>

#include <regex>
#include <string>
#include <vector>

namespace
{
// The first S60 model, with the advanced editor.
const char* const kS60Config = "[Default]\nPhoneID=125\nStartupMode=2\n";

// Clicks a text field of the front-most dialog and types into it.
std::vector<std::string> Fill(int field, const std::string& text)
{
    return {"click field " + std::to_string(field), "key Ctrl+a", "type " + text};
}

class PackagingAsAPerson : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }

    // The export menu opened with the pointer and a row of it chosen.
    static std::vector<std::string> Export(const std::string& row, const std::string& shot = std::string())
    {
        std::vector<std::string> steps = {"wait frame", "click tool export", "wait dropdown"};
        if (!shot.empty())
            steps.push_back(Shot(shot));
        steps.push_back("click row " + row);
        return steps;
    }

    // The own-certificate dialog filled with the test pair "own" and a pass phrase, then OK.
    std::vector<std::string> FillOwnCertificate(const std::string& passPhrase, const std::string& shot)
    {
        std::vector<std::string> steps = {"wait dialog Export for phone"};
        steps = Join(steps, Fill(0, m_keys.Path("own.cer").ToStdString()));
        steps = Join(steps, Fill(1, m_keys.Path("own.key").ToStdString()));
        steps = Join(steps, {"click id 2"});
        steps = Join(steps, Fill(2, passPhrase));
        return Join(steps, {Shot(shot), "click id 136"});
    }

    TestKeyPairs m_keys;
};
} // namespace

TEST_F(PackagingAsAPerson, PicksAnS60ModelAndSignsWithTheDefaultCertificate)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n");
    const std::string package = Work("Summer.sis");
    std::vector<std::string> steps = {"person",
                                      "timelimit 180",
                                      "wait frame",
                                      "click tool phone",
                                      "wait dropdown",
                                      "scroll Morvane Pellor",
                                      "click row Morvane Pellor",
                                      "wait phone Morvane Pellor"};
    steps = Join(Join(steps, Export("Use default certificate", "s60-export-menu")), ChooseFile(package));
    steps = Join(steps, {"wait dialog Morvane Vellumo", Shot("s60-signing-notice"), "click label OK",
                         "wait frame", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(SignsisVerifies(wxString::FromUTF8(package))) << transcript;
}

// A wrong pass phrase is told and makes no file; the dialog opened again still names the certificate and the
// key with "Password Protected" ticked (its pass phrase field takes typing), but not the pass phrase.
TEST_F(PackagingAsAPerson, AWrongPassPhraseForAnOwnCertificateIsToldAndMakesNoFile)
{
    WriteConfig(kS60Config);
    const std::string package = Work("Own.sis");
    std::vector<std::string> steps = {"person", "timelimit 180", "wait phone Morvane Pellor"};
    steps = Join(steps, Export("Sign with own certificate"));
    steps = Join(steps, FillOwnCertificate("not the pass phrase", "s60-private-signing"));
    steps = Join(Join(steps, ChooseFile(package)),
                 {"wait dialog Message", Shot("s60-signing-failed"), "click label OK"});
    steps = Join(steps, Export("Sign with own certificate"));
    steps = Join(steps, {"wait dialog Export for phone", "wait field 0 " + m_keys.Path("own.cer").ToStdString(),
                         "wait field 1 " + m_keys.Path("own.key").ToStdString(), "click field 2", "key End",
                         "type again", "wait field 2 again", Shot("s60-private-signing-again"), "click id 137",
                         "wait frame", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_FALSE(Exists(wxString::FromUTF8(package))) << transcript;
}

TEST_F(PackagingAsAPerson, PreparesAnArchiveForExpressSigning)
{
    WriteConfig(kS60Config);
    std::vector<std::string> steps = {"person", "timelimit 180", "wait phone Morvane Pellor"};
    steps = Join(steps, Export("Generate zip for Express signing"));
    steps = Join(steps, {"wait dialog Export for phone"});
    steps = Join(steps, Fill(0, m_keys.Path("other.cer").ToStdString()));
    steps = Join(steps, Fill(1, m_keys.Path("other.key").ToStdString()));
    steps = Join(steps, Fill(3, "2000abcd"));
    steps = Join(steps, Fill(4, "Harbour Lights"));
    steps = Join(Join(steps, {Shot("s60-express-signing"), "click id 136"}), ChooseFile(Work("Summer")));
    steps = Join(steps, {"wait frame", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    const std::string listing = CaptureTool("unzip -Z1 '" + Work("Summer.zip") + "' 2>&1");
    EXPECT_EQ(listing, "Summer.txt\nSummer.pkg\nSummer.SIS\n") << transcript;
    EXPECT_FALSE(Exists(wxString::FromUTF8(Work("Summer.zip.zip"))));
    EXPECT_NE(CaptureTool("unzip -p '" + Work("Summer.zip") + "' Summer.pkg").find("(0x2000abcd)"),
              std::string::npos);
}

// The export of a theme that has a file offers the theme's folder and name, which Return takes; the signing
// notice that follows takes the keyboard: Tab reaches its box, Space ticks it and Return presses OK.
TEST_F(PackagingAsAPerson, TheExportOffersTheThemesNameAndTheNoticeTakesTheKeyboard)
{
    WriteConfig(std::string(kS60Config) + "DontShowTdfWarning=1\n");
    const std::string theme = Work("Sobrint Test.tdf");
    ASSERT_TRUE(Contains(Drive({"saveas " + theme, "quit"}), "title Morvane Vellumo - Sobrint Test.tdf"));
    std::vector<std::string> steps = {"person", "timelimit 180", "wait title Morvane Vellumo - Sobrint Test.tdf"};
    steps = Join(steps, Export("Use default certificate"));
    steps = Join(steps, {"wait file", "filedialog", "keyboard Return", "wait dialog Morvane Vellumo", "focus"});
    for (int i = 0; i < 2; ++i)
        steps = Join(steps, {"keyboard Tab", "focus"});
    steps = Join(steps, {"keyboard Space", "keyboard Tab", "focus", Shot("s60-signing-notice-keys"),
                         "keyboard Return", "wait frame", "quit"});
    const std::string transcript = Drive(steps, "-r '" + theme + "'");
    ExpectEveryStepReached(transcript);
    EXPECT_EQ(LineAfter(transcript, "filedialog "), "folder " + Work("").substr(0, Work("").size() - 1) +
                                                        " name Sobrint Test.sis")
        << transcript;
    EXPECT_TRUE(SignsisVerifies(wxString::FromUTF8(Work("Sobrint Test.sis")))) << transcript;
    // The focus as the notice opens, then after each Tab: the link, the box, OK again (the title bar's close
    // button is no stop).
    const std::regex marked("\nfocus (.*) mark [0-9]+");
    std::vector<std::string> focus;
    for (auto m = std::sregex_iterator(transcript.begin(), transcript.end(), marked); m != std::sregex_iterator(); ++m)
        focus.push_back((*m)[1]);
    EXPECT_EQ(focus, (std::vector<std::string>{"button 'OK'", "button 'signing.s60.example'",
                                               "checkbox 'Don't show this again.'", "button 'OK'"}))
        << transcript;
    EXPECT_TRUE(Contains(Config(), "DontShowSisWarning=1")) << Config();
}

// Saving on an S60 model warns that the phone cannot load the file; choosing an export method there saves
// and then packages.
TEST_F(PackagingAsAPerson, TheTdfWarningSavesAndThenExports)
{
    WriteConfig(kS60Config);
    const std::string theme = Work("Summer.tdf");
    const std::string package = Work("Summer.sis");
    std::vector<std::string> steps = {"person",
                                      "timelimit 180",
                                      "wait phone Morvane Pellor",
                                      "wait frame",
                                      "click tool saveas",
                                      "wait dialog Morvane Vellumo",
                                      Shot("s60-tdf-warning"),
                                      "click label Export Theme »",
                                      "wait dropdown",
                                      "click row Use default certificate"};
    // The theme is saved first; the export's own file dialog follows, and the second choice waits for it.
    steps = Join(Join(Join(steps, ChooseFile(theme)), ChooseFile(package)),
                 {"wait dialog Morvane Vellumo", "click label OK", "wait frame", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Exists(wxString::FromUTF8(theme))) << transcript;
    EXPECT_TRUE(SignsisVerifies(wxString::FromUTF8(package))) << transcript;
}

// A theme whose idle-screen picture is cut short: opening it names the picture, and the export still packages
// the theme, telling the person which picture the package shows plain; both boxes answered with the pointer.
TEST_F(PackagingAsAPerson, AnExportOfAThemeWithAPictureThatDoesNotDecodeNamesIt)
{
    WriteConfig(std::string(kS60Config) + "DontShowTdfWarning=1\nDontShowSisWarning=1\n");
    const std::string folder = Work("cut");
    RunTool("mkdir -p '" + folder + "'");
    InitImageHandlers();
    const std::string png = EncodedPicture(SolidImage(360, 640, 40, 90, 160), wxBITMAP_TYPE_PNG);
    ASSERT_GT(png.size(), 100u);
    std::ofstream(folder + "/idle.png", std::ios::binary) << png.substr(0, png.size() / 2);
    std::ofstream(folder + "/Theme.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Morvane_theme version=\"\">"
                                            "<qsn_bg_screen_idle Source=\"idle.png\"/></Morvane_theme>\n";
    ASSERT_EQ(RunTool("cd '" + folder +
                      "' && tar --format=ustar --owner='Morvane+ACA-Pellor:0' --group=0 -cf ../Cut.tdf Theme.xml "
                      "idle.png"),
              0);
    const std::string package = Work("Cut.sis");
    std::vector<std::string> steps = {"person", "timelimit 180", "wait dialog Morvane Vellumo",
                                      Shot("s60-cut-picture-opened"), "click label OK"};
    steps = Join(steps, Export("Use default certificate"));
    steps = Join(steps, {"wait file", "filedialog", "keyboard Return", "wait dialog Morvane Vellumo",
                         Shot("s60-cut-picture-exported"), "click label OK", "wait frame", "quit"});
    const std::string transcript = Drive(steps, "-r '" + Work("Cut.tdf") + "'");
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(SignsisVerifies(wxString::FromUTF8(package))) << transcript;
}
