/*
 * Maps a property kind to the panels that show it, through two parallel chains of kind tests: one
 * counts the panels of a slot, the other makes them. CPropertiesPanel reserves its list from the
 * count and then fills it through the creation functions, so a kind added to one chain belongs in
 * the other as well. Skin patches and skin texts yield nothing per slot;
 * CreateScreenWidePropertyPanel makes one panel for all of a screen's properties of such a kind.
 */
#include "editors/properties/PropertyPanelKinds.h"

#include "editors/properties/ColorPropertyPanel.h"
#include "editors/properties/ImagePropertyPanel.h"
#include "editors/properties/PlaceholderPropertyPanel.h"
#include "editors/properties/PropertiesPanel.h"
#include "editors/properties/SkinPatchPropertyPanel.h"
#include "editors/properties/SkinTextPropertyPanel.h"
#include "editors/properties/SoundPropertyPanel.h"
#include "editors/properties/StringPropertyPanel.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "theme/Theme.h"

#include <memory>

namespace
{
// Titles of the screen-wide panels: "Skin Patches" and "Skin Texts".

bool IsSingleColorKind(int kind)
{
    return kind == CTheme::TYPE_COLOR || kind == CTheme::TYPE_CON_COLOR ||
           kind == CTheme::TYPE_CON_CON_COLOR || kind == CTheme::TYPE_SLAVE_COLOR ||
           kind == CTheme::TYPE_ILLUMINATION_COLOR;
}

bool IsColorPairKind(int kind)
{
    return kind == CTheme::TYPE_COLOR_PAIR || kind == CTheme::TYPE_COLOR_SCHEME ||
           kind == CTheme::TYPE_CON_COLOR_PAIR || kind == CTheme::TYPE_CON_CON_COLOR_PAIR ||
           kind == CTheme::TYPE_SYSTEM_COLOR;
}

// Active wallpaper is listed here but not among the kinds IsColorReferencedInImage looks at, so a
// colour named by an active wallpaper alone keeps its own panel.
bool IsImageWithColorKind(int kind)
{
    return kind == CTheme::TYPE_ICON || kind == CTheme::TYPE_IMAGE || kind == CTheme::TYPE_SCREEN_SAVER ||
           kind == CTheme::TYPE_SHORTCUT || kind == CTheme::TYPE_WALLPAPER ||
           kind == CTheme::TYPE_ACTIVE_WALLPAPER;
}
} // namespace

int CountSlotPropertyPanels(const CTheme& theme, int screen, int slot)
{
    // Example: a screen with an author, a colour pair, an icon and a single colour which that icon
    // names counts 1 + 2 + 1 + 0 = 4.
    const int kind = theme.GetPropertyType(screen, slot);
    if (IsSingleColorKind(kind))
        return CPropertiesPanel::IsColorReferencedInImage(theme, screen, slot) ? 0 : 1;
    if (IsColorPairKind(kind) || kind == CTheme::TYPE_UTZ_PREVIEW)
        return 2;
    if (kind == CTheme::TYPE_AUTHOR || IsImageWithColorKind(kind) || kind == CTheme::TYPE_MBM_BMP ||
        kind == CTheme::TYPE_SOUND)
        return 1;
    // Reached by the screen-wide kinds and by kinds without a panel; creation adds nothing for
    // them either.
    return 0;
}

void CreateSlotPropertyPanels(wxWindow* parent, CTheme* theme, int screen, int slot,
                              std::vector<wxWindow*>& panels)
{
    // The kind chooses the panel, but the panel itself is bound to the flat index, since it knows
    // nothing of screens and slots.
    const int kind = theme->GetPropertyType(screen, slot);
    const int index = theme->GetPropertyIndex(screen, slot);
    if (kind == CTheme::TYPE_AUTHOR)
    {
        panels.push_back(new CAuthorPropertyPanel(parent, theme, index));
    }
    else if (IsSingleColorKind(kind))
    {
        // The image panel of the image that names this colour shows it.
        if (!CPropertiesPanel::IsColorReferencedInImage(*theme, screen, slot))
            panels.push_back(new CColorPropertyPanel(parent, theme, index, CColorPropertyPanel::PART_SINGLE));
    }
    else if (IsColorPairKind(kind))
    {
        // B is made first, so keyboard focus reaches B before A; the list puts A first.
        wxWindow* colorB = new CColorPropertyPanel(parent, theme, index, CColorPropertyPanel::PART_B);
        wxWindow* colorA = new CColorPropertyPanel(parent, theme, index, CColorPropertyPanel::PART_A);
        panels.push_back(colorA);
        panels.push_back(colorB);
    }
    else if (IsImageWithColorKind(kind))
    {
        panels.push_back(CreateImagePropertyPanel(parent, theme, index, theme->GetImageColorProperty(index)));
    }
    else if (kind == CTheme::TYPE_MBM_BMP)
    {
        // -1 stands for no colour property, so the image panel gets no colour to show.
        panels.push_back(CreateImagePropertyPanel(parent, theme, index, -1));
    }
    else if (kind == CTheme::TYPE_SOUND)
    {
        panels.push_back(CreateSoundPropertyPanel(parent, theme, index));
    }
    else if (kind == CTheme::TYPE_UTZ_PREVIEW)
    {
        // Both panels are bound to the same flat index: one shows the text and the other the
        // picture of a single property.
        panels.push_back(new CPreviewTextPropertyPanel(parent, theme, index));
        panels.push_back(CreateImagePropertyPanel(parent, theme, index, -1));
    }
}

wxWindow* CreateScreenWidePropertyPanel(wxWindow* parent, CTheme* theme, int kind, int* indexes, int count)
{
    // Each kind other than TYPE_PATCH falls through to the skin text panel, so a caller has to
    // keep to the two screen-wide kinds.
    if (kind == CTheme::TYPE_PATCH)
        return CreateSkinPatchPropertyPanel(parent, theme, indexes, count,
                                            GetTextString(TextId::SKIN_PATCHES));
    return new CSkinTextPropertyPanel(parent, theme, indexes, count, GetTextString(TextId::SKIN_TEXTS_TITLE));
}

// The image property panel.
wxWindow* CreateImagePropertyPanel(wxWindow* parent, CTheme* theme, int index, int colorProperty)
{
    return new CImagePropertyPanel(parent, theme, index, colorProperty);
}

// The sound property panel.
wxWindow* CreateSoundPropertyPanel(wxWindow* parent, CTheme* theme, int index)
{
    return new CSoundPropertyPanel(parent, theme, index);
}

// The skin patch property panel.
wxWindow* CreateSkinPatchPropertyPanel(wxWindow* parent, CTheme* theme, int* indexes, int count,
                                       const wxString& title)
{
    return new CSkinPatchPropertyPanel(parent, theme, indexes, count, title);
}
