#pragma once

// The export runs behind the main frame's packaging commands: the theme being edited is written as a ".tdf"
// file into the builder's work folder, built into a package and signed, and for express signing packed with
// its description and submission text into a zip archive. Every run ends with the builder reset (its work
// folder gone, its pass phrase forgotten), whatever the outcome. A failed run tells the user why through the
// host's message box and leaves nothing at the chosen path that looks finished: the signed package and the
// archive replace a file already there only once they are whole.

#include <wx/string.h>

#include <functional>

class SisPackager;
class wxOutputStream;

namespace SisExport
{
// Writes the theme being exported onto the stream as a ".tdf" theme; throws the program's exceptions (as
// pointers) when it cannot.
using ThemeWriter = std::function<void(wxOutputStream& stream)>;

// What one export uses; the builder keeps none of it after the run.
struct Request
{
    wxString phoneName;   // the phone model's record name
    wxString chosenPath;  // the path the user chose for the package or the archive
    wxString certificate; // the own certificate's path; empty, with an empty key, for the default pair
    wxString key;         // the own private key's path
    wxString passPhrase;  // the key pair's pass phrase; empty for none
    wxString uid;         // express signing: "0x" and the package UID's digits
    wxString vendor;      // express signing: the vendor name
};

// The caption of the messages of a failed run.
extern const wxString MESSAGE_CAPTION;

// The archive's path for the path chosen: ".zip" appended unless it ends so already, in any case.
wxString ArchivePath(const wxString& chosen);
// The name of a certificate or key file without folder and extension, as the package description gives it.
wxString FileTitle(const wxString& path);

// Builds and signs the package, named after the chosen path with ".sis" in its folder; true when it is there.
bool PackageSIS(SisPackager& packager, const ThemeWriter& write, const Request& request);
// Builds and signs the package for the express signing service and packs it with its description and the
// submission text into the archive at ArchivePath(chosenPath); true when the archive is there.
bool PackageExpressArchive(SisPackager& packager, const ThemeWriter& write, const Request& request);
// Builds and signs the package of a ".tdf" file on disk, beside it, named after it with ".sis"; true when it
// is there. The request's chosen path is not used.
bool PackageThemeFile(SisPackager& packager, const wxString& themeFile, const Request& request);
// The phone model a ".tdf" file was made for, as its archive names it; empty when it cannot be read.
wxString ReadPhoneTag(const wxString& themeFile);
} // namespace SisExport
