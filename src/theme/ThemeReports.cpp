// The reports shown around saving, and the developer commands that export placeholder images for every
// image property and import them back.
#include "foundation/Streams.h"
#include "foundation/TextIds.h"
#include "host/FileChooser.h"
#include "host/Host.h"
#include "host/UserMessages.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeKinds.h"

#include <wx/filename.h>
#include <wx/wfstream.h>

using namespace ThemeKinds;
using P = CTheme::CProperty;

namespace
{

// Message-box styles.
const int STYLE_YES_NO_ALL = wxYES_NO | 0x80; // with "Yes to all" and "No to all"
const int STYLE_OK_INFORMATION = wxOK | wxICON_INFORMATION;
// The folder dialog's new-folder button.
const long FOLDER_NEW_BUTTON = 0x80;

// Length of the dashed line under each heading of the missing elements report.
const size_t SEPARATOR_LENGTH = 41;

void RegisterImageHandlers()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        RegisterImageHandlers();
}

// The line of a missing element; empty while the property holds its file.
wxString MissingLine(const CTheme::CProperty& property)
{
    // The pointer is used unchecked in the cases below, so the caller has to leave out properties
    // without data, as GetMissingElements does.
    const CTheme::CData* data = property.m_pData.get();
    switch (property.m_type)
    {
    case CTheme::TYPE_PATCH:
    {
        const auto* patch = static_cast<const P::CPatch*>(data);
        return patch->m_pFile ? wxString() : patch->m_skinID + "/" + patch->m_tag + "\n";
    }
    case CTheme::TYPE_WALLPAPER:
    {
        const auto* wallpaper = static_cast<const P::CWallpaper*>(data);
        return wallpaper->m_pFile ? wxString() : wallpaper->m_tag + "\n";
    }
    case CTheme::TYPE_IMAGE:
    {
        const auto* image = static_cast<const P::CImage*>(data);
        return image->m_pFile ? wxString() : image->m_tag + "\n";
    }
    case CTheme::TYPE_MBM:
    {
        const auto* mbm = static_cast<const P::CMbm*>(data);
        return mbm->m_pFile ? wxString() : mbm->m_fileName + "\n";
    }
    case CTheme::TYPE_MBM_BMP:
    {
        const auto* bitmap = static_cast<const P::CMbmbmp*>(data);
        return bitmap->m_pFile ? wxString() : bitmap->m_bmpName + "\n";
    }
    case CTheme::TYPE_SOUND:
    {
        const auto* sound = static_cast<const P::CSound*>(data);
        return sound->m_pFile ? wxString() : sound->m_tag + "\n";
    }
    default:
        return wxString();
    }
}

// Takes its own copy of the text, so the name stored in the property keeps its spaces.
wxString Underscored(wxString text)
{
    text.Replace(" ", "_");
    return text;
}
} // namespace

// Lists the colours whose conflict flag is set, one to a line, or gives an empty text if there are
// none, so a caller can test for that. It reads the flags as they stand and checks no contrast
// itself.
wxString CTheme::GetConInfo() const
{
    wxString lines;
    for (const CProperty& property : m_properties)
    {
        const CData* data = property.m_pData.get();
        if (!data)
            continue;
        if (In(property.m_type, CON_COLOR) && static_cast<const P::CConColor*>(data)->m_bConflict)
            lines << "\n" << property.m_name;
        if (In(property.m_type, CON_COLOR_PAIR))
        {
            // A pair can add two lines, since each colour has its own flag. The colour's name
            // follows the property's name to tell them apart.
            const auto* pair = static_cast<const P::CConColorPair*>(data);
            if (pair->m_bConflictA)
                lines << "\n" << property.m_name << " " << pair->m_nameA;
            if (pair->m_bConflictB)
                lines << "\n" << property.m_name << " " << pair->m_nameB;
        }
    }
    // Each line starts with a line break, so the list can follow the introduction directly.
    return lines.empty() ? wxString() : GetTextString(TextId::COLORS_TOO_SIMILAR) + lines;
}

