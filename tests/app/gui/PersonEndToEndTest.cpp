// The program as a person uses it: real pointer and key input through the display server, aimed at what the
// screen shows, with nothing answered for the person (see InputSteps.h). Each scenario is one start of the
// program with a private home folder; its pictures go to the suite's build folder under "screenshots/".
#include "DriverTest.h"

#include <wx/image.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// One model of each format, and one of each family whose models have previews.
const std::vector<std::string> kModelsToPick = {
    // ".utz"; ".tdf" (family F46); Windows Mobile ".cab"
    "Morvane Quirren", "Morvane Pellor", "Morvane Brenn",
    // ".thm", families F14 to F44, and F47 (".tdf")
    "Morvane E265", "Morvane E285", "Morvane F295", "Morvane F300", "Morvane F305", "Morvane F315",
    "Morvane G355", "Morvane G365", "Morvane G375", "Morvane G405", "Morvane G410", "Morvane G420",
    "Morvane G445", "Morvane H450", "Morvane H505", "Morvane J545", "Morvane H550", "Morvane H555",
    "Morvane J610", "Morvane L690", "Morvane L695", "Morvane Sobrint"};

class AsAPerson : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }

    // Opens the phone list, turns its pages to the model's row and clicks it.
    static std::vector<std::string> PickModel(const std::string& name)
    {
        return {"click tool phone", "wait dropdown", "scroll " + name, "click row " + name,
                "wait phone " + name};
    }

    // Chooses a tool of the wrench menu.
    static std::vector<std::string> FromWrenchMenu(const std::string& row)
    {
        return {"click tool settings", "wait dropdown", "click row " + row};
    }

    // A new theme (the second document of the run) takes the place of the one on screen; then the file is
    // opened.
    static std::vector<std::string> Reopen(const std::string& path)
    {
        return Join(
            Join({"click tool new", "wait title Morvane Vellumo - unnamed2", "wait frame", "click tool open"},
                 ChooseFile(path)),
            {"wait frame"});
    }

    std::string ThemeXml(const std::string& archive)
    {
        return CaptureTool("tar -xOf '" + archive + "' --wildcards '*.xml'");
    }

    // Each match of the pattern in the transcript, first to last: the whole match and its groups.
    static std::vector<std::vector<std::string>> Matches(const std::string& transcript, const std::regex& pattern)
    {
        std::vector<std::vector<std::string>> matches;
        for (auto m = std::sregex_iterator(transcript.begin(), transcript.end(), pattern);
             m != std::sregex_iterator(); ++m)
            matches.emplace_back(m->begin(), m->end());
        return matches;
    }
};
} // namespace

// The first start in an empty home folder asks for the editor; every kind of model is then picked from the
// phone list by clicking its row, and one with the keys.
TEST_F(AsAPerson, StartsAfreshAndPicksAModelOfEveryKindFromThePhoneList)
{
    std::vector<std::string> steps = {"person", "timelimit 300", "wait dialog Morvane Vellumo",
                                      Shot("startup-dialog"), "click label Always start up in this mode",
                                      "click label Create your theme using the wizard.", "wait frame",
                                      // The newest model's basic editor shows its previews, and the switch
                                      // to the advanced editor is on.
                                      "wait editor 0", "tools", "click tool phone", "wait dropdown",
                                      Shot("phone-list"), "key Escape", "wait closed"};
    for (const std::string& model : kModelsToPick)
        steps = Join(steps, PickModel(model));
    steps = Join(steps, {Shot("picked-by-click"), "click tool phone", "wait dropdown", "key Home",
                         "key Down 10", Shot("phone-list-keys"), "key Return", "wait phone Morvane Arvast",
                         Shot("picked-by-keys"), "quit"});
    const std::string transcript = Drive(steps, "-r");
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "step tools\ntools save 1 saveas 1 mode 1 ")) << transcript;
    for (const std::string& model : kModelsToPick)
        EXPECT_TRUE(Contains(transcript, "saw phone " + model + "\n")) << model;
    EXPECT_TRUE(Contains(transcript, "saw phone Morvane Arvast\n"));
    EXPECT_TRUE(Contains(Config(), "StartupMode=1")) << Config();
    EXPECT_TRUE(Contains(Config(), "PhoneID=108")) << Config();
}

