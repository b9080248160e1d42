#pragma once

#include "preview/FrameGrabber.h"
#include "preview/svg/SvgPicture.h"

#include <memory>

// Plays an SVG document (".svg", or ".svgz" compressed) through its own SVG player: shows the frame at the
// animation time at the forced size, the content centred with its aspect ratio kept, in a picture with an alpha
// channel. The player works on the drawing queue (SvgPicture.h): the document loads there, and each forced size
// is drawn there once, so that no thread that asks for a frame waits for the drawing program. Until the frame at
// the forced size has come the source has none; a document the player refuses shows nothing and says why
// through TakeDrawingFailure, once. A size must be forced before a frame is asked for.
class SvgFrameGrabber : public FrameGrabber
{
public:
    // Thrown when the source has no document to play.
    class svg_init_failed : public FrameGrabber::init_failed
    {
    public:
        // cause: the file and the limit it went past, when the player refused it for that.
        explicit svg_init_failed(const wxString& cause = wxString()) : m_cause(cause) {}
        // "Error loading SVG animation", followed by the cause when there is one.
        wxString GetErrorMessage() const override;

    private:
        wxString m_cause;
    };

    enum RenderOptions
    {
        RENDER_PLAIN = 0,       // margins transparent
        RENDER_TRANSP_GRID = 1, // margins show the transparency checkerboard
    };

    // Forced sizes wider or higher than this are not rendered: the frame is invalid.
    static const int MAX_FRAME_SIDE = 4096;

    // Has the document loaded; throws svg_init_failed when there is none.
    explicit SvgFrameGrabber(const CImageFile* file);
    ~SvgFrameGrabber() override;

    // The frame at the animation time and the forced size; invalid when no size is forced, or while that frame
    // has not come. A drawing that failed shows black.
    wxImage GetImage() override;
    // The forced size, unless the player refused the document or no usable size is forced: 0 x 0 then.
    VL::Size GetFrameSize() override;
    // The frame with its margins over the checkerboard; the content keeps its alpha. The bitmap of
    // GetBitmapWithTranspGrid is made from it.
    wxImage GetImageWithTranspGrid() override;
    // The content scales to any size.
    bool NaturalSizeDiffer() const override { return false; }
    // Advances the animation time, which wraps at the animation's length.
    void UpdateTime(long ms) override;
    // Why the document was refused, or why a frame was not drawn (too slow to draw, or too large for the
    // player's memory): the file and the cause, once.
    wxString TakeDrawingFailure() override;
    bool IsPicturePending() override;
    void WaitForPicture() override;
    void SetArrivalHandler(std::function<void()> arrived) override;

    unsigned long GetAnimationTime() const { return m_nTime; }
    // Puts the frame at the animation time into picture, made the forced size. Leaves the picture as it was
    // while the frame has not come, and when its drawing failed (black and opaque when it was made anew).
    void RenderCurrentFrame(wxImage& picture, RenderOptions options);

private:
    std::shared_ptr<SvgPicture> m_picture;
    unsigned long m_nTime = 0;
    // The frame last made for GetImage and the drawing it shows.
    wxImage m_frame;
    std::shared_ptr<const SvgPicture::Drawing> m_shown;
};

// Lets the automatic frame source play SVG files through SvgFrameGrabber. Called at start-up.
void RegisterSvgFrameSource();
