// The sample texts of the mask sheets, as the sheets' drawing lays them out: whole words inside their clips
// at a legible size, one entry in every band of a highlight, and no preview screen that shows a text twice
// or one text over another.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>

#include "AppGrid.h"
#include "ClipSupport.h"
#include "MaskArt.h"
#include "MonthView.h"
#include "SampleText.h"
#include "TextPlan.h"
#include "TextRaster.h"
#include "WindowsMobileLayout.h"

namespace
{
struct TextClip
{
    const ClipSheet* sheet;
    const ClipRow* row;
    std::vector<SampleLine> lines;
};

const std::map<std::string, std::unique_ptr<MaskSheetArt>>& Arts()
{
    static const auto arts = []
    {
        std::map<std::string, std::unique_ptr<MaskSheetArt>> made;
        for (const ClipSheet& sheet : ProgramSheets())
            if (sheet.kind == ClipKind::Mask)
                made[sheet.name] = std::make_unique<MaskSheetArt>(sheet);
        return made;
    }();
    return arts;
}

// Every clip of the mask sheets that holds glyphs, with its lines.
const std::map<std::string, TextClip>& TextClips()
{
    static const auto texts = []
    {
        std::map<std::string, TextClip> found;
        for (const ClipSheet& sheet : ProgramSheets())
            if (sheet.kind == ClipKind::Mask)
                for (const ClipRow& row : sheet.rows)
                    if (Arts().at(sheet.name)->Form(row) == MaskForm::Text)
                        found[row.name] = {&sheet, &row, SampleLines(sheet, row, sheet.PrefixOf(row))};
        return found;
    }();
    return texts;
}

std::vector<std::string> WordsOf(const ClipSheet& sheet, const ClipRow& row)
{
    return ElementWords(row.Element(sheet.PrefixOf(row)));
}

bool Overlap(int a, int aLength, int b, int bLength)
{
    return a < b + bLength && b < a + aLength;
}

// A text of a pop-up window, which lies over the screen behind it: the pop-up screens' windows, a pop-up
// over another screen ("input1_popup"), the sub-list an entry opens ("expandmorelist_expand") and the start
// menu over a today screen ("arvast_start_menu_text") and the note a Kelto 3.0 standby shows over its own
// texts
// ("hs_infoprint_txt").
bool IsWindow(const std::vector<std::string>& words)
{
    return words.front() == "popup" ||
           (words.size() > 2 && (words[1] == "popup" || words[1] == "spellpopup" || words[1] == "expand" ||
                                 words[1] == "start" || words[1] == "infoprint"));
}

// A soft-key label and its "_c" twin on the pressed key ("softkey_select_left_text_c"): a screen shows the
// twin, over the key that hides the plain label, only where the screen's picture is missing.
bool Twins(const std::string& a, const std::string& b)
{
    // a middle key's label and its variant, which a list names as its shadow ("msk_select", "msk_ita_select")
    const auto variant = [](const std::string& one, const std::string& other)
    {
        const size_t at = one.find("_msk_");
        return at != std::string::npos && other == one.substr(0, at) + "_msk_ita_" + one.substr(at + 5);
    };
    return a + "_c" == b || b + "_c" == a || variant(a, b) || variant(b, a);
}

// Whether the row's screen has texts of a list: the highlighted row of a screen without one ("Row Title")
// holds no entry.
bool HasList(const ClipSheet& sheet, const ClipRow& row)
{
    const std::string screen = ScreenOf(WordsOf(sheet, row));
    return std::any_of(TextClips().begin(), TextClips().end(),
                       [&](const auto& text)
                       {
                           const TextClip& clip = text.second;
                           const auto words = WordsOf(*clip.sheet, *clip.row);
                           return clip.sheet == &sheet &&
                                  clip.sheet->PrefixOf(*clip.row) == sheet.PrefixOf(row) &&
                                  IsListText(words) && ScreenOf(words) == screen;
                       });
}

// The rows of a line's glyphs that its clip shows.
std::pair<int, int> InkRows(const TextClip& clip, const SampleLine& line)
{
    const int top = line.top + (line.height - line.rows) / 2;
    return {top, std::min(top + line.rows, clip.row->y + clip.row->height)};
}

// Calls visit(model, first item, mask sheet) once for each preview list; answers whether there was any.
template <typename Visit> bool ForEachList(Visit visit)
{
    std::set<const Phones::CPreviewItem*> seen;
    ForEachPreview(
        [&](const Phones::CModel& model, const Phones::CPreviewItem* items, const std::string& masks,
            const std::string&)
        {
            if (seen.insert(items).second)
                visit(model, items, masks);
        });
    return !seen.empty();
}

// Calls visit(model, first item, mask sheet) once for each preview list drawn from these mask sheets; answers
// whether there was any.
template <typename Visit> bool ForEachListOn(const std::set<std::string>& sheets, Visit visit)
{
    bool any = false;
    ForEachList(
        [&](const Phones::CModel& model, const Phones::CPreviewItem* items, const std::string& masks)
        {
            if (!sheets.count(masks))
                return;
            any = true;
            visit(model, items, masks);
        });
    return any;
}

// The faults one to a line.
std::string Lines(const std::set<std::string>& faults)
{
    std::string lines;
    for (const std::string& fault : faults)
        lines += fault + "\n";
    return lines;
}

} // namespace

TEST(SampleTexts, EveryLineIsWholeAndInsideItsClip)
{
    ASSERT_GT(TextClips().size(), 200u);
    for (const auto& [name, clip] : TextClips())
    {
        const ClipRow& row = *clip.row;
        EXPECT_FALSE(clip.lines.empty()) << name;
        for (const SampleLine& line : clip.lines)
        {
            SCOPED_TRACE(name + " '" + line.text + "'");
            EXPECT_TRUE(line.whole);
            EXPECT_FALSE(line.text.empty());
            EXPECT_GE(line.inkLeft, row.x);
            EXPECT_LE(line.inkLeft + line.inkWidth, row.x + row.width);
            EXPECT_GE(line.top, row.y);
            // Only the title of the screen behind a pop-up window runs on below its clip, under the window,
            // and the empty rows under a soft-key label drawn at its bar's face, taller than the clip.
            if (line.covered && IsSoftKeyText(WordsOf(*clip.sheet, row)))
                EXPECT_LE(line.top + (line.height - line.rows) / 2 +
                              InkBottom(RasterLine(line.text, line.rows, true)),
                          row.y + row.height);
            else if (line.covered)
                EXPECT_EQ(row.Element(clip.sheet->PrefixOf(row)), "popup_title_text");
            else
                EXPECT_LE(line.top + line.height, row.y + row.height);
        }
    }
}

// A list's lines are drawn at the list's line height, or nearly; other texts at eight rows at least.
TEST(SampleTexts, ListsKeepTheirLineHeightAndOtherTextsEightRowsAtLeast)
{
    for (const auto& [name, clip] : TextClips())
    {
        const bool list = IsListText(WordsOf(*clip.sheet, *clip.row));
        for (const SampleLine& line : clip.lines)
            EXPECT_GE(line.rows, list ? line.height * 5 / 6 : std::min(line.height, 8))
                << name << " '" << line.text << "'";
    }
}

