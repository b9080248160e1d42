#pragma once

#include "foundation/ImageFile.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class CArchiveFile;
class CInputStream;
class CTheme;
class wxFileName;
class wxInputStream;
class wxOutputStream;

// The base of every theme file format. It reads a theme file into its theme, writes it again, measures it
// and gives its XML text; and it owns the theme's media: every image and sound file that a property refers
// to lives in one of its lists, and the property values only point at them.
class CThemeFile
{
public:
    using ImageList = std::list<CImageFile*>;
    using SoundList = std::list<CMemoryFile*>;

    // The extension by which the archive readers know their XML entry.
    static const wchar_t* const m_pszXmlExt;

    CThemeFile() = default;
    CThemeFile(const CThemeFile&) = delete;
    CThemeFile& operator=(const CThemeFile&) = delete;

    // Empties the lists (clear first), then reads the whole theme file into the theme's properties and into
    // these lists. Errors are CException subclasses thrown as pointers.
    virtual void Read(wxInputStream& stream, CTheme& theme) = 0;
    // Writes the complete theme file of the theme, taking the media from these lists.
    virtual void Write(wxOutputStream& stream, const CTheme& theme) const = 0;
    // The size in bytes of the file that Write would write now.
    virtual unsigned long GetThemeSize(const CTheme& theme) const = 0;

    // Takes every occurrence of the image out of the lists and deletes it; the caller hands it over, so it
    // is deleted even when no list held it. Nothing for null.
    virtual void RemoveImageFile(const CImageFile* file);
    // A new image loaded from the file's bytes at its natural size (the size and flags are passed to the
    // load, which ignores them), added to the lists; null when the bytes are no image.
    virtual CImageFile* ImportImageFile(const CMemoryFile& file, wxSize size, int flags);
    // The whole stream read into a memory file named after name, then imported as above. An empty stream
    // throws CStreamException(4) before anything is read.
    virtual CImageFile* ImportImageFile(CInputStream& stream, const wxFileName& name, wxSize size, int flags);
    // The archive member of that exact name imported as above, renamed to newName when that is not empty; a
    // member whose bytes are no image the load knows is imported all the same, of type IMAGE_NONE, so that
    // the theme holds what the file it was read from held. A missing member throws CArchiveException(1).
    virtual CImageFile* ImportImageFile(const wxString& member, const CArchiveFile& archive, int flags,
                                        const wxString& newName);
    virtual const ImageList& GetImageList() const;
    // The images of the image list whose format animates, in the order added.
    virtual const ImageList& GetAnimList() const;
    // Takes every occurrence of the sound out of the list and deletes it; nothing for null.
    virtual void RemoveSoundFile(const CMemoryFile* file);
    // Appends the sound, which the format object owns from then on; answers it.
    virtual CMemoryFile* ImportSoundFile(CMemoryFile* file);
    // The whole stream read into a new sound named after name. An empty stream throws CStreamException(4).
    virtual CMemoryFile* ImportSoundFile(CInputStream& stream, const wxFileName& name);
    // The sound already held under that exact name, else a new sound sharing the archive member's data.
    // A missing member throws CArchiveException(1).
    virtual CMemoryFile* ImportSoundFile(const wxString& member, const CArchiveFile& archive);
    virtual const SoundList& GetSoundList() const;
    // The pictures of the file last read as the file holds them, those that do not show among them, which the
    // user is told of as the theme opens: the image list. A format whose reader turns the file's pictures
    // into others answers at least those of them that it keeps as they were.
    virtual std::vector<const CMemoryFile*> GetPicturesAsRead() const;
    virtual ~CThemeFile();
    // The theme's XML description as Write would store it.
    virtual wxString GetXmlCode(const CTheme* theme) const = 0;
    // Deletes every image and sound and empties the lists. A format with further media lists extends it.
    virtual void clear();

    // Appends a copy of the image (sharing its bytes) to the image list only, never to the animation list,
    // and answers the copy.
    CImageFile* AddImageFile(const CImageFile& image);

    // Filters the images to the palette while a progress window counts the work. With apply false every
    // image counts one step and none changes.
    void PerformColorReduction(CImageFile::Palette_t palette, bool apply);

    // What the members of one theme file of the theme's model may hold in all: the largest picture the
    // model shows, as 32-bit pixels, for every member a theme of it can have; never less than
    // MIN_SIZE_LIMIT, which any small theme with photos and sounds of its own stays under. The readers
    // refuse archives beyond it (CArchiveFile::SetSizeLimit).
    static constexpr uint64_t MIN_SIZE_LIMIT = uint64_t(64) << 20;
    static uint64_t GetSizeLimit(const CTheme& theme);
    // A table of the PNG images with their sizes after reduction to the palette, with and without
    // dithering; empty when there is no PNG image.
    wxString GetSizeInfoString(CImageFile::Palette_t palette) const;

private:
    CImageFile* Adopt(std::unique_ptr<CImageFile> image);

    ImageList m_images;     // owned
    ImageList m_animations; // each also in m_images
    SoundList m_sounds;     // owned
};
