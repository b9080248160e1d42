#pragma once

#include "preview/FrameGrabber.h"
#include "preview/svg/SvgPlayerHost.h"

#include <memory>

struct ZPPlayer;

// Plays an SVG document (".svg", or ".svgz" compressed) through its own SVG player: renders the frame
// at the animation time at the forced size, the content centred with its aspect ratio kept, into a
// picture with an alpha channel. A size must be forced before a frame is asked for.
class SvgFrameGrabber : public FrameGrabber
{
public:
    // Thrown when no player can be made or it refuses the document.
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

    // Loads the document; throws svg_init_failed.
    explicit SvgFrameGrabber(const CImageFile* file);
    ~SvgFrameGrabber() override;

    // The frame at the animation time and the forced size; invalid when no size is forced. Rendered
    // again when the time or the forced size changed since the last one.
    wxImage GetImage() override;
    VL::Size GetFrameSize() override;
    // Rendered anew on every call, the margins over the checkerboard; the content keeps its alpha.
    // The bitmap of GetBitmapWithTranspGrid is made from it.
    wxImage GetImageWithTranspGrid() override;
    // The content scales to any size.
    bool NaturalSizeDiffer() const override { return false; }
    // Advances the animation time, which wraps at the animation's length.
    void UpdateTime(long ms) override;
    // A frame the player gave up on (too slow to draw, or too large for its memory): the file and the cause.
    wxString TakeDrawingFailure() override;

    unsigned long GetAnimationTime() const { return m_nTime; }
    // Renders the frame at the animation time into picture, made the forced size. A frame that fails
    // to render leaves the picture as it was (black and opaque when it was made anew).
    void RenderCurrentFrame(wxImage& picture, RenderOptions options);

private:
    struct PlayerDeleter
    {
        void operator()(ZPPlayer* player) const;
    };

    void InitSvgPlayer();
    void RenderIfDue();

    // Its address is the context of every host function the player calls.
    SvgHostContext m_context;
    std::unique_ptr<ZPPlayer, PlayerDeleter> m_pPlayer;
    unsigned long m_nTime = 0;
    bool m_bDirty = true;
    wxImage m_frame;
    wxString m_drawingFailure;
    bool m_bDrawingFailed = false;
};

// Lets the automatic frame source play SVG files through SvgFrameGrabber. Called at start-up.
void RegisterSvgFrameSource();
