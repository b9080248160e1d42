#include "ScreenSight.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "ScreenItems.h"
#include "TextPlan.h"
#include "preview/Resources.h"
#include "theme/PreviewElements.h"

namespace
{
Rgb PixelOf(const wxImage& picture, int x, int y)
{
    return {picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)};
}

// Whether a person tells the two colours apart at a glance: a tenth apart in luminance, or an eighth of the
// range in red, green or blue.
bool Apart(const Rgb& a, const Rgb& b)
{
    const int channel = std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
    return ContrastRatio(a, b) >= 1.1 || channel >= 32;
}

// Counts colours and answers the commonest.
class ColourVotes
{
public:
    void Add(const Rgb& colour) { ++m_counts[{colour.red, colour.green, colour.blue}]; }
    std::optional<Rgb> Commonest() const
    {
        if (m_counts.empty())
            return std::nullopt;
        const auto most = std::max_element(m_counts.begin(), m_counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        const auto [red, green, blue] = most->first;
        return Rgb{static_cast<unsigned char>(red), static_cast<unsigned char>(green),
                   static_cast<unsigned char>(blue)};
    }
    int Count() const
    {
        int all = 0;
        for (const auto& entry : m_counts)
            all += entry.second;
        return all;
    }

private:
    std::map<std::tuple<int, int, int>, int> m_counts;
};

bool IsGlyphLike(const ItemTrace& item)
{
    return item.role == ItemRole::Text || item.role == ItemRole::Shadow || item.role == ItemRole::Icon ||
           item.role == ItemRole::Decor;
}

// Whether the finished screen shows a pixel of one of the steps that draw the clip there.
bool ShowsClip(const ScreenTrace& screen, const std::string& clip, int x, int y)
{
    const ItemTrace* shown = screen.ShownAt(x, y);
    return shown && shown->clip == clip;
}

// The pixels the finished screen shows of the steps that draw the item's clip, and their box.
wxRect ShownBox(const ScreenTrace& screen, const ItemTrace& item)
{
    const wxRect area = wxRect(item.rect).Inflate(4).Intersect(wxRect(screen.picture.GetSize()));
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

// The commonest colour the finished screen shows of the clip's steps inside the box.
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

// The first item of the screen that draws the clip and shows something of it.
bool FirstShownOfClip(const ScreenTrace& screen, const ItemTrace& item)
{
    for (const ItemTrace& other : screen.items)
        if (other.clip == item.clip && other.shown > 0)
            return &other == &item;
    return false;
}

// Whether the mask of the item's clip covers the pixel; a clip of the image sheet covers its rectangle.
bool Covers(const ItemTrace& item, int x, int y)
{
    if (item.sheet && item.sheet->kind == ClipKind::Mask)
        if (const CResourceMask* mask = CResources::GetMask(wxString(item.clip)))
            return mask->Unmasked(x, y);
    return item.rect.Contains(x, y);
}

std::string Rows(int first, int last)
{
    return first == last ? "row " + std::to_string(first)
                         : "rows " + std::to_string(first) + "-" + std::to_string(last);
}

void Add(std::vector<SightFault>& faults, Sight check, const ScreenTrace& screen, const ItemTrace& item,
         const std::string& message, std::optional<std::pair<Rgb, Rgb>> colours = std::nullopt)
{
    faults.push_back({check, screen.model, item.clip, Where(screen, item) + " " + message, colours});
}

// ---- texts inside their owners

// The frame of a window: the outline or face of a pop-up, a sub-list, a menu's window.
bool IsFrame(const ItemTrace& item)
{
    return !item.text && item.role != ItemRole::Shadow && item.words.size() > 1 && item.words.back() == "frame" &&
           item.rect.width >= 8 && item.rect.height >= 8;
}

// Whether the text's element is one of the window's: the frame's words but "frame" begin the text's.
bool IsKin(const ItemTrace& frame, const ItemTrace& text)
{
    const size_t n = frame.words.size() - 1;
    return text.words.size() > n && std::equal(frame.words.begin(), frame.words.begin() + n, text.words.begin());
}

int GlyphsInside(const ShapeGrid& glyphs, const wxRect& box)
{
    int inside = 0;
    for (int y = glyphs.Top(); y < glyphs.Top() + glyphs.Height(); ++y)
        for (int x = glyphs.Left(); x < glyphs.Left() + glyphs.Width(); ++x)
            inside += glyphs.At(x, y) && box.Contains(x, y) ? 1 : 0;
    return inside;
}

int GlyphCount(const ShapeGrid& glyphs)
{
    return GlyphsInside(glyphs, wxRect(glyphs.Left(), glyphs.Top(), glyphs.Width(), glyphs.Height()));
}

// The window that holds the text: the smallest frame drawn before it that holds most of its glyphs, or a
// frame of its own window wherever it stands.
const ItemTrace* FrameOf(const ScreenTrace& screen, const ItemTrace& text)
{
    const ShapeGrid& glyphs = text.text->glyphs;
    const int all = GlyphCount(glyphs);
    const ItemTrace* best = nullptr;
    for (const ItemTrace& frame : screen.items)
    {
        if (frame.index >= text.index || !IsFrame(frame) || frame.shown == 0 || !FirstShownOfClip(screen, frame))
            continue;
        const bool holds = 2 * GlyphsInside(glyphs, frame.rect) > all;
        if (!holds && !IsKin(frame, text))
            continue;
        if (!best || frame.rect.width * frame.rect.height < best->rect.width * best->rect.height)
            best = &frame;
    }
    return best;
}

void CheckTextInsideItsWindow(const ScreenTrace& screen, const ItemTrace& text, std::vector<SightFault>& faults)
{
    // a soft key's label belongs to the screen's bar, not to the window over the screen
    if (text.text->kind == TextKind::SoftKey)
        return;
    const ItemTrace* frame = FrameOf(screen, text);
    if (!frame)
        return;
    const ShapeGrid& glyphs = text.text->glyphs;
    const wxRect& r = frame->rect;
    const int all = GlyphCount(glyphs), inside = GlyphsInside(glyphs, wxRect(r).Deflate(1));
    if (inside < all)
    {
        Add(faults, Sight::TextInItsOwner, screen, text,
            "stands outside the window " + frame->clip + ": " + std::to_string(all - inside) + " of its " +
                std::to_string(all) + " glyph pixels");
        return;
    }
    // the window's edge shows beside every row of the glyphs: its frame, or the screen's edge
    int first = -1, last = -1, open = 0;
    for (int y = glyphs.Top(); y < glyphs.Top() + glyphs.Height(); ++y)
    {
        int left = -1, right = -1;
        for (int x = glyphs.Left(); x < glyphs.Left() + glyphs.Width(); ++x)
            if (glyphs.At(x, y))
            {
                if (left < 0)
                    left = x;
                right = x;
            }
        if (left < 0)
            continue;
        const auto shows = [&](int from, int to)
        {
            for (int x = from; x < to; ++x)
                if (const ItemTrace* shown = screen.ShownAt(x, y);
                    shown && (shown->clip == frame->clip || IsFrame(*shown)))
                    return true;
            return false;
        };
        // or the window's face, just inside the frame, stands apart from the screen just outside it
        const auto parts = [&](int inside, int outside)
        {
            return outside < 0 || outside >= screen.picture.GetWidth() ||
                   Apart(PixelOf(screen.picture, inside, y), PixelOf(screen.picture, outside, y));
        };
        const bool leftEdge = r.x <= 0 || shows(r.x, left) || parts(r.x + 1, r.x - 1);
        const bool rightEdge = r.GetRight() + 1 >= screen.picture.GetWidth() || shows(right + 1, r.GetRight() + 1) ||
                               parts(r.GetRight() - 1, r.GetRight() + 1);
        if (!leftEdge || !rightEdge)
        {
            if (first < 0)
                first = y;
            last = y;
            ++open;
        }
    }
    if (open > 0)
        Add(faults, Sight::TextInItsOwner, screen, text,
            "stands in the window " + frame->clip + " whose frame does not show beside " + std::to_string(open) +
                " of its glyph rows (" + Rows(first, last) + ")");
}

// Whether an item of that role may carry a text of the kind: a soft key's label its bar or its pressed key, a
// title its band, a highlighted entry its bar.
bool Carries(ItemRole role, TextKind kind)
{
    switch (kind)
    {
    case TextKind::SoftKey:
        return role == ItemRole::SoftKeyBar || role == ItemRole::Highlight;
    case TextKind::Title:
    case TextKind::LargeTitle:
        return role == ItemRole::TitleBar;
    case TextKind::HighlightedRow:
        return role == ItemRole::Highlight;
    default:
        return false;
    }
}

// A label lies on the bars, bands or keys it is drawn on: of the items drawn before it that may carry it and
// reach its glyphs, none of its glyphs stands beside them all.
void CheckTextOnItsBar(const ScreenTrace& screen, const ItemTrace& text, std::vector<SightFault>& faults)
{
    const ShapeGrid& glyphs = text.text->glyphs;
    const wxRect ink = BoxOf(glyphs);
    std::vector<const ItemTrace*> bars;
    for (const ItemTrace& item : screen.items)
        if (item.index < text.index && !item.text && Carries(item.role, text.text->kind) && item.shown > 0 &&
            item.rect.Intersects(ink))
            bars.push_back(&item);
    if (bars.empty())
        return;
    int all = 0, off = 0;
    std::map<const ItemTrace*, int> on;
    for (int y = ink.y; y <= ink.GetBottom(); ++y)
        for (int x = ink.x; x <= ink.GetRight(); ++x)
            if (glyphs.At(x, y))
            {
                ++all;
                const auto carrier = std::find_if(bars.begin(), bars.end(),
                                                  [&](const ItemTrace* bar) { return Covers(*bar, x, y); });
                if (carrier == bars.end())
                    ++off;
                else
                    ++on[*carrier];
            }
    if (off <= std::max(2, all / 50) || on.empty())
        return;
    const ItemTrace* bar = std::max_element(on.begin(), on.end(), [](const auto& a, const auto& b)
                                            { return a.second < b.second; })->first;
    Add(faults, Sight::TextInItsOwner, screen, text,
        "runs off its " + std::string(RoleName(bar->role)) + " " + bar->clip + ": " + std::to_string(off) +
            " of its " + std::to_string(all) + " glyph pixels stand beside it");
}

// A window, panel or keyboard laid over the screen after the text: what it covers of the text is meant to be
// hidden, and so is what is drawn inside it.
bool InWindowOver(const ScreenTrace& screen, const ItemTrace& text, const ItemTrace& cover)
{
    return std::any_of(screen.items.begin() + text.index + 1, screen.items.begin() + cover.index + 1,
                       [&](const ItemTrace& window)
                       {
                           return (IsWindowOver(window) || IsFrame(window)) &&
                                  wxRect(window.rect).Inflate(1).Contains(cover.rect);
                       });
}

// A label is not cut by what is drawn after it: no bar or area but a window over the screen hides glyphs of it
// (a step that leaves the glyphs reading as they did, a fade over a title, does not count).
void CheckTextNotCut(const ScreenTrace& screen, const ItemTrace& text, std::vector<SightFault>& faults)
{
    const ShapeGrid& glyphs = text.text->glyphs;
    std::map<int, int> cutBy;
    int all = 0;
    for (int y = glyphs.Top(); y < glyphs.Top() + glyphs.Height(); ++y)
        for (int x = glyphs.Left(); x < glyphs.Left() + glyphs.Width(); ++x)
            if (glyphs.At(x, y))
            {
                ++all;
                const ItemTrace* shown = screen.ShownAt(x, y);
                if (shown && shown->index > text.index && !IsGlyphLike(*shown) &&
                    ContrastRatio(PixelOf(screen.picture, x, y), text.text->ink) >= 1.5)
                    ++cutBy[shown->index];
            }
    for (const auto& [index, count] : cutBy)
    {
        const ItemTrace& cover = screen.items[static_cast<size_t>(index)];
        if (count > std::max(2, all / 50) && !InWindowOver(screen, text, cover))
            Add(faults, Sight::TextInItsOwner, screen, text,
                "is cut by " + cover.clip + ": " + std::to_string(count) + " of its " + std::to_string(all) +
                    " glyph pixels");
    }
}

// ---- selections apart

// Pixels of the clip's steps inside the box that stand 3:1 from the colour.
int PixelsApartFrom(const ScreenTrace& screen, const std::string& clip, const wxRect& box, const Rgb& colour)
{
    int apart = 0;
    const wxRect area = box.Intersect(wxRect(screen.picture.GetSize()));
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x)
            if (ShowsClip(screen, clip, x, y) &&
                ContrastRatio(PixelOf(screen.picture, x, y), colour) >= SELECTION_CONTRAST)
                ++apart;
    return apart;
}

std::string RatioText(double contrast)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f:1", contrast);
    return text;
}

