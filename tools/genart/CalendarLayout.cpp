// The month view: its day numbers in the cells of the family's grid (calendars.tsv), seven to a week, every
// day once. The grid's widest text draws the month's days; a smaller day text draws the days whose cells it
// holds (the highlighted day, a weekend's days) and a text of the months beside it the cells before the first
// day and after the last. A day text that holds no cell stands beside the grid as a key to its colours.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "MonthView.h"
#include "SampleText.h"
#include "TextPlan.h"
#include "TextRaster.h"

namespace
{
// Below this many rows no face draws digits.
const int SMALLEST_DAY = 5;
// From this many rows the days stand in the regular face.
const int LARGE_DAY_ROWS = 16;

const MonthGrid& GridOf(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const MonthGrid* grid = sheet.MonthOf(prefix);
    if (!grid)
        throw std::runtime_error(row.where.Text() + ": " + row.name +
                                 " is a day of a month view that calendars.tsv does not lay out");
    return *grid;
}

std::vector<std::string> WordsOf(const ClipSheet& sheet, const ClipRow& row)
{
    return ElementWords(row.Element(sheet.PrefixOf(row)));
}

std::vector<const ClipRow*> DayTexts(const ClipSheet& sheet, const std::string& prefix, int screenWidth)
{
    std::vector<const ClipRow*> texts;
    for (const ClipRow& row : sheet.rows)
        if (sheet.PrefixOf(row) == prefix && row.screenWidth == screenWidth && HoldsGlyphs(row) &&
            IsDayText(WordsOf(sheet, row)))
            texts.push_back(&row);
    return texts;
}

const ClipRow* Widest(const std::vector<const ClipRow*>& texts)
{
    return *std::max_element(texts.begin(), texts.end(),
                             [](const ClipRow* a, const ClipRow* b) { return a->width < b->width; });
}

bool OfOtherMonth(const DayCell& cell)
{
    return cell.day < 1 || cell.day > MonthGrid::DAYS;
}

// The day text that draws a cell: the smallest of its month's (or of the months beside it) that holds the
// cell's middle.
const ClipRow* Holder(const ClipSheet& sheet, const std::vector<const ClipRow*>& texts, const DayCell& cell)
{
    const ClipRow* holder = nullptr;
    for (const ClipRow* text : texts)
        if (cell.CentreIn(*text) && IsOtherMonth(WordsOf(sheet, *text)) == OfOtherMonth(cell) &&
            (!holder || text->width * text->height < holder->width * holder->height))
            holder = text;
    return holder;
}

// The first day of the month in that column.
int FirstInColumn(const MonthGrid& grid, int column)
{
    for (int r = 0; r < grid.Rows(); ++r)
        if (grid.DayAt(r, column) >= 1)
            return grid.DayAt(r, column);
    return 1;
}

// What a key beside the grid shows: the first weekend's days, or the day a highlight marks.
std::string KeyDay(const MonthGrid& grid, const std::vector<std::string>& words)
{
    if (HasWord(words, "weekend"))
        return std::to_string(FirstInColumn(grid, IsSelection(words) ? 5 : 6));
    return std::to_string(FirstInColumn(grid, 2));
}
} // namespace

std::string WeekdayName(int column)
{
    static const char* const names[] = {"Mo|M", "Tu|T", "We|W", "Th|T", "Fr|F", "Sa|S", "Su|S"};
    return names[column];
}

namespace
{
// The rows of the words beside the grid: a few rows less than a week's.
int GridWordRows(const MonthGrid& grid)
{
    return static_cast<int>(grid.row) - 6;
}

// A word centred on (x, y) at the rows of the words beside the grid.
GridWord CentredWord(const MonthGrid& grid, const std::string& text, double x, double y)
{
    const int rows = GridWordRows(grid);
    const int width = RasterLine(text, rows, true).Width();
    return {text, static_cast<int>(std::lround(x - width / 2.0)),
            static_cast<int>(std::lround(y - rows / 2.0)), rows};
}
} // namespace

std::vector<GridWord> WeekdayWords(const MonthGrid& grid, int top)
{
    std::vector<GridWord> words;
    if (GridWordRows(grid) < 7 || grid.top - top < GridWordRows(grid) + 2)
        return words;
    for (int c = 0; c < 7; ++c)
    {
        const std::string name = Alternatives(WeekdayName(c)).front();
        words.push_back(CentredWord(grid, name, grid.CellLeft(c) + grid.column / 2, (top + grid.top) / 2));
    }
    return words;
}

std::vector<GridWord> WeekNumberWords(const MonthGrid& grid)
{
    std::vector<GridWord> words;
    for (int r = 0; r < grid.Rows(); ++r)
        words.push_back(
            CentredWord(grid, std::to_string(grid.WeekOf(r)), grid.left / 2, grid.CellTop(r) + grid.row / 2));
    return words;
}

