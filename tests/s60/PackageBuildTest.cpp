/*
 * Takes themes through SisPackager from source file to signed package. MakeSIS builds an unsigned
 * package in the packager's work folder, and SignSIS signs it and puts the result at the
 * destination, which is set beforehand. The tests then check the signature and parse the package
 * to see what went in. Where a tool has to fail or be watched, a second packager is pointed at a
 * temporary tool folder holding a script or links to selected tools.
 */
#include "S60TestSupport.h"

#include "SisContainer.h"
#include "foundation/MemoryFile.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "s60/ToolRun.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <wx/filename.h>

#include <sys/stat.h>

#include <memory>

namespace
{
// The test framework builds a new fixture for each test, so a pass phrase, phone or destination
// set on the packager does not carry over to the next one.
class PackageBuild : public S60SigningTest
{
protected:
    // A theme with sounds and a coloured pop-up, made in the work folder.
    wxString MakeTheme(const wxString& name = "Summer.tdf")
    {
        // The file's base name matters: "Summer.tdf" gives a package called "Summer" and a
        // wallpaper called "Summer.png".
        const wxString path = packager.GetWorkFolder() + name;
        WriteTheme(path,
                   "<text1 Color=\"#123456\"/><qsn_fr_popup_color Color=\"#FF0000\"/>"
                   "<SoundRingingTone Source=\"ring.mp3\"/><SoundMessageAlert Source=\"alert.amr\"/>",
                   {{"ring.mp3", "ring tone"}, {"alert.amr", "message alert"}});
        return path;
    }

    // Splits off the signature first, because the package reader is given only the unsigned bytes.
    // The signature itself is dropped; SignsisVerifies is what checks it. ASSERT macros cannot be
    // used in a function that returns a value, so after a failure the caller still gets a package,
    // possibly an empty one.
    static sis::Package Contents(const wxString& path)
    {
        std::string unsignedBytes, error;
        sis::Signature signature;
        sis::Package package;
        EXPECT_TRUE(sis::SplitSignature(ReadBytes(path), unsignedBytes, signature));
        EXPECT_TRUE(sis::Read(unsignedBytes, package, error)) << error;
        return package;
    }

    SisPackager packager{ToolFolder()};
    TempDir destination;
};

// Finds the first file whose target path ends in the given text, or null. The length check comes
// first because the subtraction is unsigned and would wrap for a shorter path. The result points
// into the package, which must outlive it, so do not pass a temporary.
const sis::File* FindTarget(const sis::Package& package, const std::string& end)
{
    for (const sis::File& file : package.files)
        if (file.target.size() >= end.size() &&
            file.target.compare(file.target.size() - end.size(), end.size(), end) == 0)
            return &file;
    return nullptr;
}
} // namespace

TEST_F(PackageBuild, AThemeBecomesAPackageThatTheDefaultPairSignsAtAnAwkwardDestination)
{
    // Quotes, a command substitution and backticks are all legal in a folder name, but a shell
    // would act on them. The paths must reach the tools unchanged.
    const wxString folder = wxString::FromUTF8(destination / "my \"themes\" $(touch pwned) `id`");
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    packager.SetPackagedSisDestination(folder + "/Summer's $(date).zip");
    const LogCapture log;
    std::vector<std::pair<int, int>> steps;
    ASSERT_TRUE(
        packager.MakeSIS(MakeTheme(), [&steps](int done, int total) { steps.emplace_back(done, total); }))
        << packager.GetFailureMessage();
    ASSERT_FALSE(steps.empty());
    // Each step is a pair of done and total; the last pair must be equal, whatever the total is.
    EXPECT_EQ(steps.back().first, steps.back().second) << "progress reaches its end";

    ASSERT_TRUE(packager.SignSIS("", "")) << packager.GetFailureMessage();
    // The destination was given as ".zip"; the signed package lies beside it with ".sis" in its
    // place.
    const wxString signedPackage = folder + "/Summer's $(date).sis";
    ASSERT_TRUE(Exists(signedPackage));
    EXPECT_TRUE(SignsisVerifies(signedPackage));
    EXPECT_FALSE(Exists(folder + "/pwned")) << "no shell saw the paths";
    EXPECT_TRUE(Exists(packager.GetWorkFolder() + "themepackage.pkg")) << "the express archive takes it";
    EXPECT_TRUE(log.Errors().empty()) << "nothing to tell the user: " << log.Text();

    const sis::Package package = Contents(signedPackage);
    EXPECT_EQ(package.name, "Summer");
    EXPECT_EQ(package.uid, 0xA00000EBu);
    EXPECT_EQ(package.type, 1u);
    const sis::File* mbm =
        FindTarget(package, "\\import\\" + packager.GetSkinId().ToStdString() + "\\themepackage.mbm");
    ASSERT_NE(mbm, nullptr);
    // Compared inside EXPECT_TRUE so that a failure does not print the binary data.
    EXPECT_TRUE(mbm->data == ReadBytes(packager.GetWorkFolder() + "themepackage.mbm"));
    // The packaged sound is named after its theme element and keeps the source's extension, so
    // "ring.mp3" arrives as "SoundRingingTone.mp3".
    ASSERT_NE(FindTarget(package, "SoundRingingTone.mp3"), nullptr);
    EXPECT_EQ(FindTarget(package, "SoundRingingTone.mp3")->data, "ring tone");
    ASSERT_NE(FindTarget(package, ".ini"), nullptr);
    EXPECT_EQ(FindTarget(package, ".ini")->options, sis::File::FILENULL);
}

