// The program end to end under a display: the real executable for start-up and usage, and the driver (the
// real application object under a script of user steps) for opening, saving, dropping and the phone change.
// Every run has a private home folder, so the configuration and temporary folder are the test's own.
#include "DriverTest.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A ".thm" model whose preview sheets exist, and another one.
const std::string kModel = "Morvane C195";
const char* const kModelConfig = "[Default]\nPhoneID=19\n";
const char* const kOtherModelConfig = "[Default]\nPhoneID=10\n";

class EndToEnd : public DriverTest
{
protected:
    // A theme of kModel saved by the program as name.
    std::string SavedTheme(const std::string& name)
    {
        WriteConfig(kModelConfig);
        const std::string path = Work(name);
        const std::string transcript = Drive({"saveas " + path, "quit"});
        EXPECT_TRUE(Contains(transcript, "title Morvane Vellumo - " + name)) << transcript;
        return path;
    }

    // The theme description inside a theme archive, as GNU tar extracts it.
    std::string ThemeXml(const std::string& archive)
    {
        return CaptureTool("tar -xOf '" + archive + "' --wildcards '*.xml'");
    }
};

TEST_F(EndToEnd, StartsAndMarksTheInitializationFinished)
{
    // A stored start-up mode: the start-up mode dialog would wait for the person.
    WriteConfig("[Default]\nStartupMode=2\n");
    const std::string run = "HOME='" + Home() +
                            "' XDG_CONFIG_HOME= " VELLUMO_EXE " -r & pid=$!; "
                            "for i in $(seq 200); do grep -q FinishedInitialization=1 '" +
                            ConfigPath() + "' 2>/dev/null && break; sleep 0.1; done; kill $pid; wait $pid";
    RunTool(run);
    EXPECT_TRUE(Contains(Config(), "FinishedInitialization=1")) << Config();
    EXPECT_TRUE(Contains(Config(), "KeepFamilyProperties=0"));
    EXPECT_TRUE(Contains(Config(), "PhoneID="));
}

// On the display and on a terminal without one alike.
TEST_F(EndToEnd, HelpPrintsTheUsageAndEnds)
{
    for (const char* display : {"", "env -u DISPLAY -u WAYLAND_DISPLAY "})
    {
        const std::string usage =
            CaptureTool(std::string(display) + "HOME='" + Home() + "' " VELLUMO_EXE " -r --help -t x 2>&1; echo \"ended $?\"");
        for (const char* option :
             {"--help", "Show this help", "--about", "--run-multi", "--file", "Open theme file", "--dir",
              "--type", "--log", "Enable log in file", "--enable", "ended 0"})
            EXPECT_TRUE(Contains(usage, option)) << option << " missing from:\n" << usage;
        for (const char* hidden : {"--icons", "--media-app", "--full-version", "GTK"})
            EXPECT_FALSE(Contains(usage, hidden)) << hidden << " in:\n" << usage;
    }
    EXPECT_FALSE(Contains(Config(), "FinishedInitialization"));
}

// Without a display the version options print what their boxes would show.
TEST_F(EndToEnd, TheVersionPrintsOnATerminalWithoutADisplay)
{
    const std::string run = "env -u DISPLAY -u WAYLAND_DISPLAY HOME='" + Home() + "' " VELLUMO_EXE;
    EXPECT_EQ(CaptureTool(run + " --about 2>&1; echo \"ended $?\""),
              "Morvane Vellumo Version 4.16.2.6\n\nCopyright (c) Morvane Mobile Communications AB. All rights "
              "reserved.\nended 0\n");
    const std::string full = CaptureTool(run + " --full-version 2>&1; echo \"ended $?\"");
    EXPECT_TRUE(Contains(full, "Vellumo\nVer: 4.16.2.6\nRev: 7559 \n")) << full;
    EXPECT_TRUE(Contains(full, "ended 0\n")) << full;
}
TEST_F(EndToEnd, ShowsTheMainFrame)
{
    WriteConfig(kModelConfig);
    const std::string shot = Work("frame.png");
    const std::string transcript = Drive({"screenshot " + shot, "quit"});
    EXPECT_TRUE(Contains(transcript, "client 1039x806")) << transcript;
    EXPECT_TRUE(Contains(transcript, "title Morvane Vellumo - unnamed1")) << transcript;
    EXPECT_TRUE(Contains(transcript, "saved")) << transcript;
    EXPECT_TRUE(Contains(ReadFileBytes(shot).substr(0, 8), "PNG"));
    EXPECT_FALSE(Contains(transcript, "message")) << transcript;
}

