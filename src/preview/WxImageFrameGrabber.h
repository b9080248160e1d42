#pragma once

#include "foundation/MappedMemory.h"
#include "preview/FrameGrabber.h"

// A still picture in any format the toolkit decodes, decoded once when the source is made and held in
// memory of its own, which goes back to the system with the source. A file that does not decode leaves the
// picture invalid; nothing is thrown.
class WxImageFrameGrabber : public FrameGrabber
{
public:
    explicit WxImageFrameGrabber(const CImageFile* file);

    // The picture at its own size, whatever size is forced.
    wxImage GetImage() override;
    VL::Size GetFrameSize() override;
    // True until a size is forced, then whether it differs from the picture's.
    bool NaturalSizeDiffer() const override;

private:
    CMappedPicture m_picture;
};