// The editor switch turns from the basic editor to the advanced one and back, several times (each click as
// soon as the editor before it shows, and none of them pairing into a double click): the advanced editor is
// built the first time it is shown, and only then; a new model builds it again only when it shows.
TEST_F(AsAPerson, SwitchesEditorsAndTheAdvancedEditorIsBuiltOnce)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=1\n");
    KeepClicksSingle();
    const std::string transcript =
        Drive({"person", "timelimit 120", "wait frame", "wait editor 0", "editors", "click tool mode",
               "wait editor 1", "editors", Shot("switched-to-advanced"), "click tool mode", "wait editor 0",
               "click tool mode", "wait editor 1", "editors", "phone Morvane E265", "wait phone Morvane E265",
               "wait editor 0", "editors", "quit"},
              "-r");
    ExpectEveryStepReached(transcript);
    const std::string built = "step editors\neditors built ";
    EXPECT_TRUE(Contains(transcript, built + "basic 1 advanced 0\n")) << transcript;
    EXPECT_TRUE(Contains(transcript, built + "basic 1 advanced 1\n")) << transcript;
    EXPECT_FALSE(Contains(transcript, built + "basic 1 advanced 2")) << "switching back builds nothing";
    EXPECT_TRUE(Contains(transcript, built + "basic 2 advanced 1\n")) << "the new model opens in the basic editor";
}

// The player information window is made the first time the wrench menu shows it; the menu hides it and
// shows it again.
TEST_F(AsAPerson, ShowsTheFlashPlayerInfoFromTheWrenchMenuAndHidesItAgain)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n");
    const std::string info = "Show Adobe Flash Lite player info";
    const std::string transcript = Drive(
        Join(Join(Join({"person", "timelimit 120", "wait frame"}, FromWrenchMenu(info)),
                  {"wait dialog Adobe Flash Lite player info", Shot("flash-info")}),
             Join(Join(FromWrenchMenu(info), {"wait shown"}),
                  Join(FromWrenchMenu(info), {"wait dialog Adobe Flash Lite player info", "quit"}))),
        "-r");
    ExpectEveryStepReached(transcript);
}

// The wrench menu opens in front and leads to the proxy settings and the About box; Escape closes it; the
// tools come back to their size when a menu or a dialog took the pointer away; the XML editor's caption
// names the new document; the editor switch switches both ways.
TEST_F(AsAPerson, ReachesTheDialogsOfTheToolBar)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n");
    const std::string transcript = Drive(
        Join(Join({"person", "timelimit 120", "wait frame", "click tool settings", "wait dropdown",
                   Shot("wrench-menu"), "key Escape", "wait closed"},
                  FromWrenchMenu("Proxy Settings")),
             Join(Join({"wait dialog Proxy Settings", Shot("proxy-settings"), "wait rest settings",
                        "click label Cancel", "wait frame"},
                       FromWrenchMenu("About...")),
                  {"wait dialog About...", Shot("about"), "click label OK", "wait frame",
                   "wait rest settings", "click tool xml", "wait dialog unnamed1 - Morvane Vellumo",
                   Shot("xml-editor"), "click id 5101", "wait frame", "wait rest xml", "click tool mode",
                   "wait editor 0", Shot("basic-editor"), "click tool mode", "wait editor 1", "quit"})));
    ExpectEveryStepReached(transcript);
}

// On the basic editor's tabs a background picture is chosen through the desktop's file dialog; the theme
// saved with it opens again as it was.
TEST_F(AsAPerson, PicksABackgroundOnTheBasicEditorAndSavesIt)
{
    WriteConfig("[Default]\nPhoneID=23\nStartupMode=1\n");
    const std::string picture = WriteDawnPicture();
    // No name in the folder starts as another does: the file dialog would offer to complete it.
    const std::string one = Work("morning.thm");
    const std::string two = Work("evening.thm");
    std::vector<std::string> steps = {"person", "timelimit 150", "wait frame"};
    const std::pair<const char*, const char*> tabs[] = {{"Colour Scheme", "colour-scheme"},
                                                        {"Style", "style"},
                                                        {"Sounds", "sounds"},
                                                        {"Preview", "preview"},
                                                        {"Background", "background"}};
    for (const auto& [tab, picture] : tabs)
        steps = Join(steps, {std::string("click tab ") + tab, Shot(std::string("basic-") + picture)});
    // The colours the new theme's scheme gives pass the phone's check: saving asks nothing.
    steps = Join(steps, Join(Join({"click import"}, ChooseFile(picture)), {"wait frame"}));
    steps = Join(steps, Join(Join({Shot("basic-background-picked"), "click tool saveas"}, ChooseFile(one)),
                             {"wait title Morvane Vellumo - morning.thm", "wait frame"}));
    steps = Join(steps, Reopen(one));
    steps = Join(steps, Join(Join({"click tool saveas"}, ChooseFile(two)),
                             {"wait title Morvane Vellumo - evening.thm", "wait frame"}));
    const std::string transcript = Drive(Join(steps, {"title", "quit"}));
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(ThemeXml(one), "dawn")) << ThemeXml(one);
    EXPECT_EQ(ThemeXml(two), ThemeXml(one));
    EXPECT_TRUE(Contains(transcript, "title Morvane Vellumo - evening.thm\n")) << transcript;
}

