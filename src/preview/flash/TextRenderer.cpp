/*
 * Draws device text into a 32-bit frame buffer. The current font and its key are the shared state:
 * SetFont changes them, and so does measuring with a non-zero size, and drawing uses whatever was
 * set last. DrawText looks for a finished bitmap in the cache, has Rasterise make one through the
 * toolkit if there is none, cuts the clip rectangle down to what is visible and lets Blend mix the
 * pixels in.
 */
#include "preview/flash/TextRenderer.h"

#include "preview/flash/BitmapCache.h"
#include "preview/flash/FontCache.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>

#include <algorithm>
#include <mutex>

namespace
{
// Only gives the measuring context something to draw on; longer text is still measured in full.
constexpr int MEASURE_BITMAP_SIDE = 100;
} // namespace

TextRenderer::TextRenderer(int width, int height) : m_width(width), m_height(height)
{
}

TextRenderer::~TextRenderer() = default;

unsigned long TextRenderer::GetFontData(int size, bool bold, bool italic)
{
    // The size keeps 8 bits: 16 pixels italic is 64 + 1 = 65, while a size of 300 would wrap to
    // 44.
    return (static_cast<unsigned long>(size) & 0xFF) << 2 | (bold ? 2 : 0) | (italic ? 1 : 0);
}

void TextRenderer::MakeCurrent(unsigned long key)
{
    if (key == m_currentFontKey)
        return;
    // Fetched first: if this throws, the key still matches the old font.
    m_currentFont = FontCache::GetFont(key);
    m_currentFontKey = key;
}

int TextRenderer::CurrentSize() const
{
    return static_cast<int>((m_currentFontKey >> 2) & 0xFF);
}

void TextRenderer::SetFont(int size, bool bold, bool italic)
{
    MakeCurrent(GetFontData(size, bold, italic));
}

int TextRenderer::GetFontAscent(unsigned short n) const
{
    const int size = CurrentSize();
    // n counts only as zero or not; the figures come from the current font. At 22 pixels the
    // ascent is 17 and the descent 5.
    return n ? size - (size >> 2) : 0;
}

int TextRenderer::GetFontDescent(unsigned short n) const
{
    return n ? CurrentSize() >> 2 : 0;
}

wxSize TextRenderer::GetTextExtent(const wxString& text, unsigned short size)
{
    if (size)
        MakeCurrent(GetFontData(size, false, false));
    if (!m_currentFont)
        return wxSize(0, 0);
    wxSize extent;
    if (FontCache::GetTextExtent(m_currentFontKey, text, extent))
        return extent;
    {
        // The block ends before SetTextExtent: GetFont takes the cache lock and then this one, so
        // taking them the other way round could deadlock.
        std::lock_guard<std::mutex> toolkit(FontCache::ToolkitLock());
        wxBitmap bitmap(MEASURE_BITMAP_SIDE, MEASURE_BITMAP_SIDE);
        wxMemoryDC dc(bitmap);
        dc.SetFont(*m_currentFont);
        dc.GetTextExtent(text, &extent.x, &extent.y);
        dc.SelectObject(wxNullBitmap);
    }
    FontCache::SetTextExtent(m_currentFontKey, text, extent);
    return extent;
}

int TextRenderer::GetCharWidth(wchar_t c, unsigned short size)
{
    return GetTextExtent(wxString(c), size).GetWidth();
}

