// Copy properties: they hold no data of their own and are resolved to their original when asked.
#include "theme/NoText.h"
#include "theme/ThemeKinds.h"

using P = CTheme::CProperty;

namespace
{

// Takes the three colour channels only; the resulting wxColour is opaque by default.
wxColour ToColour(const tagwxRGBQUAD& quad)
{
    return wxColour(quad.red, quad.green, quad.blue);
}
} // namespace

namespace
{
// The tag and skin id of the original that a copy names; empty for other kinds.
void OriginalOf(const CTheme::CProperty& copy, const wxString*& tag, const wxString*& skinID)
{
    // Static, because callers keep the returned pointers after this function has ended.
    static const wxString none;
    // Both results are set before the first exit, so callers can dereference them without a check
    // even when the property has no data.
    tag = &none;
    skinID = &none;
    const CTheme::CData* data = copy.m_pData.get();
    if (!data)
        return;
    switch (copy.m_type)
    {
    case CTheme::TYPE_WALLPAPER_COPY:
        // Wallpaper and colour copies carry no skin id, so skinID keeps pointing at the empty
        // text.
        tag = &static_cast<const P::CWallpaperCopy*>(data)->m_originalTag;
        break;
    case CTheme::TYPE_COLOR_COPY:
        tag = &static_cast<const P::CColorCopy*>(data)->m_originalTag;
        break;
    case CTheme::TYPE_PATCH_COPY:
        tag = &static_cast<const P::CPatchCopy*>(data)->m_originalTag;
        skinID = &static_cast<const P::CPatchCopy*>(data)->m_originalSkinID;
        break;
    case CTheme::TYPE_SKIN_TEXT_COPY:
        tag = &static_cast<const P::CSkinTextCopy*>(data)->m_originalTag;
        skinID = &static_cast<const P::CSkinTextCopy*>(data)->m_originalSkinID;
        break;
    default:
        break;
    }
}
} // namespace

// Scans the properties in order and returns the index of the first match, or -1 if the index has
// no property or nothing matches. Only texts, wallpapers and patches are candidates; the originals
// of colour copies are looked up by GetOriginalColor.
int CTheme::GetOriginalProperty(int index) const
{
    const CProperty* copy = GetPropertyAt(index);
    if (!copy)
        return -1;
    const wxString* tag;
    const wxString* skinID;
    OriginalOf(*copy, tag, skinID);
    for (int i = 0; i < GetMaxProperty(); ++i)
    {
        const CData* data = m_properties[i].m_pData.get();
        if (!data)
            continue;
        switch (m_properties[i].m_type)
        {
        case TYPE_SKIN_TEXT:
        {
            const auto* text = static_cast<const P::CSkinText*>(data);
            // Tag and skin id must both match: two texts with the same tag in different skins are
            // different originals.
            if (text->m_skinID == *skinID && text->m_tag == *tag)
                return i;
            break;
        }
        case TYPE_WALLPAPER:
            // The tag alone identifies a wallpaper; the skin id plays no part.
            if (static_cast<const P::CWallpaper*>(data)->m_tag == *tag)
                return i;
            break;
        case TYPE_PATCH:
        {
            const auto* patch = static_cast<const P::CPatch*>(data);
            if (patch->m_skinID == *skinID && patch->m_tag == *tag)
                return i;
            break;
        }
        default:
            break;
        }
    }
    return -1;
}

// Gives the original's colour as it is at the time of the call, so a caller must ask again after a
// change. Without a match the result is an invalid wxColour, to be tested with IsOk().
wxColour CTheme::GetOriginalColor(int index) const
{
    const CProperty* copy = GetPropertyAt(index);
    if (!copy)
        return wxColour();
    const wxString* tag;
    const wxString* skinID;
    OriginalOf(*copy, tag, skinID);
    for (const CProperty& property : m_properties)
    {
        const CData* data = property.m_pData.get();
        if (data && property.m_type == TYPE_COLOR && static_cast<const P::CColor*>(data)->m_tag == *tag)
            return ToColour(static_cast<const P::CColor*>(data)->m_color);
        if (data && property.m_type == TYPE_COLOR_PAIR)
        {
            const auto* pair = static_cast<const P::CColorPair*>(data);
            // Either half of a pair can be the original. A is tested first, so it wins if both
            // halves bear the tag.
            if (pair->m_tagA == *tag)
                return ToColour(pair->m_colorA);
            if (pair->m_tagB == *tag)
                return ToColour(pair->m_colorB);
        }
    }
    return wxColour();
}

// The reference points into the copy's own data or at a shared empty text, so it must not be kept
// beyond the life of the property's value.
const wxString& CTheme::GetOriginalSkinTag(int index) const
{
    const CProperty* copy = GetPropertyAt(index);
    if (!copy)
        return NO_TEXT;
    const wxString* tag;
    const wxString* skinID;
    OriginalOf(*copy, tag, skinID);
    return *tag;
}

const wxString& CTheme::GetOriginalSkinID(int index) const
{
    const CProperty* copy = GetPropertyAt(index);
    if (!copy)
        return NO_TEXT;
    const wxString* tag;
    const wxString* skinID;
    OriginalOf(*copy, tag, skinID);
    return *skinID;
}
