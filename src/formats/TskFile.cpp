// Reading and writing ".tsk" theme files: a cabinet of the setup file and the two wallpapers.
#include "formats/TskFile.h"

#include "formats/Cab.h"
#include "formats/MobileThemeFiles.h"
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeServices.h"

#include <wx/image.h>
#include <wx/mstream.h>

namespace
{
const wchar_t* const TODAY_WALLPAPER_TAG = L"tdywater_image";
const wchar_t* const START_WALLPAPER_TAG = L"stwater_image";
// Read recognises members by their endings alone, so the endings of these two names must agree
// with the extension constants below.
const wchar_t* const TODAY_WALLPAPER_MEMBER = L"tdywater.001";
const wchar_t* const START_WALLPAPER_MEMBER = L"0stwater.002";
// The member kinds, by the text after the last point of a member's name.
const wchar_t* const SETUP_EXTENSION = L"000";
const wchar_t* const TODAY_EXTENSION = L"001";
const wchar_t* const START_EXTENSION = L"002";
// Our own picture, written for the wallpapers of a theme that has none.
const wchar_t* const DEFAULT_WALLPAPER = L"Copy_stwater_480_800";
const size_t SHORT_NAME_LENGTH = 8;

bool IsKind(const CMemoryFile& member, const wchar_t* extension)
{
    // The false makes the comparison ignore case.
    return MobileThemeFiles::ExtensionOf(member.GetName()).IsSameAs(extension, false);
}
} // namespace

wxString CTskFile::GetSetupMemberName(const wxString& themeName)
{
    // The name always comes out eight characters long before the extension. "MyLongTheme" is cut
    // to six and becomes "MyLong~1.000", "Sea" is filled up to "Sea00000.000", and an empty name
    // gives "00000000.000". The cut comes before the padding, so the subtraction there cannot wrap
    // below zero.
    wxString shortName = themeName;
    if (shortName.length() > SHORT_NAME_LENGTH)
        shortName = shortName.Left(SHORT_NAME_LENGTH - 2) + "~1";
    shortName.Pad(SHORT_NAME_LENGTH - shortName.length(), '0');
    return shortName + "." + SETUP_EXTENSION;
}

void CTskFile::Read(wxInputStream& stream, CTheme& theme)
{
    CCab archive;
    // The limit has to be set before the archive is read to have any effect on it.
    archive.SetSizeLimit(GetSizeLimit(theme));
    archive.Read(stream);
    // All setup members are parsed before the theme is cleared, so an exception up to this point
    // leaves the theme as it was.
    std::vector<std::vector<RegistryValue>> setups;
    for (const CMemoryFile* member : archive)
        if (IsKind(*member, SETUP_EXTENSION))
            setups.push_back(ReadRegistryValues(member->GetData(), member->GetSize()));

    theme.clear();
    clear();
    CPreviewUpdateSuspension suspension;
    // The second pass visits the same members in the same order with the same test, so the
    // iterator stays in step with the parsed setups. Changing the test in one loop only would
    // break that pairing.
    auto setup = setups.begin();
    for (const CMemoryFile* member : archive)
    {
        if (IsKind(*member, SETUP_EXTENSION))
            ApplyRegistryValues(*setup++, theme);
        else if (IsKind(*member, TODAY_EXTENSION))
            ApplyWallpaper(*member, TODAY_WALLPAPER_TAG, theme);
        else if (IsKind(*member, START_EXTENSION))
            ApplyWallpaper(*member, START_WALLPAPER_TAG, theme);
    }
}

void CTskFile::ApplyWallpaper(const CMemoryFile& member, const wxString& tag, CTheme& theme)
{
    const int index = GetPropertyId(tag, theme);
    // A theme without a property of this tag simply goes without the wallpaper.
    if (index < 0)
        return;
    CImageFile image;
    image.Load(member, wxDefaultSize, theme.GetImageFileLoadFlags());
    image.m_bReadFromTheme = true;
    // The theme is given what AddImageFile returns, not the local image, which ends with this
    // function. The flag above is set first so that it is already there when the image is handed
    // over.
    theme.SetImageFile(index, AddImageFile(image), false);
    CThemeEventHandler::NotifyPropertyChanged(index, nullptr);
}

std::unique_ptr<CMemoryFile> CTskFile::CreateWallpaper(const CTheme& theme, const wxString& tag,
                                                       const wxString& member) const
{
    // A null result tells Write to use its fallback picture.
    return MobileThemeFiles::CreateJpegMember(theme, GetPropertyId(tag, theme), member);
}

void CTskFile::Write(wxOutputStream& stream, const CTheme& theme) const
{
    CCab archive;
    wxMemoryOutputStream setup;
    CreateInfSimple(setup, theme);
    archive.push_back(MobileThemeFiles::FileOf(GetSetupMemberName(theme.GetSaveName()), setup).release());

    // The today picture is settled first because the start picture may be copied from it. With
    // only a today wallpaper both members show it; with only a start wallpaper the today member
    // gets the default picture; with neither, both get the default.
    std::unique_ptr<CMemoryFile> today = CreateWallpaper(theme, TODAY_WALLPAPER_TAG, TODAY_WALLPAPER_MEMBER);
    if (!today)
        today = ConvertImageToMemoryFile(GetThemeServices().LoadResourcePicture(DEFAULT_WALLPAPER),
                                         TODAY_WALLPAPER_MEMBER);
    std::unique_ptr<CMemoryFile> start = CreateWallpaper(theme, START_WALLPAPER_TAG, START_WALLPAPER_MEMBER);
    if (!start)
    {
        start = std::make_unique<CMemoryFile>(*today);
        // Without the new name the copy would keep the ending "001" and be read back as a second
        // today wallpaper.
        start->SetPathName(START_WALLPAPER_MEMBER);
    }
    // Ownership passes to the archive here, so the copy above has to be made before.
    archive.push_back(today.release());
    archive.push_back(start.release());
    archive.Write(stream, theme.GetSaveName());
}

unsigned long CTskFile::GetThemeSize(const CTheme& theme) const
{
    // The size is found by writing the whole theme into memory, which costs as much as a real
    // save.
    wxMemoryOutputStream measured;
    Write(measured, theme);
    return static_cast<unsigned long>(measured.GetLength());
}

wxString CTskFile::GetXmlCode(const CTheme*) const
{
    return wxString();
}
