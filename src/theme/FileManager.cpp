/*
 * Carries sounds, bitmaps and pictures from disk, a stream or memory into the theme's format
 * object and on into the property that wants them. An import by path checks and opens the file,
 * and ImportByKind then picks the route: pictures end in ImportImage, sounds go through
 * ImportGeneric to ImportSound, and multi-bitmap bitmaps go to ImportBmp. Failures thrown on the
 * way come back to that import by path, which turns them into a message; the in-memory imports
 * catch nothing. Lookup, removal and the reference check work on the theme's own lists and
 * properties, as this class keeps no state but the theme pointer.
 */
#include "theme/FileManager.h"

#include "foundation/Exception.h"
#include "foundation/Streams.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "foundation/XmlElement.h"
#include "host/DocumentState.h"
#include "host/FileChooser.h"
#include "host/Host.h"
#include "host/UserMessages.h"
#include "theme/ImportUi.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFile.h"
#include "theme/ThemeFrameSources.h"
#include "theme/ThemeKinds.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <new>

namespace
{

// The attribute by which the kept elements of ".thm" and ".utz" themes name a file.
const wxString THM_SOURCE = wxS("Source");
const wxString UTZ_FILE = wxS("file");

// Whether the element or any element below it names the file by the attribute. Kept elements are
// written back whole, so a file named at any depth must stay.
bool NamesFile(const VL::XmlElement& element, const wxString& attribute, const wxString& name)
{
    // The match is exact, letter case included, and the search stops at the first element that
    // names the file.
    if (element.GetValue(attribute) == name)
        return true;
    const auto& children = element.GetChildren();
    return std::any_of(children.begin(), children.end(),
                       [&](const auto& child) { return NamesFile(*child, attribute, name); });
}

// The attribute by which kept elements name files in themes of the extension; empty when they name none.
wxString FileAttribute(const wxString& extension)
{
    if (extension == "thm" || extension == "hme")
        return THM_SOURCE;
    if (extension == "utz")
        return UTZ_FILE;
    return wxString();
}

// A template because the image and sound lists hold different pointer types. Only addresses are
// compared, so the file itself is not read.
template <class List> auto Find(const List& list, const CMemoryFile* file)
{
    return std::find(list.begin(), list.end(), file);
}

// Shows the file name without its folder, so a reason that depends on the folder must carry it, as
// the one for a missing file does.
void ShowOpenError(const wxFileName& name, const wxString& reason)
{
    Host::ErrorBox(wxString::Format(GetTextString(TextId::COULD_NOT_OPEN), name.GetFullName(), reason));
}
} // namespace

CMemoryFile* FileManager::ImportFile(int index, wxString path, bool upload)
{
    // Index -1 stands for a file of no property; any other index must be an existing property.
    wxCHECK_MSG(index >= -1 && index < m_pTheme->GetMaxProperty(), nullptr, "no such property");
    if (path.empty() && index >= 0)
    {
        CFileRequest request;
        request.m_wildcard = GetFilter(index);
        request.m_style = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
        path = Host::Get<IFileChooser>().ChooseFile(request);
    }
    // Reached when the user cancels the chooser, or when index -1 comes without a path, for which
    // nobody is asked. Neither gets a message.
    if (path.empty())
        return nullptr;
    const wxFileName name(path);
    // A file that is gone (moved, renamed, on a medium taken out) is named, and where it was looked for.
    if (!name.FileExists())
    {
        ShowOpenError(name, wxString::Format(GetTextString(TextId::NO_SUCH_FILE_IN), name.GetPath()));
        return nullptr;
    }
    CMemoryFile* result = nullptr;
    try
    {
        // A file that does not open is reported below, not logged by the stream.
        wxLogNull quiet;
        wxFileInputStream file(path);
        CInputStream stream(file);
        result = ImportByKind(index, stream, name, upload);
    }
    catch (CStreamException* failure)
    {
        // The exception is thrown as a pointer, so the handler has to take ownership and delete
        // it.
        const std::unique_ptr<CStreamException> owned(failure);
        ShowOpenError(name, owned->GetErrorMessage());
        // Must come before the handler for std::exception, which would otherwise catch
        // std::bad_alloc as well.
        return nullptr;
    }
    catch (const std::bad_alloc&)
    {
        ShowOpenError(name, GetTextString(TextId::OUT_OF_MEMORY));
        return nullptr;
    }
    catch (const std::exception& failure)
    {
        const wxString reason = GetImportUi().GetFrameSourceFailure(failure);
        // An empty reason means that the import layer does not know this failure, so it goes on to
        // the caller unchanged.
        if (reason.empty())
            throw;
        ShowOpenError(name, reason);
        return nullptr;
    }
    // The other import methods do not mark the document themselves, so a caller that enters
    // through one of them gets no such mark from here.
    if (result)
        Host::Get<IDocumentState>().ModifyDocument(true);
    return result;
}