// Builds the report in two passes: the first gathers the missing lines of each category from the
// visible screens, the second writes the categories in table order.
wxString CTheme::GetMissingElements() const
{
    struct Category
    {
        uint32_t kinds;
        unsigned long heading;
        // Separates a category that the theme does not use, which is left out of the report, from
        // one that is complete, which is shown with the text for "none".
        bool present;
        wxString lines;
    } categories[] = {
        {Set(TYPE_PATCH), TextId::MISSING_PATCHES, false, wxString()},
        {Set(TYPE_WALLPAPER), TextId::MISSING_WALLPAPERS, false, wxString()},
        {Set(TYPE_IMAGE), TextId::MISSING_IMAGES, false, wxString()},
        {Set(TYPE_MBM, TYPE_MBM_BMP), TextId::MISSING_BITMAPS, false, wxString()},
        {Set(TYPE_SOUND), TextId::MISSING_SOUNDS, false, wxString()},
    };
    for (const CScreen& screen : m_screens)
    {
        // A screen is hidden if its text id is in m_hiddenTextIds. Its elements are not reported,
        // as the user could not see where to add them.
        if (m_hiddenTextIds.Index(screen.m_nTextId) != wxNOT_FOUND)
            continue;
        for (const CProperty* property : screen.m_properties)
        {
            for (Category& category : categories)
            {
                // The kinds in the table must have a case in MissingLine; otherwise the category
                // would appear complete whatever it lacks.
                if (!In(property->m_type, category.kinds) || !property->m_pData)
                    continue;
                // Set even when the line turns out empty, because a property that has its file
                // still makes the category present.
                category.present = true;
                category.lines << MissingLine(*property);
            }
        }
    }

    wxString report = GetTextString(TextId::MISSING_ELEMENTS) + "\n\n";
    for (const Category& category : categories)
    {
        if (!category.present)
            continue;
        report << GetTextString(category.heading) << "\n" << wxString('-', SEPARATOR_LENGTH) << "\n";
        if (category.lines.empty())
            report << GetTextString(TextId::NONE) << "\n\n";
        else
            report << category.lines << "\n";
    }
    return report;
}

// Walks the image properties of the visible screens and hands each one's index and file path to
// the action, which returns false to stop the walk. Export and import both use it, so they agree
// on the file names. The result is false only if the action stopped the walk.
bool CTheme::ForEachPlaceholder(const std::function<bool(int index, const wxString& path)>& action,
                                const wxString& folder) const
{
    for (const CScreen& screen : m_screens)
    {
        if (m_hiddenTextIds.Index(screen.m_nTextId) != wxNOT_FOUND)
            continue;
        for (const CProperty* property : screen.m_properties)
        {
            if (!In(property->m_type, Set(11, 15, 16, 19, 26, 31)) || !property->m_pData)
                continue;
            // The set above may only hold kinds whose value can be read as CFileImage.
            const auto* value = static_cast<const P::CFileImage*>(property->m_pData.get());
            // Only a patch has a skin id. For other kinds this part stays empty and leaves two
            // underscores in a row, as in "Theme_Screen__Name.bmp".
            const wxString skin = property->m_type == TYPE_PATCH
                                      ? Underscored(static_cast<const P::CPatch*>(value)->m_skinID)
                                      : wxString();
            // PNG is used only if the property's file filter allows it, and not for MBM bitmaps.
            const bool bmp = property->m_type == TYPE_MBM_BMP || !value->m_filter.Contains(".png");
            const wxString path = folder + "/" + m_nameAsFilename + "_" + screen.m_name + "_" + skin + "_" +
                                  Underscored(property->m_name) + (bmp ? ".bmp" : ".png");
            // Screens hold pointers into m_properties, so subtracting the start of the array gives
            // the index without a search.
            if (!action(static_cast<int>(property - m_properties.data()), path))
                return false;
        }
    }
    return true;
}