// A colour chosen in the picker of its panel shows in the previews, where its element is drawn, and comes
// back when the saved theme is opened again.
TEST_F(AsAPerson, ChangesAColourThroughThePickerAndSeesItInThePreviews)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n");
    const std::string theme = Work("red.thm");
    // The hue, saturation and brightness of pure red, typed over the picker's numbers.
    std::vector<std::string> steps = {"person",
                                      "timelimit 150",
                                      "wait frame",
                                      "click tab Preview",
                                      "count FF0000",
                                      "click tab Standby",
                                      "shown 0 0",
                                      "click swatch 0 0",
                                      "wait dialog Color Picker"};
    const char* const hsb[] = {"0", "100", "100"};
    for (int field = 0; field < 3; ++field)
        steps = Join(steps, {"click field " + std::to_string(field), "key End", "key BackSpace 4",
                             std::string("type ") + hsb[field], "key Tab"});
    steps = Join(steps, {Shot("colour-picker"), "click id 5100", "wait frame", "click tab Preview",
                         "count FF0000", Shot("previews-changed"), "click tool saveas"});
    steps = Join(Join(Join(steps, ChooseFile(theme)), {"wait frame"}), Reopen(theme));
    const std::string transcript = Drive(Join(steps, {"shown 0 0", "quit"}));
    ExpectEveryStepReached(transcript);
    // Standby Operator Name's text: nothing on the previews was pure red before; its text is after.
    const size_t first = transcript.find("count FF0000 ");
    ASSERT_NE(first, std::string::npos) << transcript;
    EXPECT_EQ(transcript.substr(first, transcript.find('\n', first) - first), "count FF0000 0");
    const size_t second = transcript.find("count FF0000 ", first + 1);
    ASSERT_NE(second, std::string::npos) << transcript;
    EXPECT_GT(std::stoi(transcript.substr(second + 13)), 200) << transcript;
    const size_t reopened = transcript.rfind("shown Standby Operator Name (part 0) ");
    ASSERT_NE(reopened, std::string::npos) << transcript;
    EXPECT_EQ(transcript.substr(reopened + 37, 7), "#FF0000") << transcript;
    EXPECT_TRUE(Contains(ThemeXml(theme), "<Standby_operatorname Color=\"0xff0000\"/>")) << ThemeXml(theme);
}

// On a Feldan theme the operator name's skin text ("Homescreen / OpName", the panel's first) is set to
// outlined yellow in the advanced editor: the Standby preview draws the operator name yellow, the saved
// theme holds the colour, and the preview draws it again when the theme is opened anew.
TEST_F(AsAPerson, SetsTheOperatorNamesColourAndSeesItOnTheStandbyPreview)
{
    WriteConfig("[Default]\nPhoneID=59\nStartupMode=2\n");
    const std::string theme = Work("Feldan test.utz");
    // The skin text's Text field comes after the four margins of the skin patches.
    std::vector<std::string> steps = {"person", "timelimit 150", "wait frame", "click tab Preview", "count FFFF00",
                                      "click tab Homescreen", "click label Outline", "wait dropdown",
                                      "click row Outline", "wait closed", "click field 4", "key End",
                                      "key BackSpace 6", "type FFFF00", "key Tab", Shot("operator-name-yellow"),
                                      "click tab Preview", "count FFFF00", Shot("operator-name-preview"),
                                      "click tool saveas"};
    steps = Join(Join(Join(steps, ChooseFile(theme)), {"wait frame"}), Reopen(theme));
    const std::string transcript = Drive(Join(steps, {"click tab Preview", "count FFFF00", "quit"}));
    ExpectEveryStepReached(transcript);
    std::vector<int> counts;
    for (const std::vector<std::string>& count : Matches(transcript, std::regex("\ncount FFFF00 ([0-9]+)\n")))
        counts.push_back(std::stoi(count[1]));
    ASSERT_EQ(counts.size(), 3u) << transcript;
    EXPECT_EQ(counts[0], 0) << "nothing on the previews is yellow before";
    // The operator name is one line of the standby's three sample texts.
    EXPECT_GT(counts[1], 80) << "the operator name is drawn in the colour typed";
    EXPECT_GT(counts[2], 80) << "and in the colour the reopened theme holds";
    const std::string xml = CaptureTool("unzip -p '" + theme + "' Theme.xml");
    EXPECT_TRUE(Contains(xml, "<skinText id=\"OpName\" style=\"Outline\" textColor=\"#ffff00\"")) << xml;
}

