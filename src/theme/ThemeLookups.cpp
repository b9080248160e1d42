// The identity strings of properties, and the ways between editor screens, property indexes and preview
// screens.
#include "theme/DrawCriterion.h"
#include "theme/NoText.h"
#include "theme/ThemeFrameSources.h"
#include "theme/ThemeKinds.h"

using namespace ThemeKinds;
using P = CTheme::CProperty;

// Answers questions about a theme's properties, editor screens and preview screens by number. The
// tag getters ask Value for the data at an index, giving the set of kinds they accept, and fall
// back to an empty result when it returns null. Getters that return a reference use the shared
// NO_TEXT for that, because a reference to a local string would dangle. The later functions
// translate between the tables: a screen's slots and a preview's elements hold pointers into
// m_properties, so they are matched by address and turned back into indexes.
wxString CTheme::GetPropertyName(int index) const
{
    const CProperty* property = GetPropertyAt(index);
    return property ? property->m_name : wxString();
}

const wxString& CTheme::GetAuthorTag(int index) const
{
    const auto* value = Value<P::CAuthor>(index, AUTHOR);
    return value ? value->m_tag : NO_TEXT;
}

const wxString& CTheme::GetColorTag(int index) const
{
    const auto* value = Value<P::CColor>(index, COLOR_TAG);
    return value ? value->m_tag : NO_TEXT;
}

const wxString& CTheme::GetColorTagA(int index) const
{
    const auto* value = Value<P::CColorPair>(index, COLOR_PAIR_TAGS);
    return value ? value->m_tagA : NO_TEXT;
}

const wxString& CTheme::GetColorTagB(int index) const
{
    const auto* value = Value<P::CColorPair>(index, COLOR_PAIR_TAGS);
    return value ? value->m_tagB : NO_TEXT;
}

const wxString& CTheme::GetColorTagS(int index) const
{
    const auto* value = Value<P::CSlaveColor>(index, SLAVE_COLOR);
    return value ? value->m_slaveTag : NO_TEXT;
}

// Two unrelated value classes carry this tag, so the data is fetched as plain CData and cast by
// the property's type.
const wxString& CTheme::GetColorSchemeTag(int index) const
{
    const CData* data = Value<CData>(index, SCHEME_TAG);
    if (!data)
        return NO_TEXT;
    // A kind in SCHEME_TAG other than TYPE_COLOR_SCHEME is read as CSystemColor, so a kind added
    // to that set needs its own branch here unless it stores that class.
    return GetPropertyType(index) == TYPE_COLOR_SCHEME ? static_cast<const P::CColorScheme*>(data)->m_tag
                                                       : static_cast<const P::CSystemColor*>(data)->m_tag;
}

const wxString& CTheme::GetColorID(int index) const
{
    return GetColorSchemeTag(index);
}

const wxString& CTheme::GetColorNameA(int index) const
{
    const auto* value = Value<P::CColorAB>(index, TWO_COLORS);
    return value ? value->m_nameA : NO_TEXT;
}

const wxString& CTheme::GetColorNameB(int index) const
{
    const auto* value = Value<P::CColorAB>(index, TWO_COLORS);
    return value ? value->m_nameB : NO_TEXT;
}

const wxString& CTheme::GetImageTag(int index) const
{
    const auto* value = Value<P::CImage>(index, IMAGE_TAG);
    return value ? value->m_tag : NO_TEXT;
}

const wxString& CTheme::GetWallpaperID(int index) const
{
    const auto* value = Value<P::CWallpaper>(index, WALLPAPER);
    return value ? value->m_tag : NO_TEXT;
}

const wxString& CTheme::GetPatchTag(int index) const
{
    const auto* value = Value<P::CPatch>(index, PATCH);
    return value ? value->m_tag : NO_TEXT;
}

const wxString& CTheme::GetIconID(int index) const
{
    const auto* value = Value<P::CIcon>(index, ICON);
    return value ? value->m_iconID : NO_TEXT;
}

const wxString& CTheme::GetSoundTag(int index) const
{
    const auto* value = Value<P::CSound>(index, SOUND);
    return value ? value->m_tag : NO_TEXT;
}

// The set of kind numbers and the switch belong together. A number added to the set without a case
// is read as CPatch by the default branch, which is only valid if the kind really stores a CPatch.
const wxString& CTheme::GetSkinID(int index) const
{
    const CData* data = Value<CData>(index, Set(16, 17, 20, 21, 30));
    if (!data)
        return NO_TEXT;
    switch (GetPropertyType(index))
    {
    case TYPE_SKIN_TEXT:
        return static_cast<const P::CSkinText*>(data)->m_skinID;
    case TYPE_PATCH_COPY:
        return static_cast<const P::CPatchCopy*>(data)->m_skinID;
    case TYPE_SKIN_TEXT_COPY:
        return static_cast<const P::CSkinTextCopy*>(data)->m_skinID;
    default:
        return static_cast<const P::CPatch*>(data)->m_skinID;
    }
}

// Works like GetSkinID but accepts two more kinds, 12 and 29, and has two more cases. Keep the two
// sets apart, as CWallpaperCopy and CColorCopy are read here for their tag alone.
const wxString& CTheme::GetSkinTag(int index) const
{
    const CData* data = Value<CData>(index, Set(12, 16, 17, 20, 21, 29, 30));
    if (!data)
        return NO_TEXT;
    switch (GetPropertyType(index))
    {
    case TYPE_SKIN_TEXT:
        return static_cast<const P::CSkinText*>(data)->m_tag;
    case TYPE_WALLPAPER_COPY:
        return static_cast<const P::CWallpaperCopy*>(data)->m_tag;
    case TYPE_PATCH_COPY:
        return static_cast<const P::CPatchCopy*>(data)->m_tag;
    case TYPE_SKIN_TEXT_COPY:
        return static_cast<const P::CSkinTextCopy*>(data)->m_tag;
    case TYPE_COLOR_COPY:
        return static_cast<const P::CColorCopy*>(data)->m_tag;
    default:
        return static_cast<const P::CPatch*>(data)->m_tag;
    }
}

