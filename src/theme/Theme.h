#pragma once

#include "foundation/ImageFile.h"
#include "foundation/Texts.h"
#include "theme/FrameSourceTheme.h"
#include "theme/MbmTheme.h"
#include "theme/RgbQuad.h"

#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>
#include <wx/thread.h>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

class CInputStream;
class CThemeFile;
class CThemeFrameSources;
class CThemePreviewRenderer;
class DrawCriterion;
class FileManager;
class wxFileName;
class wxOutputStream;

namespace Phones
{
struct CProperty;
}

namespace VL
{
class XmlElement;
}

// How a skin patch fills its area.
enum PatchDrawmode : unsigned char
{
    PATCH_DRAW_NORMAL = 0,
    PATCH_DRAW_STRETCH = 1,
    PATCH_DRAW_TILE = 2,
};

// The theme being edited, built for one phone model: its flat list of typed properties with their values,
// the editor screens that group them, the preview screens that show them, and the objects that own the
// theme's media and derived data (the format object, the import layer, the preview renderer and the frame
// sources). Properties are addressed by their flat index. The accessors announce nothing and mark nothing
// modified; whoever changes a property announces it (CThemeEventHandler::NotifyPropertyChanged).
class CTheme : public CFrameSourceTheme, public CMbmTheme
{
public:
    // The property kinds; each selects the class of the property's value.
    enum types
    {
        TYPE_NONE = 0,
        TYPE_AUTHOR = 1,
        TYPE_BLEND_COLOR = 2,
        TYPE_COLOR = 3,
        TYPE_COLOR_PAIR = 4,
        TYPE_COLOR_SCHEME = 5,
        TYPE_CON_COLOR = 6,
        TYPE_CON_COLOR_PAIR = 7,
        TYPE_CON_CON_COLOR = 8,
        TYPE_CON_CON_COLOR_PAIR = 9,
        TYPE_ICON = 10,
        TYPE_IMAGE = 11,
        TYPE_WALLPAPER_COPY = 12,
        TYPE_IMAGE_LINK = 13,
        TYPE_MBM = 14,
        TYPE_MBM_BMP = 15,
        TYPE_PATCH = 16,
        TYPE_PATCH_COPY = 17,
        TYPE_SCREEN_SAVER = 18,
        TYPE_SHORTCUT = 19,
        TYPE_SKIN_TEXT = 20,
        TYPE_SKIN_TEXT_COPY = 21,
        TYPE_SLAVE_COLOR = 22,
        TYPE_SOUND = 23,
        TYPE_SYSTEM_COLOR = 24,
        TYPE_UTZ_PREVIEW = 25,
        TYPE_WALLPAPER = 26,
        TYPE_UNUSED = 27,
        TYPE_ILLUMINATION_COLOR = 28,
        TYPE_COLOR_COPY = 29,
        TYPE_TRANSPARENT_PATCH = 30,
        TYPE_ACTIVE_WALLPAPER = 31,
    };

    // The geometry of the model's user-defined desktop icons: twelve signed words.
    using UserDefinedIconData_t = int32_t;

    class CData;
    class CProperty;
    class CPreviewScreen;
    class CScreen;
    class CPreview;
    struct Setup;

    // Takes over the arrays and the format object of the setup.
    explicit CTheme(Setup setup);
    ~CTheme() override;

