// The month view: day numbers in a grid laid out by the widest day text; the weekend columns and the
// highlighted days beside it continue the same weeks, and the last days of the month before lead its first
// row.
#include <algorithm>
#include <cmath>

#include "SampleText.h"
#include "TextPlan.h"

namespace
{
struct MonthGrid
{
    const ClipRow* days = nullptr;
    int line = 0;      // rows of a day number
    int cellWidth = 0; // the columns two digits and a gap take
    int columns = 0;   // of the grid's own text
    double columnPitch = 0;
    int rowPitch = 0;
    int rows = 0;
    int week = 0; // columns of a week: those of the grid and of the texts beside it
    int lead = 0; // cells of the first row that the month before holds

    int ColumnAt(double centre) const
    {
        return static_cast<int>(std::lround((centre - days->x - columnPitch / 2) / columnPitch));
    }
    int Top(int r) const { return days->y + r * rowPitch; }
    std::string Day(int r, int c) const { return std::to_string(((r * week + c - lead) % 31 + 31) % 31 + 1); }
    // A text that lies inside the grid's columns: its cells are the grid's own
    bool Inside(const ClipRow& row) const
    {
        return &row != days && row.x >= days->x && row.x + row.width <= days->x + days->width;
    }
};

std::vector<const ClipRow*> DayTexts(const ClipSheet& sheet, const std::string& prefix)
{
    std::vector<const ClipRow*> texts;
    for (const ClipRow& row : sheet.rows)
    {
        if (sheet.PrefixOf(row) != prefix)
            continue;
        const auto words = ElementWords(row.Element(prefix));
        if (IsDayText(words))
            texts.push_back(&row);
    }
    return texts;
}

// The columns of a text's cells: the grid's own columns (those whose middle a text inside the grid spans),
// else several where two digits fit more than once, else one.
std::vector<double> CellCentres(const MonthGrid& grid, const ClipRow& row)
{
    std::vector<double> centres;
    if (grid.Inside(row) && row.height < 2 * grid.line)
    {
        for (int c = 0; c < grid.columns; ++c)
            if (const double centre = grid.days->x + (c + 0.5) * grid.columnPitch;
                centre >= row.x && centre < row.x + row.width)
                centres.push_back(centre);
        if (!centres.empty())
            return centres;
    }
    const int cells =
        &row == grid.days && grid.columns > 0 ? grid.columns : std::max(1, (row.width + 2) / grid.cellWidth);
    for (int k = 0; k < cells; ++k)
        centres.push_back(row.x + (k + 0.5) * row.width / cells);
    return centres;
}

MonthGrid GridOf(const ClipSheet& sheet, const std::string& prefix)
{
    const auto texts = DayTexts(sheet, prefix);
    MonthGrid grid;
    grid.days = *std::max_element(texts.begin(), texts.end(),
                                  [](const ClipRow* a, const ClipRow* b) { return a->width < b->width; });
    const ClipRow& days = *grid.days;
    const Neighbours n = FindNeighbours(sheet, days, prefix, ScreenOf(ElementWords(days.Element(prefix))));
    grid.line = std::min(n.lineHeight, days.height);
    // A grid with no day texts beside it holds whole weeks: seven days to a row (smaller digits where
    // seven would not fit), six weeks at most.
    const bool wholeWeeks = std::none_of(texts.begin(), texts.end(),
                                         [&](const ClipRow* t) { return t->x >= days.x + days.width; });
    if (wholeWeeks)
        grid.line = std::min(grid.line, std::max(7, (days.width + 2) / 7 - 5));
    grid.cellWidth = grid.line + 5;
    const int most = wholeWeeks ? 7 : days.width;
    const int columns = std::clamp((days.width + 2) / grid.cellWidth, 1, most);
    grid.columnPitch = static_cast<double>(days.width) / columns;
    grid.rows = std::clamp((days.height + 2) / (grid.line + 2), 1, wholeWeeks ? 6 : days.height);
    grid.rowPitch = grid.rows > 1 ? (days.height - grid.line) / (grid.rows - 1) : 0;
    grid.week = columns;
    grid.columns = columns;
    for (const ClipRow* text : texts)
        for (double centre : CellCentres(grid, *text))
        {
            grid.week = std::max(grid.week, grid.ColumnAt(centre) + 1);
            // the month before's days in the first row, left of the first day
            if (HasWord(ElementWords(text->Element(prefix)), "notcurrentmonth") && grid.Inside(*text) &&
                text->y < grid.Top(0) + grid.line && grid.Top(0) < text->y + text->height)
                grid.lead = std::max(grid.lead, grid.ColumnAt(centre) + 1);
        }
    return grid;
}
} // namespace

TextBlock DayNumbers(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const MonthGrid grid = GridOf(sheet, prefix);
    TextBlock block;
    const auto centres = CellCentres(grid, row);
    const bool inside = grid.Inside(row) && row.height < 2 * grid.line;
    const int cellWidth =
        inside ? grid.days->width / grid.columns : row.width / static_cast<int>(centres.size());
    // A single cell holds the day of its place in the grid, at its own height.
    if (centres.size() == 1 && row.height < 2 * grid.line)
    {
        block.lineHeight = row.height;
        const int r =
            grid.rowPitch > 0 ? std::max(0, (row.y + row.height / 2 - grid.days->y) / grid.rowPitch) : 0;
        block.lines.push_back(
            {grid.Day(r, grid.ColumnAt(centres.front())), row.y, row.x, row.width, Align::Centre});
        return block;
    }
    block.lineHeight = grid.line;
    for (int r = 0; r < grid.rows; ++r)
    {
        const int top = grid.Top(r);
        if (top < row.y || top + grid.line > row.y + row.height)
            continue;
        for (size_t k = 0; k < centres.size(); ++k)
        {
            const int left = inside ? grid.days->x + grid.ColumnAt(centres[k]) * cellWidth
                                    : row.x + static_cast<int>(k) * cellWidth;
            const bool held =
                std::any_of(sheet.rows.begin(), sheet.rows.end(),
                            [&](const ClipRow& other)
                            {
                                // a highlighted day over this cell
                                return &other != &row && sheet.PrefixOf(other) == prefix &&
                                       other.height < row.height &&
                                       IsListText(ElementWords(other.Element(prefix))) &&
                                       IsCalendar(ElementWords(other.Element(prefix)).front()) &&
                                       other.x < left + cellWidth && left < other.x + other.width &&
                                       other.y < top + grid.line && top < other.y + other.height;
                            });
            if (!held)
                block.lines.push_back(
                    {grid.Day(r, grid.ColumnAt(centres[k])), top, left, cellWidth - 2, Align::Right});
        }
    }
    return block;
}