// The toolkit finds nothing to complain of while the program starts on a basic editor whose first page is
// shorter than its area and changes to models of every kind of editor: its complaints would come on the
// standard error, which the driver's output keeps.
TEST_F(EndToEnd, StartsAndChangesPhonesWithoutAToolkitComplaint)
{
    WriteConfig("[Default]\nPhoneID=12\nStartupMode=1\n");
    std::vector<std::string> steps = {"person", "timelimit 120", "wait frame", "click tab Preview",
                                      "click tab Background"};
    for (const char* model : {"Morvane Brenn", "Morvane Arvast", "Morvane Quirren", "Morvane L740"})
        steps = Join(steps, {std::string("phone ") + model, std::string("wait phone ") + model});
    const std::string transcript = Drive(Join(steps, {"quit"}));
    ExpectEveryStepReached(transcript);
    EXPECT_FALSE(Contains(transcript, "unknown step")) << transcript;
    const std::string output = ReadFileBytes(Work("driver.out"));
    EXPECT_FALSE(Contains(output, "Gtk-CRITICAL")) << output;
}

TEST_F(EndToEnd, SaveAsWritesAnArchiveThatReopensToTheSameDescription)
{
    const std::string one = SavedTheme("one.thm");
    const std::string listing = CaptureTool("tar -tvf '" + one + "' 2>/dev/null");
    EXPECT_TRUE(Contains(listing, "Theme.xml")) << listing;
    EXPECT_TRUE(Contains(listing, "Morvane+ACA-C195")) << listing; // the model's tag as the owner, in UTF-7

    // Started on another model with the file and a log: the file's tag selects its model.
    WriteConfig(kOtherModelConfig);
    const std::string log = Work("open.log");
    const std::string two = Work("two.thm");
    const std::string transcript =
        Drive({"title", "saveas " + two, "quit"}, "-r -l '" + log + "' '" + one + "'");
    EXPECT_TRUE(Contains(transcript, "title Morvane Vellumo - one.thm")) << transcript;
    EXPECT_TRUE(Contains(Config(), "PhoneID=19")) << Config();
    EXPECT_EQ(ThemeXml(two), ThemeXml(one));
    EXPECT_FALSE(ThemeXml(one).empty());

    const std::string records = ReadFileBytes(log);
    EXPECT_TRUE(Contains(records, " Start open theme one.thm\n")) << records;
    EXPECT_TRUE(Contains(records, " Selected phone model: " + kModel + "\n")) << records;
    EXPECT_TRUE(Contains(records, " End open theme one.thm\n")) << records;
    EXPECT_TRUE(Contains(records, " ---\n")) << records;
}

// A model whose themes need default pictures gets them on saving: its empty image properties take the
// embedded pictures named after the model's platform tag.
TEST_F(EndToEnd, SavingFillsTheDefaultImagesOfAModelThatNeedsThem)
{
    WriteConfig("[Default]\nPhoneID=73\n");
    const std::string target = Work("kv.thm");
    const std::string transcript = Drive({"saveas " + target, "quit"});
    ExpectEveryStepReached(transcript);
    const std::string listing = CaptureTool("tar -tf '" + target + "' 2>/dev/null");
    // Member names are written in UTF-7, where "_" is "+AF8-".
    EXPECT_TRUE(Contains(listing, "sqcifkv10+AF8-popup+AF8-image.png")) << listing << transcript;
    EXPECT_TRUE(Contains(listing, "sqcifkv10+AF8-highlight+AF8-image.png")) << listing;
}

