// Reads the phone database's text files into a Database.
#include "PhoneData.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <tuple>

namespace
{
// Keeps empty cells, also at the end: a line with two tabs in a row yields an empty cell between
// them. The result has at least one cell, which is why row handlers may read the first cell
// without a check.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> out;
    std::string::size_type start = 0;
    for (;;)
    {
        const auto tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return out;
        start = tab + 1;
    }
}

// Runs of blanks count as one separator and blank text gives an empty list, unlike SplitTabs,
// where an empty cell is kept.
std::vector<std::string> SplitSpaces(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string word;
    while (in >> word)
        out.push_back(word);
    return out;
}

// Calls row(cells, loc) for every line that is neither empty nor a comment.
template <typename F> void ForEachRow(const std::string& path, F row)
{
    std::ifstream in(path);
    // Row 0 stands for the file as a whole, since counted rows start at 1.
    if (!in)
        throw DataError(Loc{path, 0}, "cannot read the file");
    std::string line;
    Loc loc{path, 0};
    while (std::getline(in, line))
    {
        // Counted before blank lines and comments are skipped, so the number in an error message
        // is the one an editor shows.
        ++loc.line;
        // Takes off the carriage return of a file with Windows line ends, which would otherwise
        // stick to the last cell and spoil a number or a comparison with a dash.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        row(SplitTabs(line), loc);
    }
}

// Empty parts in the middle are kept, but one after a final separator is not: "3,,4" gives three
// parts and "3," gives one. Empty text gives no parts at all.
std::vector<std::string> SplitOn(const std::string& text, char separator)
{
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        out.push_back(part);
    return out;
}

// As ForEachRow, for a file whose first row names its columns.
template <typename F> void ForEachRowAfterHeader(const std::string& path, F row)
{
    // The header is the first row that ForEachRow passes on, so comments and blank lines may stand
    // above it. Its column names are not looked at; the columns are read by position.
    bool header = true;
    ForEachRow(path,
               [&](const std::vector<std::string>& cells, const Loc& loc)
               {
                   if (header)
                       header = false;
                   else
                       row(cells, loc);
               });
}

// Checks for a minimum only; further cells are accepted. Handlers call it before they index beyond
// the first cell, and some call it again once the row type shows that more are needed.
void NeedCells(const std::vector<std::string>& cells, size_t n, const Loc& loc)
{
    if (cells.size() < n)
        throw DataError(loc,
                        "expected " + std::to_string(n) + " columns, found " + std::to_string(cells.size()));
}
} // namespace

// Base 0 lets the text choose its notation: 0x10 is 16, and a leading zero means octal, so 010 is
// 8. The range runs from the lowest signed to the highest unsigned 32-bit value, which lets a
// colour word such as 0xFF000000 through. Callers that want a narrower range test it themselves.
long ParseNumber(const std::string& text, const Loc& loc, const char* what)
{
    if (text.empty())
        throw DataError(loc, std::string("missing ") + what);
    // strtoll sets errno when the value overflows but does not clear it on success, so a value
    // left from an earlier call would make a good number look bad.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 0);
    // The end pointer must have reached the terminator, which refuses trailing letters as well as
    // text without digits, where it stays at the start.
    if (*end != '\0' || errno != 0 || value < -2147483648LL || value > 4294967295LL)
        throw DataError(loc, std::string("bad ") + what + " '" + text + "'");
    return static_cast<long>(value);
}

// Splits at the first separator, so "96x64" gives 96 and 64. With 'x' as the separator the halves
// cannot be hexadecimal: "0x10x20" splits into "0" and "10x20", and the second half is refused.
std::pair<int, int> ParsePair(const std::string& text, char sep, const Loc& loc, const char* what)
{
    const auto pos = text.find(sep);
    if (pos == std::string::npos)
        throw DataError(loc, std::string("bad ") + what + " '" + text + "'");
    return {static_cast<int>(ParseNumber(text.substr(0, pos), loc, what)),
            static_cast<int>(ParseNumber(text.substr(pos + 1), loc, what))};
}

