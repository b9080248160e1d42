#pragma once

#include "preview/FrameGrabber.h"
#include "preview/PreviewClock.h"

#include <atomic>
#include <vector>

struct GifGraphicBlock;
struct GifPicture;

// Plays a GIF animation. At construction it walks the file's blocks for the frames, their delays,
// disposal methods and positions, decodes each picture once and composes every frame onto a full canvas,
// so that showing a frame is only a copy. It steps through the frames by the time source's clock.
// Bad input never throws: the frames composed before a fault are kept. A canvas larger than a picture may
// be (MAX_PICTURE_PIXELS) composes nothing, as the importer refuses such a GIF.
class AnimGifFrameGrabber : public FrameGrabber
{
public:
    // At most this many canvas pixels over all frames are composed (and decoded): about 128 MB.
    static const long long MAX_TOTAL_PIXELS = 32LL * 1024 * 1024;

    explicit AnimGifFrameGrabber(const CImageFile* file, TimeSource now = MonotonicMilliseconds);

    // The number of graphic blocks the walk found (images and plain text blocks).
    int GetNbrOfFrames() const { return m_nFrames; }
    // The number of frames composed and played; fewer than GetNbrOfFrames when the file is damaged
    // or too large.
    int GetNbrOfComposedFrames() const { return static_cast<int>(m_frames.size()); }
    int GetCurrentFrame() const { return m_nCurrent; }

    // The current frame's picture, canvas-sized.
    wxImage GetImage() override;
    VL::Size GetFrameSize() override;
    // Built once per frame and kept: a size forced later does not change frames already built.
    wxBitmap GetBitmapWithTranspGrid() override;
    wxImage GetImageWithTranspGrid() override;
    bool NaturalSizeDiffer() const override;
    // Moves to the next frame once the current frame's delay has passed on the time source's clock;
    // at most one frame per call, so a late call never catches up. The elapsed time is not used.
    void UpdateTime(long ms) override;

private:
    void Load();
    int CapComposedFrames(const std::vector<GifGraphicBlock>& blocks) const;
    // Composes the image or text block over the canvas as it stands before the block.
    wxImage ComposeFrame(const GifGraphicBlock& block, const wxImage& base, int baseDisposal,
                         const GifPicture& picture) const;
    long GetDelayMs(int frame) const;

    TimeSource m_now;
    int m_nFrames = 0;
    int m_canvasWidth = 0;
    int m_canvasHeight = 0;
    std::vector<int> m_delays;
    std::vector<wxImage> m_frames;
    std::vector<wxImage> m_gridImages;
    std::vector<wxBitmap> m_gridBitmaps;
    std::atomic<int> m_nCurrent{0};
    int64_t m_lastChange;
};
