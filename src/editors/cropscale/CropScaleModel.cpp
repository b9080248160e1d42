/*
 * Keeps a source picture and a shown copy scaled by 1 + zoom, and moves the copy behind a fixed,
 * centred crop rectangle. A new or turned picture enters through ShowSource, which enlarges it if
 * it is too small. Zooming rebuilds the copy from the source and then moves it; a move ends in
 * KeepCovered, on which the cut-out relies. Angle, fit and zoom record what was done for GetState.
 */
#include "editors/cropscale/CropScaleModel.h"

#include <algorithm>
#include <cmath>

const long CropScaleModel::MAX_DISPLAY_PIXELS = 64L * 1024 * 1024;

namespace
{
// The largest zoom value: the shown picture at twice the source picture's size.
const double CROP_MAX_ZOOM = 1.0;

// A side scaled by a factor, truncated. The small allowance keeps a product that should be whole, such as
// a side scaled to exactly the crop rectangle's side, from losing a pixel to rounding in the last bit.
int CropScaledSide(double side, double factor)
{
    // The minimum of 1 keeps very flat pictures valid: a side of 10 at factor 0.02 would truncate
    // to 0.
    return std::max(1, static_cast<int>(side * factor + 1e-6));
}

int CropTruncate(double value)
{
    return static_cast<int>(std::trunc(value));
}
} // namespace

CropScaleModel::CropScaleModel(wxSize toolSize, wxSize cropSize)
    : m_toolSize(toolSize), m_cropSize(cropSize),
      m_cropPos((toolSize.x - cropSize.x) / 2, (toolSize.y - cropSize.y) / 2)
{
}

void CropScaleModel::SetPicture(const wxImage& picture)
{
    // The fit must be back at 1 before ShowSource, which multiplies any enlargement onto it.
    m_angle = 0;
    m_fit = 1.0;
    ShowSource(picture);
}

void CropScaleModel::ShowSource(const wxImage& picture)
{
    m_source = picture;
    if (!m_source.IsOk())
    {
        m_display = wxImage();
        return;
    }
    const wxSize size = SourceSize();
    if (size.x < m_cropSize.x || size.y < m_cropSize.y)
    {
        // A turn can need a further enlargement: 300 x 200 in a crop of that size turns to 200 x
        // 300 and is scaled by 1.5 to 300 x 450.
        const double enlargement = CoveringScale();
        m_source = m_source.Scale(CropScaledSide(size.x, enlargement), CropScaledSide(size.y, enlargement),
                                  wxIMAGE_QUALITY_NORMAL);
        m_fit *= enlargement;
    }
    m_display = m_source;
    UpdateNavigator();
    CenterBitmap();
}

void CropScaleModel::CenterBitmap()
{
    m_picturePos.x = (m_toolSize.x - m_display.GetWidth()) / 2;
    m_picturePos.y = (m_toolSize.y - m_display.GetHeight()) / 2;
}

// With a crop from 165 to 365 and a picture 300 wide, x stays between 65 and 165. A move by (0, 0)
// still runs KeepCovered, which Zoom needs after shrinking the picture.
void CropScaleModel::MoveBitmap(int dx, int dy)
{
    if (!HasPicture())
        return;
    const wxSize shown = m_display.GetSize();
    if (dx > 0)
        m_picturePos.x = std::min(m_picturePos.x + dx, m_cropPos.x);
    else if (dx < 0)
        m_picturePos.x = std::max(m_picturePos.x + dx, m_cropPos.x + m_cropSize.x - shown.x);
    if (dy > 0)
        m_picturePos.y = std::min(m_picturePos.y + dy, m_cropPos.y);
    else if (dy < 0)
        m_picturePos.y = std::max(m_picturePos.y + dy, m_cropPos.y + m_cropSize.y - shown.y);
    KeepCovered();
}

void CropScaleModel::KeepCovered()
{
    const wxSize shown = m_display.GetSize();
    if (m_picturePos.x + shown.x < m_cropPos.x + m_cropSize.x)
        m_picturePos.x = m_cropPos.x + m_cropSize.x - shown.x;
    if (m_picturePos.y + shown.y < m_cropPos.y + m_cropSize.y)
        m_picturePos.y = m_cropPos.y + m_cropSize.y - shown.y;
    // The left and top edges too, so that no order of operations can uncover the crop rectangle.
    m_picturePos.x = std::min(m_picturePos.x, m_cropPos.x);
    m_picturePos.y = std::min(m_picturePos.y, m_cropPos.y);
}

