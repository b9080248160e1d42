#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>
#include <mutex>

class wxFont;

// The device fonts and measured text extents that every text renderer shares. Both maps are emptied
// as a whole when a store finds them full; fonts stay alive as long as a renderer still uses them.
// Safe to use from several threads.
class FontCache
{
public:
    static constexpr int MAX_NBR_FONT_CACHE_ENTRIES = 100;
    static constexpr int MAX_NBR_TEXT_CACHE_ENTRIES = 100;
    // Every device font is drawn in this face, at the key's size in pixels.
    static const wxString DEVICE_FONT_FACE;

    // The font of a key (TextRenderer::GetFontData), made on first use.
    static std::shared_ptr<const wxFont> GetFont(unsigned long key);
    // True and the extent when the text has been measured in the key's font.
    static bool GetTextExtent(unsigned long key, const wxString& text, wxSize& size);
    static void SetTextExtent(unsigned long key, const wxString& text, const wxSize& size);
    // The text, "..", and the character whose code is the key.
    static wxString GetTextHashCode(unsigned long key, const wxString& text);

    // Stores into each map since it was last emptied.
    static int GetFontCount();
    static int GetTextCount();
    // Forgets every font and extent.
    static void Clear();

    // Serialises the toolkit's font and drawing calls of all renderers.
    static std::mutex& ToolkitLock();
};