// Returned by value, so the caller's copy is independent of later changes to the property.
wxString CTheme::GetMbmFilename(int index) const
{
    const auto* value = Value<P::CMbm>(index, MBM);
    return value ? value->m_fileName : wxString();
}

wxString CTheme::GetBmpFilename(int index) const
{
    const auto* value = Value<P::CMbmbmp>(index, MBM_BMP);
    return value ? value->m_bmpName : wxString();
}

const wxString& CTheme::GetShortcutFilename(int index) const
{
    const auto* value = Value<P::CShortcut>(index, SHORTCUT);
    return value ? value->m_fileName : NO_TEXT;
}

int CTheme::GetMaxMbmBmps(int index) const
{
    const auto* value = Value<P::CMbm>(index, MBM);
    return value ? value->m_nMaxBmps : 0;
}

// Gives the property index kept for bitmap n of an MBM, or -1 if the property is no MBM or n is
// out of range.
int CTheme::GetMbmBmpPrp(int index, int n) const
{
    const auto* value = Value<P::CMbm>(index, MBM);
    // The bound is the fixed MAX_BITMAPS and not the m_nMaxBmps that GetMaxMbmBmps reports, so a
    // caller that wants only that many entries must limit n itself.
    if (!value || n < 0 || n >= P::CMbm::MAX_BITMAPS)
        return -1;
    return value->m_nBitmapIndexes[n];
}

const wxString& CTheme::GetScreenName(int screen) const
{
    wxCHECK_MSG(screen >= 0 && screen < GetMaxScreen(), NO_TEXT, "no such editor screen");
    return m_screens[screen].m_name;
}

int CTheme::GetMaxProperty(int screen) const
{
    wxCHECK_MSG(screen >= 0 && screen < GetMaxScreen(), 0, "no such editor screen");
    return static_cast<int>(m_screens[screen].m_properties.size());
}

// Unlike GetScreenName, a number out of range is an accepted input here: it gives an empty name
// without an assertion.
wxString CTheme::GetPreviewName(int preview) const
{
    if (preview < 0 || preview >= GetMaxPreviewScreen())
        return wxString();
    return GetTextString(m_previewScreens[preview].m_nTextId);
}

// Finds the position in m_properties of the property that a screen's slot points to. With a slot
// holding &m_properties[7] the result is 7.
int CTheme::GetPropertyIndex(int screen, int slot) const
{
    wxCHECK_MSG(screen >= 0 && screen < GetMaxScreen(), -1, "no such editor screen");
    const std::vector<CProperty*>& slots = m_screens[screen].m_properties;
    wxCHECK_MSG(slot >= 0 && slot < static_cast<int>(slots.size()), -1, "no such slot");
    // Compares addresses, not contents, so the slots must point at the elements of m_properties
    // themselves. Moving those elements would make each lookup fail.
    for (int i = 0; i < GetMaxProperty(); ++i)
        if (&m_properties[i] == slots[slot])
            return i;
    return -1;
}

// Lists the preview screens that use the property, in ascending order. An unknown index gives an
// empty list.
wxArrayInt CTheme::GetPropertyPreviewIndexes(int index) const
{
    wxArrayInt previews;
    const CProperty* property = GetPropertyAt(index);
    if (!property)
        return previews;
    for (int p = 0; p < GetMaxPreviewScreen(); ++p)
    {
        for (const CPreviewScreen::CElement& element : m_previewScreens[p].m_elements)
        {
            if (element.m_pProperty == property)
            {
                previews.Add(p);
                // One matching element is enough; without the break a preview that uses the
                // property twice would be listed twice.
                break;
            }
        }
    }
    return previews;
}

// The first editor screen with a sound property on it, or -1 if there is none.
int CTheme::GetSoundsTabIndex() const
{
    for (int s = 0; s < GetMaxScreen(); ++s)
        for (const CProperty* property : m_screens[s].m_properties)
            if (property->m_type == TYPE_SOUND)
                return s;
    return -1;
}

// Searches in slot order and returns the first match, so the order of the screen's properties
// decides between several files of one type.
const CImageFile* CTheme::GetFirstImageFileOfType(int screen, CImageFile::ImageType type) const
{
    if (screen < 0 || screen >= GetMaxScreen())
        return nullptr;
    for (const CProperty* property : m_screens[screen].m_properties)
    {
        // The kind check must come before the cast to CFileImage below, since other kinds store
        // other classes.
        if (!CProperty::MayContainImageFile(property->m_type) || !property->m_pData)
            continue;
        const CImageFile* file = static_cast<const P::CFileImage*>(property->m_pData.get())->m_pFile;
        if (file && file->GetImageType() == type)
            return file;
    }
    return nullptr;
}

bool CTheme::AllImageCriteriaFulfilled(const DrawCriterion* criteria, const CImageFile* file) const
{
    if (!criteria || !file)
        return false;
    // The criteria are tested against the size of a frame, as m_pFrameSources reports it, so that
    // member must be set before this is called.
    return DrawCriteriaFulfilled(criteria, m_pFrameSources->GetFrameSize(file), file->GetImageType());
}