TEST_F(EndToEnd, ACorruptFileIsReportedAndChangesNothing)
{
    const std::string one = SavedTheme("one.thm");
    const std::string bad = Work("bad.thm");
    WriteFileBytes(bad, std::string(3000, '\x5a'));
    const std::string log = Work("open.log");
    const std::string after = Work("after.thm");
    const std::string transcript = Drive({"modify", "answer 8", "open " + bad, "saveas " + after, "quit"},
                                         "-r -l '" + log + "' '" + one + "'");
    EXPECT_TRUE(Contains(transcript, "Vellumo could not open 'bad.thm'. The file is not a theme."))
        << transcript;
    EXPECT_TRUE(Contains(transcript, "step saveas")) << transcript;
    // The file name stayed until the save as, and so did the modified mark, though the person had chosen not
    // to save the changes for the file: the theme is the one read before, changes and all.
    EXPECT_TRUE(
        Contains(transcript, "open " + bad + "\n") &&
        Contains(transcript.substr(transcript.find("open " + bad)), "title Morvane Vellumo - one.thm*\n"))
        << transcript;
    EXPECT_EQ(ThemeXml(after), ThemeXml(one));
    // The failed open has a start record and no end record.
    const std::string records = ReadFileBytes(log);
    EXPECT_TRUE(Contains(records, "Start open theme bad.thm")) << records;
    EXPECT_FALSE(Contains(records, "End open theme bad.thm")) << records;
}

// Each file that cannot be opened is named with what is wrong with it: no theme at all, or a damaged one.
TEST_F(EndToEnd, OpenErrorsSayWhetherTheFileIsNoThemeOrADamagedOne)
{
    const std::string one = SavedTheme("one.thm");
    const std::string whole = ReadFileBytes(one);
    WriteFileBytes(Work("empty.thm"), "");
    WriteFileBytes(Work("letter.thm"), "Dear reader,\nthis is a letter, not a theme.\n");
    WriteFileBytes(Work("cut.thm"), whole.substr(0, whole.size() / 2 + 100));
    ASSERT_EQ(RunTool("cd '" + Work("") + "' && printf x > notes.txt && tar -cf archive.thm notes.txt"), 0);
    const struct
    {
        const char* file;
        const char* reason;
    } cases[] = {
        {"empty.thm", "The file is empty: it is not a theme"},
        {"letter.thm", "The file is not a theme"},
        {"cut.thm", "The theme is damaged or incomplete"},
        {"archive.thm", "The archive holds no theme description: it is not a theme, or it is incomplete"},
    };
    std::vector<std::string> steps;
    for (const auto& c : cases)
        steps.push_back("open " + Work(c.file));
    steps.push_back("quit");
    const std::string transcript = Drive(steps, "-r '" + one + "'");
    for (const auto& c : cases)
        EXPECT_TRUE(
            Contains(transcript, "Vellumo could not open '" + std::string(c.file) + "'. " + c.reason + "."))
            << c.file << "\n"
            << transcript;
    EXPECT_FALSE(Contains(transcript, "title Morvane Vellumo - unnamed")) << "the theme read before stays";
}

TEST_F(EndToEnd, DropsOpenOnlyFilesOfTheCurrentFormat)
{
    const std::string one = SavedTheme("one.thm");
    const std::string upper = Work("UPPER.THM");
    RunTool("cp '" + one + "' '" + upper + "'");
    WriteFileBytes(Work("other.utz"), "x");
    const std::string transcript = Drive({"drop " + Work("other.utz"), "drop a.t", "drop " + upper, "quit"});
    const std::string refused = "Could not drop file, not supported file format.";
    const size_t first = transcript.find(refused);
    ASSERT_NE(first, std::string::npos) << transcript;
    EXPECT_NE(transcript.find(refused, first + 1), std::string::npos) << transcript;
    EXPECT_TRUE(Contains(transcript, "title Morvane Vellumo - UPPER.THM")) << transcript;
}

