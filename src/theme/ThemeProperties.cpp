// Typed access to the theme's property values by index.
#include "theme/NoText.h"
#include "theme/ThemeKinds.h"
#include "theme/ThemeServices.h"

#include <algorithm>

using namespace ThemeKinds;
using P = CTheme::CProperty;

namespace
{
// Reads and writes the values inside properties, chosen by index. Each typed getter or setter asks
// Value for the data, naming the kinds it accepts; if that gives null, a getter returns a neutral
// default and a setter changes nothing. Colours are stored as tagwxRGBQUAD and converted by
// ToColour and Store, while illumination colours pass through the percentage helpers. Setting a
// colour of a contrast-checked kind also runs RecheckContrast on the conflict flag, which the
// GetConflict functions read later. MBM files go one step further and call the theme services.
const wxSize NO_SIZE(0, 0);
// An invalid wxColour, kept as a constant so that GetImageColorizationColor can return a reference
// when there is no value.
const wxColour NO_COLOUR;

wxColour ToColour(const tagwxRGBQUAD& quad)
{
    return wxColour(quad.red, quad.green, quad.blue);
}

// Red, green and blue of the colour; the fourth byte stays.
void Store(tagwxRGBQUAD& quad, const wxColour& colour)
{
    quad.red = colour.Red();
    quad.green = colour.Green();
    quad.blue = colour.Blue();
}

// A percentage 0 to 100 as a channel value 0 to 255, rounded down.
unsigned char FromPercent(int percent)
{
    return static_cast<unsigned char>(std::clamp(percent, 0, 100) * 255 / 100);
}

// The inverse of FromPercent for whole percentages.
int ToPercent(unsigned char value)
{
    // Adding 127, about half of 255, rounds to nearest and makes up for the rounding down in
    // FromPercent. 50 percent is stored as 127, and (12700 + 127) / 255 gives 50 again; without
    // the addition it would come back as 49.
    return (value * 100 + 127) / 255;
}
} // namespace

void CTheme::SetPropertyEnabled(bool enable, int index)
{
    if (CProperty* property = GetPropertyAt(index))
        property->m_bEnabled = enable;
}

bool CTheme::GetPropertyIsEnabled(int index) const
{
    const CProperty* property = GetPropertyAt(index);
    return property && property->m_bEnabled;
}

// Properties from m_nFamilyStart onwards count as family, and a negative start means there are
// none. With a start of 40, index 39 gives false and 40 gives true.
bool CTheme::GetPropertyIsFromFamily(int index) const
{
    return m_nFamilyStart >= 0 && index >= m_nFamilyStart;
}

CTheme::types CTheme::GetPropertyType(int index) const
{
    const CProperty* property = GetPropertyAt(index);
    return property ? property->m_type : TYPE_NONE;
}

// Resolves the slot through GetPropertyIndex first, so a screen or slot that does not exist gives
// TYPE_NONE.
CTheme::types CTheme::GetPropertyType(int screen, int slot) const
{
    const int index = GetPropertyIndex(screen, slot);
    return index >= 0 ? GetPropertyType(index) : TYPE_NONE;
}

bool CTheme::PropertySupportColorReduction(int index) const
{
    return In(GetPropertyType(index), COLOR_REDUCTION);
}

wxColour CTheme::GetColor(int index) const
{
    const auto* value = Value<P::CColor>(index, SINGLE_COLOR);
    return value ? ToColour(value->m_color) : wxColour();
}

// Returns true where there is nothing to check: for an invalid colour, for a property without a
// single colour and for a kind without a contrast check. Otherwise the answer is that of
// RecheckContrast.
bool CTheme::SetColor(int index, const wxColour& colour)
{
    wxCHECK_MSG(colour.IsOk(), true, "no colour");
    auto* value = Value<P::CColor>(index, SINGLE_COLOR);
    if (!value)
        return true;
    // The colour is stored before the contrast check, so that the check can see the new value.
    Store(value->m_color, colour);
    if (!In(GetPropertyType(index), CON_COLOR))
        return true;
    // Only kinds in CON_COLOR store a CConColor with the m_bConflict flag, so the kind test above
    // has to precede this cast. The flag's address tells RecheckContrast which colour was changed.
    return RecheckContrast(&static_cast<P::CConColor*>(value)->m_bConflict);
}

wxColour CTheme::GetColorA(int index) const
{
    const auto* value = Value<P::CColorAB>(index, TWO_COLORS);
    return value ? ToColour(value->m_colorA) : wxColour();
}

