/*
 * Turns a GIF into a list of finished, canvas-sized frames and plays them by index. Load does the
 * heavy work in the constructor: it walks the blocks, limits how many to compose, then decodes and
 * composes them in order, carrying in base the canvas the next frame is drawn on. Afterwards
 * UpdateTime only moves m_nCurrent, and the getters return the frame at that index. The versions
 * over the transparency grid are built on first request and kept in two caches as long as
 * m_frames.
 */
#include "preview/AnimGifFrameGrabber.h"

#include "foundation/GifBlockParser.h"
#include "foundation/GifDecoder.h"
#include "foundation/ImageFile.h"
#include "foundation/PictureSize.h"
#include "preview/FrameGrabberUtils.h"

#include <algorithm>
#include <cstring>

namespace
{
const long SINGLE_FRAME_DELAY_MS = 100;
const int NO_DISPOSAL = -1; // the base is the empty canvas, not a frame
const int DISPOSE_TO_BACKGROUND = 2;
const int DISPOSE_TO_PREVIOUS = 3;

wxImage TransparentCanvas(int width, int height)
{
    wxImage canvas(width, height, true);
    if (canvas.IsOk())
        canvas.InitAlpha(); // black and fully transparent
    // InitAlpha makes an image without a mask fully opaque, so the alpha bytes still have to be
    // zeroed.
    if (canvas.IsOk() && canvas.HasAlpha())
        std::memset(canvas.GetAlpha(), 0, static_cast<size_t>(width) * height);
    return canvas;
}

// Clears a rectangle of the canvas to transparent black: disposal to the background.
void ClearRect(wxImage& canvas, const GifGraphicBlock& block)
{
    // Clips the block to the canvas: on a canvas 100 wide, a block at left 80 with width 40 gives
    // right = min(100, 120) = 100, so columns 80 to 99 are cleared.
    const int right = std::min(canvas.GetWidth(), block.left + block.width);
    const int bottom = std::min(canvas.GetHeight(), block.top + block.height);
    unsigned char* rgb = canvas.GetData();
    unsigned char* alpha = canvas.GetAlpha();
    for (int y = block.top; y < bottom; ++y)
    {
        for (int x = block.left; x < right; ++x)
        {
            const size_t index = static_cast<size_t>(y) * canvas.GetWidth() + x;
            rgb[3 * index] = rgb[3 * index + 1] = rgb[3 * index + 2] = 0;
            alpha[index] = 0;
        }
    }
}

// Frames that turned out fully opaque drop their alpha channel.
void DropOpaqueAlpha(wxImage& frame)
{
    const unsigned char* alpha = frame.GetAlpha();
    const size_t count = static_cast<size_t>(frame.GetWidth()) * frame.GetHeight();
    if (std::all_of(alpha, alpha + count, [](unsigned char a) { return a == 255; }))
        frame.ClearAlpha();
}
} // namespace

// m_lastChange can be read from m_now because the class declares m_now first, and members are
// initialised in that order.
AnimGifFrameGrabber::AnimGifFrameGrabber(const CImageFile* file, TimeSource now)
    : FrameGrabber(file), m_now(std::move(now)), m_lastChange(m_now())
{
    Load();
}

// Counts how many leading blocks fit the pixel budget of 33,554,432, kept separately for composed
// canvases and decoded pictures. If a 1000 x 1000 canvas is acceptable, 33 frames take 33,000,000
// pixels and the 34th goes over, so the result is at most 33. A text block costs a canvas but no
// decoding.
int AnimGifFrameGrabber::CapComposedFrames(const std::vector<GifGraphicBlock>& blocks) const
{
    if (!IsPictureSizeAcceptable(wxSize(m_canvasWidth, m_canvasHeight)))
        return 0;
    const long long canvas = static_cast<long long>(m_canvasWidth) * m_canvasHeight;
    long long composed = 0;
    long long decoded = 0; // decoding writes one index byte per pixel of each image
    int count = 0;
    for (const GifGraphicBlock& block : blocks)
    {
        composed += canvas;
        if (block.isImage)
            decoded += static_cast<long long>(block.width) * block.height;
        if (composed > MAX_TOTAL_PIXELS || decoded > MAX_TOTAL_PIXELS)
            break;
        ++count;
    }
    return count;
}

void AnimGifFrameGrabber::Load()
{
    const CImageFile* file = GetImageFile();
    if (!file || !file->GetData())
        return;
    GifBlockParser parser(file->GetData(), file->GetSize());
    const std::vector<GifGraphicBlock> blocks = parser.WalkGraphicBlocks();
    // The frame count and the delays cover all blocks found, even those not composed below, so an
    // index into m_frames is also valid in m_delays.
    m_nFrames = static_cast<int>(blocks.size());
    for (const GifGraphicBlock& block : blocks)
        m_delays.push_back(block.delay);
    GetGifCanvasSize(parser, blocks, m_canvasWidth, m_canvasHeight);
    const int composable = CapComposedFrames(blocks);
    if (composable == 0)
        return;

    wxImage base = TransparentCanvas(m_canvasWidth, m_canvasHeight);
    if (!base.IsOk())
        return;
    int baseDisposal = NO_DISPOSAL;
    for (int i = 0; i < composable; ++i)
    {
        const GifGraphicBlock& block = blocks[i];
        GifPicture picture;
        if (block.isImage && !DecodeGifImage(parser, block, picture))
            break; // a picture that does not decode ends the animation
        wxImage frame = ComposeFrame(block, base, baseDisposal, picture);
        if (!frame.IsOk())
            break;
        m_frames.push_back(frame);
        if (block.disposal == DISPOSE_TO_PREVIOUS)
            continue; // the next frame goes onto the canvas as it was before this one
        // wxImage copies share their pixels, and ClearRect writes into them directly, so without
        // Copy it would also erase the frame just stored. In the other case sharing does no harm,
        // as ComposeFrame copies base before drawing.
        base = block.disposal == DISPOSE_TO_BACKGROUND ? frame.Copy() : frame;
        if (block.disposal == DISPOSE_TO_BACKGROUND)
            ClearRect(base, block);
        baseDisposal = block.disposal;
    }
    // Gives up base's share of a stored frame's pixels before the frames are changed.
    base = wxImage();
    for (wxImage& frame : m_frames)
        DropOpaqueAlpha(frame);
    // Same length as m_frames, so one check of the current index covers all three lists.
    m_gridImages.resize(m_frames.size());
    m_gridBitmaps.resize(m_frames.size());
}

