// Soft-key labels: one label, a middle label, or a label at each end of the bar, each inside its own key
// and clear of the middle label; on the phones BarRules() lists, the labels of a bar share one size.
#include <algorithm>
#include <cctype>
#include <set>

#include "SampleText.h"
#include "TextPlan.h"
#include "TextRaster.h"

namespace
{
// The label clips that make up a bar.
enum class Members
{
    EveryLabel, // every label clip of the phone
    Worded,     // the label clips whose names say their word ("softkey_back_right")
};

// The size a bar starts its search for the labels' one size from.
enum class FirstSize
{
    LowestClip, // the rows of the bar's lowest label clip
    // a row more: a line's last row only holds descenders, which these labels have only where their clip
    // reaches further down, so the shorter clips hold all the ink
    ARowOverLowestClip,
    TwiceTallestClip, // more than any label takes: the labels settle the size between them
};

// How far below its first size a bar looks for a size at which every label fits its clip on the bar's line.
// Where none does, the labels take the smallest, a word too wide for its clip in bold in the regular face.
enum class Shrink
{
    Never, // the first size stands: a word too wide for its clip is drawn smaller within its rows
    ToARowUnderDefaultLine, // down to a row under the screen's default line
    ToFiveRows,
};

// Where the labels of a bar stand at their size.
enum class BarLine
{
    LowestClipTop,   // from the lowest top of the bar's label clips
    LowestInClips,   // as low as every label's ink stays in its clip
    MiddleOfOwnClip, // each in the middle of its own clip
};

// How the soft-key labels of one bar share one size, on the phones of the sheet families and prefixes it
// names; elsewhere each label fills its own clip.
struct BarRule
{
    std::vector<std::string> phones; // sheet families, or the labels' prefixes
    Members members;
    FirstSize first;
    Shrink shrink;
    BarLine line;
    bool keepSize;  // a word too wide for its key gives way to a shorter one rather than shrink
    int middleGap;  // ink columns kept free between a label at the end of the bar and the middle label
    int edgeMargin; // columns kept free at the ends of a label clip, so that no label touches its key's edge
    // columns of the screen that a label and its shadow, a column right of it, leave free at either side, so
    // that no label runs into the screen's edge (0: the label keeps to its clip)
    int sideClear;
};

const std::vector<BarRule>& BarRules()
{
    // clang-format off
    // phones, members, first size, shrink, line, keep size, middle gap, edge margin, side clear
    static const std::vector<BarRule> rules = {
        // the 3.0 and 3.1 phones: each label in the middle of its clip, a little further apart than elsewhere
        {{"qcifl30", "qcif30", "sqcif30", "qvga30", "qcif31"}, Members::EveryLabel, FirstSize::LowestClip, Shrink::Never,
         BarLine::MiddleOfOwnClip, true, 7, 3, 0},
        // the 4.0 and 4.1 phones (on the 4.1 128x160 sheet of tight boxes each label fills its own clip)
        {{"zir_v40_128x160", "zir_v40_176x220", "zir_v41_176x220", "zir_v41_240x320"}, Members::EveryLabel,
         FirstSize::ARowOverLowestClip, Shrink::Never, BarLine::LowestClipTop, false, 4, 0, 0},
        // the small 4.5 sheets, whose label clips differ in height from key to key
        {{"zir_v45_128x160", "zir_v45_176x220", "zir_v45_176x220Li2", "zir_v45_240x320S"}, Members::EveryLabel,
         FirstSize::LowestClip, Shrink::ToARowUnderDefaultLine, BarLine::LowestClipTop, false, 4, 0, 2},
        // Kelto 3.0: one size for all of a phone's bars, so that a label reads alike on each; its label clips
        // are alike, so each keeps to its clip's rows from its top, like the phone's other buttons
        {{"kelto_v30_240x320"}, Members::Worded, FirstSize::LowestClip, Shrink::ToFiveRows,
         BarLine::LowestClipTop, true, 4, 0, 0},
        // the 4.5 240x320 and 4.9 phones: the largest size at which every label of the bar fits its clip
        {{"zir_v45_240x320", "zir_v49_240x320", "zir_v49_240x320L", "zir_v49_240x432"}, Members::Worded,
         FirstSize::TwiceTallestClip, Shrink::ToFiveRows, BarLine::LowestInClips, false, 4, 0, 2},
    };
    // clang-format on
    return rules;
}

// The rule of the bars of the prefix's phone on that sheet, or null where each label fills its own clip.
const BarRule* BarRuleOf(const ClipSheet& sheet, const std::string& prefix)
{
    for (const BarRule& rule : BarRules())
        for (const std::string& phones : rule.phones)
            if (phones == sheet.Family() || phones == prefix)
                return &rule;
    return nullptr;
}

int MiddleGap(const ClipSheet& sheet, const std::string& prefix)
{
    const BarRule* rule = BarRuleOf(sheet, prefix);
    return rule ? rule->middleGap : 4;
}

int EdgeMargin(const ClipSheet& sheet, const std::string& prefix)
{
    const BarRule* rule = BarRuleOf(sheet, prefix);
    return rule ? rule->edgeMargin : 0;
}

// Columns [left, right) of the bar a label may take.
struct Cell
{
    int left = 0;
    int right = 0;
};

// The columns of a label's clip that keep it and its shadow as far inside the screen as its bar's rule asks.
Cell OnScreen(const ClipSheet& sheet, const ClipRow& label)
{
    const BarRule* rule = BarRuleOf(sheet, sheet.PrefixOf(label));
    const int clear = rule ? rule->sideClear : 0;
    if (clear == 0)
        return {label.x, label.x + label.width};
    return {std::max(label.x, clear), std::min(label.x + label.width, label.screenWidth - clear - 1)};
}

int Room(const ClipSheet& sheet, const ClipRow& label)
{
    const Cell cell = OnScreen(sheet, label);
    return std::max(0, cell.right - cell.left);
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

bool IsKelto30(const ClipSheet& sheet)
{
    return sheet.Family().rfind("kelto_v30", 0) == 0;
}

// The word a Kelto 3.0 soft key's label says: its key's word ("lsk_options_text", "rsk_more_text") or the
// middle key's "OK"; empty for any other clip.
std::string KeltoLabel(const std::string& element, const std::vector<std::string>& words)
{
    if (element.find("softkey") == std::string::npos)
        return {};
    if ((words.front() == "lsk" || words.front() == "rsk") && words.size() == 3 && words[2] == "text")
    {
        std::string label = words[1];
        label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
        return label == "Options" ? KeltoOptions : label;
    }
    return words.size() == 3 && words[0] == "softkey" && words[2] == "c" ? NamedLabel(words) : std::string();
}

// The words a soft-key label's clip name says ("|"-separated alternatives); empty where it says none.
std::string LabelWord(const ClipSheet& sheet, const ClipRow& row)
{
    const std::string element = row.Element(sheet.PrefixOf(row));
    const auto words = ElementWords(element);
    return IsKelto30(sheet) ? KeltoLabel(element, words) : NamedLabel(words);
}

// A clip that holds a soft-key label's glyphs: not its shadow, outline, background or picture.
bool IsLabelClip(const ClipSheet& sheet, const ClipRow& row)
{
    const auto words = ElementWords(row.Element(sheet.PrefixOf(row)));
    return IsSoftKeyText(words) && !HasStem(words, "shadow") && words.back() != "outline" &&
           !HasWord(words, "background") && !HasWord(words, "image");
}

// The bar a label stands in: its prefix's, but for the zir_v45_240x320 standby, whose keys hold the second
// set's "Open" between them.
std::string BarName(const ClipSheet& sheet, const ClipRow& row)
{
    static const std::set<std::string> standby = {"dovin_softkey_calls_left_text", "qvgam_softkey_open_mid",
                                                  "dovin_softkey_menu_right_text"};
    return standby.count(row.name) > 0 ? "standby" : sheet.PrefixOf(row);
}

// The label clips of the bar this text stands in, on its screen size; empty where the text takes no part in
// the bar. A label's shadow takes the bar's size without being one of its labels.
std::vector<const ClipRow*> BarLabels(const ClipSheet& sheet, const ClipRow& row, const BarRule& rule)
{
    const auto joins = [&](const ClipRow& label)
    { return rule.members == Members::EveryLabel || !LabelWord(sheet, label).empty(); };
    if (!joins(row))
        return {};
    const std::string bar = BarName(sheet, row);
    std::vector<const ClipRow*> labels;
    for (const ClipRow& other : sheet.rows)
        if (other.screenWidth == row.screenWidth && BarName(sheet, other) == bar &&
            IsLabelClip(sheet, other) && joins(other))
            labels.push_back(&other);
    return labels;
}

// A label's glyphs at that size: the first of its words that fits the width, or the last where none does.
ShapeGrid LabelGlyphs(const std::string& word, int rows, bool bold, int width)
{
    ShapeGrid glyphs;
    for (const std::string& alternative : Alternatives(word))
        if (glyphs = RasterLine(alternative, rows, bold); glyphs.Width() <= width)
            break;
    return glyphs;
}

// Whether the glyphs fit the label's room inside the screen.
bool FitsClip(const ShapeGrid& glyphs, const ClipSheet& sheet, const ClipRow& label)
{
    return glyphs.Width() > 0 && glyphs.Width() <= Room(sheet, label);
}

// The top of a label's line whose ink ends at the bottom of its clip; a label that says no word of its own
// takes all the rows.
int FootTop(const ClipSheet& sheet, const ClipRow& label, int rows)
{
    const std::string word = LabelWord(sheet, label);
    const int ink = word.empty() ? rows : InkBottom(LabelGlyphs(word, rows, true, Room(sheet, label)));
    return label.y + label.height - ink;
}

int LowestClipTop(const std::vector<const ClipRow*>& bar)
{
    int top = 0;
    for (const ClipRow* label : bar)
        top = std::max(top, label->y);
    return top;
}

// The lowest top of a line at which every label's ink stays in its clip.
int LowestTopInClips(const ClipSheet& sheet, const std::vector<const ClipRow*>& bar, int rows)
{
    int foot = FootTop(sheet, *bar.front(), rows);
    for (const ClipRow* label : bar)
        foot = std::min(foot, FootTop(sheet, *label, rows));
    return foot;
}

// Whether every label of the bar that says a word fits its clip at that size, in bold, and all of them
// stand on one line inside their clips.
bool FitsAt(const ClipSheet& sheet, const std::vector<const ClipRow*>& bar, int rows)
{
    for (const ClipRow* label : bar)
        if (const std::string word = LabelWord(sheet, *label);
            !word.empty() && !FitsClip(LabelGlyphs(word, rows, true, Room(sheet, *label)), sheet, *label))
            return false;
    return LowestClipTop(bar) <= LowestTopInClips(sheet, bar, rows);
}

int FirstRows(const BarRule& rule, const std::vector<const ClipRow*>& bar)
{
    int lowest = bar.front()->height, tallest = 0;
    for (const ClipRow* label : bar)
    {
        lowest = std::min(lowest, label->height);
        tallest = std::max(tallest, label->height);
    }
    return rule.first == FirstSize::LowestClip           ? lowest
           : rule.first == FirstSize::ARowOverLowestClip ? lowest + 1
                                                         : 2 * tallest;
}

int SmallestRows(const BarRule& rule, int first, int screenWidth)
{
    if (rule.shrink == Shrink::Never)
        return first;
    return rule.shrink == Shrink::ToFiveRows ? 5 : std::min(first, DefaultLineHeight(screenWidth) - 1);
}

// The bar's one size: the largest from the rule's first to its smallest at which every label fits.
int BarRows(const ClipSheet& sheet, const ClipRow& row, const BarRule& rule,
            const std::vector<const ClipRow*>& bar)
{
    const int first = FirstRows(rule, bar);
    const int smallest = SmallestRows(rule, first, row.screenWidth);
    for (int rows = first; rows > smallest; --rows)
        if (FitsAt(sheet, bar, rows))
            return rows;
    return smallest;
}

// The top of the bar's line at its size.
int LineTop(const ClipSheet& sheet, const ClipRow& row, const BarRule& rule,
            const std::vector<const ClipRow*>& bar, int rows)
{
    switch (rule.line)
    {
    case BarLine::LowestClipTop:
        // never above the text's own clip: a shadow's lies a row below its label's
        return std::max(row.y, LowestClipTop(bar));
    case BarLine::LowestInClips:
        return LowestTopInClips(sheet, bar, rows);
    case BarLine::MiddleOfOwnClip:
        break;
    }
    return row.y + (row.height - rows + 1) / 2;
}

// Whether none of a label's words fits its clip in bold at that size, and one does in the regular face.
bool FitsOnlyInRegularFace(const ClipSheet& sheet, const ClipRow& row, int rows)
{
    const std::string word = LabelWord(sheet, row);
    return !word.empty() && !FitsClip(LabelGlyphs(word, rows, true, Room(sheet, row)), sheet, row) &&
           FitsClip(LabelGlyphs(word, rows, false, Room(sheet, row)), sheet, row);
}

// Puts the label at its bar's one size, on the bar's line, where its phone has one.
void PlaceAtOneSize(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix, TextBlock& block)
{
    const BarRule* rule = BarRuleOf(sheet, prefix);
    const auto bar = rule ? BarLabels(sheet, row, *rule) : std::vector<const ClipRow*>();
    if (bar.empty())
        return;
    const int rows = BarRows(sheet, row, *rule, bar);
    const int top = LineTop(sheet, row, *rule, bar, rows);
    block.lineHeight = rows;
    block.keepSize = rule->keepSize;
    block.bold = rule->shrink == Shrink::Never || !FitsOnlyInRegularFace(sheet, row, rows);
    for (TextLine& line : block.lines)
        line.top = top;
}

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
    const Cell room = OnScreen(sheet, row);
    const int right = std::min(row.x + row.width - EdgeMargin(sheet, prefix), room.right);
    Cell first{std::max(row.x + EdgeMargin(sheet, prefix), room.left), row.x + row.width / 2 - 2},
        second{row.x + row.width / 2 + 2, right};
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
        if (IsKelto30(sheet) && label == "Options")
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
    const Cell room = OnScreen(sheet, row);
    for (TextLine& line : block.lines)
        if (line.width == 0 && line.align != Align::Centre &&
            (EdgeMargin(sheet, prefix) > 0 || Room(sheet, row) < row.width))
        {
            line.left = std::max(row.x + EdgeMargin(sheet, prefix), room.left);
            line.width = std::min(row.x + row.width - EdgeMargin(sheet, prefix), room.right) - line.left;
        }
    PlaceAtOneSize(sheet, row, prefix, block);
    return block;
}
