/*
 * Keeps the pictures and sounds of a theme in memory and owns them through lists of raw pointers.
 * The import functions read an object from a stream, a memory file or an archive, and enter it in
 * its list; the pointer they return is for use only and ends with RemoveImageFile, RemoveSoundFile
 * or clear. The animation list merely points at entries of the image list, so an image must leave
 * both before its pointer goes stale. GetSizeLimit stands apart and derives a size bound from the
 * theme's dimensions.
 */
#include "theme/ThemeFile.h"

#include "foundation/ArchiveFile.h"
#include "foundation/Exception.h"
#include "foundation/Streams.h"
#include "theme/Theme.h"
#include "theme/ThemeKinds.h"

#include <wx/filename.h>

#include <algorithm>

const wchar_t* const CThemeFile::m_pszXmlExt = L".xml";

namespace
{
// Members of a theme file that no property names: the description, the format's own pictures.
const uint64_t FORMAT_MEMBERS = 8;
const uint64_t BYTES_PER_PIXEL = 4;

uint64_t Area(const wxSize& size)
{
    // An unset size such as -1 x -1 counts as 0. Widening before the product avoids overflow:
    // 70000 x 70000 does not fit in 32 bits.
    return size.x > 0 && size.y > 0 ? uint64_t(size.x) * uint64_t(size.y) : 0;
}
} // namespace

// Reckons as if every member were an uncompressed picture of the largest size. With 92 properties
// and 240 x 320 as the largest size, that is (92 + 8) * 76800 * 4 = 30,720,000 bytes, unless
// MIN_SIZE_LIMIT is higher.
uint64_t CThemeFile::GetSizeLimit(const CTheme& theme)
{
    uint64_t largest = Area(theme.GetMaxScreenSize());
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
        if (ThemeKinds::In(theme.GetPropertyType(i), ThemeKinds::IMAGE_VALUE))
            largest = std::max(largest, Area(theme.GetImageSize(i)));
    const uint64_t members = uint64_t(std::max(theme.GetMaxProperty(), 0)) + FORMAT_MEMBERS;
    return std::max(MIN_SIZE_LIMIT, members * largest * BYTES_PER_PIXEL);
}

CThemeFile::~CThemeFile()
{
    CThemeFile::clear();
}

void CThemeFile::RemoveImageFile(const CImageFile* file)
{
    if (!file)
        return;
    // Deletes the file when the function ends, and not sooner, because the format is still asked
    // of it below. A file that is in neither list is deleted as well.
    std::unique_ptr<const CImageFile> owned(file);
    if (file->FormatSupportsAnimation())
        m_animations.remove(const_cast<CImageFile*>(file));
    m_images.remove(const_cast<CImageFile*>(file));
}

CImageFile* CThemeFile::Adopt(std::unique_ptr<CImageFile> image)
{
    m_images.push_back(image.get());
    if (image->FormatSupportsAnimation())
    {
        try
        {
            m_animations.push_back(image.get());
        }
        catch (...)
        {
            // The image is about to be deleted with its unique_ptr, so the entry just made must
            // not stay behind.
            m_images.pop_back();
            throw;
        }
    }
    // Ownership passes to the lists only now that nothing more can throw.
    return image.release();
}

CImageFile* CThemeFile::ImportImageFile(const CMemoryFile& file, wxSize size, int flags)
{
    auto image = std::make_unique<CImageFile>();
    // A picture that does not load is freed here and never listed.
    if (!image->Load(file, size, flags))
        return nullptr;
    return Adopt(std::move(image));
}

CImageFile* CThemeFile::ImportImageFile(CInputStream& stream, const wxFileName& name, wxSize size, int flags)
{
    const unsigned long length = stream.GetSize();
    // Thrown by pointer, so a handler must catch CStreamException*.
    if (length == 0)
        throw new CStreamException(CStreamException::EMPTY);
    CMemoryFile bytes;
    bytes.Read(stream, name, length);
    return ImportImageFile(bytes, size, flags);
}

CImageFile* CThemeFile::ImportImageFile(const wxString& member, const CArchiveFile& archive, int flags,
                                        const wxString& newName)
{
    const CMemoryFile& entry = archive[member];
    // A member stored under a name of the archive's own ("Blue.001") is known by the name it takes: an SVG
    // or Flash file shows its kind by its extension alone.
    CMemoryFile named(entry);
    // Renames the local copy; the archive's entry keeps its name.
    if (!newName.empty())
        named.SetPathName(newName);
    auto image = std::make_unique<CImageFile>();
    // What the load does not know stays as the file holds it, to be told of and written back.
    image->Load(newName.empty() ? entry : named, wxDefaultSize, flags);
    if (!newName.empty())
        image->SetPathName(newName);
    return Adopt(std::move(image));
}

const CThemeFile::ImageList& CThemeFile::GetImageList() const
{
    return m_images;
}

std::vector<const CMemoryFile*> CThemeFile::GetPicturesAsRead() const
{
    // The vector is a snapshot, but its pointers are the listed images themselves and go stale
    // when those are removed.
    return std::vector<const CMemoryFile*>(m_images.begin(), m_images.end());
}

const CThemeFile::ImageList& CThemeFile::GetAnimList() const
{
    return m_animations;
}

void CThemeFile::RemoveSoundFile(const CMemoryFile* file)
{
    if (!file)
        return;
    std::unique_ptr<const CMemoryFile> owned(file);
    m_sounds.remove(const_cast<CMemoryFile*>(file));
}

// Takes ownership at once: the file is freed even if listing it fails. It must not be in the list
// already, as clear deletes every entry.
CMemoryFile* CThemeFile::ImportSoundFile(CMemoryFile* file)
{
    if (!file)
        return nullptr;
    std::unique_ptr<CMemoryFile> owned(file);
    m_sounds.push_back(file);
    return owned.release();
}

CMemoryFile* CThemeFile::ImportSoundFile(CInputStream& stream, const wxFileName& name)
{
    const unsigned long length = stream.GetSize();
    if (length == 0)
        throw new CStreamException(CStreamException::EMPTY);
    auto sound = std::make_unique<CMemoryFile>();
    sound->Read(stream, name, length);
    return ImportSoundFile(sound.release());
}

CMemoryFile* CThemeFile::ImportSoundFile(const wxString& member, const CArchiveFile& archive)
{
    const auto held =
        std::find_if(m_sounds.begin(), m_sounds.end(),
                     [&member](const CMemoryFile* sound) { return sound->GetName() == member; });
    // A sound already held under this name is returned without reading the archive, so properties
    // that name the same member share one object, and removing it affects them all.
    if (held != m_sounds.end())
        return *held;
    const CMemoryFile& entry = archive[member];
    // The copy shares the member's bytes and has no folder.
    return ImportSoundFile(std::make_unique<CMemoryFile>(entry).release());
}

const CThemeFile::SoundList& CThemeFile::GetSoundList() const
{
    return m_sounds;
}

void CThemeFile::clear()
{
    // These pointers own nothing; the images are deleted through m_images alone.
    m_animations.clear();
    for (CImageFile* image : m_images)
        std::unique_ptr<CImageFile> owned(image);
    m_images.clear();
    for (CMemoryFile* sound : m_sounds)
        std::unique_ptr<CMemoryFile> owned(sound);
    m_sounds.clear();
}

// The caller keeps its image; the returned copy belongs to this object.
CImageFile* CThemeFile::AddImageFile(const CImageFile& image)
{
    auto copy = std::make_unique<CImageFile>(image);
    m_images.push_back(copy.get());
    return copy.release();
}
