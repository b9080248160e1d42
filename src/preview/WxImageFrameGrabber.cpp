/*
 * Decodes a still picture once, on construction, and answers later requests from that stored
 * result.
 */
#include "preview/WxImageFrameGrabber.h"

#include "foundation/ImageFile.h"
#include "preview/FrameGrabberUtils.h"

WxImageFrameGrabber::WxImageFrameGrabber(const CImageFile* file)
    : FrameGrabber(file), m_picture(file ? FrameGrabberUtils::DecodeImage(*file) : wxImage())
{
}

wxImage WxImageFrameGrabber::GetImage()
{
    const wxImage& image = m_picture.Image();
    // Plain wxImage copies share pixels; the deep copy keeps a caller's changes out of the stored
    // picture.
    return image.IsOk() ? image.Copy() : wxImage();
}

VL::Size WxImageFrameGrabber::GetFrameSize()
{
    const wxImage& image = m_picture.Image();
    return image.IsOk() ? VL::Size{image.GetWidth(), image.GetHeight()} : VL::Size{};
}

bool WxImageFrameGrabber::NaturalSizeDiffer() const
{
    const auto& forced = GetForcedSize();
    if (!forced)
        return true;
    const wxImage& image = m_picture.Image();
    // An undecoded picture differs from every forced size; a 100x80 picture forced to 100x80 does
    // not.
    return !image.IsOk() || forced->width != image.GetWidth() || forced->height != image.GetHeight();
}