// A theme of another model handed over by a second start of the program ("open with" from a file
// manager) opens as a start with it does: after the question whether to save the changed theme, the
// running program changes to the file's model and reads the file.
TEST_F(AsAPerson, OpensAFileOfAnotherModelThatASecondStartHandsOver)
{
    WriteConfig("[Default]\nPhoneID=42\nStartupMode=2\n");
    const std::string quirren = Work("quirren.utz");
    ASSERT_TRUE(Contains(Drive({"saveas " + quirren, "quit"}), "title Morvane Vellumo - quirren.utz"));
    WriteConfig("[Default]\nPhoneID=124\nStartupMode=2\n");
    // Once the running program shows its changed theme, the second start is made, from the file's folder.
    const std::string transcript = Work("transcript.txt");
    RunTool("rm -f '" + transcript + "'");
    const std::string secondStart = "( for i in $(seq 600); do grep -q '^title .*\\*$' '" + transcript +
                                    "' 2>/dev/null && break; sleep 0.1; done; cd '" + Work("") +
                                    "' && HOME='" + Home() +
                                    "' XDG_CONFIG_HOME= timeout 60 " VELLUMO_EXE
                                    " quirren.utz > second.out 2>&1; echo $? > second.rc ) & ";
    const std::string run =
        Drive({"person", "timelimit 180", "wait frame", "modify", "wait dialog Vellumo",
               Shot("handed-over-save-question"), "click label No", "wait phone Morvane Quirren",
               "wait title Morvane Vellumo - quirren.utz", Shot("handed-over-opened"), "quit"},
              "", secondStart);
    ExpectEveryStepReached(run);
    // The second start ended by itself, not at the time limit.
    const std::string second = ReadFileBytes(Work("second.rc"));
    EXPECT_TRUE(!second.empty() && second != "124\n") << second << ReadFileBytes(Work("second.out"));
    EXPECT_FALSE(Contains(run, "Could not drop file")) << run;
    EXPECT_TRUE(Contains(Config(), "PhoneID=42")) << Config();
}

// Another program of the user's, broken or hostile, talks to the running program's link socket: one peer
// declares a topic of 0xFFFFFFF0 bytes, another sends half a message and stalls. The program closes the first
// at once and goes on; a second start made while both still hold on hands its file over as ever.
TEST_F(AsAPerson, ASecondStartHandsOverItsFileWhileABrokenPeerHoldsTheLink)
{
    WriteConfig("[Default]\nPhoneID=42\nStartupMode=2\n");
    const std::string quirren = Work("quirren.utz");
    ASSERT_TRUE(Contains(Drive({"saveas " + quirren, "quit"}), "title Morvane Vellumo - quirren.utz"));
    WriteConfig("[Default]\nPhoneID=42\nStartupMode=2\n");
    WriteFileBytes(Work("peers.py"), R"(import os, socket, struct, sys, time
config, work = sys.argv[1], sys.argv[2]
port = [line.split("=")[1].strip() for line in open(config) if line.startswith("PortConnection=")][0]
path = os.path.join(os.path.dirname(config), "link", port)
def peer(message):
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    connection.connect(path)
    connection.sendall(message)
    return connection
oversized = peer(b"\x0a" + struct.pack("<I", 0xFFFFFFF0))
stalled = peer(b"\x0a\x07\x00")
oversized.settimeout(30)
try:
    closed = oversized.recv(16) == b""
except socket.timeout:
    closed = False
open(os.path.join(work, "oversized"), "w").write("closed" if closed else "still open")
open(os.path.join(work, "peers"), "w").write("holding")
time.sleep(10)
)");
    // Once the running program's frame shows, the peers come, then the second start.
    const std::string transcript = Work("transcript.txt");
    RunTool("rm -f '" + transcript + "'");
    const std::string secondStart =
        "( for i in $(seq 600); do grep -q '^saw frame' '" + transcript + "' 2>/dev/null && break; sleep 0.1; " +
        "done; python3 '" + Work("peers.py") + "' '" + ConfigPath() + "' '" + Work("") + "' & for i in $(seq 600); " +
        "do [ -e '" + Work("peers") + "' ] && break; sleep 0.1; done; cd '" + Work("") + "' && HOME='" + Home() +
        "' XDG_CONFIG_HOME= timeout 60 " VELLUMO_EXE " quirren.utz > second.out 2>&1; echo $? > second.rc ) & ";
    const std::string run = Drive({"person", "timelimit 180", "wait frame",
                                   "wait title Morvane Vellumo - quirren.utz", Shot("handed-over-past-a-peer"),
                                   "quit"},
                                  "", secondStart);
    ExpectEveryStepReached(run);
    EXPECT_EQ(ReadFileBytes(Work("oversized")), "closed");
    const std::string second = ReadFileBytes(Work("second.rc"));
    EXPECT_TRUE(!second.empty() && second != "124\n") << second << ReadFileBytes(Work("second.out"));
}

