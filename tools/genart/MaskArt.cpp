#include "MaskArt.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>

#include "AppGrid.h"
#include "DesktopGrid.h"
#include "MaskShapes.h"
#include "MonthView.h"
#include "SampleText.h"
#include "TextPlan.h"
#include "TextRaster.h"
#include "TightText.h"

namespace
{
std::string Join(const std::vector<std::string>& words, size_t from, size_t to)
{
    std::string joined;
    for (size_t i = from; i < to; ++i)
        joined += (i > from ? "_" : "") + words[i];
    return joined;
}

// The partner names an outline or shadow element may have, most likely first.
std::vector<std::string> PartnerCandidates(const std::vector<std::string>& words, MaskForm form)
{
    if (form == MaskForm::Outline)
    {
        const std::string base = Join(words, 0, words.size() - 1);
        return {base, base + "_text"};
    }
    const size_t at = std::find_if(words.begin(), words.end(),
                                   [](const std::string& w) { return WordStem(w) == "shadow"; }) -
                      words.begin();
    std::vector<std::string> names;
    // A doubled screen word names the window itself: its shadow follows the window's frame.
    if (at > 0 && words[at - 1] == "popup")
        names.push_back(Join(words, 0, at) + "_frame");
    std::vector<std::string> asText = words;
    asText[at] = "text" + words[at].substr(WordStem(words[at]).size());
    names.push_back(Join(asText, 0, asText.size()));
    std::vector<std::string> without = words;
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(at));
    names.push_back(Join(without, 0, without.size()));
    return names;
}

bool Overlap(int a, int aLength, int b, int bLength)
{
    return a < b + bLength && b < a + aLength;
}

// A highlight's band around its entry: a few rows above and below the lines of its text
// ("navigation_highlight" holds "navigation_highlight_text", else "navigation_highlight_disabled_text": a
// list shows one highlighted entry), never reaching the lines of the list's other texts. On a sheet of tight
// boxes the band reaches as far towards its clip's top and bottom rows as the other lines let it. None when
// the highlight holds no text.
std::optional<std::pair<int, int>> HighlightBand(const ClipSheet& sheet, const ClipRow& row,
                                                 const std::string& prefix)
{
    std::string base = row.Element(prefix);
    for (const char* area : {"_background", "_bg"})
        if (base.size() > std::string(area).size() &&
            base.compare(base.size() - std::string(area).size(), std::string::npos, area) == 0)
            base.erase(base.size() - std::string(area).size());
    std::vector<std::vector<SampleLine>> entries; // the highlight's own texts, the highlighted one first
    std::vector<SampleLine> others;
    std::vector<SampleLine> values; // of the others, the lines of a setting's value
    const std::string group = ScreenOf(ElementWords(row.Element(prefix)));
    for (const ClipRow& text : sheet.rows)
    {
        if (sheet.PrefixOf(text) != prefix || text.screenWidth != row.screenWidth ||
            !Overlap(text.x, text.width, row.x, row.width) ||
            !Overlap(text.y, text.height, row.y, row.height))
            continue;
        const std::string element = text.Element(prefix);
        const auto words = ElementWords(element);
        if (!IsListText(words) || ScreenOf(words) != group)
            continue;
        auto lines = SampleLines(sheet, text, prefix);
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const SampleLine& line)
                                   { return !Overlap(line.left, line.width, row.x, row.width); }),
                    lines.end());
        if (lines.empty())
            continue;
        if (element.rfind(base + "_", 0) != 0)
        {
            others.insert(others.end(), lines.begin(), lines.end());
            if (HasWord(words, "value"))
                values.insert(values.end(), lines.begin(), lines.end());
        }
        else if (HasWord(words, "disabled"))
            entries.push_back(lines);
        else
            entries.insert(entries.begin(), lines);
    }
    // a highlight not named after a text of its list marks the list's first entry where that lies inside it,
    // with the value that stands on the line under the entry's name
    if (entries.empty())
    {
        const auto inside = [&](const SampleLine& line)
        { return line.top >= row.y && line.top + line.height <= row.y + row.height; };
        const auto first = std::min_element(others.begin(), others.end(), [](const SampleLine& a, const SampleLine& b)
                                             { return a.top < b.top; });
        if (first != others.end() && inside(*first))
        {
            std::vector<SampleLine> entry{*first};
            others.erase(first);
            for (const SampleLine& value : values)
                if (inside(value) && value.top > entry.front().top &&
                    value.top <= entry.front().top + 2 * entry.front().height)
                {
                    entry.push_back(value);
                    others.erase(std::remove_if(others.begin(), others.end(),
                                                [&](const SampleLine& line)
                                                { return line.top == value.top && line.left == value.left; }),
                                 others.end());
                }
            entries.push_back(entry);
        }
    }
    if (entries.empty())
        return std::nullopt;
    for (size_t k = 1; k < entries.size(); ++k)
        others.insert(others.end(), entries[k].begin(), entries[k].end());
    const std::vector<SampleLine>& lines = entries.front();
    const int pad = std::max(1, lines.front().height / 4);
    int top = lines.front().top - pad, bottom = lines.back().top + lines.back().height + pad;
    const int middle = (top + bottom) / 2;
    // on the 4.0 and 4.1 phones an entry with a detail under its name fills a bar of a few lines, as on a
    // sheet of tight boxes: the list's next entry follows right under it
    const bool fillsBar = IsZir4Family(sheet) && lines.size() > 1 && row.height < 5 * lines.front().height &&
                          ShowsDetail(ElementWords(row.Element(prefix)).front());
    if (sheet.tightBoxes || fillsBar)
    {
        top = row.y;
        bottom = row.y + row.height;
    }
    for (const SampleLine& other : others)
    {
        if (other.top + other.height <= middle)
            top = std::max(top, other.top + other.height + 1);
        else if (other.top >= middle)
            bottom = std::min(bottom, other.top - 1);
    }
    return std::pair{std::max(top, row.y), std::min(bottom, row.y + row.height)};
}

// The S60 volume list draws its focused entry with the one text of all its entries, in the list's colour:
// the focus frames the entry, which reads on the list's background as its neighbours do, and the frame
// shows in whatever colour the list's highlight takes, near the screen's colour or far from it.
bool FramesItsEntry(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    return IsS60(sheet) && row.Element(prefix) == "settings_volume_list_highlight_image";
}

const int FOCUS_FRAME = 2;

// The right end of a framed entry: short of the screen's scroll bar (the S60 lists' track at the screen's
// right), which would hide the frame's right side.
int FrameRight(const ClipSheet& sheet, const ClipRow& row)
{
    int right = row.x + row.width;
    for (const ClipRow& track : sheet.rows)
        if (track.screenWidth == row.screenWidth &&
            track.name == sheet.PrefixOf(row) + "_desktop_scrollbar_track_middle" &&
            track.x > row.x + row.width / 2 && Overlap(track.y, track.height, row.y, row.height))
            right = std::min(right, track.x - 2);
    return right;
}