TEST_F(EndToEnd, AFailedSaveIsReportedAndTheDocumentStaysModified)
{
    const std::string one = SavedTheme("one.thm");
    const std::string before = ReadFileBytes(one);
    const std::string transcript =
        Drive({"modify", "saveas /nonexistent/folder/x.thm", "quit"}, "-r '" + one + "'");
    EXPECT_TRUE(Contains(transcript,
                         "Vellumo could not save 'x.thm'. The folder '/nonexistent/folder' does not exist."))
        << transcript;
    EXPECT_TRUE(
        Contains(transcript.substr(transcript.find("step saveas")), "title Morvane Vellumo - one.thm*"))
        << transcript;
    EXPECT_EQ(ReadFileBytes(one), before);
}

TEST_F(EndToEnd, SavingOverALinkWritesThroughItAndAReadOnlyTargetChangesNothing)
{
    const std::string one = SavedTheme("one.thm");
    ASSERT_EQ(
        RunTool("cd '" + Work("") +
                "' && mkdir real && printf 'not a theme yet' > real/target.thm && "
                "ln -s real/target.thm link.thm && ln -s real/new.thm dangling.thm && "
                "printf kept > readonly.thm && chmod 444 readonly.thm && mkdir locked && chmod 555 locked"),
        0);
    const std::string transcript =
        Drive({"modify", "saveas " + Work("link.thm"), "modify", "saveas " + Work("dangling.thm"), "modify",
               "saveas " + Work("readonly.thm"), "saveas " + Work("locked/x.thm"), "quit"},
              "-r '" + one + "'");
    // The links stay links, and the files they lead to hold the theme.
    for (const char* link : {"link.thm", "dangling.thm"})
        EXPECT_EQ(RunTool("test -L '" + Work(link) + "'"), 0) << link;
    EXPECT_TRUE(Contains(ThemeXml(Work("real/target.thm")), "<?xml"))
        << ReadFileBytes(Work("real/target.thm"));
    EXPECT_TRUE(Contains(ThemeXml(Work("real/new.thm")), "<?xml"));
    // A read-only file or folder: the error names the file being written, which stays as it was, and why.
    EXPECT_TRUE(Contains(transcript, "Vellumo could not save 'readonly.thm'. The file is read-only."))
        << transcript;
    EXPECT_EQ(ReadFileBytes(Work("readonly.thm")), "kept");
    EXPECT_TRUE(Contains(transcript,
                         "Vellumo could not save 'x.thm'. The folder '" + Work("locked") + "' is read-only."))
        << transcript;
    EXPECT_NE(RunTool("test -e '" + Work("locked/x.thm") + "'"), 0);
    RunTool("chmod 755 '" + Work("locked") + "'");
}

TEST_F(EndToEnd, SaveAsOntoAFullDiskNamesTheFileBeingWritten)
{
    const std::string one = SavedTheme("one.thm");
    // The file system takes no file beyond half the theme's size: a full disk for that file alone.
    const size_t blocks = ReadFileBytes(one).size() / 2 / 512;
    const std::string transcript = Drive({"modify", "saveas " + Work("copy.thm"), "quit"}, "-r '" + one + "'",
                                         "trap '' XFSZ; ulimit -f " + std::to_string(blocks) + ";");
    EXPECT_TRUE(Contains(transcript, "Vellumo could not save 'copy.thm'. File too large.")) << transcript;
    EXPECT_FALSE(Contains(transcript, "Vellumo could not save 'one.thm'.")) << transcript;
    EXPECT_NE(RunTool("test -e '" + Work("copy.thm") + "'"), 0);
}

