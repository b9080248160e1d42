// The property values of a new theme, made from the phone database's records, and the links between them.
#include "foundation/TextIds.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeBuilding.h"
#include "theme/ThemeKinds.h"

#include <wx/log.h>

using P = CTheme::CProperty;
using Phones::Word;

namespace
{
// What a transparent patch accepts for import: the formats of the other patches.
const unsigned int TRANSPARENT_PATCH_FORMATS = 0x67;

// A colour word: red in bits 0-7, green 8-15, blue 16-23, alpha 24-31.
tagwxRGBQUAD Quad(const Word& word)
{
    // The initialiser runs blue, green, red, alpha, the reverse of the word's low three bytes. For
    // 0x80FF2010 it gives {0xFF, 0x20, 0x10, 0x80}: blue 255, green 32, red 16, alpha 128.
    const uint32_t c = word.u;
    return tagwxRGBQUAD{static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                        static_cast<unsigned char>(c), static_cast<unsigned char>(c >> 24)};
}

// Set means exactly 1: a word of 3 reads as false here, although its lowest bit is set.
bool Flag(const Word& word)
{
    return word.u == 1;
}

// Keeps the low 8 bits, so 0x0102 gives 2.
unsigned char Byte(const Word& word)
{
    return static_cast<unsigned char>(word.u & 0xff);
}

// Reads the unsigned word as a signed number, so 0xFFFFFFFF comes out as -1.
int Int(const Word& word)
{
    return static_cast<int32_t>(word.u);
}

// Only the low 16 bits select formats; whatever stands above them in the word is dropped.
wxString Filter(const Word& word)
{
    return CPhoneModels::GetFilterString(word.u & 0xffff);
}

wxString TextOf(const Word& word)
{
    return ThemeBuilding::Text(word.text);
}

// The image kinds all keep width in word 3 and height in word 4, which is why one helper serves
// them.
wxSize Size(const Phones::CProperty& record)
{
    return wxSize(Int(record.W(3)), Int(record.W(4)));
}

// The filter is passed in ready made because its word differs by kind: 8 for an icon, 7 for an
// image, 5 for a screen saver.
void InitFileImage(P::CFileImage& value, const Phones::CProperty& record, const wxString& filter)
{
    value.m_size = Size(record);
    value.m_filter = filter;
}

// Words 3 and 5 are text ids, looked up here and stored as finished names; words 4 and 6 are the
// tags, and words 7 and 8 the two colours.
void InitPair(P::CColorPair& pair, const Phones::CProperty& r)
{
    pair.m_nameA = GetTextString(r.W(3).u);
    pair.m_tagA = TextOf(r.W(4));
    pair.m_nameB = GetTextString(r.W(5).u);
    pair.m_tagB = TextOf(r.W(6));
    pair.m_colorA = Quad(r.W(7));
    pair.m_colorB = Quad(r.W(8));
}

// The two conflict flags follow directly after the words InitPair reads, so both conflict pair
// kinds can share this function.
void InitConPair(P::CConColorPair& pair, const Phones::CProperty& r)
{
    InitPair(pair, r);
    pair.m_bConflictA = Flag(r.W(9));
    pair.m_bConflictB = Flag(r.W(10));
}

// Fills the members the single colour kinds have in common. The conflict flag is left to the
// caller because its word varies: 6 for TYPE_CON_COLOR, 7 for TYPE_CON_CON_COLOR and
// TYPE_BLEND_COLOR.
template <class T> void InitColor(T& value, const Phones::CProperty& r)
{
    value.m_tag = TextOf(r.W(3));
    value.m_color = Quad(r.W(4));
}

// Stores the copy's own tag and skin ID, then those of its original. The original is kept by name
// only; it is not looked up here.
template <class T> void InitCopy(T& value, const Phones::CProperty& r)
{
    value.m_tag = TextOf(r.W(3));
    value.m_skinID = TextOf(r.W(4));
    value.m_originalTag = TextOf(r.W(5));
    value.m_originalSkinID = TextOf(r.W(6));
}

// The names come from the caller, not from the record as in InitPair, so the colours follow the
// tag directly in words 4 and 5.
template <class T>
void InitTwoColors(T& value, const Phones::CProperty& r, unsigned long nameA, unsigned long nameB)
{
    value.m_tag = TextOf(r.W(3));
    value.m_colorA = Quad(r.W(4));
    value.m_colorB = Quad(r.W(5));
    value.m_nameA = GetTextString(nameA);
    value.m_nameB = GetTextString(nameB);
}

std::unique_ptr<CTheme::CData> CreatePatch(const Phones::CProperty& r)
{
    auto patch = std::make_unique<P::CPatch>();
    // A transparent patch takes the fixed format set and its word 14 is not read; for the other
    // patches that word decides.
    const wxString filter = r.kind == CTheme::TYPE_TRANSPARENT_PATCH
                                ? CPhoneModels::GetFilterString(TRANSPARENT_PATCH_FORMATS)
                                : Filter(r.W(14));
    InitFileImage(*patch, r, filter);
    patch->m_tag = TextOf(r.W(5));
    patch->m_skinID = TextOf(r.W(6));
    patch->m_grid = {Int(r.W(7)), Int(r.W(8))};
    patch->m_drawMode = static_cast<PatchDrawmode>(Byte(r.W(9)));
    patch->m_nLeftMargin = Int(r.W(10));
    patch->m_nRightMargin = Int(r.W(11));
    patch->m_nTopMargin = Int(r.W(12));
    patch->m_nBottomMargin = Int(r.W(13));
    patch->m_nEnableParam = Byte(r.W(15));
    patch->m_nSkinNameId = Int(r.W(16));
    return patch;
}

// Builds the value of an image kind. The word numbers after the size belong to each kind alone, so
// a layout must not be carried over from one case to the next. The list and count serve only to
// turn links between records into indexes.
std::unique_ptr<CTheme::CData> CreateImageValue(const Phones::CProperty& r,
                                                const Phones::CProperty* const* list, int count)
{
    // A record refers to its colour property by the other record, while the value stores a number,
    // so the reference is looked up in the list the caller passes.
    const auto index = [list, count](const Word& word)
    { return CPhoneModels::GetPropertyIndex(word.prop, list, count); };
    switch (r.kind)
    {
    case CTheme::TYPE_ICON:
    {
        auto icon = std::make_unique<P::CIcon>();
        InitFileImage(*icon, r, Filter(r.W(8)));
        icon->m_tag = TextOf(r.W(5));
        icon->m_iconID = TextOf(r.W(6));
        icon->m_nIconFlag = Flag(r.W(7)) ? 1 : 0;
        return icon;
    }
    case CTheme::TYPE_IMAGE:
    {
        auto image = std::make_unique<P::CImage>();
        InitFileImage(*image, r, Filter(r.W(7)));
        image->m_tag = TextOf(r.W(5));
        image->m_bCheckSize = Flag(r.W(6));
        // Tests bit 0 alone, so a word of 3 notifies, while Flag would answer false for it.
        image->m_bNotify = (r.W(8).u & 1) != 0;
        image->m_nColorProperty = index(r.W(9));
        return image;
    }
    case CTheme::TYPE_MBM_BMP:
    {
        auto bitmap = std::make_unique<P::CMbmbmp>();
        // No filter word is read for this kind; its filter text stays empty.
        InitFileImage(*bitmap, r, wxString());
        bitmap->m_bmpName = TextOf(r.W(5));
        bitmap->m_grid = {Int(r.W(6)), Int(r.W(7))};
        return bitmap;
    }
    case CTheme::TYPE_SCREEN_SAVER:
    {
        auto saver = std::make_unique<P::CScreenSaver>();
        InitFileImage(*saver, r, Filter(r.W(5)));
        return saver;
    }
    case CTheme::TYPE_SHORTCUT:
    {
        auto shortcut = std::make_unique<P::CShortcut>();
        // Passes the whole word, not just the low 16 bits that Filter would keep.
        InitFileImage(*shortcut, r, CPhoneModels::GetFilterString(r.W(6).u));
        shortcut->m_fileName = TextOf(r.W(5));
        return shortcut;
    }
    case CTheme::TYPE_UTZ_PREVIEW:
    {
        auto preview = std::make_unique<P::CUtzPreview>();
        InitFileImage(*preview, r, Filter(r.W(7)));
        preview->m_previewText = TextOf(r.W(5));
        preview->m_bCheckSize = Flag(r.W(6));
        return preview;
    }
    case CTheme::TYPE_WALLPAPER:
    {
        auto wallpaper = std::make_unique<P::CWallpaper>();
        InitFileImage(*wallpaper, r, Filter(r.W(7)));
        wallpaper->m_tag = TextOf(r.W(5));
        wallpaper->m_bCheckSize = Flag(r.W(6));
        wallpaper->m_nColorProperty = index(r.W(8));
        return wallpaper;
    }
    case CTheme::TYPE_ACTIVE_WALLPAPER:
    {
        auto wallpaper = std::make_unique<P::CActiveWallpaper>();
        InitFileImage(*wallpaper, r, Filter(r.W(8)));
        wallpaper->m_tag = TextOf(r.W(5));
        wallpaper->m_skinItemID = TextOf(r.W(6));
        wallpaper->m_bCheckSize = Flag(r.W(7));
        wallpaper->m_bNotify = (r.W(9).u & 1) != 0;
        wallpaper->m_nColorProperty = index(r.W(10));
        return wallpaper;
    }
    default:
        // Kinds that IMAGE_VALUE lets through without a case above are built as patches, so a new
        // image kind with its own layout needs its own case.
        return CreatePatch(r);
    }
}

// Builds the value of a colour kind. The kinds differ in which words follow the tag and colour, so
// the shared part goes through the Init helpers and each case reads the rest.
std::unique_ptr<CTheme::CData> CreateColorValue(const Phones::CProperty& r)
{
    switch (r.kind)
    {
    case CTheme::TYPE_BLEND_COLOR:
    {
        auto blend = std::make_unique<P::CBlendColor>();
        InitColor(*blend, r);
        // Words 5 and 6 of a blend colour are not read here.
        blend->m_bConflict = Flag(r.W(7));
        blend->m_nConMode = Byte(r.W(8));
        return blend;
    }
    case CTheme::TYPE_COLOR_PAIR:
    {
        auto pair = std::make_unique<P::CColorPair>();
        InitPair(*pair, r);
        return pair;
    }
    case CTheme::TYPE_COLOR_SCHEME:
    {
        auto scheme = std::make_unique<P::CColorScheme>();
        InitTwoColors(*scheme, r, TextId::COLOR_BACKGROUND, TextId::TEXT);
        return scheme;
    }
    case CTheme::TYPE_CON_COLOR:
    {
        auto color = std::make_unique<P::CConColor>();
        InitColor(*color, r);
        color->m_bConflict = Flag(r.W(6));
        return color;
    }
    case CTheme::TYPE_CON_COLOR_PAIR:
    {
        auto pair = std::make_unique<P::CConColorPair>();
        InitConPair(*pair, r);
        return pair;
    }
    case CTheme::TYPE_CON_CON_COLOR:
    {
        auto color = std::make_unique<P::CConConColor>();
        InitColor(*color, r);
        color->m_bConflict = Flag(r.W(7));
        color->m_nConMode = Byte(r.W(8));
        return color;
    }
    case CTheme::TYPE_CON_CON_COLOR_PAIR:
    {
        auto pair = std::make_unique<P::CConConColorPair>();
        InitConPair(*pair, r);
        // The modes stand apart from the flags: InitConPair ends at word 10, and words 11 to 14
        // are skipped.
        pair->m_nConModeA = Byte(r.W(15));
        pair->m_nConModeB = Byte(r.W(16));
        return pair;
    }
    case CTheme::TYPE_SLAVE_COLOR:
    {
        // Filled by hand because word 4 holds the second tag here, which moves the colour to word
        // 5; InitColor would read the tag's word as a colour.
        auto slave = std::make_unique<P::CSlaveColor>();
        slave->m_tag = TextOf(r.W(3));
        slave->m_slaveTag = TextOf(r.W(4));
        slave->m_color = Quad(r.W(5));
        return slave;
    }
    case CTheme::TYPE_SYSTEM_COLOR:
    {
        auto system = std::make_unique<P::CSystemColor>();
        InitTwoColors(*system, r, TextId::TEXT, TextId::OUTLINE);
        return system;
    }
    default: // kinds 3 and 28
    {
        auto color = std::make_unique<P::CColor>();
        InitColor(*color, r);
        return color;
    }
    }
}
} // namespace

