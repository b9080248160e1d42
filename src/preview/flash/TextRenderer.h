#pragma once

#include "foundation/Values.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>

class CachedBitmap;
class wxFont;

// Draws device text for one player frame buffer: chooses the font, measures text and blends
// rasterised text into the buffer. Fonts, extents and rasterised texts come from the shared caches.
class TextRenderer
{
public:
    // Rasterised text is cut to this size.
    static constexpr int MAX_TEXT_WIDTH = 8192;
    static constexpr int MAX_TEXT_HEIGHT = 1024;

    // The size of the frame buffer it draws into.
    TextRenderer(int width, int height);
    virtual ~TextRenderer();

    // The key naming a font: size (taken modulo 256, in pixels) << 2, bold 2, italic 1.
    static unsigned long GetFontData(int size, bool bold, bool italic);

    // Makes the font of that key the current one.
    void SetFont(int size, bool bold, bool italic);
    // Metrics of the current font; 0 when n is 0 (n is only tested for 0).
    int GetFontAscent(unsigned short n) const;
    int GetFontDescent(unsigned short n) const;
    // Width and height of the text; a non-zero size first makes the plain font of that size current.
    wxSize GetTextExtent(const wxString& text, unsigned short size);
    int GetCharWidth(wchar_t c, unsigned short size);
    // Draws the text in the current font with its baseline at y and its left edge at x, clipped to
    // the clip rectangle and the buffer, into width x height pixels 0xAARRGGBB. On return the clip
    // rectangle holds the area drawn (it may be empty).
    void DrawText(const wxString& text, int x, int y, unsigned long colour, VL::Rect& clip,
                  uint32_t* frameBuffer);

private:
    void MakeCurrent(unsigned long key);
    int CurrentSize() const;
    std::shared_ptr<const CachedBitmap> Rasterise(const wxString& text, unsigned long colour);
    void Blend(const CachedBitmap& bitmap, int left, int top, const VL::Rect& area,
               uint32_t* frameBuffer) const;

    int m_width;
    int m_height;
    unsigned long m_currentFontKey = 0;
    std::shared_ptr<const wxFont> m_currentFont;
};