TEST_F(EndToEnd, AReadOnlyDocumentIsNeverSaved)
{
    const std::string one = SavedTheme("one.thm");
    const std::string target = Work("never.thm");
    // Saving reports failure: answering Yes to the prompt before a drop saves nothing and abandons the drop.
    const std::string transcript =
        Drive({"readonly", "modify", "saveas " + target, "save", "answer 2", "drop " + one, "quit"});
    EXPECT_FALSE(Contains(transcript, "file dialog")) << transcript;
    EXPECT_TRUE(Contains(transcript, "Do you want to save changes to document unnamed1 to disk? -> 2"))
        << transcript;
    EXPECT_TRUE(
        Contains(transcript.substr(transcript.find("step drop")), "title Morvane Vellumo - unnamed1*\n"))
        << transcript;
    EXPECT_NE(RunTool("test -e '" + target + "'"), 0);
}

TEST_F(EndToEnd, ChangesThePhoneAndSwitchesTheEditor)
{
    WriteConfig(kModelConfig);
    const std::string shot = Work("basic.png");
    const std::string transcript =
        Drive({"saveas " + Work("one.thm"), "phone Morvane C190", "editor 0", "screenshot " + shot, "quit"});
    EXPECT_TRUE(Contains(Config(), "PhoneID=18")) << Config();
    // The new model's theme is a new document with no unsaved changes.
    EXPECT_TRUE(
        Contains(transcript.substr(transcript.find("step editor")), "title Morvane Vellumo - unnamed2\n"))
        << transcript;
    EXPECT_TRUE(Contains(transcript, "saved")) << transcript;
}

TEST_F(EndToEnd, ASecondStartRaisesTheRunningOneAndHandsItTheFile)
{
    const std::string one = SavedTheme("one.thm");
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n");
    const std::string log = Work("open.log");
    const std::string home = "HOME='" + Home() + "' XDG_CONFIG_HOME= ";
    // The first instance runs until the second has come and gone; the second names the file relative to
    // its own folder.
    const std::string run = home + VELLUMO_EXE " -l '" + log +
                            "' & first=$!; "
                            "for i in $(seq 300); do grep -q FinishedInitialization=1 '" +
                            ConfigPath() +
                            "' 2>/dev/null && break; sleep 0.1; done; "
                            "cd '" +
                            Work("") + "' && " + home +
                            "timeout 30 " VELLUMO_EXE " one.thm; echo \"second $?\"; "
                            "for i in $(seq 100); do grep -q 'End open theme one.thm' '" +
                            log +
                            "' 2>/dev/null && break; sleep 0.1; done; "
                            "ls -l '" +
                            Home() + "/.config/vellumo/link'; kill $first; wait $first";
    const std::string output = CaptureTool(run + " 2>&1");
    // The second start ended by itself, and the first opened the file it was handed.
    EXPECT_TRUE(Contains(output, "second ")) << output;
    EXPECT_FALSE(Contains(output, "second 124")) << output;
    EXPECT_TRUE(Contains(ReadFileBytes(log), " End open theme one.thm\n")) << ReadFileBytes(log);
    EXPECT_TRUE(Contains(Config(), "PortConnection=9000")) << Config();
    // The link is a socket only its user can reach.
    EXPECT_TRUE(Contains(output, "srwx------")) << output;
    EXPECT_TRUE(Contains(output, " 9000\n")) << output;
}

TEST_F(EndToEnd, ASecondStartWithoutARunningFirstStartsItself)
{
    // A stale mark of an instance that did not end normally: nobody answers, and this start goes on.
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\nFinishedInitialization=1\nPortConnection=9000\n");
    const std::string transcript = Drive({"quit"}, "");
    EXPECT_TRUE(Contains(transcript, "init ok")) << transcript;
    // An instance that owned the link leaves no mark behind.
    EXPECT_FALSE(Contains(Config(), "PortConnection")) << Config();
    EXPECT_FALSE(Contains(Config(), "FinishedInitialization")) << Config();
}

