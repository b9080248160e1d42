/*
 * Reads the tab-separated clip tables of a folder into ClipSheet objects and answers questions
 * about them, such as a clip's prefix or the weeks of a month view. ReadClipSheets sets the order:
 * the sheet list first, then the rows of each listed sheet, and last the links and month views,
 * which are attached to sheets already read. Text passes through ForEachRow, which splits lines
 * and tracks their numbers, and then through parsers that throw ClipDataError with that location.
 * Parsing checks form and number range; whether the tables agree with each other is left mostly to
 * CheckClipSheets.
 */
#include "ClipData.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

namespace fs = std::filesystem;

namespace
{
// These three names are also what the folder scan in ReadClipSheets skips, so a further list file
// must be added there too or it is reported as an unlisted sheet.
const char SHEET_LIST[] = "sheets.tsv";
const char LINK_LIST[] = "links.tsv";
const char MONTH_LIST[] = "calendars.tsv";
// Far beyond any sheet or screen, small enough that nothing downstream overflows or allocates wildly.
const int MAX_NUMBER = 99999;

// Keeps empty fields and returns at least one: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty field. Callers may therefore read the first element without a size test.
std::vector<std::string> SplitOn(const std::string& text, char separator)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;)
    {
        const auto at = text.find(separator, start);
        fields.push_back(text.substr(start, at - start));
        if (at == std::string::npos)
            return fields;
        start = at + 1;
    }
}

// Calls row(fields, where) for every line that is neither blank nor a comment.
template <typename Row> void ForEachRow(const std::string& text, const std::string& origin, Row row)
{
    std::istringstream in(text);
    std::string line;
    DataLocation where{origin, 0};
    while (std::getline(in, line))
    {
        // Counted before blank lines and comments are skipped, so the number in an error message
        // matches the line in an editor.
        ++where.line;
        // Files are read in binary mode, so a Windows line ending leaves its carriage return here.
        // Left in place, it would become part of the last column and keep blank lines from being
        // skipped.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        row(SplitOn(line, '\t'), where);
    }
}

// Runs before the parsers index their columns. A trailing tab counts as one more, empty column, so
// it is an error too.
void NeedFields(const std::vector<std::string>& fields, size_t count, const DataLocation& where)
{
    if (fields.size() != count)
        throw ClipDataError(where, "expected " + std::to_string(count) + " tab-separated columns, found " +
                                       std::to_string(fields.size()));
}

// Takes plain digits only, with no sign, blank or point; parsers that allow those take them off
// first. Leading zeros pass, so "007" is 7.
int Number(const std::string& text, const char* what, const DataLocation& where)
{
    // The length limit keeps std::stoi within the range of int, so it cannot throw an exception of
    // its own that lacks the file and line.
    const bool digits =
        !text.empty() && text.size() <= 5 &&
        std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::stoi(text) > MAX_NUMBER)
        throw ClipDataError(where, std::string(what) + " '" + text + "' is not a number from 0 to " +
                                       std::to_string(MAX_NUMBER));
    return std::stoi(text);
}

