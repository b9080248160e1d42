// The reader's files and kept elements: the images and sounds that the description names, and the
// elements that map to no property of the phone model.
#include "formats/UtzParser.h"

#include "formats/UtzFile.h"
#include "foundation/ArchiveFile.h"
#include "foundation/Exception.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "foundation/Utf.h"
#include "foundation/XmlElement.h"
#include "theme/FileManager.h"
#include "theme/ThemeEventHandler.h"

#include <wx/filename.h>

#include <cstring>
#include <new>

using F = CUtzFile;

namespace
{

// A name as the description spells it: UTF-7 as the writers store it, or the text as it stands.
wxString FileNameOf(const char* fileName)
{
    // The result is the name used to look up archive members and the theme's own files; paths on
    // disk are decoded separately as UTF-8.
    return CUtf::DecodeArchiveText(fileName, std::strlen(fileName));
}

// Runs an import from the archive; a missing or broken member, or exhausted memory, imports nothing.
template <class Import> auto Quietly(Import import) -> decltype(import())
{
    // The import has to return a pointer, since null is the answer on failure. Exceptions of other
    // types still reach the caller.
    try
    {
        return import();
    }
    catch (CException* exception)
    {
        // The exception is thrown as a pointer, so the handler has to take ownership to have it
        // deleted.
        std::unique_ptr<CException> owned(exception);
    }
    catch (const std::bad_alloc&)
    {
    }
    return nullptr;
}
} // namespace

// The callers make sure that the current property is not -1. In archive mode a failed import
// leaves the property's present image and announces nothing.
void CUtzParser::ImportImage(const char* fileName, const char* element)
{
    const int index = m_nCurrentProperty;
    // Must be decided first, because the format object and the archive used below are null in text
    // mode.
    if (m_nMode == TEXT_MODE)
    {
        if (!LoadFileSystemFile(fileName, index))
            Warn(wxString::Format(GetTextString(TextId::FILE_NOT_FOUND_FOR), wxString::FromUTF8(fileName),
                                  wxString::FromUTF8(element)));
        return;
    }
    const wxString member = FileNameOf(fileName);
    const int flags = m_pTheme->GetImageFileLoadFlags();
    if (CImageFile* image =
            Quietly([&] { return m_pFile->ImportImageFile(member, *m_pArchive, flags, wxString()); }))
    {
        // Set before the announcement, so that listeners already find the new image in the theme.
        m_pTheme->SetImageFile(index, image, false);
        Announce(index);
    }
}

// Follows the same path as ImportImage, but the sound is imported without load flags.
void CUtzParser::ImportSound(const char* fileName, const char* element)
{
    const int index = m_nCurrentProperty;
    if (m_nMode == TEXT_MODE)
    {
        if (!LoadFileSystemFile(fileName, index))
            Warn(wxString::Format(GetTextString(TextId::FILE_NOT_FOUND_FOR), wxString::FromUTF8(fileName),
                                  wxString::FromUTF8(element)));
        return;
    }
    const wxString member = FileNameOf(fileName);
    if (CMemoryFile* sound = Quietly([&] { return m_pFile->ImportSoundFile(member, *m_pArchive); }))
    {
        m_pTheme->SetSoundFile(index, sound);
        Announce(index);
    }
}

bool CUtzParser::LoadFileSystemFile(const char* fileName, int index)
{
    FileManager& files = *m_pTheme->GetFileManager();
    const CTheme::types kind = m_pTheme->GetPropertyType(index);
    // The theme's own files come first, under the decoded name, so a name that is already loaded
    // is not read from disk again.
    if (const CMemoryFile* file = files.GetFile(FileNameOf(fileName)))
    {
        if (CTheme::CProperty::MayContainSoundFile(kind))
            m_pTheme->SetSoundFile(index, file);
        else if (CTheme::CProperty::MayContainImageFile(kind))
            m_pTheme->SetImageFile(index, static_cast<const CImageFile*>(file), false);
        Announce(index);
        return true;
    }
    // The text the user edits names files on disk as its characters spell the path.
    const wxString path = wxString::FromUTF8(fileName);
    // An empty name is refused before the disk is asked; the caller turns the false result into
    // its warning.
    if (path.empty() || !wxFileName::FileExists(path))
        return false;
    const bool imported = files.ImportFile(index, path, false) != nullptr;
    // Announced whether or not the import worked; only the return value tells the two cases apart.
    Announce(index);
    return imported;
}

// Needs a list to work on, which AddOtherElement checks before it calls this.
VL::XmlElement* CUtzParser::GetOtherElement(const char* group)
{
    if (VL::XmlElement* element = VL::XmlElement::GetByTag(*m_pKeptElements, group))
        return element;
    // The smart pointer frees the element if adding it to the list throws; after that the list's
    // raw pointer is the one that holds it, so it is released.
    auto element = std::make_unique<VL::XmlElement>(group, nullptr);
    m_pKeptElements->push_back(element.get());
    return element.release();
}

