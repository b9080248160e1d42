/*
 * Lists the styles a phone model offers, reads style files and swaps the document's current style.
 * GetStyleChoices fixes the order of the choices, and an index into that list is what the other
 * functions and the style page pass around. The current style is the raw pointer
 * CDocumentSettings::m_pScalableTheme, which owns its object; ReplaceCurrentStyle takes it over
 * and sets it anew.
 */
#include "editors/StyleChoices.h"

#include "editors/ModelFlags.h"
#include "formats/CabFile.h"
#include "formats/ScalableTheme.h"
#include "formats/StyleImage.h"
#include "foundation/Exception.h"
#include "theme/DocumentSettings.h"

#include <algorithm>

std::vector<StyleChoice> GetStyleChoices(unsigned int modelFlags)
{
    // This list has no NONE entry, so index 0 is a shipped style with a file name. CStylePanel
    // relies on that when it reads the first choice's file for a new theme.
    if (modelFlags & ModelFlags::WINDOWS_MOBILE)
    {
        return {{StyleChoice::SHIPPED, wxS("ZORV"), CCabFile::SHIPPED_STYLE_FILES[0]},
                {StyleChoice::SHIPPED, wxS("Simple"), CCabFile::SHIPPED_STYLE_FILES[1]},
                {StyleChoice::CUSTOM, wxS("Custom"), wxString()}};
    }
    if (modelFlags & ModelFlags::S60)
    {
        return {{StyleChoice::NONE, wxS("None"), wxString()},
                {StyleChoice::SHIPPED, wxS("Multi"), wxS("S60_multi.sets")},
                {StyleChoice::SHIPPED, wxS("Rounded"), wxS("S60_rounded.sets")},
                {StyleChoice::CUSTOM, wxS("Custom"), wxString()}};
    }
    return {{StyleChoice::NONE, wxS("None"), wxString()},
            {StyleChoice::SHIPPED, wxS("Multi"), wxS("pallin_multi.sets")},
            {StyleChoice::SHIPPED, wxS("Rounded"), wxS("pallin_rounded.sets")},
            {StyleChoice::SHIPPED, wxS("Tech"), wxS("pallin_tech.sets")},
            {StyleChoice::CUSTOM, wxS("Custom"), wxString()}};
}

std::unique_ptr<CScalableTheme> ReadStyle(const wxString& path)
{
    try
    {
        return std::make_unique<CScalableTheme>(path);
    }
    catch (CException* raised)
    {
        // A damaged style file is a style that did not load; the page says nothing of it.
        std::unique_ptr<CException> owned(raised);
        return nullptr;
    }
}

namespace
{
// Whether the picture is one of the theme's wallpapers, which are the user's own whatever the style.
bool IsWallpaper(const CScalableTheme::CStyleImage& picture)
{
    // A picture without tags counts as a wallpaper too, since all_of holds for an empty list. One
    // that has a further tag besides the wallpaper ones belongs to the style.
    const auto& tags = picture.GetTags();
    return std::all_of(tags.begin(), tags.end(),
                       [](const wxString& tag)
                       { return tag == CCabFile::BACKGROUND_TAG || tag == CCabFile::STANDBY_TAG; });
}
} // namespace

int FindShippedChoiceOfCabinet(const std::vector<StyleChoice>& choices, const CScalableTheme& read)
{
    std::vector<const CScalableTheme::CStyleImage*> styled;
    for (const auto& picture : read.GetImages())
        if (!IsWallpaper(*picture))
            styled.push_back(picture.get());
    // Without this test the all_of below would hold for an empty list, and the first shipped set
    // that loads would be taken as the match.
    if (styled.empty())
        return -1;
    for (size_t i = 0; i < choices.size(); ++i)
    {
        if (choices[i].kind != StyleChoice::SHIPPED)
            continue;
        const std::unique_ptr<CScalableTheme> shipped = ReadStyle(GetDataFolder() + choices[i].fileName);
        if (!shipped || !shipped->IsLoaded())
            continue;
        const auto& images = shipped->GetImages();
        // The match goes one way: each styled picture must be in the shipped set, but the set may
        // hold more. A theme with 12 styled pictures of which a set has 11 does not match it.
        const bool allShipped = std::all_of(
            styled.begin(), styled.end(),
            [&](const CScalableTheme::CStyleImage* picture)
            {
                return std::any_of(images.begin(), images.end(),
                                   [&](const auto& own)
                                   { return CCabFile::GetStyleMemberName(*own) == picture->GetName(); });
            });
        if (allShipped)
            return static_cast<int>(i);
    }
    return -1;
}

void ReplaceCurrentStyle(CTheme* theme, std::unique_ptr<CScalableTheme> style)
{
    std::unique_ptr<CScalableTheme> old(CDocumentSettings::m_pScalableTheme);
    // The static pointer is cleared because old deletes the style on return, and a null style
    // would otherwise leave it dangling.
    CDocumentSettings::m_pScalableTheme = nullptr;
    if (old)
        old->Remove(theme);
    if (style)
    {
        // The new style goes on after the old one is off, so Remove never works on a theme that
        // already holds the new pictures.
        CDocumentSettings::m_pScalableTheme = style.release();
        CDocumentSettings::m_pScalableTheme->Apply(theme);
    }
}
