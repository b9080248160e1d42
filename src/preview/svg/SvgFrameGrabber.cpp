#include "preview/svg/SvgFrameGrabber.h"

#include "foundation/ImageFile.h"
#include "foundation/PhaseTrace.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "preview/AutoFrameGrabber.h"
#include "preview/FrameGrabberUtils.h"
#include "preview/svg/SvgFonts.h"
#include "preview/svg/SvgRefusal.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <vector>

namespace
{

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
    const wxString& message = GetTextString(TextId::ERROR_LOADING_SVG);
    return m_cause.empty() ? message : message + ": " + m_cause;
}

void SvgFrameGrabber::PlayerDeleter::operator()(ZPPlayer* player) const
{
    ZPUnloadAnimation(player);
    ZPDeletePlayer(player);
}

SvgFrameGrabber::SvgFrameGrabber(const CImageFile* file) : FrameGrabber(file)
{
    InitSvgPlayer();
}

SvgFrameGrabber::~SvgFrameGrabber() = default;

void SvgFrameGrabber::InitSvgPlayer()
{
    const CMemoryFile* document = GetImageFile();
    if (!document)
        throw svg_init_failed();
    m_context.document = document;
    std::unique_ptr<ZPPlayer, PlayerDeleter> player(ZPCreatePlayer(GetCallbacks(), &m_context));
    if (!player)
        throw svg_init_failed();
    {
        const std::vector<unsigned char>& fontData = SvgFonts();
        const CMemoryFile fonts(wxString("fonts") + SvgFonts_Ext, fontData.data(),
                                static_cast<unsigned long>(fontData.size()));
        m_context.fonts = &fonts;
        if (ZPPreLoadData(player.get(), &fonts) != ZP_OK)
            wxLogTrace("info", "ZPLoadData could not load fonts");
        m_context.fonts = nullptr;
    }
    // The benchmarks see what SVG pictures add to the work they are part of: the drawing program's runs.
    CPhaseTrace phases("svg pictures");
    const ZPResult loaded = ZPLoadAnimation(player.get(), document);
    phases.Mark("loaded");
    if (loaded != ZP_OK)
    {
        ZPRefusal refusal{};
        ZPGetRefusal(player.get(), &refusal);
        throw svg_init_failed(DescribeSvgRefusal(refusal, wxFileName(document->GetName()).GetFullName(),
                                                 m_context.refusedPicture));
    }
    ZPSetAntiAlias(player.get(), 3, 2);
    m_pPlayer = std::move(player);
    m_nTime = 0;
    m_bDirty = true;
}

void SvgFrameGrabber::UpdateTime(long ms)
{
    const ZPTime length = ZPGetAnimationLength(m_pPlayer.get());
    const unsigned long time = length == 0 ? 0 : (m_nTime + static_cast<unsigned long>(ms)) % length;
    if (time != m_nTime)
    {
        m_nTime = time;
        m_bDirty = true;
    }
}

wxString SvgFrameGrabber::TakeDrawingFailure()
{
    wxString failure;
    failure.swap(m_drawingFailure);
    return failure;
}

void SvgFrameGrabber::RenderIfDue()
{
    const auto& forced = GetForcedSize();
    if (!IsRenderableSize(forced))
    {
        m_frame = wxImage();
        return;
    }
    // A scalable picture kept at an earlier forced size would be the wrong picture, animated or not.
    const bool resized =
        !m_frame.IsOk() || m_frame.GetWidth() != forced->width || m_frame.GetHeight() != forced->height;
    if (m_bDirty || resized)
    {
        RenderCurrentFrame(m_frame, RENDER_PLAIN);
        m_bDirty = false;
    }
}

wxImage SvgFrameGrabber::GetImage()
{
    RenderIfDue();
    return m_frame.IsOk() ? m_frame.Copy() : wxImage();
}

VL::Size SvgFrameGrabber::GetFrameSize()
{
    RenderIfDue();
    return m_frame.IsOk() ? VL::Size{m_frame.GetWidth(), m_frame.GetHeight()} : VL::Size{};
}

wxImage SvgFrameGrabber::GetImageWithTranspGrid()
{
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
    const int width = forced->width;
    const int height = forced->height;
    if (!PreparePicture(picture, width, height))
        return;

    int contentWidth = width;
    int contentHeight = height;
    if (ZPGetClippedWidthHeightAt(m_pPlayer.get(), m_nTime, &contentWidth, &contentHeight) != ZP_OK ||
        contentWidth <= 0 || contentWidth > width || contentHeight <= 0 || contentHeight > height)
    {
        contentWidth = width;
        contentHeight = height;
    }
    const int left = (width - contentWidth) / 2;
    const int top = (height - contentHeight) / 2;

    std::vector<unsigned char> pixels;
    try
    {
        pixels.resize(static_cast<size_t>(contentWidth) * contentHeight * 4);
    }
    catch (const std::bad_alloc&)
    {
        return;
    }
    ZPDisplayBuffer display;
    if (ZPDisplayBuffer_Initialize(&display, contentWidth, contentHeight, 4, contentWidth * 4, pixels.data(),
                                   ZP_PIXEL_FORMAT_RGBT) != ZP_OK)
        return;
    const ZPRenderTarget target{&display, contentWidth, contentHeight};
    CPhaseTrace phases("svg pictures");
    const ZPResult rendered = ZPRenderFrameAt(m_pPlayer.get(), &target, m_nTime);
    phases.Mark("drawn");
    if (rendered != ZP_OK)
    {
        ZPRefusal refusal{};
        ZPGetRefusal(m_pPlayer.get(), &refusal);
        if (!m_bDrawingFailed && refusal.reason != ZP_REFUSED_NONE)
        {
            m_bDrawingFailed = true;
            m_drawingFailure =
                svg_init_failed(DescribeSvgRefusal(refusal, wxFileName(GetImageFile()->GetName()).GetFullName(),
                                                   wxSize()))
                    .GetErrorMessage();
        }
        return;
    }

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