void CheckTabApart(const ScreenTrace& screen, const ItemTrace& chosen, std::vector<SightFault>& faults)
{
    const wxRect box = ShownBox(screen, chosen);
    const auto fill = CommonestOfClip(screen, chosen.clip, box);
    if (!fill)
        return;
    for (const ItemTrace& other : screen.items)
    {
        if (!IsTabFill(other, false) || !FirstShownOfClip(screen, other) || other.clip == chosen.clip)
            continue;
        const wxRect otherBox = ShownBox(screen, other);
        const auto otherFill = CommonestOfClip(screen, other.clip, otherBox);
        if (!otherFill)
            continue;
        const double contrast = ContrastRatio(*fill, *otherFill);
        if (contrast >= SELECTION_CONTRAST)
            continue;
        // a mark of its own: a line along the chosen tab, at least as long as the tab is wide, that stands
        // apart from the other tabs' fill where they show no such line
        const int mark = PixelsApartFrom(screen, chosen.clip, box, *otherFill);
        const int otherMark = PixelsApartFrom(screen, other.clip, otherBox, *otherFill);
        const bool marked = mark >= box.width && mark * otherBox.width * otherBox.height >
                                                     2 * otherMark * box.width * box.height;
        if (!marked)
            Add(faults, Sight::SelectionApart, screen, chosen,
                "shows " + HexOf(*fill) + ", " + RatioText(contrast) + " against the " + HexOf(*otherFill) + " of " +
                    other.clip + ", with no mark of its own",
                std::pair{*fill, *otherFill});
    }
}

