// Preview screen construction: one preview screen per preview-list entry of the model, one element per
// preview item, each pointing into the values of the theme's properties.
#include "foundation/TextIds.h"
#include "host/ProgressTracker.h"
#include "theme/PhoneModels.h"
#include "theme/PreviewElements.h"
#include "theme/ThemeBuilding.h"
#include "theme/ThemeKinds.h"
#include "theme/ThemeServices.h"

#include <wx/log.h>

using namespace ThemeKinds;
using ThemeBuilding::Text;
using P = CTheme::CProperty;
using V = CTheme::CPreview;

namespace
{

// What the elements of one preview screen are made from.
class CElementMaker
{
public:
    // Keeps a reference, not a copy. The elements made later point at entries of this vector and
    // into their values, so the vector must not be resized or emptied while those elements are in
    // use.
    explicit CElementMaker(std::vector<CTheme::CProperty>& properties) : m_properties(properties) {}

    // The element of the item; source is the item's source property or null.
    CTheme::CPreviewScreen::CElement Make(const Phones::CPreviewItem& item, CTheme::CProperty* source)
    {
        // Item and source are stored as members before the switch because the Make functions and
        // ties below take no arguments for them and read m_item and m_source. Calling one of those
        // before this point would work on the previous item, or on null.
        CTheme::CPreviewScreen::CElement element;
        element.m_clipName = Text(item.clip);
        element.m_pProperty = source;
        m_item = &item;
        m_source = source;
        // Item kinds and element types are separate numberings: kind 7 becomes
        // ELEMENT_BLEND_COLOR, which is 2. An unknown kind leaves type and object as CElement
        // initialises them, yet the element is still returned with its clip and source.
        switch (item.kind)
        {
        // Runs of three kinds differ in which colour they take: the first of a run takes colour 0,
        // the next colour A, the last colour B. Subtracting the run's first kind gives the
        // argument of Colour, so the three numbers must stay consecutive.
        case 1:
        case 2:
        case 3:
            element.m_nType = V::ELEMENT_COLOR;
            element.m_pObject = MakeColor();
            break;
        case 4:
        case 5:
        case 6:
            element.m_nType = V::ELEMENT_BLEND_SHADOW;
            element.m_pObject = MakeBlendShadow();
            break;
        case 7:
            element.m_nType = V::ELEMENT_BLEND_COLOR;
            element.m_pObject = MakeBlendColor();
            break;
        case 8:
        case 9:
        case 10:
            element.m_nType = V::ELEMENT_ILLUMINATION;
            element.m_pObject = MakeOneColour<V::CIllumination>(Colour(item.kind - 8));
            break;
        case 11:
        case 12:
        case 13:
            element.m_nType = V::ELEMENT_COLORIZED_ICON;
            element.m_pObject = MakeOneColour<V::CColorizedIcon>(Colour(item.kind - 11));
            break;
        case 14:
            element.m_nType = V::ELEMENT_FADE_COLOR;
            element.m_pObject = MakeFade();
            break;
        case 15:
        case 16:
            // Both kinds hold a CSymbianOutline object, so the element type alone tells the text
            // form from the outline form.
            element.m_nType = item.kind == 15 ? V::ELEMENT_SYMBIAN_TEXT : V::ELEMENT_SYMBIAN_OUTLINE;
            element.m_pObject = MakeOutline();
            break;
        case 17:
            element.m_nType = V::ELEMENT_SKIN_TEXT;
            element.m_pObject = MakeSkinText();
            break;
        case 18:
            element.m_nType = V::ELEMENT_SKIN_COLOR;
            element.m_pObject = MakeOneColour<V::CSkinColor>(Colour(0));
            break;
        case 19:
            element.m_nType = V::ELEMENT_PATCH;
            element.m_pObject = MakePatch();
            break;
        case 20:
            element.m_nType = V::ELEMENT_IMAGE;
            element.m_pObject = MakeImage();
            break;
        case 21:
            element.m_nType = V::ELEMENT_IMAGE_LINK;
            element.m_pObject = MakeImageLink();
            break;
        case 22:
            element.m_nType = V::ELEMENT_MBMBMP;
            element.m_pObject = MakeBitmap();
            break;
        case 23:
            element.m_nType = V::ELEMENT_DECOR;
            element.m_pObject = MakeDecor();
            break;
        default:
            break;
        }
        return element;
    }

private:
    // The item's kind decides how a word is read. Word 5 is a tag in most kinds, a number written
    // as text in a patch, and a packed colour in a blend shadow.
    const Phones::Word& W(int n) const { return m_item->W(n); }
    wxString Tag() const { return Text(W(5).text); }
    wxString Second() const { return Text(W(6).text); }
    // alignX packs two values: the alignment bits in the low half and a signed x in the high half.
    // The bit pattern 0xFFFB0002 gives alignment 2 and x = -5; the cast to int16_t is what
    // restores the sign.
    unsigned short Alignment() const { return static_cast<unsigned short>(m_item->alignX & 0xffff); }
    int X() const { return static_cast<int16_t>(m_item->alignX >> 16); }
    int Y() const { return static_cast<int16_t>(m_item->y & 0xffff); }
    wxPoint Position() const { return wxPoint(X(), Y()); }
    // Two unsigned 16-bit values share one word. For a grid cell, 0x00020003 means column 3 (low)
    // and row 2 (high).
    static int Low(const Phones::Word& word) { return static_cast<int>(word.u & 0xffff); }
    static int High(const Phones::Word& word) { return static_cast<int>(word.u >> 16); }

