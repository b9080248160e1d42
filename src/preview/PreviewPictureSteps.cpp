// The steps that paint theme pictures: images, image links, multi-bitmap cells and skin patches.
#include "preview/PreviewPicture.h"
#include "preview/PreviewPictureTransforms.h"
#include "preview/PreviewSteps.h"
#include "preview/Resources.h"
#include "theme/PreviewElements.h"
#include "theme/PropertyValues.h"

#include <algorithm>

using E = CTheme::CPreview;
namespace T = PreviewPictureTransforms;

namespace
{
// The draw mode that centres the cell in the area; the theme's own patches never have it.
constexpr int PATCH_DRAW_CENTRE = 4;
// Areas are cut to this length, far beyond any phone screen, so that no line computation overflows.
constexpr unsigned long MAX_AREA = 1 << 16;

const CImageFile* FileIn(const CImageFile* const* slot)
{
    return slot ? *slot : nullptr;
}

wxSize SizeOf(const wxSize* size)
{
    return size ? *size : wxSize(0, 0);
}

tagwxRGBTRIP& Pixel(const PreviewStep& step, int x, int y)
{
    return step.buffer[static_cast<size_t>(y) * step.width + x];
}

// The columns and rows of a grid; a missing or empty grid is one cell.
void GridOf(const CTheme::CProperty::CGrid* grid, int& columns, int& rows)
{
    columns = grid && grid->m_nColumns > 0 ? grid->m_nColumns : 1;
    rows = grid && grid->m_nRows > 0 ? grid->m_nRows : 1;
}

// The picture as the model's family shows it. The result is held in work when it is a new picture.
const wxImage* FitToModel(const PreviewStep& step, const E::CImage& d, const wxImage* picture, wxImage& work)
{
    const unsigned int flags = step.theme.GetFlags();
    if (flags & T::FLAG_TILE_TO_CANVAS)
    {
        work = T::TileToCanvas(*picture);
        picture = &work;
    }
    if ((flags & T::FLAG_HALVE_LARGE) && T::IsLarge(*picture))
    {
        work = T::Halve(*picture);
        picture = &work;
    }
    if (flags & T::FLAG_FIT_TO_SCREEN)
    {
        work = d.m_bDrawSize ? T::FitToOwnSize(*picture, d.m_drawSize) : T::ScaleToThreeQuarters(*picture);
        if (work.IsOk())
            work = T::CutToPreview(work, step.width, step.height);
        picture = &work;
    }
    return picture;
}

void PaintImageStep(const PreviewStep& step)
{
    const auto* d = Data<E::CImage>(step);
    if (!d)
        return;
    // The own picture is shared with the theme: it is read through a reference and never copied.
    wxImage work;
    const wxImage* picture = nullptr;
    const CImageFile* file = FileIn(d->m_ppImageFile);
    if (file && step.theme.GetShowImages())
    {
        if (d->m_pCriterion && !step.theme.AllImageCriteriaFulfilled(d->m_pCriterion, file))
            return;
        work = step.factory.GetCurrentFrame(file, SizeOf(d->m_pSize));
        picture = &work;
    }
    else if (d->m_bHasDefault)
    {
        picture = &d->m_defaultImage;
    }
    if (!picture || !picture->IsOk())
        return;
    picture = FitToModel(step, *d, picture, work);
    if (!picture->IsOk())
        return;

    const wxSize size = d->m_bDrawSize ? d->m_drawSize : SizeOf(d->m_pSize);
    const bool clipToSize = d->m_pCheckSize && *d->m_pCheckSize;
    if (const wxColour* colour = step.element.m_pColorization)
        PreviewFactory::DrawImageWithColorization(step.buffer, Mask(step), *picture, *colour, step.width,
                                                  step.height, size, d->m_position, d->m_nAlign, clipToSize);
    else
        PreviewFactory::DrawImage(step.buffer, Mask(step), *picture, step.width, step.height, size,
                                  d->m_position, d->m_nAlign, clipToSize);
}

// The size check of the value an image link shows; values without one are not limited to their size.
bool ChecksSize(const CTheme::CData& value)
{
    if (const auto* image = dynamic_cast<const CTheme::CProperty::CImage*>(&value))
        return image->m_bCheckSize;
    if (const auto* wallpaper = dynamic_cast<const CTheme::CProperty::CWallpaper*>(&value))
        return wallpaper->m_bCheckSize;
    if (const auto* preview = dynamic_cast<const CTheme::CProperty::CUtzPreview*>(&value))
        return preview->m_bCheckSize;
    return false;
}

void PaintImageLinkStep(const PreviewStep& step)
{
    const auto* d = Data<E::CImageLink>(step);
    if (!d || !d->m_ppLinked || !*d->m_ppLinked || !step.theme.GetShowImages())
        return;
    const auto* linked = dynamic_cast<const CTheme::CProperty::CFileImage*>(*d->m_ppLinked);
    if (!linked || !linked->m_pFile)
        return;
    const wxImage picture = step.factory.GetCurrentFrame(linked->m_pFile, linked->m_size);
    PreviewFactory::DrawImage(step.buffer, Mask(step), picture, step.width, step.height, linked->m_size,
                              d->m_position, d->m_nAlign, ChecksSize(*linked));
}

// Source line of destination line i of n for a cell of length cell: the first three and the last two
// lines keep their own, the rest are spread over the cell.
int MbmSourceLine(int i, int n, int cell)
{
    if (i <= 2)
        return i;
    if (i < n - 2)
        return i * cell / n;
    return cell - (n - i);
}

void PaintMbmbmpStep(const PreviewStep& step)
{
    const auto* d = Data<E::CMbmbmp>(step);
    const CImageFile* file = d ? FileIn(d->m_ppImageFile) : nullptr;
    if (!file || !step.theme.GetShowImages())
        return;
    if (d->m_pCriterion && !step.theme.AllImageCriteriaFulfilled(d->m_pCriterion, file))
        return;
    const wxSize size = SizeOf(d->m_pSize);
    const wxImage image = step.factory.GetCurrentFrame(file, size);
    const CImageFile* maskFile = FileIn(d->m_ppMaskFile);
    if (!image.IsOk() || !maskFile)
        return;
    const wxImage maskImage = step.factory.GetCurrentFrame(maskFile, size);
    if (!maskImage.IsOk())
        return;
    const std::vector<unsigned char> alpha = CreateAlphaChannelFromMaskImage(maskImage);
    const CResourceMask* mask = Mask(step);
    if (!mask)
        return;

    const Picture picture(image);
    int columns;
    int rows;
    GridOf(d->m_pGrid, columns, rows);
    const int cw = picture.Width() / columns;
    const int ch = picture.Height() / rows;
    const int x0 = d->m_nColumn * cw;
    const int y0 = d->m_nRow * ch;
    const wxPoint& at = d->m_position;
    for (int i = std::max(0, -at.y); i < std::min(size.y, step.height - at.y); ++i)
    {
        const int sy = y0 + MbmSourceLine(i, size.y, ch);
        for (int j = std::max(0, -at.x); j < std::min(size.x, step.width - at.x); ++j)
        {
            const int sx = x0 + MbmSourceLine(j, size.x, cw);
            const int x = at.x + j;
            const int y = at.y + i;
            // The clip is asked at the source position within the multi-bitmap.
            if (!picture.Contains(sx, sy) || !mask->Unmasked(sx, sy))
                continue;
            const size_t index = static_cast<size_t>(sy) * picture.Width() + sx;
            if (index < alpha.size())
                PreviewPixels::Lay(Pixel(step, x, y), picture.Rgb(sx, sy), alpha[index]);
        }
    }
}

// How a patch lays its cell: the draw mode and the four margins.
struct PatchLayout
{
    int mode;
    int left;
    int right;
    int top;
    int bottom;
};

// Source line of destination line c of n in a cell of length cell with margins before and after.
int StretchLine(int c, int n, int cell, int before, int after)
{
    if (c < before)
        return c;
    if (c < n - after)
        return static_cast<int>(
            std::min<long long>(before + static_cast<long long>(c) * (cell - before - after) / n, cell - 1));
    return cell - (n - c);
}

int TileLine(int c, int n, int cell, int before, int after)
{
    if (c < before)
        return c;
    if (c < n - after)
    {
        const int middle = cell - before - after;
        return middle > 0 ? std::min(before + (c - before) % middle, cell - 1) : 0;
    }
    return cell - (n - c);
}

// The source line of destination line c of n by the draw mode.
int PatchLine(int mode, int c, int n, int cell, int before, int after)
{
    if (mode == PATCH_DRAW_STRETCH)
        return StretchLine(c, n, cell, before, after);
    if (mode == PATCH_DRAW_TILE)
        return TileLine(c, n, cell, before, after);
    return c;
}

// One direction of a patch: the cell's first source line and length, the margins before and after it,
// the area's first destination line and length, and how many destination lines are drawn.
struct PatchAxis
{
    int source;
    int cell;
    int before;
    int after;
    int destination;
    int area;
    int drawn;
};

// Fits one direction of the cell to the area by the draw mode; false for a mode that draws nothing.
bool FitPatchAxis(int mode, PatchAxis& axis)
{
    axis.before = std::clamp(axis.before, 0, axis.cell);
    axis.after = std::clamp(axis.after, 0, axis.cell);
    axis.drawn = axis.area;
    switch (mode)
    {
    case PATCH_DRAW_NORMAL:
        axis.drawn = std::min(axis.cell, axis.area);
        return true;
    case PATCH_DRAW_STRETCH:
    case PATCH_DRAW_TILE:
        return true;
    case PATCH_DRAW_CENTRE:
        // The middle of a larger cell, or the cell in the middle of a larger area.
        if (axis.cell > axis.area)
        {
            axis.source += (axis.cell - axis.area) / 2;
        }
        else
        {
            axis.destination += (axis.area - axis.cell) / 2;
            axis.drawn = axis.cell;
        }
        return true;
    default:
        return false;
    }
}

// The picture a patch step shows with its layout: the property's picture, or the step's own picture while
// the property shows none. Null when there is nothing to show.
const wxImage* PatchPicture(const PreviewStep& step, const E::CPatch& d, wxImage& frame, PatchLayout& layout)
{
    const CImageFile* file = FileIn(d.m_ppImageFile);
    if (file && d.m_pCriterion && !step.theme.AllImageCriteriaFulfilled(d.m_pCriterion, file))
        return nullptr;
    const auto value = [](const auto* pointer) { return pointer ? static_cast<int>(*pointer) : 0; };
    if (file && step.theme.GetShowImages())
    {
        frame = step.factory.GetCurrentFrame(file, SizeOf(d.m_pSize));
        layout = PatchLayout{value(d.m_pDrawMode), value(d.m_pLeftMargin), value(d.m_pRightMargin),
                             value(d.m_pTopMargin), value(d.m_pBottomMargin)};
        return &frame;
    }
    if (!d.m_bHasDefault)
        return nullptr;
    layout = PatchLayout{d.m_nDefaultDrawMode, d.m_nDefaultLeftMargin, d.m_nDefaultRightMargin,
                         d.m_nDefaultTopMargin, d.m_nDefaultBottomMargin};
    return &d.m_defaultImage;
}

void PaintPatchStep(const PreviewStep& step)
{
    const auto* d = Data<E::CPatch>(step);
    wxImage frame;
    PatchLayout layout{};
    const wxImage* image = d ? PatchPicture(step, *d, frame, layout) : nullptr;
    const CResourceMask* mask = Mask(step);
    if (!image || !image->IsOk() || !mask)
        return;

    const Picture picture(*image);
    int columns;
    int rows;
    GridOf(d->m_pGrid, columns, rows);
    const int cw = picture.Width() / columns;
    const int ch = picture.Height() / rows;
    PatchAxis h{d->m_nColumn * cw,
                cw,
                layout.left,
                layout.right,
                d->m_position.x,
                static_cast<int>(std::min(d->m_nAreaWidth, MAX_AREA)),
                0};
    PatchAxis v{d->m_nRow * ch,
                ch,
                layout.top,
                layout.bottom,
                d->m_position.y,
                static_cast<int>(std::min(d->m_nAreaHeight, MAX_AREA)),
                0};
    if (!FitPatchAxis(layout.mode, h) || !FitPatchAxis(layout.mode, v))
        return;

    // Only the lines that land in the buffer are visited.
    for (int r = std::max(0, -v.destination); r < std::min(v.drawn, step.height - v.destination); ++r)
    {
        const int y = v.destination + r;
        const int sy = v.source + PatchLine(layout.mode, r, v.area, v.cell, v.before, v.after);
        const PreviewPixels::MaskRow maskRow = PreviewPixels::MaskRowOf(*mask, y);
        for (int c = std::max(0, -h.destination); c < std::min(h.drawn, step.width - h.destination); ++c)
        {
            const int x = h.destination + c;
            const int sx = h.source + PatchLine(layout.mode, c, h.area, h.cell, h.before, h.after);
            if (maskRow.Unmasked(x) && picture.Contains(sx, sy))
                picture.Composite(sx, sy, Pixel(step, x, y));
        }
    }
}
} // namespace

void PreviewSteps::PaintImage(const PreviewStep& step)
{
    PaintImageStep(step);
}

void PreviewSteps::PaintImageLink(const PreviewStep& step)
{
    PaintImageLinkStep(step);
}

void PreviewSteps::PaintMbmbmp(const PreviewStep& step)
{
    PaintMbmbmpStep(step);
}

void PreviewSteps::PaintPatch(const PreviewStep& step)
{
    PaintPatchStep(step);
}
