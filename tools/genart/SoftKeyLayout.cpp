// Soft-key labels: one label, a middle label, or a label at each end of the bar, each inside its own key
// and clear of the middle label.
#include <algorithm>
#include <cctype>
#include <limits>
#include <set>

#include "SampleText.h"
#include "TextPlan.h"
#include "TextRaster.h"

namespace
{
// How a bar's labels stand at one size, that of the phone's lowest label clip, on the phones whose bars give
// some labels a clip a few rows taller than the rest; elsewhere each label fills its own clip.
enum class OneSize
{
    None,
    // in the middle of its clip, a little further apart than elsewhere, a word too wide for its key giving
    // way to a shorter one (the 3.0 phones)
    Centred,
    // from the lowest top of the label clips (the 4.5 sheets of 128x160, 176x220, 176x220Li2 and 240x320S,
    // whose label clips differ in height from key to key)
    OnTheBarsLine,
    // from the lowest top of the label clips, a row taller than the lowest clip (the 4.0 and 4.1 phones; on
    // a sheet of tight boxes each fills its own clip): a line's last row only holds descenders, which
    // these labels have only where their clip reaches further down, so the shorter clips hold all the ink
    OnTheBarsLineARowTaller,
};

OneSize LabelSize(const ClipSheet& sheet, const std::string& prefix)
{
    static const std::set<std::string> phones30 = {"qcifl30", "qcif30", "sqcif30", "qvga30"};
    if (phones30.count(prefix) > 0)
        return OneSize::Centred;
    if (IsZir4Family(sheet) && !sheet.tightBoxes)
        return OneSize::OnTheBarsLineARowTaller;
    static const std::set<std::string> small45 = {"zir_v45_128x160", "zir_v45_176x220", "zir_v45_176x220Li2",
                                                  "zir_v45_240x320S"};
    if (small45.count(sheet.Family()) > 0)
        return OneSize::OnTheBarsLine;
    return OneSize::None;
}

// Ink columns kept free between a label at the end of the bar and the middle label.
int MiddleGap(const ClipSheet& sheet, const std::string& prefix)
{
    return LabelSize(sheet, prefix) == OneSize::Centred ? 7 : 4;
}

// Columns kept free at the ends of a label clip, so that no label touches its key's edge.
int EdgeMargin(const ClipSheet& sheet, const std::string& prefix)
{
    return LabelSize(sheet, prefix) == OneSize::Centred ? 3 : 0;
}

// The rows of the phone's lowest soft-key label clip on the clip's screen, and the lowest top of them.
std::pair<int, int> LowestLabel(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    int lowest = 0, top = row.y;
    for (const ClipRow& other : sheet.rows)
        if (sheet.PrefixOf(other) == prefix && other.screenWidth == row.screenWidth)
        {
            const auto words = ElementWords(other.Element(prefix));
            if (IsSoftKeyText(words) && !HasStem(words, "shadow") && words.back() != "outline" &&
                !HasWord(words, "background") && !HasWord(words, "image"))
            {
                lowest = lowest == 0 ? other.height : std::min(lowest, other.height);
                top = std::max(top, other.y);
            }
        }
    return {lowest, top};
}

// The word a label clip named "softkey_<label>_..." says; empty for any other name.
std::string NamedLabel(const std::vector<std::string>& words)
{
    if (words.front() != "softkey" || words.size() < 2)
        return {};
    std::string label = words[1] == "ok" ? "OK" : words[1];
    label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    return label;
}

// The left key's word on a Kelto 3.0 phone: its keys are too narrow for "Options" at the size of the others.
const char* const KeltoOptions = "Options|Menu";

// The word a Kelto 3.0 label says: its key's word ("lsk_options_text", "rsk_more_text") or the middle key's
// "OK"; empty for any other clip.
std::string KeltoLabel(const std::vector<std::string>& words)
{
    if ((words.front() == "lsk" || words.front() == "rsk") && words.size() == 3 && words[2] == "text")
    {
        std::string label = words[1];
        label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
        return label == "Options" ? KeltoOptions : label;
    }
    return words.size() == 3 && words[0] == "softkey" && words[2] == "c" ? NamedLabel(words) : std::string();
}

// The words a soft-key label says on a sheet whose labels stand at one size.
std::string LabelWord(const ClipSheet& sheet, const ClipRow& row)
{
    const auto words = ElementWords(row.Element(sheet.PrefixOf(row)));
    return sheet.Family().rfind("kelto_v30", 0) == 0 ? KeltoLabel(words) : NamedLabel(words);
}

// The labels of a Kelto 3.0 phone's soft keys, on every screen: one size for all its bars, so that a label
// reads alike on each; each stays in its own key.
std::vector<const ClipRow*> KeltoBarMates(const ClipSheet& sheet, const ClipRow& row)
{
    const std::string prefix = sheet.PrefixOf(row);
    if (LabelWord(sheet, row).empty() || row.Element(prefix).find("softkey") == std::string::npos)
        return {};
    std::vector<const ClipRow*> mates;
    for (const ClipRow& other : sheet.rows)
        if (sheet.PrefixOf(other) == prefix && other.screenWidth == row.screenWidth &&
            other.Element(prefix).find("softkey") != std::string::npos && !LabelWord(sheet, other).empty())
            mates.push_back(&other);
    return mates;
}

// Every label clip named by its word ("softkey_back_right") of the phone of this one: on the 4.9 sheets
// each screen's bar takes a few of them, all at one size.
std::vector<const ClipRow*> PhoneLabels(const ClipSheet& sheet, const ClipRow& row)
{
    const std::string prefix = sheet.PrefixOf(row);
    if (NamedLabel(ElementWords(row.Element(prefix))).empty())
        return {};
    std::vector<const ClipRow*> labels;
    for (const ClipRow& other : sheet.rows)
        if (sheet.PrefixOf(other) == prefix && other.screenWidth == row.screenWidth &&
            !NamedLabel(ElementWords(other.Element(prefix))).empty())
            labels.push_back(&other);
    return labels;
}

// The labels that stand in a bar with this one, all at one size, on the zir_v45_240x320 sheet: the family's
// standby keys hold the second set's "Open" between them; the other labels of each set share their bars
// with one another (every bar of the second set has "Back" or "Cancel", most of the first "Select" or
// "More"); a Kelto 3.0 or 4.9 phone's labels all stand at one size. Empty on other sheets.
std::vector<const ClipRow*> BarMates(const ClipSheet& sheet, const ClipRow& row)
{
    static const std::set<std::string> standby = {"dovin_softkey_calls_left_text", "qvgam_softkey_open_mid",
                                                  "dovin_softkey_menu_right_text"};
    if (sheet.Family().rfind("kelto_v30", 0) == 0)
        return KeltoBarMates(sheet, row);
    if (sheet.Family().rfind("zir_v49_240x", 0) == 0)
        return PhoneLabels(sheet, row);
    if (sheet.Family() != "zir_v45_240x320" ||
        NamedLabel(ElementWords(row.Element(sheet.PrefixOf(row)))).empty())
        return {};
    const bool inStandby = standby.count(row.name) > 0;
    std::vector<const ClipRow*> mates;
    for (const ClipRow& other : sheet.rows)
    {
        const bool mate =
            inStandby ? standby.count(other.name) > 0
                      : sheet.PrefixOf(other) == sheet.PrefixOf(row) && standby.count(other.name) == 0;
        if (mate && other.screenWidth == row.screenWidth &&
            !NamedLabel(ElementWords(other.Element(sheet.PrefixOf(other)))).empty())
            mates.push_back(&other);
    }
    return mates;
}

struct BarLine
{
    int rows = 0;
    int top = 0;
};

// The largest face at which every label of the bar fits its clip, all of them drawn from one top row (so
// on one foot line), and the lowest such top; no rows when none fits. A label without descenders may take
// a face taller than its clip: the rows left empty under its foot fall below the clip.
BarLine CommonBarLine(const ClipSheet& sheet, const std::vector<const ClipRow*>& bar, bool bold, int largest)
{
    for (int rows = largest; rows >= 5; --rows)
    {
        bool fits = true;
        int highest = 0, lowest = std::numeric_limits<int>::max();
        for (const ClipRow* label : bar)
        {
            ShapeGrid glyphs;
            for (const std::string& word : Alternatives(LabelWord(sheet, *label)))
                if (glyphs = RasterLine(word, rows, bold); glyphs.Width() <= label->width)
                    break;
            fits = fits && glyphs.Width() > 0 && glyphs.Width() <= label->width;
            highest = std::max(highest, label->y);
            lowest = std::min(lowest, label->y + label->height - InkBottom(glyphs));
        }
        if (fits && highest <= lowest)
            return {rows, lowest};
    }
    return {};
}

// The rows of the labels on the bar's line: the lowest label clip's, or fewer where a named label of the
// phone would not fit its clip at that size, down to a row under the screen's default line.
int BarLineRows(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix, int lowest, bool bold)
{
    const int floor = std::min(lowest, DefaultLineHeight(row.screenWidth) - 1);
    const auto fitsAll = [&](int rows)
    {
        for (const ClipRow& other : sheet.rows)
            if (sheet.PrefixOf(other) == prefix && other.screenWidth == row.screenWidth)
                if (const std::string label = NamedLabel(ElementWords(other.Element(prefix)));
                    !label.empty() && RasterLine(label, rows, bold).Width() > other.width)
                    return false;
        return true;
    };
    int rows = lowest;
    while (rows > floor && !fitsAll(rows))
        --rows;
    return rows;
}

// Puts the bar's labels at the phone's one size, where it has one.
void PlaceAtOneSize(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix, TextBlock& block)
{
    if (const auto bar = BarMates(sheet, row); !bar.empty())
    {
        // a Kelto 3.0 label keeps to the rows of its clip, from the clip's top, like the phone's other
        // buttons that say "OK"
        const bool kelto = sheet.Family().rfind("kelto_v30", 0) == 0;
        int tallest = 0;
        for (const ClipRow* label : bar)
            tallest = std::max(tallest, label->height);
        const BarLine line = CommonBarLine(sheet, bar, block.bold, kelto ? row.height : 2 * tallest);
        if (line.rows == 0)
            return;
        block.lineHeight = line.rows;
        block.keepSize = kelto;
        for (TextLine& text : block.lines)
            text.top = kelto ? row.y : line.top;
        return;
    }
    const OneSize size = LabelSize(sheet, prefix);
    const auto [lowest, lowestTop] = LowestLabel(sheet, row, prefix);
    if (size == OneSize::None || lowest <= 0)
        return;
    if (size == OneSize::OnTheBarsLineARowTaller)
    {
        block.lineHeight = lowest + 1;
        for (TextLine& line : block.lines)
            line.top = lowestTop;
        return;
    }
    const int rows = size == OneSize::OnTheBarsLine ? BarLineRows(sheet, row, prefix, lowest, block.bold) : lowest;
    const std::string label = NamedLabel(ElementWords(row.Element(prefix)));
    // a label too wide for its clip in bold at the bar's size keeps the size in the regular face
    if (size == OneSize::OnTheBarsLine && !label.empty() && RasterLine(label, rows, true).Width() > row.width &&
        RasterLine(label, rows, false).Width() <= row.width)
        block.bold = false;
    if (size == OneSize::OnTheBarsLine && !label.empty())
    {
        // a named label stands on the bar's line wherever its ink stays in its clip
        block.lineHeight = rows;
        const int foot = row.y + row.height - InkBottom(RasterLine(label, rows, block.bold));
        for (TextLine& line : block.lines)
            line.top = std::min(lowestTop, foot);
        return;
    }
    if (size != OneSize::Centred && rows >= row.height)
        return;
    const int foot = row.y + row.height - rows;
    const int top =
        size == OneSize::Centred ? row.y + (row.height - rows + 1) / 2 : std::min(lowestTop, foot);
    block.lineHeight = rows;
    block.keepSize = size == OneSize::Centred;
    for (TextLine& line : block.lines)
        line.top = top;
}

// Columns [left, right) of the bar a label may take.
struct Cell
{
    int left = 0;
    int right = 0;
};

// The key drawn behind a label: a soft-key background of the same screen that holds column x.
const ClipRow* KeyAt(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix, int x)
{
    const std::string screen = ElementWords(row.Element(prefix)).front();
    for (const ClipRow& key : sheet.rows)
    {
        if (sheet.PrefixOf(key) != prefix || key.x > x || x >= key.x + key.width || key.y > row.y ||
            row.y >= key.y + key.height)
            continue;
        const auto words = ElementWords(key.Element(prefix));
        if (words.front() == screen && HasWord(words, "softkeys") && !HasWord(words, "image") &&
            (WordStem(words.back()) == "background" || HasWord(words, "activated")))
            return &key;
    }
    return nullptr;
}

// The middle label that shares the bar with a label at each end: "_text" has "_text_c", "_text2" has
// "_text_c2".
const ClipRow* MiddleLabel(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const std::string element = row.Element(prefix);
    const std::string base = WordStem(element);
    return FindRow(sheet, prefix, base + "_c" + element.substr(base.size()));
}

// The cells of the labels at the two ends: halves of the clip, narrowed to their keys and kept apart from
// the middle label's glyphs.
std::pair<Cell, Cell> EndCells(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const int right = row.x + row.width - EdgeMargin(sheet, prefix);
    Cell first{row.x + EdgeMargin(sheet, prefix), row.x + row.width / 2 - 2}, second{row.x + row.width / 2 + 2, right};
    const ClipRow* leftKey = KeyAt(sheet, row, prefix, row.x + 1);
    const ClipRow* rightKey = KeyAt(sheet, row, prefix, right - 2);
    if (leftKey && leftKey != rightKey)
        first = {std::max(first.left, leftKey->x + 2),
                 std::min(first.right, leftKey->x + leftKey->width - 2)};
    if (rightKey && leftKey != rightKey)
        second = {std::max(second.left, rightKey->x + 2),
                  std::min(second.right, rightKey->x + rightKey->width - 2)};
    if (const ClipRow* middle = MiddleLabel(sheet, row, prefix))
        for (const SampleLine& label : SampleLines(sheet, *middle, prefix))
        {
            first.right = std::min(first.right, label.inkLeft - MiddleGap(sheet, prefix));
            second.left = std::max(second.left, label.inkLeft + label.inkWidth + MiddleGap(sheet, prefix));
        }
    return {first, second};
}
} // namespace