    // Model-level queries.
    const wxString& GetName() const { return m_name; }
    const wxString& GetExtension() const { return m_extension; }
    const wxString& GetImageFilter() const { return m_imageFilter; }
    const wxString& GetBmpFilter() const { return m_bmpFilter; }
    const wxString& GetMbmFilter() const { return m_mbmFilter; }
    const wxString& GetSoundFilter() const { return m_soundFilter; }
    const wxString& GetNameAsFilename() const { return m_nameAsFilename; }
    // The model's theme format version (not the override); null when the model has none.
    const char* GetThemeVer() const { return m_pszThemeVer; }
    // Keeps a copy of the version found in a theme file, which the writers then prefer; null discards it.
    void OverrideVersion(const char* version);
    const char* GetVersionOverride() const { return m_pszVersionOverride.get(); }
    const wxSize& GetMaxScreenSize() const { return m_maxScreenSize; }
    // The second screen size for an editor screen whose size selector is 1, else the main size.
    const wxSize& GetScreenSize(int screen) const;
    int GetMaxScreen() const;
    int GetMaxProperty() const;
    int GetMaxPreviewScreen() const;
    wxSize GetPreviewSize(int preview) const;
    int GetNbrPanelPreviews() const;
    int GetPanelPreviewIndex(int i) const;
    int GetMainImgID() const { return m_nMainImgID; }
    int GetFlashPlayerVersion() const override;
    int GetColorReductionPalette() const;
    int GetPlatform() const;
    // The theme's XML text as the format object produces it; empty without a format object.
    wxString GetXmlCode() const;
    unsigned int GetFlags() const { return m_flags; }
    const wxString& GetResolutionClass() const { return m_resolutionClass; }
    // The online service's address of the theme this one was loaded from (the publisher names it as the
    // theme's origin); empty for a theme that did not come from the service.
    const wxString& GetServiceAddress() const { return m_serviceAddress; }
    void SetServiceAddress(const wxString& address) { m_serviceAddress = address; }
    const wchar_t* GetPlatformTag() const { return m_platformTag; }
    const UserDefinedIconData_t* GetUserIconData() const { return m_pUserIconData; }
    const Phones::CProperty* const* GetDbProperties() const { return m_dbProperties; }

    // Members other parts of the program reach.
    CThemeFile* GetFormatFile() const { return m_pThemeFile.get(); }
    FileManager* GetFileManager() const { return m_pFileManager.get(); }
    CThemePreviewRenderer* GetPreviewFactory() const { return m_pPreviewFactory.get(); }
    CThemeFrameSources& GetFrameSources() const { return *m_pFrameSources; }
    FrameGrabberManager* GetFrameGrabberManager() override;
    std::vector<const CImageFile*> GetAnimatedImageFiles() const override;
    wxMutex& GetMutex() { return m_mutex; }
    const wxString& GetSaveName() const { return m_saveName; }
    void SetSaveName(const wxString& name) { m_saveName = name; }
    const wxString& GetResourceId() const { return m_resourceId; }
    void SetResourceId(const wxString& id) { m_resourceId = id; }
    int GetPropertyDbFlags(int index) const;
    // Whether previews show the theme's pictures (true at first) or the colours beneath them.
    bool GetShowImages() const { return m_bShowImages; }
    void SetShowImages(bool show) { m_bShowImages = show; }
    // The property and preview-screen records, for the preview renderer.
    const CProperty* GetProperty(int index) const;
    const CPreviewScreen* GetPreviewScreen(int preview) const;

    // The elements of the last theme file read that map to no property. The theme owns them.
    const std::list<VL::XmlElement*>& GetUnmappedElements() const { return m_unmappedElements; }
    // Takes over the elements in place of the ones held, which it deletes.
    void ReplaceUnmappedElements(std::list<VL::XmlElement*> elements);

    // Empties every property value before a theme file is read (files stay with the format object),
    // announcing each property, then drops the frame sources and the kept elements.
    void clear();

    // Enabled flag and kinds.
    void SetPropertyEnabled(bool enable, int index);
    bool GetPropertyIsEnabled(int index) const;
    bool GetPropertyIsFromFamily(int index) const;
    types GetPropertyType(int index) const;
    types GetPropertyType(int screen, int slot) const;
    bool PropertySupportColorReduction(int index) const;

