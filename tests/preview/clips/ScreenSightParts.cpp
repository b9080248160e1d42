/*
 * Answers questions about a traced screen in two ways. One reads the finished picture: ShownAt
 * names the item a pixel shows, and boxes and colours are gathered from such pixels by clip name,
 * so several steps drawing one clip count together. The other follows drawing order: GroundBefore
 * walks the items back from an index, whatever was painted later. No state is kept between calls,
 * and faults gather in the caller's vector.
 */
#include "ScreenSightParts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ScreenItems.h"
#include "TextPlan.h"
#include "preview/Resources.h"

namespace SightParts
{
Rgb PixelOf(const wxImage& picture, int x, int y)
{
    return {picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)};
}

bool Apart(const Rgb& a, const Rgb& b)
{
    // Luminance alone would miss some differences of hue: black and (0, 0, 32) pass here on the
    // blue channel, whatever their contrast.
    const int channel =
        std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
    return ContrastRatio(a, b) >= 1.1 || channel >= 32;
}

std::optional<Rgb> ColourVotes::Commonest() const
{
    if (m_counts.empty())
        return std::nullopt;
    // On a tie the first entry in map order wins, the lowest red, then green, then blue, so the
    // answer does not depend on the order of the votes.
    const auto most = std::max_element(m_counts.begin(), m_counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto [red, green, blue] = most->first;
    return Rgb{static_cast<unsigned char>(red), static_cast<unsigned char>(green),
               static_cast<unsigned char>(blue)};
}

int ColourVotes::Count() const
{
    int all = 0;
    for (const auto& entry : m_counts)
        all += entry.second;
    return all;
}

bool IsGlyphLike(const ItemTrace& item)
{
    return item.role == ItemRole::Text || item.role == ItemRole::Shadow || item.role == ItemRole::Icon ||
           item.role == ItemRole::Decor;
}

bool ShowsClip(const ScreenTrace& screen, const std::string& clip, int x, int y)
{
    const ItemTrace* shown = screen.ShownAt(x, y);
    return shown && shown->clip == clip;
}

wxRect ShownBox(const ScreenTrace& screen, const ItemTrace& item)
{
    const wxRect area = wxRect(item.rect).Inflate(4).Intersect(wxRect(screen.picture.GetSize()));
    // The edges start inside out, so the first shown pixel sets all four; if none is found, right
    // stays below left and the box comes back empty.
    int left = area.GetRight() + 1, right = area.x - 1, top = area.GetBottom() + 1, bottom = area.y - 1;
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x)
            if (ShowsClip(screen, item.clip, x, y))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < left ? wxRect() : wxRect(left, top, right - left + 1, bottom - top + 1);
}

std::optional<Rgb> CommonestOfClip(const ScreenTrace& screen, const std::string& clip, const wxRect& box)
{
    ColourVotes votes;
    const wxRect area = box.Intersect(wxRect(screen.picture.GetSize()));
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x)
            if (ShowsClip(screen, clip, x, y))
                votes.Add(PixelOf(screen.picture, x, y));
    return votes.Commonest();
}

bool FirstShownOfClip(const ScreenTrace& screen, const ItemTrace& item)
{
    for (const ItemTrace& other : screen.items)
        if (other.clip == item.clip && other.shown > 0)
            return &other == &item;
    return false;
}

bool Covers(const ItemTrace& item, int x, int y)
{
    if (item.sheet && item.sheet->kind == ClipKind::Mask)
        if (const CResourceMask* mask = CResources::GetMask(wxString(item.clip)))
            return mask->Unmasked(x, y);
    return item.rect.Contains(x, y);
}

void AddFault(std::vector<SightFault>& faults, Sight check, const ScreenTrace& screen, const ItemTrace& item,
              const std::string& message, std::optional<std::pair<Rgb, Rgb>> colours)
{
    // Without colours, the test's exemption for the scheme's base colours cannot apply to the
    // fault.
    faults.push_back({check, screen.model, item.clip, Where(screen, item) + " " + message, colours});
}

bool IsFrame(const ItemTrace& item)
{
    return !item.text && item.role != ItemRole::Shadow && item.words.size() > 1 &&
           item.words.back() == "frame" && item.rect.width >= 8 && item.rect.height >= 8;
}

const ItemTrace* GroundBefore(const ScreenTrace& screen, int index, int x, int y)
{
    // Starting at index - 1 keeps a step from being its own ground. The result points into
    // screen.items and is null where nothing but glyph-like items had marked the pixel.
    for (int i = index - 1; i >= 0; --i)
    {
        const ItemTrace& under = screen.items[static_cast<size_t>(i)];
        if (!IsGlyphLike(under) && under.mark.At(x, y))
            return &under;
    }
    return nullptr;
}

bool IsSelectionHighlight(const ItemTrace& item)
{
    const auto& w = item.words;
    return item.role == ItemRole::Highlight && !item.text && item.shown > 0 && !IsTabFill(item, true) &&
           !HasWord(w, "tab") && !HasWord(w, "seltab") && !HasWord(w, "meetmark") && !IsSoftKeyText(w) &&
           !HasWord(w, "softkey") && !HasWord(w, "softkeys") && !HasWord(w, "sk");
}

std::string RatioText(double contrast)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f:1", contrast);
    return text;
}
} // namespace SightParts
