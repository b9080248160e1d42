/*
 * Drives the package builder through a whole export and turns its failures into message boxes. The
 * three packaging runs share one path: a guard that resets the builder at the end, the settings
 * copied from the request, then the build and signing under a progress window. They differ in
 * where the theme file comes from and where the signed package goes. The express run adds a zip
 * archive, which has to be written while the work folder still exists, so before the guard fires.
 * Reading the phone tag stands apart and needs no builder.
 */
#include "s60/SisExport.h"

#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/Tar.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "foundation/Zip.h"
#include "host/Host.h"
#include "host/ProgressHost.h"
#include "host/ProgressTracker.h"
#include "host/UserMessages.h"
#include "s60/SisPackager.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/wfstream.h>

#include <memory>

namespace
{
// Must stay the name under which the builder writes its description, since WriteArchive reads that
// file back from the work folder.
const wxString kExportDescriptionFile = wxS("themepackage.pkg");
const wxString kArchiveTag = wxS("Theme");

// Resets the builder when the run ends, however it ends.
class CResetAtEnd
{
public:
    explicit CResetAtEnd(SisPackager& packager) : m_packager(packager) {}
    // Runs after the return value has been worked out, so the work folder lasts through the build,
    // the signing and the archive.
    ~CResetAtEnd() { m_packager.Reset(); }
    CResetAtEnd(const CResetAtEnd&) = delete;
    CResetAtEnd& operator=(const CResetAtEnd&) = delete;

private:
    SisPackager& m_packager;
};

// The message can be empty, for instance when makesis fails without any output; the base
// exception's text then stands in.
void Report(const wxString& message)
{
    Host::Ask(message.empty() ? CException().GetErrorMessage() : message, SisExport::MESSAGE_CAPTION, wxOK);
}

// Leaves UID, vendor and install type as the last reset set them; the express run sets its own
// afterwards. An empty certificate or key gives an empty title, and the description then has no
// key line.
void Settle(SisPackager& packager, const SisExport::Request& request)
{
    packager.m_strCertificateName = SisExport::FileTitle(request.certificate);
    packager.m_strKeyName = SisExport::FileTitle(request.key);
    packager.m_strPassPhrase = request.passPhrase;
    packager.SetCurrentPhoneName(request.phoneName);
}

void WriteTheme(const SisExport::ThemeWriter& write, const wxString& path)
{
    wxFileOutputStream out(path);
    if (!out.IsOk())
        throw new CStreamException(CStreamException::WRITE_ERROR);
    write(out);
    // Buffered data may fail only when it is flushed, so the result of Close counts as much as the
    // state before it.
    if (!out.IsOk() || !out.Close())
        throw new CStreamException(CStreamException::WRITE_ERROR);
}

// The theme file's path in the work folder: name.tdf, written by write.
wxString WriteWorkTheme(SisPackager& packager, const SisExport::ThemeWriter& write, const wxString& name)
{
    const wxString& work = packager.GetWorkFolder();
    // Without this test an empty folder would turn the path into a bare name.tdf in the current
    // directory.
    if (work.empty())
        throw new CStreamException(CStreamException::WRITE_ERROR);
    const wxString theme = work + name + wxS(".tdf");
    WriteTheme(write, theme);
    return theme;
}

// Runs steps (which write the theme file and answer its path), builds the package from that file and signs
// it to the builder's destination (the theme file's own path when destination is empty), under a progress
// window. Failures are told to the user.
bool BuildAndSign(SisPackager& packager, const std::function<wxString()>& theme, const wxString& destination,
                  const SisExport::Request& request)
{
    wxString failure;
    bool done = false;
    {
        // The enclosing block closes this window before a message box opens. The one step beyond
        // the 7 of the build is the signing, so the count is not full while signsis runs.
        const std::unique_ptr<CProgressTracker> progress = Host::Get<IProgressHost>().OpenProgress(
            GetTextString(TextId::EXPORT_FOR_PHONE), SisPackager::BUILD_STEPS + 1);
        try
        {
            // Called inside the try, so that a failure to write or find the theme is told like a
            // failed build.
            const wxString themeFile = theme();
            packager.SetPackagedSisDestination(destination.empty() ? themeFile : destination);
            const bool built = packager.MakeSIS(themeFile, [&progress](int step, int)
                                                { progress->UpdateProgress(step, wxString()); });
            // Signing is skipped after a failed build; SignSIS would clear the failure text that
            // is fetched below.
            done = built && packager.SignSIS(request.certificate, request.key);
            if (!done)
                failure = packager.GetFailureMessage();
        }
        catch (CException* e)
        {
            // Exceptions are thrown as pointers, so whoever catches one must free it.
            const std::unique_ptr<CException> owned(e);
            failure = owned->GetErrorMessage();
        }
    }
    if (!done)
    {
        Report(failure);
        return false;
    }
    // Only a finished package gets these warnings: it is usable, with plain rectangles in place of
    // the named pictures.
    for (const wxString& name : packager.GetUnreadablePictures())
        Host::WarningBox(wxString::Format(GetTextString(TextId::PACKAGE_PICTURE_PLAIN), name));
    return true;
}

std::unique_ptr<CMemoryFile> ReadMember(const wxString& path, const wxString& name)
{
    wxFFile file(path, wxS("rb"));
    const wxFileOffset length = file.IsOpened() ? file.Length() : -1;
    // A length of -1 covers both a file that did not open and one whose size cannot be told.
    if (length < 0)
        throw new CStreamException(CStreamException::READ_ERROR);
    CMemoryFile::Buffer bytes(static_cast<size_t>(length));
    if (file.Read(bytes.data(), bytes.size()) != bytes.size())
        throw new CStreamException(CStreamException::READ_ERROR);
    auto member = std::make_unique<CMemoryFile>();
    // The member takes the name given, not the one on disk: themepackage.pkg enters the archive of
    // Blue as Blue.pkg.
    member->SetPathName(name);
    member->SetData(std::move(bytes));
    return member;
}

// The archive of the signed package in the work folder; written whole or not at all.
void WriteArchive(SisPackager& packager, const wxString& name, const wxString& path)
{
    CZip zip;
    zip.push_back(packager.CreateTextFile(name).release());
    zip.push_back(
        ReadMember(packager.GetWorkFolder() + kExportDescriptionFile, name + wxS(".pkg")).release());
    zip.push_back(ReadMember(packager.GetWorkFolder() + name + wxS(".sis"), name + wxS(".SIS")).release());
    wxTempFileOutputStream out(path);
    if (!out.IsOk())
        throw new CStreamException(CStreamException::WRITE_ERROR);
    zip.Write(out, kArchiveTag);
    // The stream collects the archive in a temporary file, and only Commit puts it at path.
    if (!out.IsOk() || !out.Commit())
    {
        out.Discard();
        throw new CStreamException(CStreamException::WRITE_ERROR);
    }
}
} // namespace

