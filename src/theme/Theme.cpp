/*
 * Builds a theme from its setup record, tears it down again, and answers index-based queries about
 * its properties, screens and previews. The constructor takes the arrays over, then creates the
 * helper objects, which work on the theme itself, so creation and destruction follow a fixed
 * order. Property and preview lookups go through range-checked accessors that yield null for a bad
 * index, and the queries built on them turn that null into a neutral value. Emptying the theme
 * detaches files from property values without deleting them, and announces each property as it
 * goes.
 */
#include "theme/Theme.h"

#include "foundation/XmlElement.h"
#include "theme/FileManager.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFile.h"
#include "theme/ThemeFrameSources.h"
#include "theme/ThemeKinds.h"
#include "theme/ThemePreviewRenderer.h"
#include "theme/ThemeServices.h"

#include <algorithm>
#include <cstring>

// A property starts enabled only when its database flag word is 0; any bit set there starts it
// disabled.
CTheme::CProperty::CProperty(types type, const wxString& name, std::unique_ptr<CData> data, int dbFlags)
    : m_type(type), m_name(name), m_pData(std::move(data)), m_bEnabled(dbFlags == 0), m_nDbFlags(dbFlags)
{
}

bool CTheme::CProperty::MayContainImageFile(types kind)
{
    return ThemeKinds::In(kind, ThemeKinds::MAY_CONTAIN_IMAGE);
}

bool CTheme::CProperty::MayContainSoundFile(types kind)
{
    return kind == TYPE_SOUND;
}

// The property vector is moved, which keeps its records at their addresses, so the record pointers
// held by the screens stay valid. Adding or removing properties later could break those pointers.
CTheme::CTheme(Setup setup)
    : m_pUserIconData(setup.m_pUserIconData), m_name(setup.m_name), m_extension(setup.m_extension),
      m_imageFilter(setup.m_imageFilter), m_bmpFilter(setup.m_bmpFilter), m_mbmFilter(setup.m_mbmFilter),
      m_soundFilter(setup.m_soundFilter), m_screenSize(setup.m_screenSize),
      m_screenSize2(setup.m_screenSize2), m_properties(std::move(setup.m_properties)),
      m_screens(std::move(setup.m_screens)), m_previewScreens(std::move(setup.m_previewScreens)),
      m_panelPreviews(std::move(setup.m_panelPreviews)), m_nMainImgID(setup.m_nMainImgID),
      m_pThemeFile(std::move(setup.m_pThemeFile)), m_pszThemeVer(setup.m_pszThemeVer),
      m_resolutionClass(setup.m_resolutionClass), m_conThreshold(setup.m_conThreshold),
      m_nameAsFilename(setup.m_name), m_flags(setup.m_flags), m_dbProperties(setup.m_dbProperties),
      m_hiddenTextIds(setup.m_hiddenTextIds), m_platformTag(setup.m_platformTag)
{
    // The filter lists that do not end with the catch-all entry leave a separator behind.
    if (m_soundFilter.EndsWith("|"))
        m_soundFilter.RemoveLast();

    CThemeServices& services = GetThemeServices();
    m_pFrameSources = services.CreateFrameSources();
    // GetFrameSources and clear() dereference this pointer unchecked, so a default object stands
    // in when the services supply none.
    if (!m_pFrameSources)
        m_pFrameSources = std::make_unique<CThemeFrameSources>();
    // The file manager and the renderer receive the theme before its maximum size, family start
    // and contrast checks are set, so their construction must not depend on those.
    m_pFileManager = std::make_unique<FileManager>(this);
    m_pPreviewFactory = services.CreatePreviewRenderer(*this, m_pUserIconData);

    // Width and height are maximised separately, so 240x320 and 320x240 give 320x320, a size
    // neither screen has.
    m_maxScreenSize =
        wxSize(std::max(m_screenSize.x, m_screenSize2.x), std::max(m_screenSize.y, m_screenSize2.y));
    // Family properties sit at the end of the list: with 100 properties and a family count of 8,
    // the family starts at index 92. Clamping keeps the start between 0 and the list size for a
    // negative or oversized count.
    m_nFamilyStart = GetMaxProperty() - std::clamp(setup.m_nFamilyCount, 0, GetMaxProperty());
    BuildContrastChecks();

    m_pFrameSources->SetData(this);
}

CTheme::~CTheme()
{
    // The renderer and the frame sources use the files, so they go before the format object deletes them.
    m_pPreviewFactory.reset();
    m_pFrameSources.reset();
    m_pFileManager.reset();
    m_pThemeFile.reset();
    // The list holds raw pointers, so its own destructor would not delete the elements.
    ReplaceUnmappedElements({});
}

void CTheme::OverrideVersion(const char* version)
{
    if (!version)
    {
        m_pszVersionOverride.reset();
        return;
    }
    const size_t length = std::strlen(version);
    // The copy, terminator included, is finished before the old override is released, so passing
    // in the pointer from GetVersionOverride works too.
    auto copy = std::make_unique<char[]>(length + 1);
    std::memcpy(copy.get(), version, length + 1);
    m_pszVersionOverride = std::move(copy);
}

// A bad index asserts and falls back to the main size, so the returned reference is always to a
// member of the theme.
const wxSize& CTheme::GetScreenSize(int screen) const
{
    wxCHECK_MSG(screen >= 0 && screen < GetMaxScreen(), m_screenSize, "no such editor screen");
    return m_screens[screen].m_nSizeSelector == 1 ? m_screenSize2 : m_screenSize;
}