namespace
{
// "@Vn:s" or "@Vn:s:e" without its "@": the array and `numbers` indexes.
std::string SharedReference(const std::string& text, size_t numbers, const Loc& loc)
{
    // Text without a leading "@" is turned into empty text, which splits into no parts and so
    // fails the count below. The count is one more than the number of indexes, for the array name.
    const auto parts = SplitOn(text.size() > 1 && text[0] == '@' ? text.substr(1) : "", ':');
    if (parts.size() != numbers + 1 || parts[0].empty())
        throw DataError(loc, "bad shared reference '" + text + "'");
    // Only the form of the indexes is checked, as the array they point to may not have been read
    // yet. FindShare checks the range later.
    for (size_t i = 1; i < parts.size(); ++i)
        ParseNumber(parts[i], loc, "shared index");
    return text.substr(1);
}

// Turns "key=value" words into a map in two passes. The first goes over the text and refuses
// unknown and repeated keys, the second goes over the definitions and refuses missing or malformed
// values. The values stay as text; the numbers parsed here serve only as a test.
std::map<std::string, std::string> ParseWords(const std::string& text, const std::vector<FieldDef>& defs,
                                              const Loc& loc)
{
    std::map<std::string, std::string> out;
    for (const auto& word : SplitSpaces(text))
    {
        // The first '=' separates key and value, so a value may itself contain one.
        const auto eq = word.find('=');
        if (eq == std::string::npos)
            throw DataError(loc, "word without '=': " + word);
        const std::string key = word.substr(0, eq);
        if (std::none_of(defs.begin(), defs.end(), [&](const FieldDef& d) { return key == d.name; }))
            throw DataError(loc, "unknown word '" + key + "'");
        // emplace leaves an existing key alone and reports that by false, which is how a repeated
        // word is noticed.
        if (!out.emplace(key, word.substr(eq + 1)).second)
            throw DataError(loc, "word '" + key + "' given twice");
    }
    for (const auto& def : defs)
    {
        const auto it = out.find(def.name);
        if (it == out.end())
        {
            // An absent Text word is left out of the map, and Record::Word later returns an empty
            // string for it. Other types have no such default.
            if (def.type != FieldType::Text)
                throw DataError(loc, std::string("missing word '") + def.name + "'");
            continue;
        }
        const std::string& value = it->second;
        // Letters outside ASCII come as bytes above 0x7e and are refused, also in Text words.
        for (unsigned char c : value)
            if (c < 0x21 || c > 0x7e)
                throw DataError(loc, std::string("word '") + def.name + "' is not printable ASCII");
        // The parsed results are dropped; the calls matter only because they throw. An empty value
        // as in "color=" fails for the numeric types but is allowed for Text.
        switch (def.type)
        {
        case FieldType::Int:
        case FieldType::Color:
        case FieldType::TextId:
            ParseNumber(value, loc, def.name);
            break;
        case FieldType::Size:
            ParsePair(value, 'x', loc, def.name);
            break;
        case FieldType::Ref:
            // The dash means no reference. Whether a number really names a property of the family
            // is not tested here.
            if (value != "-")
                ParseNumber(value, loc, def.name);
            break;
        case FieldType::Text:
            break;
        }
    }
    return out;
}

// Reads one family's property list. A row either defines a record, which db.records then owns, or
// names a record of an earlier family, in which case both families hold the same pointer.
// ReadDatabase therefore has to call this in the order of the family numbers.
void ReadFamily(Database& db, const std::string& dir, const std::string& name)
{
    Family& family = db.families[name];
    family.name = name;
    const std::string path = dir + "/families/" + name + ".tsv";
    family.loc = Loc{path, 0};
    ForEachRow(path,
               [&](const std::vector<std::string>& cells, const Loc& loc)
               {
                   NeedCells(cells, 2, loc);
                   // The written index must equal the number of rows taken so far, so rows run 0,
                   // 1, 2 without a gap or a repeat. Indexes used elsewhere can then be applied
                   // straight to props.
                   if (ParseNumber(cells[0], loc, "index") != static_cast<long>(family.props.size()))
                       throw DataError(loc, "property index out of sequence");
                   if (!cells[1].empty() && cells[1][0] == '@')
                   {
                       // the very record of another family
                       const auto colon = cells[1].find(':');
                       if (colon == std::string::npos)
                           throw DataError(loc, "bad shared record '" + cells[1] + "'");
                       // For "@F2:14" the colon is at position 3, so the name is the two
                       // characters after the "@" and the index is 14.
                       const std::string other = cells[1].substr(1, colon - 1);
                       const long index = ParseNumber(cells[1].substr(colon + 1), loc, "shared index");
                       // Families are read in order, so a later one is not in the map yet and
                       // fails here. This family is already in it, since its entry was made at the
                       // top, and needs its own test.
                       auto it = db.families.find(other);
                       if (it == db.families.end() || other == name || index < 0 ||
                           index >= static_cast<long>(it->second.props.size()))
                           throw DataError(loc, "shared record '" + cells[1] +
                                                    "' is not defined before this family");
                       const Record* shared = it->second.props[index];
                       // The target row must be the place where the record was defined. A row that
                       // only passes on a record from a third family is refused, so a share is one
                       // step long.
                       if (shared->family != other || shared->homeIndex != index)
                           throw DataError(loc, "shared record '" + cells[1] +
                                                    "' is itself shared; name its own row");
                       // The pointer itself is stored, not a copy. Translated depends on this when
                       // it looks for the same record in another family.
                       family.props.push_back(shared);
                       return;
                   }
                   // A shared row gets by with two cells; a row with a record of its own needs
                   // index, kind, display name and words.
                   NeedCells(cells, 4, loc);
                   auto record = std::make_unique<Record>();
                   record->kind = static_cast<int>(ParseNumber(cells[1], loc, "kind"));
                   // The accepted kinds are those listed in RecordTable: 1 to 31 without 27 and
                   // 29. The test comes before the words are parsed, because RecordFields answers
                   // an unlisted kind with an empty list instead of an error.
                   if (record->kind < 1 || record->kind > 31 || record->kind == 27 || record->kind == 29)
                       throw DataError(loc, "property kind " + cells[1] + " does not occur in the database");
                   record->nameId = static_cast<int>(ParseNumber(cells[2], loc, "display name"));
                   record->words = ParseWords(cells[3], RecordFields(record->kind), loc);
                   record->family = name;
                   record->homeIndex = static_cast<int>(family.props.size());
                   // Counts the records of all families read so far, from zero. Shared rows do not
                   // take a number, so serial and homeIndex differ from the second family on if
                   // the first defines any record.
                   record->serial = static_cast<int>(db.records.size());
                   record->loc = loc;
                   // The plain pointer has to be taken before the next line moves the owner away.
                   // It stays valid when db.records grows, as only the unique_ptr is relocated and
                   // not the record.
                   family.props.push_back(record.get());
                   db.records.push_back(std::move(record));
               });
}

// Reads one array as a sequence of nested rows: an entry belongs to the last screen above it, and
// an item to the last entry above it. Shares are only noted as text here; ResolveShares fills them
// in once the arrays are all read.
void ReadArray(Database& db, const std::string& dir, const std::string& name)
{
    ScreenArray& array = db.arrays[name];
    array.name = name;
    const std::string path = dir + "/screens/" + name + ".tsv";
    array.loc = Loc{path, 0};
    ForEachRow(
        path,
        [&](const std::vector<std::string>& cells, const Loc& loc)
        {
            const std::string& type = cells[0];
            if (type == "family")
            {
                NeedCells(cells, 2, loc);
                array.family = cells[1];
            }
            else if (type == "screen")
            {
                NeedCells(cells, 4, loc);
                Screen screen;
                screen.textId = static_cast<int>(ParseNumber(cells[1], loc, "screen text id"));
                screen.size = static_cast<int>(ParseNumber(cells[2], loc, "size selector"));
                // A dash means the screen has no slot list, while an empty cell means it has a
                // list without slots. hasSlots keeps the two apart, since slots is empty in both
                // cases.
                screen.hasSlots = cells[3] != "-";
                if (screen.hasSlots)
                    for (const auto& slot : SplitSpaces(cells[3]))
                        screen.slots.push_back(static_cast<int>(ParseNumber(slot, loc, "property index")));
                screen.loc = loc;
                array.screens.push_back(screen);
            }
            else if (type == "entry")
            {
                NeedCells(cells, 2, loc);
                // Without this test back() would be called on an empty vector; the item, list and
                // items rows guard themselves in the same way.
                if (array.screens.empty())
                    throw DataError(loc, "preview entry before any screen");
                Entry entry;
                entry.textId = static_cast<int>(ParseNumber(cells[1], loc, "entry text id"));
                entry.loc = loc;
                array.screens.back().entries.push_back(entry);
            }
            else if (type == "item")
            {
                NeedCells(cells, 8, loc);
                if (array.screens.empty() || array.screens.back().entries.empty())
                    throw DataError(loc, "preview item before any preview entry");
                Item item;
                item.kind = static_cast<int>(ParseNumber(cells[1], loc, "item kind"));
                // Checked before the words are parsed, since ItemFields gives an unknown kind an
                // empty list and does not complain.
                if (item.kind < 1 || item.kind > 23)
                    throw DataError(loc, "preview item kind " + cells[1] + " does not exist");
                item.clip = cells[2];
                item.align = static_cast<int>(ParseNumber(cells[3], loc, "alignment"));
                item.x = static_cast<int>(ParseNumber(cells[4], loc, "x"));
                item.y = static_cast<int>(ParseNumber(cells[5], loc, "y"));
                // An index into the properties of this array's family, or -1 for an item that
                // draws from none.
                item.source =
                    cells[6] == "-" ? -1 : static_cast<int>(ParseNumber(cells[6], loc, "source property"));
                item.words = ParseWords(cells[7], ItemFields(item.kind), loc);
                item.loc = loc;
                array.screens.back().entries.back().items.push_back(item);
            }
            else if (type == "list")
            {
                NeedCells(cells, 2, loc);
                // The screen must still have neither entries nor another shared list, so a screen
                // cannot name two lists.
                if (array.screens.empty() || !array.screens.back().entries.empty() ||
                    !array.screens.back().sharedList.empty())
                    throw DataError(loc, "a shared preview list stands right after its screen row");
                array.screens.back().sharedList = SharedReference(cells[1], 1, loc);
            }
            else if (type == "items")
            {
                NeedCells(cells, 2, loc);
                // The same rule one level down: the entry must have no items yet and no earlier
                // share.
                if (array.screens.empty() || array.screens.back().entries.empty() ||
                    !array.screens.back().entries.back().items.empty() ||
                    !array.screens.back().entries.back().sharedItems.empty())
                    throw DataError(loc, "a shared item array stands right after its entry row");
                array.screens.back().entries.back().sharedItems = SharedReference(cells[1], 2, loc);
            }
            else
                throw DataError(loc, "unknown row type '" + type + "'");
        });
    // The family row may stand anywhere in the file, so its absence shows only after the last row,
    // and the error names the file as a whole.
    if (array.family.empty())
        throw DataError(array.loc, "no family line");
}

// Where a share points: the array, the screen and (for an item array) the entry.
struct ShareTarget
{
    const ScreenArray* array = nullptr;
    const Screen* screen = nullptr;
    // Stays null when the reference names a whole list and has no entry number.
    const Entry* entry = nullptr;
};

// Looks up a reference whose form SharedReference has already checked, and tests here what could
// not be known then: that the array, screen and entry exist. The pointers lead into db.arrays, so
// they must not be kept while the vectors there change.
ShareTarget FindShare(const Database& db, const std::string& reference, const Loc& loc)
{
    const auto parts = SplitOn(reference, ':');
    const auto array = db.arrays.find(parts[0]);
    if (array == db.arrays.end())
        throw DataError(loc, "shared " + reference + ": no array " + parts[0]);
    ShareTarget target{&array->second};
    const long screen = ParseNumber(parts[1], loc, "shared screen");
    if (screen < 0 || screen >= static_cast<long>(target.array->screens.size()))
        throw DataError(loc, "shared " + reference + ": " + parts[0] + " has no screen " + parts[1]);
    target.screen = &target.array->screens[static_cast<size_t>(screen)];
    // A target that is itself a share is refused, as its own contents are only filled in by
    // ResolveShares and may not be there yet. The same holds for the entry below.
    if (!target.screen->sharedList.empty())
        throw DataError(loc, "shared " + reference + " is itself shared; name its own list");
    // Three parts mean a share of one entry's items, as in "V3:0:2": array V3, screen 0, entry 2.
    // With two parts the screen is the whole answer.
    if (parts.size() > 2)
    {
        const long entry = ParseNumber(parts[2], loc, "shared entry");
        if (entry < 0 || entry >= static_cast<long>(target.screen->entries.size()))
            throw DataError(loc, "shared " + reference + ": the screen has no entry " + parts[2]);
        target.entry = &target.screen->entries[static_cast<size_t>(entry)];
        if (!target.entry->sharedItems.empty())
            throw DataError(loc, "shared " + reference + " is itself shared; name its own items");
    }
    return target;
}

// A shared item in the family of the array that shares it: the same record, by its index there.
Item Translated(const Database& db, const Item& item, const ScreenArray& from, const ScreenArray& to,
                const Loc& loc)
{
    Item copy = item;
    // Nothing needs changing when the item has no source, or when both arrays use the same family
    // and the index means the same in each.
    if (item.source < 0 || from.family == to.family)
        return copy;
    const Family& origin = db.families.at(from.family);
    const Family& family = db.families.at(to.family);
    const Record* record = origin.props.at(static_cast<size_t>(item.source));
    // Searches by pointer, which works because a shared row holds the very record of the other
    // family. If the record is at 4 in the origin and at 9 in this family, source 4 becomes 9. A
    // record that merely has equal words is not found.
    const auto at = std::find(family.props.begin(), family.props.end(), record);
    if (at == family.props.end())
        throw DataError(loc, "a shared item draws from property " + std::to_string(item.source) + " of " +
                                 from.family + ", which family " + to.family + " does not hold");
    copy.source = static_cast<int>(at - family.props.begin());
    return copy;
}

// The loc passed on is that of the row that shares, so an item that cannot be translated is
// reported where the share was written.
std::vector<Item> TranslatedItems(const Database& db, const std::vector<Item>& items, const ScreenArray& from,
                                  const ScreenArray& to, const Loc& loc)
{
    std::vector<Item> out;
    for (const Item& item : items)
        out.push_back(Translated(db, item, from, to, loc));
    return out;
}

// Copies every shared list and item array into the array that shares it.
void ResolveShares(Database& db)
{
    // The arrays must all have been read by now, since a share may point to an array that comes
    // later in the map.
    for (auto& named : db.arrays)
    {
        ScreenArray& array = named.second;
        for (Screen& screen : array.screens)
        {
            if (!screen.sharedList.empty())
            {
                const ShareTarget target = FindShare(db, screen.sharedList, screen.loc);
                for (const Entry& entry : target.screen->entries)
                {
                    // The copy keeps the entry's text id and the loc of its original row; only the
                    // items are rebuilt, with their sources as indexes of this array's family.
                    Entry copy = entry;
                    copy.items = TranslatedItems(db, entry.items, *target.array, array, screen.loc);
                    screen.entries.push_back(copy);
                }
            }
            for (Entry& entry : screen.entries)
                if (!entry.sharedItems.empty() && screen.sharedList.empty())
                {
                    const ShareTarget target = FindShare(db, entry.sharedItems, entry.loc);
                    entry.items = TranslatedItems(db, target.entry->items, *target.array, array, entry.loc);
                }
        }
    }
}

// Reads numbers separated by commas, so "3,5" gives 3 and 5. A dash gives an empty list, and an
// empty part between two commas is an error because ParseNumber refuses empty text.
std::vector<int> ParseIdList(const std::string& text, const Loc& loc, const char* what)
{
    std::vector<int> out;
    if (text == "-")
        return out;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, ','))
        out.push_back(static_cast<int>(ParseNumber(part, loc, what)));
    return out;
}

