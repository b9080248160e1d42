#pragma once

#include "foundation/Values.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <exception>
#include <functional>
#include <optional>

class CImageFile;
class wxMouseEvent;

// The one way to the current picture of a theme's image file: a still image, an animated GIF, an SVG
// animation or Flash content, at the current animation time and, where asked, at a forced size.
// A source is not safe for overlapping calls; preview threads go through the manager's synchronized
// wrapper. Pictures it hands out share no data with it, so a caller may keep them on any thread.
class FrameGrabber
{
public:
    // Thrown, as an object, by a source whose player cannot start.
    class init_failed : public std::exception
    {
    public:
        // The message for the user.
        virtual wxString GetErrorMessage() const = 0;
    };

    explicit FrameGrabber(const CImageFile* file);
    virtual ~FrameGrabber() = default;
    FrameGrabber(const FrameGrabber&) = delete;
    FrameGrabber& operator=(const FrameGrabber&) = delete;

    virtual const CImageFile* GetImageFile() const;
    // The current frame; invalid when there is none.
    virtual wxImage GetImage() = 0;
    // The current frame as a bitmap at the display's depth; the null bitmap when there is none.
    virtual wxBitmap GetBitmap();
    // The size of the current frame; 0 x 0 when there is none.
    virtual VL::Size GetFrameSize();
    virtual int GetFrameWidth();
    virtual int GetFrameHeight();
    // The current frame over the transparency checkerboard, cut to the forced size.
    virtual wxBitmap GetBitmapWithTranspGrid();
    // The picture behind GetBitmapWithTranspGrid, made without a display.
    virtual wxImage GetImageWithTranspGrid();
    // Replaces the forced size; what it means is up to each source.
    virtual void ForceImageSize(VL::Size size);
    // Whether the forced size differs from the content's own size.
    virtual bool NaturalSizeDiffer() const = 0;
    // Advances the source's clock by the elapsed milliseconds.
    virtual void UpdateTime(long ms);
    // Offers a key or mouse event to interactive content; true when it was used.
    virtual bool OfferKeyEvent(int key) const;
    virtual bool OfferMouseEvent(const wxMouseEvent& event) const;
    // Bytes of player heap in use; -1 when there is no player.
    virtual int GetHeapUsage() const;
    // Why a frame was not drawn when its picture went past what the player draws, for the user, once; empty
    // when every frame was drawn, or was not for another cause.
    virtual wxString TakeDrawingFailure();
    // Whether the picture at the forced size is still being made away from the calling thread (it is asked for
    // then): until it comes the source has no frame, and when it comes, or fails, the arrival handler is called.
    // False for the sources that make their frames as they are asked.
    virtual bool IsPicturePending();
    // Blocks until the picture is no longer pending. Never on the thread that runs the windows.
    virtual void WaitForPicture();
    // Called on the main thread each time a picture that was pending has come or failed; null: no one is.
    virtual void SetArrivalHandler(std::function<void()> arrived);

protected:
    const std::optional<VL::Size>& GetForcedSize() const { return m_forcedSize; }

private:
    const CImageFile* m_pImageFile;
    std::optional<VL::Size> m_forcedSize;
};