double CropScaleModel::CoveringScale() const
{
    const wxSize size = SourceSize();
    // The smaller ratio would leave one side short: a 200 x 100 crop on a 400 x 400 picture needs
    // 0.5, not 0.25.
    return std::max(double(m_cropSize.x) / size.x, double(m_cropSize.y) / size.y);
}

double CropScaleModel::LargestScale() const
{
    const wxSize size = SourceSize();
    // Computed in double so that it cannot overflow an int. Pixels grow with the square of the
    // scale, hence the root below: 4096 x 8192 is half the limit and allows about 1.41.
    const double pixels = double(size.x) * size.y;
    return std::max(1.0, std::min(1.0 + CROP_MAX_ZOOM, std::sqrt(MAX_DISPLAY_PIXELS / pixels)));
}

void CropScaleModel::Zoom(double step, wxPoint pointer)
{
    if (!HasPicture())
        return;
    const wxSize size = SourceSize();
    if (step > 0)
    {
        const double limit = LargestScale() - 1.0;
        if (m_zoom >= limit)
            return;
        if (m_zoom + step > limit)
            step = limit - m_zoom;
    }
    else if (step < 0)
    {
        // FitIn comes here with the zoom set to 0 while the picture may already be at its
        // smallest; writing the covering value brings the two back in line.
        if (m_display.GetWidth() <= m_cropSize.x || m_display.GetHeight() <= m_cropSize.y)
        {
            // Already at the smallest scale that covers the crop rectangle.
            m_zoom = CoveringScale() - 1.0;
            return;
        }
        const double scale = 1.0 + m_zoom + step;
        const bool tooNarrow = m_cropSize.x > size.x * scale;
        const bool tooLow = m_cropSize.y > size.y * scale;
        if (tooNarrow || tooLow)
        {
            double covering = 0.0;
            if (tooNarrow)
                covering = double(m_cropSize.x) / size.x;
            if (tooLow)
                covering = std::max(covering, double(m_cropSize.y) / size.y);
            // For a 400 x 400 picture and a 200 x 100 crop, zoom -0.45 and step -0.1 would give a
            // width of 180, so the step becomes -0.05 and the scale 0.5.
            step = covering - (1.0 + m_zoom);
        }
    }
    const double oldZoom = m_zoom;
    m_zoom += step;
    RebuildDisplay();
    UpdateNavigatorFrame();

    // Zooming through the dialog's buttons, with the pointer right of the tool, keeps the centre in place.
    const wxPoint anchor = pointer.x > m_toolSize.x ? ToolCentre() : pointer;
    // From scale 1 to 1.1 the factor is 0.1: an anchor at 300 over a picture at 100 lies 200
    // pixels in, which become 220, so the picture moves by -20.
    const double factor = step / (1.0 + oldZoom);
    MoveBitmap(-CropTruncate((anchor.x - m_picturePos.x) * factor),
               -CropTruncate((anchor.y - m_picturePos.y) * factor));
}

void CropScaleModel::RebuildDisplay()
{
    // Checked again because Zoom tests no limit for a step of 0, and a turn may have enlarged the
    // source and so lowered the limit.
    m_zoom = std::min(m_zoom, LargestScale() - 1.0);
    const wxSize size = SourceSize();
    const double scale = 1.0 + m_zoom;
    const wxSize shown(CropScaledSide(size.x, scale), CropScaledSide(size.y, scale));
    // Always from the source picture, so that repeated zooming does not add up scaling losses.
    m_display = shown == size ? m_source : m_source.Scale(shown.x, shown.y, wxIMAGE_QUALITY_NORMAL);
}

void CropScaleModel::FitIn()
{
    if (!HasPicture())
        return;
    const wxSize size = SourceSize();
    if (size.x <= m_cropSize.x || size.y <= m_cropSize.y)
    {
        Reset();
        return;
    }
    m_zoom = 0.0;
    // The lower limit of Zoom turns the smaller ratio into the smallest covering scale.
    Zoom(std::min(double(m_cropSize.x) / size.x, double(m_cropSize.y) / size.y) - 1.0, ToolCentre());
    // The shift made inside Zoom was worked out from the zeroed zoom, so the picture is centred
    // afresh.
    CenterBitmap();
}

