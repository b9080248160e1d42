#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// The clip tables as their data files hold them: one file per sprite sheet, "<sheet>.tsv", with one clip
// per row in registration order, and "sheets.tsv", which lists the sheets in registration order with
// what is known of each. Both are tab-separated; blank lines and lines starting with '#' are skipped.
//
//   sheets.tsv:    sheet  rows  WIDTHxHEIGHT  column-height  prefixes  provenance
//   <sheet>.tsv:   name  sheetX  sheetY  screenW  screenH  x  y  w  h  provenance
//
// The prefixes are the family's prefix words, comma-separated: every clip name of the sheet is one of
// them, an underscore and an element. The column height is the packer's (see SheetPacker.h).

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
    int columnHeight = 0;
    std::vector<std::string> prefixes;
    std::string provenance;
    DataLocation where; // its row in sheets.tsv
    std::vector<ClipRow> rows;

    // The sheet name up to its kind word: the screen family, e.g. "zir_v30_128x160".
    std::string Family() const;
    // The prefix word the row's name starts with; empty when it starts with none of the sheet's.
    std::string PrefixOf(const ClipRow& row) const;
};

// Reads sheets.tsv and every sheet file it lists from the folder. Throws ClipDataError for a line that
// does not have the columns and numbers of its file, a sheet name that is not letters, digits and
// underscores or has no kind word ("images" or "masks"), a sheet listed twice or whose file is missing,
// and a ".tsv" file that sheets.tsv does not list.
std::vector<ClipSheet> ReadClipSheets(const std::string& folder);
// The same for one sheet file's text; used by ReadClipSheets and by tests.
std::vector<ClipRow> ParseClipRows(const std::string& text, const std::string& origin);

// The sheet of that name, or null.
const ClipSheet* FindSheet(const std::vector<ClipSheet>& sheets, const std::string& name);