TEST_F(EndToEnd, APhoneChangeToAnotherFormatLeavesOnlyItsTemplateAndANewDocument)
{
    WriteConfig(kModelConfig);
    const std::string transcript =
        Drive({"dialog 2", "modify", "answer 8", "phone Morvane Marrok", "saveas", "quit"});
    EXPECT_TRUE(Contains(Config(), "PhoneID=25")) << Config();
    const std::string after = transcript.substr(transcript.find("step saveas"));
    // The save dialog offers the new model's format alone.
    EXPECT_TRUE(Contains(after, "file dialog [Save As] Symbian Theme Files (*.utz)|*.utz -> \n"))
        << transcript;
    EXPECT_FALSE(Contains(after, "thm")) << transcript;
    EXPECT_TRUE(
        Contains(transcript.substr(transcript.find("step phone")), "title Morvane Vellumo - unnamed2\n"))
        << transcript;
}

TEST_F(EndToEnd, SavingATdfThemeWarnsUntilTheWarningIsSwitchedOff)
{
    WriteConfig("[Default]\nPhoneID=125\nStartupMode=2\n");
    const std::string target = Work("theme.tdf");
    std::string transcript = Drive({"saveas " + target, "dialog 4", "saveas " + target, "quit"});
    // Closed, the warning saves nothing; accepted, the save goes on to its file dialog.
    EXPECT_TRUE(Contains(transcript, "step saveas " + target + "\ndialog [Morvane Vellumo] -> 5101\ntitle"))
        << transcript;
    EXPECT_TRUE(Contains(transcript, "dialog [Morvane Vellumo] -> 4\nfile dialog [Save As]")) << transcript;

    WriteConfig("[Default]\nPhoneID=125\nStartupMode=2\nDontShowTdfWarning=1\n");
    transcript = Drive({"saveas " + target, "quit"});
    EXPECT_FALSE(Contains(transcript, "\ndialog [")) << transcript;
    EXPECT_TRUE(Contains(transcript, "\nfile dialog")) << transcript;
}

// The dialogs of the running program, photographed into the suite's build folder (one a run: a process reads
// back the screen of its first window only).
class DialogPictures : public EndToEnd,
                       public ::testing::WithParamInterface<std::pair<const char*, const char*>>
{
};

TEST_P(DialogPictures, AreTakenAsTheUserSeesThem)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n");
    const std::string shot = std::string(GetParam().first) + ".png";
    const std::string transcript = Drive({"dialogshot " + shot, GetParam().second, "quit"});
    EXPECT_TRUE(Contains(transcript, "saved\ndialog [")) << transcript;
    EXPECT_TRUE(Contains(ReadFileBytes(shot).substr(0, 8), "PNG"));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogPictures,
                         ::testing::Values(std::make_pair("about", "command about"),
                                           std::make_pair("hints", "command 106"),
                                           std::make_pair("proxy", "command 173")));

struct ToolStateCase
{
    const char* config;
    const char* tools;
    const char* readOnlyTools;
};

class ToolStates : public EndToEnd, public ::testing::WithParamInterface<ToolStateCase>
{
};

// The model's flags choose the tools; a read-only theme takes away those that change it.
TEST_P(ToolStates, FollowTheModelAndTheReadOnlySwitch)
{
    WriteConfig(GetParam().config);
    const std::string transcript = Drive({"tools", "readonly", "tools", "quit"});
    EXPECT_TRUE(Contains(transcript, "step tools\n" + std::string(GetParam().tools) + "\n")) << transcript;
    EXPECT_TRUE(Contains(transcript, "step readonly\ntitle Morvane Vellumo - unnamed1\nstep tools\n" +
                                         std::string(GetParam().readOnlyTools) + "\n"))
        << transcript;
}

