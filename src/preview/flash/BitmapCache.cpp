/*
 * Shares rasterised texts between threads through one map, guarded with its store counter by a
 * single mutex. Lookups and stores build the same string key from text, font key and colour, and
 * entries are reference-counted.
 */
#include "preview/flash/BitmapCache.h"

#include <mutex>
#include <unordered_map>

namespace
{
struct WxStringHash
{
    size_t operator()(const wxString& s) const { return std::hash<std::wstring>()(s.ToStdWstring()); }
};

std::mutex s_lock;
std::unordered_map<wxString, std::shared_ptr<const CachedBitmap>, WxStringHash> m_bitmapHash;
int m_nbrCachedBitmaps = 0;
} // namespace

CachedBitmap::CachedBitmap(std::unique_ptr<unsigned char[]> colourBytes,
                           std::unique_ptr<unsigned char[]> coverage, int width, int height)
    : m_colourBytes(std::move(colourBytes)), m_coverage(std::move(coverage)),
      m_width(static_cast<uint16_t>(width)), m_height(static_cast<uint16_t>(height))
{
}

std::shared_ptr<const CachedBitmap> BitmapCache::GetBitmap(unsigned long key, const wxString& text,
                                                           unsigned long colour)
{
    std::lock_guard<std::mutex> lock(s_lock);
    auto found = m_bitmapHash.find(GetHashCode(key, text, colour));
    // The pointer is copied while the lock is held, so the entry outlives a later clearing of the
    // map.
    return found == m_bitmapHash.end() ? nullptr : found->second;
}

void BitmapCache::SetBitmap(unsigned long key, const wxString& text, unsigned long colour,
                            std::shared_ptr<const CachedBitmap> bitmap)
{
    std::lock_guard<std::mutex> lock(s_lock);
    // Tested before storing: at 100 the store still goes in and makes 101; the next one empties
    // the map and leaves the count at 1.
    if (m_nbrCachedBitmaps > MAX_NBR_CACHED_BITMAPS)
    {
        m_bitmapHash.clear();
        m_nbrCachedBitmaps = 0;
    }
    m_bitmapHash[GetHashCode(key, text, colour)] = std::move(bitmap);
    // Replacing an entry under the same key counts too, so this can exceed the map's size.
    ++m_nbrCachedBitmaps;
}

wxString BitmapCache::GetHashCode(unsigned long key, const wxString& text, unsigned long colour)
{
    // Text "Hi" with key 65 and colour 66 gives "Hi.A.B".
    wxString code = text;
    code << "." << wxUniChar(static_cast<wxUniChar::value_type>(key)) << "."
         << wxUniChar(static_cast<wxUniChar::value_type>(colour));
    return code;
}

int BitmapCache::GetCount()
{
    std::lock_guard<std::mutex> lock(s_lock);
    return m_nbrCachedBitmaps;
}

void BitmapCache::Clear()
{
    std::lock_guard<std::mutex> lock(s_lock);
    m_bitmapHash.clear();
    m_nbrCachedBitmaps = 0;
}