// The 176x220 4.5 phones' sub-list window stands a short word's width right of the list's edge, under the
// full-width bar of the entry that opens it: the sub-list's own bar stands a little in from the window's
// sides, so the two read as two.
bool BarMeetsSubList(const ClipSheet& sheet)
{
    return sheet.Family() == "zir_v45_176x220";
}

const int SUB_LIST_BAR_INSET = 2;

// The sheets whose published rows lay the sub-list's window over the foot of the bar of the entry that opens
// it, the bar reaching across the list above the window: the 4.9 240x320 sheet, and the 4.5 240x320 small-screen
// and 176x220 Li2 ones.
bool WindowLiesOverTheBarsFoot(const ClipSheet& sheet)
{
    static const std::set<std::string> families = {"zir_v49_240x320", "zir_v45_240x320S", "zir_v45_176x220Li2"};
    return families.count(sheet.Family()) > 0;
}

// Where the window lies over the foot of the full-width bar (WindowLiesOverTheBarsFoot): in the rows the
// window covers the bar keeps to the window's left, a column clear of its frame, so that it does not run on
// under the window into the sub-list's own bar. Elsewhere the bar stays whole, and the window hides what it
// covers of it.
void KeepBarBesideSubList(ShapeGrid& bar, const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const auto words = ElementWords(row.Element(prefix));
    const ClipRow* window = FindRow(sheet, prefix, words.front() + "_expand_frame");
    if (!WindowLiesOverTheBarsFoot(sheet) || !window || words.size() < 2 || words[1] == "expand" ||
        window->x <= row.x || window->x >= row.x + row.width ||
        !Overlap(window->y, window->height, row.y, row.height))
        return;
    const int end = window->x - 1;
    int foot = -1;
    for (int y = window->y; y < std::min(window->y + window->height, row.y + row.height); ++y)
    {
        foot = bar.At(end - 1, y) ? y : foot;
        bar.Fill(end, y, row.x + row.width - end, 1, false);
    }
    // the corner of the bar's foot beside the window rounded like its others
    if (foot >= 0)
        bar.Set(end - 1, foot, false);
}

// Columns the sub-list's own bar leaves free at either side of its clip (BarMeetsSubList).
int SubListBarInset(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const auto words = ElementWords(row.Element(prefix));
    return BarMeetsSubList(sheet) && words.size() > 1 && words[1] == "expand" &&
                   row.width > 4 * SUB_LIST_BAR_INSET
               ? SUB_LIST_BAR_INSET
               : 0;
}

bool ColumnInked(const ShapeGrid& text, const ClipRow& row, int x)
{
    for (int y = row.y; y < row.y + row.height; ++y)
        if (text.At(x, y))
            return true;
    return false;
}

// On a sheet of tight boxes the shadow of a text is its glyphs moved a pixel right and down, less the
// glyphs, and its clip is that shadow's bounding box: one or two columns right of the text's, as the link
// says. The glyphs' left column decides which; a pixel set or cleared there makes the shadow begin where
// its clip does. Glyphs that stand clear of the clip's left edge (a centred or right-hand text) keep their
// own shapes.
void KeepShadowEdges(ShapeGrid& text, const ClipRow& row, const ClipSheet& sheet)
{
    if (!ColumnInked(text, row, row.x))
        return;
    for (const ClipLink& link : sheet.links)
    {
        if (link.rule != LinkRule::Box || link.partners != std::vector<std::string>{row.name})
            continue;
        const ClipRow* shadow = sheet.Find(link.clip);
        const int left = row.x, bottom = row.y + row.height - 1;
        // the text's rows whose shadow falls in the shadow's clip
        const int first = std::max(row.y, shadow->y - 1);
        const int last = std::min(bottom, shadow->y + shadow->height - 2);
        if (shadow->x == left + 1)
        {
            // some pixel of the left column casts its shadow beside itself: its lowest one does
            int lowest = -1;
            for (int y = first; y <= last; ++y)
                if (text.At(left, y))
                    lowest = y;
            if (lowest < 0)
                text.Set(left, lowest = last);
            if (lowest < bottom)
                text.Set(left + 1, lowest + 1, false);
        }
        else if (shadow->x == left + 2 && !ColumnInked(text, row, row.x + row.width - 1))
        {
            // the glyphs move a column right, whole: their shadow then begins where its clip does
            ShapeGrid moved(row.x, row.y, row.width, row.height);
            moved.Paint(text, 1, 0);
            text = moved;
        }
        else if (shadow->x == left + 2)
        {
            // every pixel of the left column has its shadow covered by the column beside it, and one of
            // that column's pixels casts a shadow (glyphs whose rows by the shadow stand clear of the left
            // column are left alone); under the glyphs' foot a pixel would read as a stroke of the letter
            // (a line's first "S" as "$"), so the corner above gives way instead
            const int foot = text.Top() + InkBottom(text) - 1;
            bool inked = false;
            for (int y = first; y <= last; ++y)
                if (text.At(left, y) && y >= foot && !text.At(left + 1, y + 1))
                    text.Set(left, y, false);
                else if (text.At(left, y))
                {
                    inked = true;
                    if (y < bottom)
                        text.Set(left + 1, y + 1);
                    else
                    {
                        text.Set(left, y, false);
                        text.Set(left, y - 1);
                        text.Set(left + 1, y);
                    }
                }
            if (inked && last <= foot)
            {
                text.Set(left + 1, last);
                if (last < bottom)
                    text.Set(left + 2, last + 1, false);
            }
        }
    }
}

// A soft-key label named without the word "text": "softkey_cancel", "softkey_cancel_c", and the labels of
// the left, middle and right keys, "lsk_options", "msk_ita_select", "rsk_back".
bool IsBareSoftKeyLabel(const std::vector<std::string>& words)
{
    const std::string& key = words.front();
    const bool position = key == "lsk" || key == "msk" || key == "rsk";
    return (key == "softkey" || position) && words.size() <= 3 && words.back() != "image" &&
           words.back() != "background" && !HasStem(words, "shadow");
}

// A closed envelope (an odd width best): a filled body with its flap's two slopes cut out of it, meeting
// below the middle of its top edge.
void DrawEnvelope(ShapeGrid& grid, int x, int y, int width, int height)
{
    grid.Fill(x, y, width, height);
    for (int dx = 1; dx < width - 1; ++dx)
        grid.Set(x + dx, y + std::min({dx, width - 1 - dx, height - 3}), false);
}

