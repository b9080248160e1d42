/*
 * Spreads scheme colours over four kinds of property: colour schemes, skin texts, patches and
 * wallpapers. The first two are overwritten directly, together with the partner colours found in
 * the same list. Patches and wallpapers only get a provisional colour and a flag to use it, which
 * ApplyChangesPermanent later turns into a real image. SaveThemeColors has to come first, since
 * both ResetThemeColors and ApplyChangesPermanent write saved values back. The methods that work
 * on the whole theme hold its lock throughout, and Colorize and MakeColorImage rely on their
 * caller holding it.
 */
#include "color/scheme/UtzThemeColorizer.h"

#include "foundation/ImageFile.h"
#include "foundation/Streams.h"
#include "theme/Theme.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

namespace
{
// Saved values are kept per tag and per property, so that properties sharing a tag each get their own
// value back.
wxString UtzStateKey(const char* prefix, const wxString& tag, int property)
{
    // The prefix separates the several colours of one property: tag "x" on property 5 gives
    // "bg:x#5" and "text:x#5" for a colour scheme.
    return wxString::Format("%s%s#%d", prefix, tag, property);
}

// A value never saved resets to black: the theme's colours cannot be unset.
wxColour UtzSettable(const wxColour& colour)
{
    return colour.IsOk() ? colour : *wxBLACK;
}

// The partners of the scheme colours: the text colour of a background colour, and the shadow and
// outline colours of a text colour.
struct Partners
{
    const char* name;
    const char* text;
    const char* shadow;
    const char* outline;
};

// Background colours 1 to 3 pair with text colours 4 to 6. Each text colour takes its shadow and
// outline from the other two in rotation, so Color5 has shadow Color6 and outline Color4.
const Partners PARTNERS[] = {
    {"Color1", "Color4", "", ""},       {"Color2", "Color5", "", ""},
    {"Color3", "Color6", "", ""},       {"Color4", "", "Color5", "Color6"},
    {"Color5", "", "Color6", "Color4"}, {"Color6", "", "Color4", "Color5"},
};

const Partners* PartnersOf(const wxString& name)
{
    for (const Partners& partners : PARTNERS)
        if (name == partners.name)
            return &partners;
    return nullptr;
}
} // namespace

UtzThemeColorizer::UtzThemeColorizer(CTheme* theme)
    : m_pTheme(theme), m_pState(std::make_unique<UtzThemeColorState>())
{
}

UtzThemeColorizer::~UtzThemeColorizer() = default;

const UtzThemeColorizer::PropertyGroup* UtzThemeColorizer::FindGroup(const wxString& name)
{
    return FindGroupIn(properties_color, name);
}

template <class Visit> void UtzThemeColorizer::ForEachReached(const wxString& tag, Visit visit) const
{
    // Patches and skin texts are matched by skin ID and tag joined with an underscore, so ID "a"
    // and tag "b" answer to "a_b". All comparisons are exact, and a property is visited at most
    // once for a tag. Other kinds are never visited, which lets the visitors treat their default
    // case as patch or wallpaper.
    for (int i = 0; i < m_pTheme->GetMaxProperty(); ++i)
    {
        const CTheme::types kind = m_pTheme->GetPropertyType(i);
        bool reached = false;
        switch (kind)
        {
        case CTheme::TYPE_COLOR_SCHEME:
            reached = m_pTheme->GetColorSchemeTag(i) == tag;
            break;
        case CTheme::TYPE_PATCH:
            reached = m_pTheme->GetSkinID(i) + "_" + m_pTheme->GetPatchTag(i) == tag;
            break;
        case CTheme::TYPE_SKIN_TEXT:
            reached = m_pTheme->GetSkinID(i) + "_" + m_pTheme->GetSkinTag(i) == tag;
            break;
        case CTheme::TYPE_WALLPAPER:
            reached = m_pTheme->GetWallpaperID(i) == tag;
            break;
        default:
            break;
        }
        if (reached)
            visit(i, kind);
    }
}

template <class Visit> void UtzThemeColorizer::ForEachGroupTag(Visit visit) const
{
    for (const PropertyGroup* group = properties_color; group->m_properties; ++group)
        for (const wxString* tag = group->m_properties; *tag != END_OF_ARRAY(); ++tag)
            ForEachReached(*tag, [&](int property, CTheme::types kind) { visit(*tag, property, kind); });
}

wxColour UtzThemeColorizer::PartnerColor(const SmallColorItemArray& colors, const wxString& partner)
{
    if (partner.empty())
        return wxColour();
    // The first item of the name wins. An item named END_OF_ARRAY() ends the search as well, and
    // its own colour is then the result.
    for (const SmallColorItem& item : colors)
        if (item.m_name == partner || item.m_name == END_OF_ARRAY())
            return item.m_color;
    return wxColour();
}