void CUtzParser::AddOtherElement(const char* name, const char** attributes)
{
    // Without a list nothing is kept and no warning is given.
    if (!m_pKeptElements)
        return;
    auto element = std::make_unique<VL::XmlElement>(name, nullptr);
    // Reads an attribute from the document and copies it to the new element; the flag says whether
    // its absence deserves a warning.
    const auto keep = [&](const char* attribute, bool required, const wxString& group)
    { AddAttribute(element.get(), attribute, attributes, required, group); };

    wxString group;
    switch (m_nState)
    {
    case STATE_COLOR_SCHEME:
        group = F::m_paszColorScheme;
        keep(F::m_paszBackground, true, group);
        keep(F::m_paszText, true, group);
        break;
    case STATE_PATCH:
        // The draw properties of a skipped patch go with it, silently.
        if (!m_pCurrentKeptPatch)
            return;
        // The group is still empty here, which does no harm: AddAttribute uses it only for the
        // "file" attribute, and draw properties have none that is kept.
        keep(F::m_paszDrawMode, true, group);
        keep(F::m_paszLeftMargin, true, group);
        keep(F::m_paszRightMargin, true, group);
        keep(F::m_paszTopMargin, true, group);
        keep(F::m_paszBottomMargin, true, group);
        // Returns without the warning about an unknown id, which was already given for the patch
        // itself.
        m_pCurrentKeptPatch->AddChild(std::move(element));
        return;
    case STATE_SKIN:
        // The group is the outer "skins" element; the "skin" level between is found or created
        // further down.
        group = F::m_paszSkins;
        keep(F::m_paszID, true, group);
        if (wxString::FromUTF8(name).IsSameAs(F::m_paszPatch, false))
            keep(F::m_paszFile, true, group);
        else
        {
            keep(F::m_paszStyle, true, group);
            keep(F::m_paszTextColor, true, group);
            // Shadow and outline colours are optional, so their absence gives no warning.
            keep(F::m_paszShadowColor, false, group);
            keep(F::m_paszOutlineColor, false, group);
        }
        break;
    case STATE_SOUNDS:
    case STATE_WALLPAPERS:
        // The container's name is also what ResolveKeptFile tests to tell sounds from images.
        group = GetTagName(m_nState);
        keep(F::m_paszID, true, group);
        keep(F::m_paszFile, true, group);
        break;
    case STATE_COLORS:
        // The id too: without it the kept colour could not be told apart when it is written back.
        group = F::m_paszSystemColor;
        keep(F::m_paszID, true, group);
        keep(F::m_paszText, true, group);
        keep(F::m_paszOutline, true, group);
        break;
    default:
        // In the other states nothing is kept, and the new element is freed on return.
        return;
    }
    // A colour scheme element has no id; its own tag name identifies it in the warning.
    const wxString id =
        m_nState == STATE_COLOR_SCHEME ? wxString::FromUTF8(name) : GetValue(attributes, F::m_paszID);
    Warn(wxString::Format(GetTextString(TextId::UNKNOWN_ID_WARNING), id, group));

    VL::XmlElement* parent = GetOtherElement(group.utf8_str());
    if (m_nState == STATE_SKIN)
    {
        // Unknown elements of one skin are gathered under a single kept skin: two unmatched
        // patches of skin "a" become two children of one "skin" with the id "a". The first match
        // is used, and a skin is added when there is none.
        VL::XmlElement* skin = nullptr;
        for (const auto& child : parent->GetChildren())
            if (!skin && child->GetTag() == F::m_paszSkin && child->GetValue(F::m_paszID) == m_currentSkinId)
                skin = child.get();
        if (!skin)
        {
            skin = parent->AddChild(std::make_unique<VL::XmlElement>(F::m_paszSkin, nullptr));
            skin->AddAttribute(F::m_paszID, m_currentSkinId);
        }
        parent = skin;
    }
    // The element now belongs to its parent, so from here on only the returned pointer may be
    // used.
    VL::XmlElement* added = parent->AddChild(std::move(element));
    if (m_nState == STATE_SKIN && added->GetTag().IsSameAs(F::m_paszPatch, false))
        m_pCurrentKeptPatch = added;
}

void CUtzParser::AddAttribute(VL::XmlElement* element, const char* name, const char** attributes,
                              bool required, const wxString& group)
{
    // An attribute that is absent is left out of the kept element rather than stored as empty.
    const char* value = FindAttribute(attributes, name);
    if (!value)
    {
        if (required)
            Warn(wxString::Format(GetTextString(TextId::MISSING_ATTRIBUTE_WARNING), wxString::FromUTF8(name),
                                  element->GetTag()));
        return;
    }
    element->AddAttribute(FileNameOf(name), FileNameOf(value));
    // The raw value is passed on because the name is decoded in two ways there: one for members
    // and theme files, one for paths on disk.
    if (std::strcmp(name, F::m_paszFile) == 0)
        ResolveKeptFile(value, *element, group);
}

void CUtzParser::ResolveKeptFile(const char* value, const VL::XmlElement& element, const wxString& group)
{
    const wxString fileName = FileNameOf(value);
    if (m_nMode == ARCHIVE_MODE)
    {
        // The member stays with the theme, so that writing the theme stores it again.
        const CMemoryFile* file = nullptr;
        // Sounds are imported each time, whereas an image already among the theme's files is
        // neither imported again nor listed as kept.
        if (group == F::m_paszSounds)
            file = Quietly([&] { return m_pFile->ImportSoundFile(fileName, *m_pArchive); });
        else if (!m_pTheme->GetFileManager()->GetFile(fileName))
            file = Quietly(
                [&] {
                    return m_pFile->ImportImageFile(fileName, *m_pArchive, m_pTheme->GetImageFileLoadFlags(),
                                                    wxString());
                });
        // Only successful imports are listed; a missing member is left out without a message,
        // although its element stays kept.
        if (file)
            m_keptFiles.push_back(file);
        return;
    }
    FileManager& files = *m_pTheme->GetFileManager();
    // A name the theme already knows needs nothing more.
    if (files.GetFile(fileName))
        return;
    const wxString path = wxString::FromUTF8(value);
    // The index -1 stands for no property: the file joins the theme's files without being
    // assigned. The warning below follows when the path is empty, does not exist or cannot be
    // imported.
    if (!path.empty() && wxFileName::FileExists(path) && files.ImportFile(-1, path, false))
        return;
    Warn(wxString::Format(GetTextString(TextId::FILE_NOT_FOUND_FOR), path, element.GetTag()));
}