// An unread message's envelope at the right end of the clip beside every entry of the list it spans, or
// one in its middle. A line closer than a line and a third below the one before it is the second line of an
// entry (a message under its sender): the mark stands beside the entry's first line.
void DrawMarks(ShapeGrid& grid, const ClipRow& row, std::vector<SampleLine> lines)
{
    std::sort(lines.begin(), lines.end(),
              [](const SampleLine& a, const SampleLine& b) { return a.top < b.top; });
    int marks = 0;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const SampleLine& line = lines[i];
        if (i > 0 && (line.top - lines[i - 1].top) * 3 < line.height * 4)
            continue;
        if (line.top < row.y || line.top + line.height > row.y + row.height)
            continue;
        const int height = std::clamp(line.height - 2, 5, 7);
        const int width = (height + 2) | 1;
        DrawEnvelope(grid, row.x + row.width - width - 1, line.top + (line.height - height) / 2, width, height);
        ++marks;
    }
    if (marks == 0)
        DrawEnvelope(grid, row.x + row.width / 2 - 3, row.y + row.height / 2 - 2, 7, 5);
}

void DrawCircle(ShapeGrid& grid, int cx, int cy, int r, bool hollow)
{
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
        {
            const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d <= r * r && (!hollow || d > (r - 1) * (r - 1)))
                grid.Set(x, y);
        }
}

// Whether a ring of radius r at (cx, cy) comes within `margin` pixels of a text's glyphs.
bool NearText(const std::vector<SampleLine>& texts, int cx, int cy, int r, int margin = 1)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&](const SampleLine& t)
                       {
                           return Overlap(cx - r - margin, 2 * r + 1 + 2 * margin, t.inkLeft, t.inkWidth) &&
                                  Overlap(cy - r - margin, 2 * r + 1 + 2 * margin, t.top, t.height);
                       });
}

// How far the standby's bubbles keep from its texts.
const int BUBBLES_CLEAR_OF_TEXTS = 4;

// The standby's bubbles: each layer a string of rings rising from its clip's foot, each ring a size larger than
// the one below it and swaying from side to side, well clear of the screen's texts. The layers rise side by
// side, so that no string runs through another: the low one three quarters across its clip, the mid one a
// fifth across, the high one a little right of its middle.
void DrawRisingBubbles(ShapeGrid& grid, const ClipRow& row, const std::vector<SampleLine>& texts,
                       const std::string& layer)
{
    const double across = layer == "low" ? 0.75 : layer == "mid" ? 0.2 : 0.55;
    const int largest = std::clamp(row.width / 6, 2, 7);
    const int middle = row.x + static_cast<int>(row.width * across);
    int bottom = row.y + row.height - 1;
    for (int i = 0, r = 2; bottom - 2 * r >= row.y; ++i)
    {
        const int room = std::min(middle - row.x, row.x + row.width - 1 - middle) - r;
        const int sway = std::max(0, std::min(r / 2 + 1, room));
        const int cx = middle + (i % 2 == 0 ? -sway : sway), cy = bottom - r;
        const bool clear = !NearText(texts, cx, cy, r, BUBBLES_CLEAR_OF_TEXTS);
        if (clear)
            DrawCircle(grid, cx, cy, r, true);
        bottom = cy - r - 2;
        if (clear)
            r = std::min(r + 1, largest);
    }
}

// The desktop's bubbles: three dots in a row in the widest band of the clip that no icon reaches into
// (`icons`); the top layer (`shine`) lights the middle one. False where no band has room for them.
bool DrawBubbleDots(ShapeGrid& grid, const ClipRow& row, const std::vector<ArtBox>& icons, bool shine)
{
    int bandTop = -1, bandHeight = 0;
    for (int y = row.y, run = 0; y < row.y + row.height; ++y)
    {
        const bool free = std::none_of(icons.begin(), icons.end(),
                                       [&](const ArtBox& icon)
                                       {
                                           return y + 1 >= icon.y && y - 1 < icon.Bottom() &&
                                                  row.x < icon.Right() && row.x + row.width > icon.x;
                                       });
        run = free ? run + 1 : 0;
        if (run > bandHeight)
        {
            bandHeight = run;
            bandTop = y - run + 1;
        }
    }
    const int r = std::min(3, (bandHeight - 1) / 2);
    if (r < 2 || row.width < 12 * r)
        return false;
    // every layer of the ornament on the same spot: the screen's middle, near the top of the band
    const int step = 4 * r, reach = step + r;
    const int middle = row.screenWidth / 2;
    const int cx = middle - reach >= row.x && middle + reach < row.x + row.width ? middle : row.x + row.width / 2;
    const int cy = bandTop + std::min(bandHeight, 4 * r) / 2;
    if (shine)
        DrawCircle(grid, cx, cy, r - 1, false);
    else
        for (int i = -1; i <= 1; ++i)
            DrawCircle(grid, cx + i * step, cy, r, false);
    return true;
}

// A list row's bubbles (a strip too low for scattered ones): three rings growing towards the strip's right end.
// The layers share that end, so they stack into one ornament: the middle layer draws the rings, the top one a
// dot in each; the list's highlight lies over the lowest layer, which is a shade along the strip's foot,
// showing under the bar.
void DrawBubbleTrail(ShapeGrid& grid, const ClipRow& row, const std::string& layer)
{
    if (layer == "low")
    {
        grid.Fill(row.x, row.y + row.height - 1, row.width, 1);
        return;
    }
    const int cy = row.y + row.height / 2;
    int right = row.x + row.width - 3;
    for (int r = std::min(4, (row.height - 1) / 2); r >= 2; --r)
    {
        const int cx = right - r;
        DrawCircle(grid, cx, cy, layer == "high" ? r - 2 : r, layer != "high");
        right = cx - r - 3;
    }
}

