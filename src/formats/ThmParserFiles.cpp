// How the ".thm" description reader brings in the files that elements name: in archive mode from the
// theme file's own archive only, in text-only mode from the theme's files or else from disk.
#include "formats/ThmParser.h"

#include "formats/ThmFile.h"
#include "foundation/ArchiveFile.h"
#include "foundation/Exception.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "theme/FileManager.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <memory>
#include <new>

namespace
{

bool IsImageKind(int kind)
{
    return kind == CTheme::TYPE_ICON || kind == CTheme::TYPE_IMAGE || kind == CTheme::TYPE_ACTIVE_WALLPAPER;
}

template <class List> typename List::value_type FindByName(const List& files, const wxString& name)
{
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&name](const CMemoryFile* file) { return file->GetName() == name; });
    return found == files.end() ? nullptr : *found;
}
} // namespace

const CImageFile* CThmParser::FindThemeImage(const wxString& name) const
{
    const CThemeFile* format = m_pTheme->GetFormatFile();
    return format ? FindByName(format->GetImageList(), name) : nullptr;
}

void CThmParser::BringInFile(int index, const wxString& source, const char** attributes,
                             const wxString& element)
{
    if (m_nMode == ARCHIVE_MODE)
        BringInFromArchive(index, source);
    else
        BringInFromDisk(index, source, attributes, element);
}

// Every element gets its own copy of an image member; a sound member is shared. A member that is missing or
// no image leaves the property as it is, silently: the rest of the theme still opens.
void CThmParser::BringInFromArchive(int index, const wxString& source)
{
    try
    {
        if (IsImageKind(m_pTheme->GetPropertyType(index)))
        {
            CImageFile* image = m_pFormat->ImportImageFile(source, *m_pArchive,
                                                           m_pTheme->GetImageFileLoadFlags(), wxString());
            if (!image)
                return;
            m_pTheme->SetImageFile(index, image, false);
        }
        else
            m_pTheme->SetSoundFile(index, m_pFormat->ImportSoundFile(source, *m_pArchive));
        CThemeEventHandler::NotifyPropertyChanged(index, nullptr);
    }
    catch (CArchiveException* error)
    {
        delete error;
    }
    catch (const std::bad_alloc&)
    {
    }
}

void CThmParser::BringInFromDisk(int index, const wxString& source, const char** attributes,
                                 const wxString& element)
{
    const int kind = m_pTheme->GetPropertyType(index);
    try
    {
        // An image property takes only an image of the theme, never a sound of that name.
        const CMemoryFile* held =
            IsImageKind(kind) ? FindThemeImage(source) : m_pTheme->GetFileManager()->GetFile(source);
        if (held)
        {
            if (IsImageKind(kind) && held != m_pTheme->GetImageFile(index))
                m_pTheme->SetImageFile(index, static_cast<const CImageFile*>(held), false);
            else if (!IsImageKind(kind) && held != m_pTheme->GetSoundFile(index))
                m_pTheme->SetSoundFile(index, held);
            else
                return;
            CThemeEventHandler::NotifyPropertyChanged(index, nullptr);
            return;
        }
        const wxString path = GetSource(attributes, element, SourceDecoding::ISO88591);
        if (wxFileExists(path) && m_pTheme->GetFileManager()->ImportFile(index, path, false))
        {
            CThemeEventHandler::NotifyPropertyChanged(index, nullptr);
            return;
        }
        const bool byMemberName = kind == CTheme::TYPE_IMAGE || kind == CTheme::TYPE_ACTIVE_WALLPAPER;
        Warn(wxString::Format(GetTextString(TextId::FILE_NOT_FOUND_FOR),
                              byMemberName ? source : wxFileName(path).GetFullName(), element));
    }
    catch (const std::bad_alloc&)
    {
    }
}

// A kept element names a file that must travel with the theme. In archive mode that file can only be one of
// the archive's members: a name never reaches the disk, so a theme file cannot pull in files of the user's.
void CThmParser::BringInUnknownFile(const wxString& fileName, const char** attributes,
                                    const wxString& element)
{
    if (m_pTheme->GetFileManager()->GetFile(fileName))
        return;
    if (m_nMode == ARCHIVE_MODE)
    {
        if (m_pArchive->Exists(fileName))
            m_pFormat->ImportSoundFile(fileName, *m_pArchive);
        return;
    }
    const wxString path = GetSource(attributes, element, SourceDecoding::UTF8);
    if (wxFileExists(path))
        m_pTheme->GetFileManager()->ImportFile(-1, path, false);
    else
        Warn(wxString::Format(GetTextString(TextId::FILE_NOT_FOUND_FOR), wxFileName(path).GetFullName(),
                              element));
}
