// Writing a ".utz" theme file: the archive of the description and the media.
#include "formats/UtzFile.h"
#include "formats/UtzTables.h"

#include "formats/MemberList.h"
#include "formats/UtzWriter.h"
#include "foundation/Constants.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"
#include "foundation/Zip.h"
#include "host/UserMessages.h"
#include "theme/Theme.h"
#include "theme/ThemeKinds.h"
#include "theme/ThemeServices.h"

#include <wx/defs.h>

#include <vector>

namespace
{
using namespace UtzTables;

// Gathers a theme into one zip archive, which Write stores and GetThemeSize builds again only to
// measure, without messages. CreatePreparedArchive adds the description, the multi-bitmap files,
// the images and the sounds in that order, using HoldsImage to find the properties that show an
// image by comparing pointers, not names. Measuring also rebuilds the multi-bitmap files, so it
// changes the theme as writing does. GetXmlCode runs the description writer alone.
bool HoldsImage(const CTheme& theme, int index, const CImageFile* image)
{
    return ThemeKinds::In(theme.GetPropertyType(index), ThemeKinds::IMAGE_VALUE) &&
           theme.GetImageFile(index) == image;
}
} // namespace

bool CUtzFile::IsVersioned(const CTheme& theme)
{
    // A null and an empty version both count as unversioned.
    const char* version = theme.GetThemeVer();
    return version && *version;
}

std::unique_ptr<CZip> CUtzFile::CreatePreparedArchive(const CTheme& theme, bool showMessages) const
{
    auto archive = std::make_unique<CZip>();
    CMemberList members(*archive);

    CUtzWriter writer(theme);
    writer.Create(theme);
    // The description goes in first because reading takes the first member with the extension
    // "xml".
    members.Add(std::unique_ptr<CMemoryFile>(static_cast<CMemoryFile*>(writer)));

    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        if (theme.GetPropertyType(i) != CTheme::TYPE_MBM)
            continue;
        // Rebuilding replaces the property's file: the one change that writing makes to the theme.
        const wxString message = const_cast<CTheme&>(theme).UpdateMBM(i, showMessages);
        if (showMessages && !message.empty())
            Host::ErrorBox(message);
        // A message does not stop the writing: whatever file the property holds after the rebuild
        // is stored, and none if it is null.
        if (const CMemoryFile* mbm = theme.GetMbmFile(i))
            members.Add(*mbm, theme.GetMbmFilename(i));
    }

    const bool versioned = IsVersioned(theme);
    const bool keepFamily = GetThemeServices().GetSettings().ReadBool(KEEP_FAMILY_PROPERTIES_SETTING);
    for (const CImageFile* image : GetImageList())
    {
        // An image goes under each name by which the theme refers to it: the fixed names of the screen
        // saver of an unversioned theme and of the shortcuts, and its own name for everything else.
        const bool kept = theme.IsFileReferencedInOtherXmlElements(image->GetName());
        if (!kept && !theme.IsImageFileUsed(image->GetName()))
            continue;
        // Names add up: an image used by a shortcut and by a wallpaper is stored twice, under the
        // shortcut's name and its own.
        bool byOwnName = kept;
        std::vector<wxString> fixedNames;
        for (int i = 0; i < theme.GetMaxProperty(); ++i)
        {
            // Unless the setting keeps them, family properties do not count, so an image held by
            // them alone gets no name and is left out.
            if (!HoldsImage(theme, i, image) || (!keepFamily && theme.GetPropertyIsFromFamily(i)))
                continue;
            const CTheme::types kind = theme.GetPropertyType(i);
            if (kind == CTheme::TYPE_SCREEN_SAVER && !versioned)
                fixedNames.push_back(m_pszScreenSaverPath);
            else if (kind == CTheme::TYPE_SHORTCUT)
                fixedNames.push_back(m_pszShortcutDir + theme.GetShortcutFilename(i));
            else
                byOwnName = true;
        }
        if (byOwnName)
            members.Add(*image);
        for (const wxString& name : fixedNames)
            members.Add(*image, name);
    }

    // Sounds are stored without a test for use, unlike images.
    for (const CMemoryFile* sound : GetSoundList())
        members.Add(*sound);
    return archive;
}

void CUtzFile::Write(wxOutputStream& stream, const CTheme& theme) const
{
    CreatePreparedArchive(theme, true)->Write(stream, theme.GetName());
}

unsigned long CUtzFile::GetThemeSize(const CTheme& theme) const
{
    return CreatePreparedArchive(theme, false)->GetSize(theme.GetName());
}

wxString CUtzFile::GetXmlCode(const CTheme* theme) const
{
    if (!theme)
        return wxString();
    CUtzWriter writer(*theme);
    writer.Create(*theme);
    return writer.GetCode();
}
