// The export runs of the packaging commands: a signed package at the chosen path, an express-signing archive
// under one ".zip", and failed runs told to the user with nothing finished-looking left behind.
#include "S60TestSupport.h"

#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "foundation/Zip.h"
#include "s60/SisExport.h"
#include "support/LogCapture.h"
#include "support/ScriptedHost.h"

#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>

namespace
{
// Ties together what one export run needs: a packager, a folder for the results, the bytes of a
// theme and a scripted host that records messages and progress. A test builds a request, runs the
// export and then looks at the files and at the host's records.
class SisExportRun : public S60SigningTest
{
protected:
    SisExportRun()
    {
        // WriteTheme can only write to a path, so the theme is made as a file, kept as bytes and
        // deleted. The destination folder is then empty when a test begins.
        const wxString theme = Destination("source.tdf");
        WriteTheme(theme, "<text1 Color=\"#123456\"/><SoundRingingTone Source=\"ring.mp3\"/>",
                   {{"ring.mp3", "ring tone"}});
        m_theme = ReadBytes(theme);
        wxRemoveFile(theme);
    }

    wxString Destination(const std::string& name) const { return wxString::FromUTF8(m_destination / name); }

    // Writes the test's theme, as the frame writes the theme being edited.
    SisExport::ThemeWriter Writer() const
    {
        // The function reads m_theme when the export calls it, so a test can replace the bytes
        // beforehand. It holds a pointer to the fixture and must not outlive it.
        return [this](wxOutputStream& out) { out.Write(m_theme.data(), m_theme.size()); };
    }

    SisExport::Request Request(const wxString& chosen, const std::string& pair = std::string(),
                               const char* passPhrase = "") const
    {
        SisExport::Request request;
        request.phoneName = wxS("Morvane Pellor");
        request.chosenPath = chosen;
        // Without a pair the certificate and key stay empty, and the run signs with the default
        // pair.
        if (!pair.empty())
        {
            request.certificate = Key(pair + ".cer");
            request.key = Key(pair + ".key");
        }
        request.passPhrase = wxString::FromUTF8(passPhrase);
        return request;
    }

    // The builder forgot the run: its settings are back to the defaults and its work folder is gone.
    void ExpectReset(const wxString& workFolder)
    {
        // The caller has to fetch workFolder before the run, because asking the packager after a
        // reset would create a new folder and hide whether the old one is gone.
        EXPECT_TRUE(packager.m_strPassPhrase.empty());
        EXPECT_TRUE(packager.m_strKeyName.empty());
        EXPECT_EQ(packager.m_strUid, SisPackager::DEFAULT_UID);
        EXPECT_EQ(packager.GetInstallType(), SisPackager::INSTALL_SP);
        EXPECT_FALSE(wxFileName::DirExists(workFolder)) << workFolder;
    }

    static CZip ReadArchive(const wxString& path)
    {
        const std::string bytes = ReadBytes(path);
        // The stream reads straight from bytes without a copy, so bytes has to stay alive until
        // the archive is read.
        wxMemoryInputStream in(bytes.data(), bytes.size());
        CZip zip;
        zip.Read(in);
        return zip;
    }