// Circles placed by a fixed sequence seeded with the clip's name, so every build draws the same bubbles;
// none over the screen's texts.
void DrawBubbles(ShapeGrid& grid, const ClipRow& row, const std::vector<SampleLine>& texts)
{
    unsigned long seed = 2166136261u;
    for (unsigned char c : row.name)
        seed = (seed ^ c) * 16777619u;
    const auto next = [&seed](int range)
    {
        seed = (seed * 1103515245u + 12345u) & 0x7fffffffu;
        return range > 0 ? static_cast<int>((seed >> 8) % static_cast<unsigned long>(range)) : 0;
    };
    const int largest = std::clamp(std::min(row.width, row.height) / 3, 2, 12);
    const int count = row.width * row.height / (largest * largest * 5) + 2;
    for (int i = 0; i < count; ++i)
    {
        const int r = 2 + next(largest - 1);
        const int cx = row.x + r + next(std::max(1, row.width - 2 * r));
        const int cy = row.y + r + next(std::max(1, row.height - 2 * r));
        const bool hollow = next(2) == 0;
        if (!NearText(texts, cx, cy, r))
            DrawCircle(grid, cx, cy, r, hollow);
    }
}
// A short bar under the digits of every other day, in the middle of its cell (the days with meetings); a
// rounded block where the clip marks no day. No ring joins the bars, not even where the clip is their tight
// box: it read as a frame over the days. `aboveLines`: the month view draws a line on the first row of each
// week (the 4.0 and 4.1 phones), and a bar ends above the next week's line.
void DrawDayMarks(ShapeGrid& grid, const ClipRow& row, const std::vector<DayCell>& cells, int digits,
                  bool aboveLines)
{
    for (const DayCell& cell : cells)
    {
        if (cell.day % 2 == 0)
            continue;
        const double below = cell.CentreY() + digits / 2.0;
        const int height = std::clamp(static_cast<int>((cell.top + cell.height - below) / 2), 1, 3);
        const double bottom = cell.top + cell.height;
        const double foot = aboveLines ? std::floor(bottom) : std::round(bottom);
        const int top = std::min(static_cast<int>(std::lround(below)) + 1, static_cast<int>(foot) - height);
        const int width = std::max(3, std::min(static_cast<int>(cell.width) - 4, digits));
        grid.Fill(static_cast<int>(std::lround(cell.CentreX() - width / 2.0)), top, width, height);
    }
    if (cells.empty())
        DrawRounded(grid, row.x, row.y, row.width, row.height, true);
}
// A strength beside the status bar: six steps down the strip, wider from the foot up, against the screen's
// edge (the left one for the signal, the right one for the battery).
void DrawStrengthSteps(ShapeGrid& grid, const ClipRow& row, bool right)
{
    const int steps = 6, pitch = row.height / steps;
    for (int k = 0; k < steps; ++k) // k steps up from the foot
    {
        const int width = row.width - (steps - 1 - k) * row.width / (2 * steps);
        grid.Fill(right ? row.x + row.width - width : row.x, row.y + row.height - (k + 1) * pitch, width,
                  pitch - 2);
    }
}

// The areas that hold symbols of their own rather than a block: a contact's picture, the icons on a row of
// tabs or keys, the mini keyboard's writing mode, a pop-up entry's arrow. False for any other area.
// The single-icon desktop's overview strip: a mark for each of the desktop's twelve icons down the strip,
// the one on show a full-width square, the others small dots.
void DrawOverviewMarks(ShapeGrid& grid, const ClipRow& row)
{
    const int icons = 12, shown = 4, dot = std::max(2, row.width / 2);
    for (int k = 0; k < icons; ++k)
    {
        const int side = k == shown ? row.width : dot;
        const int middle = row.y + (2 * k + 1) * row.height / (2 * icons);
        DrawRounded(grid, row.x + (row.width - side) / 2, middle - side / 2, side, side, true);
    }
}

// The lone icon's desktop shows, beside its icon, the outline of an arrow to the next icon: a triangle
// pointing right, as tall as the clip, in the middle of it.
void DrawNextIconArrow(ShapeGrid& grid, const ClipRow& row)
{
    const int height = row.height - (row.height + 1) % 2;
    const int half = height / 2;
    const int left = row.x + (row.width - half - 1) / 2;
    const int top = row.y + (row.height - height) / 2;
    for (int dy = 0; dy < height; ++dy)
    {
        grid.Set(left, top + dy);
        grid.Set(left + half - std::abs(dy - half), top + dy);
    }
}

bool DrawSymbols(ShapeGrid& grid, const ClipRow& row, const std::string& element)
{
    const auto has = [&](const char* part) { return element.find(part) != std::string::npos; };
    if (element == "desktop_overview")
        DrawOverviewMarks(grid, row);
    else if (has("contacts_") && has("list_icon"))
    {
        const int height = std::min(row.height, S60_PICTURE.GetHeight());
        DrawSilhouette(grid, row.x, row.y + (row.height - height) / 2, std::min(row.width, S60_PICTURE.GetWidth()),
                       height);
    }
    else if (has("contacts_selected_tab_icon"))
        DrawSilhouette(grid, row.x, row.y, row.width, row.height);
    else if (has("contacts_unselected_tab_icon"))
        DrawKeySymbols(grid, row, 3, row.width / 3, row.x + row.width / 6,
                       {"\xE2\x98\x85", "\xE2\x98\x8E", "\xE2\x9C\x89"});
    else if (has("qwerty_mini_function_icon"))
        // the function keys stand 26 columns apart from the keyboard's left edge, 5
        DrawKeySymbols(grid, row, 10, 26, 18,
                       {"\xE2\x89\xA1", "ab", "12", "&", "\xE2\x87\xA7", "\xE2\x80\x94", "\xE2\x86\x94",
                        "\xE2\x86\xB5", "\xE2\x86\x90", "\xE2\x9C\x93"});
    else if (has("qwerty_mini_navi_pane_editing_state_icon"))
        DrawKeySymbols(grid, row, 1, 0, row.x + row.width / 2, {"Abc"});
    else if (has("status_signal_strength") || has("status_batt_strength"))
        DrawStrengthSteps(grid, row, has("batt"));
    else if (has("status_antenna"))
        // the mast under a head that widens upwards
        for (int y = 0; y < row.height; ++y)
        {
            const int head = row.height / 2, width = y < head ? row.width - 2 * (y * row.width / (2 * head + 2)) : 3;
            grid.Fill(row.x + (row.width - width) / 2, row.y + y, width, 1);
        }
    else if (has("popup_indicator"))
        // the arrow of the entry that opens a sub-pop-up, pointing at it
        for (int y = 0; y < row.height; ++y)
        {
            const int reach = std::min(y, row.height - 1 - y) * row.width * 2 / std::max(1, row.height - 1);
            grid.Fill(row.x, row.y + y, std::min(row.width, reach + 1), 1);
        }
    else
        return false;
    return true;
}
} // namespace