    // Colours. The setters of the contrasting kinds answer false when a conflict flag changed.
    wxColour GetColor(int index) const;
    bool SetColor(int index, const wxColour& colour);
    wxColour GetColorA(int index) const;
    bool SetColorA(int index, const wxColour& colour);
    wxColour GetColorB(int index) const;
    bool SetColorB(int index, const wxColour& colour);
    // The master's current colour; not valid when the slave has no master.
    wxColour GetColorS(int index) const;
    // Channels as percentages 0 to 100.
    wxColour GetIlluminationColor(int index) const;
    void SetIlluminationColor(int index, const wxColour& percentages);
    wxColour GetTextColor(int index) const;
    void SetTextColor(int index, const wxColour& colour);
    wxColour GetShadowColor(int index) const;
    void SetShadowColor(int index, const wxColour& colour);
    wxColour GetOutlineColor(int index) const;
    void SetOutlineColor(int index, const wxColour& colour);
    wxColour GetColorToUseIfNoImageIsImported(int index) const;
    void SetColorToUseIfNoImageIsImported(int index, const wxColour& colour);
    const wxColour& GetImageColorizationColor(int index) const;
    void SetImageColorizationColor(int index, const wxColour& colour);
    bool GetConflict(int index) const;
    bool GetConflictA(int index) const;
    bool GetConflictB(int index) const;

    // Images, patches and skin texts.
    // The image of an image property; null for an index outside the properties.
    const CImageFile* GetImageFile(int index) const;
    void SetImageFile(int index, const CImageFile* file, bool colorize);
    void SetColorization(int index, bool colorize);
    // Whether the image of the property is recoloured with its colorization colour.
    bool GetColorization(int index) const;
    const wxSize& GetImageSize(int index) const;
    bool GetCheckImageSize(int index) const;
    const wxString& GetImageFilter(int index) const;
    int GetImageColorProperty(int index) const;
    int GetImageColorProperty(int screen, int slot) const;
    bool GetFlagUseColorIfNoImageIsImported(int index) const;
    void SetFlagUseColorIfNoImageIsImported(int index, bool use);
    PatchDrawmode GetDrawMode(int index) const;
    void SetDrawMode(int index, PatchDrawmode mode);
    int GetLeftMargin(int index) const;
    void SetLeftMargin(int index, int margin);
    int GetRightMargin(int index) const;
    void SetRightMargin(int index, int margin);
    int GetTopMargin(int index) const;
    void SetTopMargin(int index, int margin);
    int GetBottomMargin(int index) const;
    void SetBottomMargin(int index, int margin);
    // 0 normal, 1 shadow, 2 outline, 3 shadow and outline.
    int GetTextStyle(int index) const;
    void SetTextStyle(int index, int style);

    // Other values.
    const wxString& GetAuthorValue(int index) const;
    void SetAuthorValue(int index, const wxString& value);
    const wxString& GetPreviewText(int index) const;
    void SetPreviewText(int index, const wxString& text);
    const CMemoryFile* GetSoundFile(int index) const;
    void SetSoundFile(int index, const CMemoryFile* file);
    const CImageFile* GetBmpFile(int index) const override;
    void SetBmpFile(int index, const CImageFile* file) override;
    const CMemoryFile* GetMbmFile(int index) const override;
    // Sets the file, then unpacks its bitmaps into the member properties.
    void SetMbmFile(int index, const CMemoryFile* file) override;
    // Rebuilds the property's multi-bitmap file from its members; answers what the user is to be told.
    wxString UpdateMBM(int index, bool showMessages);

    // Copies and their originals.
    // The property a copy copies (skin text, wallpaper or patch of kind 16), or -1.
    int GetOriginalProperty(int index) const;
    // The colour a copy names (single colour, or colour A or B of a pair); not valid when none.
    wxColour GetOriginalColor(int index) const;
    const wxString& GetOriginalSkinTag(int index) const;
    const wxString& GetOriginalSkinID(int index) const;