bool DayCell::CentreIn(const ClipRow& row) const
{
    return CentreX() >= row.x && CentreX() < row.x + row.width && CentreY() >= row.y &&
           CentreY() < row.y + row.height;
}

std::vector<DayCell> MonthCells(const MonthGrid& grid)
{
    std::vector<DayCell> cells;
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < 7; ++c)
            cells.push_back(
                {r, c, grid.DayAt(r, c), grid.CellLeft(c), grid.CellTop(r), grid.column, grid.row});
    return cells;
}

bool IsOtherMonth(const std::vector<std::string>& words)
{
    return HasWord(words, "notcurrentmonth") || HasWord(words, "notcurrmonth") || HasWord(words, "inactive");
}

std::vector<DayCell> CellsOfText(const ClipSheet& sheet, const ClipRow& text, const std::string& prefix)
{
    const MonthGrid& grid = GridOf(sheet, text, prefix);
    const auto texts = DayTexts(sheet, prefix, text.screenWidth);
    std::vector<DayCell> cells;
    for (const DayCell& cell : MonthCells(grid))
        if (Holder(sheet, texts, cell) == &text)
            cells.push_back(cell);
    return cells;
}

std::vector<DayCell> MarkedCells(const ClipSheet& sheet, const ClipRow& clip, const std::string& prefix,
                                 bool grid)
{
    const MonthGrid* month = sheet.MonthOf(prefix);
    std::vector<DayCell> cells;
    if (!month)
        return cells;
    const auto texts = DayTexts(sheet, prefix, clip.screenWidth);
    if (texts.empty())
        return cells;
    const ClipRow* days = Widest(texts);
    for (const DayCell& cell : MonthCells(*month))
    {
        const ClipRow* holder =
            cell.CentreIn(clip) && !OfOtherMonth(cell) ? Holder(sheet, texts, cell) : nullptr;
        if (holder && (holder == days) == grid)
            cells.push_back(cell);
    }
    return cells;
}

namespace
{
// The rows of the face the days are drawn at.
int FaceDayRows(const ClipSheet& sheet, const std::string& prefix)
{
    const MonthGrid* grid = sheet.MonthOf(prefix);
    std::vector<const ClipRow*> texts;
    for (const ClipRow& row : sheet.rows)
        if (sheet.PrefixOf(row) == prefix && HoldsGlyphs(row) && IsDayText(WordsOf(sheet, row)))
            texts.push_back(&row);
    if (!grid || texts.empty())
        return SMALLEST_DAY;
    const ClipRow& days = *Widest(texts);
    texts = DayTexts(sheet, prefix, days.screenWidth);
    int rows = std::min(FindNeighbours(sheet, days, prefix, ScreenOf(WordsOf(sheet, days))).lineHeight,
                        static_cast<int>(grid->row) - 2);
    const auto fit = [&](const std::string& digits, double width)
    {
        while (rows > SMALLEST_DAY && RasterLine(digits, rows, true).Width() > width)
            --rows;
    };
    // two digits leave a fifth of a column between the days of two cells (four columns on the 128x160 4.0
    // phones, whose bold teens ran together three columns apart), and every day text holds the days of its
    // cells whole, in their middles; a key holds its one digit
    const double apart = sheet.Family() == "zir_v40_128x160" ? 4.0 : 2.0;
    for (const ClipRow* text : texts)
    {
        if (text != &days)
            rows = std::min(rows, text->height);
        const auto cells = CellsOfText(sheet, *text, prefix);
        if (cells.empty())
            fit("8", text->width);
        for (const DayCell& cell : cells)
            fit("28", std::min({cell.width - std::max(apart, cell.width / 5), 2 * (cell.CentreX() - text->x),
                                2 * (text->x + text->width - cell.CentreX())}));
    }
    return std::max(rows, SMALLEST_DAY);
}
} // namespace

bool PixelDays(const ClipSheet& sheet, const std::string& prefix)
{
    // two digits of the face run into the next cell's with fewer than three columns between them
    const MonthGrid* grid = sheet.MonthOf(prefix);
    const auto gap = [&](const ShapeGrid& days) { return grid->column - days.Width(); };
    return grid && gap(RasterLine("28", FaceDayRows(sheet, prefix), true)) < 3 && gap(PixelDigits("28")) >= 3;
}

namespace
{
// The rows of the phone's own digits: the 128x128 phones' stand taller in their rows twice a cell high.
int PixelDigitRows(const ClipSheet& sheet)
{
    return sheet.Family() == "zir_v20_128x128" ? TALL_PIXEL_DIGIT_ROWS : PIXEL_DIGIT_ROWS;
}
} // namespace

int DayRows(const ClipSheet& sheet, const std::string& prefix)
{
    return PixelDays(sheet, prefix) ? PixelDigitRows(sheet) : FaceDayRows(sheet, prefix);
}

