#pragma once

#include "preview/FrameGrabber.h"

#include <mutex>

// A source that forwards every call to another source: the base of the sources that pick a source
// (AutoFrameGrabber) or guard one (the manager's synchronized wrapper).
class ForwardingFrameGrabber : public FrameGrabber
{
public:
    const CImageFile* GetImageFile() const override;
    wxImage GetImage() override;
    wxBitmap GetBitmap() override;
    VL::Size GetFrameSize() override;
    int GetFrameWidth() override;
    int GetFrameHeight() override;
    wxBitmap GetBitmapWithTranspGrid() override;
    wxImage GetImageWithTranspGrid() override;
    void ForceImageSize(VL::Size size) override;
    bool NaturalSizeDiffer() const override;
    void UpdateTime(long ms) override;
    bool OfferKeyEvent(int key) const override;
    bool OfferMouseEvent(const wxMouseEvent& event) const override;
    int GetHeapUsage() const override;
    wxString TakeDrawingFailure() override;
    bool IsPicturePending() override;
    void WaitForPicture() override;
    void SetArrivalHandler(std::function<void()> arrived) override;

protected:
    using FrameGrabber::FrameGrabber;

    // The source every call goes to.
    virtual FrameGrabber& Target() const = 0;
    // Held for the length of each forwarded call; nothing unless a derived source guards its target.
    virtual std::unique_lock<std::recursive_mutex> Hold() const { return {}; }
};