// A highlight: a list's bar, a selected day, a focused field; not a chosen tab, whose neighbours are tabs.
bool IsSelectionHighlight(const ItemTrace& item)
{
    const auto& w = item.words;
    return item.role == ItemRole::Highlight && !item.text && item.shown > 0 && !IsTabFill(item, true) &&
           !HasWord(w, "tab") && !HasWord(w, "seltab") && !HasWord(w, "meetmark") && !IsSoftKeyText(w) &&
           !HasWord(w, "softkey") && !HasWord(w, "softkeys") && !HasWord(w, "sk");
}

// The commonest colour around the box, three pixels deep, that no text, icon or step of the clip shows.
std::optional<Rgb> GroundAround(const ScreenTrace& screen, const std::string& clip, const wxRect& box)
{
    ColourVotes votes;
    const wxRect outer = wxRect(box).Inflate(3).Intersect(wxRect(screen.picture.GetSize()));
    for (int y = outer.y; y <= outer.GetBottom(); ++y)
        for (int x = outer.x; x <= outer.GetRight(); ++x)
        {
            if (box.Contains(x, y))
                continue;
            const ItemTrace* shown = screen.ShownAt(x, y);
            if (shown && (IsGlyphLike(*shown) || shown->clip == clip))
                continue;
            votes.Add(PixelOf(screen.picture, x, y));
        }
    return votes.Count() >= box.width / 2 ? votes.Commonest() : std::nullopt;
}

