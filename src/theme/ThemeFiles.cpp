// The bookkeeping of the image, sound and multi-bitmap files that the format object owns and the
// properties point at.
#include "foundation/Constants.h"
#include "foundation/Settings.h"
#include "foundation/XmlElement.h"
#include "theme/FileManager.h"
#include "theme/MbmFileLists.h"
#include "theme/ThemeFile.h"
#include "theme/ThemeFrameSources.h"
#include "theme/ThemeKinds.h"
#include "theme/ThemeServices.h"

#include <set>
#include <type_traits>

using namespace ThemeKinds;
using P = CTheme::CProperty;

namespace
{
// The last number tried for a generated name; beyond it GetNextUniqueFileName gives up.
const int MAX_GENERATED_NAME = 32767;

// The value of a property whose kind holds an image file; null for other kinds.
template <class Property> auto* ImageValue(Property& property)
{
    using Value = std::conditional_t<std::is_const_v<Property>, const P::CFileImage, P::CFileImage>;
    // The cast below is unchecked, so the kind must be in IMAGE_VALUE and the value must exist
    // before it is made. A null result therefore means either no value or a kind without an image.
    const bool holdsImage = property.m_pData && In(property.m_type, IMAGE_VALUE);
    return holdsImage ? static_cast<Value*>(property.m_pData.get()) : nullptr;
}
} // namespace

// The format object owns the images, so without one there is nowhere to put a new image and the
// answer is null.
CImageFile* CTheme::ImportImageFile(CInputStream& stream, const wxFileName& name, wxSize size)
{
    return m_pThemeFile ? m_pThemeFile->ImportImageFile(stream, name, size, GetImageFileLoadFlags())
                        : nullptr;
}

CImageFile* CTheme::ImportImageFile(const CMemoryFile& file, wxSize size)
{
    return m_pThemeFile ? m_pThemeFile->ImportImageFile(file, size, GetImageFileLoadFlags()) : nullptr;
}

CMemoryFile* CTheme::ImportSoundFile(CMemoryFile* file)
{
    // The theme takes the sound over in either case: it is released to the format object when
    // there is one, and deleted on return when there is none.
    std::unique_ptr<CMemoryFile> owned(file);
    return m_pThemeFile ? m_pThemeFile->ImportSoundFile(owned.release()) : nullptr;
}

CImageFile* CTheme::ImportBmpFile(const CMemoryFile& file, const wxSize& size)
{
    // Only a format object that is also a CMbmFileLists can hold these bitmaps. The cast gives
    // null for any other format and for a theme without a format object, so one test covers both.
    auto* lists = dynamic_cast<CMbmFileLists*>(m_pThemeFile.get());
    return lists ? lists->ImportBmpFile(file, size) : nullptr;
}

CMemoryFile* CTheme::ImportMbmFile(const wxString& name, const unsigned char* data, unsigned long size)
{
    auto* lists = dynamic_cast<CMbmFileLists*>(m_pThemeFile.get());
    return lists ? lists->ImportMbmFile(name, data, size) : nullptr;
}

// Tries the numbers from start upwards against the names in the image list. With start 5 and
// img000005.png taken, the answer is img000006.png. It is empty when every number up to the limit
// is taken or start lies beyond it.
wxString CTheme::GetNextUniqueFileName(int start) const
{
    std::set<wxString> taken;
    if (m_pThemeFile)
        for (const CImageFile* image : m_pThemeFile->GetImageList())
            taken.insert(image->GetName());
    for (int n = start; n <= MAX_GENERATED_NAME; ++n)
    {
        const wxString name = wxString::Format("img%0.6d.png", n);
        if (!taken.count(name))
            return name;
    }
    return wxString();
}

bool CTheme::HoldsImage(const CImageFile* file) const
{
    // A null file would match an image property that has no file, so the caller must rule out null
    // first.
    for (const CProperty& property : m_properties)
    {
        const auto* value = ImageValue(property);
        if (value && value->m_pFile == file)
            return true;
    }
    return false;
}