    // Names, tags and ids.
    wxString GetPropertyName(int index) const override;
    const wxString& GetAuthorTag(int index) const;
    const wxString& GetColorTag(int index) const;
    const wxString& GetColorTagA(int index) const;
    const wxString& GetColorTagB(int index) const;
    const wxString& GetColorTagS(int index) const;
    const wxString& GetColorSchemeTag(int index) const;
    const wxString& GetColorID(int index) const;
    const wxString& GetColorNameA(int index) const;
    const wxString& GetColorNameB(int index) const;
    const wxString& GetImageTag(int index) const;
    const wxString& GetWallpaperID(int index) const;
    const wxString& GetPatchTag(int index) const;
    const wxString& GetIconID(int index) const;
    const wxString& GetSoundTag(int index) const;
    const wxString& GetSkinID(int index) const;
    const wxString& GetSkinTag(int index) const;
    wxString GetMbmFilename(int index) const override;
    wxString GetBmpFilename(int index) const override;
    const wxString& GetShortcutFilename(int index) const;
    int GetMaxMbmBmps(int index) const override;
    // The property index of bitmap n (0 to 4) of a multi-bitmap property; -1 for other n.
    int GetMbmBmpPrp(int index, int n) const override;

    // Screens and preview screens.
    const wxString& GetScreenName(int screen) const;
    int GetMaxProperty(int screen) const;
    // The text of the preview screen's name; empty for an index outside the preview screens.
    wxString GetPreviewName(int preview) const;
    // The property at (screen, slot), found by the identity of its record; -1 when there is none.
    int GetPropertyIndex(int screen, int slot) const;
    // The preview screens that show the property, each once, in ascending order.
    wxArrayInt GetPropertyPreviewIndexes(int index) const;
    // The first editor screen with a sound property, or -1.
    int GetSoundsTabIndex() const;
    const CImageFile* GetFirstImageFileOfType(int screen, CImageFile::ImageType type) const;
    // Whether the image meets every criterion of the list, measured by its current frame.
    bool AllImageCriteriaFulfilled(const DrawCriterion* criteria, const CImageFile* file) const;

    // Files.
    CImageFile* ImportImageFile(CInputStream& stream, const wxFileName& name, wxSize size);
    CImageFile* ImportImageFile(const CMemoryFile& file, wxSize size);
    int GetImageFileLoadFlags() const { return 0; }
    CMemoryFile* ImportSoundFile(CMemoryFile* file);
    // The first name "img%06d.png" from start up to 32767 that no image of the theme bears; empty when
    // every one is taken or start is above 32767.
    wxString GetNextUniqueFileName(int start) const;
    // Detaches the image from every property, drops its frame source and deletes it.
    void RemoveImageFile(const CImageFile* file);
    void RemoveImageFileIfNotReferenced(const CImageFile* file);
    void RemoveSoundFile(const CMemoryFile* file);
    void RemoveSoundFileIfNotReferenced(const CMemoryFile* file);
    void RemoveBmpFile(const CImageFile* file);
    void RemoveMbmFile(const CMemoryFile* file);
    // Whether a kept element or one of its descendants has the name as an attribute name or value.
    bool IsFileReferencedInOtherXmlElements(const wxString& name) const;
    // Whether a property holds an image of exactly that name; family properties count only while the
    // family properties are kept.
    bool IsImageFileUsed(const wxString& name) const;
    // Whether an image property (kind 11) holds an image of that name in any letter case.
    bool ContainsImageByName(const wxString& name) const;
    bool AreAllImagesSet() const;
    // Removes every image and sound that the import layer finds unreferenced.
    void FlushUnreferencedFiles();
    // Removes every image and sound; the properties let go of them first.
    void RemoveAllFiles();

    // The multi-bitmap codec's way into the ".utz" lists.
    CImageFile* ImportBmpFile(const CMemoryFile& file, const wxSize& size) override;
    CMemoryFile* ImportMbmFile(const wxString& name, const unsigned char* data, unsigned long size) override;

