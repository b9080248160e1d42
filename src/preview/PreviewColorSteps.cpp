// The steps that paint colours, texts and the phone's ornaments.
#include "preview/PreviewPicture.h"
#include "preview/PreviewSteps.h"
#include "preview/Resources.h"
#include "preview/UserDefinedIconManagerBase.h"
#include "theme/PreviewElements.h"

#include <optional>

using E = CTheme::CPreview;

namespace
{
// The element's clip name must be set, because it is dereferenced here untested. A null image may
// be passed straight to the drawing primitives, which then draw nothing; code that reads the image
// itself has to test it first.
const CResourceImage* ClipImage(const PreviewStep& step)
{
    return CResources::GetImage(*step.element.m_pClipName);
}

// Hands the step's buffer and size on, so every plain fill of this file is cut to the same preview
// bounds. The offset moves the paint and not the mask: a mask pixel at (10, 20) with an offset of
// 1, 1 colours (11, 21).
void Fill(const PreviewStep& step, const CResourceMask* mask, const tagwxRGBQUAD* color, int dx = 0,
          int dy = 0)
{
    PreviewFactory::DrawColor(step.buffer, mask, color, step.width, step.height, dx, dy);
}

// The slot is the address of a property's picture pointer, so there are two ways to have no
// picture: no slot at all, or a slot that holds null.
bool HoldsPicture(const CImageFile* const* slot)
{
    return slot && *slot;
}

// Whether a picture that the theme shows in the previews covers the step.
bool HiddenByPicture(const PreviewStep& step, const CImageFile* const* slot)
{
    // With the theme's pictures switched off this is false even for a filled slot, and the colour
    // beneath is painted again.
    return HoldsPicture(slot) && step.theme.GetShowImages();
}

// A colour is light when 5 x green + 2 x red + blue is above 1023.
bool IsLight(const tagwxRGBQUAD& color)
{
    // Green weighs most: pure green gives 1275 and is light, pure red gives 510 and is dark. For
    // greys the border lies between 127 (1016, dark) and 128 (1024, light).
    return 5 * color.green + 2 * color.red + color.blue > 1023;
}

// A step without data of its kind, or one whose area a picture covers, leaves the buffer as the
// earlier steps painted it.
void PaintColor(const PreviewStep& step)
{
    const auto* d = Data<E::CColor>(step);
    if (d && !HiddenByPicture(step, d->m_ppImageFile))
        Fill(step, Mask(step), d->m_pColor);
}

void PaintBlendColor(const PreviewStep& step)
{
    const auto* d = Data<E::CBlendColor>(step);
    if (!d || !d->m_pColor || HiddenByPicture(step, d->m_ppImageFile))
        return;
    // A local copy, so that a replacement colour never reaches the value the step points to.
    tagwxRGBQUAD color = *d->m_pColor;
    if (d->m_ppBaseColor && *d->m_ppBaseColor)
    {
        // The replacement gives the hue only and the step's own alpha stays. The braces follow the
        // structure's order of blue, green, red, alpha; swapping them would exchange red and blue.
        const tagwxRGBQUAD& replacement = **d->m_ppBaseColor;
        color = tagwxRGBQUAD{replacement.blue, replacement.green, replacement.red, color.alpha};
    }
    Fill(step, Mask(step), &color);
}

void PaintBlendShadow(const PreviewStep& step)
{
    const auto* d = Data<E::CBlendShadow>(step);
    if (!d)
        return;
    // The alpha comes from the step's fixed colour in both cases; a colour from the theme replaces
    // red, green and blue alone. Without one the fixed colour is used whole.
    tagwxRGBQUAD color = d->m_color;
    if (d->m_pColor)
        color = tagwxRGBQUAD{d->m_pColor->blue, d->m_pColor->green, d->m_pColor->red, d->m_color.alpha};
    Fill(step, Mask(step), &color, d->m_nOffsetX, d->m_nOffsetY);
}

// The text over a picture (kind 8) takes colour Y on a light reference colour, else X; its outline
// (kind 7) takes X where that text colour is light, else Y.
void PaintSymbianText(const PreviewStep& step)
{
    // The picture test is the reverse of the one in PaintColor: this text is drawn only while a
    // shown picture covers the area. All three colours must be present, since each may be read
    // below.
    const auto* d = Data<E::CSymbianOutline>(step);
    if (!d || !d->m_pReferenceColor || !d->m_pColorA || !d->m_pColorB ||
        !HiddenByPicture(step, d->m_ppImageFile))
        return;
    const tagwxRGBQUAD* x = d->m_pColorB;
    const tagwxRGBQUAD* y = d->m_pColorA;
    // The text colour is chosen first for both kinds, because the outline depends on the text's
    // lightness and not directly on the reference colour.
    const tagwxRGBQUAD* text = IsLight(*d->m_pReferenceColor) ? y : x;
    const tagwxRGBQUAD* color = text;
    if (step.element.m_nType == E::ELEMENT_SYMBIAN_OUTLINE)
        color = IsLight(*text) ? x : y;
    Fill(step, Mask(step), color);
}

// A shadow one pixel right and down, an outline, or both, and then the text itself.
void PaintSkinTextLayers(const PreviewStep& step, const E::CSkinText& d, const CResourceMask* text,
                         const CResourceMask* outline)
{
    // A missing style counts as 0, which draws the text alone, as does an unknown style. Each
    // layer paints over the one before, so the order has to stay shadow, outline, text; with the
    // text first, the outline could cover it.
    switch (d.m_pTextStyle ? *d.m_pTextStyle : 0)
    {
    case 1:
        Fill(step, text, d.m_pShadowColor, 1, 1);
        break;
    case 2:
        Fill(step, outline, d.m_pOutlineColor);
        break;
    // Here the outline's shape casts the shadow, unlike style 1, where the text's own shape does.
    case 3:
        Fill(step, outline, d.m_pShadowColor, 1, 1);
        Fill(step, outline, d.m_pOutlineColor);
        break;
    default:
        break;
    }
    Fill(step, text, d.m_pTextColor);
}

void PaintSkinText(const PreviewStep& step)
{
    const auto* d = Data<E::CSkinText>(step);
    if (!d)
        return;
    // Either mask may be null: the primitives skip a null mask, so a missing outline costs only
    // its own layers.
    const CResourceMask* text = Mask(step);
    const CResourceMask* outline = CResources::GetMask(d->m_outlineMask);
    // Line numbers start at 1; zero or less means the whole clip.
    if (d->m_nLine <= 0)
    {
        PaintSkinTextLayers(step, *d, text, outline);
        return;
    }
    // one line of the clip: the text and outline masks cut to its rows
    int top = 0;
    int bottom = 0;
    // A line number that the text mask cannot resolve draws nothing, rather than falling back to
    // the whole text.
    if (!text || !text->GetLineRows(d->m_nLine, top, bottom))
        return;
    // The outline is cut to the rows found in the text mask, not to rows of its own, so both
    // layers show the same line. The cut masks are locals and live until the layers are painted.
    const CResourceMask line = text->Rows(top, bottom);
    std::optional<CResourceMask> ring;
    if (outline)
        ring = outline->Rows(top, bottom);
    PaintSkinTextLayers(step, *d, &line, ring ? &*ring : nullptr);
}

// The picture of a user-defined icon laid into its rectangle, cut at the preview's edges; false when the
// position has no such picture.
bool PaintUserIcon(const PreviewStep& step, int position)
{
    // Stays false on each early return of the action, which tells PaintDecorStep to go on to the
    // phone's ornament.
    bool painted = false;
    // The whole composition runs inside the action, under the icon manager's lock, because the
    // image pointer comes from the manager and is read pixel by pixel.
    step.factory.WithUserIcons(
        [&](UserDefinedIconManagerBase& icons)
        {
            if (!icons.IsValidIconPosition(position))
                return;
            const wxImage* image = icons.GetImage(position);
            const VL::Rect rect = icons.GetIconRect(position);
            if (!image || !image->IsOk() || rect == VL::NullRect)
                return;
            const Picture picture(*image);
            for (int r = 0; r < rect.Height(); ++r)
            {
                // There is no scaling: picture pixel (c, r) lands at (left + c, top + r). A
                // picture smaller than the rectangle leaves the rest of it unpainted, and a larger
                // one is cut at the rectangle.
                for (int c = 0; c < rect.Width(); ++c)
                {
                    const int x = rect.left + c;
                    const int y = rect.top + r;
                    if (x < 0 || y < 0 || x >= step.width || y >= step.height || !picture.Contains(c, r))
                        continue;
                    picture.Composite(c, r, step.buffer[static_cast<size_t>(y) * step.width + x]);
                }
            }
            // Also reached when the rectangle lies wholly outside the preview: the icon still
            // counts as drawn and the ornament stays away.
            painted = true;
        });
    return painted;
}

void PaintDecorStep(const PreviewStep& step)
{
    const auto* d = Data<E::CDecor>(step);
    // The user's icon comes before the picture tests, so it is drawn even where a shown picture
    // would hide the ornament.
    if (!d || PaintUserIcon(step, d->m_nIconPosition))
        return;
    if (HiddenByPicture(step, d->m_ppImageFile))
        return;
    // A property that shows a colour while it has no picture hides the ornament.
    if (d->m_pUseColorIfNoImage && *d->m_pUseColorIfNoImage && d->m_ppImageFile && !*d->m_ppImageFile)
        return;
    const CResourceImage* image = ClipImage(step);
    if (!image)
        return;
    // Two limits apply: the span keeps the writes inside the preview, and each row's own range
    // keeps the reads inside the pixels that row has.
    const PreviewPixels::Span span = PreviewPixels::ClipSpan(*image, step.width, step.height);
    for (int y = span.y0; y < span.y1; ++y)
    {
        const PreviewPixels::ImageRow row = PreviewPixels::ImageRowOf(*image, y);
        for (int x = std::max(span.x0, row.x0); x < std::min(span.x1, row.x1); ++x)
            PreviewPixels::Lay(step.buffer[static_cast<size_t>(y) * step.width + x], row.Pixel(x),
                               row.Alpha(x));
    }
}
} // namespace