    SisPackager packager{ToolFolder()};
    TempDir m_destination;
    std::string m_theme;
    CScriptedHost host;
};

TEST_F(SisExportRun, SignsWithTheDefaultPairAtTheChosenPathUnderProgress)
{
    // Asking for the folder creates it before the export starts, which gives ExpectReset a real
    // path to look for afterwards.
    const wxString work = packager.GetWorkFolder();
    ASSERT_TRUE(SisExport::PackageSIS(packager, Writer(), Request(Destination("Summer.sis"))));
    EXPECT_TRUE(SignsisVerifies(Destination("Summer.sis")));
    EXPECT_TRUE(host.m_messages.empty());
    // front() and back() on an empty list would be undefined, so the test stops here if no
    // progress was shown.
    ASSERT_FALSE(host.m_progress.empty());
    EXPECT_EQ(host.m_progress.front(), "open Export for phone 8");
    EXPECT_EQ(host.m_progress.back(), "close");
    ExpectReset(work);
}

TEST_F(SisExportRun, SignsWithAnOwnPairAndItsPassPhrase)
{
    // The chosen name has no extension: the package goes to "Own.sis" and nothing is left at
    // "Own". The pass phrase holds spaces, quotes and "$(", and has to reach the signing tool
    // unchanged.
    ASSERT_TRUE(
        SisExport::PackageSIS(packager, Writer(), Request(Destination("Own"), "own", kTestPassPhrase)));
    EXPECT_TRUE(SignsisVerifies(Destination("Own.sis")));
    EXPECT_FALSE(Exists(Destination("Own")));
}

TEST_F(SisExportRun, AWrongPassPhraseIsToldAndLeavesTheOldPackageAlone)
{
    // A package already at the chosen path must survive a failed run byte for byte, so the export
    // may not touch that path until signing has succeeded.
    WriteFileBytes((m_destination / "Summer.sis"), "the package of yesterday");
    host.ExpectMessage(EMessageAnswer::Ok);
    const wxString work = packager.GetWorkFolder();
    EXPECT_FALSE(SisExport::PackageSIS(packager, Writer(),
                                       Request(Destination("Summer.sis"), "own", "not the pass phrase")));
    ASSERT_EQ(host.m_messages.size(), 1u);
    EXPECT_EQ(host.m_messages[0].text, GetTextString(TextId::SIS_ENCRYPTION_FAILED));
    EXPECT_EQ(host.m_messages[0].caption, "Message");
    EXPECT_EQ(ReadBytes(Destination("Summer.sis")), "the package of yesterday");
    EXPECT_EQ(host.m_progress.back(), "close");
    ExpectReset(work);
}

TEST_F(SisExportRun, AThemeThatCannotBeWrittenIsToldAndNothingIsBuilt)
{
    host.ExpectMessage(EMessageAnswer::Ok);
    // The exception is thrown as a pointer, and the run has to catch it in that form. It then
    // shows the exception's own message and returns false.
    const auto failing = [](wxOutputStream&) { throw new CStreamException(CStreamException::WRITE_ERROR); };
    EXPECT_FALSE(SisExport::PackageSIS(packager, failing, Request(Destination("Summer.sis"))));
    ASSERT_EQ(host.m_messages.size(), 1u);
    EXPECT_EQ(host.m_messages[0].text, CStreamException(CStreamException::WRITE_ERROR).GetErrorMessage());
    EXPECT_FALSE(Exists(Destination("Summer.sis")));
}

TEST_F(SisExportRun, ABrokenThemeFileIsToldWithTheBuildsMessage)
{
    // Writing these bytes succeeds, so the failure comes later, when the build reads them as a
    // theme. The test asks only that some text is shown.
    m_theme = "not a theme archive";
    host.ExpectMessage(EMessageAnswer::Ok);
    EXPECT_FALSE(SisExport::PackageSIS(packager, Writer(), Request(Destination("Summer.sis"))));
    ASSERT_EQ(host.m_messages.size(), 1u);
    EXPECT_FALSE(host.m_messages[0].text.empty());
    EXPECT_FALSE(Exists(Destination("Summer.sis")));
}

// The name the user chooses, the archive file expected from it, and the base name expected for the
// members inside.
struct ArchiveCase
{
    const char* chosen;
    const char* archive;
    const char* name;
};

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second Test base class.
class ExpressArchive : public SisExportRun, public ::testing::WithParamInterface<ArchiveCase>
{
};

TEST_P(ExpressArchive, HoldsTheSubmissionTheDescriptionAndTheSignedPackageUnderOneZip)
{
    // The pair "other" has no pass phrase, so the request leaves it empty.
    SisExport::Request request = Request(Destination(GetParam().chosen), "other");
    request.uid = wxS("0x2000ABCD");
    request.vendor = wxS("Harbour Lights");
    const wxString work = packager.GetWorkFolder();
    ASSERT_TRUE(SisExport::PackageExpressArchive(packager, Writer(), request));
    // The extension must not be added twice: choosing "Summer.zip" may not give "Summer.zip.zip".
    EXPECT_FALSE(Exists(Destination(std::string(GetParam().archive) + ".zip")));
    const CZip zip = ReadArchive(Destination(GetParam().archive));
    const wxString name = wxString::FromUTF8(GetParam().name);
    std::vector<wxString> names;
    for (const CMemoryFile* member : zip)
        names.push_back(member->GetName());
    // Comparing the whole list fixes the order as well as the names, and an extra member would
    // fail it. The package's extension is in capitals here.
    EXPECT_EQ(names, (std::vector<wxString>{name + ".txt", name + ".pkg", name + ".SIS"}));
    const CMemoryFile& description = zip.GetFile(name + ".pkg");
    const std::string pkg(reinterpret_cast<const char*>(description.GetData()), description.GetSize());
    EXPECT_NE(pkg.find("0x2000ABCD"), std::string::npos) << pkg;
    EXPECT_NE(pkg.find("TYPE=SA"), std::string::npos) << pkg;
    EXPECT_NE(pkg.find("Harbour Lights"), std::string::npos) << pkg;
    const CMemoryFile& package = zip.GetFile(name + ".SIS");
    // signsis judges a file on disk, so the package is first written out of the archive.
    WriteFileBytes(m_destination / "unpacked.sis",
                   std::string(reinterpret_cast<const char*>(package.GetData()), package.GetSize()));
    EXPECT_TRUE(SignsisVerifies(Destination("unpacked.sis")));
    ExpectReset(work);
}

// A ".zip" ending is kept in either case. Another ending stays and gets ".zip" after it, but the
// members lose it: "Summer.sis" gives "Summer.sis.zip" with "Summer.txt", "Summer.pkg" and
// "Summer.SIS" inside.
INSTANTIATE_TEST_SUITE_P(Names, ExpressArchive,
                         ::testing::Values(ArchiveCase{"Summer", "Summer.zip", "Summer"},
                                           ArchiveCase{"Summer.zip", "Summer.zip", "Summer"},
                                           ArchiveCase{"Summer.ZIP", "Summer.ZIP", "Summer"},
                                           ArchiveCase{"Summer.sis", "Summer.sis.zip", "Summer"}));

TEST_F(SisExportRun, AnExpressRunThatFailsToSignWritesNoArchive)
{
    host.ExpectMessage(EMessageAnswer::Ok);
    // The wrong pass phrase makes the signing fail, the last member can't be made, and no archive
    // with only the other two may appear.
    SisExport::Request request = Request(Destination("Summer.zip"), "own", "wrong pass phrase");
    request.uid = wxS("0x2000ABCD");
    EXPECT_FALSE(SisExport::PackageExpressArchive(packager, Writer(), request));
    ASSERT_EQ(host.m_messages.size(), 1u);
    EXPECT_EQ(host.m_messages[0].text, GetTextString(TextId::SIS_ENCRYPTION_FAILED));
    EXPECT_FALSE(Exists(Destination("Summer.zip")));
}

TEST_F(SisExportRun, AThemeFileOnDiskIsPackagedBesideItForTheModelItNames)
{
    const wxString theme = Destination("Beach.tdf");
    WriteFileBytes(m_destination / "Beach.tdf", m_theme);
    // The phone name comes from the archive itself: it is the one WriteTheme passed when it wrote
    // the tar.
    EXPECT_EQ(SisExport::ReadPhoneTag(theme), "Morvane Pellor");
    SisExport::Request request;
    request.phoneName = SisExport::ReadPhoneTag(theme);
    // The request has no chosen path. The package takes the theme's folder and name, so
    // "Beach.tdf" gives "Beach.sis" next to it.
    ASSERT_TRUE(SisExport::PackageThemeFile(packager, theme, request));
    EXPECT_TRUE(SignsisVerifies(Destination("Beach.sis")));

    host.ExpectMessage(EMessageAnswer::Ok);
    // A theme file that doesn't exist gives one message and no package, and its phone tag is
    // empty.
    EXPECT_FALSE(SisExport::PackageThemeFile(packager, Destination("gone.tdf"), request));
    EXPECT_EQ(host.m_messages.size(), 1u);
    EXPECT_FALSE(Exists(Destination("gone.sis")));
    EXPECT_TRUE(SisExport::ReadPhoneTag(Destination("gone.tdf")).empty());
}
} // namespace