// Follows the steps of SetColor for the first colour of a pair, with a conflict flag of its own,
// and also enables the property.
bool CTheme::SetColorA(int index, const wxColour& colour)
{
    wxCHECK_MSG(colour.IsOk(), true, "no colour");
    auto* value = Value<P::CColorAB>(index, TWO_COLORS);
    if (!value)
        return true;
    // Choosing a colour of a pair switches the property on, which SetColor does not do for a
    // single colour. The direct access relies on Value having found data at this index.
    m_properties[index].m_bEnabled = true;
    Store(value->m_colorA, colour);
    if (!In(GetPropertyType(index), CON_COLOR_PAIR))
        return true;
    return RecheckContrast(&static_cast<P::CConColorPair*>(value)->m_bConflictA);
}

wxColour CTheme::GetColorB(int index) const
{
    const auto* value = Value<P::CColorAB>(index, TWO_COLORS);
    return value ? ToColour(value->m_colorB) : wxColour();
}

// Mirrors SetColorA for the second colour. The two flags are separate because either colour of a
// pair can be in conflict without the other.
bool CTheme::SetColorB(int index, const wxColour& colour)
{
    wxCHECK_MSG(colour.IsOk(), true, "no colour");
    auto* value = Value<P::CColorAB>(index, TWO_COLORS);
    if (!value)
        return true;
    m_properties[index].m_bEnabled = true;
    Store(value->m_colorB, colour);
    if (!In(GetPropertyType(index), CON_COLOR_PAIR))
        return true;
    return RecheckContrast(&static_cast<P::CConColorPair*>(value)->m_bConflictB);
}

// The property holds no colour of its own but points to its master's, so a change to the master
// shows here at once. Without a master the result is an invalid colour.
wxColour CTheme::GetColorS(int index) const
{
    const auto* value = Value<P::CSlaveColor>(index, SLAVE_COLOR);
    return value && value->m_pMasterColor ? ToColour(*value->m_pMasterColor) : wxColour();
}

// The channels of the returned colour are percentages from 0 to 100, not the usual 0 to 255, so it
// is not meant for drawing. A stored 255 comes back as 100.
wxColour CTheme::GetIlluminationColor(int index) const
{
    const auto* value = Value<P::CColor>(index, ILLUMINATION_COLOR);
    if (!value)
        return wxColour();
    const tagwxRGBQUAD& c = value->m_color;
    return wxColour(ToPercent(c.red), ToPercent(c.green), ToPercent(c.blue));
}

// Expects the percentages that GetIlluminationColor returns. A channel above 100 is limited to 100
// and stored as 255.
void CTheme::SetIlluminationColor(int index, const wxColour& percentages)
{
    wxCHECK_RET(percentages.IsOk(), "no colour");
    if (auto* value = Value<P::CColor>(index, ILLUMINATION_COLOR))
    {
        value->m_color.red = FromPercent(percentages.Red());
        value->m_color.green = FromPercent(percentages.Green());
        value->m_color.blue = FromPercent(percentages.Blue());
    }
}

wxColour CTheme::GetTextColor(int index) const
{
    const auto* value = Value<P::CSkinText>(index, SKIN_TEXT);
    return value ? ToColour(value->m_textColor) : wxColour();
}

void CTheme::SetTextColor(int index, const wxColour& colour)
{
    wxCHECK_RET(colour.IsOk(), "no colour");
    if (auto* value = Value<P::CSkinText>(index, SKIN_TEXT))
        Store(value->m_textColor, colour);
}

wxColour CTheme::GetShadowColor(int index) const
{
    const auto* value = Value<P::CSkinText>(index, SKIN_TEXT);
    return value ? ToColour(value->m_shadowColor) : wxColour();
}

void CTheme::SetShadowColor(int index, const wxColour& colour)
{
    wxCHECK_RET(colour.IsOk(), "no colour");
    if (auto* value = Value<P::CSkinText>(index, SKIN_TEXT))
        Store(value->m_shadowColor, colour);
}

wxColour CTheme::GetOutlineColor(int index) const
{
    const auto* value = Value<P::CSkinText>(index, SKIN_TEXT);
    return value ? ToColour(value->m_outlineColor) : wxColour();
}

void CTheme::SetOutlineColor(int index, const wxColour& colour)
{
    wxCHECK_RET(colour.IsOk(), "no colour");
    if (auto* value = Value<P::CSkinText>(index, SKIN_TEXT))
        Store(value->m_outlineColor, colour);
}

wxColour CTheme::GetColorToUseIfNoImageIsImported(int index) const
{
    const auto* value = Value<P::CFileImage>(index, IMAGE_VALUE);
    return value ? ToColour(value->m_colorIfNoImage) : wxColour();
}

void CTheme::SetColorToUseIfNoImageIsImported(int index, const wxColour& colour)
{
    wxCHECK_RET(colour.IsOk(), "no colour");
    if (auto* value = Value<P::CFileImage>(index, IMAGE_VALUE))
    {
        Store(value->m_colorIfNoImage, colour);
        // Store leaves the fourth byte alone, so the alpha is set here to make the replacement
        // colour opaque.
        value->m_colorIfNoImage.alpha = 255;
    }
}

