// The hover preview's pop-up picture: background, rounded corners, arrow and the preview screen.
#include "preview/gui/PopupPreview.h"

#include "preview/PreviewFactory.h"
#include "theme/Theme.h"
#include "widgets/Popup.h"
#include "widgets/PopupWindow.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int MARGIN = 18;     // around the preview, above and below and beside it
constexpr int ARROW_AREA = 26; // the strip on each side that holds the arrow
constexpr int ARROW_HEIGHT = 40;
constexpr int BORDER_INSET = 9; // the light face inside the grey border
// 26 + 18 = 44. The right side mirrors it, so the frame is 88 pixels wider than the preview.
constexpr int PREVIEW_LEFT = ARROW_AREA + MARGIN;
constexpr unsigned char BORDER_GREY = 100;
constexpr unsigned char FACE_GREY = 247;
// Out of 255, so the border lets most of the background through.
constexpr unsigned char BORDER_ALPHA = 80;

void FillRect(wxImage& image, const wxRect& rect, unsigned char level)
{
    image.SetRGB(rect.Intersect(wxRect(image.GetSize())), level, level, level);
}

// Copies the picture's pixels into the image at (x, y), within the image.
void CopyInto(wxImage& image, const wxImage& picture, int x, int y)
{
    // Only the right and bottom edges are clipped; x and y must not be negative. Rows are copied
    // whole at three bytes a pixel, and any alpha channel is left as it was.
    const int width = std::min(picture.GetWidth(), image.GetWidth() - x);
    for (int row = 0; row < picture.GetHeight() && y + row < image.GetHeight(); ++row)
    {
        if (width <= 0)
            break;
        std::memcpy(image.GetData() + 3 * (static_cast<size_t>(y + row) * image.GetWidth() + x),
                    picture.GetData() + 3 * static_cast<size_t>(row) * picture.GetWidth(), 3 * width);
    }
}
} // namespace

// Composing needs the rendered screen for its size, and transparency comes last because it is
// chosen by the colours that composing leaves. False means there is nothing to show, and the
// caller then opens no window.
bool CPopupPreview::BuildPopupPreview()
{
    // The screen as the theme has it, before any placeholder stands in it.
    m_previewImage = RenderScreen();
    if (!m_previewImage.IsOk() || !SetProperty())
        return false;
    ComposeFrame();
    ApplyTransparency();
    m_pPopup->GetWindow()->SetBitmap(wxBitmap(m_frameImage));
    return true;
}

void CPopupPreview::ComposeFrame()
{
    // A preview of 240 x 320 gives a frame of 328 x 356. The image starts black, and the parts
    // left black are what ApplyTransparency makes invisible.
    const int width = m_previewImage.GetWidth() + 2 * (ARROW_AREA + MARGIN);
    const int height = m_previewImage.GetHeight() + 2 * MARGIN;
    m_frameImage = wxImage(width, height, true);
    FillRect(m_frameImage, wxRect(ARROW_AREA, 0, width - 2 * ARROW_AREA, height), BORDER_GREY);
    FillRect(m_frameImage,
             wxRect(ARROW_AREA + BORDER_INSET, BORDER_INSET, width - 2 * (ARROW_AREA + BORDER_INSET),
                    height - 2 * BORDER_INSET),
             FACE_GREY);

    // The corners go over both fills. The right ones start at width - 44, so a corner 18 pixels
    // wide ends exactly at the edge of the grey area.
    PreviewFactory::ImageDrawImage(m_frameImage, m_corners[0], ARROW_AREA, 0);
    PreviewFactory::ImageDrawImage(m_frameImage, m_corners[1], width - PREVIEW_LEFT, 0);
    PreviewFactory::ImageDrawImage(m_frameImage, m_corners[2], ARROW_AREA, height - MARGIN);
    PreviewFactory::ImageDrawImage(m_frameImage, m_corners[3], width - PREVIEW_LEFT, height - MARGIN);

    // Keeps the arrow between the margins. In a frame 356 high the lowest position is 356 - 18 -
    // 40 = 298, so 310 becomes 298 and 5 becomes 18. In a frame too low for both limits the upper
    // margin wins.
    const int arrowY = std::max(std::min(m_nArrowY, height - MARGIN - ARROW_HEIGHT), MARGIN);
    if (m_bArrowOnRight)
        PreviewFactory::ImageDrawImage(m_frameImage, m_arrowRight, width - PREVIEW_LEFT - 1, arrowY);
    else
        PreviewFactory::ImageDrawImage(m_frameImage, m_arrowLeft, 1, arrowY);

    CopyInto(m_frameImage, m_previewImage, PREVIEW_LEFT, MARGIN);
}

// The black surround vanishes and the grey border becomes translucent; the preview is never touched.
void CPopupPreview::ApplyTransparency()
{
    if (!m_frameImage.HasAlpha())
        m_frameImage.InitAlpha();
    const wxRect preview(PREVIEW_LEFT, MARGIN, m_previewImage.GetWidth(), m_previewImage.GetHeight());
    for (int y = 0; y < m_frameImage.GetHeight(); ++y)
    {
        for (int x = 0; x < m_frameImage.GetWidth(); ++x)
        {
            // Without this, black or border-grey pixels of the preview itself would turn
            // transparent.
            if (preview.Contains(x, y))
                continue;
            const unsigned char r = m_frameImage.GetRed(x, y);
            const unsigned char g = m_frameImage.GetGreen(x, y);
            const unsigned char b = m_frameImage.GetBlue(x, y);
            // Only exact matches count: a blended shade at a corner or on the arrow keeps the
            // alpha it has.
            if (r == 0 && g == 0 && b == 0)
                m_frameImage.SetAlpha(x, y, 0);
            else if (r == BORDER_GREY && g == BORDER_GREY && b == BORDER_GREY)
                m_frameImage.SetAlpha(x, y, BORDER_ALPHA);
        }
    }
}

void CPopupPreview::Redraw(bool whole)
{
    const wxImage preview = RenderScreen();
    // A failed rendering or a changed size leaves the last picture on show, since the frame was
    // composed for one preview size.
    if (!preview.IsOk() || !m_frameImage.IsOk() || preview.GetSize() != m_previewImage.GetSize())
        return;
    m_previewImage = preview;
    // Only colour bytes are replaced, so the transparency worked out when the frame was built
    // still holds and need not be computed at each step.
    CopyInto(m_frameImage, m_previewImage, PREVIEW_LEFT, MARGIN);
    CPopupWindow* window = m_pPopup->GetWindow();
    window->SetBitmap(wxBitmap(m_frameImage));
    if (whole)
        window->Refresh();
    else
        window->RefreshRect(wxRect(wxPoint(PREVIEW_LEFT, MARGIN), m_previewImage.GetSize()));
    // Paints at once instead of waiting for the event loop, so that each highlight step shows.
    window->Update();
}