    // The source's value as T when its kind is one of kinds; null otherwise.
    template <class T> T* Source(uint32_t kinds) const
    {
        // The kind test is what makes the static_cast valid: T has to be the value class, or a
        // base of it, for every kind in the set. A null result is normal, and the callers then
        // leave the element's pointers null.
        if (!m_source || !m_source->m_pData || !In(m_source->m_type, kinds))
            return nullptr;
        return static_cast<T*>(m_source->m_pData.get());
    }

    // The source's colour (0; a skin text's text colour), colour A (1) or colour B (2).
    const tagwxRGBQUAD* Colour(int which) const
    {
        // Choice 0 serves two families of source, tried in turn: a single colour, then the text
        // colour of a skin text. The result is the address of the live field, so later edits of
        // the colour show through it.
        if (which == 0)
        {
            if (auto* color = Source<P::CColor>(SINGLE_COLOR))
                return &color->m_color;
            auto* text = Source<P::CSkinText>(SKIN_TEXT);
            return text ? &text->m_textColor : nullptr;
        }
        // Colours A and B exist only in two-colour values, so asking for them on a single-colour
        // source gives null. Any choice other than 0 and 1 ends up as colour B.
        auto* pair = Source<P::CColorAB>(TWO_COLORS);
        if (!pair)
            return nullptr;
        return which == 1 ? &pair->m_colorA : &pair->m_colorB;
    }

    // T needs an m_pColor field and CData as its base. The object is made even when the colour is
    // null, so whoever draws it has to expect a null m_pColor.
    template <class T> std::unique_ptr<CTheme::CData> MakeOneColour(const tagwxRGBQUAD* colour) const
    {
        auto object = std::make_unique<T>();
        object->m_pColor = colour;
        return object;
    }

    std::unique_ptr<CTheme::CData> MakeColor() const
    {
        auto color = std::make_unique<V::CColor>();
        color->m_pColor = Colour(static_cast<int>(m_item->kind) - 1);
        // The tie is searched for only when the item names a tag; otherwise each plain colour
        // would log a failed search.
        if (!Tag().empty())
            color->m_ppImageFile = ImageTie();
        return color;
    }