const wxColour& CTheme::GetImageColorizationColor(int index) const
{
    const auto* value = Value<P::CFileImage>(index, IMAGE_VALUE);
    return value ? value->m_colorizationColor : NO_COLOUR;
}

// There is no validity check here, unlike in the other colour setters, so an invalid colour can be
// stored and is then handed back by the getter.
void CTheme::SetImageColorizationColor(int index, const wxColour& colour)
{
    if (auto* value = Value<P::CFileImage>(index, IMAGE_VALUE))
        value->m_colorizationColor = colour;
}

bool CTheme::GetConflict(int index) const
{
    const auto* value = Value<P::CConColor>(index, CON_COLOR);
    return value && value->m_bConflict;
}

bool CTheme::GetConflictA(int index) const
{
    const auto* value = Value<P::CConColorPair>(index, CON_COLOR_PAIR);
    return value && value->m_bConflictA;
}

bool CTheme::GetConflictB(int index) const
{
    const auto* value = Value<P::CConColorPair>(index, CON_COLOR_PAIR);
    return value && value->m_bConflictB;
}

// Gives null both for a property that takes no image and for one that has none at the moment.
const CImageFile* CTheme::GetImageFile(int index) const
{
    if (index < 0 || index >= GetMaxProperty())
        return nullptr;
    const auto* value = Value<P::CFileImage>(index, IMAGE_VALUE);
    return value ? value->m_pFile : nullptr;
}

// Replaces only the pointer and the colorize flag. The former file is not released, so a caller
// that wants to drop it must fetch it beforehand, as ImportResources does.
void CTheme::SetImageFile(int index, const CImageFile* file, bool colorize)
{
    if (auto* value = Value<P::CFileImage>(index, IMAGE_VALUE))
    {
        value->m_pFile = file;
        value->m_bColorize = colorize;
    }
}

void CTheme::SetColorization(int index, bool colorize)
{
    if (auto* value = Value<P::CFileImage>(index, IMAGE_VALUE))
        value->m_bColorize = colorize;
}

bool CTheme::GetColorization(int index) const
{
    const auto* value = Value<P::CFileImage>(index, IMAGE_VALUE);
    return value && value->m_bColorize;
}

// The reference points into the property's value or to NO_SIZE, whose zero sides ExportResources
// takes as a sign to skip the property.
const wxSize& CTheme::GetImageSize(int index) const
{
    const auto* value = Value<P::CFileImage>(index, IMAGE_VALUE);
    return value ? value->m_size : NO_SIZE;
}

bool CTheme::GetCheckImageSize(int index) const
{
    // Only images, wallpapers and the preview picture carry the flag; other image kinds are never checked.
    const CProperty* property = GetPropertyAt(index);
    if (!property || !property->m_pData)
        return false;
    switch (property->m_type)
    {
    // These three kinds share the class CImage, so one cast serves them all. The flag is a
    // separate member in each class, which is why a cast to a common base would not reach it.
    case TYPE_ICON:
    case TYPE_IMAGE:
    case TYPE_ACTIVE_WALLPAPER:
        return static_cast<const P::CImage*>(property->m_pData.get())->m_bCheckSize;
    case TYPE_WALLPAPER:
        return static_cast<const P::CWallpaper*>(property->m_pData.get())->m_bCheckSize;
    case TYPE_UTZ_PREVIEW:
        return static_cast<const P::CUtzPreview*>(property->m_pData.get())->m_bCheckSize;
    default:
        return false;
    }
}

const wxString& CTheme::GetImageFilter(int index) const
{
    const auto* value = Value<P::CFileImage>(index, IMAGE_VALUE);
    return value ? value->m_filter : NO_TEXT;
}

// The index of another property, or -1 if this one has no image value.
int CTheme::GetImageColorProperty(int index) const
{
    const auto* value = Value<P::CFileImage>(index, IMAGE_VALUE);
    return value ? value->m_nColorProperty : -1;
}

int CTheme::GetImageColorProperty(int screen, int slot) const
{
    const int index = GetPropertyIndex(screen, slot);
    return index >= 0 ? GetImageColorProperty(index) : -1;
}

bool CTheme::GetFlagUseColorIfNoImageIsImported(int index) const
{
    const auto* value = Value<P::CFileImage>(index, IMAGE_VALUE);
    return value && value->m_bUseColorIfNoImage;
}

void CTheme::SetFlagUseColorIfNoImageIsImported(int index, bool use)
{
    if (auto* value = Value<P::CFileImage>(index, IMAGE_VALUE))
        value->m_bUseColorIfNoImage = use;
}

// PATCH_DRAW_NORMAL is also the answer for a property that is no patch, so the result does not
// tell the two cases apart.
PatchDrawmode CTheme::GetDrawMode(int index) const
{
    const auto* value = Value<P::CPatch>(index, PATCH);
    return value ? value->m_drawMode : PATCH_DRAW_NORMAL;
}

