/*
 * Passes each call on to the source that Target returns. Every method first keeps the result of
 * Hold in a local variable, which lives until the forwarded call has returned; a new method has to
 * follow the same order, with Hold before Target.
 */
#include "preview/ForwardingFrameGrabber.h"

const CImageFile* ForwardingFrameGrabber::GetImageFile() const
{
    const auto held = Hold();
    // The hold ends when this method returns, so it does not cover later use of the returned
    // pointer.
    return Target().GetImageFile();
}

wxImage ForwardingFrameGrabber::GetImage()
{
    const auto held = Hold();
    return Target().GetImage();
}

wxBitmap ForwardingFrameGrabber::GetBitmap()
{
    const auto held = Hold();
    return Target().GetBitmap();
}

VL::Size ForwardingFrameGrabber::GetFrameSize()
{
    const auto held = Hold();
    return Target().GetFrameSize();
}

int ForwardingFrameGrabber::GetFrameWidth()
{
    // Asks the target itself instead of taking the width from GetFrameSize, so the target's own
    // answer counts.
    const auto held = Hold();
    return Target().GetFrameWidth();
}

int ForwardingFrameGrabber::GetFrameHeight()
{
    const auto held = Hold();
    return Target().GetFrameHeight();
}

wxBitmap ForwardingFrameGrabber::GetBitmapWithTranspGrid()
{
    const auto held = Hold();
    return Target().GetBitmapWithTranspGrid();
}

wxImage ForwardingFrameGrabber::GetImageWithTranspGrid()
{
    const auto held = Hold();
    return Target().GetImageWithTranspGrid();
}

void ForwardingFrameGrabber::ForceImageSize(VL::Size size)
{
    const auto held = Hold();
    Target().ForceImageSize(size);
}

bool ForwardingFrameGrabber::NaturalSizeDiffer() const
{
    const auto held = Hold();
    return Target().NaturalSizeDiffer();
}

void ForwardingFrameGrabber::UpdateTime(long ms)
{
    const auto held = Hold();
    Target().UpdateTime(ms);
}

bool ForwardingFrameGrabber::OfferKeyEvent(int key) const
{
    const auto held = Hold();
    return Target().OfferKeyEvent(key);
}

bool ForwardingFrameGrabber::OfferMouseEvent(const wxMouseEvent& event) const
{
    const auto held = Hold();
    return Target().OfferMouseEvent(event);
}

int ForwardingFrameGrabber::GetHeapUsage() const
{
    const auto held = Hold();
    return Target().GetHeapUsage();
}

wxString ForwardingFrameGrabber::TakeDrawingFailure()
{
    const auto held = Hold();
    return Target().TakeDrawingFailure();
}

bool ForwardingFrameGrabber::IsPicturePending()
{
    const auto held = Hold();
    return Target().IsPicturePending();
}

void ForwardingFrameGrabber::WaitForPicture()
{
    // Held for the whole wait, not just while the target is looked up.
    const auto held = Hold();
    Target().WaitForPicture();
}

void ForwardingFrameGrabber::SetArrivalHandler(std::function<void()> arrived)
{
    const auto held = Hold();
    // Moved because the handler was taken by value and is not needed here again.
    Target().SetArrivalHandler(std::move(arrived));
}