// Columns are taken by position, 0 to 24, so a new column anywhere but at the end shifts the ones
// after it. Names of families, arrays and sheets are stored as they stand and not looked up here.
void ReadModels(Database& db, const std::string& dir)
{
    ForEachRowAfterHeader(dir + "/models.tsv",
                          [&](const std::vector<std::string>& c, const Loc& loc)
                          {
                              NeedCells(c, 25, loc);
                              Model m;
                              m.loc = loc;
                              m.index = static_cast<int>(ParseNumber(c[0], loc, "index"));
                              m.name = c[1];
                              m.format = c[2];
                              m.masks = c[3];
                              m.images = c[4];
                              std::tie(m.width, m.height) = ParsePair(c[5], 'x', loc, "main size");
                              std::tie(m.width2, m.height2) = ParsePair(c[6], 'x', loc, "second size");
                              m.w12 = static_cast<int>(ParseNumber(c[7], loc, "word 12"));
                              m.w13 = static_cast<int>(ParseNumber(c[8], loc, "word 13"));
                              m.resolution = c[9];
                              // Three cases are told apart: a dash means no version, a pair of
                              // double quotes means a version that is present but empty, and
                              // anything else is the version text. version is empty in the first
                              // two, so hasVersion is needed to separate them.
                              m.hasVersion = c[10] != "-";
                              m.version = c[10] == "\"\"" || c[10] == "-" ? std::string() : c[10];
                              // ParseNumber allows values up to 0xFFFFFFFF, so a word with its top
                              // bit set survives the cast to unsigned.
                              m.threshold = static_cast<unsigned>(ParseNumber(c[11], loc, "threshold"));
                              m.flags = static_cast<unsigned>(ParseNumber(c[12], loc, "flags"));
                              m.mbm = c[13];
                              m.sound = c[14];
                              m.group = static_cast<int>(ParseNumber(c[15], loc, "group"));
                              m.family = c[16];
                              m.screens = c[17];
                              m.previews = c[18];
                              m.icons = c[19];
                              m.propGroups = c[20];
                              m.platform = c[21] == "-" ? std::string() : c[21];
                              // The dash becomes -1, which keeps 0 usable as an ordinary image
                              // index.
                              m.mainImage =
                                  c[22] == "-" ? -1 : static_cast<int>(ParseNumber(c[22], loc, "main image"));
                              m.panels = ParseIdList(c[23], loc, "panel preview");
                              m.specific =
                                  static_cast<unsigned>(ParseNumber(c[24], loc, "model-specific properties"));
                              // The position in db.models is the order of the rows. The index
                              // column is stored beside it and not compared with it here, while
                              // CheckGivenRecords goes by position.
                              db.models.push_back(m);
                          });
}