void CTheme::SetDrawMode(int index, PatchDrawmode mode)
{
    if (auto* value = Value<P::CPatch>(index, PATCH))
        value->m_drawMode = mode;
}

int CTheme::GetLeftMargin(int index) const
{
    const auto* value = Value<P::CPatch>(index, PATCH);
    return value ? value->m_nLeftMargin : 0;
}

void CTheme::SetLeftMargin(int index, int margin)
{
    if (auto* value = Value<P::CPatch>(index, PATCH))
        value->m_nLeftMargin = margin;
}

int CTheme::GetRightMargin(int index) const
{
    const auto* value = Value<P::CPatch>(index, PATCH);
    return value ? value->m_nRightMargin : 0;
}

void CTheme::SetRightMargin(int index, int margin)
{
    if (auto* value = Value<P::CPatch>(index, PATCH))
        value->m_nRightMargin = margin;
}

int CTheme::GetTopMargin(int index) const
{
    const auto* value = Value<P::CPatch>(index, PATCH);
    return value ? value->m_nTopMargin : 0;
}

void CTheme::SetTopMargin(int index, int margin)
{
    if (auto* value = Value<P::CPatch>(index, PATCH))
        value->m_nTopMargin = margin;
}

int CTheme::GetBottomMargin(int index) const
{
    const auto* value = Value<P::CPatch>(index, PATCH);
    return value ? value->m_nBottomMargin : 0;
}

void CTheme::SetBottomMargin(int index, int margin)
{
    if (auto* value = Value<P::CPatch>(index, PATCH))
        value->m_nBottomMargin = margin;
}

int CTheme::GetTextStyle(int index) const
{
    const auto* value = Value<P::CSkinText>(index, SKIN_TEXT);
    return value ? value->m_nTextStyle : 0;
}

void CTheme::SetTextStyle(int index, int style)
{
    if (auto* value = Value<P::CSkinText>(index, SKIN_TEXT))
        value->m_nTextStyle = static_cast<unsigned char>(style);
}

const wxString& CTheme::GetAuthorValue(int index) const
{
    const auto* value = Value<P::CAuthor>(index, AUTHOR);
    return value ? value->m_value : NO_TEXT;
}

void CTheme::SetAuthorValue(int index, const wxString& text)
{
    if (auto* value = Value<P::CAuthor>(index, AUTHOR))
        value->m_value = text;
}

const wxString& CTheme::GetPreviewText(int index) const
{
    const auto* value = Value<P::CUtzPreview>(index, UTZ_PREVIEW);
    return value ? value->m_previewText : NO_TEXT;
}

void CTheme::SetPreviewText(int index, const wxString& text)
{
    if (auto* value = Value<P::CUtzPreview>(index, UTZ_PREVIEW))
        value->m_previewText = text;
}

const CMemoryFile* CTheme::GetSoundFile(int index) const
{
    const auto* value = Value<P::CSound>(index, SOUND);
    return value ? value->m_pFile : nullptr;
}

void CTheme::SetSoundFile(int index, const CMemoryFile* file)
{
    if (auto* value = Value<P::CSound>(index, SOUND))
        value->m_pFile = file;
}

// MBM bitmaps are reached through CMbmbmp and the MBM_BMP kinds, separately from the IMAGE_VALUE
// kinds that GetImageFile accepts.
const CImageFile* CTheme::GetBmpFile(int index) const
{
    const auto* value = Value<P::CMbmbmp>(index, MBM_BMP);
    return value ? value->m_pFile : nullptr;
}

void CTheme::SetBmpFile(int index, const CImageFile* file)
{
    if (auto* value = Value<P::CMbmbmp>(index, MBM_BMP))
        value->m_pFile = file;
}

const CMemoryFile* CTheme::GetMbmFile(int index) const
{
    const auto* value = Value<P::CMbm>(index, MBM);
    return value ? value->m_pFile : nullptr;
}

// Storing a file also starts its extraction, so this does more than the other file setters. For a
// property that is no MBM neither step happens.
void CTheme::SetMbmFile(int index, const CMemoryFile* file)
{
    auto* value = Value<P::CMbm>(index, MBM);
    if (!value)
        return;
    value->m_pFile = file;
    // ExtractMbm gets the theme and the index but not the file, so the file has to be stored
    // first.
    GetThemeServices().ExtractMbm(*this, index);
}

// Passes on the text returned by the service. An index without an MBM value gives an empty text,
// and the service is not called.
wxString CTheme::UpdateMBM(int index, bool showMessages)
{
    if (!Value<P::CMbm>(index, MBM))
        return wxString();
    return GetThemeServices().UpdateMbm(*this, index, showMessages);
}
