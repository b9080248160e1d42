#pragma once

// The phone database as read from its text files, before it is checked and written out as C++ tables.
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

struct Loc
{
    std::string file;
    int line = 0;
    std::string str() const { return file + ":" + std::to_string(line); }
};

// A fault in the data; the message names the file and row.
struct DataError : std::runtime_error
{
    DataError(const Loc& loc, const std::string& what) : std::runtime_error(loc.str() + ": " + what) {}
};

enum class FieldType
{
    Text,   // wide text
    Int,    // number
    Color,  // colour word 0xAABBGGRR
    Size,   // "WxH", two words
    Ref,    // property index of the defining family, or "-"
    TextId, // text id that must have a text
};

struct FieldDef
{
    const char* name;
    FieldType type;
    int word;
};

const std::vector<FieldDef>& RecordFields(int kind);
const std::vector<FieldDef>& ItemFields(int kind);

struct Record
{
    int kind = 0;
    int nameId = 0;
    std::map<std::string, std::string> words;
    std::map<std::string, const Record*> refs; // resolved Ref fields
    std::string family;                        // the family that defines it
    int homeIndex = 0;
    int serial = 0;
    Loc loc;
    std::string Word(const std::string& key) const
    {
        auto it = words.find(key);
        return it == words.end() ? std::string() : it->second;
    }
};

struct Family
{
    std::string name;
    std::vector<const Record*> props;
    Loc loc;
};

struct Item
{
    int kind = 0;
    std::string clip;
    int align = 0, x = 0, y = 0;
    int source = -1;
    std::map<std::string, std::string> words;
    Loc loc;
};

struct Entry
{
    int textId = 0;
    std::vector<Item> items;
    // "Vn:s:e" when the items are the very item array of entry e of screen s of array Vn (then `items`
    // holds a copy of them, with their sources as properties of this array's family)
    std::string sharedItems;
    Loc loc;
};

struct Screen
{
    int textId = 0;
    int size = 0;
    bool hasSlots = false;
    std::vector<int> slots;
    std::vector<Entry> entries;
    // "Vn:s" when the preview list is the very list of screen s of array Vn (then `entries` holds a copy
    // of it, as for shared items)
    std::string sharedList;
    Loc loc;
};

struct ScreenArray
{
    std::string name;
    std::string family;
    std::vector<Screen> screens;
    Loc loc;
};

struct Model
{
    int index = 0;
    std::string name, format, masks, images, resolution, version, family, screens, previews, icons,
        propGroups, platform, mbm, sound;
    bool hasVersion = false;
    int width = 0, height = 0, width2 = 0, height2 = 0, w12 = 0, w13 = 0, group = 0, mainImage = -1;
    unsigned threshold = 0, flags = 0, specific = 0;
    std::vector<int> panels;
    Loc loc;
};

struct PropertyGroup
{
    std::string id, family;
    int feature = 0, kind = 0;
    std::vector<int> members;
    Loc loc;
};

struct Counts
{
    struct FamilyCounts
    {
        int props = 0, screens = 0;
        std::map<int, int> kinds;
        Loc loc;
    };
    std::map<std::string, FamilyCounts> families;
    std::map<std::string, std::pair<int, int>> previews;  // screens, items (-1: not given)
    std::map<std::string, std::vector<int>> entryItems;   // items of each preview screen, in order
    std::map<std::string, std::set<std::string>> unnamed; // sheet -> clips that no preview item names
    std::map<std::string, std::set<std::string>> missing; // sheet -> names items carry that no clip has
    std::map<std::string, std::vector<std::pair<int, int>>> screens;
    std::map<std::string, long> totals;
    std::map<int, int> kinds, itemKinds;
    std::map<std::string, int> groupMembers;
    std::map<std::string, Loc> rows; // where each total and list was given
    Loc loc;
};

// A published record (given.tsv), compared word by word with the family's record.
struct GivenRecord
{
    std::string family;
    int index = -1; // -1: the record is found by its identifying words
    int model = 0;
    int kind = 0;
    int nameId = -1; // -1: no display name given
    std::vector<std::pair<std::string, std::string>> words;
    Loc loc;
};

// The element kinds a sheet's table gives the items that name one of its clips (itemkinds.tsv), and the
// items listed as drawing such a clip with a kind of their own.
struct ClipKinds
{
    std::set<int> kinds;
    Loc loc;
};

struct KindException
{
    std::string array, clip;
    int kind = 0;
    Loc loc;
};

struct Database
{
    std::map<int, std::string> texts;
    std::map<std::pair<int, int>, std::vector<std::string>> pools;
    std::map<std::pair<int, int>, Loc> poolLocs;
    std::vector<std::unique_ptr<Record>> records;
    std::map<std::string, Family> families;
    std::map<std::string, ScreenArray> arrays;
    std::vector<Model> models;
    std::map<std::string, std::vector<int>> filters;
    std::map<std::string, std::vector<int>> icons;
    std::map<std::string, PropertyGroup> groups;
    std::map<std::string, std::map<std::string, Loc>>
        clips; // sheet -> clip name -> its row, for sheets with a table
    Counts counts;
    std::vector<GivenRecord> given;
    std::map<std::string, ClipKinds> clipKinds;
    std::vector<KindException> kindExceptions;
};

// Reading (Reader.cpp)
long ParseNumber(const std::string& text, const Loc& loc, const char* what);
std::pair<int, int> ParsePair(const std::string& text, char sep, const Loc& loc, const char* what);
void ReadDatabase(Database& db, const std::string& dir, const std::string& textsFile,
                  const std::string& clipsDir);
// Checking (Checks.cpp); throws DataError on the first fault.
void CheckDatabase(const Database& db);
// The given records against the families (GivenChecks.cpp).
void CheckGivenRecords(const Database& db);
// Every item that names a clip with given kinds uses one of them (KindChecks.cpp).
void CheckItemKinds(const Database& db);
// Writing (Emit.cpp)
std::string EmitDatabase(const Database& db);