// The result is unset for a position outside the list, a name without partners or a partner that
// is not found; Colorize takes that as leaving the property's colour alone. The shadow and outline
// lookups work the same way.
wxColour UtzThemeColorizer::GetTextColorScheme(const SmallColorItemArray& colors, int position) const
{
    if (position < 0 || position >= static_cast<int>(colors.size()))
        return wxColour();
    const Partners* partners = PartnersOf(colors[position].m_name);
    return partners ? PartnerColor(colors, partners->text) : wxColour();
}

wxColour UtzThemeColorizer::GetShadowColor(const SmallColorItemArray& colors, int position) const
{
    if (position < 0 || position >= static_cast<int>(colors.size()))
        return wxColour();
    const Partners* partners = PartnersOf(colors[position].m_name);
    return partners ? PartnerColor(colors, partners->shadow) : wxColour();
}

wxColour UtzThemeColorizer::GetOutlineColor(const SmallColorItemArray& colors, int position) const
{
    if (position < 0 || position >= static_cast<int>(colors.size()))
        return wxColour();
    const Partners* partners = PartnersOf(colors[position].m_name);
    return partners ? PartnerColor(colors, partners->outline) : wxColour();
}

void UtzThemeColorizer::ColorizeTheme(const SmallColorItemArray& colors)
{
    // Preview workers read the colours under this lock.
    wxMutexLocker lock(m_pTheme->GetMutex());
    // List order matters: where two groups share a tag, the later item overwrites the earlier one.
    for (int p = 0; p < static_cast<int>(colors.size()); ++p)
        Colorize(colors, p);
}

// Applies one item but needs the whole list, because the partner colours come from the other
// items. The position must be inside the list, as it is used unchecked.
void UtzThemeColorizer::Colorize(const SmallColorItemArray& colors, int position)
{
    const wxColour& colour = colors[position].m_color;
    const PropertyGroup* group = FindGroup(colors[position].m_name);
    // An unset colour is no colour to apply.
    if (!group || !colour.IsOk())
        return;
    // A partner that the list lacks leaves that colour of the property as it is.
    const wxColour text = GetTextColorScheme(colors, position);
    const wxColour shadow = GetShadowColor(colors, position);
    const wxColour outline = GetOutlineColor(colors, position);
    for (const wxString* tag = group->m_properties; *tag != END_OF_ARRAY(); ++tag)
    {
        ForEachReached(*tag,
                       [&](int i, CTheme::types kind)
                       {
                           switch (kind)
                           {
                           case CTheme::TYPE_COLOR_SCHEME:
                               // Colour A is the background and colour B the text on it. For a
                               // list with Color1 red and Color4 white, a property of the Color1
                               // group gets A red and B white; without Color4, B keeps its old
                               // value.
                               m_pTheme->SetColorA(i, colour);
                               if (text.IsOk())
                                   m_pTheme->SetColorB(i, text);
                               break;
                           case CTheme::TYPE_SKIN_TEXT:
                               m_pTheme->SetTextColor(i, colour);
                               if (shadow.IsOk())
                                   m_pTheme->SetShadowColor(i, shadow);
                               if (outline.IsOk())
                                   m_pTheme->SetOutlineColor(i, outline);
                               break;
                           default:
                               // An image the property has stays and keeps being shown.
                               m_pTheme->SetFlagUseColorIfNoImageIsImported(i, true);
                               m_pTheme->SetColorToUseIfNoImageIsImported(i, colour);
                               break;
                           }
                       });
    }
}

void UtzThemeColorizer::SaveThemeColors()
{
    wxMutexLocker lock(m_pTheme->GetMutex());
    ForEachGroupTag(
        [this](const wxString& tag, int i, CTheme::types kind)
        {
            switch (kind)
            {
            case CTheme::TYPE_COLOR_SCHEME:
                // Every colour that Colorize may change is saved, the partner colours included, so
                // a reset can undo a colouring whichever partners it found.
                m_pState->SetColor(UtzStateKey("bg:", tag, i), m_pTheme->GetColorA(i));
                m_pState->SetColor(UtzStateKey("text:", tag, i), m_pTheme->GetColorB(i));
                break;
            case CTheme::TYPE_SKIN_TEXT:
                m_pState->SetColor(UtzStateKey("", tag, i), m_pTheme->GetTextColor(i));
                m_pState->SetColor(UtzStateKey("shadow:", tag, i), m_pTheme->GetShadowColor(i));
                m_pState->SetColor(UtzStateKey("outline:", tag, i), m_pTheme->GetOutlineColor(i));
                break;
            default:
                // The colour and the flag share one key, which works because the state keeps them
                // in different maps.
                m_pState->SetColor(UtzStateKey("", tag, i), m_pTheme->GetColorToUseIfNoImageIsImported(i));
                m_pState->SetBoolean(UtzStateKey("", tag, i),
                                     m_pTheme->GetFlagUseColorIfNoImageIsImported(i));
                break;
            }
        });
}