    // Writing and reports.
    // Recolours the images, reduces colours when asked, gives the transparent patches a transparent image,
    // and has the format object write the theme; the transparent image is gone again afterwards, also when
    // writing fails.
    void Write(wxOutputStream& stream);
    void ColorizeImages();
    // Gives every transparent patch (kind 30) one transparent image; null when there is none.
    const CImageFile* HandleTransparentPatches();
    void PerformColorReduction(bool apply);
    wxString GetFilteredSizeInfo() const;
    // The colour-contrast report; empty when no colour conflicts.
    wxString GetConInfo() const;
    wxString GetMissingElements() const;
    // Writes a blank placeholder for every image property into a folder the user chooses.
    void ExportResources() const;
    // Reads the placeholders' files back from a folder the user chooses into the properties.
    void ImportResources();

private:
    struct CContrastSlot
    {
        const tagwxRGBQUAD* color;
        bool* conflict;
    };
    // One contrast check a colour runs against one or two partners.
    struct CContrastCheck
    {
        CContrastSlot own;
        CContrastSlot partners[2];
        int nPartners;
        int mode; // of a check against two partners
    };

    // The property at index, or null (with an assertion) for an index outside the list.
    CProperty* GetPropertyAt(int index) const;
    // The property's value as T when its kind is one of kinds; null (with an assertion) otherwise.
    template <class T> T* Value(int index, uint32_t kinds) const;
    // Whether one of the image-holding properties holds the file.
    bool HoldsImage(const CImageFile* file) const;
    void DetachImage(const CImageFile* file);
    void DetachFile(const CMemoryFile* file);
    void RemoveImageSource(const CImageFile* file);

    void BuildContrastChecks();
    // Recomputes the conflict flags of every colour that shares a check with the colour behind own, from
    // all the checks each of them takes part in; false when own's flag changed or, in a check against two
    // colours, one of theirs.
    bool RecheckContrast(const bool* own);
    bool Conflict(const tagwxRGBQUAD& a, const tagwxRGBQUAD& b) const;
    // What a check says of the flag, if it says anything of it.
    bool CheckVerdict(const CContrastCheck& check, const bool* flag, bool& verdict) const;

    wxString FreeTransparentName() const;
    const CImageFile* ColorizeImage(int index);
    // Calls action with the index and placeholder path of every image-property slot of the visible editor
    // screens, in screen and slot order, until it answers false; false when it stopped.
    bool ForEachPlaceholder(const std::function<bool(int index, const wxString& path)>& action,
                            const wxString& folder) const;

    const UserDefinedIconData_t* m_pUserIconData;
    wxString m_name;
    wxString m_extension;
    wxString m_imageFilter;
    wxString m_bmpFilter;
    wxString m_mbmFilter;
    wxString m_soundFilter;
    wxSize m_screenSize;
    wxSize m_screenSize2;
    std::vector<CProperty> m_properties;
    int m_nFamilyStart = 0;
    std::vector<CScreen> m_screens;
    std::vector<CPreviewScreen> m_previewScreens;
    std::vector<int> m_panelPreviews;
    int m_nMainImgID;
    std::unique_ptr<CThemeFile> m_pThemeFile;
    const char* m_pszThemeVer;
    wxString m_resolutionClass;
    wxString m_serviceAddress;
    unsigned char m_conThreshold;
    std::unique_ptr<CThemePreviewRenderer> m_pPreviewFactory;
    wxString m_nameAsFilename;
    wxSize m_maxScreenSize;
    std::unique_ptr<char[]> m_pszVersionOverride;
    unsigned int m_flags;
    wxString m_saveName;
    const Phones::CProperty* const* m_dbProperties;
    wxMutex m_mutex;
    wxString m_resourceId;
    std::unique_ptr<FileManager> m_pFileManager;
    std::unique_ptr<CThemeFrameSources> m_pFrameSources;
    std::list<VL::XmlElement*> m_unmappedElements; // owned
    ArrayTextId m_hiddenTextIds;
    const wchar_t* m_platformTag;
    bool m_bShowImages = true;
    std::vector<CContrastCheck> m_contrastChecks;
};

// The root of property values and preview element objects: data holders only.
class CTheme::CData
{
public:
    virtual ~CData() = default;
};

