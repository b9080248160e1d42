/*
 * Keeps device fonts and measured text extents for the whole process, in two maps guarded by one
 * lock. Making or deleting a font also takes the separate toolkit lock, often while the cache lock
 * is held. The order is therefore cache lock first, toolkit lock second, and a caller must not
 * hold the toolkit lock when it calls GetFont, the extent functions or Clear.
 */
#include "preview/flash/FontCache.h"

#include <wx/font.h>

#include <unordered_map>

namespace
{
struct WxStringHash
{
    size_t operator()(const wxString& s) const { return std::hash<std::wstring>()(s.ToStdWstring()); }
};

struct Caches
{
    std::mutex lock;
    std::unordered_map<unsigned long, std::shared_ptr<const wxFont>> m_fontHash;
    std::unordered_map<wxString, wxSize, WxStringHash> m_textExtentHash;
    int m_nbrFontCacheEntries = 0;
    int m_nbrTextCacheEntries = 0;
};

// Never destroyed: fonts must not be released after the toolkit has shut down at exit.
Caches& TheCaches()
{
    static Caches* caches = new Caches;
    return *caches;
}

// Undoes the key's packing: size in bits 2 to 9, bold in bit 1, italic in bit 0. Key 50 is 12
// pixels, bold; size 0 is raised to 1.
std::shared_ptr<const wxFont> MakeFont(unsigned long key)
{
    std::lock_guard<std::mutex> toolkit(FontCache::ToolkitLock());
    const int pixels = static_cast<int>((key >> 2) & 0xFF);
    wxFontInfo info(wxSize(0, pixels > 0 ? pixels : 1));
    info.Family(wxFONTFAMILY_DEFAULT).FaceName(FontCache::DEVICE_FONT_FACE).Italic(key & 1).Bold(key & 2);
    return std::shared_ptr<const wxFont>(new wxFont(info),
                                         [](const wxFont* font)
                                         {
                                             // Runs in whichever thread drops the last reference;
                                             // the lock is not recursive, so that thread must not
                                             // hold it already.
                                             std::lock_guard<std::mutex> lock(FontCache::ToolkitLock());
                                             delete font;
                                         });
}
} // namespace

// The metric twin of the face the phones' content was designed for, shipped by fonts-liberation.
const wxString FontCache::DEVICE_FONT_FACE = "Liberation Sans";

std::mutex& FontCache::ToolkitLock()
{
    static std::mutex* lock = new std::mutex;
    return *lock;
}

std::shared_ptr<const wxFont> FontCache::GetFont(unsigned long key)
{
    Caches& c = TheCaches();
    std::lock_guard<std::mutex> lock(c.lock);
    auto found = c.m_fontHash.find(key);
    if (found != c.m_fontHash.end())
        return found->second;
    if (c.m_nbrFontCacheEntries > MAX_NBR_FONT_CACHE_ENTRIES)
    {
        c.m_fontHash.clear();
        c.m_nbrFontCacheEntries = 0;
    }
    // Made under the cache lock, so two threads asking for the same key cannot both create it.
    std::shared_ptr<const wxFont> font = MakeFont(key);
    c.m_fontHash[key] = font;
    ++c.m_nbrFontCacheEntries;
    return font;
}

bool FontCache::GetTextExtent(unsigned long key, const wxString& text, wxSize& size)
{
    Caches& c = TheCaches();
    std::lock_guard<std::mutex> lock(c.lock);
    auto found = c.m_textExtentHash.find(GetTextHashCode(key, text));
    if (found == c.m_textExtentHash.end())
        return false;
    size = found->second;
    return true;
}

void FontCache::SetTextExtent(unsigned long key, const wxString& text, const wxSize& size)
{
    Caches& c = TheCaches();
    std::lock_guard<std::mutex> lock(c.lock);
    if (c.m_nbrTextCacheEntries > MAX_NBR_TEXT_CACHE_ENTRIES)
    {
        c.m_textExtentHash.clear();
        c.m_nbrTextCacheEntries = 0;
    }
    c.m_textExtentHash[GetTextHashCode(key, text)] = size;
    // Storing the same text again replaces the entry yet still counts.
    ++c.m_nbrTextCacheEntries;
}

wxString FontCache::GetTextHashCode(unsigned long key, const wxString& text)
{
    wxString code = text;
    // Plain 12 pixels is key 48, the character '0', so "Menu" is filed as "Menu..0" and stays
    // apart from the same word in other fonts.
    code << ".." << wxUniChar(static_cast<wxUniChar::value_type>(key));
    return code;
}

int FontCache::GetFontCount()
{
    Caches& c = TheCaches();
    std::lock_guard<std::mutex> lock(c.lock);
    return c.m_nbrFontCacheEntries;
}

int FontCache::GetTextCount()
{
    Caches& c = TheCaches();
    std::lock_guard<std::mutex> lock(c.lock);
    return c.m_nbrTextCacheEntries;
}

void FontCache::Clear()
{
    Caches& c = TheCaches();
    std::lock_guard<std::mutex> lock(c.lock);
    c.m_fontHash.clear();
    c.m_textExtentHash.clear();
    c.m_nbrFontCacheEntries = 0;
    c.m_nbrTextCacheEntries = 0;
}