MaskForm ClassifyMask(const std::vector<std::string>& words, bool titleHasText)
{
    const std::string& last = words.back();
    if (last == "outline")
        return MaskForm::Outline;
    if (HasWord(words, "staples"))
        return HasStem(words, "shadow") ? MaskForm::StaplesShadow : MaskForm::Staples;
    if (HasStem(words, "shadow"))
        return MaskForm::Shadow;
    if (HasWord(words, "bubbles"))
        return MaskForm::Bubbles;
    if (HasWord(words, "bevel"))
        return last == "high" ? MaskForm::BevelHigh : MaskForm::BevelLow;
    // a month view's meeting mark is a bar under each of its days, a list's a mark beside its lines
    if (HasWord(words, "meetmark"))
        return IsCalendar(words.front()) ? MaskForm::DayMarks : MaskForm::Marks;
    if (HasTextWord(words) || last == "time" || last == "clock" || last == "operator" ||
        last == "operatorname" || last == "service" || last == "provider" ||
        (last == "title" && !titleHasText) || IsBareSoftKeyLabel(words))
        return MaskForm::Text;
    if (last == "frame")
        return MaskForm::Frame;
    if (last == "separator")
        return MaskForm::Separators;
    if (HasWord(words, "tab") && (last == "active" || last == "select" || last == "selected"))
        return MaskForm::Tab;
    if (HasWord(words, "tab") && (last == "other" || last == "unselect" || last == "unselected"))
        return MaskForm::TabRow;
    if (IsSelection(words) || HasWord(words, "activated") || HasWord(words, "meetmark") || last == "slider" ||
        last == "scrollbar" || (HasWord(words, "softkeys") && WordStem(last) == "background") ||
        (words.front() == "softkey" && last == "background"))
        return MaskForm::RoundedArea;
    return MaskForm::Area;
}

MaskSheetArt::MaskSheetArt(const ClipSheet& sheet, const ClipSheet* images) : m_sheet(sheet), m_images(images)
{
}

MaskForm MaskSheetArt::Form(const ClipRow& row) const
{
    const std::string prefix = m_sheet.PrefixOf(row);
    const std::string element = row.Element(prefix);
    const MaskForm form = ClassifyMask(ElementWords(element), Find(prefix, element + "_text") != nullptr);
    return form == MaskForm::Text && !HoldsGlyphs(row) ? MaskForm::Area : form;
}

const ShapeGrid& MaskSheetArt::Shape(const ClipRow& row)
{
    const auto known = m_shapes.find(&row);
    if (known != m_shapes.end())
        return known->second;
    if (!m_drawing.insert(&row).second)
        throw std::runtime_error(row.where.Text() + ": " + row.name + " is drawn from itself");
    ShapeGrid shape = Draw(row);
    m_drawing.erase(&row);
    return m_shapes.emplace(&row, std::move(shape)).first->second;
}

const ClipRow* MaskSheetArt::Find(const std::string& prefix, const std::string& element) const
{
    return m_sheet.Find(prefix + "_" + element);
}

std::vector<SampleLine> MaskSheetArt::ListLines(const ClipRow& row) const
{
    const std::string prefix = m_sheet.PrefixOf(row);
    const std::string group = ScreenOf(ElementWords(row.Element(prefix)));
    std::vector<SampleLine> lines;
    for (const ClipRow& other : m_sheet.rows)
    {
        const auto words = ElementWords(other.Element(m_sheet.PrefixOf(other)));
        if (m_sheet.PrefixOf(other) == prefix && IsListText(words) && ScreenOf(words) == group &&
            other.x < row.x + row.width && row.x < other.x + other.width)
        {
            const auto own = SampleLines(m_sheet, other, prefix);
            lines.insert(lines.end(), own.begin(), own.end());
        }
    }
    return lines;
}

std::vector<SampleLine> MaskSheetArt::TextsOfScreen(const ClipRow& row) const
{
    const std::string prefix = m_sheet.PrefixOf(row);
    const std::string screen = ElementWords(row.Element(prefix)).front();
    std::vector<SampleLine> texts;
    for (const ClipRow& other : m_sheet.rows)
        if (m_sheet.PrefixOf(other) == prefix && other.screenWidth == row.screenWidth &&
            ElementWords(other.Element(prefix)).front() == screen && Form(other) == MaskForm::Text)
        {
            const auto lines = SampleLines(m_sheet, other, prefix);
            texts.insert(texts.end(), lines.begin(), lines.end());
        }
    return texts;
}

const ClipLink* MaskSheetArt::LinkOf(const ClipRow& row) const
{
    for (const ClipLink& link : m_sheet.links)
        if (link.clip == row.name && (link.rule == LinkRule::Box || link.rule == LinkRule::Shadow))
            return &link;
    return nullptr;
}

std::vector<const ClipRow*> MaskSheetArt::Partners(const ClipRow& row) const
{
    if (const ClipLink* link = LinkOf(row))
    {
        std::vector<const ClipRow*> partners;
        for (const std::string& name : link->partners)
            partners.push_back(m_sheet.Find(name));
        return partners;
    }
    const std::string prefix = m_sheet.PrefixOf(row);
    for (const std::string& element : PartnerCandidates(ElementWords(row.Element(prefix)), Form(row)))
        if (const ClipRow* partner = Find(prefix, element); partner && partner != &row)
            return {partner};
    throw std::runtime_error(row.where.Text() + ": " + row.name + " has no clip to follow or surround");
}

bool MaskSheetArt::HasOutlinePartner(const ClipRow& row) const
{
    if (LinkOf(row))
        return true;
    const std::string prefix = m_sheet.PrefixOf(row);
    const auto candidates = PartnerCandidates(ElementWords(row.Element(prefix)), MaskForm::Outline);
    // a partner elsewhere on the screen leaves the outline a ring of its own (the Sellan dialog's title stands
    // under its title bar, away from the outline that no preview draws)
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](const std::string& element)
                       {
                           const ClipRow* partner = Find(prefix, element);
                           return partner && partner->x < row.x + row.width && row.x < partner->x + partner->width &&
                                  partner->y < row.y + row.height && row.y < partner->y + partner->height;
                       });
}

namespace
{
// How many pixels an outline reaches out from its text. The 4.0, 4.1 and 2.0 phones draw their standby's
// white name and clock on a white screen until a wallpaper is chosen, as the zir_v45_240x320 phones do their
// clock: a ring two pixels wide keeps the letters apart from the screen. One elsewhere.
int OutlineWidth(const ClipSheet& sheet, const ClipRow& row)
{
    const std::string element = row.Element(sheet.PrefixOf(row));
    const bool standby = ElementWords(element).front() == "standby" &&
                         (IsZir4Family(sheet) || sheet.Family() == "zir_v20_128x128");
    const bool standbyClock = sheet.Family() == "zir_v45_240x320" && element == "standby_time_outline";
    return standby || standbyClock ? 2 : 1;
}

// How far the volume scale of the sheet's preview is turned up: the 4.9 240x320 scale fills four of its
// seven steps and outlines the rest, so it reads as a level; every other scale is full.
double ScaleLevel(const ClipSheet& sheet)
{
    return sheet.Family() == "zir_v49_240x320" ? 4.0 / 7.0 : 1.0;
}
} // namespace