void CheckHighlightApart(const ScreenTrace& screen, const ItemTrace& highlight, std::vector<SightFault>& faults)
{
    const wxRect box = ShownBox(screen, highlight);
    if (box.IsEmpty())
        return;
    const auto fill = CommonestOfClip(screen, highlight.clip, box);
    const auto ground = GroundAround(screen, highlight.clip, box);
    if (!fill || !ground)
        return;
    const double contrast = ContrastRatio(*fill, *ground);
    if (contrast >= SELECTION_CONTRAST)
        return;
    if (PixelsApartFrom(screen, highlight.clip, box, *ground) >= box.width)
        return;
    Add(faults, Sight::SelectionApart, screen, highlight,
        "shows " + HexOf(*fill) + ", " + RatioText(contrast) + " against the " + HexOf(*ground) +
            " around it, with no mark of its own",
        std::pair{*fill, *ground});
}

// ---- spans

// The topmost item that had drawn the pixel before the step: the ground the step lay on; a text, shadow,
// icon or decor is seen through.
const ItemTrace* GroundBefore(const ScreenTrace& screen, int index, int x, int y)
{
    for (int i = index - 1; i >= 0; --i)
    {
        const ItemTrace& under = screen.items[static_cast<size_t>(i)];
        if (!IsGlyphLike(under) && under.mark.At(x, y))
            return &under;
    }
    return nullptr;
}