int CTheme::GetMaxScreen() const
{
    return static_cast<int>(m_screens.size());
}

int CTheme::GetMaxProperty() const
{
    return static_cast<int>(m_properties.size());
}

int CTheme::GetMaxPreviewScreen() const
{
    return static_cast<int>(m_previewScreens.size());
}

int CTheme::GetNbrPanelPreviews() const
{
    return static_cast<int>(m_panelPreviews.size());
}

wxSize CTheme::GetPreviewSize(int preview) const
{
    const CPreviewScreen* screen = GetPreviewScreen(preview);
    return screen ? screen->m_size : wxSize(0, 0);
}

int CTheme::GetPanelPreviewIndex(int i) const
{
    wxCHECK_MSG(i >= 0 && i < GetNbrPanelPreviews(), -1, "no such panel preview");
    return m_panelPreviews[i];
}

// Returns the flag bit itself, not a version number, and the lowest set bit wins: flags 0x60 give
// 0x20, which is 32.
int CTheme::GetFlashPlayerVersion() const
{
    for (unsigned int bit : {0x20u, 0x40u, 0x80u, 0x100u})
        if (m_flags & bit)
            return static_cast<int>(bit);
    return 0;
}

// Bit 0x1 takes precedence, so flags with both low bits set give 1.
int CTheme::GetColorReductionPalette() const
{
    if (m_flags & 0x1)
        return 1;
    return m_flags & 0x2 ? 2 : 0;
}

int CTheme::GetPlatform() const
{
    if (m_flags & (0x4000 | 0x8000))
        return 2;
    return m_flags & (0x10000 | 0x20000) ? 3 : 0;
}

wxString CTheme::GetXmlCode() const
{
    return m_pThemeFile ? m_pThemeFile->GetXmlCode(this) : wxString();
}

FrameGrabberManager* CTheme::GetFrameGrabberManager()
{
    return m_pFrameSources->GetFrameGrabberManager();
}

std::vector<const CImageFile*> CTheme::GetAnimatedImageFiles() const
{
    std::vector<const CImageFile*> files;
    if (m_pThemeFile)
        for (const CImageFile* file : m_pThemeFile->GetAnimList())
            files.push_back(file);
    return files;
}

int CTheme::GetPropertyDbFlags(int index) const
{
    const CProperty* property = GetPropertyAt(index);
    return property ? property->m_nDbFlags : 0;
}

// The const_cast lets const methods share this lookup while callers that edit still get a writable
// record.
CTheme::CProperty* CTheme::GetPropertyAt(int index) const
{
    wxCHECK_MSG(index >= 0 && index < GetMaxProperty(), nullptr, "no such property");
    return const_cast<CProperty*>(&m_properties[index]);
}

const CTheme::CProperty* CTheme::GetProperty(int index) const
{
    return GetPropertyAt(index);
}

const CTheme::CPreviewScreen* CTheme::GetPreviewScreen(int preview) const
{
    wxCHECK_MSG(preview >= 0 && preview < GetMaxPreviewScreen(), nullptr, "no such preview screen");
    return &m_previewScreens[preview];
}

// The held elements are deleted before the new list moves in, so the new list must not contain any
// of them.
void CTheme::ReplaceUnmappedElements(std::list<VL::XmlElement*> elements)
{
    // Each temporary owner deletes its element at the end of the iteration.
    for (VL::XmlElement* element : m_unmappedElements)
        std::unique_ptr<VL::XmlElement> owned(element);
    m_unmappedElements = std::move(elements);
}

void CTheme::clear()
{
    using namespace ThemeKinds;
    CThemeEventHandler::SuspendPreviewUpdate(true);
    for (int i = 0; i < GetMaxProperty(); ++i)
    {
        CProperty& property = m_properties[i];
        // The casts below trust the kind to match the class of the value. A kind that no branch
        // names keeps its value.
        CData* data = property.m_pData.get();
        const int kind = property.m_type;
        if (data && kind == TYPE_AUTHOR)
            static_cast<CProperty::CAuthor*>(data)->m_value.clear();
        else if (data && kind == TYPE_IMAGE_LINK)
            static_cast<CProperty::CImageLink*>(data)->m_pLinked = nullptr;
        else if (data && In(kind, Set(TYPE_MBM, TYPE_SOUND)))
            static_cast<CProperty::CFileGeneric*>(data)->m_pFile = nullptr;
        else if (data && In(kind, Set(10, 11, 15, 16, 18, 19, 25, 26, 31)))
        {
            // These kinds share the image pointer of CFileImage; the UTZ preview among them also
            // carries a text to empty.
            static_cast<CProperty::CFileImage*>(data)->m_pFile = nullptr;
            if (kind == TYPE_UTZ_PREVIEW)
                static_cast<CProperty::CUtzPreview*>(data)->m_previewText.clear();
        }
        // Sent for every index, even where nothing was reset, while preview updates are suspended.
        CThemeEventHandler::NotifyPropertyChanged(i, nullptr);
    }
    CThemeEventHandler::SuspendPreviewUpdate(false);
    m_pFrameSources->Clear();
    ReplaceUnmappedElements({});
}
