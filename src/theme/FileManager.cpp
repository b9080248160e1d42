#include "theme/FileManager.h"

#include "foundation/XmlElement.h"
#include "theme/ThemeFile.h"
#include "theme/ThemeKinds.h"

#include <algorithm>

namespace
{
// The attribute by which the kept elements of ".thm" and ".utz" themes name a file.
const wxString THM_SOURCE = wxS("Source");
const wxString UTZ_FILE = wxS("file");

bool NamesFile(const VL::XmlElement& element, const wxString& extension, const wxString& name)
{
    if (extension == "thm" || extension == "hme")
        return element.GetValue(THM_SOURCE) == name;
    if (extension != "utz")
        return false;
    if (element.GetValue(UTZ_FILE) == name)
        return true;
    const auto& children = element.GetChildren();
    return std::any_of(children.begin(), children.end(),
                       [&name](const auto& child) { return child->GetValue(UTZ_FILE) == name; });
}

template <class List> bool Holds(const List& list, const CMemoryFile* file)
{
    return std::find(list.begin(), list.end(), file) != list.end();
}
} // namespace

bool FileManager::IsFileReferenced(const CMemoryFile* file) const
{
    for (int i = 0; i < m_pTheme->GetMaxProperty(); ++i)
    {
        const int kind = m_pTheme->GetPropertyType(i);
        // Every kind that holds an image counts, so no image is deleted from under a property.
        if (ThemeKinds::In(kind, ThemeKinds::IMAGE_VALUE) && m_pTheme->GetImageFile(i) == file)
            return true;
        if (CTheme::CProperty::MayContainSoundFile(static_cast<CTheme::types>(kind)) &&
            m_pTheme->GetSoundFile(i) == file)
            return true;
    }
    for (const VL::XmlElement* element : m_pTheme->GetUnmappedElements())
        if (NamesFile(*element, m_pTheme->GetExtension(), file->GetName()))
            return true;
    return false;
}

void FileManager::RemoveFile(const CMemoryFile* file)
{
    CThemeFile* format = m_pTheme->GetFormatFile();
    if (!format)
        return;
    const auto& images = format->GetImageList();
    const auto image = std::find(images.begin(), images.end(), file);
    if (image != images.end())
        format->RemoveImageFile(*image);
    else if (Holds(format->GetSoundList(), file))
        format->RemoveSoundFile(file);
}