TEST_F(PackageBuild, OwnPairsSignWithTheRightPassPhraseOnly)
{
    packager.SetPackagedSisDestination(wxString::FromUTF8(destination / "Summer.sis"));
    ASSERT_TRUE(packager.MakeSIS(MakeTheme()));
    const wxString target = wxString::FromUTF8(destination / "Summer.sis");

    // SignSIS takes the pass phrase from this member, not as an argument, so it has to be set
    // before each call.
    packager.m_strPassPhrase = kTestPassPhrase;
    ASSERT_TRUE(packager.SignSIS(Key("own.cer"), Key("own.key"))) << packager.GetFailureMessage();
    EXPECT_TRUE(SignsisVerifies(target));
    // Kept to show that a failed signing leaves the earlier package at the destination byte for
    // byte.
    const std::string good = ReadBytes(target);

    const struct
    {
        const char* passPhrase;
        const char* certificate;
        const char* key;
        const char* why;
    } failures[] = {
        {"wrong horse", "own.cer", "own.key", "a wrong pass phrase"},
        {"", "own.cer", "own.key", "no pass phrase for a key that needs one"},
        {"", "own.cer", "other.key", "a key of another certificate"},
        {"", "own.cer", "missing.key", "a missing key"},
    };
    for (const auto& failure : failures)
    {
        packager.m_strPassPhrase = failure.passPhrase;
        EXPECT_FALSE(packager.SignSIS(Key(failure.certificate), Key(failure.key))) << failure.why;
        // The four causes share one message, so the user is not told which of them applied.
        EXPECT_EQ(packager.GetFailureMessage(), GetTextString(TextId::SIS_ENCRYPTION_FAILED)) << failure.why;
        EXPECT_TRUE(ReadBytes(target) == good) << failure.why << ": the package signed before stays whole";
    }
}

TEST_F(PackageBuild, ThePassPhraseReachesTheSigningToolOnItsInputOnly)
{
    // A signing tool that records what it was given.
    TempDir tools;
    const std::string script = tools / "signsis";
    // The script writes its arguments, one a line, and its input to files beside itself. It then
    // exits with 3, so SignSIS has to treat the run as failed.
    WriteFileBytes(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\ncat > \"$0.input\"\nexit 3\n");
    // The packager can start the script only if it has the execute bit.
    ASSERT_EQ(::chmod(script.c_str(), 0700), 0);
    SisPackager recorded(wxString::FromUTF8(tools.Path()));
    recorded.SetPackagedSisDestination(wxString::FromUTF8(destination / "Summer.sis"));
    recorded.m_strPassPhrase = kTestPassPhrase;

    // No MakeSIS is needed before this, as the script records the package's path without opening
    // it.
    EXPECT_FALSE(recorded.SignSIS(Key("own.cer"), Key("own.key")));
    const std::string arguments = ReadFileBytes(script + ".args");
    // Comparing the whole argument list also proves that the pass phrase is not in it, where a
    // process listing would show it. The flag only says that it follows on the input.
    EXPECT_EQ(arguments, "--passphrase-stdin\n" + recorded.GetWorkFolder().ToStdString() +
                             "themepackage.sis\n" + recorded.GetWorkFolder().ToStdString() + "signed.sis\n" +
                             keys->Path("own.cer").ToStdString() + "\n" +
                             keys->Path("own.key").ToStdString() + "\n");
    EXPECT_EQ(ReadFileBytes(script + ".input"), std::string(kTestPassPhrase) + "\n");
    EXPECT_EQ(recorded.GetFailureMessage(), GetTextString(TextId::SIS_ENCRYPTION_FAILED));
    EXPECT_FALSE(Exists(wxString::FromUTF8(destination / "Summer.sis")));

    // The default pair, without a pass phrase: no flag, nothing on the input.
    for (const char* name : {"cerfile.cer", "keyfile.key"})
        ASSERT_EQ(::symlink((ToolFolder() + name).ToStdString().c_str(), (tools / name).c_str()), 0);
    // The packager keeps the pass phrase between calls. The script overwrites both files on each
    // run, so the checks below see only the second call.
    recorded.m_strPassPhrase.clear();
    EXPECT_FALSE(recorded.SignSIS("", ""));
    // With the flag in front, the first two characters would be "--".
    EXPECT_EQ(ReadFileBytes(script + ".args").substr(0, 2), "/t") << "starts with the package's path";
    // The default pair is looked up in the packager's own tool folder, and the links are passed by
    // their own paths, not by those of their targets.
    EXPECT_NE(ReadFileBytes(script + ".args").find("cerfile.cer\n" + tools.Path() + "/keyfile.key\n"),
              std::string::npos);
    EXPECT_EQ(ReadFileBytes(script + ".input"), "");
}