bool IsScrollBar(const ItemTrace& item)
{
    return HasStem(item.words, "scrollbar") || HasWord(item.words, "scroll") || HasStem(item.words, "slider");
}

// A list's highlight bar: wider than high, in a list or menu.
bool IsListBar(const ItemTrace& item)
{
    if (!IsSelectionHighlight(item) || !item.sheet || item.sheet->kind != ClipKind::Mask)
        return false;
    const auto& w = item.words;
    return !HasWord(w, "input") && !HasStem(w, "icon") && w.front() != "desktop" && w.front() != "homescreen" &&
           !IsCalendar(w.front()) && !HasWord(w, "gridhighlight") && item.rect.width >= 2 * item.rect.height;
}

// The columns [left, right] of the ground the bar lies on along its middle row, from the bar out to whatever
// stands beside the ground (a frame, a scroll bar, another area) or the screen's edge.
std::pair<int, int> GroundSpan(const ScreenTrace& screen, const ItemTrace& bar, const wxRect& box,
                               const ItemTrace*& ground)
{
    const int y = box.y + box.height / 2;
    std::map<const ItemTrace*, int> votes;
    for (int x = box.x; x <= box.GetRight(); ++x)
        ++votes[GroundBefore(screen, bar.index, x, y)];
    ground = std::max_element(votes.begin(), votes.end(),
                              [](const auto& a, const auto& b) { return a.second < b.second; })
                 ->first;
    const auto inGround = [&](int x)
    {
        if (x < 0 || x >= screen.picture.GetWidth() || GroundBefore(screen, bar.index, x, y) != ground)
            return false;
        const ItemTrace* shown = screen.ShownAt(x, y);
        return !(shown && shown->index > bar.index && IsScrollBar(*shown));
    };
    int left = box.x, right = box.GetRight();
    while (inGround(left - 1))
        --left;
    while (inGround(right + 1))
        ++right;
    return {left, right};
}

// Whether a window of another screen lies over the bar: the pop-up over the list behind it. A window of the
// bar's own list (the sub-list an entry opens) is no such window: it opens beside the entry's bar.
bool UnderAnotherWindow(const ScreenTrace& screen, const ItemTrace& bar)
{
    return std::any_of(screen.items.begin() + bar.index + 1, screen.items.end(),
                       [&](const ItemTrace& window)
                       {
                           return (IsWindowOver(window) || IsFrame(window)) && window.rect.Intersects(bar.rect) &&
                                  !window.words.empty() && window.words.front() != bar.words.front();
                       });
}

void CheckBarSpan(const ScreenTrace& screen, const ItemTrace& bar, std::vector<SightFault>& faults)
{
    const wxRect box = ShownBox(screen, bar);
    if (box.IsEmpty() || UnderAnotherWindow(screen, bar))
        return;
    const ItemTrace* ground = nullptr;
    const auto [left, right] = GroundSpan(screen, bar, box, ground);
    const int span = right - left + 1;
    if (!ground || span - box.width <= std::max(6, span / 10))
        return;
    Add(faults, Sight::HighlightSpansList, screen, bar,
        "spans " + std::to_string(box.width) + " of the " + std::to_string(span) + " columns (" +
            std::to_string(left) + "-" + std::to_string(right) + ") of the list " + ground->clip +
            " it lies in");
}

// ---- month grids

bool IsGridDays(const ItemTrace& item)
{
    return item.role == ItemRole::Text && item.text && item.text->glyphsShown > 0 && !item.words.empty() &&
           IsDayText(item.words) && SampleLinesOf(item).size() > 1;
}

bool IsNumber(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}
} // namespace