TextBlock SoftKeyText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                      const std::vector<std::string>& words)
{
    TextBlock block;
    block.lineHeight = row.height;
    const int top = row.y;
    const std::string& screen = words.front();
    const bool standby = screen == "standby", popup = screen == "popup";
    // A pop-up's keys choose or leave it.
    const std::string single = standby ? "Menu" : popup ? "Select|OK" : "Options|OK";
    if (words.front() == "softkey" && words.size() >= 2)
    {
        // softkey_<label>[_<side>][_text][_c]: the label's own word, at its side of the bar ("_c": the
        // same label on a pressed key, in its middle)
        const std::string label = NamedLabel(words);
        const bool right = HasWord(words, "right") || words.size() <= 3;
        block.lines.push_back({label, top, 0, 0,
                               words.back() == "c" ? Align::Centre
                               : right             ? Align::Right
                                                   : Align::Left});
    }
    else if (words.front() == "lsk" || words.front() == "msk" || words.front() == "rsk")
    {
        // <key>_[ita_]<label>[_text]: the label's word at its key's place on the bar; a name run together
        // from two words is the phone's label of two words
        std::string label = words.size() > 2 && words[1] == "ita" ? words[2] : words[1];
        if (label == "callvideo")
            label = "Video call|Video";
        label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
        if (sheet.Family().rfind("kelto_v30", 0) == 0 && label == "Options")
            label = KeltoOptions;
        block.lines.push_back({label, top, 0, 0,
                               words.front() == "lsk"   ? Align::Left
                               : words.front() == "rsk" ? Align::Right
                                                        : Align::Centre});
    }
    else if (HasWord(words, "c") || words.back() == "c2")
        block.lines.push_back({popup ? "OK" : "Select|OK", top, 0, 0, Align::Centre});
    else if (row.width * 100 >= row.screenWidth * 55)
    {
        const auto [first, second] = EndCells(sheet, row, prefix);
        block.lines.push_back(
            {single, top, first.left, std::max(1, first.right - first.left), Align::Left});
        block.lines.push_back({standby ? "Names|Back" : "Back", top, second.left,
                               std::max(1, second.right - second.left), Align::Right});
    }
    else if (HasWord(words, "right"))
        block.lines.push_back({standby ? "Names|Back" : "Back", top, 0, 0, Align::Right});
    else
        block.lines.push_back({single, top, 0, 0, Align::Left});
    for (TextLine& line : block.lines)
        if (line.width == 0 && line.align != Align::Centre && EdgeMargin(sheet, prefix) > 0)
        {
            line.left = row.x + EdgeMargin(sheet, prefix);
            line.width = row.width - 2 * EdgeMargin(sheet, prefix);
        }
    PlaceAtOneSize(sheet, row, prefix, block);
    return block;
}
