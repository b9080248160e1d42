// The builder's state, its folders and its tool runs: the package build and the signing.
#include "s60/SisPackager.h"

#include "foundation/DataFolder.h"
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/OutsideText.h"
#include "foundation/Texts.h"
#include "s60/ThemeDescription.h"
#include "s60/ToolRun.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/wfstream.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
const unsigned long kTextSigningFailed = 1252;
const wxString kVendorDefault = wxS("Unknown Vendor");
const wxString kWorkFolderPattern = wxS("vellumo-sis-XXXXXX");

const wxString kMakeSis = wxS("makesis");
const wxString kSignSis = wxS("signsis");
const wxString kDefaultCertificate = wxS("cerfile.cer");
const wxString kDefaultKey = wxS("keyfile.key");
const wxString kPackageDescription = wxS("themepackage.pkg");
const wxString kUnsignedPackage = wxS("themepackage.sis");
const wxString kSignedPackage = wxS("signed.sis");
const wxString kInstallText = wxS("install_wallpaper.txt");

std::string ToUtf8(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

// One byte per character, as the tools read their texts.
std::unique_ptr<CMemoryFile> SevenBitFile(const wxString& name, const wxString& text)
{
    // Turning the text into bytes keeps its length only if ToSevenBit does, as the size below is
    // counted on text.
    const wxCharBuffer bytes = ToSevenBit(text).ToAscii();
    if (text.empty())
        throw new CStreamException(CStreamException::EMPTY);
    return std::make_unique<CMemoryFile>(name, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned long>(text.length()));
}
} // namespace

wxString CToolFileException::GetErrorMessage() const
{
    return wxString::Format(
        wxS("Vellumo cannot read its packaging file \"%s\": %s. Check that the file is there "
            "and that your account may read it."),
        m_strPath, m_strCause);
}

const wxString SisPackager::WALLPAPER_PHONE = wxS("Morvane Sobrint");
const wxString SisPackager::DEFAULT_UID = wxS("0xA00000EB");
const wxString SisPackager::pathSeparator = wxS("/");
const wxString SisPackager::S60dir = wxS("/S60/");

// The instance is not deleted here, so its work folder goes when Reset is called rather than
// through the destructor.
SisPackager* SisPackager::Instance()
{
    // Mid(1) turns /S60/ into S60/, which relies on the data folder ending in a separator.
    static SisPackager* instance = new SisPackager(GetDataFolder() + S60dir.Mid(1));
    return instance;
}

SisPackager::SisPackager(const wxString& toolFolder)
    : m_strToolFolder(wxFileName::DirName(toolFolder).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR))
{
    CreateElementTables();
    Reset();
}

SisPackager::~SisPackager()
{
    RemoveWorkFolder();
}

// The failure text, the unreadable pictures, the theme file and the destination are left alone, so
// the outcome of a run can still be read after a reset; the next MakeSIS or SignSIS overwrites
// what it uses.
void SisPackager::Reset()
{
    m_strPhoneName.clear();
    m_strKeyName.clear();
    m_strCertificateName.clear();
    m_strPassPhrase.clear();
    m_strVendor = kVendorDefault;
    m_strUid = DEFAULT_UID;
    m_nInstallType = INSTALL_SP;
    RemoveWorkFolder();
}

void SisPackager::SetInstallType(int type)
{
    if (type == INSTALL_SA || type == INSTALL_SP)
        m_nInstallType = static_cast<InstallType_t>(type);
}

const wxString& SisPackager::GetWorkFolder()
{
    if (m_strWorkFolder.empty())
    {
        // mkdtemp replaces the X characters in place, so it needs this buffer of its own, and the
        // name it made is read back from there. If it fails, the member stays empty and the next
        // call tries again.
        std::string pattern = ToUtf8(wxFileName::GetTempDir() + pathSeparator + kWorkFolderPattern);
        if (::mkdtemp(pattern.data()))
            m_strWorkFolder = wxString::FromUTF8(pattern.c_str()) + pathSeparator;
    }
    // The answer refers to the member itself, so it turns empty as soon as the work folder is
    // removed.
    return m_strWorkFolder;
}

// Quietly: a file not made yet is no error to tell the user of.
void SisPackager::RemoveWorkFile(const wxString& name)
{
    if (wxFileName::FileExists(WorkPath(name)))
        wxRemoveFile(WorkPath(name));
}

void SisPackager::RemoveWorkFolder()
{
    // With no folder made there is nothing to delete, and an empty path must not reach a recursive
    // removal.
    if (!m_strWorkFolder.empty())
        wxFileName::Rmdir(m_strWorkFolder, wxPATH_RMDIR_RECURSIVE);
    m_strWorkFolder.clear();
}

wxString SisPackager::WorkPath(const wxString& name)
{
    // Makes the work folder if there is none yet, so asking for a path has a side effect. The
    // folder's separator is already there.
    return GetWorkFolder() + name;
}

bool SisPackager::HasWallpaper() const
{
    return m_strPhoneName == WALLPAPER_PHONE && !m_strWallpaperFile.empty();
}