ShapeGrid MaskSheetArt::DrawOutline(const ClipRow& row)
{
    ShapeGrid grid(row.x, row.y, row.width, row.height);
    if (!HasOutlinePartner(row) && row.Element(m_sheet.PrefixOf(row)) == "desktop_single_outline")
    {
        DrawNextIconArrow(grid, row);
        return grid;
    }
    if (!HasOutlinePartner(row))
    {
        // an outline of its own, around nothing else of the sheet: a ring
        grid.Fill(row.x, row.y, row.width, row.height);
        grid.Fill(row.x + 1, row.y + 1, row.width - 2, row.height - 2, false);
        return grid;
    }
    const int ring = OutlineWidth(m_sheet, row);
    for (const ClipRow* partner : Partners(row))
    {
        const ShapeGrid& inner = Shape(*partner);
        for (int y = row.y; y < row.y + row.height; ++y)
            for (int x = row.x; x < row.x + row.width; ++x)
                if (!inner.At(x, y))
                    for (int dy = -ring; dy <= ring && !grid.At(x, y); ++dy)
                        for (int dx = -ring; dx <= ring; ++dx)
                            // a ring two wide leaves out the far corners, so it stays round
                            if ((ring == 1 || std::abs(dx) + std::abs(dy) < 2 * ring) && inner.At(x + dx, y + dy))
                                grid.Set(x, y);
    }
    for (const ClipRow* partner : Partners(row))
        for (int y = partner->y; y < partner->y + partner->height; ++y)
            for (int x = partner->x; x < partner->x + partner->width; ++x)
                if (Shape(*partner).At(x, y))
                    grid.Set(x, y, false);
    return grid;
}

const ClipRow* MaskSheetArt::StepsShadow(const ClipRow& row) const
{
    if (m_sheet.Family().rfind("zir_v40_", 0) != 0 && m_sheet.Family() != "zir_v41_240x320")
        return nullptr;
    const ClipRow* shadow = m_sheet.Find(row.name + "_shadow");
    const bool under = shadow && shadow->x == row.x && shadow->y <= row.y &&
                       shadow->y + shadow->height >= row.y + row.height;
    return under ? shadow : nullptr;
}

const ClipRow* MaskSheetArt::ScaleOfTheSheet(const ClipRow& row) const
{
    // the volume scale's shadow clip of these sheets is larger than its steps, beside them or one pixel
    // below them: it follows the steps it reaches and holds the scale's empty steps, so that the steps are
    // not drawn twice at two pitches
    static const std::set<std::string> families = {"zir_v45_240x320", "zir_v41_176x220", "zir_v49_240x320"};
    if (families.count(m_sheet.Family()) == 0 && !IsSmall45Sheet(m_sheet))
        return nullptr;
    const std::string prefix = m_sheet.PrefixOf(row), element = row.Element(prefix);
    const size_t shadow = element.rfind("_shadow");
    return shadow == std::string::npos ? nullptr : Find(prefix, element.substr(0, shadow));
}

int MaskSheetArt::TrackRowsInsideItsFrame(const ClipRow& row) const
{
    const std::string prefix = m_sheet.PrefixOf(row);
    const auto words = ElementWords(row.Element(prefix));
    if (words.size() != 3 || words[1] != "scrollbar" || words[2] != "background")
        return 0;
    const ClipRow* frame = Find(prefix, words.front() + "_frame");
    if (!frame || row.y <= frame->y || row.y >= frame->y + frame->height - 1)
        return 0;
    const int inside = frame->y + frame->height - 1 - row.y;
    return inside < row.height ? inside : 0;
}

int MaskSheetArt::MonthTitleBandRows(const ClipRow& row) const
{
    // the 128x160 4.0 month view's band is given as tall as the row title's two-line band, for a one-line title:
    // it stands as tall as the navigation title's band, from the same top
    const std::string prefix = m_sheet.PrefixOf(row);
    const std::string element = row.Element(prefix);
    if (element != "calender_title_image" && element != "calendar_title_image")
        return 0;
    const std::string month = element.substr(0, element.size() - std::string("_image").size());
    const ClipRow* band = Find(prefix, "navigation_title_image");
    const ClipRow* title = Find(prefix, month + "_text");
    const ClipRow* navigationTitle = Find(prefix, "navigation_title_text");
    if (!band || !title || !navigationTitle || title->height > navigationTitle->height)
        return 0;
    const int rows = band->y + band->height - row.y;
    return rows > title->height && rows + title->height < row.height ? rows : 0;
}

const ClipRow* MaskSheetArt::SliderOfTheFill(const ClipRow& row) const
{
    // the 4.9 240x320 fill's clip reaches the track's frame, its slider's stays a row inside it
    if (m_sheet.Family() != "zir_v49_240x320")
        return nullptr;
    const std::string prefix = m_sheet.PrefixOf(row);
    return row.Element(prefix) == "progress_bar_fill" ? Find(prefix, "progress_bar_slider") : nullptr;
}

ShapeGrid MaskSheetArt::DrawShadow(const ClipRow& row)
{
    ShapeGrid grid(row.x, row.y, row.width, row.height);
    const auto partners = Partners(row);
    // A window's shadow is the whole window, not its border.
    const auto cast = [&](const ClipRow& partner)
    {
        ShapeGrid shape = Shape(partner);
        if (Form(partner) == MaskForm::Frame)
            shape.Fill(partner.x, partner.y, partner.width, partner.height);
        return shape;
    };
    if (!LinkOf(row))
    {
        const ClipRow& partner = *partners.front();
        const int dx = row.x - partner.x, dy = row.y - partner.y;
        const bool close = dx >= 0 && dx <= 2 && dy >= 0 && dy <= 2;
        grid.Paint(cast(partner), close ? dx : 1, close ? dy : 1);
        return grid;
    }
    // The partners moved one pixel right and down, less what the partners cover themselves.
    int left = row.x, top = row.y, right = row.x + row.width, bottom = row.y + row.height;
    for (const ClipRow* partner : partners)
    {
        left = std::min(left, partner->x);
        top = std::min(top, partner->y);
        right = std::max(right, partner->x + partner->width);
        bottom = std::max(bottom, partner->y + partner->height);
    }
    ShapeGrid covered(left, top, right - left, bottom - top);
    for (const ClipRow* partner : partners)
        covered.Paint(cast(*partner));
    grid.Paint(covered, 1, 1);
    for (int y = row.y; y < row.y + row.height; ++y)
        for (int x = row.x; x < row.x + row.width; ++x)
            if (covered.At(x, y))
                grid.Set(x, y, false);
    return grid;
}

