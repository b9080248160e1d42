#pragma once

#include <wx/string.h>

#include <cstdint>
#include <memory>

// A text rasterised in one font and colour: per pixel its coverage (0 not covered to 255 fully) and
// the text colour already weighted by that coverage.
class CachedBitmap
{
public:
    CachedBitmap(std::unique_ptr<unsigned char[]> colourBytes, std::unique_ptr<unsigned char[]> coverage,
                 int width, int height);
    virtual ~CachedBitmap() = default;

    // 3 bytes a pixel (red, green, blue weighted by coverage), row after row.
    const unsigned char* GetColourBytes() const { return m_colourBytes.get(); }
    // 1 byte a pixel, row after row.
    const unsigned char* GetCoverage() const { return m_coverage.get(); }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

private:
    std::unique_ptr<unsigned char[]> m_colourBytes;
    std::unique_ptr<unsigned char[]> m_coverage;
    uint16_t m_width;
    uint16_t m_height;
};

// The rasterised texts that every text renderer shares, by text, font key and colour. The map is
// emptied as a whole when a store finds it full; an entry handed out stays valid as long as its
// holder keeps it. Safe to use from several threads.
class BitmapCache
{
public:
    static constexpr int MAX_NBR_CACHED_BITMAPS = 100;

    // The entry for the text in the key's font and the colour, or null.
    static std::shared_ptr<const CachedBitmap> GetBitmap(unsigned long key, const wxString& text,
                                                         unsigned long colour);
    static void SetBitmap(unsigned long key, const wxString& text, unsigned long colour,
                          std::shared_ptr<const CachedBitmap> bitmap);
    // The text, ".", the character whose code is the key, ".", the character whose code is the colour.
    static wxString GetHashCode(unsigned long key, const wxString& text, unsigned long colour);

    // Stores since the map was last emptied.
    static int GetCount();
    static void Clear();
};