bool NamesWeekdaysOverGrid(const ClipSheet& sheet, const std::string& prefix)
{
    // the month's own day text reaches a line above the grid (the 128x160 2.0 phones' grid, whose text is its
    // only clip of day numbers)
    const MonthGrid* grid = sheet.MonthOf(prefix);
    if (!grid)
        return false;
    for (const ClipRow& row : sheet.rows)
        if (sheet.PrefixOf(row) == prefix && HoldsGlyphs(row) && IsDayText(WordsOf(sheet, row)) &&
            !IsOtherMonth(WordsOf(sheet, row)))
        {
            const ClipRow* days = Widest(DayTexts(sheet, prefix, row.screenWidth));
            return days->y + DayRows(sheet, prefix) + 3 <= grid->top;
        }
    return false;
}

TextBlock DayNumbers(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const MonthGrid& grid = GridOf(sheet, row, prefix);
    TextBlock block;
    block.lineHeight = std::min(DayRows(sheet, prefix), row.height);
    block.pixelDigitRows = PixelDays(sheet, prefix) ? PixelDigitRows(sheet) : 0;
    // the bold face's 8 at the rows of the small 4.5 phones' 176x220 grids and of the 270x480 touch phones'
    // month reads as a B; and days as tall as a phone's list lines, which stand in the regular face, read
    // heavier in bold than every other text of the phone (the 240x432 4.9 month's, 18 rows)
    block.bold = (!IsSmall45Sheet(sheet) || row.screenWidth != 176) && sheet.Family() != "S60_5th_360x640" &&
                 block.lineHeight < LARGE_DAY_ROWS;
    const auto cells = CellsOfText(sheet, row, prefix);
    if (cells.empty())
    {
        block.lines.push_back({KeyDay(grid, WordsOf(sheet, row)), row.y + (row.height - block.lineHeight) / 2,
                               row.x, row.width, Align::Centre});
        return block;
    }
    const int above = static_cast<int>(grid.top) - row.y;
    if (NamesWeekdaysOverGrid(sheet, prefix) && row.name == Widest(DayTexts(sheet, prefix, row.screenWidth))->name)
        for (int c = 0; c < 7; ++c)
        {
            const int left = std::max(row.x, static_cast<int>(std::ceil(grid.CellLeft(c))));
            const int right = std::min(row.x + row.width, static_cast<int>(std::floor(grid.CellLeft(c) + grid.column)));
            const std::string name = WeekdayName(c);
            block.lines.push_back({block.pixelDigitRows > 0 ? Alternatives(name).back() : name,
                                   row.y + (above - block.lineHeight) / 2, left, right - left, Align::Centre});
        }
    for (const DayCell& cell : cells)
    {
        // the day stands in the middle of its cell, as much of the cell as the clip holds either side of it
        const double half =
            std::min({cell.width / 2, cell.CentreX() - row.x, row.x + row.width - cell.CentreX()});
        const int left = static_cast<int>(std::ceil(cell.CentreX() - half));
        const int right = static_cast<int>(std::floor(cell.CentreX() + half));
        const int top = std::clamp(static_cast<int>(std::lround(cell.CentreY() - block.lineHeight / 2.0)),
                                   row.y, row.y + row.height - block.lineHeight);
        block.lines.push_back(
            {std::to_string(grid.DayLabel(cell.day)), top, left, right - left, Align::Centre});
    }
    return block;
}

// The rows between the weekdays' names and the grid's first week, where the names' clip reaches below them.
const int NAMES_CLEAR_OF_GRID = 4;

TextBlock WeekdayNames(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    TextBlock block;
    const MonthGrid& grid = GridOf(sheet, row, prefix);
    // A clip that reaches down the column left of the grid holds the weeks' numbers too, each in the middle of
    // its week's row at the names' size; the names keep the band above the grid.
    const bool weeks = row.y + row.height > grid.top && row.x < grid.left;
    block.lineHeight =
        weeks ? std::min(row.height, static_cast<int>(grid.top) - row.y - NAMES_CLEAR_OF_GRID) : row.height;
    if (weeks)
        for (int r = 0; r < grid.Rows(); ++r)
            block.lines.push_back({std::to_string(grid.WeekOf(r)),
                                   static_cast<int>(std::lround(grid.CellTop(r) + (grid.row - block.lineHeight) / 2)),
                                   row.x, static_cast<int>(std::lround(grid.left)) - 2 - row.x, Align::Centre});
    for (int c = 0; c < 7; ++c)
    {
        const double middle = grid.CellLeft(c) + grid.column / 2;
        if (middle < row.x || middle >= row.x + row.width)
            continue;
        const int left = std::max(row.x, static_cast<int>(std::lround(grid.CellLeft(c))));
        const int right =
            std::min(row.x + row.width, static_cast<int>(std::lround(grid.CellLeft(c) + grid.column)));
        block.lines.push_back({WeekdayName(c), row.y, left, right - left, Align::Centre});
    }
    return block;
}
