#include "preview/WxImageFrameGrabber.h"

#include "foundation/ImageFile.h"
#include "preview/FrameGrabberUtils.h"

WxImageFrameGrabber::WxImageFrameGrabber(const CImageFile* file) : FrameGrabber(file)
{
    if (file)
        m_image = FrameGrabberUtils::DecodeImage(*file);
}

wxImage WxImageFrameGrabber::GetImage()
{
    return m_image.IsOk() ? m_image.Copy() : wxImage();
}

VL::Size WxImageFrameGrabber::GetFrameSize()
{
    return m_image.IsOk() ? VL::Size{m_image.GetWidth(), m_image.GetHeight()} : VL::Size{};
}

bool WxImageFrameGrabber::NaturalSizeDiffer() const
{
    const auto& forced = GetForcedSize();
    if (!forced)
        return true;
    return !m_image.IsOk() || forced->width != m_image.GetWidth() || forced->height != m_image.GetHeight();
}