    std::unique_ptr<CTheme::CData> MakeBlendShadow() const
    {
        auto shadow = std::make_unique<V::CBlendShadow>();
        // Word 5 is read as a number here: opacity in the top byte, then the three colour bytes.
        // 0x80102030 means opacity 128 and colour bytes 0x10, 0x20 and 0x30.
        const uint32_t word = W(5).u;
        shadow->m_nOffsetX = X();
        shadow->m_nOffsetY = Y();
        if (m_source)
            shadow->m_pColor = Colour(static_cast<int>(m_item->kind) - 4);
        else
            shadow->m_color =
                tagwxRGBQUAD{static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 8),
                             static_cast<unsigned char>(word), 0};
        // Comes after the branch because the assignment above writes the whole quad with a zero
        // fourth byte. It also runs for a linked colour: then word 5 supplies the opacity alone
        // and its lower 24 bits are ignored.
        shadow->m_color.alpha = static_cast<unsigned char>(word >> 24);
        return shadow;
    }

    std::unique_ptr<CTheme::CData> MakeBlendColor() const
    {
        auto blend = std::make_unique<V::CBlendColor>();
        if (auto* source = Source<P::CBlendColor>(Set(CTheme::TYPE_BLEND_COLOR)))
        {
            blend->m_pColor = &source->m_color;
            // This is the address of the base-colour pointer, not the pointer itself, so the
            // element follows the value if its base colour is linked elsewhere.
            blend->m_ppBaseColor = &source->m_pBaseColor;
        }
        if (!Tag().empty())
            blend->m_ppImageFile = ImageOnlyTie();
        return blend;
    }

    std::unique_ptr<CTheme::CData> MakeFade() const
    {
        auto fade = std::make_unique<V::CFadeColor>();
        // A fade has no position, so its item reuses the packed fields: the alignment bits hold
        // the direction, x the start and y the end of the range.
        fade->m_nVertical = Alignment();
        fade->m_nFadeStart = X();
        fade->m_nFadeEnd = Y();
        fade->m_pColorA = Colour(1);
        fade->m_pColorB = Colour(2);
        return fade;
    }

    std::unique_ptr<CTheme::CData> MakeOutline() const
    {
        auto outline = std::make_unique<V::CSymbianOutline>();
        outline->m_pColorA = Colour(1);
        outline->m_pColorB = Colour(2);
        // The reference colour comes from the tie as well as the image, so an item without a tag
        // leaves both null and has just the pair's two colours.
        if (!Tag().empty())
            OutlineTie(*outline);
        return outline;
    }

    std::unique_ptr<CTheme::CData> MakeSkinText() const
    {
        auto text = std::make_unique<V::CSkinText>();
        text->m_outlineMask = Tag();
        unsigned long line = 0;
        text->m_nLine = Second().ToULong(&line) && line <= 0xffff ? static_cast<int>(line) : 0;
        if (auto* source = Source<P::CSkinText>(SKIN_TEXT))
        {
            text->m_pTextColor = &source->m_textColor;
            text->m_pShadowColor = &source->m_shadowColor;
            text->m_pOutlineColor = &source->m_outlineColor;
            text->m_pTextStyle = &source->m_nTextStyle;
        }
        return text;
    }