INSTANTIATE_TEST_SUITE_P(
    Models, ToolStates,
    ::testing::Values(ToolStateCase{"[Default]\nPhoneID=19\nStartupMode=2\n",
                                    "tools save 1 saveas 1 mode 1 xml 1 settings 1 upload 1 export 0",
                                    "tools save 0 saveas 0 mode 1 xml 0 settings 0 upload 0 export 0"},
                      // No basic editor, no upload.
                      ToolStateCase{"[Default]\nPhoneID=25\n",
                                    "tools save 1 saveas 1 mode 0 xml 1 settings 1 upload 0 export 0",
                                    "tools save 0 saveas 0 mode 0 xml 0 settings 0 upload 0 export 0"},
                      // No XML editor and no upload; export for the phone, which a read-only theme keeps.
                      ToolStateCase{"[Default]\nPhoneID=125\nStartupMode=2\n",
                                    "tools save 1 saveas 1 mode 1 xml 0 settings 1 upload 0 export 1",
                                    "tools save 0 saveas 0 mode 1 xml 0 settings 0 upload 0 export 1"}));
} // namespace

TEST_F(EndToEnd, TheXmlEditorAppliesAColourToTheTheme)
{
    // Opened on a saved theme, the editor's caption names the file; Apply keeps it open, OK closes it.
    const std::string path = SavedTheme("colours.thm");
    const std::string before = Work("before.png");
    const std::string editor = Work("editor.png");
    const std::string applied = Work("applied.png");
    const std::string saved = Work("saved.thm");
    const std::string transcript =
        Drive({"editor 1", "page preview", "title", "title", "screenshot " + before, "xml open", "title",
               "title", "xmlcolor Background 0xff0000", "title", "xmlshot " + editor, "xml apply", "title",
               "title", "title", "screenshot " + applied, "xml ok", "saveas " + saved, "quit"},
              "-r '" + path + "'");
    EXPECT_TRUE(Contains(transcript, "xmlcolor Background set")) << transcript;
    EXPECT_TRUE(Contains(transcript, "xml editor open colours.thm - Morvane Vellumo")) << transcript;
    EXPECT_TRUE(Contains(transcript, "xml editor closed")) << transcript;
    EXPECT_TRUE(Contains(transcript, "title Morvane Vellumo - colours.thm*")) << transcript;
    EXPECT_TRUE(Contains(ReadFileBytes(editor).substr(0, 8), "PNG"));
    // The previews, which showed no pure red before, show the applied background after.
    EXPECT_EQ(CountPixels(before, *wxRED), 0);
    EXPECT_GT(CountPixels(applied, *wxRED), 5000);
    EXPECT_TRUE(Contains(ThemeXml(saved), "<Background Color=\"0xff0000\"/>")) << ThemeXml(saved);
    EXPECT_FALSE(Contains(ThemeXml(path), "0xff0000"));
}

TEST_F(EndToEnd, CancelledXmlEditorLeavesTheThemeAlone)
{
    const std::string path = SavedTheme("kept.thm");
    const std::string saved = Work("again.thm");
    const std::string transcript = Drive({"xml open", "title", "xmlcolor Standby_operatorname 0xff0000",
                                          "xml cancel", "saveas " + saved, "quit"},
                                         "-r '" + path + "'");
    EXPECT_TRUE(Contains(transcript, "xml editor closed")) << transcript;
    EXPECT_EQ(ThemeXml(saved), ThemeXml(path));
}

// The program's message box runs its own event loop over the frame. A program that drives the window may close
// the frame while the box is open (a person cannot: the frame takes no input then); the box ends first and the
// program then ends cleanly ("double free or corruption" in every run before).
TEST_F(EndToEnd, ClosingTheFrameWithAMessageBoxOpenEndsCleanly)
{
    WriteConfig(kModelConfig + std::string("StartupMode=2\n"));
    // A start-up file that is not there: its box opens over the frame at start.
    const std::string transcript =
        Drive({"person", "wait dialog Morvane Vellumo - unnamed1", "quit"}, "-r '" + Work("missing.thm") + "'");
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "saw dialog Morvane Vellumo - unnamed1\nstep quit")) << transcript;
}