CMemoryFile* FileManager::ImportByKind(int index, CInputStream& stream, const wxFileName& name, bool upload)
{
    if (index == -1)
        return ImportGeneric(stream, name);
    switch (m_pTheme->GetPropertyType(index))
    {
    case CTheme::TYPE_MBM_BMP:
        return ImportBmp(stream, name, index, upload);
    // ImportSound passes a null straight through, and ImportGeneric has already shown the message
    // for it.
    case CTheme::TYPE_SOUND:
        return ImportSound(ImportGeneric(stream, name), index, upload);
    default:
        return ImportImage(m_pTheme->ImportImageFile(stream, name, wxDefaultSize), name, index, upload);
    }
}

wxString FileManager::GetFilter(int index) const
{
    switch (m_pTheme->GetPropertyType(index))
    {
    case CTheme::TYPE_MBM_BMP:
        return m_pTheme->GetBmpFilter();
    case CTheme::TYPE_SOUND:
        return m_pTheme->GetSoundFilter();
    default:
        return m_pTheme->GetImageFilter(index);
    }
}

CImageFile* FileManager::ImportFile(int index, const wxString& name, wxInputStream& stream)
{
    CInputStream input(stream);
    const wxFileName fileName(name);
    return ImportImage(m_pTheme->ImportImageFile(input, fileName, wxDefaultSize), fileName, index, false);
}

CImageFile* FileManager::ImportBitmap(int index, const CMemoryFile& file, bool upload)
{
    return ImportImage(m_pTheme->ImportImageFile(file, wxDefaultSize), wxFileName(file.GetName()), index,
                       upload);
}

CImageFile* FileManager::ImportBitmap(int index, const wxImage& picture, bool upload)
{
    if (!picture.IsOk())
        return nullptr;
    // The picture is encoded in memory and then takes the same route as an image file, so the size
    // and name rules of ImportImage apply to it too. An invalid picture, a failed encoding or the
    // lack of a free name gives null without a message.
    wxMemoryOutputStream png;
    if (!picture.SaveFile(png, wxBITMAP_TYPE_PNG))
        return nullptr;
    const wxString name = m_pTheme->GetNextUniqueFileName(0);
    if (name.empty())
        return nullptr;
    CMemoryFile::Buffer bytes(png.GetSize());
    png.CopyTo(bytes.data(), bytes.size());
    CMemoryFile file;
    file.SetPathName(name);
    file.SetData(std::move(bytes));
    return ImportBitmap(index, file, upload);
}

CMemoryFile* FileManager::ImportSoundFile(std::unique_ptr<CMemoryFile> file, int index, bool upload)
{
    if (!file)
        return nullptr;
    // The unique pointer gives up the sound here, so from this call on the theme answers for it.
    return ImportSound(m_pTheme->ImportSoundFile(file.release()), index, upload);
}

CMemoryFile* FileManager::ImportSound(CMemoryFile* file, int index, bool upload)
{
    if (!file)
        return nullptr;
    if (upload)
        GetImportUi().UploadSound(file);
    const CMemoryFile* previous = m_pTheme->GetSoundFile(index);
    // The property takes the new sound before the theme is asked to remove the old one, so that
    // this property no longer counts as a user of it. The old sound stays if something else still
    // refers to it.
    m_pTheme->SetSoundFile(index, file);
    if (previous && previous != file)
        m_pTheme->RemoveSoundFileIfNotReferenced(previous);
    for (int i = 0; i < m_pTheme->GetMaxProperty(); ++i)
    {
        if (m_pTheme->GetPropertyType(i) != CTheme::TYPE_SOUND)
            continue;
        const CMemoryFile* held = m_pTheme->GetSoundFile(i);
        // Letter case is ignored: importing "Ring.mid" also replaces a "ring.MID" held by another
        // property. The target property is skipped because it already holds the new file.
        if (!held || held == file || !held->GetName().IsSameAs(file->GetName(), false))
            continue;
        m_pTheme->SetSoundFile(i, file);
        CThemeEventHandler::NotifyPropertyChanged(i, nullptr);
        // Asked once for each replaced property. When two properties share the old sound, the
        // first request finds it still in use and the second lets it go.
        m_pTheme->RemoveSoundFileIfNotReferenced(held);
    }
    return file;
}

