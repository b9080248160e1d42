/*
 * Turns the drawings of an SvgPicture into frames with an alpha channel, at the size forced on the
 * grabber. The constructor starts the load and returns at once; asking for a frame or whether one
 * is pending goes through SvgPicture::Find, which also orders a drawing that is not there yet.
 * RenderCurrentFrame does the pixel work for both the plain and the checkerboard frame, and
 * GetImage keeps its last result until Find returns another drawing.
 */
#include "preview/svg/SvgFrameGrabber.h"

#include "foundation/ImageFile.h"
#include "preview/AutoFrameGrabber.h"
#include "preview/FrameGrabberUtils.h"
#include "preview/svg/SvgRefusal.h"

#include <vector>

namespace
{

// False also when no size is forced, so callers may dereference the optional after it. The upper
// bound keeps the pixel sums small: 4096 x 4096 x 4 is 67,108,864 bytes, well within an int.
bool IsRenderableSize(const std::optional<VL::Size>& size)
{
    return size && size->width > 0 && size->height > 0 && size->width <= SvgFrameGrabber::MAX_FRAME_SIDE &&
           size->height <= SvgFrameGrabber::MAX_FRAME_SIDE;
}

// Makes the picture width x height with an alpha channel; a picture of another size is made anew,
// black and opaque.
bool PreparePicture(wxImage& picture, int width, int height)
{
    if (!picture.IsOk() || picture.GetWidth() != width || picture.GetHeight() != height)
    {
        picture = wxImage(width, height, true);
        if (!picture.IsOk())
            return false;
    }
    if (!picture.HasAlpha())
        picture.InitAlpha();
    return true;
}
} // namespace

wxString SvgFrameGrabber::svg_init_failed::GetErrorMessage() const
{
    return SvgErrorMessage(m_cause);
}

SvgFrameGrabber::SvgFrameGrabber(const CImageFile* file) : FrameGrabber(file)
{
    const CMemoryFile* document = GetImageFile();
    if (!document)
        throw svg_init_failed();
    m_picture = SvgPicture::Load(*document);
}

SvgFrameGrabber::~SvgFrameGrabber()
{
    // A run on the drawing queue can keep the picture alive after the grabber has gone, so the
    // handler is taken out here; otherwise that run would still post it.
    m_picture->SetArrivalHandler(nullptr);
}

void SvgFrameGrabber::UpdateTime(long ms)
{
    const unsigned long length = m_picture->GetAnimationLength();
    // The length is 0 for a refused document, and the test keeps the remainder from dividing by
    // zero. With a length of 1000, time 900 and a step of 200 give 1100 % 1000 = 100.
    m_nTime = length == 0 ? 0 : (m_nTime + static_cast<unsigned long>(ms)) % length;
}

wxString SvgFrameGrabber::TakeDrawingFailure()
{
    return m_picture->TakeFailure();
}

bool SvgFrameGrabber::IsPicturePending()
{
    const auto& forced = GetForcedSize();
    if (!IsRenderableSize(forced))
        return m_picture->IsPending();
    // Called for its side effect: it orders the drawing, so that polling alone is enough to make
    // the frame come.
    m_picture->Find(*forced);
    return m_picture->IsPending(&*forced);
}

void SvgFrameGrabber::WaitForPicture()
{
    const auto& forced = GetForcedSize();
    m_picture->Wait(IsRenderableSize(forced) ? &*forced : nullptr);
}

void SvgFrameGrabber::SetArrivalHandler(std::function<void()> arrived)
{
    m_picture->SetArrivalHandler(std::move(arrived));
}

wxImage SvgFrameGrabber::GetImage()
{
    const auto& forced = GetForcedSize();
    const std::shared_ptr<const SvgPicture::Drawing> drawing =
        IsRenderableSize(forced) ? m_picture->Find(*forced) : nullptr;
    if (!drawing)
        return wxImage();
    if (drawing != m_shown)
    {
        // Starting from an invalid image forces a new black one, so a failed drawing does not
        // leave the previous frame showing.
        m_frame = wxImage();
        RenderCurrentFrame(m_frame, RENDER_PLAIN);
        m_shown = drawing;
    }
    // wxImage shares its data between plain copies; Copy gives the caller pixels it can change
    // without touching the kept frame.
    return m_frame.IsOk() ? m_frame.Copy() : wxImage();
}

VL::Size SvgFrameGrabber::GetFrameSize()
{
    const auto& forced = GetForcedSize();
    return IsRenderableSize(forced) && !m_picture->IsRefused() ? *forced : VL::Size{};
}

wxImage SvgFrameGrabber::GetImageWithTranspGrid()
{
    const auto& forced = GetForcedSize();
    if (!IsRenderableSize(forced) || !m_picture->Find(*forced))
        return wxImage();
    wxImage picture;
    RenderCurrentFrame(picture, RENDER_TRANSP_GRID);
    return picture;
}

void SvgFrameGrabber::RenderCurrentFrame(wxImage& picture, RenderOptions options)
{
    const auto& forced = GetForcedSize();
    if (!IsRenderableSize(forced))
    {
        picture = wxImage();
        return;
    }
    const std::shared_ptr<const SvgPicture::Drawing> drawing = m_picture->Find(*forced);
    if (!drawing)
        return;
    const int width = forced->width;
    const int height = forced->height;
    if (!PreparePicture(picture, width, height) || drawing->pixels.empty())
        return;
    const int contentWidth = drawing->content.width;
    const int contentHeight = drawing->content.height;
    // Centres the content: 200 x 100 in a forced 200 x 200 gives left 0 and top 50, so rows 50 to
    // 149 hold content and the rest is margin.
    const int left = (width - contentWidth) / 2;
    const int top = (height - contentHeight) / 2;
    const std::vector<unsigned char>& pixels = drawing->pixels;

    unsigned char* rgb = picture.GetData();
    unsigned char* alpha = picture.GetAlpha();
    for (int y = 0; y < height; ++y)
    {
        const bool contentRow = y >= top && y < top + contentHeight;
        for (int x = 0; x < width; ++x)
        {
            const size_t index = static_cast<size_t>(y) * width + x;
            if (contentRow && x >= left && x < left + contentWidth)
            {
                const unsigned char* in =
                    pixels.data() + 4 * (static_cast<size_t>(y - top) * contentWidth + (x - left));
                rgb[3 * index] = in[0];
                rgb[3 * index + 1] = in[1];
                rgb[3 * index + 2] = in[2];
                // The drawing's fourth byte is transparency, the reverse of wxImage's alpha: 0
                // becomes 255, opaque, and 255 becomes 0.
                alpha[index] = static_cast<unsigned char>(255 - in[3]);
            }
            else if (options & RENDER_TRANSP_GRID)
            {
                FrameGrabberUtils::SetTransparentBlockGrid(picture, x, y);
                alpha[index] = 255;
            }
            else
            {
                alpha[index] = 0;
            }
        }
    }
}

void RegisterSvgFrameSource()
{
    AutoFrameGrabber::RegisterPlayer(CImageFile::IMAGE_SVG, [](const CImageFile* file, int)
                                     { return std::make_unique<SvgFrameGrabber>(file); });
}