// The location is the one to blame when the file cannot be opened; for a sheet's own file that is
// its line in the sheet list.
std::string ReadText(const std::string& path, const DataLocation& where)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ClipDataError(where, "cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ClipKind KindOf(const std::string& sheet, const DataLocation& where)
{
    // Sheet names become file names, resource names and parts of C++ identifiers.
    const bool word =
        !sheet.empty() &&
        std::all_of(sheet.begin(), sheet.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    if (!word)
        throw ClipDataError(where, "sheet name '" + sheet + "' is not letters, digits and underscores");
    // The kind comes from whole words between underscores: "ARVAST_masks" is a mask sheet, while
    // in "ARVAST_bitmasks" neither word is found and the name is rejected.
    const auto words = SplitOn(sheet, '_');
    const bool images = std::count(words.begin(), words.end(), "images") > 0;
    const bool masks = std::count(words.begin(), words.end(), "masks") > 0;
    if (images == masks)
        throw ClipDataError(where,
                            "sheet '" + sheet + "' must carry exactly one of the words images and masks");
    return images ? ClipKind::Image : ClipKind::Mask;
}

// "240x320" gives 240 and 320; "240" and "240x320x2" both fail on the number of parts. Zero passes
// here.
std::pair<int, int> ParseSize(const std::string& text, const char* what, const DataLocation& where)
{
    const auto size = SplitOn(text, 'x');
    if (size.size() != 2)
        throw ClipDataError(where, std::string(what) + " '" + text + "' is not WIDTHxHEIGHT");
    return {Number(size[0], what, where), Number(size[1], what, where)};
}

// From "240x320:12,320x240,pictures:5:3" come three entries: a screen that must have 12 rows, a
// screen whose row count keeps its default, and 5 rows cut from pictures of 3 different sizes.
std::vector<ScreenCount> ParseScreens(const std::string& text, const DataLocation& where)
{
    std::vector<ScreenCount> screens;
    for (const std::string& item : SplitOn(text, ','))
    {
        const auto parts = SplitOn(item, ':');
        ScreenCount screen;
        if (parts[0] == "pictures")
        {
            if (parts.size() != 3)
                throw ClipDataError(where, "screen '" + item + "' is not pictures:ROWS:SIZES");
            screen.pictures = true;
            screen.rows = Number(parts[1], "picture row count", where);
            screen.sizes = Number(parts[2], "picture size count", where);
            screens.push_back(screen);
            continue;
        }
        if (parts.size() > 2)
            throw ClipDataError(where, "screen '" + item + "' is not WIDTHxHEIGHT or WIDTHxHEIGHT:ROWS");
        std::tie(screen.width, screen.height) = ParseSize(parts[0], "screen size", where);
        if (parts.size() == 2)
            screen.rows = Number(parts[1], "screen row count", where);
        screens.push_back(screen);
    }
    return screens;
}

ClipSheet ParseSheetLine(const std::vector<std::string>& fields, const DataLocation& where)
{
    NeedFields(fields, 8, where);
    ClipSheet sheet;
    sheet.name = fields[0];
    sheet.where = where;
    sheet.kind = KindOf(sheet.name, where);
    sheet.expectedRows = Number(fields[1], "row count", where);
    std::tie(sheet.width, sheet.height) = ParseSize(fields[2], "sheet size", where);
    // The column holds one of two packing rules: "k=3" packs into 3 columns, a plain number gives
    // a column height. CheckPacking picks the packer by columnCount being above 0, which is why
    // "k=0" is refused.
    if (fields[3].compare(0, 2, "k=") == 0)
    {
        sheet.columnCount = Number(fields[3].substr(2), "column count", where);
        if (sheet.columnCount < 1)
            throw ClipDataError(where, "column count '" + fields[3] + "' is not at least 1");
    }
    else
        sheet.columnHeight = Number(fields[3], "column height", where);
    // Only split here; whether each prefix is a proper word is tested later by CheckPrefixes.
    sheet.prefixes = SplitOn(fields[4], ',');
    sheet.screens = ParseScreens(fields[5], where);
    if (fields[6] != "tight" && fields[6] != "-")
        throw ClipDataError(where, "boxes '" + fields[6] + "' is neither 'tight' nor '-'");
    sheet.tightBoxes = fields[6] == "tight";
    sheet.provenance = fields[7];
    return sheet;
}

// The rule fixes how many values must follow: four for box, one for centre and across, none for
// inside and shadow, where the column holds "-".
ClipLink ParseLinkLine(const std::vector<std::string>& fields, const DataLocation& where)
{
    NeedFields(fields, 5, where);
    ClipLink link;
    link.clip = fields[0];
    link.where = where;
    const std::string& rule = fields[1];
    size_t values = 0;
    if (rule == "box")
    {
        link.rule = LinkRule::Box;
        values = 4;
    }
    else if (rule == "inside")
        link.rule = LinkRule::Inside;
    else if (rule == "centre")
    {
        link.rule = LinkRule::Centre;
        values = 1;
    }
    else if (rule == "across")
    {
        link.rule = LinkRule::Across;
        values = 1;
    }
    else if (rule == "shadow")
        link.rule = LinkRule::Shadow;
    else
        throw ClipDataError(where, "link rule '" + rule + "' is not box, inside, centre, across or shadow");
    const std::string valueText = fields[2] == "-" ? std::string() : fields[2];
    // For a box, "-2 0 * 3" gives -2 for the left edge, 0 for the top, ANY for the right and 3 for
    // the bottom.
    for (const std::string& value : valueText.empty() ? std::vector<std::string>() : SplitOn(valueText, ' '))
    {
        if (value == "*")
        {
            link.values.push_back(ClipLink::ANY);
            continue;
        }
        // Number refuses signs, so the minus is taken off first and put back on the result.
        const bool negative = !value.empty() && value[0] == '-';
        const int number = Number(negative ? value.substr(1) : value, "link value", where);
        link.values.push_back(negative ? -number : number);
    }
    // CheckLink indexes the values by rule without looking at their number, so a wrong count has
    // to stop here.
    if (link.values.size() != values)
        throw ClipDataError(where, "link rule '" + rule + "' takes " + std::to_string(values) + " values");
    link.partners = SplitOn(fields[3], ' ');
    link.provenance = fields[4];
    return link;
}

void ReadLinks(const std::string& folder, std::vector<ClipSheet>& sheets)
{
    const std::string path = (fs::path(folder) / LINK_LIST).string();
    // The link list is optional; without it the sheets simply have no links.
    if (!fs::is_regular_file(path))
        return;
    ForEachRow(ReadText(path, {path, 0}), path,
               [&](const std::vector<std::string>& fields, const DataLocation& where)
               {
                   ClipLink link = ParseLinkLine(fields, where);
                   // The clip is searched in the sheets' rows, so these must be loaded before this
                   // function runs. The link goes to the first sheet that has the clip.
                   const auto sheet = std::find_if(sheets.begin(), sheets.end(),
                                                   [&](const ClipSheet& s) { return s.Find(link.clip); });
                   if (sheet == sheets.end())
                       throw ClipDataError(where, "no sheet has the clip '" + link.clip + "'");
                   sheet->links.push_back(std::move(link));
               });
}
// A pixel position or distance: a number with at most one decimal after the point ("26.5").
double Position(const std::string& text, const char* what, const DataLocation& where)
{
    const auto point = text.find('.');
    if (point == std::string::npos)
        return Number(text, what, where);
    if (text.size() != point + 2)
        throw ClipDataError(where,
                            std::string(what) + " '" + text + "' is not a number with one decimal at most");
    // "26.5" becomes 26 + 5 / 10.0. Both parts must be numbers, so ".5" is refused for its empty
    // whole part.
    return Number(text.substr(0, point), what, where) + Number(text.substr(point + 1), what, where) / 10.0;
}

// Needs the sheets' prefixes but not their rows. Like the link list, the file may be absent.
void ReadMonths(const std::string& folder, std::vector<ClipSheet>& sheets)
{
    const std::string path = (fs::path(folder) / MONTH_LIST).string();
    if (!fs::is_regular_file(path))
        return;
    std::set<std::string> prefixes;
    ForEachRow(ReadText(path, {path, 0}), path,
               [&](const std::vector<std::string>& fields, const DataLocation& where)
               {
                   NeedFields(fields, 7, where);
                   MonthGrid grid;
                   grid.prefix = fields[0];
                   grid.left = Position(fields[1], "left", where);
                   grid.top = Position(fields[2], "top", where);
                   grid.column = Position(fields[3], "column", where);
                   grid.row = Position(fields[4], "row", where);
                   grid.first = Number(fields[5], "first", where);
                   grid.provenance = fields[6];
                   grid.where = where;
                   // The limit on the first day's column matters beyond layout: MonthGrid::Year
                   // steps back until a weekday equals it, and a value above 6 would never be met.
                   if (grid.column < 1 || grid.row < 1 || grid.first > 6)
                       throw ClipDataError(where,
                                           "a month view needs columns and rows a pixel apart at least and "
                                           "its first day in a column from 0 to 6");
                   // MonthOf returns the first match for a prefix, so a second entry would go
                   // unnoticed if it were let in.
                   if (!prefixes.insert(grid.prefix).second)
                       throw ClipDataError(where, "the month view of '" + grid.prefix + "' is listed twice");
                   bool found = false;
                   for (ClipSheet& sheet : sheets)
                       if (std::count(sheet.prefixes.begin(), sheet.prefixes.end(), grid.prefix))
                       {
                           // Each sheet that lists the prefix gets its own copy, so image and mask
                           // sheets of a family can both answer MonthOf.
                           sheet.months.push_back(grid);
                           found = true;
                       }
                   if (!found)
                       throw ClipDataError(where, "no sheet has the prefix '" + grid.prefix + "'");
               });
}
} // namespace

std::string DataLocation::Text() const
{
    return line > 0 ? file + ":" + std::to_string(line) : file;
}

ClipDataError::ClipDataError(const DataLocation& where, const std::string& what)
    : std::runtime_error(where.Text() + ": " + what)
{
}

// Cuts the name before the word for its kind, together with anything behind it: a mask sheet
// "ARVAST_masks" belongs to the family "ARVAST".
std::string ClipSheet::Family() const
{
    const std::string word = kind == ClipKind::Image ? "_images" : "_masks";
    return name.substr(0, name.find(word));
}

// Returns 0 for Monday to 6 for Sunday. For 1 March 2021 the day count is 738155; with 2 added it
// divides evenly by 7, giving 0, a Monday.
int Weekday(int year, int month, int day)
{
    // days since 1 March of year 0, the leap day last in each year
    const int y = month <= 2 ? year - 1 : year;
    // March becomes month 0 and February month 11 of the year before, so a leap day never shifts
    // the start of a later month in the same counted year.
    const int m = month <= 2 ? month + 9 : month - 3;
    // The term (153 * m + 2) / 5 is the number of days before month m: 0 for March, 31 for April,
    // 61 for May.
    const long days = 365L * y + y / 4 - y / 100 + y / 400 + (153 * m + 2) / 5 + day - 1;
    // 1 March of year 0 was a Wednesday
    return static_cast<int>((days + 2) % 7);
}

// Finds the latest year, no later than LATEST_YEAR, whose 1 March falls in the column of the
// grid's first day. The weekday moves by one or two days from year to year, so a column from 0 to
// 6 is soon met.
int MonthGrid::Year() const
{
    int year = LATEST_YEAR;
    while (Weekday(year, 3, 1) != first)
        --year;
    return year;
}

// The length of February in the year found by Year: 28 for 2021, 29 for 2024.
int MonthGrid::DaysBefore() const
{
    const int year = Year();
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
}

int MonthGrid::WeekOf(int r) const
{
    // the row's Thursday decides: its day of the year, counted from 1 January
    const int thursday = 31 + DaysBefore() + DayAt(r, 3);
    return (thursday - 1) / 7 + 1;
}

// Turns a cell's running day into the number shown. With 28 days in the month before, 0 becomes 28
// and -1 becomes 27; the day after DAYS becomes 1.
int MonthGrid::DayLabel(int day) const
{
    return day < 1 ? day + DaysBefore() : day > DAYS ? day - DAYS : day;
}

// Null when the prefix has no month view. The pointer leads into this sheet's list and lasts only
// until that list changes.
const MonthGrid* ClipSheet::MonthOf(const std::string& prefix) const
{
    const auto it =
        std::find_if(months.begin(), months.end(), [&](const MonthGrid& m) { return m.prefix == prefix; });
    return it == months.end() ? nullptr : &*it;
}

// A linear search that returns null when no row has the name; the pointer is valid as long as the
// rows are not changed.
const ClipRow* ClipSheet::Find(const std::string& clip) const
{
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const ClipRow& r) { return r.name == clip; });
    return it == rows.end() ? nullptr : &*it;
}

