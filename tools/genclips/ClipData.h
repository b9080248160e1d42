#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// The clip tables as their data files hold them: one file per sprite sheet, "<sheet>.tsv", with one clip
// per row in registration order, and "sheets.tsv", which lists the sheets in registration order with
// what is known of each. Both are tab-separated; blank lines and lines starting with '#' are skipped.
//
//   sheets.tsv:    sheet  rows  WIDTHxHEIGHT  column  prefixes  screens  boxes  provenance
//   <sheet>.tsv:   name  sheetX  sheetY  screenW  screenH  x  y  w  h  provenance
//   links.tsv:     clip  rule  values  partners  provenance
//   calendars.tsv: prefix  left  top  column  row  first  provenance
//
// The prefixes are the family's prefix words, comma-separated: every clip name of the sheet is one of
// them, an underscore and an element. The column is the packer's rule (see SheetPacker.h): a column
// height, or "k=N" for N columns of a table in the order of width and name. The screens are the screen
// sizes the rows belong to, comma-separated, each with its row count where the sheet has several
// ("128x160:169,80x101:5"); "pictures:ROWS:SIZES" takes the rows of no listed size, each cut from a picture
// of its own (a skin element) whose size is its canvas, and says how many there are in how many sizes. Boxes
// is "tight" where every clip is the bounding box of its picture, else "-". links.tsv ties rectangles to
// others of their sheet (see ClipLink); calendars.tsv lays out the month view of the families that have one
// (see MonthGrid).

// Where a datum stands: file and line (1-based; 0 for the file as a whole).
struct DataLocation
{
    std::string file;
    int line = 0;

    std::string Text() const;
};

// Data that cannot be used; the message starts with "file:line: ".
class ClipDataError : public std::runtime_error
{
public:
    ClipDataError(const DataLocation& where, const std::string& what);
};

struct ClipRow
{
    std::string name;
    int sheetX = 0;
    int sheetY = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string provenance;
    DataLocation where;

    // The name without its prefix word and underscore.
    std::string Element(const std::string& prefix) const { return name.substr(prefix.size() + 1); }
};

// A rule that ties a clip's rectangle to the rectangles of other clips of its sheet (the partners):
//   box L T R B    the rectangle is the bounding box of the partners with its left, top, right and bottom
//                  edges moved by L, T, R and B pixels (a shadow one pixel right and down: 1 1 1 1; a frame
//                  one pixel larger on every side: -1 -1 1 1); an edge given as "*" is not tied
//   inside -       the rectangle lies within the bounding box of the partners
//   centre N       the rectangle's middle lies within N half pixels of the partners' middle, across
//   across D       the rectangle has the size of its partner and lies D rows below it, in any column
//   shadow -       the clip is drawn as the shadow of its partners (they moved one pixel right and down, less
//                  their own pixels), which lies within the rectangle (for a rectangle larger than it shows)
enum class LinkRule
{
    Box,
    Inside,
    Centre,
    Across,
    Shadow,
};

struct ClipLink
{
    static constexpr int ANY = -100000; // an edge of a box rule that is not tied

    std::string clip;
    LinkRule rule = LinkRule::Box;
    std::vector<int> values;
    std::vector<std::string> partners;
    std::string provenance;
    DataLocation where;
};

// The month view of the family whose clips carry the prefix word: seven columns of day cells, the first
// cell's top left corner at (left, top), `column` pixels from one column to the next and `row` from one week
// to the next (fractions allowed), the month's first day in column `first` (0 to 6). A month has 31 days;
// its weeks are as many rows as they take. The day texts, highlights, meeting marks and grid pictures of the
// view stand in these cells.
struct MonthGrid
{
    static constexpr int DAYS = 31;

    std::string prefix;
    double left = 0;
    double top = 0;
    double column = 0;
    double row = 0;
    int first = 0;
    std::string provenance;
    DataLocation where;

    int Rows() const { return (first + DAYS + 6) / 7; }
    double CellLeft(int c) const { return left + c * column; }
    double CellTop(int r) const { return top + r * row; }
    // The day of the month in that cell: 1 to DAYS, below 1 for the month before, above DAYS for the next.
    int DayAt(int r, int c) const { return r * 7 + c - first + 1; }
    // The month shown is a March: that of the latest year up to LATEST_YEAR whose 1 March falls in column
    // `first` (a Monday in column 0).
    static constexpr int LATEST_YEAR = 2024;
    int Year() const;
    // The days of the February before it, whose last days lead the first week.
    int DaysBefore() const;
    // The number of the week (Monday to Sunday, the year's first week the one with its first Thursday) that
    // row r shows.
    int WeekOf(int r) const;
    // The label of a day of the grid (DayAt): the month before and the next count their own days.
    int DayLabel(int day) const;
};

// The weekday of a date, 0 for Monday to 6 for Sunday.
int Weekday(int year, int month, int day);

// A screen size of a sheet's rows with their count, or (pictures) the rows cut from pictures of their own,
// each its own canvas, with their count and the number of distinct canvas sizes among them.
struct ScreenCount
{
    int width = 0;
    int height = 0;
    int rows = -1; // -1: not stated (the sheet's only screen)
    bool pictures = false;
    int sizes = 0; // pictures: distinct canvas sizes
};

enum class ClipKind
{
    Mask = 0,
    Image = 1,
};

struct ClipSheet
{
    std::string name; // also the name of its picture among the embedded resources
    ClipKind kind = ClipKind::Mask;
    int expectedRows = 0;
    int width = 0;
    int height = 0;
    int columnHeight = 0; // packed by column height when columnCount is 0
    int columnCount = 0;  // packed by column count, rows in the order of width and name
    std::vector<std::string> prefixes;
    std::vector<ScreenCount> screens;
    // Every clip's rectangle is the bounding box of its picture: the pictures reach all four edges.
    bool tightBoxes = false;
    std::string provenance;
    DataLocation where; // its row in sheets.tsv
    std::vector<ClipRow> rows;
    std::vector<ClipLink> links;   // the rules whose clip is one of this sheet's
    std::vector<MonthGrid> months; // the month views of its prefixes

    // The month view of the clips of that prefix, or null.
    const MonthGrid* MonthOf(const std::string& prefix) const;

    // The row of that clip name, or null.
    const ClipRow* Find(const std::string& name) const;

    // The sheet name up to its kind word: the screen family, e.g. "zir_v30_128x160".
    std::string Family() const;
    // The prefix word the row's name starts with; empty when it starts with none of the sheet's.
    std::string PrefixOf(const ClipRow& row) const;
};

// Reads sheets.tsv, every sheet file it lists, links.tsv and calendars.tsv (when present) from the folder.
// Throws ClipDataError for a line that does not have the columns and numbers of its file, a sheet name that
// is not letters, digits and underscores or has no kind word ("images" or "masks"), a sheet listed twice or
// whose file is missing, a ".tsv" file that sheets.tsv does not list, a link whose clip no sheet has, and a
// month view whose prefix no sheet has, that is listed twice or whose numbers are out of range.
std::vector<ClipSheet> ReadClipSheets(const std::string& folder);
// The same for one sheet file's text; used by ReadClipSheets and by tests.
std::vector<ClipRow> ParseClipRows(const std::string& text, const std::string& origin);

// The sheet of that name, or null.
const ClipSheet* FindSheet(const std::vector<ClipSheet>& sheets, const std::string& name);