// Writes a black image of the required size for each placeholder path, asking before it replaces a
// file. Cancelling the folder dialog ends it without any effect.
void CTheme::ExportResources() const
{
    RegisterImageHandlers();
    const wxString folder = Host::Get<IFileChooser>().ChooseFolder(FOLDER_NEW_BUTTON);
    if (folder.empty())
        return;

    EMessageAnswer toAll = EMessageAnswer::Cancel; // "Yes to all" or "No to all" once chosen
    ForEachPlaceholder(
        [this, &toAll](int index, const wxString& path)
        {
            if (wxFileExists(path))
            {
                // Starts from the last answer, but only the two "to all" answers are reused. After
                // a plain Yes the next existing file asks again; after YesToAll it is replaced
                // without a question.
                EMessageAnswer answer = toAll;
                if (answer != EMessageAnswer::YesToAll && answer != EMessageAnswer::NoToAll)
                {
                    answer = Host::Ask(wxString::Format(GetTextString(TextId::OVERWRITE_WITH_EMPTY), path),
                                       GetTextString(TextId::OVERWRITE_CAPTION), STYLE_YES_NO_ALL);
                    toAll = answer;
                }
                // Returning true skips this file and goes on with the next property.
                if (answer == EMessageAnswer::No || answer == EMessageAnswer::NoToAll)
                    return true;
                if (answer != EMessageAnswer::Yes && answer != EMessageAnswer::YesToAll)
                    return false; // closed: the export ends
            }
            const wxSize& size = GetImageSize(index);
            // Without a fixed size there is no image to make, so the property is passed over and
            // the walk continues.
            if (size.x <= 0 || size.y <= 0)
                return true;
            const wxImage blank(size.x, size.y); // black
            blank.SaveFile(path, path.EndsWith(".png") ? wxBITMAP_TYPE_PNG : wxBITMAP_TYPE_BMP);
            return true;
        },
        folder);
}

// Reads back the files named as ExportResources names them and puts each into its property.
// Missing files are gathered and reported together at the end, so they do not interrupt the
// import.
void CTheme::ImportResources()
{
    RegisterImageHandlers();
    const wxString folder = Host::Get<IFileChooser>().ChooseFolder(0);
    if (folder.empty())
        return;

    // The previews are redrawn also when a file that cannot be opened ends the import.
    struct ResumePreviews
    {
        ~ResumePreviews() { CThemeEventHandler::SuspendPreviewUpdate(false); }
    };
    wxString missing;
    {
        CThemeEventHandler::SuspendPreviewUpdate(true);
        // Its destructor lifts the suspension at the end of this block, so the updates are running
        // again before the final notification below.
        ResumePreviews resume;
        ForEachPlaceholder(
            [this, &missing](int index, const wxString& path)
            {
                if (!wxFileExists(path))
                {
                    missing << "\n" << path;
                    return true;
                }
                wxFileInputStream file(path);
                CInputStream stream(file);
                const CImageFile* made = ImportImageFile(stream, wxFileName(path), wxDefaultSize);
                // A file that is no image leaves the property with the image it had.
                if (!made)
                    return true;
                auto* value = static_cast<P::CFileImage*>(m_properties[index].m_pData.get());
                // The old file is remembered because the next line overwrites the only pointer to
                // it held by this property.
                const CImageFile* old = value->m_pFile;
                value->m_pFile = made;
                value->m_bColorize = false;
                CThemeEventHandler::NotifyPropertyChanged(index, nullptr);
                // Must follow the assignment of the new file: until then the property itself still
                // refers to the old one, and the check would find it in use.
                RemoveImageFileIfNotReferenced(old);
                return true;
            },
            folder);
    }
    // Sent once after the whole import, with -1 in place of a property index.
    CThemeEventHandler::NotifyPropertyChanged(-1, nullptr);

    if (!missing.empty())
        Host::Ask(GetTextString(TextId::FILES_NOT_FOUND) + missing, GetTextString(TextId::WARNING),
                  STYLE_OK_INFORMATION);
}
