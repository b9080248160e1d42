#pragma once

#include "preview/FrameGrabber.h"

// Stands in for a picture that cannot be decoded, and for a source still being built: no image
// file, no frame, null bitmaps, size 0 x 0.
class EmptyFrameGrabber : public FrameGrabber
{
public:
    EmptyFrameGrabber() : FrameGrabber(nullptr) {}

    wxImage GetImage() override { return wxImage(); }
    bool NaturalSizeDiffer() const override { return false; }
};