// White text on black: the red channel of the result is the coverage of each pixel.
std::shared_ptr<const CachedBitmap> TextRenderer::Rasterise(const wxString& text, unsigned long colour)
{
    const wxSize extent = GetTextExtent(text, 0);
    const int w = std::min(extent.GetWidth(), MAX_TEXT_WIDTH);
    const int h = std::min(extent.GetHeight(), MAX_TEXT_HEIGHT);
    // An empty bitmap rather than null, so DrawText can ask it for its size without a test.
    if (w <= 0 || h <= 0 || !m_currentFont)
        return std::make_shared<CachedBitmap>(nullptr, nullptr, 0, 0);

    const size_t pixels = static_cast<size_t>(w) * h;
    // make_unique zero-fills both arrays, which is why uncovered pixels can be skipped below.
    auto colourBytes = std::make_unique<unsigned char[]>(pixels * 3);
    auto coverage = std::make_unique<unsigned char[]>(pixels);
    const unsigned c0 = colour & 0xFF;
    const unsigned c1 = (colour >> 8) & 0xFF;
    const unsigned c2 = (colour >> 16) & 0xFF;
    {
        std::lock_guard<std::mutex> toolkit(FontCache::ToolkitLock());
        wxBitmap bitmap(w, h);
        wxMemoryDC dc(bitmap);
        dc.SetFont(*m_currentFont);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetTextForeground(*wxWHITE);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawRectangle(0, 0, w, h);
        dc.DrawText(text, 0, 0);
        // The bitmap must leave the context before it is read back.
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        const unsigned char* rgb = image.GetData();
        for (size_t k = 0; k < pixels; ++k)
        {
            const unsigned a = rgb[k * 3];
            coverage[k] = static_cast<unsigned char>(a);
            if (!a)
                continue;
            // Weighted by coverage: a channel of 200 at coverage 128 is stored as 100.
            colourBytes[k * 3] = static_cast<unsigned char>(a * c0 / 255);
            colourBytes[k * 3 + 1] = static_cast<unsigned char>(a * c1 / 255);
            colourBytes[k * 3 + 2] = static_cast<unsigned char>(a * c2 / 255);
        }
    }
    return std::make_shared<CachedBitmap>(std::move(colourBytes), std::move(coverage), w, h);
}

void TextRenderer::DrawText(const wxString& text, int x, int y, unsigned long colour, VL::Rect& clip,
                            uint32_t* frameBuffer)
{
    colour &= 0xFFFFFF;
    std::shared_ptr<const CachedBitmap> bitmap = BitmapCache::GetBitmap(m_currentFontKey, text, colour);
    if (!bitmap)
    {
        bitmap = Rasterise(text, colour);
        // Without a font the result is empty and must not be kept under this key.
        if (m_currentFont)
            BitmapCache::SetBitmap(m_currentFontKey, text, colour, bitmap);
    }
    const int w = bitmap->GetWidth();
    const int h = bitmap->GetHeight();
    // y is the baseline: at 12 pixels the ascent is 9, so y = 50 puts the top row at 41.
    const int top = y - GetFontAscent(1);

    // The caller's rectangle is narrowed in place. Text 40 wide at x = 10, clipped to 20..100 on a
    // frame 45 wide, leaves 20..45; without an overlap it ends up empty or inverted.
    clip.left = std::max({x, clip.left, 0});
    clip.top = std::max({top, clip.top, 0});
    clip.right = std::min({x + w, clip.right, m_width});
    clip.bottom = std::min({top + h, clip.bottom, m_height});
    if (frameBuffer && clip.bottom > clip.top && clip.right > clip.left)
        Blend(*bitmap, x, top, clip, frameBuffer);
}

// The colour bytes are already weighted by coverage, so a partly covered pixel is the text's share
// plus what remains of the pixel beneath: dst * (255 - A) / 255 + weighted colour.
void TextRenderer::Blend(const CachedBitmap& bitmap, int left, int top, const VL::Rect& area,
                         uint32_t* frameBuffer) const
{
    const int w = bitmap.GetWidth();
    const unsigned char* coverage = bitmap.GetCoverage();
    const unsigned char* colourBytes = bitmap.GetColourBytes();
    for (int py = area.top; py < area.bottom; ++py)
    {
        for (int px = area.left; px < area.right; ++px)
        {
            // Stays in range because DrawText has kept area inside both the bitmap and the frame.
            const size_t k = static_cast<size_t>(py - top) * w + (px - left);
            const unsigned a = coverage[k];
            if (!a)
                continue;
            const unsigned b0 = colourBytes[k * 3];
            const unsigned b1 = colourBytes[k * 3 + 1];
            const unsigned b2 = colourBytes[k * 3 + 2];
            uint32_t& pixel = frameBuffer[static_cast<size_t>(py) * m_width + px];
            unsigned red = b0, green = b1, blue = b2;
            if (a != 255)
            {
                // Both terms are scaled by 255 to divide once. A stored colour is at most its
                // coverage, so the sum stays within 255: a stored 100 at coverage 128 over a pixel
                // of 100 gives 149.
                red = ((pixel >> 16 & 0xFF) * (255 - a) + b0 * 255) / 255;
                green = ((pixel >> 8 & 0xFF) * (255 - a) + b1 * 255) / 255;
                blue = ((pixel & 0xFF) * (255 - a) + b2 * 255) / 255;
            }
            pixel = 0xFF000000u | red << 16 | green << 8 | blue;
        }
    }
}