// Text words may be null in a record; they become an empty string, so callers need no check of
// their own.
wxString ThemeBuilding::Text(const wchar_t* text)
{
    return text ? wxString(text) : wxString();
}

// Chooses the builder by kind: colours first, then images, then the remaining kinds in the switch.
// The caller owns the result and must expect null for a kind without a value. The list and count
// matter only for images, whose colour links are resolved against them.
std::unique_ptr<CTheme::CData> ThemeBuilding::CreateValue(const Phones::CProperty& r,
                                                          const Phones::CProperty* const* list, int count)
{
    using namespace ThemeKinds;
    // These numbers must agree with the cases of CreateColorValue: a kind added here without a
    // case there silently becomes a plain CColor.
    if (In(r.kind, Set(2, 3, 4, 5, 6, 7, 8, 9, 22, 24, 28)))
        return CreateColorValue(r);
    if (In(r.kind, IMAGE_VALUE))
        return CreateImageValue(r, list, count);
    switch (r.kind)
    {
    case CTheme::TYPE_AUTHOR:
    {
        auto author = std::make_unique<P::CAuthor>();
        author->m_tag = TextOf(r.W(3));
        author->m_value = TextOf(r.W(4));
        author->m_nAuthorType = Byte(r.W(5));
        return author;
    }
    case CTheme::TYPE_WALLPAPER_COPY:
    {
        auto copy = std::make_unique<P::CWallpaperCopy>();
        copy->m_tag = TextOf(r.W(3));
        copy->m_originalTag = TextOf(r.W(4));
        return copy;
    }
    case CTheme::TYPE_COLOR_COPY:
    {
        auto copy = std::make_unique<P::CColorCopy>();
        copy->m_tag = TextOf(r.W(3));
        copy->m_originalTag = TextOf(r.W(4));
        return copy;
    }
    case CTheme::TYPE_IMAGE_LINK:
        // Nothing is read from the record; the value starts with its defaults.
        return std::make_unique<P::CImageLink>();
    case CTheme::TYPE_MBM:
    {
        // Only the file name and the bitmap limit come from the record here; the bitmaps are
        // separate properties, built under TYPE_MBM_BMP.
        auto mbm = std::make_unique<P::CMbm>();
        mbm->m_fileName = TextOf(r.W(5));
        mbm->m_nMaxBmps = Int(r.W(11));
        return mbm;
    }
    case CTheme::TYPE_PATCH_COPY:
    {
        auto copy = std::make_unique<P::CPatchCopy>();
        InitCopy(*copy, r);
        return copy;
    }
    case CTheme::TYPE_SKIN_TEXT:
    {
        auto text = std::make_unique<P::CSkinText>();
        text->m_tag = TextOf(r.W(3));
        text->m_skinID = TextOf(r.W(4));
        // Three colours in a row, for text, shadow and outline, so the style only follows in word
        // 8.
        text->m_textColor = Quad(r.W(5));
        text->m_shadowColor = Quad(r.W(6));
        text->m_outlineColor = Quad(r.W(7));
        text->m_nTextStyle = Byte(r.W(8));
        text->m_nSkinNameId = Int(r.W(9));
        return text;
    }
    case CTheme::TYPE_SKIN_TEXT_COPY:
    {
        auto copy = std::make_unique<P::CSkinTextCopy>();
        InitCopy(*copy, r);
        return copy;
    }
    case CTheme::TYPE_SOUND:
    {
        // The tag is all a new sound takes from the record.
        auto sound = std::make_unique<P::CSound>();
        sound->m_tag = TextOf(r.W(3));
        return sound;
    }
    default: // kinds 0, 27 and above 31 have no value
        return nullptr;
    }
}