// Sorts the rows of counts.tsv by their first cell into the parts of Counts. Besides the expected
// numbers it supplies the list of families, which ReadDatabase takes from counts.families, so a
// family without a row here is not read.
void ReadCounts(Database& db, const std::string& dir)
{
    Counts& counts = db.counts;
    counts.loc = Loc{dir + "/counts.tsv", 0};
    // Reads pairs such as "3:12 7:4" into a map from kind to count. If a kind occurs twice, the
    // later count stands.
    auto kindList = [](const std::string& text, const Loc& loc)
    {
        std::map<int, int> out;
        for (const auto& kv : SplitSpaces(text))
            out[ParsePair(kv, ':', loc, "kind count").first] = ParsePair(kv, ':', loc, "kind count").second;
        return out;
    };
    ForEachRow(counts.loc.file,
               [&](const std::vector<std::string>& c, const Loc& loc)
               {
                   NeedCells(c, 3, loc);
                   // Remembers where a row was given, for later messages. A total is filed under
                   // its bare name and another row under type and name, such as "family F2"; when
                   // a key comes again, the later row replaces the earlier.
                   counts.rows[c[0] == "total" ? c[1] : c[0] + " " + c[1]] = loc;
                   if (c[0] == "family")
                   {
                       NeedCells(c, 5, loc);
                       auto& f = counts.families[c[1]];
                       f.props = static_cast<int>(ParseNumber(c[2], loc, "property count"));
                       f.screens = static_cast<int>(ParseNumber(c[3], loc, "screen count"));
                       f.kinds = kindList(c[4], loc);
                       f.loc = loc;
                   }
                   else if (c[0] == "previews")
                   {
                       NeedCells(c, 4, loc);
                       // A dash for the items is stored as -1, so that a count that was not given
                       // differs from a count of zero.
                       counts.previews[c[1]] = {
                           static_cast<int>(ParseNumber(c[2], loc, "screens")),
                           c[3] == "-" ? -1 : static_cast<int>(ParseNumber(c[3], loc, "items"))};
                   }
                   else if (c[0] == "entryitems")
                   {
                       // Numbers are appended, so a long list may be spread over several rows with
                       // the same name, and the order of those rows matters.
                       for (const auto& n : SplitSpaces(c[2]))
                           counts.entryItems[c[1]].push_back(static_cast<int>(ParseNumber(n, loc, "items")));
                   }
                   else if (c[0] == "unnamed")
                   {
                       for (const auto& name : SplitSpaces(c[2]))
                           counts.unnamed[c[1]].insert(name);
                   }
                   else if (c[0] == "missing")
                   {
                       for (const auto& name : SplitSpaces(c[2]))
                           counts.missing[c[1]].insert(name);
                   }
                   else if (c[0] == "screens")
                   {
                       // Kept as a vector of pairs in the order given, where kindList would sort
                       // them and merge equal keys.
                       for (const auto& kv : SplitSpaces(c[2]))
                           counts.screens[c[1]].push_back(ParsePair(kv, ':', loc, "screen count"));
                   }
                   else if (c[0] == "total" && c[1] == "kinds")
                       counts.kinds = kindList(c[2], loc);
                   else if (c[0] == "total" && c[1] == "itemkinds")
                       counts.itemKinds = kindList(c[2], loc);
                   else if (c[0] == "total" && c[1] == "groupmembers")
                   {
                       // This case and the two before it must stay ahead of the plain total below,
                       // which would take the row first and store it as a single number under its
                       // name.
                       NeedCells(c, 4, loc);
                       counts.groupMembers[c[2]] = static_cast<int>(ParseNumber(c[3], loc, "members"));
                   }
                   else if (c[0] == "total")
                       counts.totals[c[1]] = ParseNumber(c[2], loc, "total");
                   else
                       throw DataError(loc, "unknown row type '" + c[0] + "'");
               });
}

