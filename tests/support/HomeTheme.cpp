/*
 * Builds small themes in memory, without reading a theme file. Properties are appended to a
 * CTheme::Setup through AddProperty, which hands back the new object so that its tag and value can
 * be filled in. The finished setup, with its format object, is then moved into the theme, so it
 * must be complete by that point.
 */
#include "support/HomeTheme.h"

#include "theme/PhoneDb.h"
#include "theme/PropertyValues.h"
#include "theme/ThemeBuilding.h"
#include "theme/ThemeFile.h"
#include "theme/ThemeFormats.h"

namespace
{
using P = CTheme::CProperty;

// The setup takes ownership, and the caller gets a reference to the concrete type. The reference
// is taken before the pointer is moved from; the object itself stays where it is on the heap.
template <class T> T& AddProperty(CTheme::Setup& setup, CTheme::types kind)
{
    auto value = std::make_unique<T>();
    T& added = *value;
    setup.m_properties.emplace_back(kind, wxString(), std::move(value), 0);
    return added;
}

tagwxRGBQUAD Quad(const wxColour& colour)
{
    tagwxRGBQUAD quad{};
    // Fully opaque, whatever alpha the wxColour carries.
    quad.alpha = 255;
    quad.red = colour.Red();
    quad.green = colour.Green();
    quad.blue = colour.Blue();
    return quad;
}
} // namespace

std::unique_ptr<CTheme> NewHomeTheme(const wxString& saveName, const wxString& firstImageTag)
{
    CTheme::Setup setup;
    setup.m_name = "Home phone";
    setup.m_extension = "hme";
    setup.m_screenSize = wxSize(120, 160);
    auto& wallpaper = AddProperty<P::CImage>(setup, CTheme::TYPE_IMAGE);
    wallpaper.m_tag = firstImageTag;
    wallpaper.m_size = wxSize(120, 160);
    auto& back = AddProperty<P::CColor>(setup, CTheme::TYPE_COLOR);
    back.m_tag = "ColorBack";
    back.m_color = Quad(wxColour(0x10, 0x20, 0x30));
    auto& title = AddProperty<P::CColorPair>(setup, CTheme::TYPE_COLOR_PAIR);
    title.m_tagA = "ColorTitle";
    title.m_tagB = "TitleText";
    title.m_colorA = Quad(wxColour(0xff, 0x00, 0x80));
    title.m_colorB = Quad(wxColour(0xfe, 0xfd, 0xfc));
    auto& copy = AddProperty<P::CColorCopy>(setup, CTheme::TYPE_COLOR_COPY);
    copy.m_tag = "Copied";
    copy.m_originalTag = "ColorBack";
    // Two separate properties share one tag on purpose, and their colours keep the default value.
    AddProperty<P::CColor>(setup, CTheme::TYPE_COLOR).m_tag = "Dup";
    AddProperty<P::CColor>(setup, CTheme::TYPE_COLOR).m_tag = "Dup";
    setup.m_pThemeFile = ThemeFormats::Create(Phones::file_hme);
    auto theme = std::make_unique<CTheme>(std::move(setup));
    // The save name is set on the theme itself, as setup has been moved from.
    theme->SetSaveName(saveName);
    return theme;
}

std::unique_ptr<CTheme> NewBareHomeTheme()
{
    CTheme::Setup setup;
    AddProperty<P::CImage>(setup, CTheme::TYPE_IMAGE).m_tag = "BgImage";
    setup.m_pThemeFile = ThemeFormats::Create(Phones::file_hme);
    return std::make_unique<CTheme>(std::move(setup));
}
