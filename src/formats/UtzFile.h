#pragma once

#include "theme/MbmFileLists.h"
#include "theme/ThemeFile.h"

#include <list>
#include <memory>

class CZip;

namespace VL
{
class XmlElement;
}

// The format object of the smartphone themes (".utz"): a zip archive whose first member is the description
// "Theme.xml", followed by the multi-bitmap files, the images in use and the sounds, with the phone model's
// name as the archive comment. Besides the images and sounds of every format it owns the BMP images unpacked
// from the theme's multi-bitmap files and those files themselves.
class CUtzFile : public CThemeFile, public CMbmFileLists
{
public:
    using BmpList = std::list<CImageFile*>;
    using MbmList = std::list<CMemoryFile*>;

    // Member names of the images that the description of an unversioned theme does not name.
    static const wchar_t* const m_pszScreenSaverPath;
    static const wchar_t* const m_pszScreenSaverName;
    static const wchar_t* const m_pszShortcutDir;

    // The vocabulary of the description: element names.
    static const char* const m_paszMain;
    static const char* const m_paszPreview;
    static const char* const m_paszPreviewText;
    static const char* const m_paszScreenSaver;
    static const char* const m_paszSystemColor;
    static const char* const m_paszTextColor; // also the attribute of a skin text's colour
    static const char* const m_paszColorScheme;
    static const char* const m_paszWallpapers;
    static const char* const m_paszWallpaper;
    static const char* const m_paszSounds;
    static const char* const m_paszSound;
    static const char* const m_paszSkins;
    static const char* const m_paszSkin;
    static const char* const m_paszSkinText;
    static const char* const m_paszPatch;
    static const char* const m_paszDrawProperties;
    // Attribute names.
    static const char* const m_paszXmlns;
    static const char* const m_paszXmlnsXsi;
    static const char* const m_paszSchemaLocation;
    static const char* const m_paszTitle;
    static const char* const m_paszVersion;
    static const char* const m_paszScreenWidth;
    static const char* const m_paszScreenHeight;
    static const char* const m_paszID;
    static const char* const m_paszFile;
    static const char* const m_paszText;
    static const char* const m_paszOutline;
    static const char* const m_paszBackground;
    static const char* const m_paszOutlineColor;
    static const char* const m_paszShadowColor;
    static const char* const m_paszStyle;
    static const char* const m_paszDrawMode;
    static const char* const m_paszLeftMargin;
    static const char* const m_paszRightMargin;
    static const char* const m_paszTopMargin;
    static const char* const m_paszBottomMargin;

    CUtzFile() = default;
    ~CUtzFile() override;

    // Replaces the theme's content by the theme file on the stream. A stream that is no readable zip
    // archive, or an archive without an ".xml" member, throws before the theme is touched.
    void Read(wxInputStream& stream, CTheme& theme) override;
    void Write(wxOutputStream& stream, const CTheme& theme) const override;
    unsigned long GetThemeSize(const CTheme& theme) const override;
    wxString GetXmlCode(const CTheme* theme) const override;
    // Deletes every image, sound, BMP image and multi-bitmap file.
    void clear() override;

    // The archive that Write stores: the description first, then the multi-bitmap files (rebuilt from
    // their bitmaps, telling the user what keeps one from being rebuilt when showMessages is set), the
    // images in use and every sound; no two members share a name.
    std::unique_ptr<CZip> CreatePreparedArchive(const CTheme& theme, bool showMessages) const;

    const BmpList& GetBmpList() const { return m_bmpFiles; }
    const MbmList& GetMbmList() const { return m_mbmFiles; }

    CImageFile* ImportBmpFile(const CMemoryFile& file, const wxSize& size) override;
    // The whole stream read into a memory file named after name, then imported as above. An empty stream
    // throws CStreamException(4).
    CImageFile* ImportBmpFile(CInputStream& stream, const wxFileName& name, const wxSize& size);
    void RemoveBmpFile(const CImageFile* file) override;
    CMemoryFile* ImportMbmFile(const wxString& name, const unsigned char* data, unsigned long size) override;
    void RemoveMbmFile(const CMemoryFile* file) override;

    // Whether the theme is written in the version-3.0 layout: its phone model has a theme version.
    static bool IsVersioned(const CTheme& theme);

private:
    // Asks whether to keep the elements the description held that map to no property; on Yes the theme
    // takes them over. Answers whether it did.
    static bool KeepUnknownElements(CTheme& theme, std::list<VL::XmlElement*>& kept);
    // Fills the screen-saver, shortcut and multi-bitmap properties from their fixed members.
    void ReadFixedMembers(CTheme& theme, const CZip& archive);
    void ReadMbmMember(CTheme& theme, int index, const CZip& archive);

    BmpList m_bmpFiles; // owned
    MbmList m_mbmFiles; // owned
};
