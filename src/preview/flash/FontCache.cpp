#include "preview/flash/FontCache.h"

#include <wx/font.h>

#include <unordered_map>

namespace
{
struct WxStringHash
{
    size_t operator()(const wxString& s) const { return std::hash<std::wstring>()(s.ToStdWstring()); }
};

std::mutex s_lock;
std::unordered_map<unsigned long, std::shared_ptr<const wxFont>> m_fontHash;
std::unordered_map<wxString, wxSize, WxStringHash> m_textExtentHash;
int m_nbrFontCacheEntries = 0;
int m_nbrTextCacheEntries = 0;

std::shared_ptr<const wxFont> MakeFont(unsigned long key)
{
    std::lock_guard<std::mutex> toolkit(FontCache::ToolkitLock());
    const int pixels = static_cast<int>((key >> 2) & 0xFF);
    wxFontInfo info(wxSize(0, pixels > 0 ? pixels : 1));
    info.Family(wxFONTFAMILY_DEFAULT).FaceName(FontCache::DEVICE_FONT_FACE).Italic(key & 1).Bold(key & 2);
    return std::shared_ptr<const wxFont>(new wxFont(info),
                                         [](const wxFont* font)
                                         {
                                             std::lock_guard<std::mutex> lock(FontCache::ToolkitLock());
                                             delete font;
                                         });
}
} // namespace

// The metric twin of the face the phones' content was designed for, shipped by fonts-liberation.
const wxString FontCache::DEVICE_FONT_FACE = "Liberation Sans";

std::mutex& FontCache::ToolkitLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<const wxFont> FontCache::GetFont(unsigned long key)
{
    std::unique_lock<std::mutex> lock(s_lock);
    auto found = m_fontHash.find(key);
    if (found != m_fontHash.end())
        return found->second;
    if (m_nbrFontCacheEntries > MAX_NBR_FONT_CACHE_ENTRIES)
    {
        m_fontHash.clear();
        m_nbrFontCacheEntries = 0;
    }
    std::shared_ptr<const wxFont> font = MakeFont(key);
    m_fontHash[key] = font;
    ++m_nbrFontCacheEntries;
    return font;
}

bool FontCache::GetTextExtent(unsigned long key, const wxString& text, wxSize& size)
{
    std::lock_guard<std::mutex> lock(s_lock);
    auto found = m_textExtentHash.find(GetTextHashCode(key, text));
    if (found == m_textExtentHash.end())
        return false;
    size = found->second;
    return true;
}

void FontCache::SetTextExtent(unsigned long key, const wxString& text, const wxSize& size)
{
    std::lock_guard<std::mutex> lock(s_lock);
    if (m_nbrTextCacheEntries > MAX_NBR_TEXT_CACHE_ENTRIES)
    {
        m_textExtentHash.clear();
        m_nbrTextCacheEntries = 0;
    }
    m_textExtentHash[GetTextHashCode(key, text)] = size;
    ++m_nbrTextCacheEntries;
}

wxString FontCache::GetTextHashCode(unsigned long key, const wxString& text)
{
    wxString code = text;
    code << ".." << wxUniChar(static_cast<wxUniChar::value_type>(key));
    return code;
}

int FontCache::GetFontCount()
{
    std::lock_guard<std::mutex> lock(s_lock);
    return m_nbrFontCacheEntries;
}

int FontCache::GetTextCount()
{
    std::lock_guard<std::mutex> lock(s_lock);
    return m_nbrTextCacheEntries;
}

void FontCache::Clear()
{
    std::lock_guard<std::mutex> lock(s_lock);
    m_fontHash.clear();
    m_textExtentHash.clear();
    m_nbrFontCacheEntries = 0;
    m_nbrTextCacheEntries = 0;
}
