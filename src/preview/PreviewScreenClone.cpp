/*
 * Builds the snapshot in one pass over the screen's elements, keeping their order. For each
 * element the constructor asks CopyData for the data object to use, and for picture elements it
 * also asks KeepColorization for a colour. Own and Keep put the copies into the clone's containers
 * and hand back addresses into them, which the element records and copied data objects then hold.
 * Nothing is removed from those containers while the clone lives, so the addresses stay good as
 * more copies are added.
 */
#include "preview/PreviewScreenClone.h"

#include "theme/PreviewElements.h"

using E = CTheme::CPreview;

PreviewScreenClone::PreviewScreenClone(const CTheme::CPreviewScreen& screen) : m_size(screen.m_size)
{
    m_elements.reserve(screen.m_elements.size());
    for (const CTheme::CPreviewScreen::CElement& element : screen.m_elements)
    {
        const CTheme::CData* data = element.m_pObject.get();
        // The clip name is stored as an address inside the screen's own element, so the screen
        // must outlive the clone.
        m_elements.push_back(Element{element.m_nType, &element.m_clipName, CopyData(element.m_nType, data),
                                     element.m_nType == E::ELEMENT_IMAGE ? KeepColorization(data) : nullptr});
    }
}

// The copy is member by member, so its colour pointers still lead to the theme until the caller
// replaces them. Growth of m_data moves only the owning pointers, not the objects, so the returned
// address holds.
template <typename T> T* PreviewScreenClone::Own(const T& data)
{
    auto copy = std::make_unique<T>(data);
    T* result = copy.get();
    m_data.push_back(std::move(copy));
    return result;
}

const tagwxRGBQUAD* PreviewScreenClone::Keep(const tagwxRGBQUAD* color)
{
    if (!color)
        return nullptr;
    // A deque keeps its existing elements in place on push_back; a vector could move them and
    // leave earlier returned pointers dangling.
    m_colors.push_back(*color);
    return &m_colors.back();
}

// The colour is copied channel by channel: a copy of the toolkit object would share it with the theme.
const wxColour* PreviewScreenClone::KeepColorization(const CTheme::CData* data)
{
    // The cast gives null for null data too, so the next test covers both cases.
    const auto* image = dynamic_cast<const E::CImage*>(data);
    if (!image || !image->m_pColorize || !*image->m_pColorize || !image->m_pColorizationColor)
        return nullptr;
    const wxColour& color = *image->m_pColorizationColor;
    if (!color.IsOk())
        return nullptr;
    // Only red, green and blue are carried over; the copy is opaque whatever the source's alpha.
    m_colorizations.emplace_back(color.Red(), color.Green(), color.Blue());
    return &m_colorizations.back();
}

const CTheme::CData* PreviewScreenClone::CopyData(int type, const CTheme::CData* data)
{
    // A data object of another class than its type names is left to the steps, which then paint nothing.
    switch (type)
    {
    case E::ELEMENT_COLOR:
        if (const auto* d = dynamic_cast<const E::CColor*>(data))
        {
            E::CColor* copy = Own(*d);
            copy->m_pColor = Keep(d->m_pColor);
            return copy;
        }
        break;
    case E::ELEMENT_BLEND_COLOR:
        if (const auto* d = dynamic_cast<const E::CBlendColor*>(data))
        {
            E::CBlendColor* copy = Own(*d);
            copy->m_pColor = Keep(d->m_pColor);
            if (d->m_ppBaseColor && *d->m_ppBaseColor)
            {
                // The base colour is reached through two pointers, so both levels are copied: the
                // colour into m_colors, then a cell holding its address into m_colorCells. A blend
                // colour with both colours set thus adds one object, two colours and one cell.
                m_colorCells.push_back(Keep(*d->m_ppBaseColor));
                copy->m_ppBaseColor = &m_colorCells.back();
            }
            return copy;
        }
        break;
    case E::ELEMENT_BLEND_SHADOW:
        if (const auto* d = dynamic_cast<const E::CBlendShadow*>(data))
        {
            E::CBlendShadow* copy = Own(*d);
            copy->m_pColor = Keep(d->m_pColor);
            return copy;
        }
        break;
    case E::ELEMENT_ILLUMINATION:
        if (const auto* d = dynamic_cast<const E::CIllumination*>(data))
        {
            E::CIllumination* copy = Own(*d);
            copy->m_pColor = Keep(d->m_pColor);
            return copy;
        }
        break;
    case E::ELEMENT_COLORIZED_ICON:
        if (const auto* d = dynamic_cast<const E::CColorizedIcon*>(data))
        {
            E::CColorizedIcon* copy = Own(*d);
            copy->m_pColor = Keep(d->m_pColor);
            return copy;
        }
        break;
    case E::ELEMENT_FADE_COLOR:
        if (const auto* d = dynamic_cast<const E::CFadeColor*>(data))
        {
            E::CFadeColor* copy = Own(*d);
            copy->m_pColorA = Keep(d->m_pColorA);
            copy->m_pColorB = Keep(d->m_pColorB);
            return copy;
        }
        break;
    // Both kinds carry the same data class and share this copy.
    case E::ELEMENT_SYMBIAN_OUTLINE:
    case E::ELEMENT_SYMBIAN_TEXT:
        if (const auto* d = dynamic_cast<const E::CSymbianOutline*>(data))
        {
            E::CSymbianOutline* copy = Own(*d);
            copy->m_pReferenceColor = Keep(d->m_pReferenceColor);
            copy->m_pColorA = Keep(d->m_pColorA);
            copy->m_pColorB = Keep(d->m_pColorB);
            return copy;
        }
        break;
    case E::ELEMENT_SKIN_TEXT:
        if (const auto* d = dynamic_cast<const E::CSkinText*>(data))
        {
            E::CSkinText* copy = Own(*d);
            copy->m_pTextColor = Keep(d->m_pTextColor);
            copy->m_pOutlineColor = Keep(d->m_pOutlineColor);
            copy->m_pShadowColor = Keep(d->m_pShadowColor);
            return copy;
        }
        break;
    case E::ELEMENT_SKIN_COLOR:
        if (const auto* d = dynamic_cast<const E::CSkinColor*>(data))
        {
            E::CSkinColor* copy = Own(*d);
            copy->m_pColor = Keep(d->m_pColor);
            return copy;
        }
        break;
    case E::ELEMENT_DECOR:
        if (const auto* d = dynamic_cast<const E::CDecor*>(data))
        {
            E::CDecor* copy = Own(*d);
            if (d->m_pUseColorIfNoImage && *d->m_pUseColorIfNoImage)
                copy->m_pColorIfNoImage = Keep(d->m_pColorIfNoImage);
            return copy;
        }
        break;
    // Other kinds, pictures among them, get the screen's own object, which the clone does not own.
    default:
        return data;
    }
    // Reached only when a cast above failed; the constructor still adds the element, with null
    // data, so the element count matches the screen's.
    return nullptr;
}