// An entry of the file history that names a theme of another model opens it as a start with it does; the
// history shows every entry with its folder.
TEST_F(AsAPerson, OpensAHistoryEntryOfAnotherModel)
{
    WriteConfig("[Default]\nPhoneID=42\nStartupMode=2\n");
    const std::string quirren = Work("quirren.utz");
    const std::string l695 = Work("l695.thm");
    std::vector<std::string> steps = {"person", "timelimit 240", "wait frame", "click tool saveas"};
    steps = Join(Join(steps, ChooseFile(quirren)), {"wait title Morvane Vellumo - quirren.utz"});
    steps = Join(Join(Join(steps, PickModel("Morvane L695")), {"click tool saveas"}), ChooseFile(l695));
    steps =
        Join(steps, {"wait title Morvane Vellumo - l695.thm",
                     "modify", "history", "key Alt+f", "wait menu", Shot("file-history"), "key 2",
                     "wait dialog Vellumo", Shot("history-save-question"), "click label No",
                     "wait phone Morvane Quirren", "wait title Morvane Vellumo - quirren.utz",
                     Shot("history-opened"), "history", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_FALSE(Contains(transcript, "Invalid checksum")) << transcript;
    const std::string history = LineAfter(transcript, "history ");
    EXPECT_EQ(history, "&1 " + l695 + " | &2 " + quirren) << transcript;
    EXPECT_TRUE(Contains(Config(), "PhoneID=42")) << Config();
}

// Without a stored editor: a history entry of another model, chosen over unsaved changes and answered No at
// the save question, opens on its model in the editor a start with the file shows. The start-up question,
// which nobody would answer here, does not come for it: the file's title could not show while it stood.
TEST_F(AsAPerson, OpensAHistoryEntryOfAnotherModelWithoutAskingForTheEditor)
{
    WriteConfig("[Default]\nPhoneID=101\n");
    const std::string j605 = Work("J605 Sun.thm");
    const std::string wizard = "click label Create your theme using the wizard.";
    std::vector<std::string> steps = {"person", "timelimit 240", "wait dialog Morvane Vellumo",
                                      wizard,   "wait frame",    "click tool saveas"};
    steps = Join(Join(steps, ChooseFile(j605)), {"wait title Morvane Vellumo - J605 Sun.thm"});
    steps = Join(
        Join(steps, {"click tool phone", "wait dropdown", "scroll Morvane L740", "click row Morvane L740",
                     "wait dialog Morvane Vellumo", wizard, "wait phone Morvane L740"}),
        {"wait frame", "modify", "key Alt+f", "wait menu", "key 1", "wait dialog Vellumo",
         Shot("history-other-model-question"), "click label No", "wait phone Morvane J605",
         "wait title Morvane Vellumo - J605 Sun.thm", "wait editor 1", Shot("history-other-model-opened"),
         "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "saw phone Morvane J605")) << transcript;
    EXPECT_TRUE(Contains(Config(), "PhoneID=101")) << Config();
}

// A photograph larger than the program takes, chosen for the Standby picture on the Background tab: the
// program offers to scale it down, then shows it in the crop dialog as any large picture, and the crop goes
// into the theme.
TEST_F(AsAPerson, ImportsAPictureTooLargeToTakeByScalingItDown)
{
    WriteConfig("[Default]\nPhoneID=23\nStartupMode=1\n");
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage photo(6000, 5000, false);
    unsigned char* pixel = photo.GetData();
    for (int y = 0; y < 5000; ++y)
        for (int x = 0; x < 6000; ++x, pixel += 3)
        {
            pixel[0] = static_cast<unsigned char>(x * 255 / 6000);
            pixel[1] = static_cast<unsigned char>(y * 255 / 5000);
            pixel[2] = 160;
        }
    photo.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 1);
    const std::string big = Work("photograph.png");
    ASSERT_TRUE(photo.SaveFile(big, wxBITMAP_TYPE_PNG));
    photo.Destroy();
    const std::string theme = Work("large.thm");
    std::vector<std::string> steps = {"person", "timelimit 240", "wait frame", "click tab Background",
                                      "click import"};
    steps = Join(Join(steps, ChooseFile(big)),
                 {"wait dialog Morvane Vellumo", Shot("large-picture-question"), "click label Yes",
                  "wait dialog", Shot("large-picture-crop"), "click id 5100", "wait frame",
                  Shot("large-picture-imported"), "click tool saveas"});
    steps = Join(Join(steps, ChooseFile(theme)), {"wait title Morvane Vellumo - large.thm", "wait frame", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    const std::string listing = CaptureTool("tar -tf '" + theme + "' 2>/dev/null");
    const size_t at = listing.find("photograph");
    ASSERT_NE(at, std::string::npos) << listing << transcript;
    const std::string member = listing.substr(at, listing.find('\n', at) - at);
    ASSERT_EQ(RunTool("tar -xOf '" + theme + "' '" + member + "' > '" + Work("cropped.png") + "'"), 0);
    wxImage cropped;
    ASSERT_TRUE(cropped.LoadFile(Work("cropped.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(cropped.GetSize(), wxSize(240, 320)) << "the Standby picture at the screen's size";
}

// The keyboard on the skinned dialogs: Tab marks the control it reaches, and Escape cancels the colour
// picker (the colour typed into it is not taken), the XML editor and the proxy settings.
TEST_F(AsAPerson, TabMarksTheFocusAndEscapeCancelsTheDialogs)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n");
    const std::vector<std::string> steps = Join(
        Join({"person", "timelimit 150", "wait frame", "click tab Standby", "shown 0 0", "click swatch 0 0",
              "wait dialog Color Picker", "click field 2", "key End", "key BackSpace 4", "type 100", "key Tab",
              "focus", Shot("colour-picker-focus"), "key Escape", "wait frame", "shown 0 0", "click tool xml",
              "wait dialog unnamed1 - Morvane Vellumo", "key Escape", "wait frame"},
             FromWrenchMenu("Proxy Settings")),
        {"wait dialog Proxy Settings", "key Tab", "focus", "key Tab", "focus", Shot("proxy-settings-focus"),
         "key Escape", "wait frame", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    // The picker's OK after its brightness; the proxy settings open on their box, and Tab goes on to their OK
    // and Cancel, the fields being off without a proxy.
    std::vector<std::string> focus;
    for (const std::vector<std::string>& mark : Matches(transcript, std::regex("\nfocus (.*) mark ([0-9]+)")))
    {
        focus.push_back(mark[1]);
        if (mark[1].rfind("button", 0) == 0)
        {
            EXPECT_GT(std::stoi(mark[2]), 20) << mark[0] << transcript;
        }
    }
    EXPECT_EQ(focus, (std::vector<std::string>{"button 'OK'", "button 'OK'", "button 'Cancel'"}))
        << transcript;
    const std::string colour = "shown Standby Operator Name (part 0) #363636\n";
    EXPECT_NE(transcript.find(colour, transcript.find(colour) + 1), std::string::npos)
        << "the colour stays as it was\n"
        << transcript;
}

// The tip of the tool bar's Open shows whole where the desktop puts it, beside the window's left edge, and so
// does the picture of the screen.
TEST_F(AsAPerson, TheTipOfAToolShowsWholeInThePictureOfTheScreen)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n");
    const std::string shot = "screenshots/open-tool-tip.png";
    const std::string transcript = Drive(
        {"person", "timelimit 60", "wait frame", "pointer tool open", "wait tip", "shot " + shot, "quit"});
    ExpectEveryStepReached(transcript);
    const auto rect = [&transcript](const std::string& prefix)
    {
        wxRect r;
        std::sscanf(LineAfter(transcript, prefix).c_str(), "%d,%d %dx%d", &r.x, &r.y, &r.width, &r.height);
        return r;
    };
    const wxRect tip = rect("saw tip at ");
    const wxRect area = rect("shot area ");
    ASSERT_FALSE(tip.IsEmpty()) << transcript;
    EXPECT_TRUE(area.Contains(tip)) << transcript;
    // The picture shows the tip's dark box where the tip stands.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(shot, wxBITMAP_TYPE_PNG));
    const wxRect inPicture(tip.GetPosition() - area.GetPosition(), tip.GetSize());
    int dark = 0;
    for (int y = inPicture.y; y < inPicture.GetBottom(); ++y)
        for (int x = inPicture.x; x < inPicture.GetRight(); ++x)
            dark += picture.GetRed(x, y) + picture.GetGreen(x, y) + picture.GetBlue(x, y) < 120 ? 1 : 0;
    EXPECT_GT(dark, tip.width * tip.height / 2) << transcript;
}

// A key pressed as soon as the main window shows reaches it, while the splash screen behind it still counts
// down its time: Control+Q, wherever the keyboard is, ends the program.
TEST_F(AsAPerson, AKeyPressedAsTheWindowShowsIsNotLost)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n");
    const std::string transcript =
        Drive({"person", "timelimit 40", "wait shown", "splash", "keyboard Ctrl+q"});
    ExpectEveryStepReached(transcript);
    if (!Contains(transcript, "splash up"))
        GTEST_SKIP() << "the splash screen had gone before the key: nothing to tell\n" << transcript;
}

// The colour picker takes the keyboard as it opens, on its tabs, and no field shows its number selected unless
// it holds the focus. Return takes the colour wherever the keyboard is: in a field a number was typed into, and
// on OK, to which Tab moves the keyboard from the last field.
TEST_F(AsAPerson, TheColourPickerTakesReturnForOk)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n");
    const auto retype = [](int field, const std::string& number)
    {
        return std::vector<std::string>{"click field " + std::to_string(field), "keyboard End",
                                        "keyboard BackSpace 4", "type " + number};
    };
    const std::vector<std::string> open = {"click swatch 0 0", "wait dialog Color Picker"};
    std::vector<std::string> steps = Join({"person", "timelimit 150", "wait frame", "click tab Standby"}, open);
    steps = Join(Join(steps, {"selected", "focus", "keyboard Tab", "focus", Shot("colour-picker-opened")}),
                 retype(2, "100"));
    steps = Join(Join(Join(steps, {"keyboard Tab", "focus", "keyboard Return", "wait frame", "shown 0 0"}), open),
                 retype(1, "50"));
    // The changed theme makes way for a new one without being saved.
    steps = Join(steps, {"keyboard Return", "wait frame", "shown 0 0", "click tool new", "wait dialog Vellumo",
                         "click label No", "wait frame", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_EQ(LineAfter(transcript, "selected "), "none") << transcript;
    std::vector<std::string> focus;
    for (const std::vector<std::string>& mark : Matches(transcript, std::regex("\nfocus (.*) mark [0-9]+")))
        focus.push_back(mark[1]);
    // The tabs as it opens, the hue after Tab; then OK after the brightness.
    EXPECT_EQ(focus, (std::vector<std::string>{"tabs 'Color Wheel'", "field 'H'", "button 'OK'"})) << transcript;
    // Brightness 100 of the grey is white; then saturation 50 of the white's red hue.
    const std::string shown = "shown Standby Operator Name (part 0) ";
    const size_t white = transcript.find(shown + "#FFFFFF\n");
    EXPECT_NE(white, std::string::npos) << transcript;
    EXPECT_NE(transcript.find(shown + "#FF8080\n", white), std::string::npos) << transcript;
}

// Text that is no XML, applied in the XML editor, shows its error and changes nothing: cancelling the editor
// then leaves the theme unchanged, and so its title without the modified mark.
TEST_F(AsAPerson, CancellingTheXmlEditorAfterAFailedApplyLeavesTheThemeUnchanged)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n");
    // The XML editor's Apply (5102) and Cancel (5101) show pictures, no labels.
    const std::vector<std::string> typed = {"person", "timelimit 120", "wait frame", "click tool xml",
                                            "wait dialog unnamed1 - Morvane Vellumo", "click field 0",
                                            "key Home", "type <bad"};
    const std::vector<std::string> steps =
        Join(typed, {"wait dialog unnamed1* - Morvane Vellumo", "click id 5102", Shot("xml-failed-apply"),
                     "click id 5101", "wait frame", "title", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_EQ(LineAfter(transcript.substr(transcript.find("step title")), "title "), "Morvane Vellumo - unnamed1")
        << transcript;
}

// The question whether to scale a large picture down takes the keyboard as it shows, after the desktop's
// file dialog has closed: its default button has the focus, Tab moves the focus among its own buttons and
// Return answers it; nothing reaches the main window behind it (whose import button would open a second
// file dialog). The keys go wherever the keyboard is: nothing brings the question forward for the person.
TEST_F(AsAPerson, TheScaleDownQuestionTakesTheKeyboard)
{
    WriteConfig("[Default]\nPhoneID=23\nStartupMode=1\n");
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage photo(5000, 4000);
    photo.SetRGB(wxRect(0, 0, 5000, 4000), 90, 140, 200);
    photo.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 1);
    const std::string big = Work("harbour.png");
    ASSERT_TRUE(photo.SaveFile(big, wxBITMAP_TYPE_PNG));
    photo.Destroy();
    const std::vector<std::string> question = {"wait dialog Morvane Vellumo", "focus"};
    std::vector<std::string> steps = {"person", "timelimit 240", "wait frame", "click tab Background",
                                      "click import"};
    steps = Join(Join(Join(steps, ChooseFile(big)), question),
                 {"keyboard Tab", "focus", Shot("scale-down-question-keys"), "keyboard Return", "wait frame",
                  "click import"});
    steps = Join(Join(Join(steps, ChooseFile(big)), question),
                 {"keyboard Return", "wait dialog", "click id 5101", "wait frame", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    // Each time the question opens with the focus on Yes; Tab marks No, whose Return answers it.
    const std::regex focus("focus button '([A-Za-z]*)' mark ([0-9]+)\n");
    std::vector<std::string> buttons;
    for (const std::vector<std::string>& mark : Matches(transcript, focus))
        buttons.push_back(mark[1]);
    EXPECT_EQ(buttons, (std::vector<std::string>{"Yes", "No", "Yes"})) << transcript;
    // No answered the first question and the frame came back with no file dialog over it (every wait
    // reached); Yes answered the second, which the crop dialog followed.
}

// The boxes that saving shows after the desktop's file dialog has closed take the keyboard as they show:
// the one that says the folder is read-only takes Return for its OK, and the one that says the colours are too
// alike, and how to set them apart, keeps its focus on OK, its one stop, through Tab (its title bar's close
// button is none), and takes Return for OK, after which the theme is saved.
TEST_F(AsAPerson, TheBoxesOfASaveTakeTheKeyboard)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n");
    // A theme whose operator name has its outline in the colour of its text.
    const std::string alike = Work("alike.thm");
    const std::string first = Drive({"colour 0 1 363636", "saveas " + alike, "quit"});
    ASSERT_TRUE(Contains(first, "too similar")) << first;
    // The box says how the colours can be set apart.
    EXPECT_TRUE(Contains(first, "To mend it, change each colour named above")) << first;
    ASSERT_EQ(RunTool("mkdir '" + Work("locked") + "' && chmod 555 '" + Work("locked") + "'"), 0);
    const std::string theme = Work("saved.thm");
    std::vector<std::string> steps = {"person", "timelimit 150", "wait title Morvane Vellumo - alike.thm",
                                      "wait frame", "click tool saveas"};
    steps = Join(Join(steps, ChooseFile(Work("locked/x.thm"))),
                 {"wait text is read-only", "focus", "keyboard Return", "wait frame", "click tool saveas"});
    steps = Join(Join(steps, ChooseFile(theme)),
                 {"wait text too similar", "focus", "keyboard Tab", "focus", "keyboard Tab", "focus",
                  Shot("similar-colours-keys"), "keyboard Return", "wait title Morvane Vellumo - saved.thm",
                  "quit"});
    const std::string transcript = Drive(steps, "-r '" + alike + "'");
    RunTool("chmod 755 '" + Work("locked") + "'");
    ExpectEveryStepReached(transcript);
    std::vector<std::string> focus;
    for (const std::vector<std::string>& mark : Matches(transcript, std::regex("\nfocus button '([A-Za-z]*)'")))
        focus.push_back(mark[1]);
    EXPECT_EQ(focus, (std::vector<std::string>{"OK", "OK", "OK", "OK"})) << transcript;
    EXPECT_TRUE(Contains(ThemeXml(theme), "<?xml")) << transcript;
}

// Return answers a box with its default button while its "Don't show this again." box holds the keyboard:
// the warning that a phone cannot load the ".tdf" file, ticked with Space, lets the save go on, and is not
// shown again.
TEST_F(AsAPerson, ReturnOnTheTickedBoxOfAWarningAnswersItWithItsDefault)
{
    WriteConfig("[Default]\nPhoneID=125\nStartupMode=2\n");
    const std::string theme = Work("Ticked.tdf");
    std::vector<std::string> steps = {"person", "timelimit 150", "wait phone Morvane Pellor", "wait frame",
                                      "click tool saveas", "wait dialog Morvane Vellumo", "focus"};
    for (int i = 0; i < 2; ++i)
        steps = Join(steps, {"keyboard Tab", "focus"});
    steps = Join(Join(steps, {"keyboard Space", Shot("tdf-warning-box-ticked"), "keyboard Return"}),
                 ChooseFile(theme));
    steps = Join(steps, {"wait title Morvane Vellumo - Ticked.tdf", "click tool saveas"});
    steps = Join(Join(steps, ChooseFile(Work("Again.tdf"))), {"wait title Morvane Vellumo - Again.tdf", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    std::vector<std::string> focus;
    for (const std::vector<std::string>& mark : Matches(transcript, std::regex("\nfocus (.*) mark [0-9]+")))
        focus.push_back(mark[1]);
    ASSERT_FALSE(focus.empty()) << transcript;
    EXPECT_EQ(focus.back(), "checkbox 'Don't show this again.'") << transcript;
    EXPECT_TRUE(Contains(ThemeXml(theme), "<?xml")) << transcript;
    EXPECT_TRUE(Contains(Config(), "DontShowTdfWarning=1")) << Config();
}

// The phone list opens at the phone in use, not at its top; the wheel over the open list scrolls it a row a
// notch and changes nothing else, and over the closed selector it changes nothing at all.
TEST_F(AsAPerson, ThePhoneListOpensAtThePhoneInUseAndTheWheelOnlyScrollsIt)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n");
    const std::string transcript = Drive(
        {"person", "timelimit 120", "wait frame", "click tool phone", "wait dropdown", "rows",
         "wheel dropdown 2", "rows", Shot("phone-list-wheeled"), "wheel dropdown -1", "rows", "key Escape",
         "wait closed", "wheel tool phone 3", "wheel tool phone -3", "click tool phone", "wait dropdown",
         "rows", "key Escape", "wait closed", "wait phone Morvane C195", "quit"});
    ExpectEveryStepReached(transcript);
    std::vector<std::vector<std::string>> lists;
    for (size_t at = transcript.find("\nrows "); at != std::string::npos; at = transcript.find("\nrows ", at + 1))
    {
        std::vector<std::string> rows;
        std::stringstream line(LineAfter(transcript.substr(at), "rows "));
        for (std::string row; std::getline(line, row, '|');)
        {
            const size_t first = row.find_first_not_of(' ');
            rows.push_back(row.substr(first, row.find_last_not_of(' ') + 1 - first));
        }
        lists.push_back(rows);
    }
    ASSERT_EQ(lists.size(), 4u) << transcript;
    ASSERT_GT(lists[0].size(), 3u) << transcript;
    EXPECT_EQ(lists[0].front(), "Morvane C195") << "the list opens at the phone in use";
    EXPECT_EQ(lists[1].front(), lists[0][2]) << "two notches, two rows";
    EXPECT_EQ(lists[2].front(), lists[0][1]) << "one notch back, one row";
    EXPECT_EQ(lists[3], lists[0]) << "it opens at the phone in use again";
    EXPECT_FALSE(Contains(transcript, "phone change")) << transcript;
    EXPECT_TRUE(Contains(Config(), "PhoneID=19")) << Config();
}