void CheckTextsInsideTheirOwners(const ScreenTrace& screen, std::vector<SightFault>& faults)
{
    for (const ItemTrace& text : screen.items)
    {
        if (!text.text || text.role != ItemRole::Text || text.text->glyphsShown == 0)
            continue;
        CheckTextInsideItsWindow(screen, text, faults);
        CheckTextOnItsBar(screen, text, faults);
        CheckTextNotCut(screen, text, faults);
    }
}

void CheckSelectionsStandApart(const ScreenTrace& screen, std::vector<SightFault>& faults)
{
    for (const ItemTrace& item : screen.items)
    {
        if (!FirstShownOfClip(screen, item))
            continue;
        if (IsTabFill(item, true))
            CheckTabApart(screen, item, faults);
        else if (IsSelectionHighlight(item))
            CheckHighlightApart(screen, item, faults);
    }
}

void CheckHighlightsSpanTheirLists(const ScreenTrace& screen, std::vector<SightFault>& faults)
{
    for (const ItemTrace& item : screen.items)
        if (IsListBar(item) && FirstShownOfClip(screen, item))
            CheckBarSpan(screen, item, faults);
}

void CheckMonthGridsCentred(const ScreenTrace& screen, std::vector<SightFault>& faults)
{
    const ItemTrace* days = nullptr;
    double left = 1e9, right = -1e9;
    int top = 0, bottom = 0;
    std::vector<double> middles;
    for (const ItemTrace& item : screen.items)
        if (IsGridDays(item))
            for (const SampleLine& line : SampleLinesOf(item))
                if (IsNumber(line.text))
                {
                    left = std::min<double>(left, line.inkLeft);
                    right = std::max<double>(right, line.inkLeft + line.inkWidth);
                    top = days ? std::min(top, line.top) : line.top;
                    bottom = std::max(bottom, line.top + line.height);
                    middles.push_back(line.inkLeft + line.inkWidth / 2.0);
                    days = days ? days : &item;
                }
    if (!days)
        return;
    // the window: the ground the days lie on, along their middle row, out to what stands beside it
    const int y = (top + bottom) / 2;
    std::map<const ItemTrace*, int> votes;
    for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x)
        ++votes[GroundBefore(screen, days->index, x, y)];
    const ItemTrace* ground = std::max_element(votes.begin(), votes.end(), [](const auto& a, const auto& b)
                                               { return a.second < b.second; })->first;
    int windowLeft = static_cast<int>(left), windowRight = static_cast<int>(right) - 1;
    while (windowLeft > 0 && GroundBefore(screen, days->index, windowLeft - 1, y) == ground)
        --windowLeft;
    while (windowRight + 1 < screen.picture.GetWidth() &&
           GroundBefore(screen, days->index, windowRight + 1, y) == ground)
        ++windowRight;
    const double middle = (windowLeft + windowRight + 1) / 2.0;
    const double off = (left + right) / 2 - middle;
    // where the days can stand: anywhere, but inside a published day text, and by whole columns from a
    // published highlighted day's cell
    std::sort(middles.begin(), middles.end());
    const double pitch = (middles.back() - middles.front()) / 6;
    double lowest = -1e9, highest = 1e9;
    std::vector<std::string> given;
    for (const ItemTrace& item : screen.items)
        if (IsGridDays(item) && RectangleGiven(item))
        {
            lowest = std::max(lowest, item.rect.x + (right - left) / 2 - middle);
            highest = std::min(highest, item.rect.GetRight() + 1 - (right - left) / 2 - middle);
            given.push_back(item.clip);
        }
    std::vector<double> steps = {0};
    for (const ItemTrace& cell : screen.items)
        if (cell.role == ItemRole::Highlight && !cell.words.empty() && IsCalendar(cell.words.front()) &&
            cell.shown > 0 && RectangleGiven(cell) && pitch > 0)
        {
            const int column = static_cast<int>(
                std::lround((cell.rect.x + cell.rect.width / 2.0 - middles.front()) / pitch));
            steps.clear();
            for (int shift = column - 6; shift <= column; ++shift)
                steps.push_back(shift * pitch);
            given.push_back(cell.clip);
        }
    double least = 1e9;
    for (const double step : steps)
    {
        const double moved = off - step;
        const bool continuous = steps.size() == 1;
        if (continuous)
            least = std::min(least, moved >= lowest && moved <= highest
                                        ? 0.0
                                        : std::min(std::abs(std::clamp(0.0, lowest, highest)), std::abs(moved)));
        else if (moved >= lowest - 0.5 && moved <= highest + 0.5)
            least = std::min(least, std::abs(moved));
    }
    if (least > 1e8)
        least = std::abs(off);
    const auto columns = [](double value) { return std::to_string(static_cast<int>(std::lround(value))); };
    const std::string window = (ground ? ground->clip : std::string("the screen")) + " (columns " +
                               std::to_string(windowLeft) + "-" + std::to_string(windowRight) + ")";
    std::string held;
    for (const std::string& clip : given)
        held += (held.empty() ? "" : ", ") + clip;
    if (std::abs(off) > least + MONTH_GRID_SLACK)
        Add(faults, Sight::MonthGridCentred, screen, *days,
            "stands " + columns(off) + " columns off the middle of its window " + window + ", where " +
                (given.empty() ? std::string("no published rectangle holds it") : "the published " + held +
                                                                                       " let it stand " +
                                                                                       columns(least)) +
                " off");
    else if (least > MONTH_GRID_SLACK)
        Add(faults, Sight::MonthGridCentred, screen, *days,
            "stands " + columns(off) + " columns off the middle of its window " + window + ", held there by the published " +
                held);
}