// The name must go on behind the underscore: with the prefix "abc", "abc_d" matches, while "abc_"
// and "abcd" do not. An empty result means no prefix fits.
std::string ClipSheet::PrefixOf(const ClipRow& row) const
{
    for (const std::string& prefix : prefixes)
        if (row.name.size() > prefix.size() + 1 && row.name.compare(0, prefix.size(), prefix) == 0 &&
            row.name[prefix.size()] == '_')
            return prefix;
    return {};
}

// Checks only that the columns are there and are numbers; a clip without area or outside its
// screen passes here and is caught by CheckRow.
std::vector<ClipRow> ParseClipRows(const std::string& text, const std::string& origin)
{
    std::vector<ClipRow> rows;
    ForEachRow(text, origin,
               [&](const std::vector<std::string>& fields, const DataLocation& where)
               {
                   NeedFields(fields, 10, where);
                   ClipRow row;
                   row.name = fields[0];
                   row.sheetX = Number(fields[1], "sheetX", where);
                   row.sheetY = Number(fields[2], "sheetY", where);
                   row.screenWidth = Number(fields[3], "screenW", where);
                   row.screenHeight = Number(fields[4], "screenH", where);
                   row.x = Number(fields[5], "x", where);
                   row.y = Number(fields[6], "y", where);
                   row.width = Number(fields[7], "w", where);
                   row.height = Number(fields[8], "h", where);
                   row.provenance = fields[9];
                   row.where = where;
                   rows.push_back(row);
               });
    return rows;
}