bool SisPackager::WriteWorkFile(const wxString& name, const unsigned char* data, size_t size)
{
    wxFFile file(WorkPath(name), wxS("wb"));
    // Close is part of the result because the last buffered bytes may fail only when they are
    // flushed.
    return file.IsOpened() && file.Write(data, size) == size && file.Close();
}

// Uses the C library directly so that a failure becomes an exception with the system's reason.
// Reads whole blocks until a short one, and an empty file gives an empty vector.
std::vector<unsigned char> SisPackager::ReadToolFile(const wxString& name) const
{
    // The tool folder's files are small; anything larger is not one of them.
    const size_t kMaxToolFile = size_t(64) << 20;
    const wxString path = m_strToolFolder + name;
    std::FILE* file = std::fopen(path.fn_str(), "rb");
    if (!file)
        throw new CToolFileException(path, wxString::FromUTF8(std::strerror(errno)));
    std::vector<unsigned char> bytes;
    unsigned char block[16384];
    int error = 0;
    for (;;)
    {
        const size_t count = std::fread(block, 1, sizeof block, file);
        bytes.insert(bytes.end(), block, block + count);
        // A short block means the end or an error, and ferror tells which. A file whose size is an
        // exact multiple of the block goes round once more and reads 0 bytes.
        if (count < sizeof block)
        {
            // errno is saved now because fclose may change it.
            error = std::ferror(file) ? errno : 0;
            break;
        }
        // Tested after full blocks only. The limit is 67108864 bytes, or 4096 blocks, which still
        // pass; a full block number 4097 stops the reading.
        if (bytes.size() > kMaxToolFile)
        {
            error = EFBIG;
            break;
        }
    }
    std::fclose(file);
    if (error != 0)
        throw new CToolFileException(path, wxString::FromUTF8(std::strerror(error)));
    return bytes;
}

// Runs a program of the tool folder and waits for its result; success needs both a start and an
// exit status of 0. A failure text given by the caller wins, and an empty one asks for the tool's
// own words.
bool SisPackager::RunTool(const wxString& tool, const std::vector<wxString>& arguments, const wxString& input,
                          const wxString& failure)
{
    // The first entry is the program's full path, and each argument stays one entry, so spaces in
    // paths need no quoting.
    std::vector<std::string> argv{ToUtf8(m_strToolFolder + tool)};
    for (const wxString& argument : arguments)
        argv.push_back(ToUtf8(argument));
    const ToolRunResult result = RunToolProgram(argv, ToUtf8(GetWorkFolder()), ToUtf8(input));
    if (result.started && result.status == 0)
        return true;
    m_strFailure = failure;
    if (m_strFailure.empty())
        m_strFailure = result.started ? OutsideText::Readable(result.output).Trim()
                                      : wxString::Format(wxS("%s cannot be run: %s"), argv[0],
                                                         OutsideText::Readable(result.output));
    return false;
}

// Runs the build steps in a fixed order, since the later ones use what the earlier ones stored in
// the members and the work folder. Exceptions from a step pass to the caller; a makesis failure
// comes back as false with the reason in the failure text.
bool SisPackager::MakeSIS(const wxString& themeFile, const Progress& progress)
{
    const int total = BUILD_STEPS;
    int done = 0;
    const auto step = [&](int count)
    {
        done += count;
        if (progress)
            progress(done, total);
    };
    // Results of an earlier build are dropped first, so that what the getters answer belongs to
    // this run.
    m_strFailure.clear();
    m_unreadablePictures.clear();
    m_strThemeFile = themeFile;
    // Checked once before the steps, because WorkPath would otherwise answer bare file names.
    if (GetWorkFolder().empty())
    {
        m_strFailure = wxS("The work folder of the package cannot be made.");
        return false;
    }
    ReadColors();
    step(1);
    ReadAndCreateSounds();
    step(1);
    WriteThemePackageMBM();
    step(1);

    const std::unique_ptr<CMemoryFile> icons = CreateThemePackageMIF();
    step(1);
    const std::unique_ptr<CMemoryFile> skin = CreateThemePackageSKN();
    step(1);
    // Comes after the sounds and the skin, as it lists files those steps have settled.
    const std::unique_ptr<CMemoryFile> description = CreateThemePackagePKG();
    // The files are written under the names they carry, which are the names the description and
    // makesis expect.
    for (const CMemoryFile* file : {icons.get(), skin.get(), description.get()})
        WriteWorkFile(file->GetName(), file->GetData(), file->GetSize());
    CreateSisInstallationTextFile();
    step(1);

    // The folder may still hold the package of an earlier build; removing it keeps SignSIS from
    // signing that one after a failed makesis.
    RemoveWorkFile(kUnsignedPackage);
    // The two empty texts mean no standard input and, on failure, the message of makesis itself.
    const bool built = RunTool(kMakeSis,
                               {wxS("-d") + GetWorkFolder(), WorkPath(kPackageDescription), WorkPath(kUnsignedPackage)},
                               wxString(), wxString());
    // The wallpaper has to stay until makesis has packed it, and is not needed after that.
    if (!m_strWallpaperFile.empty())
        RemoveWorkFile(m_strWallpaperFile);
    // Counted after a failed makesis too, so the progress reaches 7 of 7 either way.
    step(1);
    return built;
}