// A packaging file that another account cannot read, as a file the build made for its owner alone: a folder
// in its place fails the read for every account, root included.
struct UnreadableToolFile
{
    const char* name;
    bool missing; // gone, not a folder
    // The system's own error text, which the message has to contain.
    const char* reason;
};

class UnreadableToolFileRun : public SisExportRun, public ::testing::WithParamInterface<UnreadableToolFile>
{
};

TEST_P(UnreadableToolFileRun, IsToldOnceInOurWordsWithTheFileAndTheReason)
{
    const UnreadableToolFile& file = GetParam();
    TempDir tools;
    for (const char* name : {"makesis", "signsis", "bmconv", "command.clf", "themepackage.skn",
                             "themepackage.mif", "themepackage_sobrint.mif", "cerfile.cer", "keyfile.key"})
    {
        // Both names are char pointers, and comparing them directly would compare addresses
        // instead of text.
        if (std::string(name) != file.name)
        {
            ASSERT_EQ(::symlink((ToolFolder() + name).ToStdString().c_str(), (tools / name).c_str()), 0);
        }
        else if (!file.missing)
        {
            ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(tools / name)));
        }
    }
    // The fixture's packager uses the complete tool folder, so this run needs one of its own.
    SisPackager partial(wxString::FromUTF8(tools.Path()));
    host.ExpectMessage(EMessageAnswer::Ok);
    LogCapture log;
    EXPECT_FALSE(SisExport::PackageSIS(partial, Writer(), Request(Destination("Summer.sis"))));
    ASSERT_EQ(host.m_messages.size(), 1u);
    const wxString& text = host.m_messages[0].text;
    EXPECT_TRUE(text.StartsWith("Vellumo cannot read its packaging file")) << text;
    EXPECT_TRUE(text.Contains(wxString::FromUTF8(tools / file.name))) << text;
    EXPECT_TRUE(text.Contains(file.reason)) << text;
    // The failure is told in the message box alone; a line in the log as well would tell it twice.
    EXPECT_TRUE(log.Text().empty()) << log.Text();
    EXPECT_FALSE(Exists(Destination("Summer.sis")));
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableToolFileRun,
                         ::testing::Values(UnreadableToolFile{"themepackage.mif", false, "Is a directory"},
                                           UnreadableToolFile{"themepackage.skn", false, "Is a directory"},
                                           UnreadableToolFile{"command.clf", false, "Is a directory"},
                                           UnreadableToolFile{"keyfile.key", false, "Is a directory"},
                                           UnreadableToolFile{"cerfile.cer", true,
                                                              "No such file or directory"}),
                         [](const ::testing::TestParamInfo<UnreadableToolFile>& info)
                         {
                             // GoogleTest doesn't accept a dot in a test name, so
                             // "themepackage.mif" becomes "themepackage_mif". The cast is needed
                             // because isalnum is undefined for negative values.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(S60ToolFolder, ItsDataFilesAreReadableByEveryAccount)
{
    for (const char* name : {"command.clf", "themepackage.skn", "themepackage.mif",
                             "themepackage_sobrint.mif", "cerfile.cer", "keyfile.key"})
    {
        struct stat status;
        ASSERT_EQ(::stat((ToolFolder() + name).ToStdString().c_str(), &status), 0) << name;
        // 0444 is the read bit of owner, group and others. A mode of 0644 passes, while 0600
        // leaves 0400 and fails; write and execute bits don't matter.
        EXPECT_EQ(status.st_mode & 0444, 0444u) << name;
    }
}