// given.tsv: record (family or family:index), model, kind, display name id or "-", words.
void ReadGiven(Database& db, const std::string& dir)
{
    // ParseWords is not used for the words, because it refuses a row that lacks a numeric word,
    // and a given row may state only some of them. Values are kept as text and parsed when
    // SameValue compares them.
    ForEachRowAfterHeader(
        dir + "/given.tsv",
        [&](const std::vector<std::string>& c, const Loc& loc)
        {
            NeedCells(c, 4, loc);
            GivenRecord g;
            g.loc = loc;
            const auto colon = c[0].find(':');
            // Without a colon find returns npos and substr takes the whole cell, so "F2" is a
            // family alone, while "F2:14" is property 14 of F2.
            g.family = c[0].substr(0, colon);
            if (colon != std::string::npos)
                g.index = static_cast<int>(ParseNumber(c[0].substr(colon + 1), loc, "property index"));
            g.model = static_cast<int>(ParseNumber(c[1], loc, "model"));
            g.kind = static_cast<int>(ParseNumber(c[2], loc, "kind"));
            g.nameId = c[3] == "-" ? -1 : static_cast<int>(ParseNumber(c[3], loc, "display name"));
            const auto& defs = RecordFields(g.kind);
            // The words column may be missing altogether; the record is then checked by its kind
            // and display name only.
            for (const auto& word : SplitSpaces(c.size() > 4 ? c[4] : std::string()))
            {
                const auto eq = word.find('=');
                const std::string key = word.substr(0, eq);
                // The test for a missing '=' comes first, since key would then be the entire word.
                // A kind without listed words makes any word here an error.
                if (eq == std::string::npos ||
                    std::none_of(defs.begin(), defs.end(), [&](const FieldDef& d) { return key == d.name; }))
                    throw DataError(loc, "'" + word + "' is no word of kind " + c[2]);
                g.words.emplace_back(key, word.substr(eq + 1));
            }
            db.given.push_back(g);
        });
}
// itemkinds.tsv: "kinds  clip  k,k,...  provenance" and "except  array  clip  kind  reason".
void ReadItemKinds(Database& db, const std::string& dir)
{
    // A "kinds" row must have its provenance cell and an "except" row its reason, but neither text
    // is stored; they serve the reader of the file.
    ForEachRow(dir + "/itemkinds.tsv",
               [&](const std::vector<std::string>& c, const Loc& loc)
               {
                   NeedCells(c, 4, loc);
                   if (c[0] == "kinds")
                   {
                       ClipKinds& k = db.clipKinds[c[1]];
                       // The lookup above creates an empty entry for a new clip, so a set that
                       // already has kinds means an earlier row for the same clip.
                       if (!k.kinds.empty())
                           throw DataError(loc,
                                           "clip " + c[1] + " has its kinds on " + k.loc.str() + " already");
                       for (const auto& n : SplitOn(c[2], ','))
                           k.kinds.insert(static_cast<int>(ParseNumber(n, loc, "element kind")));
                       k.loc = loc;
                   }
                   else if (c[0] == "except")
                   {
                       NeedCells(c, 5, loc);
                       // The braces fill the members of KindException in the order they are
                       // declared: array, clip, kind, loc.
                       db.kindExceptions.push_back(
                           {c[1], c[2], static_cast<int>(ParseNumber(c[3], loc, "element kind")), loc});
                   }
                   else
                       throw DataError(loc, "unknown row type '" + c[0] + "'");
               });
}
} // namespace