TEST_F(PackageBuild, TheWallpaperModelShipsItsWallpaperAndTextAndTheWallpaperLeavesTheWorkFolder)
{
    packager.SetCurrentPhoneName(SisPackager::WALLPAPER_PHONE);
    packager.SetPackagedSisDestination(wxString::FromUTF8(destination / "Summer.sis"));
    ASSERT_TRUE(packager.MakeSIS(MakeTheme())) << packager.GetFailureMessage();
    // The copy in the work folder must be gone when MakeSIS returns, although the package carries
    // the picture.
    EXPECT_FALSE(Exists(packager.GetWorkFolder() + "Summer.png"));
    EXPECT_EQ(ReadBytes(packager.GetWorkFolder() + "install_wallpaper.txt"),
              "To set a wallpaper:\r\n\r\n1. On the Standby screen, long press a panel tab\r\n"
              "2. Choose \"Flash file\" for active wallpapers, otherwise choose \"Picture\"\r\n"
              "3. Select the image file that has the same name as this theme to set it as wallpaper.");
    ASSERT_TRUE(packager.SignSIS("", ""));
    const sis::Package package = Contents(wxString::FromUTF8(destination / "Summer.sis"));
    const sis::File* wallpaper = FindTarget(package, "\\Backgrounds\\Summer.png");
    ASSERT_NE(wallpaper, nullptr);
    // A PNG file starts with a byte that is not text, so the letters are read from position 1.
    EXPECT_EQ(wallpaper->data.substr(1, 3), "PNG");
    ASSERT_NE(FindTarget(package, "\\install_wallpaper.txt"), nullptr);
    EXPECT_EQ(FindTarget(package, "\\install_wallpaper.txt")->options,
              sis::File::FILETEXT | sis::File::TEXTCONTINUE);
}

TEST_F(PackageBuild, AMissingPackagingToolIsReportedAndTheWallpaperStillGoes)
{
    // The tool folder holds everything but makesis.
    TempDir tools;
    // Links in what the earlier steps need, so that the build gets as far as the missing tool.
    for (const char* name :
         {"bmconv", "command.clf", "themepackage.skn", "themepackage.mif", "themepackage_sobrint.mif"})
        ASSERT_EQ(::symlink((ToolFolder() + name).ToStdString().c_str(), (tools / name).c_str()), 0);
    SisPackager partial(wxString::FromUTF8(tools.Path()));
    partial.SetCurrentPhoneName(SisPackager::WALLPAPER_PHONE);
    // MakeTheme would write into the work folder of the fixture's packager, not of this one.
    const wxString theme = partial.GetWorkFolder() + "Summer.tdf";
    WriteTheme(theme, "");
    EXPECT_FALSE(partial.MakeSIS(theme));
    EXPECT_TRUE(partial.GetFailureMessage().Contains("makesis")) << partial.GetFailureMessage();
    // The wallpaper has to be removed on the failing path too.
    EXPECT_FALSE(Exists(partial.GetWorkFolder() + "Summer.png"));
    // SignSIS takes its input from this path, so a failed build must leave nothing there.
    EXPECT_FALSE(Exists(partial.GetWorkFolder() + "themepackage.sis"));
}

TEST_F(PackageBuild, TheExpressSubmissionTextNamesThePackage)
{
    // The accented letter takes two bytes in UTF-8. The file name keeps it, while the text puts a
    // single underscore in its place, so the replacement goes by character and not by byte.
    const std::unique_ptr<CMemoryFile> text = packager.CreateTextFile(wxString::FromUTF8("Caf\xc3\xa9"));
    EXPECT_EQ(text->GetName(), wxString::FromUTF8("Caf\xc3\xa9.txt"));
    // The length is passed because the data need not end in a zero byte.
    const std::string bytes(reinterpret_cast<const char*>(text->GetData()), text->GetSize());
    // The first 84 characters are two lines of 40, each with its carriage return and line feed.
    EXPECT_EQ(bytes.substr(0, 84), std::string(40, '=') + "\r\n=             SYMBIAN SIGNED           =\r\n");
    EXPECT_NE(bytes.find("\r\nDocument version:\t1.00(001), 22nd October 2003\r\n\r\n"
                         "ZORV S60 5th Edition theme entitled \"Caf_.sis\"\r\n"),
              std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 77),
              "1) Once installed the theme can be loaded in general settings of the Themes\r\n");
    // Pointer and length come from two separate files made from the same name. Both temporaries
    // last until the end of the statement, so the pointer is still valid when the string copies
    // from it. An empty name leaves just ".sis".
    EXPECT_NE(std::string(reinterpret_cast<const char*>(packager.CreateTextFile("")->GetData()),
                          packager.CreateTextFile("")->GetSize())
                  .find("entitled \".sis\"\r\n"),
              std::string::npos);
}
