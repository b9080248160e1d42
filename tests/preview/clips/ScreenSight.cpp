#include "ScreenSight.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "ScreenItems.h"
#include "ScreenSightParts.h"
#include "TextPlan.h"
#include "theme/PreviewElements.h"

using namespace SightParts;

namespace
{
std::string Rows(int first, int last)
{
    return first == last ? "row " + std::to_string(first)
                         : "rows " + std::to_string(first) + "-" + std::to_string(last);
}

// ---- texts inside their owners

// Whether the text's element is one of the window's: the frame's words but "frame" begin the text's.
bool IsKin(const ItemTrace& frame, const ItemTrace& text)
{
    const size_t n = frame.words.size() - 1;
    return text.words.size() > n &&
           std::equal(frame.words.begin(), frame.words.begin() + n, text.words.begin());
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
        if (frame.index >= text.index || !IsFrame(frame) || frame.shown == 0 ||
            !FirstShownOfClip(screen, frame))
            continue;
        const bool holds = 2 * GlyphsInside(glyphs, frame.rect) > all;
        if (!holds && !IsKin(frame, text))
            continue;
        if (!best || frame.rect.width * frame.rect.height < best->rect.width * best->rect.height)
            best = &frame;
    }
    return best;
}

// A text lies inside the frame of its window, and the window's edge shows beside every row of its glyphs (the
// G525's pop-up title stood on a band in the window's face that hid the frame's sides beside it).
void CheckTextInsideItsWindow(const ScreenTrace& screen, const ItemTrace& text,
                              std::vector<SightFault>& faults)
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
        AddFault(faults, Sight::TextInItsOwner, screen, text,
                 "stands outside the window " + frame->clip + ": " + std::to_string(all - inside) +
                     " of its " + std::to_string(all) + " glyph pixels");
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
        const bool rightEdge = r.GetRight() + 1 >= screen.picture.GetWidth() ||
                               shows(right + 1, r.GetRight() + 1) ||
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
        AddFault(faults, Sight::TextInItsOwner, screen, text,
                 "stands in the window " + frame->clip + " whose frame does not show beside " +
                     std::to_string(open) + " of its glyph rows (" + Rows(first, last) + ")");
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
    const ItemTrace* bar = std::max_element(on.begin(), on.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; })
                               ->first;
    AddFault(faults, Sight::TextInItsOwner, screen, text,
             "runs off its " + std::string(RoleName(bar->role)) + " " + bar->clip + ": " +
                 std::to_string(off) + " of its " + std::to_string(all) + " glyph pixels stand beside it");
}

// A window, panel or keyboard laid over the screen after the text: what it covers of the text is meant to be
// hidden, and so is what is drawn inside it.
bool InWindowOver(const ScreenTrace& screen, const ItemTrace& text, const ItemTrace& cover)
{
    return std::any_of(screen.items.begin() + text.index + 1, screen.items.begin() + cover.index + 1,
                       [&](const ItemTrace& window) {
                           return (IsWindowOver(window) || IsFrame(window)) &&
                                  wxRect(window.rect).Inflate(1).Contains(cover.rect);
                       });
}

// A label is not cut by what is drawn after it: no bar or area but a window over the screen hides glyphs of
// it (a step that leaves the glyphs reading as they did, a fade over a title, does not count).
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
            AddFault(faults, Sight::TextInItsOwner, screen, text,
                     "is cut by " + cover.clip + ": " + std::to_string(count) + " of its " +
                         std::to_string(all) + " glyph pixels");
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
        const bool marked = mark >= box.width &&
                            mark * otherBox.width * otherBox.height > 2 * otherMark * box.width * box.height;
        if (!marked)
            AddFault(faults, Sight::SelectionApart, screen, chosen,
                     "shows " + HexOf(*fill) + ", " + RatioText(contrast) + " against the " +
                         HexOf(*otherFill) + " of " + other.clip + ", with no mark of its own",
                     std::pair{*fill, *otherFill});
    }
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

void CheckHighlightApart(const ScreenTrace& screen, const ItemTrace& highlight,
                         std::vector<SightFault>& faults)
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
    AddFault(faults, Sight::SelectionApart, screen, highlight,
             "shows " + HexOf(*fill) + ", " + RatioText(contrast) + " against the " + HexOf(*ground) +
                 " around it, with no mark of its own",
             std::pair{*fill, *ground});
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
