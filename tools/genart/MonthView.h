#pragma once

// The cells of a family's month view (calendars.tsv) and which of the view's clips stands in each: the day
// texts, their highlights and meeting marks (mask sheets), and the grid and cell pictures (image sheets).
#include <string>
#include <vector>

#include "ClipData.h"

struct DayCell
{
    int row = 0;
    int column = 0;
    int day = 0; // of the month; below 1 the month before, above MonthGrid::DAYS the next
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double CentreX() const { return left + width / 2; }
    double CentreY() const { return top + height / 2; }
    bool CentreIn(const ClipRow& row) const;
};

// The name of the weekday of a column (0 for Monday), its short form after a "|": "Mo|M".
std::string WeekdayName(int column);

// A word the month view's own art sets beside its grid, in the bold face: its glyphs' top left corner.
struct GridWord
{
    std::string text;
    int x = 0;
    int y = 0;
    int rows = 0;
};
// The weekdays' names in the band of the header above the grid (its top row `top`), each over its column;
// none where the band is too low for them.
std::vector<GridWord> WeekdayWords(const MonthGrid& grid, int top);
// The weeks' numbers in the column left of the grid, each in the middle of its week's row.
std::vector<GridWord> WeekNumberWords(const MonthGrid& grid);

// Every cell of the view's weeks, row by row.
std::vector<DayCell> MonthCells(const MonthGrid& grid);

// A day text of the month before or after ("notcurrentmonth", "inactive"), not of the month shown.
bool IsOtherMonth(const std::vector<std::string>& words);

// The cells whose days a day text of the sheet draws: those of its month (or of the months beside it) whose
// middles it holds, but for the cells a smaller day text holds (a highlighted day, a weekend's days).
std::vector<DayCell> CellsOfText(const ClipSheet& sheet, const ClipRow& text, const std::string& prefix);

// The cells of the view that a highlight or mark clip stands over: those whose middles it holds and whose day
// a day text other than the month's own grid draws (the highlighted day), or, for `grid` false, those the
// grid draws (the days a meeting mark marks).
std::vector<DayCell> MarkedCells(const ClipSheet& sheet, const ClipRow& clip, const std::string& prefix,
                                 bool grid);

// Whether the view's days are drawn in the phone's own small digits (PixelDigits), its cells too narrow for
// two digits of the face with room between them.
bool PixelDays(const ClipSheet& sheet, const std::string& prefix);

// The rows every day number of the view is drawn at: one size for all, as large as the list lines of its
// screen where the cells and every day text leave room for two digits.
int DayRows(const ClipSheet& sheet, const std::string& prefix);

// Whether the month's day text names the weekdays over the grid's columns, in a line it holds above the first
// week.
bool NamesWeekdaysOverGrid(const ClipSheet& sheet, const std::string& prefix);