CImageFile* FileManager::ImportBmp(CInputStream& stream, const wxFileName& name, int index, bool upload)
{
    const unsigned long length = stream.GetSize();
    // Thrown as a pointer, in the form that the import by path catches and deletes.
    if (length == 0)
        throw new CStreamException(CStreamException::EMPTY);
    CMemoryFile bytes;
    bytes.Read(stream, name, length);
    CImageFile* bitmap = m_pTheme->ImportBmpFile(bytes, wxDefaultSize);
    if (!bitmap)
    {
        Host::ErrorBox(wxString::Format(GetTextString(TextId::COULD_NOT_IMPORT), name.GetFullName()));
        return nullptr;
    }
    if (upload)
        GetImportUi().UploadImage(bitmap);
    m_pTheme->GetFrameSources().ForceImageSize(bitmap, m_pTheme->GetImageSize(index));
    // The old bitmap is removed outright, without the reference check that sounds get, and before
    // the property receives the new one.
    if (const CImageFile* previous = m_pTheme->GetBmpFile(index))
        m_pTheme->RemoveBmpFile(previous);
    m_pTheme->SetBmpFile(index, bitmap);
    return bitmap;
}

CMemoryFile* FileManager::ImportGeneric(CInputStream& stream, const wxFileName& name)
{
    // The format object's sound import serves files of any kind here. A theme without a format
    // object and a failed import give the same message and null.
    CThemeFile* format = m_pTheme->GetFormatFile();
    CMemoryFile* file = format ? format->ImportSoundFile(stream, name) : nullptr;
    if (!file)
        Host::ErrorBox(wxString::Format(GetTextString(TextId::CANNOT_IMPORT), name.GetFullName()));
    return file;
}

CMemoryFile* FileManager::GetFile(const wxString& name) const
{
    const CThemeFile* format = m_pTheme->GetFormatFile();
    if (!format)
        return nullptr;
    // Images are searched first, so an image hides a sound of the same name. Letter case counts
    // here, unlike in the replacement by name in ImportSound.
    for (CImageFile* image : format->GetImageList())
        if (image->GetName() == name)
            return image;
    for (CMemoryFile* sound : format->GetSoundList())
        if (sound->GetName() == name)
            return sound;
    return nullptr;
}

void FileManager::RemoveFile(const CMemoryFile* file)
{
    CThemeFile* format = m_pTheme->GetFormatFile();
    if (!format)
        return;
    // Membership is checked first, so a file that is in neither list is never passed to the format
    // object.
    const auto& images = format->GetImageList();
    const auto image = Find(images, file);
    if (image != images.end())
        format->RemoveImageFile(*image);
    else if (Find(format->GetSoundList(), file) != format->GetSoundList().end())
        format->RemoveSoundFile(file);
}

// Properties are matched by the file's address, kept elements by its name. The file must not be
// null, as its name is read for the elements.
bool FileManager::IsFileReferenced(const CMemoryFile* file) const
{
    for (int i = 0; i < m_pTheme->GetMaxProperty(); ++i)
    {
        const int kind = m_pTheme->GetPropertyType(i);
        // Every kind that holds an image counts, so no image is deleted from under a property.
        if (ThemeKinds::In(kind, ThemeKinds::IMAGE_VALUE) && m_pTheme->GetImageFile(i) == file)
            return true;
        if (ThemeKinds::In(kind, ThemeKinds::SOUND) && m_pTheme->GetSoundFile(i) == file)
            return true;
    }
    // Only themes whose kept elements can name files need the second search. In a "utz" theme, a
    // kept element whose "file" attribute is "a.png" keeps a.png in use even when no property
    // holds it.
    const wxString attribute = FileAttribute(m_pTheme->GetExtension());
    if (attribute.empty())
        return false;
    for (const VL::XmlElement* element : m_pTheme->GetUnmappedElements())
        if (NamesFile(*element, attribute, file->GetName()))
            return true;
    return false;
}