    std::unique_ptr<CTheme::CData> MakePatch() const
    {
        auto patch = std::make_unique<V::CPatch>();
        if (auto* source = Source<P::CPatch>(PATCH))
        {
            // The address of the file pointer is stored, not the file, so choosing another image
            // for the property shows in the preview without making the element again.
            patch->m_ppImageFile = &source->m_pFile;
            patch->m_pDrawMode = &source->m_drawMode;
            patch->m_pLeftMargin = &source->m_nLeftMargin;
            patch->m_pRightMargin = &source->m_nRightMargin;
            patch->m_pTopMargin = &source->m_nTopMargin;
            patch->m_pBottomMargin = &source->m_nBottomMargin;
            patch->m_pSize = &source->m_size;
            patch->m_pGrid = &source->m_grid;
            patch->m_pUseColorIfNoImage = &source->m_bUseColorIfNoImage;
            patch->m_pColorIfNoImage = &source->m_colorIfNoImage;
            patch->m_pColorizationColor = &source->m_colorizationColor;
            patch->m_pColorize = &source->m_bColorize;
        }
        unsigned long number = 0;
        // For patches, words 5 and 6 are the area's width and height as decimal text, so "240"
        // gives 240. The result of ToULong is tested each time because number is shared; text that
        // is no number gives 0.
        patch->m_nAreaWidth = Tag().ToULong(&number) ? number : 0;
        patch->m_nAreaHeight = Second().ToULong(&number) ? number : 0;
        patch->m_position = Position();
        patch->m_pCriterion = W(15).criterion;
        patch->m_nColumn = Low(W(7));
        patch->m_nRow = High(W(7));
        patch->m_defaultName = Text(W(9).text);
        // Set from the name alone, whereas MakeImage sets its flag from the loaded picture. Here
        // the flag does not say that loading succeeded.
        patch->m_bHasDefault = !patch->m_defaultName.empty();
        if (patch->m_bHasDefault)
        {
            patch->m_defaultImage = GetThemeServices().LoadResourcePicture(patch->m_defaultName);
            patch->m_nDefaultDrawMode = static_cast<int>(W(10).u);
            // The margin words run left, right, top, bottom, which is not the order in which
            // CPatch declares its default margins.
            patch->m_nDefaultLeftMargin = static_cast<int>(W(11).u);
            patch->m_nDefaultRightMargin = static_cast<int>(W(12).u);
            patch->m_nDefaultTopMargin = static_cast<int>(W(13).u);
            patch->m_nDefaultBottomMargin = static_cast<int>(W(14).u);
        }
        return patch;
    }

    // The size-check flag of the image kinds that carry one.
    const bool* CheckSize() const
    {
        // The flag is not part of CFileImage but is declared separately in three derived classes,
        // so each needs a cast of its own. Sources outside these sets, such as those without a
        // size check, give null.
        if (auto* image = Source<P::CImage>(IMAGE_TAG))
            return &image->m_bCheckSize;
        if (auto* wallpaper = Source<P::CWallpaper>(WALLPAPER))
            return &wallpaper->m_bCheckSize;
        auto* preview = Source<P::CUtzPreview>(UTZ_PREVIEW);
        return preview ? &preview->m_bCheckSize : nullptr;
    }

    std::unique_ptr<CTheme::CData> MakeImage() const
    {
        auto image = std::make_unique<V::CImage>();
        if (auto* source = Source<P::CFileImage>(IMAGE_VALUE))
        {
            image->m_ppImageFile = &source->m_pFile;
            image->m_pSize = &source->m_size;
            image->m_pUseColorIfNoImage = &source->m_bUseColorIfNoImage;
            image->m_pColorIfNoImage = &source->m_colorIfNoImage;
            image->m_pColorizationColor = &source->m_colorizationColor;
            image->m_pColorize = &source->m_bColorize;
        }
        image->m_pCheckSize = CheckSize();
        image->m_nAlign = Alignment();
        image->m_position = Position();
        image->m_pCriterion = W(15).criterion;
        // Word 16 holds the drawn size, width low and height high: 0x00500064 is 100 by 80. If
        // either half is zero the size is ignored and m_bDrawSize stays false.
        const int width = Low(W(16));
        const int height = High(W(16));
        image->m_bDrawSize = width != 0 && height != 0;
        if (image->m_bDrawSize)
            image->m_drawSize = wxSize(width, height);
        const wxString name = Tag();
        if (!name.empty())
        {
            image->m_defaultImage = GetThemeServices().LoadResourcePicture(name);
            // A name whose picture cannot be loaded counts as having no default.
            image->m_bHasDefault = image->m_defaultImage.IsOk();
        }
        return image;
    }

