/*
 * Gathers properties in a CTheme::Setup and screens as lists of property indexes, then turns both
 * into a CTheme. Add picks the value object through NewValue and answers the index by which
 * AddScreen, Value and SetImageColor refer to the property. Build resolves the indexes to pointers
 * and moves the setup into the theme, so it comes last and is called once per SmallTheme.
 */
#pragma once

// Builds small themes of chosen property kinds and screens, for rules that depend on what a screen holds.

#include "theme/PropertyValues.h"
#include "theme/Theme.h"
#include "theme/ThemeFile.h"

#include <memory>
#include <vector>

class SmallTheme
{
public:
    using P = CTheme::CProperty;

    SmallTheme()
    {
        m_setup.m_name = wxS("Small phone");
        m_setup.m_extension = wxS("thm");
        m_setup.m_screenSize = wxSize(100, 80);
        m_setup.m_conThreshold = 20;
        // Up to 64 properties fit without a reallocation, so a pointer or reference to an element
        // stays valid while more are added.
        m_setup.m_properties.reserve(64);
    }

    // Appends a property of the kind with the value class the theme expects of it; answers its index.
    int Add(CTheme::types kind, const wxString& name = wxString())
    {
        // Count() is evaluated before the element is appended, so the number in a default name
        // equals the index answered: the first unnamed property is "Property 0" at index 0.
        m_setup.m_properties.emplace_back(
            kind, name.empty() ? wxString::Format("Property %d", Count()) : name, NewValue(kind), 0);
        return Count() - 1;
    }
    // The value of the property at index, as the class T.
    template <class T> T& Value(int index) { return static_cast<T&>(*m_setup.m_properties[index].m_pData); }
    // An image-like property at index shows the colour property colour.
    void SetImageColor(int index, int colour) { Value<P::CFileImage>(index).m_nColorProperty = colour; }

    // An editor screen with the properties at the indexes in its slots.
    void AddScreen(const wxString& name, const std::vector<int>& slots)
    {
        // Only the indexes are kept here, so a screen may name properties that are added after it,
        // as long as they exist when Build runs.
        m_screens.emplace_back(name, slots);
    }

    std::unique_ptr<CTheme> Build()
    {
        for (const auto& [name, slots] : m_screens)
        {
            CTheme::CScreen screen;
            screen.m_name = name;
            // The index is not range-checked, so it must be one that Add answered. The pointers
            // are taken after the last Add, when the vector no longer grows.
            for (int index : slots)
                screen.m_properties.push_back(&m_setup.m_properties[index]);
            m_setup.m_screens.push_back(std::move(screen));
        }
        return std::make_unique<CTheme>(std::move(m_setup));
    }

    CTheme::Setup m_setup;

private:
    int Count() const { return static_cast<int>(m_setup.m_properties.size()); }

    // Value casts without a check, so its T must fit the class chosen here for the kind. A kind
    // without a case gets a null value, which Value must not be asked for.
    static std::unique_ptr<CTheme::CData> NewValue(CTheme::types kind)
    {
        switch (kind)
        {
        case CTheme::TYPE_AUTHOR:
            return std::make_unique<P::CAuthor>();
        case CTheme::TYPE_COLOR:
        case CTheme::TYPE_ILLUMINATION_COLOR:
            return std::make_unique<P::CColor>();
        case CTheme::TYPE_COLOR_PAIR:
            return std::make_unique<P::CColorPair>();
        case CTheme::TYPE_COLOR_SCHEME:
            return std::make_unique<P::CColorScheme>();
        case CTheme::TYPE_CON_COLOR:
            return std::make_unique<P::CConColor>();
        case CTheme::TYPE_CON_COLOR_PAIR:
            return std::make_unique<P::CConColorPair>();
        case CTheme::TYPE_CON_CON_COLOR:
            return std::make_unique<P::CConConColor>();
        case CTheme::TYPE_CON_CON_COLOR_PAIR:
            return std::make_unique<P::CConConColorPair>();
        case CTheme::TYPE_ICON:
            return std::make_unique<P::CIcon>();
        case CTheme::TYPE_IMAGE:
            return std::make_unique<P::CImage>();
        case CTheme::TYPE_MBM_BMP:
            return std::make_unique<P::CMbmbmp>();
        case CTheme::TYPE_PATCH:
            return std::make_unique<P::CPatch>();
        case CTheme::TYPE_SCREEN_SAVER:
            return std::make_unique<P::CScreenSaver>();
        case CTheme::TYPE_SHORTCUT:
            return std::make_unique<P::CShortcut>();
        case CTheme::TYPE_SKIN_TEXT:
            return std::make_unique<P::CSkinText>();
        case CTheme::TYPE_SLAVE_COLOR:
            return std::make_unique<P::CSlaveColor>();
        case CTheme::TYPE_SOUND:
            return std::make_unique<P::CSound>();
        case CTheme::TYPE_SYSTEM_COLOR:
            return std::make_unique<P::CSystemColor>();
        case CTheme::TYPE_UTZ_PREVIEW:
            return std::make_unique<P::CUtzPreview>();
        case CTheme::TYPE_WALLPAPER:
            return std::make_unique<P::CWallpaper>();
        case CTheme::TYPE_ACTIVE_WALLPAPER:
            return std::make_unique<P::CActiveWallpaper>();
        default:
            return nullptr;
        }
    }

    std::vector<std::pair<wxString, std::vector<int>>> m_screens;
};