// The sheets come back in the order of the list. They are not yet checked against each other, so a
// caller that builds on them should run CheckClipSheets first.
std::vector<ClipSheet> ReadClipSheets(const std::string& folder)
{
    const std::string listPath = (fs::path(folder) / SHEET_LIST).string();
    std::vector<ClipSheet> sheets;
    std::set<std::string> listed;
    ForEachRow(ReadText(listPath, {listPath, 0}), listPath,
               [&](const std::vector<std::string>& fields, const DataLocation& where)
               {
                   ClipSheet sheet = ParseSheetLine(fields, where);
                   // Besides catching duplicates, this set tells the folder scan below which files
                   // are expected.
                   if (!listed.insert(sheet.name).second)
                       throw ClipDataError(where, "sheet '" + sheet.name + "' is listed twice");
                   sheets.push_back(std::move(sheet));
               });
    for (ClipSheet& sheet : sheets)
    {
        const std::string path = (fs::path(folder) / (sheet.name + ".tsv")).string();
        if (!fs::is_regular_file(path))
            throw ClipDataError(sheet.where, "the sheet's file " + path + " is missing");
        sheet.rows = ParseClipRows(ReadText(path, sheet.where), path);
    }
    // Looks the other way round, from files to list, so a table that was added to the folder but
    // forgotten in the list is an error instead of being left out silently. Subfolders are not
    // searched.
    for (const auto& file : fs::directory_iterator(folder))
    {
        const fs::path path = file.path();
        if (path.extension() == ".tsv" && path.filename() != SHEET_LIST && path.filename() != LINK_LIST &&
            path.filename() != MONTH_LIST && !listed.count(path.stem().string()))
            throw ClipDataError({path.string(), 0}, "this sheet is not listed in " + listPath);
    }
    // Must stay behind the loop that loads the rows: links find their sheet by clip name and would
    // match nothing before that.
    ReadLinks(folder, sheets);
    ReadMonths(folder, sheets);
    return sheets;
}

// Null when no sheet has the name; the pointer leads into the caller's vector and must not outlive
// it.
const ClipSheet* FindSheet(const std::vector<ClipSheet>& sheets, const std::string& name)
{
    const auto it =
        std::find_if(sheets.begin(), sheets.end(), [&](const ClipSheet& s) { return s.name == name; });
    return it == sheets.end() ? nullptr : &*it;
}