    std::unique_ptr<CTheme::CData> MakeImageLink() const
    {
        auto link = std::make_unique<V::CImageLink>();
        if (auto* source = Source<P::CImageLink>(Set(CTheme::TYPE_IMAGE_LINK)))
            link->m_ppLinked = &source->m_pLinked;
        link->m_nAlign = Alignment();
        link->m_position = Position();
        return link;
    }

    std::unique_ptr<CTheme::CData> MakeBitmap() const
    {
        auto bitmap = std::make_unique<V::CMbmbmp>();
        if (auto* source = Source<P::CMbmbmp>(MBM_BMP))
        {
            bitmap->m_ppImageFile = &source->m_pFile;
            bitmap->m_pSize = &source->m_size;
            bitmap->m_pGrid = &source->m_grid;
        }
        bitmap->m_position = Position();
        bitmap->m_pCriterion = W(15).criterion;
        bitmap->m_nColumn = Low(W(7));
        bitmap->m_nRow = High(W(7));
        // The mask is another bitmap property found by name, independent of the item's source.
        // Without a tag the mask pointer stays null.
        if (!Tag().empty())
            bitmap->m_ppMaskFile = MaskTie();
        return bitmap;
    }

    std::unique_ptr<CTheme::CData> MakeDecor() const
    {
        auto decor = std::make_unique<V::CDecor>();
        // The decoration takes its picture through the tie below and not from the source property,
        // which is merely recorded in the element by Make.
        decor->m_nIconPosition = static_cast<int>(W(8).u);
        if (!Tag().empty())
            DecorTie(*decor);
        return decor;
    }

    // The ties of elements to other properties, by the item's tag T and second text S.

    const CImageFile* const* ImageTie() const
    {
        // Searches in property order and returns the first match. Images and wallpapers match by
        // tag alone; a patch needs tag and skin id together, so patches are passed over when the
        // item has no second text. Failure is logged and gives null, and the element is still
        // made.
        const wxString tag = Tag();
        const wxString skin = Second();
        for (CTheme::CProperty& property : m_properties)
        {
            // TagOf and the casts below dereference the value, so properties without one must be
            // skipped first.
            if (!property.m_pData)
                continue;
            const int kind = property.m_type;
            if (kind == CTheme::TYPE_IMAGE || kind == CTheme::TYPE_WALLPAPER)
            {
                if (TagOf(property) == tag)
                    return &static_cast<P::CFileImage*>(property.m_pData.get())->m_pFile;
            }
            else if (kind == CTheme::TYPE_PATCH && !skin.empty())
            {
                const auto* patch = static_cast<P::CPatch*>(property.m_pData.get());
                if (patch->m_skinID == skin && patch->m_tag == tag)
                    return &patch->m_pFile;
            }
        }
        wxLogError("[dep] Property with tag %s was not found\n", tag);
        return nullptr;
    }

    const CImageFile* const* ImageOnlyTie() const
    {
        const wxString tag = Tag();
        // Narrower than ImageTie: a wallpaper or patch with the same tag does not match.
        for (CTheme::CProperty& property : m_properties)
            if (property.m_pData && property.m_type == CTheme::TYPE_IMAGE && TagOf(property) == tag)
                return &static_cast<P::CFileImage*>(property.m_pData.get())->m_pFile;
        wxLogError("[dep] Image with tag %s was not found\n", tag);
        return nullptr;
    }

    void OutlineTie(V::CSymbianOutline& outline) const
    {
        const wxString tag = Tag();
        const wxString scheme = Second();
        for (CTheme::CProperty& property : m_properties)
        {
            // One pass looks for two things, an image by tag and a colour scheme by its own tag.
            // The null tests in the branches keep the first match of each, and the search ends
            // once both are found.
            if (outline.m_ppImageFile && outline.m_pReferenceColor)
                return;
            if (!property.m_pData)
                continue;
            const int kind = property.m_type;
            if (!outline.m_ppImageFile && (kind == CTheme::TYPE_IMAGE || kind == CTheme::TYPE_WALLPAPER) &&
                TagOf(property) == tag)
                outline.m_ppImageFile = &static_cast<P::CFileImage*>(property.m_pData.get())->m_pFile;
            else if (!outline.m_pReferenceColor && kind == CTheme::TYPE_COLOR_SCHEME &&
                     static_cast<P::CColorScheme*>(property.m_pData.get())->m_tag == scheme)
                outline.m_pReferenceColor = &static_cast<P::CColorScheme*>(property.m_pData.get())->m_colorB;
        }
        // Also reached when the last property completed the pair, hence the test. If just one was
        // found, it stays set and the message names both.
        if (!outline.m_ppImageFile || !outline.m_pReferenceColor)
            wxLogError("[dep] Image with tag %s or colorscheme with tag %s were not found\n", tag, scheme);
    }

