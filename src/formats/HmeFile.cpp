// Reading and writing ".hme" home-screen theme files.
#include "formats/HmeFile.h"

#include "formats/Cab.h"
#include "formats/HmeColorScheme.h"
#include "formats/HmeProvisioning.h"
#include "formats/MobileThemeFiles.h"
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <cstring>

namespace
{
// Packs a theme into a cabinet of three members and unpacks it again. Writing builds the
// provisioning document, the wallpaper and the colour scheme in memory and only then writes the
// cabinet to the stream. Reading loads the cabinet, picks the document and lets CHmeParser follow
// its references to the other members. The parser needs two steps in order, Parse and then Finish,
// because the wallpaper's name may only be known once the whole document has been read.
const wxColour DEFAULT_WALLPAPER_COLOUR(171, 228, 248);
const wchar_t* const DEFAULT_WALLPAPER_NAME = L"Wallpaper.jpg";
const wchar_t* const XML_EXTENSION = L"xml";

// The first member whose name after its last "." (the whole name without one) is "xml" in any case.
const CMemoryFile* FindDocument(const CCab& cabinet)
{
    for (const CMemoryFile* member : cabinet)
    {
        const wxString& name = member->GetName();
        const int point = name.Find('.', true);
        if ((point == wxNOT_FOUND ? name : name.Mid(point + 1)).IsSameAs(XML_EXTENSION, false))
            return member;
    }
    return nullptr;
}

// The file the writer hands over, named.
CMemoryFile* Named(CMemoryFile* file, const wxString& name)
{
    file->SetPathName(name);
    return file;
}
} // namespace

const char* const CHmeFile::INSTALL_TRANSLATION = "install";
const char* const CHmeFile::INSTALL_TYPE = "Install";
const char* const CHmeFile::INSTALL_PHASE_NAME = "InstallPhase";
const char* const CHmeFile::APP_NAME_NAME = "AppName";
const char* const CHmeFile::APP_NAME_VALUE_PREFIX = "Morvane Vellumo ";
const char* const CHmeFile::NUM_DIRS_NAME = "NumDirs";
const char* const CHmeFile::NUM_FILES_NAME = "NumFiles";
const char* const CHmeFile::NUM_REG_KEYS_NAME = "NumRegKeys";
const char* const CHmeFile::NUM_REG_VALS_NAME = "NumRegVals";
const char* const CHmeFile::NUM_SHORTCUTS_NAME = "NumShortcuts";
const char* const CHmeFile::FILE_OPERATION_TYPE = "FileOperation";
const char* const CHmeFile::HOME_DIR_TYPE = "%CE19%\\Home";
const char* const CHmeFile::MAKE_DIR_TYPE = "MakeDir";
const char* const CHmeFile::EXTRACT_TYPE = "Extract";
const char* const CHmeFile::SOURCE_NAME = "Source";
const char* const CHmeFile::SCHEME_XML_TYPE_SUFFIX = ".scheme.xml";
const char* const CHmeFile::REGISTRY_TYPE = "Registry";
const char* const CHmeFile::HOME_TYPE = "Home";
const char* const CHmeFile::REG_KEY_TYPE = "HKCU\\ControlPanel\\Home";
const char* const CHmeFile::HOME_DIR_PREFIX = "%CE19%\\Home\\";
const char* const CHmeFile::BG_IMAGE_NAME = "BgImage";
const char* const CHmeFile::COLOR_SCHEME_NAME = "ColorScheme";

// The buffer has to hold a terminated string shorter than size. What does not fit is cut silently:
// with size 100 and 98 characters present, one more is taken and the terminator lands at index 99.
void CHmeFile::AppendToStr(char* buffer, const wxString& text, int size)
{
    size_t length = std::strlen(buffer);
    const std::string ascii = MobileThemeFiles::ToAsciiName(text);
    for (size_t i = 0; i < ascii.size() && length + 1 < static_cast<size_t>(size); ++i)
        buffer[length++] = ascii[i];
    buffer[length] = '\0';
}

std::string CHmeFile::ComposeValue(std::initializer_list<wxString> parts, int size)
{
    std::string buffer(static_cast<size_t>(size), '\0');
    for (const wxString& part : parts)
        AppendToStr(buffer.data(), part, size);
    // Going through c_str ends the result at the first zero; returning the buffer itself would
    // give a string of size bytes with trailing zeros.
    return buffer.c_str();
}

std::unique_ptr<CMemoryFile> CHmeFile::CreateDefaultWallpaperFile(const CTheme& theme) const
{
    const wxSize size = theme.GetImageSize(0);
    // A side of zero or less would leave wxImage without pixels, so each is raised to at least 1.
    wxImage picture(std::max(size.x, 1), std::max(size.y, 1));
    const wxColour& c = DEFAULT_WALLPAPER_COLOUR;
    picture.SetRGB(wxRect(picture.GetSize()), c.Red(), c.Green(), c.Blue());
    return ConvertImageToMemoryFile(picture, DEFAULT_WALLPAPER_NAME, wxBITMAP_TYPE_JPEG);
}

void CHmeFile::Write(wxOutputStream& stream, const CTheme& theme) const
{
    const wxString name = MobileThemeFiles::AsciiName(theme.GetSaveName());
    CCab cabinet;
    CHmeWriter setup;
    setup.Create(theme);
    cabinet.push_back(static_cast<CMemoryFile*>(setup));

    const CImageFile* wallpaper = theme.GetImageFile(0);
    // The theme's wallpaper is copied, so Named changes only the copy's name and the theme keeps
    // its own. These names have to agree with the ".001" and ".002" members that
    // CHmeWriter::Create refers to.
    cabinet.push_back(
        Named(wallpaper ? new CMemoryFile(*wallpaper) : CreateDefaultWallpaperFile(theme).release(),
              name + ".001"));

    CHmeColorSchemeWriter scheme;
    scheme.Create(theme);
    // Replaces the preliminary FILE_NAME before the file goes into the cabinet.
    scheme.SetName(name + ".002");
    cabinet.push_back(static_cast<CMemoryFile*>(scheme));
    cabinet.Write(stream, theme.GetSaveName());
}

// Measures by writing the whole theme into memory, so it costs as much as saving and throws
// whatever Write throws.
unsigned long CHmeFile::GetThemeSize(const CTheme& theme) const
{
    wxMemoryOutputStream measured;
    Write(measured, theme);
    return static_cast<unsigned long>(measured.GetLength());
}

wxString CHmeFile::GetXmlCode(const CTheme*) const
{
    return wxString();
}

void CHmeFile::Read(wxInputStream& stream, CTheme& theme)
{
    CCab cabinet;
    // The limit has to be set before Read, which is the call that unpacks the members.
    cabinet.SetSizeLimit(GetSizeLimit(theme));
    cabinet.Read(stream);
    const CMemoryFile* document = FindDocument(cabinet);
    if (!document)
        throw new CArchiveException(CArchiveException::FILE_NOT_FOUND);

    theme.clear();
    clear();
    CHmeParser reader(theme, *this, cabinet);
    {
        // The inner block ends the suspension before Finish sets the wallpaper, and also when the
        // throw below leaves it.
        CPreviewUpdateSuspension suspension;
        // Exceptions are thrown as pointers here, so a handler has to catch them by pointer. After
        // a syntax error Finish is not reached and the wallpaper is not set.
        if (!reader.Parse(*document))
            throw new CXmlException(reader.GetError());
    }
    // CHmeWriter puts "BgImage" before "ColorScheme", and the scheme holds the wallpaper's display
    // name, so the image can only be imported after the parse.
    reader.Finish();
}