// Signs into the work folder first and then copies the result to its destination. Needs the
// unsigned package of a MakeSIS with no reset in between, since a reset deletes it.
bool SisPackager::SignSIS(const wxString& certificate, const wxString& key)
{
    m_strFailure.clear();
    const wxFileName destination(m_strSisDestination);
    // Keeps folder and name and swaps the extension: /out/Blue.tdf leads to /out/Blue.sis.
    const wxString target = wxFileName(destination.GetPath(), destination.GetName(), wxS("sis")).GetFullPath();
    const wxString signedPackage = WorkPath(kSignedPackage);
    // A signed package left from an earlier run must not be taken for the result of this one.
    RemoveWorkFile(kSignedPackage);

    // The default pair lies in the tool folder: one that cannot be read is said as such, not as a wrong key.
    for (const auto& [given, fallback] :
         {std::make_pair(certificate, kDefaultCertificate), std::make_pair(key, kDefaultKey)})
    {
        // A path given by the caller is not checked here; signsis reports on it.
        if (!given.empty())
            continue;
        try
        {
            // The bytes are not used: the call matters for the exception it throws when the file
            // cannot be read.
            ReadToolFile(fallback);
        }
        catch (CException* e)
        {
            const std::unique_ptr<CException> owned(e);
            m_strFailure = owned->GetErrorMessage();
            return false;
        }
    }

    std::vector<wxString> arguments;
    // This option and the line sent to standard input below depend on the same test, so signsis is
    // told to expect a phrase exactly when one is sent.
    if (!m_strPassPhrase.empty())
        arguments.push_back(wxS("--passphrase-stdin"));
    // The order is fixed: unsigned package, signed package, certificate, key.
    arguments.push_back(WorkPath(kUnsignedPackage));
    arguments.push_back(signedPackage);
    arguments.push_back(certificate.empty() ? m_strToolFolder + kDefaultCertificate : certificate);
    arguments.push_back(key.empty() ? m_strToolFolder + kDefaultKey : key);
    const wxString failure = GetTextString(kTextSigningFailed);
    if (!RunTool(kSignSis, arguments, m_strPassPhrase.empty() ? wxString() : m_strPassPhrase + wxS("\n"), failure))
        return false;

    // The signed package replaces one already at the destination only once it is whole.
    wxFFile in(signedPackage, wxS("rb"));
    wxTempFileOutputStream out(target);
    wxFFileInputStream source(in);
    // Commit stands last in the chain, so any earlier failure leaves the file at target untouched.
    if (!in.IsOpened() || !out.IsOk() || !source.IsOk() || !out.Write(source).IsOk() || !out.Commit())
    {
        out.Discard();
        m_strFailure = failure;
        return false;
    }
    return true;
}

// Uses nothing of the builder's state but the name given, so it can be called before or after a
// build.
std::unique_ptr<CMemoryFile> SisPackager::CreateTextFile(const wxString& name) const
{
    const wxString rule(wxS('='), 40);
    wxString text;
    for (const wxString& line :
         {rule, wxString(wxS("=             SYMBIAN SIGNED           =")), rule,
          wxString(wxS("Document version:\t1.00(001), 22nd October 2003")), wxString(),
          wxS("ZORV S60 5th Edition theme entitled \"") + name + wxS(".sis\""), wxString(),
          wxString(wxS("Contents")), wxString(wxS("SECTION 1 - RELEASE NOTES")),
          wxString(wxS("SECTION 2 - USER GUIDE")), wxString(), wxString(),
          wxString(wxS("SECTION 1 - RELEASE NOTES")), wxString(wxS('='), 25), wxString(),
          wxString(wxS("Application version:\t1.00(001)")), wxString(),
          wxString(wxS("Phone(s) concerned:\tZORV S60 5th Edition")), wxString(), wxString(),
          wxString(wxS("SECTION 2 - USER GUIDE")), wxString(wxS('='), 22), wxString(),
          wxString(wxS("1) Once installed the theme can be loaded in general settings of the Themes"))})
        text << line << wxS("\r\n");
    return SevenBitFile(name + wxS(".txt"), text);
}

void SisPackager::CreateSisInstallationTextFile()
{
    // The description adds its lines for this text under the same condition, so the two must
    // change together.
    if (!HasWallpaper())
        return;
    const wxString text = wxS("To set a wallpaper:\r\n"
                              "\r\n"
                              "1. On the Standby screen, long press a panel tab\r\n"
                              "2. Choose \"Flash file\" for active wallpapers, otherwise choose \"Picture\"\r\n"
                              "3. Select the image file that has the same name as this theme to set it as "
                              "wallpaper.");
    const std::unique_ptr<CMemoryFile> file = SevenBitFile(kInstallText, text);
    WriteWorkFile(file->GetName(), file->GetData(), file->GetSize());
}