const wxString SisExport::MESSAGE_CAPTION = wxS("Message");

wxString SisExport::ArchivePath(const wxString& chosen)
{
    const wxString ending = wxS(".zip");
    // The case is ignored: Blue.ZIP stays as it is, while Blue.sis becomes Blue.sis.zip.
    if (chosen.length() >= ending.length() && chosen.Right(ending.length()).IsSameAs(ending, false))
        return chosen;
    return chosen + ending;
}

wxString SisExport::FileTitle(const wxString& path)
{
    // Only the last extension goes: /keys/my.pair.cer gives my.pair.
    return path.empty() ? wxString() : wxFileName(path).GetName();
}

bool SisExport::PackageSIS(SisPackager& packager, const ThemeWriter& write, const Request& request)
{
    const CResetAtEnd reset(packager);
    Settle(packager, request);
    // A chosen path of /out/Blue.sis gives a theme Blue.tdf in the work folder and the signed
    // package at /out/Blue.sis.
    const wxString name = wxFileName(request.chosenPath).GetName();
    return BuildAndSign(
        packager, [&] { return WriteWorkTheme(packager, write, name); }, request.chosenPath, request);
}

bool SisExport::PackageExpressArchive(SisPackager& packager, const ThemeWriter& write, const Request& request)
{
    const CResetAtEnd reset(packager);
    Settle(packager, request);
    packager.m_strUid = request.uid;
    packager.m_strVendor = request.vendor;
    packager.SetInstallType(SisPackager::INSTALL_SA);
    const wxString name = wxFileName(request.chosenPath).GetName();
    // The signed package lands beside the theme file in the work folder, as name.sis.
    if (!BuildAndSign(
            packager, [&] { return WriteWorkTheme(packager, write, name); }, wxString(), request))
        return false;
    // The archive is written outside the try of BuildAndSign, so its exceptions need a handler of
    // their own.
    try
    {
        WriteArchive(packager, name, ArchivePath(request.chosenPath));
        return true;
    }
    catch (CException* e)
    {
        const std::unique_ptr<CException> owned(e);
        Report(owned->GetErrorMessage());
    }
    return false;
}

bool SisExport::PackageThemeFile(SisPackager& packager, const wxString& themeFile, const Request& request)
{
    const CResetAtEnd reset(packager);
    Settle(packager, request);
    // The check waits until BuildAndSign calls it, where a missing file is reported like other
    // failures.
    const auto existing = [&themeFile]
    {
        if (!wxFileName::FileExists(themeFile))
            throw new CStreamException(CStreamException::READ_ERROR);
        return themeFile;
    };
    return BuildAndSign(packager, existing, themeFile, request);
}

wxString SisExport::ReadPhoneTag(const wxString& themeFile)
{
    wxFFileInputStream in(themeFile);
    if (!in.IsOk())
        return wxString();
    try
    {
        return CTar::GetIdTag(in);
    }
    catch (CException* e)
    {
        // A damaged theme counts as one without a tag, so the exception is dropped and the answer
        // is empty.
        delete e;
    }
    return wxString();
}