// A word in a clip lower than those eight rows stands as high as the clip lets it: its ink reaches the
// clip's top row and its bottom row (the start key's word in the thin top bar of a handheld's today screen).
// A month's days keep to their cells, and the title of the screen behind a pop-up window is the top of a
// line that the window covers (the given clips of three to five rows above the window).
TEST(SampleTexts, AWordInAClipOfFewerThanEightRowsFillsItsRows)
{
    for (const auto& [name, clip] : TextClips())
    {
        const ClipRow& row = *clip.row;
        const bool covered = row.Element(clip.sheet->PrefixOf(row)) == "popup_title_text";
        if (row.height >= 8 || covered || IsDayText(WordsOf(*clip.sheet, row)))
            continue;
        const ShapeGrid& glyphs = Arts().at(clip.sheet->name)->Shape(row);
        int top = row.y + row.height, bottom = row.y - 1;
        for (int y = row.y; y < row.y + row.height; ++y)
            for (int x = row.x; x < row.x + row.width; ++x)
                if (glyphs.At(x, y))
                {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_EQ(top, row.y) << name;
        EXPECT_EQ(bottom, row.y + row.height - 1) << name;
    }
}

// A list's text of several lines begins with an entry: no empty line at the top of its clip, unless another
// text of the list or an entry's highlight bar holds that line (a message keeps its lines where the screen
// writes them, a month's days stand in their cells, and the handheld sheets lay their screens out in their
// own way).
TEST(SampleTexts, AListsTextOfSeveralLinesBeginsWithAnEntry)
{
    const auto holds = [](const TextClip& text, const TextClip& other, int top, int height)
    {
        const ClipRow& a = *text.row;
        const ClipRow& b = *other.row;
        return &other != &text && other.sheet == text.sheet &&
               other.sheet->PrefixOf(b) == text.sheet->PrefixOf(a) && b.screenWidth == a.screenWidth &&
               ScreenOf(WordsOf(*other.sheet, b)) == ScreenOf(WordsOf(*text.sheet, a)) &&
               Overlap(a.x, a.width, b.x, b.width) &&
               std::any_of(other.lines.begin(), other.lines.end(),
                           [&](const SampleLine& line)
                           { return Overlap(line.top, line.height, top, height); });
    };
    int lists = 0;
    for (const auto& [name, clip] : TextClips())
    {
        const auto words = WordsOf(*clip.sheet, *clip.row);
        if (!IsListText(words) || IsSelection(words) || clip.lines.size() < 2 || words.front() == "input1" ||
            words.front() == "input2" || IsCalendar(ScreenOf(words)) || IsWindowsMobile(*clip.sheet))
            continue;
        ++lists;
        const int lineHeight = clip.lines.front().height;
        const int top = clip.row->y;
        if ((clip.lines.front().top - top) * 2 < lineHeight)
            continue;
        // an entry's highlight bar over that line holds it as well
        const ClipSheet& sheet = *clip.sheet;
        const auto underBar = [&](const ClipRow& bar)
        {
            const auto barWords = WordsOf(sheet, bar);
            return sheet.PrefixOf(bar) == sheet.PrefixOf(*clip.row) &&
                   bar.screenWidth == clip.row->screenWidth && IsSelection(barWords) &&
                   ScreenOf(barWords) == ScreenOf(words) && bar.height < 3 * lineHeight &&
                   Overlap(bar.x, bar.width, clip.row->x, clip.row->width) &&
                   Overlap(bar.y, bar.height, top, lineHeight);
        };
        const bool heldByAnother =
            std::any_of(TextClips().begin(), TextClips().end(),
                        [&](const auto& other) { return holds(clip, other.second, top, lineHeight); }) ||
            std::any_of(sheet.rows.begin(), sheet.rows.end(), underBar);
        EXPECT_TRUE(heldByAnother) << name << ": its first line '" << clip.lines.front().text << "' stands "
                                   << clip.lines.front().top - top << " rows below its clip's top";
    }
    EXPECT_GT(lists, 50);
}

// Calls visit(sheet, highlight row, band top, band bottom) for each band of a list's highlight, as the mask
// sheets draw it (rows where the highlight's middle column is filled, or the column where it is drawn
// tallest: the 4.9 240x320 bar whose foot an open sub-list's window covers reads beside the window), and
// visit(sheet, row, -1, -1) after each highlight's bands. A focused input field's frame
// ("contacts_input_highlight") holds what is typed and a month view's highlight a day's cell (ScreenMarks):
// neither is a list's.
template <typename Visit> void ForEachHighlightBand(Visit visit)
{
    for (const ClipSheet& sheet : ProgramSheets())
    {
        if (sheet.kind != ClipKind::Mask)
            continue;
        MaskSheetArt& art = *Arts().at(sheet.name);
        for (const ClipRow& row : sheet.rows)
        {
            const auto words = WordsOf(sheet, row);
            if (!IsSelection(words) || art.Form(row) != MaskForm::RoundedArea || !HasList(sheet, row) ||
                IsCalendar(words.front()) || HasWord(words, "input"))
                continue;
            const ShapeGrid& shape = art.Shape(row);
            const auto filled = [&](int column)
            {
                int rows = 0;
                for (int y = row.y; y < row.y + row.height; ++y)
                    rows += shape.At(column, y) ? 1 : 0;
                return rows;
            };
            int x = row.x + row.width / 2, tallest = filled(x);
            for (int column = row.x; column < row.x + row.width; ++column)
                if (const int rows = filled(column); rows > tallest)
                {
                    x = column;
                    tallest = rows;
                }
            for (int y = row.y; y < row.y + row.height; ++y)
            {
                if (!shape.At(x, y) || shape.At(x, y - 1))
                    continue;
                int bottom = y;
                while (shape.At(x, bottom))
                    ++bottom;
                visit(sheet, row, y, bottom);
            }
            visit(sheet, row, -1, -1);
        }
    }
}

// Calls visit(text clip name, clip, line) for each line of the texts of the highlight row's list whose ink
// reaches into the highlight's columns.
template <typename Visit> void ForEachLineOfTheList(const ClipSheet& sheet, const ClipRow& row, Visit visit)
{
    const auto words = WordsOf(sheet, row);
    for (const auto& [name, clip] : TextClips())
    {
        const auto other = WordsOf(*clip.sheet, *clip.row);
        if (clip.sheet != &sheet || clip.sheet->PrefixOf(*clip.row) != sheet.PrefixOf(row) ||
            !IsListText(other) || ScreenOf(other) != ScreenOf(words))
            continue;
        for (const SampleLine& line : clip.lines)
            if (Overlap(line.inkLeft, line.inkWidth, row.x, row.width))
                visit(name, clip, line);
    }
}

// A highlight marks one entry of its list: its band holds the lines of one text (with the value a setting
// shows under its name, which may stand in a text of the values) and no other, and a list shows one band, even
// where the highlight's clip holds the highlighted and the highlighted disabled entry.
TEST(SampleTexts, EveryHighlightBandHoldsOneEntry)
{
    int bands = 0, own = 0;
    ForEachHighlightBand(
        [&](const ClipSheet& sheet, const ClipRow& row, int y, int bottom)
        {
            if (y < 0)
            {
                EXPECT_LE(own, 1) << row.name;
                own = 0;
                return;
            }
            std::set<std::string> holders, values;
            ForEachLineOfTheList(sheet, row,
                                 [&](const std::string& name, const TextClip& clip, const SampleLine& line)
                                 {
                                     if (Overlap(line.top, line.height, y, bottom - y))
                                         (HasWord(WordsOf(*clip.sheet, *clip.row), "value") ? values : holders)
                                             .insert(name);
                                 });
            ++bands;
            ++own;
            EXPECT_LE(holders.size(), 1u) << row.name << " rows " << y << " to " << bottom;
            EXPECT_LE(values.size(), 1u) << row.name << " rows " << y << " to " << bottom;
            EXPECT_GE(holders.size() + values.size(), 1u) << row.name << " rows " << y << " to " << bottom;
        });
    EXPECT_GT(bands, 20);
}

// A highlighted entry's bar stands as far under the list's line above it as over the line below it: the list
// reads at one pitch through its highlighted entry (41's "Messages / 2 new" bar stood 34 rows under "Call log"
// and 43 over "Settings"; 125/126's Tones bar stood 33 rows under the tabs and 20 over the next setting).
// Lines more than three lines away are no neighbours (a list that ends). Checked on the 4.0, 4.1 and 4.9 phones
// and on 25/26, 108, 124 and 125/126, whose list texts are ours to place.
TEST(SampleTexts, AHighlightBarStandsEvenlyBetweenItsNeighbours)
{
    const auto checked = [](const ClipSheet& sheet)
    {
        return IsZir4Family(sheet) || sheet.Family() == "zir_v49_240x320" || sheet.Family() == "zir_v49_240x432" ||
               IsKelto208(sheet) || IsWindowsMobile(sheet) || IsS60(sheet);
    };
    std::set<std::string> faults;
    int bands = 0;
    ForEachHighlightBand(
        [&](const ClipSheet& sheet, const ClipRow& row, int y, int bottom)
        {
            if (y < 0 || !checked(sheet))
                return;
            int above = -1, below = -1, rows = 0;
            ForEachLineOfTheList(sheet, row,
                                 [&](const std::string&, const TextClip& clip, const SampleLine& line)
                                 {
                                     const auto [inkTop, inkBottom] = InkRows(clip, line);
                                     rows = std::max(rows, line.height);
                                     if (inkBottom <= y)
                                         above = std::max(above, inkBottom);
                                     else if (inkTop >= bottom)
                                         below = below < 0 ? inkTop : std::min(below, inkTop);
                                 });
            if (above < 0 || below < 0 || y - above > 3 * rows || below - bottom > 3 * rows)
                return;
            ++bands;
            if (std::abs((y - above) - (below - bottom)) > std::max(4, rows / 3))
                faults.insert(row.name + " rows " + std::to_string(y) + " to " + std::to_string(bottom) + ": " +
                              std::to_string(y - above) + " rows under the line above, " +
                              std::to_string(below - bottom) + " over the line below");
        });
    EXPECT_GT(bands, 10);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The entries of a list with a highlighted entry follow each other at one pitch, down to its last (a greyed
// entry of the Kelto menu stood 24 rows under the entry before it where the others stood 20 apart): the tops
// of neighbouring lines (up to two pitches apart) stand a whole number of the list's commonest gaps apart,
// within a row (the Quirren message dialog's "Send" stood 30 rows under "Details" where its other lines stood
// 28 apart; the 240x320 4.5 tab menu's greyed last entry stood 36 rows under the entry before it where the
// others stood 33 to 35 apart; the 4.9 activity menu's "Contacts" bar stood 52 rows under "Messages" and 81
// over the greyed "Media"; the 240x432 phone's small activity menu stood 40, 42 and 38 rows apart; its options
// list's entries stood 43 to 48 rows apart). Checked on the layout six Kelto 3.0 models share, on the Quirren
// model's, on the 240x320 4.5 phones' and on the 4.9 phones' activity menus, the 240x432 options list and
// every list an open sub-list stands over. The 240x320 4.9 and the small 240x320 4.5 lists an open sub-list
// stands over keep their pitch to the row (the 4.9 list's highlighted "Mail" stood 39 rows under "Messages"
// and 37 over "Extras", the others 38 apart; the 4.5 list's entries stood 33, 33 and 26 rows apart).
TEST(SampleTexts, AListsEntriesStandAtOnePitch)
{
    const std::set<std::string> checked = {"feldan", "quirren", "dovin"};
    // the lists an open sub-list stands over; two keep their pitch to the row
    const auto underASubList = [](const ClipRow& row)
    {
        return row.name == "qvga49_sublist_highlight_background" ||
               row.name.find("_expandmorelist_highlight_background") != std::string::npos;
    };
    const auto toTheRow = [](const ClipRow& row)
    {
        return row.name == "qvga49_sublist_highlight_background" ||
               row.name == "oxu_expandmorelist_highlight_background";
    };
    const auto isChecked = [&](const ClipSheet& sheet, const ClipRow& row)
    {
        return checked.count(sheet.PrefixOf(row)) > 0 || row.name.rfind("qvga49_activity_", 0) == 0 ||
               row.name.rfind("wqvga_activity", 0) == 0 || row.name.rfind("wqvga_morelist_", 0) == 0 ||
               underASubList(row);
    };
    std::set<std::string> faults;
    int lists = 0;
    ForEachHighlightBand(
        [&](const ClipSheet& sheet, const ClipRow& row, int y, int)
        {
            if (y >= 0 || !isChecked(sheet, row))
                return;
            std::set<int> tops;
            ForEachLineOfTheList(sheet, row,
                                 [&](const std::string& name, const TextClip&, const SampleLine& line)
                                 {
                                     // the open sub-list's entries are a list of their own
                                     if (!underASubList(row) || name.find("_expand_") == std::string::npos)
                                         tops.insert(line.top);
                                 });
            std::map<int, int> gaps;
            for (auto top = tops.begin(); top != tops.end() && std::next(top) != tops.end(); ++top)
                ++gaps[*std::next(top) - *top];
            if (gaps.size() < 2 && (gaps.empty() || gaps.begin()->second < 2))
                return;
            ++lists;
            const int pitch = std::max_element(gaps.begin(), gaps.end(), [](const auto& a, const auto& b)
                                               { return a.second < b.second; })->first;
            for (const auto& [gap, count] : gaps)
            {
                const int steps = std::max(1, (gap + pitch / 2) / pitch);
                if (steps <= 2 && std::abs(gap - steps * pitch) > (toTheRow(row) ? 0 : 1))
                    faults.insert(row.name + ": lines " + std::to_string(gap) + " rows apart, the list's pitch " +
                                  std::to_string(pitch));
            }
        });
    EXPECT_GE(lists, 3);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The first entry of the list an open sub-list stands over stands as far under the list's frame as its
// entries stand apart, within a few rows (the 240x320 4.9 list began 3 rows under its frame, its entries 20
// apart).
TEST(SampleTexts, ASubListsFirstEntryStandsClearOfItsFrame)
{
    std::set<std::string> faults;
    int lists = 0;
    ForEachHighlightBand(
        [&](const ClipSheet& sheet, const ClipRow& row, int y, int)
        {
            const std::string group = ScreenOf(WordsOf(sheet, row));
            const ClipRow* frame =
                y < 0 && group == "sublist" ? FindRow(sheet, sheet.PrefixOf(row), "sublist_frame") : nullptr;
            if (!frame)
                return;
            std::map<int, int> ink; // each line's top ink row and its bottom
            ForEachLineOfTheList(sheet, row,
                                 [&](const std::string& name, const TextClip& clip, const SampleLine& line)
                                 {
                                     if (name.find("_expand_") == std::string::npos)
                                         ink.insert(InkRows(clip, line));
                                 });
            if (ink.size() < 3)
                return;
            int apart = 0;
            for (auto line = ink.begin(); std::next(line) != ink.end(); ++line)
            {
                const int gap = std::next(line)->first - line->second;
                apart = apart == 0 ? gap : std::min(apart, gap);
            }
            const int under = ink.begin()->first - (frame->y + 1);
            ++lists;
            if (under < apart - 4)
                faults.insert(row.name + ": the first entry " + std::to_string(under) +
                              " rows under the frame, the entries " + std::to_string(apart) + " apart");
        });
    EXPECT_GE(lists, 3);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// What each preview screen shows: no text twice, and no text over another (a month view's days of the months
// beside it and the key beside its grid repeat days of its month; a pop-up window covers the texts of the
// screen behind it; a soft-key label and its twin on the pressed key never show together, and a middle key's
// label may cast the shadow of its variant).
TEST(SampleTexts, NoPreviewScreenShowsATextTwiceOrOneOverAnother)
{
    std::set<const Phones::CPreviewItem*> seen;
    ForEachPreview(
        [&](const Phones::CModel& model, const Phones::CPreviewItem* items, const std::string& masks,
            const std::string&)
        {
            if (!seen.insert(items).second)
                return;
            std::set<std::string> clips;
            for (const Phones::CPreviewItem* item = items; item->kind; ++item)
                if (!DrawsImageClip(item->kind) && TextClips().count(Narrow(item->clip)))
                    clips.insert(Narrow(item->clip));
            for (auto a = clips.begin(); a != clips.end(); ++a)
                for (auto b = std::next(a); b != clips.end(); ++b)
                {
                    if (Twins(*a, *b))
                        continue;
                    const TextClip& first = TextClips().at(*a);
                    const TextClip& second = TextClips().at(*b);
                    const auto firstWords = WordsOf(*first.sheet, *first.row);
                    const auto secondWords = WordsOf(*second.sheet, *second.row);
                    const bool days =
                        IsCalendar(firstWords.front()) && (first.lines.size() > 1 || second.lines.size() > 1);
                    const bool window = IsWindow(firstWords) != IsWindow(secondWords);
                    for (const SampleLine& one : first.lines)
                        for (const SampleLine& other : second.lines)
                        {
                            SCOPED_TRACE(Narrow(model.name) + " (" + masks + "): " + *a + " '" + one.text +
                                         "', " + *b + " '" + other.text + "'");
                            const auto [oneTop, oneBottom] = InkRows(first, one);
                            const auto [otherTop, otherBottom] = InkRows(second, other);
                            EXPECT_FALSE(
                                !window &&
                                Overlap(one.inkLeft, one.inkWidth, other.inkLeft, other.inkWidth) &&
                                Overlap(oneTop, oneBottom - oneTop, otherTop, otherBottom - otherTop));
                            if (!days)
                            {
                                EXPECT_NE(one.text, other.text);
                            }
                        }
                }
        });
    EXPECT_GT(seen.size(), 15u);
}

// On the sheets that lay a bar's soft-key labels out together, they stand at one size on one foot line:
// every label a preview screen shows is drawn at the face of the others and ends its face's rows on the same
// row (a pressed key's twin never shows beside its label).
TEST(SampleTexts, ABarsSoftKeyLabelsStandAtOneSizeOnOneFootLine)
{
    static const std::set<std::string> sheets = {"zir_v45_240x320_masks",  "zir_v45_128x160_masks",
                                                 "zir_v45_176x220_masks",  "zir_v45_176x220Li2_masks",
                                                 "zir_v45_240x320S_masks", "zir_v49_240x320_masks",
                                                 "zir_v49_240x320L_masks", "zir_v49_240x432_masks"};
    std::set<std::string> faults;
    const bool any = ForEachListOn(
        sheets,
        [&](const Phones::CModel& model, const Phones::CPreviewItem* items, const std::string& masks)
        {
            std::set<std::string> labels;
            for (const Phones::CPreviewItem* item = items; item->kind; ++item)
                if (const auto text = TextClips().find(Narrow(item->clip));
                    !DrawsImageClip(item->kind) && text != TextClips().end() &&
                    IsSoftKeyText(WordsOf(*text->second.sheet, *text->second.row)))
                    labels.insert(text->first);
            const auto foot = [](const SampleLine& line)
            { return line.top + (line.height - line.rows) / 2 + line.rows; };
            for (auto a = labels.begin(); a != labels.end(); ++a)
                for (auto b = std::next(a); b != labels.end(); ++b)
                    for (const SampleLine& one : TextClips().at(*a).lines)
                        for (const SampleLine& other : TextClips().at(*b).lines)
                            if (!Twins(*a, *b) && (one.rows != other.rows || foot(one) != foot(other)))
                                faults.insert(Narrow(model.name) + " (" + masks + "): " + *a + " '" +
                                              one.text + "' " + std::to_string(one.rows) + " rows to " +
                                              std::to_string(foot(one)) + ", " + *b + " '" + other.text +
                                              "' " + std::to_string(other.rows) + " rows to " +
                                              std::to_string(foot(other)));
        });
    EXPECT_TRUE(any);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// On the small 4.5 phones a list's entries stand at one size on every screen that shows them: its lines,
// its highlighted and dimmed entries alike (a sub-list's window has its own).
TEST(SampleTexts, ASmallPhonesListStandsAtOneSize)
{
    static const std::set<std::string> sheets = {"zir_v45_128x160_masks", "zir_v45_176x220_masks",
                                                 "zir_v45_176x220Li2_masks", "zir_v45_240x320S_masks"};
    std::set<std::string> faults;
    const bool any = ForEachListOn(
        sheets,
        [&](const Phones::CModel& model, const Phones::CPreviewItem* items, const std::string& masks)
        {
            std::map<std::string, std::pair<int, std::string>> sizes; // list: rows, first line
            for (const Phones::CPreviewItem* item = items; item->kind; ++item)
            {
                const auto text = TextClips().find(Narrow(item->clip));
                if (DrawsImageClip(item->kind) || text == TextClips().end())
                    continue;
                const auto words = WordsOf(*text->second.sheet, *text->second.row);
                if (!IsListText(words) || (words.size() > 1 && words[1] == "expand"))
                    continue;
                for (const SampleLine& line : text->second.lines)
                {
                    if (line.text.empty())
                        continue;
                    const std::string where = text->first + " '" + line.text + "' " + std::to_string(line.rows);
                    const auto [first, added] = sizes.emplace(ScreenOf(words), std::make_pair(line.rows, where));
                    if (!added && first->second.first != line.rows)
                        faults.insert(Narrow(model.name) + " (" + masks + "): " + first->second.second + ", " +
                                      where);
                }
            }
        });
    EXPECT_TRUE(any);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// A month view's last days of the month before stand in the first row of its grid, left of the first day, a
// column apart, in the grid's own cells and at the size of its other days. The Kelto grids lay March from a
// Wednesday, as in 2023: February's last days are the 27th and the 28th.
TEST(SampleTexts, TheMonthBeforeLeadsTheFirstRowOfItsGrid)
{
    int grids = 0;
    const auto middle = [](const SampleLine& line) { return line.inkLeft + line.inkWidth / 2.0; };
    for (const auto& [name, before] : TextClips())
    {
        const size_t at = name.find("_ca_notcurrentmonth_txt");
        if (at == std::string::npos || at + 23 != name.size())
            continue;
        SCOPED_TRACE(name);
        ++grids;
        const TextClip& month = TextClips().at(name.substr(0, at) + "_ca_currentmonth_txt");
        ASSERT_EQ(before.lines.size(), 2u);
        EXPECT_EQ(before.lines[0].text, "27");
        EXPECT_EQ(before.lines[1].text, "28");
        std::vector<SampleLine> firstRow;
        for (const SampleLine& line : month.lines)
            if (line.top == before.lines[0].top)
                firstRow.push_back(line);
        ASSERT_GE(firstRow.size(), 2u);
        std::sort(firstRow.begin(), firstRow.end(),
                  [](const auto& a, const auto& b) { return a.left < b.left; });
        EXPECT_EQ(firstRow.front().text, "1");
        const double pitch = middle(firstRow[1]) - middle(firstRow[0]);
        for (const SampleLine& line : before.lines)
        {
            EXPECT_EQ(line.rows, firstRow.front().rows);
            EXPECT_TRUE(line.whole);
        }
        EXPECT_NEAR(middle(before.lines[1]) - middle(before.lines[0]), pitch, 1.5);
        EXPECT_NEAR(middle(firstRow.front()) - middle(before.lines[1]), pitch, 1.5);
    }
    EXPECT_EQ(grids, 2);
}

// A month view that names its year ("Mar 2024") lays the 1st under the weekday of 1 March of that year, and
// the days before it in its first week are the last days of that year's February, one to a column.
TEST(SampleTexts, AMonthViewThatNamesItsYearBeginsOnThatYearsWeekday)
{
    static const char* const weekdays[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    const auto middle = [](const SampleLine& line) { return line.inkLeft + line.inkWidth / 2.0; };
    int views = 0;
    for (const auto& [name, navi] : TextClips())
    {
        const auto words = WordsOf(*navi.sheet, *navi.row);
        int year = 0;
        for (const SampleLine& line : navi.lines)
            if (const size_t digits = line.text.find_first_of("0123456789"); digits != std::string::npos)
                year = std::stoi(line.text.substr(digits));
        if (!IsCalendar(ScreenOf(words)) || !HasWord(words, "navi") || year < 1000)
            continue;
        SCOPED_TRACE(name + " names " + std::to_string(year));
        ++views;
        std::tm march{};
        march.tm_year = year - 1900;
        march.tm_mon = 2;
        march.tm_mday = 1;
        march.tm_hour = 12;
        std::mktime(&march);
        std::tm february = march;
        february.tm_mday = 0;
        std::mktime(&february);
        const std::string prefix = navi.sheet->PrefixOf(*navi.row);
        std::vector<SampleLine> names, days, before;
        for (const auto& [other, clip] : TextClips())
        {
            const auto w = WordsOf(*clip.sheet, *clip.row);
            if (clip.sheet != navi.sheet || clip.sheet->PrefixOf(*clip.row) != prefix ||
                !IsCalendar(ScreenOf(w)))
                continue;
            if (HasWord(w, "day") && HasWord(w, "week"))
                names.insert(names.end(), clip.lines.begin(), clip.lines.end());
            else if (IsDayText(w))
            {
                std::vector<SampleLine>& into = IsOtherMonth(w) ? before : days;
                into.insert(into.end(), clip.lines.begin(), clip.lines.end());
            }
        }
        const auto first =
            std::find_if(days.begin(), days.end(), [](const SampleLine& l) { return l.text == "1"; });
        ASSERT_NE(first, days.end());
        const auto under = std::find_if(names.begin(), names.end(),
                                        [&](const SampleLine& n)
                                        { return std::abs(middle(n) - middle(*first)) * 2 < n.width; });
        ASSERT_NE(under, names.end());
        EXPECT_EQ(Alternatives(under->text).front(), weekdays[march.tm_wday]);
        std::vector<SampleLine> lead;
        for (const SampleLine& line : before)
            if (line.top == first->top && line.inkLeft < first->inkLeft)
                lead.push_back(line);
        std::sort(lead.begin(), lead.end(),
                  [](const auto& a, const auto& b) { return a.inkLeft < b.inkLeft; });
        ASSERT_EQ(lead.size(), static_cast<size_t>((march.tm_wday + 6) % 7));
        for (size_t i = 0; i < lead.size(); ++i)
            EXPECT_EQ(lead[i].text, std::to_string(february.tm_mday - static_cast<int>(lead.size() - 1 - i)));
    }
    EXPECT_GT(views, 0);
}

// A pop-up's entries follow its highlighted entry a highlight bar apart, with no line left out, and the arrow
// of the entry that opens the sub-pop-up stands on that entry's line, an arrow and not a block.
TEST(SampleTexts, APopUpsEntriesFollowItsHighlightedOneBarByBar)
{
    const TextClip& chosen = TextClips().at("pellor_popup_highlighted_list_text_color");
    const TextClip& entries = TextClips().at("pellor_popup_list_text_color");
    const ClipRow* bar = chosen.sheet->Find("pellor_popup_list_highlight_image");
    const ClipRow* arrow = chosen.sheet->Find("pellor_popup_indicator_color");
    ASSERT_TRUE(bar && arrow);
    ASSERT_EQ(chosen.lines.size(), 1u);
    ASSERT_GE(entries.lines.size(), 3u);
    for (size_t i = 0; i < entries.lines.size(); ++i)
        EXPECT_EQ(entries.lines[i].top, chosen.lines[0].top + static_cast<int>(i + 1) * bar->height)
            << entries.lines[i].text;
    const SampleLine& last = entries.lines.back();
    EXPECT_TRUE(Overlap(last.top, last.height, arrow->y + arrow->height / 2, 1));
    const ShapeGrid& shape = Arts().at(chosen.sheet->name)->Shape(*arrow);
    int pixels = 0;
    for (int y = arrow->y; y < arrow->y + arrow->height; ++y)
        for (int x = arrow->x; x < arrow->x + arrow->width; ++x)
            pixels += shape.At(x, y) ? 1 : 0;
    EXPECT_GT(pixels, 0);
    EXPECT_LT(pixels * 3, arrow->width * arrow->height * 2);
    EXPECT_TRUE(shape.At(arrow->x + arrow->width - 1, arrow->y + arrow->height / 2));
    EXPECT_FALSE(shape.At(arrow->x + arrow->width - 1, arrow->y));
}

// An open sub-list's entries follow its highlighted one a highlight bar apart, each in the middle of its
// bar's rows, and the two bars stand in the middle of the window (the 176x220 4.1 sub-list's "Drafts" stood
// 26 rows under "Inbox", whose bar was 20 rows high, two rows under the window's top and eleven over its
// foot).
TEST(SampleTexts, ASubListsEntriesFollowItsHighlightedOneBarByBar)
{
    const TextClip& chosen = TextClips().at("qc41_expandmorelist_expand_highlight_text");
    const TextClip& entries = TextClips().at("qc41_expandmorelist_expand_text");
    const ClipRow* bar = chosen.sheet->Find("qc41_expandmorelist_expand_highlight_background");
    const ClipRow* window = chosen.sheet->Find("qc41_expandmorelist_expand_background");
    ASSERT_TRUE(bar && window);
    ASSERT_EQ(chosen.lines.size(), 1u);
    ASSERT_EQ(entries.lines.size(), 1u);
    const SampleLine& first = chosen.lines.front();
    EXPECT_EQ(first.top - bar->y, (bar->height - first.height) / 2) << first.text;
    EXPECT_EQ(entries.lines.front().top, first.top + bar->height) << entries.lines.front().text;
    const int over = bar->y - window->y;
    const int under = window->y + window->height - (bar->y + 2 * bar->height);
    EXPECT_LE(std::abs(over - under), 1) << over << " rows over the bars, " << under << " under them";
}

// A list's word level with an open sub-list ends half a line before the sub-list's frame (the 176x220 4.1
// and 4.5 lists' "Extras" ended two or three columns before it, its letters all but touching the frame), on
// every sheet whose expanding list opens one.
TEST(SampleTexts, AWordBesideAnOpenSubListStandsHalfALineClearOfIt)
{
    std::vector<std::pair<std::string, std::string>> lists = {
        {"qvga49_sublist_text", "qvga49_sublist_expand_frame"},
    };
    const std::string suffix = "_expandmorelist_text";
    for (const auto& [name, clip] : TextClips())
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        {
            const std::string prefix = name.substr(0, name.size() - suffix.size());
            if (clip.sheet->Find(prefix + "_expandmorelist_expand_frame"))
                lists.emplace_back(name, prefix + "_expandmorelist_expand_frame");
        }
    ASSERT_GT(lists.size(), 2u);
    int beside = 0;
    for (const auto& [text, frame] : lists)
    {
        const TextClip& clip = TextClips().at(text);
        const ClipRow* window = clip.sheet->Find(frame);
        ASSERT_TRUE(window) << frame;
        for (const SampleLine& line : clip.lines)
        {
            if (!Overlap(window->y, window->height, line.top + line.height / 2, 1) ||
                line.inkLeft >= window->x)
                continue;
            ++beside;
            EXPECT_LE(line.inkLeft + line.inkWidth + line.height / 2, window->x)
                << text << ": '" << line.text << "' ends at column " << line.inkLeft + line.inkWidth;
        }
    }
    EXPECT_GT(beside, 0);
}

// The sub-pop-up opens beside the entry whose arrow marks it: its highlighted item's rows hold the middle of
// that entry's line (125/126's stood beside "Forward" and "Delete" while the arrow was on "Move"), its window
// stays inside the pop-up's and leaves the arrow in view.
TEST(SampleTexts, ASubPopUpOpensBesideTheEntryItsArrowMarks)
{
    const TextClip& entries = TextClips().at("pellor_popup_list_text_color");
    const ClipSheet& sheet = *entries.sheet;
    const ClipRow* arrow = sheet.Find("pellor_popup_indicator_color");
    const ClipRow* chosen = sheet.Find("pellor_popup_subpopup_list_highlight_image");
    const ClipRow* popup = sheet.Find("pellor_popup_background_image");
    const auto window = S60SubPopupWindow(sheet);
    ASSERT_TRUE(arrow && chosen && popup && window);
    const auto marked =
        std::find_if(entries.lines.begin(), entries.lines.end(),
                     [&](const SampleLine& line)
                     { return Overlap(line.top, line.height, arrow->y + arrow->height / 2, 1); });
    ASSERT_NE(marked, entries.lines.end());
    EXPECT_TRUE(Overlap(chosen->y, chosen->height, marked->top + marked->height / 2, 1))
        << "the sub-pop-up's highlighted item at rows " << chosen->y << " to " << chosen->y + chosen->height
        << ", '" << marked->text << "' at " << marked->top;
    EXPECT_TRUE(wxRect(popup->x, popup->y, popup->width, popup->height).Contains(*window));
    EXPECT_FALSE(window->Intersects(wxRect(arrow->x, arrow->y, arrow->width, arrow->height)));
}

// A key whose clip runs two words together ("lsk_callvideo") says them apart, as the phone does.
TEST(SampleTexts, AKeyNamedByTwoWordsRunTogetherSaysThemApart)
{
    const TextClip& key = TextClips().at("qc46_lsk_callvideo");
    ASSERT_EQ(key.lines.size(), 1u);
    EXPECT_TRUE(key.lines[0].text == "Video call" || key.lines[0].text == "Video") << key.lines[0].text;
}

// The message on a writing screen reads in order, the words marked on its lines among them: line by line, top
// to bottom and left to right, every word is a word of the message after the one before it (a narrow line
// says a shorter form, leaving words out; a word marked outside the message's text is a word of its own).
// The 240x320 4.5 and the 4.9 phones' first writing screens write a longer second line, out to the marked word
// and the cursor far along it.
TEST(SampleTexts, AMessageBeingWrittenReadsInOrder)
{
    const std::vector<std::string> common = {"Hello", "Anna", "see",   "you",   "at",    "eight", "tonight", "by",
                                             "the",   "old",  "harbour", "cafe", "Bring", "the",   "photos",  "Tom"};
    const std::vector<std::string> longer = {"Hello", "Anna", "see", "you",     "Friday", "at",  "eight",
                                             "o'clock", "by", "the", "old", "harbour", "cafe"};
    const std::vector<std::string> then = {"Hello", "Anna", "see",   "you",   "then",  "at",  "eight",
                                           "tonight", "by", "the", "old", "harbour", "cafe"};
    const std::map<std::string, std::vector<std::string>> ownMessages = {
        {"zir_v45_240x320_masks dovin input1", longer}, {"zir_v45_240x320S_masks oxu input1", longer},
        {"zir_v49_240x320_masks qvga49 input1", then},  {"zir_v49_240x432_masks wqvga input1", then}};
    const auto bare = [](std::string word)
    {
        word.erase(std::remove_if(word.begin(), word.end(), [](char c) { return c == ',' || c == '.' || c == '!'; }),
                   word.end());
        return word;
    };
    std::map<std::string, std::vector<const TextClip*>> clips;
    for (const auto& [name, clip] : TextClips())
    {
        const auto words = WordsOf(*clip.sheet, *clip.row);
        const std::string screen = ScreenOf(words);
        if ((screen == "input1" || screen == "input2") && IsListText(words))
            clips[clip.sheet->name + " " + clip.sheet->PrefixOf(*clip.row) + " " + screen].push_back(&clip);
    }
    const auto marked = [&](const TextClip& clip) { return HasWord(WordsOf(*clip.sheet, *clip.row), "marked"); };
    std::map<std::string, std::vector<SampleLine>> screens;
    for (const auto& [screen, texts] : clips)
        for (const TextClip* clip : texts)
        {
            const ClipRow& r = *clip->row;
            const bool onAText =
                !marked(*clip) || std::any_of(texts.begin(), texts.end(),
                                              [&](const TextClip* text)
                                              {
                                                  const ClipRow& t = *text->row;
                                                  return !marked(*text) && t.x <= r.x && r.x < t.x + t.width &&
                                                         t.y <= r.y && r.y < t.y + t.height;
                                              });
            if (onAText)
                screens[screen].insert(screens[screen].end(), clip->lines.begin(), clip->lines.end());
        }
    ASSERT_GT(screens.size(), 10u);
    for (auto& [screen, lines] : screens)
    {
        const auto own = ownMessages.find(screen);
        const std::vector<std::string>& message = own == ownMessages.end() ? common : own->second;
        std::sort(lines.begin(), lines.end(), [](const SampleLine& a, const SampleLine& b)
                  { return std::make_pair(a.top, a.inkLeft) < std::make_pair(b.top, b.inkLeft); });
        std::string read;
        size_t at = 0;
        for (const SampleLine& line : lines)
        {
            read += " " + line.text;
            std::istringstream words(line.text);
            for (std::string word; words >> word && at <= message.size();)
            {
                while (at < message.size() && message[at] != bare(word))
                    ++at;
                ++at;
            }
        }
        EXPECT_LE(at, message.size()) << screen << " reads \"" << read << "\"";
    }
}

// The 4.9 phones' messaging screens show a message being written in its box: it ends there on a whole
// sentence, not half-way with the rest of it on the toolbar under the box (the 240x320 box ended on "see you
// at", its toolbar said "eight tonight"), and the toolbar names whom the message goes to.
TEST(SampleTexts, AMessageBeingWrittenEndsInItsBox)
{
    for (const char* prefix : {"qvga49", "wqvga"})
    {
        const TextClip& box = TextClips().at(std::string(prefix) + "_msg3_input_text");
        const TextClip& toolbar = TextClips().at(std::string(prefix) + "_msg3_toolbar_text");
        ASSERT_FALSE(box.lines.empty()) << prefix;
        const std::string last = box.lines.back().text;
        EXPECT_NE(std::string(".!?").find(last.back()), std::string::npos)
            << prefix << " ends on \"" << last << "\"";
        ASSERT_EQ(toolbar.lines.size(), 1u) << prefix;
        EXPECT_NE(toolbar.lines[0].text.find("Anna"), std::string::npos)
            << prefix << ": " << toolbar.lines[0].text;
    }
}

// A phone's soft keys say one word at one size wherever its screens show it: a label too wide for its key at
// that size gives way to a shorter word rather than shrink, so that "Options" does not change size from one
// screen to the next.
TEST(SampleTexts, ALabelStandsAtOneSizeOnEveryScreenOfItsPhone)
{
    // per sheet, prefix and screen size, the glyph rows of each label word and the clip that first drew it
    using Phone = std::tuple<std::string, std::string, int>;
    std::map<Phone, std::map<std::string, std::pair<int, std::string>>> seen;
    for (const auto& [name, clip] : TextClips())
    {
        if (!IsSoftKeyText(WordsOf(*clip.sheet, *clip.row)))
            continue;
        auto& words = seen[{clip.sheet->name, clip.sheet->PrefixOf(*clip.row), clip.row->screenWidth}];
        for (const SampleLine& line : clip.lines)
        {
            const auto [first, added] = words.emplace(line.text, std::make_pair(line.rows, name));
            EXPECT_EQ(line.rows, first->second.first)
                << name << " '" << line.text << "' against " << first->second.second;
        }
    }
}

// A list of contacts leaves no one out: the names a contacts screen shows, top to bottom, follow one another
// in the contacts' order (a highlighted contact's number on the line under her name takes no name's place).
TEST(SampleTexts, AContactListLeavesNoNameOut)
{
    static const std::vector<std::string> names = {"Anna", "Ben", "Carla", "Dan", "Eva", "Finn",
                                                   "Gina", "Hugo", "Ida", "Jon", "Kim", "Leo"};
    std::set<std::string> faults;
    const bool any = ForEachList(
        [&](const Phones::CModel& model, const Phones::CPreviewItem* items, const std::string& masks)
        {
            std::map<std::string, std::map<int, std::pair<size_t, std::string>>> lists; // screen: top: name
            for (const Phones::CPreviewItem* item = items; item->kind; ++item)
            {
                const auto text = TextClips().find(Narrow(item->clip));
                if (DrawsImageClip(item->kind) || text == TextClips().end())
                    continue;
                const auto words = WordsOf(*text->second.sheet, *text->second.row);
                if (!IsListText(words) || IsWindow(words) || (ScreenOf(words) != "tab" && ScreenOf(words) != "tabs"))
                    continue;
                for (const SampleLine& line : text->second.lines)
                    if (const auto at = std::find(names.begin(), names.end(), line.text); at != names.end())
                        lists[ScreenOf(words)][line.top] = {static_cast<size_t>(at - names.begin()),
                                                            text->first + " '" + line.text + "'"};
            }
            for (const auto& [screen, lines] : lists)
                for (auto line = lines.begin(); line != lines.end() && std::next(line) != lines.end(); ++line)
                    if (const auto below = std::next(line); below->second.first != line->second.first + 1)
                        faults.insert(Narrow(model.name) + " (" + masks + "): " + line->second.second + " then " +
                                      below->second.second);
        });
    EXPECT_TRUE(any);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// A list begins with an entry one may choose: its greyed entry stands among or after the others, never over
// them all, where it reads as a faded heading. The smallest phones' greyed menu entry is given above the rest
// (mini10_menu_disabled_text 2,16 72x9; the list's other texts start at row 29).
TEST(SampleTexts, AListNeverBeginsWithItsGreyedEntry)
{
    const std::set<std::string> givenFirst = {"mini10_menu_disabled_text"};
    struct Line
    {
        std::string clip, text;
    };
    std::set<std::string> faults;
    const bool any = ForEachList(
        [&](const Phones::CModel& model, const Phones::CPreviewItem* items, const std::string& masks)
        {
            std::map<std::string, std::map<int, Line>> lists; // screen: top: line
            for (const Phones::CPreviewItem* item = items; item->kind; ++item)
            {
                const auto text = TextClips().find(Narrow(item->clip));
                if (DrawsImageClip(item->kind) || text == TextClips().end())
                    continue;
                const auto words = WordsOf(*text->second.sheet, *text->second.row);
                if (!IsListText(words) || IsWindow(words) || IsCalendar(ScreenOf(words)))
                    continue;
                for (const SampleLine& line : text->second.lines)
                    lists[ScreenOf(words)][line.top] = {text->first, line.text};
            }
            for (const auto& [screen, lines] : lists)
            {
                if (lines.size() < 3)
                    continue;
                const Line& first = lines.begin()->second;
                const TextClip& clip = TextClips().at(first.clip);
                const auto words = WordsOf(*clip.sheet, *clip.row);
                if ((HasWord(words, "disabled") || HasWord(words, "dimmed")) && !givenFirst.count(first.clip))
                    faults.insert(Narrow(model.name) + " (" + masks + "): " + first.clip + " '" + first.text +
                                  "' over '" + std::next(lines.begin())->second.text + "'");
            }
        });
    EXPECT_TRUE(any);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The options list of the 4.0 and 4.1 phones, and the menu and options list of the small 4.5 phones, read at
// one pitch: their entries stand in clips of their own and of several heights, and the gaps between their
// lines differ by two rows at most (33's "Mail, Contacts, Web, Settings, Gallery" stood 24, 26, 24 and 28
// rows apart, 43's "Extras, Contacts, Call log, Settings, Gallery, Media" on its sheet of tight boxes 19, 15,
// 17, 19 and 15; 55's menu ended on "Settings, Gallery" 20 rows apart under gaps of 22 to 24, 85's 23 rows
// apart under gaps of 20; 37's More list stood 18, 18, 14, 17 and 18 rows apart between its one-line clips
// 18, 32 and 35 rows apart, whose few spare rows let it stand 17, 17, 16, 17 and 17 apart).
TEST(SampleTexts, AnOptionsListStandsAtOnePitch)
{
    const auto checked = [](const ClipSheet& sheet, const std::string& screen)
    {
        return (IsZir4Family(sheet) && screen == "morelist") ||
               (!sheet.tightBoxes && IsSmall45Sheet(sheet) && (screen == "morelist" || screen == "navigation"));
    };
    std::set<std::string> faults;
    const bool any = ForEachList(
        [&](const Phones::CModel& model, const Phones::CPreviewItem* items, const std::string& masks)
        {
            std::map<int, std::string> lines; // ink top: text
            for (const Phones::CPreviewItem* item = items; item->kind; ++item)
            {
                const auto text = TextClips().find(Narrow(item->clip));
                if (DrawsImageClip(item->kind) || text == TextClips().end())
                    continue;
                const auto words = WordsOf(*text->second.sheet, *text->second.row);
                if (IsListText(words) && checked(*text->second.sheet, ScreenOf(words)))
                    for (const SampleLine& line : text->second.lines)
                        lines[InkRows(text->second, line).first] = line.text;
            }
            if (lines.size() < 3)
                return;
            std::string said;
            int least = 0, most = 0;
            for (auto line = lines.begin(); line != lines.end(); ++line)
            {
                said += " " + std::to_string(line->first) + " '" + line->second + "'";
                if (line == lines.begin())
                    continue;
                const int step = line->first - std::prev(line)->first;
                least = least == 0 ? step : std::min(least, step);
                most = std::max(most, step);
            }
            if (most - least > 2)
                faults.insert(Narrow(model.name) + " (" + masks + "):" + said);
        });
    EXPECT_TRUE(any);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The 4.9 phones' conversation screens: the message panel's text and the reply bubble's text fill their
// clips with lines, leaving no stretch of two lines empty, and every line's ink keeps two rows clear of the
// panels the phone draws over them (the bubble, the details panel and the options menu's bar over the
// message panel, the details panel over the bubble).
TEST(SampleTexts, AConversationFillsItsPanelsClearOfThePanelsOverThem)
{
    const std::map<std::string, std::vector<std::string>> panelsOver = {
        {"msg1_panel1_text", {"msg1_panel2", "msg1_infopanel", "msg2_toolbar_title"}},
        {"msg1_panel2_text", {"msg1_infopanel"}}};
    constexpr int clearRows = 2;
    // the 4.9 sheets whose conversations keep clear of their panels (not yet the 240x320L sheet's)
    const std::set<std::string> families = {"zir_v49_240x320", "zir_v49_240x432"};
    std::set<std::string> faults;
    bool any = false;
    for (const auto& [name, clip] : TextClips())
    {
        const std::string prefix = clip.sheet->PrefixOf(*clip.row);
        const auto over = panelsOver.find(clip.row->Element(prefix));
        const ClipSheet* images = FindSheet(ProgramSheets(), clip.sheet->Family() + "_images");
        if (!families.count(clip.sheet->Family()) || over == panelsOver.end() || !images)
            continue;
        // the clip's rows, each marked where a line's ink or a panel lies in it
        const int top = clip.row->y, height = clip.row->height;
        std::vector<bool> filled(static_cast<size_t>(height), false);
        const auto fill = [&](int from, int to)
        {
            for (int y = std::max(from, top); y < std::min(to, top + height); ++y)
                filled[static_cast<size_t>(y - top)] = true;
        };
        int lineHeight = 0;
        for (const std::string& panel : over->second)
            if (const ClipRow* row = FindRow(*images, prefix, panel))
            {
                fill(row->y, row->y + row->height);
                for (const SampleLine& line : clip.lines)
                    if (const auto [inkTop, inkBottom] = InkRows(clip, line);
                        Overlap(inkTop, inkBottom - inkTop, row->y - clearRows, row->height + 2 * clearRows))
                        faults.insert(name + ": '" + line.text + "' comes within " + std::to_string(clearRows) +
                                      " rows of " + row->name);
            }
        for (const SampleLine& line : clip.lines)
        {
            fill(line.top, line.top + line.height);
            lineHeight = std::max(lineHeight, line.height);
        }
        any = true;
        int empty = 0, longest = 0;
        for (const bool row : filled)
        {
            empty = row ? 0 : empty + 1;
            longest = std::max(longest, empty);
        }
        if (lineHeight == 0 || longest >= 2 * lineHeight)
            faults.insert(name + ": " + std::to_string(longest) + " rows without a line");
    }
    EXPECT_TRUE(any);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// A tab menu's highlighted entry in a clip of one line counts its place at the pitch the menu's other texts
// keep, where the only other texts are of several lines (the 128x160 4.5 tab menu's highlighted entry,
// counted at a pitch of its own, stood for the list's fourth entry and showed "Extras" where its third line,
// too narrow for "Call log", should show the first entry no line shows, "Media").
TEST(SampleTexts, ATabMenusHighlightedEntryCountsAtItsPitch)
{
    std::set<std::string> faults;
    for (const auto& [name, clip] : TextClips())
    {
        const std::string prefix = clip.sheet->PrefixOf(*clip.row);
        const auto words = ElementWords(clip.row->Element(prefix));
        const std::string group = ScreenOf(words);
        if (group != "tabs" || !IsListText(words) || !IsSelection(words) || clip.lines.size() != 1)
            continue;
        std::vector<const ClipRow*> others;
        for (const ClipRow& other : clip.sheet->rows)
        {
            const auto otherWords = ElementWords(other.Element(prefix));
            if (&other != clip.row && clip.sheet->PrefixOf(other) == prefix &&
                other.screenWidth == clip.row->screenWidth && ScreenOf(otherWords) == group &&
                IsListText(otherWords) && TextClips().count(other.name))
                others.push_back(&other);
        }
        const bool severalLinesOnly =
            !others.empty() &&
            std::all_of(others.begin(), others.end(),
                        [](const ClipRow* other) { return TextClips().at(other->name).lines.size() > 1; });
        if (!severalLinesOnly)
            continue;
        const Neighbours own = FindNeighbours(*clip.sheet, *clip.row, prefix, group);
        for (const ClipRow* other : others)
        {
            const Neighbours list = FindNeighbours(*clip.sheet, *other, prefix, group);
            if (list.pitch != own.pitch)
                faults.insert(name + " counts at a pitch of " + std::to_string(own.pitch) + " rows, " +
                              other->name + " at " + std::to_string(list.pitch));
        }
    }
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}