// Clears every pointer to the image, since several properties may share one file. Nothing is
// deleted here.
void CTheme::DetachImage(const CImageFile* file)
{
    for (CProperty& property : m_properties)
    {
        auto* value = ImageValue(property);
        if (value && value->m_pFile == file)
            value->m_pFile = nullptr;
    }
}

// Works for images, sounds and multi-bitmap files alike, because the files are compared by address
// as CMemoryFile. Image kinds go through ImageValue; sound and multi-bitmap values share the
// m_pFile of CFileGeneric.
void CTheme::DetachFile(const CMemoryFile* file)
{
    for (CProperty& property : m_properties)
    {
        auto* image = ImageValue(property);
        if (image && image->m_pFile == file)
            image->m_pFile = nullptr;
        if (property.m_pData && In(property.m_type, Set(TYPE_SOUND, TYPE_MBM)))
        {
            auto* value = static_cast<P::CFileGeneric*>(property.m_pData.get());
            if (value->m_pFile == file)
                value->m_pFile = nullptr;
        }
    }
}

void CTheme::RemoveImageSource(const CImageFile* file)
{
    if (m_pFrameSources->HasImageFile(file))
        m_pFrameSources->RemoveImageFile(file);
}

void CTheme::RemoveImageFile(const CImageFile* file)
{
    if (!file)
        return;
    // The order matters: the properties and the frame source know the image by its address, so
    // both must let go before the format object deletes it. The caller's pointer is dead
    // afterwards.
    DetachImage(file);
    RemoveImageSource(file);
    if (m_pThemeFile)
        m_pThemeFile->RemoveImageFile(file);
}

void CTheme::RemoveImageFileIfNotReferenced(const CImageFile* file)
{
    // The image stays while a property points at it or an unmapped XML element names it. Past this
    // test no property holds the pointer, so there is nothing to detach.
    if (!file || HoldsImage(file) || IsFileReferencedInOtherXmlElements(file->GetName()))
        return;
    RemoveImageSource(file);
    if (m_pThemeFile)
        m_pThemeFile->RemoveImageFile(file);
}

void CTheme::RemoveSoundFile(const CMemoryFile* file)
{
    if (!file)
        return;
    // Every sound property that uses the file is emptied before the file is deleted, or it would
    // be left with a dangling pointer.
    for (int i = 0; i < GetMaxProperty(); ++i)
        if (m_properties[i].m_type == TYPE_SOUND && GetSoundFile(i) == file)
            SetSoundFile(i, nullptr);
    if (m_pThemeFile)
        m_pThemeFile->RemoveSoundFile(file);
}

void CTheme::RemoveSoundFileIfNotReferenced(const CMemoryFile* file)
{
    // The name is checked as well as the pointers, because an unmapped element refers to a sound
    // by its name in an attribute and not through a property.
    if (!file || IsFileReferencedInOtherXmlElements(file->GetName()))
        return;
    for (int i = 0; i < GetMaxProperty(); ++i)
        if (m_properties[i].m_type == TYPE_SOUND && GetSoundFile(i) == file)
            return;
    if (m_pThemeFile)
        m_pThemeFile->RemoveSoundFile(file);
}

void CTheme::RemoveBmpFile(const CImageFile* file)
{
    if (!file)
        return;
    // The properties are emptied even when the format object keeps no bitmap lists; the removal
    // from the lists is then skipped.
    for (int i = 0; i < GetMaxProperty(); ++i)
        if (m_properties[i].m_type == TYPE_MBM_BMP && GetBmpFile(i) == file)
            SetBmpFile(i, nullptr);
    RemoveImageSource(file);
    if (auto* lists = dynamic_cast<CMbmFileLists*>(m_pThemeFile.get()))
        lists->RemoveBmpFile(file);
}