void UtzThemeColorizer::ResetThemeColors()
{
    wxMutexLocker lock(m_pTheme->GetMutex());
    // Takes the same walk with the same keys as the saving, so each case has to mirror its
    // counterpart there. Images are not touched: one made by ApplyChangesPermanent stays after a
    // reset.
    ForEachGroupTag(
        [this](const wxString& tag, int i, CTheme::types kind)
        {
            switch (kind)
            {
            case CTheme::TYPE_COLOR_SCHEME:
                m_pTheme->SetColorA(i, UtzSettable(m_pState->GetColor(UtzStateKey("bg:", tag, i))));
                m_pTheme->SetColorB(i, UtzSettable(m_pState->GetColor(UtzStateKey("text:", tag, i))));
                break;
            case CTheme::TYPE_SKIN_TEXT:
                m_pTheme->SetTextColor(i, UtzSettable(m_pState->GetColor(UtzStateKey("", tag, i))));
                m_pTheme->SetShadowColor(i, UtzSettable(m_pState->GetColor(UtzStateKey("shadow:", tag, i))));
                m_pTheme->SetOutlineColor(i,
                                          UtzSettable(m_pState->GetColor(UtzStateKey("outline:", tag, i))));
                break;
            default:
                // Without an earlier save the flag reads as false, which turns the provisional
                // colour off, and the colour below becomes black.
                m_pTheme->SetFlagUseColorIfNoImageIsImported(i,
                                                             m_pState->GetBoolean(UtzStateKey("", tag, i)));
                m_pTheme->SetColorToUseIfNoImageIsImported(
                    i, UtzSettable(m_pState->GetColor(UtzStateKey("", tag, i))));
                break;
            }
        });
}

void UtzThemeColorizer::ApplyChangesPermanent()
{
    wxMutexLocker lock(m_pTheme->GetMutex());
    ForEachGroupTag(
        [this](const wxString& tag, int i, CTheme::types kind)
        {
            // Colour schemes and skin texts already hold their new colours as real values, so
            // nothing is left to do for them.
            if (kind != CTheme::TYPE_PATCH && kind != CTheme::TYPE_WALLPAPER)
                return;
            // Has to come before the two restoring calls, because the image is made from the
            // provisional flag and colour that they replace. In the other order the picture would
            // get the colour from before the colouring, or would not be made. The tag becomes part
            // of the file name, so "a_b" gives "TG_a_b.png".
            MakeColorImage(i, wxString::Format("TG_%s.png", tag));
            m_pTheme->SetFlagUseColorIfNoImageIsImported(i, m_pState->GetBoolean(UtzStateKey("", tag, i)));
            m_pTheme->SetColorToUseIfNoImageIsImported(
                i, UtzSettable(m_pState->GetColor(UtzStateKey("", tag, i))));
        });
}

void UtzThemeColorizer::CreateColorImage(int index, const wxString& name)
{
    // The lock is taken here and not in MakeColorImage, which ApplyChangesPermanent calls
    // repeatedly while it already holds the lock.
    wxMutexLocker lock(m_pTheme->GetMutex());
    MakeColorImage(index, name);
}

void UtzThemeColorizer::MakeColorImage(int index, const wxString& name)
{
    // A property that has an image keeps it. This also makes a second visit harmless when a tag
    // stands in two groups.
    if (m_pTheme->GetImageFile(index) || !m_pTheme->GetFlagUseColorIfNoImageIsImported(index))
        return;
    // An image cannot be created without a positive width and height, so such a property gets
    // none.
    const wxSize size = m_pTheme->GetImageSize(index);
    if (size.GetWidth() <= 0 || size.GetHeight() <= 0)
        return;
    const wxColour colour = m_pTheme->GetColorToUseIfNoImageIsImported(index);
    wxImage image(size);
    // Fills the whole area with the one colour.
    image.SetRGB(wxRect(size), colour.Red(), colour.Green(), colour.Blue());

    // Saving as PNG fails without a registered handler. wxImage takes ownership of the handler,
    // and the check keeps a second one from being added on the next call.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryOutputStream png;
    // A failure leaves the property without an image; nothing has been changed in it up to here.
    if (!image.SaveFile(png, wxBITMAP_TYPE_PNG))
        return;
    // Reads the encoded bytes back from memory, so the picture goes through the theme's ordinary
    // import without a temporary file on disk. The name is passed along only as the file name for
    // the import.
    wxMemoryInputStream bytes(png);
    CInputStream stream(bytes);
    // A null result means that the import failed, and the property is then left without an image.
    if (const CImageFile* file = m_pTheme->ImportImageFile(stream, wxFileName(name), wxDefaultSize))
        m_pTheme->SetImageFile(index, file, false);
}