const char* SightName(Sight check)
{
    switch (check)
    {
    case Sight::TextInItsOwner:
        return "text in its owner";
    case Sight::SelectionApart:
        return "selection apart";
    case Sight::HighlightSpansList:
        return "highlight spans its list";
    case Sight::MonthGridCentred:
        return "month grid centred";
    case Sight::DaysWeight:
        break;
    }
    return "days' weight";
}

double StrokeOf(const ShapeGrid& glyphs)
{
    double sum = 0;
    int pixels = 0;
    for (int y = glyphs.Top(); y < glyphs.Top() + glyphs.Height(); ++y)
        for (int x = glyphs.Left(); x < glyphs.Left() + glyphs.Width(); ++x)
            if (glyphs.At(x, y))
            {
                int left = x, right = x, top = y, bottom = y;
                while (glyphs.At(left - 1, y))
                    --left;
                while (glyphs.At(right + 1, y))
                    ++right;
                while (glyphs.At(x, top - 1))
                    --top;
                while (glyphs.At(x, bottom + 1))
                    ++bottom;
                sum += std::min(right - left + 1, bottom - top + 1);
                ++pixels;
            }
    return pixels ? sum / pixels : 0;
}

void DayWeights::Add(const ScreenTrace& screen)
{
    for (const ItemTrace& item : screen.items)
    {
        if (!item.text || item.role != ItemRole::Text || item.text->glyphsShown == 0 || item.words.empty())
            continue;
        const std::vector<SampleLine> lines = SampleLinesOf(item);
        int rows = 0;
        for (const SampleLine& line : lines)
            rows = std::max(rows, line.rows);
        const Text text{item.clip, rows, StrokeOf(item.text->glyphs)};
        if (IsDayText(item.words) && lines.size() > 1)
            m_days[screen.model].push_back(text);
        else if (item.text->kind == TextKind::ListRow && !IsDayText(item.words))
            m_lists[screen.model].push_back(text);
    }
}

std::vector<SightFault> DayWeights::Faults() const
{
    std::vector<SightFault> faults;
    for (const auto& [model, days] : m_days)
    {
        const auto lists = m_lists.find(model);
        if (lists == m_lists.end())
            continue;
        // the lightest of the largest entries: a list drawn in bold at a small size says nothing of the face
        int largest = 0;
        for (const Text& entry : lists->second)
            largest = std::max(largest, entry.rows);
        double lightest = 1e9;
        for (const Text& entry : lists->second)
            if (entry.rows == largest)
                lightest = std::min(lightest, entry.stroke);
        for (const Text& day : days)
            if (day.rows >= largest && day.stroke > lightest * HEAVIER_DAYS)
            {
                char text[160];
                std::snprintf(text, sizeof text,
                              "%d: the month's days %s, %d rows high, stand %.1f pixels thick, the %d-row list "
                              "entries %.1f",
                              model, day.clip.c_str(), day.rows, day.stroke, largest, lightest);
                faults.push_back({Sight::DaysWeight, model, day.clip, text, std::nullopt});
            }
    }
    return faults;
}