bool MaskSheetArt::DrawDayMarkBevel(const ClipRow& row, ShapeGrid& grid)
{
    const std::string prefix = m_sheet.PrefixOf(row);
    const std::string element = row.Element(prefix);
    const ClipRow* marks = Find(prefix, element.substr(0, element.find("_bevel")));
    if (!marks || Form(*marks) != MaskForm::DayMarks)
        return false;
    const ShapeGrid& shape = Shape(*marks);
    const bool high = Form(row) == MaskForm::BevelHigh;
    for (int y = row.y; y < row.y + row.height; ++y)
        for (int x = row.x; x < row.x + row.width; ++x)
            if (shape.At(x, y) && (high ? !shape.At(x, y - 1) || !shape.At(x - 1, y)
                                        : !shape.At(x, y + 1) || !shape.At(x + 1, y)))
                grid.Set(x, y);
    return true;
}

void MaskSheetArt::CutKeltoStandbyShapes(ShapeGrid& grid, const ClipRow& row) const
{
    if (!IsKelto208(m_sheet))
        return;
    const std::string prefix = m_sheet.PrefixOf(row);
    const std::string element = row.Element(prefix);
    if (element == "fcstandby_background")
        if (const ClipRow* label = Find(prefix, "fcstandby_softkeys_outline"))
        {
            const int top = label->y - 1;
            grid.Fill(row.x, top, row.width, row.y + row.height - top, false);
        }
    if (element == "screensaver")
    {
        const ShapeGrid clock = RasterLine("12:45", row.height / 6, false);
        const int left = row.x + (row.width - clock.Width()) / 2, top = row.y + row.height * 2 / 5;
        for (int y = 0; y < clock.Height(); ++y)
            for (int x = 0; x < clock.Width(); ++x)
                if (clock.At(x, y))
                    grid.Set(left + x, top + y, false);
    }
}

namespace
{
// Clears the glyphs of words beside a month view's grid out of a mask, inside its rectangle.
void CutWords(ShapeGrid& grid, const ClipRow& row, const std::vector<GridWord>& words)
{
    for (const GridWord& word : words)
    {
        const ShapeGrid glyphs = RasterLine(word.text, word.rows, true);
        for (int y = 0; y < glyphs.Height(); ++y)
            for (int x = 0; x < glyphs.Width(); ++x)
                if (glyphs.At(x, y) && word.x + x >= row.x && word.x + x < row.x + row.width &&
                    word.y + y >= row.y && word.y + y < row.y + row.height)
                    grid.Set(word.x + x, word.y + y, false);
    }
}
} // namespace

// The shared Kelto 3.0 sheet's month view: models without a header picture of their own draw their skin's
// header over the band and down a column left of the grid, through these masks. The weekdays' names in the
// band and the weeks' numbers in the column are left out of them, so they read in the colour underneath.
// (The S60 month view's weekday text draws the weeks' numbers over its side pane in the text's colour.)
void MaskSheetArt::CutMonthViewWords(ShapeGrid& grid, const ClipRow& row) const
{
    const std::string prefix = m_sheet.PrefixOf(row);
    const MonthGrid* month = m_sheet.MonthOf(prefix);
    if (!month || m_sheet.name != "kelto_v30_240x320_masks_feldan")
        return;
    const std::string element = row.Element(prefix);
    if (element == "ca_header_bg")
        CutWords(grid, row, WeekdayWords(*month, row.y));
    else if (element == "ca_currentmonth_bg" && row.x < month->left)
        CutWords(grid, row, WeekNumberWords(*month));
}

void MaskSheetArt::CutTabCorners(ShapeGrid& grid, const ClipRow& row)
{
    const std::string prefix = m_sheet.PrefixOf(row);
    const auto words = ElementWords(row.Element(prefix));
    if (!IsZir4Family(m_sheet) || m_sheet.tightBoxes || words.size() != 3 || words[1] != "title" ||
        words[2] != "background")
        return;
    std::vector<const ClipRow*> tabs;
    for (const char* element : {"_other", "_active"})
        if (const ClipRow* tab = Find(prefix, words.front() + element); tab && tab->y == row.y)
            tabs.push_back(tab);
    // the corners' rows: a rounded corner cuts at most four
    const int corner = 4;
    for (const ClipRow* tab : tabs)
    {
        const ShapeGrid& shape = Shape(*tab);
        const auto inTab = [&](int x, int y)
        { return std::any_of(tabs.begin(), tabs.end(), [&](const ClipRow* t) { return Shape(*t).At(x, y); }); };
        for (int x = tab->x; x < tab->x + tab->width; ++x)
            if (tab->height > corner && shape.At(x, tab->y + corner))
                for (int y = row.y; y < row.y + corner; ++y)
                    if (!inTab(x, y))
                        grid.Set(x, y, false);
    }
}