    const CImageFile* const* MaskTie() const
    {
        const wxString tag = Tag();
        for (CTheme::CProperty& property : m_properties)
        {
            if (!property.m_pData || property.m_type != CTheme::TYPE_MBM_BMP)
                continue;
            auto* bitmap = static_cast<P::CMbmbmp*>(property.m_pData.get());
            // Bitmaps have no tag; the item's tag is compared with the bitmap's name, and the
            // first property with that name wins.
            if (bitmap->m_bmpName == tag)
                return &bitmap->m_pFile;
        }
        wxLogError("[dep] Image with tag %s was not found\n", tag);
        return nullptr;
    }

    void DecorTie(V::CDecor& decor) const
    {
        const wxString tag = Tag();
        const wxString id = Second();
        for (CTheme::CProperty& property : m_properties)
        {
            if (!property.m_pData)
                continue;
            CTheme::CData* data = property.m_pData.get();
            bool match = false;
            // Icons and patches must match tag and id, so an item without an id cannot select
            // them. Images and wallpapers match by tag even when an id is given. The property that
            // comes first wins, whatever its kind.
            switch (property.m_type)
            {
            case CTheme::TYPE_ICON:
                match = !id.empty() && TagOf(property) == tag && static_cast<P::CIcon*>(data)->m_iconID == id;
                break;
            case CTheme::TYPE_IMAGE:
            case CTheme::TYPE_WALLPAPER:
                match = TagOf(property) == tag;
                break;
            case CTheme::TYPE_PATCH:
                match =
                    !id.empty() && TagOf(property) == tag && static_cast<P::CPatch*>(data)->m_skinID == id;
                break;
            default:
                break;
            }
            if (!match)
                continue;
            // The four kinds accepted above all derive from CFileImage, which makes this cast
            // valid. A kind added to the switch must derive from it too.
            auto* value = static_cast<P::CFileImage*>(data);
            decor.m_ppImageFile = &value->m_pFile;
            // For images and icons the fallback colour pointers stay null, although their values
            // have those fields, so a null here means no fallback colour.
            if (property.m_type == CTheme::TYPE_PATCH || property.m_type == CTheme::TYPE_WALLPAPER)
            {
                decor.m_pUseColorIfNoImage = &value->m_bUseColorIfNoImage;
                decor.m_pColorIfNoImage = &value->m_colorIfNoImage;
            }
            return;
        }
        if (!id.empty())
            wxLogError("[dep] Property with id %s and tag %s was not found\n", id, tag);
        else
            wxLogError("[dep] Property with tag %s was not found\n", tag);
    }

    // The tag of an image, icon, wallpaper or patch.
    static const wxString& TagOf(const CTheme::CProperty& property)
    {
        // Requires a property that holds a value and is of one of the four kinds. Any other kind
        // would reach the default branch and be read as a CImage; icons belong there because CIcon
        // derives from it. The reference points into the value.
        const CTheme::CData* data = property.m_pData.get();
        switch (property.m_type)
        {
        case CTheme::TYPE_WALLPAPER:
            return static_cast<const P::CWallpaper*>(data)->m_tag;
        case CTheme::TYPE_PATCH:
            return static_cast<const P::CPatch*>(data)->m_tag;
        default:
            return static_cast<const P::CImage*>(data)->m_tag;
        }
    }