void CTheme::RemoveMbmFile(const CMemoryFile* file)
{
    if (!file)
        return;
    for (CProperty& property : m_properties)
    {
        if (property.m_type != TYPE_MBM || !property.m_pData)
            continue;
        auto* mbm = static_cast<P::CMbm*>(property.m_pData.get());
        if (mbm->m_pFile != file)
            continue;
        mbm->m_pFile = nullptr;
        // The member bitmaps belong to the multi-bitmap file, so they lose their images along with
        // it. A slot is null when no member was linked to it, hence the test. The cast relies on
        // LinkMembers filling slots with TYPE_MBM_BMP properties alone.
        for (CProperty* member : mbm->m_bitmapProperties)
            if (member && member->m_pData)
                static_cast<P::CMbmbmp*>(member->m_pData.get())->m_pFile = nullptr;
    }
    if (auto* lists = dynamic_cast<CMbmFileLists*>(m_pThemeFile.get()))
        lists->RemoveMbmFile(file);
}

bool CTheme::IsFileReferencedInOtherXmlElements(const wxString& name) const
{
    for (const VL::XmlElement* element : m_unmappedElements)
        if (element->ValuePresentAmongstAttributes(name))
            return true;
    return false;
}

bool CTheme::IsImageFileUsed(const wxString& name) const
{
    // With the setting off, a property whose value comes from its family does not count as a use
    // of the image. The name must match exactly, case included, unlike in ContainsImageByName.
    const bool keepFamily = GetThemeServices().GetSettings().ReadBool(KEEP_FAMILY_PROPERTIES_SETTING);
    for (int i = 0; i < GetMaxProperty(); ++i)
    {
        if (!keepFamily && GetPropertyIsFromFamily(i))
            continue;
        const auto* value = ImageValue(m_properties[i]);
        if (value && value->m_pFile && value->m_pFile->GetName() == name)
            return true;
    }
    return false;
}

bool CTheme::ContainsImageByName(const wxString& name) const
{
    // Only TYPE_IMAGE properties count, so an image held by another image kind, such as a member
    // bitmap, is not found here.
    for (const CProperty& property : m_properties)
    {
        const auto* value = ImageValue(property);
        if (property.m_type == TYPE_IMAGE && value && value->m_pFile &&
            value->m_pFile->GetName().IsSameAs(name, false))
            return true;
    }
    return false;
}

bool CTheme::AreAllImagesSet() const
{
    // A property without a value is passed over, so a theme with no image properties answers true.
    for (const CProperty& property : m_properties)
        if (property.m_type == TYPE_IMAGE && ImageValue(property) && !ImageValue(property)->m_pFile)
            return false;
    return true;
}

void CTheme::FlushUnreferencedFiles()
{
    if (!m_pThemeFile)
        return;
    // Collect first: removing changes the lists.
    std::vector<const CImageFile*> images;
    for (const CImageFile* image : m_pThemeFile->GetImageList())
        if (!m_pFileManager->IsFileReferenced(image))
            images.push_back(image);
    std::vector<const CMemoryFile*> sounds;
    for (const CMemoryFile* sound : m_pThemeFile->GetSoundList())
        if (!m_pFileManager->IsFileReferenced(sound))
            sounds.push_back(sound);
    for (const CImageFile* image : images)
    {
        // The source is looked up by the image's address, so it goes before the file does.
        // Properties need no detaching, as the file manager has just reported the image
        // unreferenced.
        RemoveImageSource(image);
        m_pFileManager->RemoveFile(image);
    }
    for (const CMemoryFile* sound : sounds)
        m_pFileManager->RemoveFile(sound);
}

void CTheme::RemoveAllFiles()
{
    if (!m_pThemeFile)
        return;
    const CThemeFile::ImageList& imageList = m_pThemeFile->GetImageList();
    // Copies are needed because imageList and soundList refer to the live lists, and removing a
    // file while walking them would invalidate the iterators.
    const std::vector<const CImageFile*> images(imageList.begin(), imageList.end());
    const CThemeFile::SoundList& soundList = m_pThemeFile->GetSoundList();
    const std::vector<const CMemoryFile*> sounds(soundList.begin(), soundList.end());
    for (const CImageFile* image : images)
    {
        // Unlike FlushUnreferencedFiles, this also removes files still in use, so each one is
        // first detached from the properties that point at it.
        DetachFile(image);
        RemoveImageSource(image);
        m_pFileManager->RemoveFile(image);
    }
    for (const CMemoryFile* sound : sounds)
    {
        DetachFile(sound);
        m_pFileManager->RemoveFile(sound);
    }
}