// One property: its kind, display name, value, enabled flag and database flag word.
class CTheme::CProperty
{
public:
    class CAuthor;
    class CColor;
    class CConColor;
    class CConConColor;
    class CBlendColor;
    class CSlaveColor;
    class CColorAB;
    class CColorPair;
    class CConColorPair;
    class CConConColorPair;
    class CColorScheme;
    class CSystemColor;
    class CColorCopy;
    class CWallpaperCopy;
    class CPatchCopy;
    class CSkinTextCopy;
    class CImageLink;
    class CSkinText;
    class CFileGeneric;
    class CSound;
    class CMbm;
    class CFileImage;
    class CImage;
    class CIcon;
    class CActiveWallpaper;
    class CWallpaper;
    class CUtzPreview;
    class CScreenSaver;
    class CShortcut;
    class CMbmbmp;
    class CPatch;
    struct CGrid;

    CProperty(types type, const wxString& name, std::unique_ptr<CData> data, int dbFlags);

    // Kinds 10, 11, 16, 18, 19, 25, 26 and 30.
    static bool MayContainImageFile(types kind);
    // Kind 23.
    static bool MayContainSoundFile(types kind);

    types m_type;
    wxString m_name;
    std::unique_ptr<CData> m_pData; // null for kinds 0, 27 and above 31
    bool m_bEnabled;
    int m_nDbFlags;
};

// One preview screen: elements that link preview element objects to properties, its name, the conditions
// under which it shows, its size and its rendered image.
class CTheme::CPreviewScreen
{
public:
    // Element type, clip name in the model's preview sheets, preview element object, linked property.
    struct CElement
    {
        int m_nType = 0;
        wxString m_clipName;
        std::unique_ptr<CData> m_pObject;
        CProperty* m_pProperty = nullptr;
    };
    // The screen shows while the property holds an image whose type is in the mask.
    struct CCondition
    {
        int m_nProperty;
        unsigned int m_nImageTypes;
    };

    CPreviewScreen() = default;
    CPreviewScreen(CPreviewScreen&&) = default;
    CPreviewScreen& operator=(CPreviewScreen&&) = default;
    CPreviewScreen(const CPreviewScreen&) = delete;
    CPreviewScreen& operator=(const CPreviewScreen&) = delete;

    std::vector<CElement> m_elements;
    int m_nTextId = 0;
    std::vector<CCondition> m_conditions;
    // The size of the rendered picture; the picture itself lives with the preview manager.
    wxSize m_size;
};

// One editor screen: its name, its properties in slot order and its own preview record.
class CTheme::CScreen
{
public:
    CScreen() = default;
    CScreen(CScreen&&) = default;
    CScreen& operator=(CScreen&&) = default;
    CScreen(const CScreen&) = delete;
    CScreen& operator=(const CScreen&) = delete;

    int m_nTextId = 0;
    wxString m_name;
    std::vector<CProperty*> m_properties; // records of the theme's property list
    std::vector<CPreviewScreen> m_previews;
    int m_nSizeSelector = 0; // 1: the model's second screen size
    bool m_bPreviewEmpty = true;
};

// What theme construction hands the theme.
struct CTheme::Setup
{
    wxString m_name;
    wxString m_extension;
    wxString m_imageFilter;
    wxString m_bmpFilter;
    wxString m_mbmFilter;
    wxString m_soundFilter;
    wxSize m_screenSize;
    wxSize m_screenSize2;
    std::vector<CProperty> m_properties;
    int m_nFamilyCount = 0; // model-specific properties at the end of the list
    std::vector<CScreen> m_screens;
    std::vector<CPreviewScreen> m_previewScreens;
    std::vector<int> m_panelPreviews;
    int m_nMainImgID = 0;
    std::unique_ptr<CThemeFile> m_pThemeFile;
    const char* m_pszThemeVer = nullptr;
    wxString m_resolutionClass;
    unsigned char m_conThreshold = 0;
    unsigned int m_flags = 0;
    const UserDefinedIconData_t* m_pUserIconData = nullptr;
    const wchar_t* m_platformTag = nullptr;
    ArrayTextId m_hiddenTextIds;
    const Phones::CProperty* const* m_dbProperties = nullptr;
};