// The order of the steps matters: counts name the families, models name the arrays, items are
// translated through families, and shares need the arrays complete. Reading throws DataError on a
// bad row and leaves db partly filled. Each call adds to what db holds, so it should start out
// empty.
void ReadDatabase(Database& db, const std::string& dir, const std::string& textsFile,
                  const std::string& clipsDir)
{
    ForEachRowAfterHeader(textsFile,
                          [&](const std::vector<std::string>& c, const Loc& loc)
                          {
                              NeedCells(c, 2, loc);
                              db.texts[static_cast<int>(ParseNumber(c[0], loc, "text id"))] = c[1];
                          });
    ForEachRowAfterHeader(dir + "/pools.tsv",
                          [&](const std::vector<std::string>& c, const Loc& loc)
                          {
                              NeedCells(c, 3, loc);
                              const std::pair<int, int> key(static_cast<int>(ParseNumber(c[0], loc, "kind")),
                                                            static_cast<int>(ParseNumber(c[1], loc, "word")));
                              // A pool belongs to a pair of kind and word, and its texts keep the
                              // order of their rows. emplace on the next line leaves an existing
                              // entry alone, so the loc is that of the pool's first row.
                              db.pools[key].push_back(c[2]);
                              db.poolLocs.emplace(key, loc);
                          });
    ForEachRow(dir + "/filters.tsv",
               [&](const std::vector<std::string>& c, const Loc& loc)
               {
                   NeedCells(c, 2, loc);
                   for (const auto& id : SplitSpaces(c[1]))
                       db.filters[c[0]].push_back(static_cast<int>(ParseNumber(id, loc, "text id")));
               });
    ForEachRow(dir + "/icons.tsv",
               [&](const std::vector<std::string>& c, const Loc& loc)
               {
                   NeedCells(c, 2, loc);
                   for (const auto& n : SplitSpaces(c[1]))
                       db.icons[c[0]].push_back(static_cast<int>(ParseNumber(n, loc, "icon geometry")));
                   // Counts what the name has gathered so far, so a second row for the same name
                   // brings the total to 24 and fails too.
                   if (db.icons[c[0]].size() != 12)
                       throw DataError(loc, "icon geometry needs twelve numbers");
               });
    ForEachRow(dir + "/groups.tsv",
               [&](const std::vector<std::string>& c, const Loc& loc)
               {
                   NeedCells(c, 5, loc);
                   PropertyGroup& g = db.groups[c[0]];
                   g.id = c[0];
                   g.feature = static_cast<int>(ParseNumber(c[1], loc, "feature"));
                   g.kind = static_cast<int>(ParseNumber(c[2], loc, "group kind"));
                   g.family = c[3];
                   for (const auto& n : SplitSpaces(c[4]))
                       g.members.push_back(static_cast<int>(ParseNumber(n, loc, "member")));
                   g.loc = loc;
               });
    ReadCounts(db, dir);
    ReadModels(db, dir);
    ReadGiven(db, dir);
    ReadItemKinds(db, dir);

    // Families in the order of their number, so a shared row always names an earlier family.
    std::vector<std::string> families;
    for (const auto& f : db.counts.families)
        families.push_back(f.first);
    // The map gives names in text order, where F10 comes before F2. Comparing the number after the
    // first character puts F2 first, which the shared rows of F10 may depend on.
    std::sort(families.begin(), families.end(),
              [](const std::string& a, const std::string& b)
              { return std::stoi(a.substr(1)) < std::stoi(b.substr(1)); });
    for (const auto& name : families)
        ReadFamily(db, dir, name);
    // A set, because several models may name the same array. Reading an array twice would append
    // its screens a second time.
    std::set<std::string> arrays;
    for (const auto& m : db.models)
    {
        arrays.insert(m.screens);
        // A dash in the previews column means the model has no preview array, so there is no file
        // to read.
        if (m.previews != "-")
            arrays.insert(m.previews);
    }
    for (const auto& name : arrays)
        ReadArray(db, dir, name);
    // Needs the families as well as the arrays, since translating an item looks its record up in
    // both families.
    ResolveShares(db);

    // Clip tables: one file per sheet, "<sheet>.tsv", clip name in the first column.
    if (!clipsDir.empty())
        for (const auto& m : db.models)
            for (const auto& sheet : {m.masks, m.images})
            {
                // Models may have sheets in common; the first one to name a sheet reads its table.
                if (db.clips.count(sheet))
                    continue;
                // A sheet may lack a table, and ForEachRow would throw for a missing file, so the
                // file is tried first. Such a sheet gets no entry in db.clips, which keeps it
                // apart from a sheet whose table is empty.
                std::ifstream probe(clipsDir + "/" + sheet + ".tsv");
                if (!probe)
                    continue;
                auto& names = db.clips[sheet];
                // These tables are read without skipping a header, so the first row counts as a
                // clip. If a name comes twice, the loc of its first row is kept.
                ForEachRow(clipsDir + "/" + sheet + ".tsv",
                           [&](const std::vector<std::string>& c, const Loc& loc)
                           { names.emplace(c[0], loc); });
            }
}