// Each kind reads its data as one fixed type. A new colour kind needs a case here and another in
// PaintStep, which decides what arrives.
void PreviewSteps::PaintColorStep(const PreviewStep& step)
{
    switch (step.element.m_nType)
    {
    case E::ELEMENT_COLOR:
        PaintColor(step);
        break;
    case E::ELEMENT_BLEND_COLOR:
        PaintBlendColor(step);
        break;
    case E::ELEMENT_BLEND_SHADOW:
        PaintBlendShadow(step);
        break;
    // This kind and the colorized icon read the clip's pixels as an image, where the fills need
    // only its mask.
    case E::ELEMENT_ILLUMINATION:
        if (const auto* d = Data<E::CIllumination>(step))
            PreviewFactory::BlendColor(step.buffer, ClipImage(step), d->m_pColor, step.width, step.height);
        break;
    case E::ELEMENT_COLORIZED_ICON:
        if (const auto* d = Data<E::CColorizedIcon>(step))
            PreviewFactory::ColorizeMask(step.buffer, ClipImage(step), d->m_pColor, step.width, step.height);
        break;
    case E::ELEMENT_FADE_COLOR:
        // Only the lowest bit of the direction counts: 0 runs the gradient across the columns, 1
        // down the rows.
        if (const auto* d = Data<E::CFadeColor>(step))
            PreviewFactory::DrawFadedColor(step.buffer, Mask(step), d->m_pColorA, d->m_pColorB, step.width,
                                           step.height, d->m_nFadeStart, d->m_nFadeEnd,
                                           (d->m_nVertical & 1) == 0);
        break;
    case E::ELEMENT_SYMBIAN_OUTLINE:
    case E::ELEMENT_SYMBIAN_TEXT:
        PaintSymbianText(step);
        break;
    case E::ELEMENT_SKIN_TEXT:
        PaintSkinText(step);
        break;
    case E::ELEMENT_SKIN_COLOR:
        if (const auto* d = Data<E::CSkinColor>(step))
            Fill(step, Mask(step), d->m_pColor);
        break;
    default:
        break;
    }
}

void PreviewSteps::PaintDecor(const PreviewStep& step)
{
    PaintDecorStep(step);
}