wxImage AnimGifFrameGrabber::ComposeFrame(const GifGraphicBlock& block, const wxImage& base, int baseDisposal,
                                          const GifPicture& picture) const
{
    wxImage canvas = base.Copy();
    if (!block.isImage || !canvas.IsOk())
        return canvas; // a text block is not drawn: the canvas shows on for its delay

    const wxSize size(picture.width, picture.height);
    const wxPoint position(block.left, block.top);
    const unsigned char* indices = picture.indices.data();
    const unsigned char* palette = picture.palette.data();
    const size_t colours = picture.palette.size() / 3;
    // Where the previous frame's disposal is none of the defined ones, transparent pixels stay holes.
    const bool holes = baseDisposal > DISPOSE_TO_PREVIOUS;
    unsigned char* rgb = canvas.GetData();
    unsigned char* alpha = canvas.GetAlpha();
    for (int fy = 0; fy < size.y; ++fy)
    {
        const int y = position.y + fy;
        if (y < 0 || y >= m_canvasHeight)
            continue;
        for (int fx = 0; fx < size.x; ++fx)
        {
            const int x = position.x + fx;
            if (x < 0 || x >= m_canvasWidth)
                continue;
            const int index = indices[static_cast<size_t>(fy) * size.x + fx];
            const bool transparent = index == block.transparentIndex;
            if (transparent && !holes)
                continue;
            const size_t pixel = static_cast<size_t>(y) * m_canvasWidth + x;
            // An index beyond the palette is drawn black: a palette of 12 bytes holds 4 colours,
            // so index 5 is unknown and must not be looked up.
            const bool known = static_cast<size_t>(index) < colours;
            for (int c = 0; c < 3; ++c)
                rgb[3 * pixel + c] = known ? palette[3 * index + c] : 0;
            alpha[pixel] = transparent ? 0 : 255;
        }
    }
    return canvas;
}

long AnimGifFrameGrabber::GetDelayMs(int frame) const
{
    if (m_nFrames == 1 || m_delays[frame] < 1)
        return SINGLE_FRAME_DELAY_MS;
    // GIF delays count hundredths of a second: 7 gives 70 ms. A delay of 0 takes the 100 ms above.
    return m_delays[frame] * 10L;
}

wxImage AnimGifFrameGrabber::GetImage()
{
    // The atomic index is read once, so the check and the access use the same value even if
    // UpdateTime moves it in between. With no frames, 0 >= 0 gives a null image.
    const int current = m_nCurrent;
    if (current >= GetNbrOfComposedFrames())
        return wxImage();
    return m_frames[current].Copy();
}

VL::Size AnimGifFrameGrabber::GetFrameSize()
{
    if (m_frames.empty())
        return VL::Size{};
    return VL::Size{m_canvasWidth, m_canvasHeight};
}

bool AnimGifFrameGrabber::NaturalSizeDiffer() const
{
    const auto& forced = GetForcedSize();
    if (m_frames.empty() || !forced)
        return true;
    return forced->width != m_canvasWidth || forced->height != m_canvasHeight;
}

void AnimGifFrameGrabber::UpdateTime(long)
{
    if (m_frames.empty())
        return;
    const int current = m_nCurrent;
    const int64_t now = m_now();
    if (now - m_lastChange < GetDelayMs(current))
        return;
    m_nCurrent = (current + 1) % GetNbrOfComposedFrames();
    // The next delay counts from this call, not from when the change was due: with a delay of 100
    // ms and the last change at 1000, a call at 1250 moves one frame, and the next is due at 1350.
    m_lastChange = now;
}

wxImage AnimGifFrameGrabber::GetImageWithTranspGrid()
{
    const int current = m_nCurrent;
    if (current >= GetNbrOfComposedFrames())
        return wxImage();
    wxImage& grid = m_gridImages[current];
    if (!grid.IsOk())
        grid = FrameGrabberUtils::BlendOverTransparentGrid(m_frames[current], GetForcedSize());
    return grid.IsOk() ? grid.Copy() : wxImage();
}

wxBitmap AnimGifFrameGrabber::GetBitmapWithTranspGrid()
{
    const int current = m_nCurrent;
    if (current >= GetNbrOfComposedFrames())
        return wxBitmap();
    wxBitmap& bitmap = m_gridBitmaps[current];
    if (!bitmap.IsOk())
    {
        // Going through the image getter fills its cache too, so both forms of a frame come from
        // the same blend.
        const wxImage grid = GetImageWithTranspGrid();
        if (!grid.IsOk())
            return wxBitmap(); // not cached: the next call tries again
        bitmap = wxBitmap(grid);
    }
    return bitmap;
}