void CropScaleModel::Reset()
{
    if (!HasPicture())
        return;
    // A positive angle means net counter-clockwise turns, so it is undone clockwise. The unturned
    // source covered the crop when it was set and can only have grown since, so it needs no new
    // check.
    for (; m_angle > 0; m_angle -= 90)
        m_source = m_source.Rotate90(true);
    for (; m_angle < 0; m_angle += 90)
        m_source = m_source.Rotate90(false);
    m_zoom = 0.0;
    m_display = m_source;
    UpdateNavigator();
    CenterBitmap();
}

void CropScaleModel::Rotate90(bool clockwise)
{
    if (!HasPicture())
        return;
    const wxImage turned = m_source.Rotate90(clockwise);
    m_angle += clockwise ? -90 : 90;
    if (m_angle == 360 || m_angle == -360)
        m_angle = 0;
    ShowSource(turned);
    // ShowSource left the picture at scale 1, so the old zoom is applied again, with a step of 0
    // if it still covers. For a 200 x 100 crop, 400 x 200 at scale 0.5 turns to a width of 100,
    // and a step of 0.5 leads to scale 1.
    const wxSize size = SourceSize();
    const double scale = 1.0 + m_zoom;
    if (m_cropSize.x > size.x * scale || m_cropSize.y > size.y * scale)
        Zoom(CoveringScale() - scale, ToolCentre());
    else
        Zoom(0.0, ToolCentre());
}

wxPoint CropScaleModel::ToolCentre() const
{
    return wxPoint(m_toolSize.x / 2, m_toolSize.y / 2);
}

wxImage CropScaleModel::GetCroppedImage() const
{
    if (!HasPicture() || m_cropPos.x < 0 || m_cropPos.y < 0)
        return wxImage();
    // The region is relative to the shown picture: a crop at 165 and a picture at 65 start it at
    // 100. One that sticks out yields an invalid image, not a smaller one.
    const wxRect region(m_cropPos - m_picturePos, m_cropSize);
    if (!wxRect(m_display.GetSize()).Contains(region))
        return wxImage();
    return m_display.GetSubImage(region);
}

CCropState CropScaleModel::GetState() const
{
    CCropState state;
    state.m_angle = m_angle;
    state.m_fit = m_fit;
    state.m_zoom = m_zoom;
    state.m_picturePos = m_picturePos;
    state.m_framePos = m_cropPos;
    return state;
}

void CropScaleModel::UpdateNavigator()
{
    const wxSize size = SourceSize();
    // The longer side becomes 100: a 400 x 200 source gives a 100 x 50 box, and a 200 x 100 crop a
    // 50 x 25 frame.
    const double scale = double(NAVIGATOR_SIDE) / std::max(size.x, size.y);
    m_navigatorBoxSize = wxSize(CropScaledSide(size.x, scale), CropScaledSide(size.y, scale));
    m_navigatorFrameSize = wxSize(CropScaledSide(m_cropSize.x, scale), CropScaledSide(m_cropSize.y, scale));
    m_navigatorPos = wxPoint(m_toolSize.x - m_navigatorBoxSize.x - NAVIGATOR_RIGHT_GAP,
                             m_toolSize.y - m_navigatorBoxSize.y - NAVIGATOR_BOTTOM_GAP);
}

void CropScaleModel::UpdateNavigatorFrame()
{
    const wxSize shown = m_display.GetSize();
    m_navigatorFrameSize = wxSize(CropScaledSide(m_navigatorBoxSize.x, double(m_cropSize.x) / shown.x),
                                  CropScaledSide(m_navigatorBoxSize.y, double(m_cropSize.y) / shown.y));
}

wxRect CropScaleModel::GetNavigatorFrame() const
{
    // Frame side over crop side is the navigator's scale: with 50 / 200 = 0.25, a crop 100 pixels
    // into the picture puts the frame 25 pixels into the box.
    const double x =
        m_navigatorPos.x + double(m_navigatorFrameSize.x) / m_cropSize.x * (m_cropPos.x - m_picturePos.x);
    const double y =
        m_navigatorPos.y + double(m_navigatorFrameSize.y) / m_cropSize.y * (m_cropPos.y - m_picturePos.y);
    return wxRect(wxPoint(CropTruncate(x), CropTruncate(y)), m_navigatorFrameSize);
}