    std::vector<CTheme::CProperty>& m_properties;
    const Phones::CPreviewItem* m_item = nullptr; // the item being made
    CTheme::CProperty* m_source = nullptr;        // and its source property
};
} // namespace

void CPhoneModels::PrefetchPreviewSheets(int model, const ArrayTextId& hidden) const
{
    // The index is used unchecked, so callers must pass a valid model number. A model without a
    // preview list of its own falls back to its screen list.
    const Phones::CModel& m = Phones::models[model];
    if (CountPreviewScreens(m.previews ? m.previews : m.screens, hidden) > 0)
        GetThemeServices().PrefetchPreviewSheets(Text(m.maskSheet), Text(m.imageSheet));
}

void CPhoneModels::LoadPreviewSheets(int model, const ArrayTextId& hidden) const
{
    const Phones::CModel& m = Phones::models[model];
    // Uses the same condition as PrefetchPreviewSheets, so both act for the same models and hidden
    // ids.
    if (CountPreviewScreens(m.previews ? m.previews : m.screens, hidden) > 0)
        GetThemeServices().LoadPreviewSheets(Text(m.maskSheet), Text(m.imageSheet));
}

void CPhoneModels::BuildPreviews(const Phones::CModel& m, const Phones::CScreen* records,
                                 std::vector<CTheme::CPreviewScreen>& previews,
                                 std::vector<CTheme::CProperty>& properties, const ArrayTextId& hidden,
                                 CProgressTracker* tracker) const
{
    using ThemeBuilding::IsHidden;
    const int n = static_cast<int>(properties.size());
    // Cleared before the early return, so a model with nothing to show ends with an empty list and
    // not with the screens of an earlier build.
    previews.clear();
    const int count = CountPreviewScreens(records, hidden);
    if (count == 0)
        return; // a model without previews may have no sheets to load
    previews.reserve(count);
    GetThemeServices().LoadPreviewSheets(Text(m.maskSheet), Text(m.imageSheet));

    // One maker serves all screens; Make replaces its item and source on each call.
    CElementMaker maker(properties);
    // The record list ends at a zero text id, and a null list is accepted.
    for (const Phones::CScreen* r = records; r && r->textId; ++r)
    {
        if (!r->previews || IsHidden(hidden, r->textId))
            continue;
        // The size belongs to the record, so all its preview entries share it.
        const wxSize size = ThemeBuilding::ScreenSize(m, r->sizeSelector);
        for (const Phones::CPreviewEntry* entry = r->previews; entry->items; ++entry)
        {
            // An entry whose first item has kind 0 has an empty item list and would give a screen
            // without elements. Hiding works at two levels: by the record's text id above and by
            // the entry's here.
            if (IsHidden(hidden, entry->textId) || entry->items[0].kind == 0)
                continue;
            CTheme::CPreviewScreen screen;
            for (const Phones::CPreviewItem* item = entry->items; item->kind; ++item)
            {
                const int source = GetPropertyIndex(item->source, m.properties, n);
                // A negative index means the item has no source property. Its element is still
                // made, with a null source, because some kinds draw from the item's own words,
                // such as a shadow with its own colour.
                screen.m_elements.push_back(maker.Make(*item, source >= 0 ? &properties[source] : nullptr));
            }
            // Conditions keep a property's index, whereas elements keep pointers. The condition
            // list may be null and ends at an empty property.
            for (const Phones::CCondition* c = entry->conditions; c && c->property; ++c)
                screen.m_conditions.push_back(
                    {GetPropertyIndex(c->property, m.properties, n), c->imageTypes});
            // An entry without a text id of its own takes the id of its record.
            screen.m_nTextId = static_cast<int>(entry->textId ? entry->textId : r->textId);
            screen.m_size = size;
            previews.push_back(std::move(screen));
            if (tracker)
                tracker->Step(1, GetTextString(TextId::LOADING_RESOURCES));
        }
    }
}
