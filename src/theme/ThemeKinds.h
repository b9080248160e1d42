/*
 * Represents groups of property kinds as 32-bit masks, one bit for each kind, so that membership
 * is a single AND. Of makes the bit, Set joins bits and In tests a kind against them.
 * CTheme::Value relies on that test before it casts a property's value to the class the caller
 * names.
 */
#pragma once

// The groups of property kinds that share a field, and the theme's checked access to a value by kind.
// For the theme model's own sources.

#include "theme/PropertyValues.h"

#include <wx/debug.h>

#include <cstdint>

namespace ThemeKinds
{
constexpr uint32_t Of(int kind)
{
    // A kind outside 0 to 31 yields no bit and so belongs to no set; the range test also keeps the
    // shift defined. Kind 10 gives 1024.
    return kind >= 0 && kind < 32 ? 1u << kind : 0u;
}

template <typename... Kinds> constexpr uint32_t Set(Kinds... kinds)
{
    // Needs at least one kind, as a fold over an empty pack does not compile with this operator.
    return (Of(kinds) | ...);
}

inline bool In(int kind, uint32_t set)
{
    return (Of(kind) & set) != 0;
}

constexpr uint32_t AUTHOR = Set(1);
constexpr uint32_t SINGLE_COLOR = Set(2, 3, 6, 8, 22, 28);
constexpr uint32_t TWO_COLORS = Set(4, 5, 7, 9, 24);
constexpr uint32_t CON_COLOR = Set(6, 8);
constexpr uint32_t CON_COLOR_PAIR = Set(7, 9);
constexpr uint32_t SLAVE_COLOR = Set(22);
constexpr uint32_t ILLUMINATION_COLOR = Set(28);
constexpr uint32_t SKIN_TEXT = Set(20);
// Every kind whose value holds an image file.
constexpr uint32_t IMAGE_VALUE = Set(10, 11, 15, 16, 18, 19, 25, 26, 30, 31);
// IMAGE_VALUE without kinds 15 and 31.
constexpr uint32_t MAY_CONTAIN_IMAGE = Set(10, 11, 16, 18, 19, 25, 26, 30);
constexpr uint32_t IMAGE_TAG = Set(10, 11, 31);
constexpr uint32_t PATCH = Set(16, 30);
constexpr uint32_t SOUND = Set(23);
constexpr uint32_t MBM = Set(14);
constexpr uint32_t MBM_BMP = Set(15);
constexpr uint32_t UTZ_PREVIEW = Set(25);
constexpr uint32_t WALLPAPER = Set(26);
constexpr uint32_t SHORTCUT = Set(19);
constexpr uint32_t ICON = Set(10);
constexpr uint32_t COLOR_TAG = Set(2, 3, 6, 8, 22, 28);
constexpr uint32_t COLOR_PAIR_TAGS = Set(4, 7, 9);
constexpr uint32_t SCHEME_TAG = Set(5, 24);
constexpr uint32_t COLOR_REDUCTION = Set(11, 25, 26);
} // namespace ThemeKinds

template <class T> T* CTheme::Value(int index, uint32_t kinds) const
{
    // An index without a property quietly gives null, while a wrong kind or a missing value also
    // raises the debug assertion. T must suit every kind in the set, because the cast itself
    // checks nothing.
    CProperty* property = GetPropertyAt(index);
    if (!property)
        return nullptr;
    wxCHECK_MSG(ThemeKinds::In(property->m_type, kinds) && property->m_pData, nullptr,
                "the property's kind has no such field");
    return static_cast<T*>(property->m_pData.get());
}