ShapeGrid MaskSheetArt::Draw(const ClipRow& row)
{
    ShapeGrid grid(row.x, row.y, row.width, row.height);
    switch (Form(row))
    {
    case MaskForm::Text:
    {
        ShapeGrid text = DrawSampleText(m_sheet, row, m_sheet.PrefixOf(row));
        for (const wxRect& picture : S60ContactPictures(m_sheet, row, m_sheet.PrefixOf(row)))
            DrawSilhouette(text, picture.x, picture.y, picture.width, picture.height);
        // the days of a month view keep the rows of their cells, and a highlighted entry its detail right
        // under its name
        const auto words = ElementWords(row.Element(m_sheet.PrefixOf(row)));
        if (!m_sheet.tightBoxes || IsDayText(words) || (IsSelection(words) && ShowsDetail(words.front())) ||
            IsListText(words))
            return text;
        ShapeGrid tight = Tightened(text);
        KeepShadowEdges(tight, row, m_sheet);
        return tight;
    }
    case MaskForm::Outline:
        return DrawOutline(row);
    case MaskForm::Shadow:
        return DrawShadow(row);
    case MaskForm::Frame:
        grid.Fill(row.x, row.y, row.width, row.height);
        grid.Fill(row.x + 1, row.y + 1, row.width - 2, row.height - 2, false);
        return grid;
    case MaskForm::Separators:
        grid.Fill(row.x, row.y, row.width, 1);
        grid.Fill(row.x, row.y + row.height - 1, row.width, 1);
        return grid;
    case MaskForm::RoundedArea:
    {
        const std::string prefix = m_sheet.PrefixOf(row);
        const auto words = ElementWords(row.Element(prefix));
        // a month view's highlight lies under the cell of its day
        const auto cells = IsSelection(words) && IsCalendar(words.front())
                               ? MarkedCells(m_sheet, row, prefix, false)
                               : std::vector<DayCell>{};
        // on a sheet of tight boxes the clip is the highlight's own box
        if (!cells.empty() && m_sheet.tightBoxes)
        {
            DrawRounded(grid, row.x, row.y, row.width, row.height, true);
            return grid;
        }
        for (const DayCell& cell : cells)
        {
            const int left = std::max(row.x, static_cast<int>(std::lround(cell.left)) + 1);
            const int top = std::max(row.y, static_cast<int>(std::lround(cell.top)));
            const int right =
                std::min(row.x + row.width, static_cast<int>(std::lround(cell.left + cell.width)) - 1);
            const int bottom =
                std::min(row.y + row.height, static_cast<int>(std::lround(cell.top + cell.height)));
            DrawRounded(grid, left, top, right - left, bottom - top, true);
        }
        if (!cells.empty())
            return grid;
        const auto band = IsSelection(words) ? HighlightBand(m_sheet, row, prefix) : std::nullopt;
        if (band)
        {
            auto [top, bottom] = *band;
            const int inset = SubListBarInset(m_sheet, row, prefix);
            const bool frames = FramesItsEntry(m_sheet, row, prefix);
            // a frame stands outside the band's padding, which stays clear round the entry's letters
            if (frames)
            {
                top = std::max(row.y, top - FOCUS_FRAME);
                bottom = std::min(row.y + row.height, bottom + FOCUS_FRAME);
            }
            const int width = (frames ? FrameRight(m_sheet, row) - row.x : row.width) - 2 * inset;
            DrawRounded(grid, row.x + inset, top, width, bottom - top, true);
            if (frames)
                grid.Fill(row.x + inset + FOCUS_FRAME, top + FOCUS_FRAME, width - 2 * FOCUS_FRAME,
                          bottom - top - 2 * FOCUS_FRAME, false);
            KeepBarBesideSubList(grid, m_sheet, row, prefix);
        }
        else
            DrawRounded(grid, row.x, row.y, row.width, row.height, true);
        return grid;
    }
    case MaskForm::Tab:
        DrawRounded(grid, row.x, row.y, row.width, row.height, false);
        return grid;
    case MaskForm::TabRow:
        if (const auto beside = TabsBesideSelected(m_sheet, row); !beside.empty())
        {
            DrawTabs(grid, row, beside);
            return grid;
        }
        // the 4.5 240x320 tab screen's row ends in a sliver of a tab, too narrow for an icon: it is left out,
        // as are the 4.0, 4.1 and small 4.5 rows' slivers at either end (an empty tab, or a mark like a full
        // stop)
        DrawTabRow(grid, row, SelectedTabOver(m_sheet, row),
                   m_sheet.Family() == "zir_v45_240x320" && row.Element(m_sheet.PrefixOf(row)) == "tab_other",
                   IsZir4Family(m_sheet) || IsSmall45Sheet(m_sheet));
        return grid;
    case MaskForm::Staples:
        if (const ClipRow* shadow = StepsShadow(row))
            DrawStaplesOnShadow(grid, row, *shadow);
        else
            DrawStaples(grid, row, ScaleLevel(m_sheet));
        return grid;
    case MaskForm::StaplesShadow:
        if (const ClipRow* staples = ScaleOfTheSheet(row))
            DrawScaleShadow(grid, row, *staples, ScaleLevel(m_sheet));
        else
            DrawStaplesShadow(grid, row);
        return grid;
    case MaskForm::BevelHigh:
    case MaskForm::BevelLow:
        if (!DrawDayMarkBevel(row, grid))
            DrawBevel(grid, row, Form(row) == MaskForm::BevelHigh);
        return grid;
    case MaskForm::DayMarks:
        DrawDayMarks(grid, row, MarkedCells(m_sheet, row, m_sheet.PrefixOf(row), true),
                     DayRows(m_sheet, m_sheet.PrefixOf(row)), IsZir4Family(m_sheet));
        return grid;
    case MaskForm::Bubbles:
    {
        const auto words = ElementWords(row.Element(m_sheet.PrefixOf(row)));
        if (words.front() == "standby")
            DrawRisingBubbles(grid, row, TextsOfScreen(row), words.back());
        else if (row.width >= 3 * row.height)
            DrawBubbleTrail(grid, row, words.back());
        else if (words.front() != "desktop" || !m_images ||
                 !DrawBubbleDots(grid, row, DesktopTiles(*m_images, m_sheet, row), words.back() == "high"))
            DrawBubbles(grid, row, TextsOfScreen(row));
        return grid;
    }
    case MaskForm::Marks:
        DrawMarks(grid, row, ListLines(row));
        return grid;
    case MaskForm::Area:
        if (DrawSymbols(grid, row, row.Element(m_sheet.PrefixOf(row))))
            return grid;
        // the application picker's highlight keeps to the chosen application's cell, clear of its neighbour's
        // name
        if (IsKelto208(m_sheet) && row.Element(m_sheet.PrefixOf(row)) == "appickerscreen_darkcolor_background")
            if (const auto cells = Kelto208Grid(m_sheet, row); !cells.empty())
            {
                grid.Fill(std::max(row.x, cells.front().left), row.y, std::min(row.width, cells.front().width),
                          row.height);
                return grid;
            }
        if (const auto window = S60SubPopupWindow(m_sheet);
            window && row.name == "pellor_popup_subpopup_background_image")
        {
            grid.Fill(window->x, window->y, window->width, window->height);
            return grid;
        }
        // the media list's rule: whole, under its highlighted entry's band, ending where the band ends
        if (IsMediaListClip(row.name, "line_color"))
            if (const MediaBand band = MediaHighlightBand(m_sheet); band.right > row.x)
            {
                grid.Fill(row.x, row.y, band.right - row.x, row.height);
                return grid;
            }
        if (const ClipRow* slider = SliderOfTheFill(row))
        {
            grid.Fill(row.x, slider->y, row.width, slider->height);
            return grid;
        }
        if (const int rows = TrackRowsInsideItsFrame(row); rows > 0)
        {
            grid.Fill(row.x, row.y, row.width, rows);
            return grid;
        }
        if (const int rows = MonthTitleBandRows(row); rows > 0)
        {
            grid.Fill(row.x, row.y, row.width, rows);
            return grid;
        }
        break;
    }
    grid.Fill(row.x, row.y, row.width, row.height);
    CutKeltoStandbyShapes(grid, row);
    CutMonthViewWords(grid, row);
    CutTabCorners(grid, row);
    // A pop-up's screen that reaches under the soft-key band but names no band of its own leaves the band
    // dark, so that its labels stand on a bar as on every other screen.
    if (row.Element(m_sheet.PrefixOf(row)) == "popup_common_background")
        if (const ClipRow* band = Find(m_sheet.PrefixOf(row), "common_softkey_image");
            band && band->width == row.screenWidth && band->y + band->height == row.y + row.height)
            grid.Fill(band->x, band->y, band->width, band->height, false);
    return grid;
}
