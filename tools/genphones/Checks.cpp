// Consistency checks of the phone database; each fault names the file and row.
#include "PhoneData.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace
{
// Walks a loaded phone database and throws DataError at the first inconsistency; a normal return
// means that every check here passed. CheckDatabase drives the work: names and single records
// first, then each model with its family, screens and property group, and last the checks that
// need the whole database. Within a model, CheckArray goes from screens to preview entries to
// items, and CheckItem settles each item's source, tags and clip. Screens, items and groups refer
// to properties by index into a family's list, so families are matched and indices range-checked
// before they are followed. The database is taken as const, and the emitter relies on the same
// indices and names when it writes the tables.
const std::set<std::string> g_formats = {"thm", "utz", "hme", "tsk", "cab", "tdf"};
// The emitter writes a criterion name unquoted, as an array symbol of the generated code, so a
// name added here must also exist there as an array.
const std::set<std::string> g_criteria = {
    "image_size_less_than_176x176", "image_size_larger_than_or_equal_to_176x176", "do_not_draw_swf_files"};

std::string Lower(std::string s)
{
    // tolower is undefined for negative values other than EOF, so each byte passes through
    // unsigned char first.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Id 0 stands for "no text" and passes. Any other id must be in the table with a non-empty string.
// A caller that cannot accept 0 has to test for it itself, as CheckArray does for screens.
void CheckText(const Database& db, int id, const Loc& loc, const char* what)
{
    const auto it = db.texts.find(id);
    if (id != 0 && (it == db.texts.end() || it->second.empty()))
        throw DataError(loc,
                        std::string(what) + " uses text id " + std::to_string(id) + ", which has no text");
}

// Compares each name with the later ones, ignoring case, so the order of models matters: "X10"
// ahead of "X1" is a fault, because a search for "X1" would stop at "X10", while "X1" ahead of
// "X10" passes. Two equal names fail too.
void CheckNames(const Database& db)
{
    for (size_t i = 0; i < db.models.size(); ++i)
    {
        const Model& m = db.models[i];
        if (m.name.empty() || m.name.size() > 31)
            throw DataError(m.loc, "model name must have 1 to 31 bytes");
        // The accepted range runs from space (0x20) to '~' (0x7e), both included, so control
        // characters and any byte of a multi-byte character are refused.
        for (unsigned char c : m.name)
            if (c < 0x20 || c > 0x7e)
                throw DataError(m.loc, "model name '" + m.name + "' is not printable ASCII");
        if (m.name.find('/') != std::string::npos || m.name.find("..") != std::string::npos)
            throw DataError(m.loc, "model name '" + m.name + "' holds '/' or '..'");
        // The first model whose name contains a file's tag wins, so no name may contain a later one.
        for (size_t j = i + 1; j < db.models.size(); ++j)
            if (Lower(m.name).find(Lower(db.models[j].name)) != std::string::npos)
                throw DataError(m.loc, "model name '" + m.name + "' contains the later name '" +
                                           db.models[j].name + "' of " + db.models[j].loc.str());
    }
}

// The tags a conflict tag may name in one family, and those a base tag may name.
std::set<std::string> ContrastTags(const Family& f, bool base)
{
    std::set<std::string> out;
    for (const Record* r : f.props)
    {
        const int k = r->kind;
        // Kinds 6 and 8 serve both purposes; kind 2 can be named by a conflict tag but not as a
        // base, and kind 3 the other way round.
        if ((base ? (k == 3 || k == 6 || k == 8) : (k == 2 || k == 6 || k == 8)))
            out.insert(r->Word("tag"));
        // Pair records add two tags each. Kinds 7 and 9 count for both purposes, kind 4 for base
        // tags alone.
        if (k == 7 || k == 9 || (base && k == 4))
        {
            out.insert(r->Word("tagA"));
            out.insert(r->Word("tagB"));
        }
    }
    return out;
}

// Compares addresses, not contents: a different record with equal words does not count as held.
bool Holds(const Family& f, const Record* r)
{
    return std::find(f.props.begin(), f.props.end(), r) != f.props.end();
}

// Checks a family's records against each other in three passes: collect the possible targets,
// claim the names, then resolve the references. Collecting first lets a record refer to one that
// stands later in the list. The model serves just to name the user in the messages; models that
// share a family repeat the same check.
void CheckRecordLinks(const Family& f, const Model& user)
{
    const auto contrast = ContrastTags(f, false);
    const auto base = ContrastTags(f, true);
    std::set<std::pair<std::string, std::string>> patches, texts;
    std::set<std::string> wallpapers, bitmaps;
    for (const Record* r : f.props)
    {
        // Copied patches (kind 17) are left out of the set, so a copy must name an original and
        // cannot name another copy. The pairs are stored as tag, then skin, and the lookup below
        // has to use the same order.
        if (r->kind == 16 || r->kind == 30)
            patches.insert({r->Word("tag"), r->Word("skin")});
        if (r->kind == 20)
            texts.insert({r->Word("tag"), r->Word("skin")});
        if (r->kind == 26)
            wallpapers.insert(r->Word("tag"));
        if (r->kind == 15)
            bitmaps.insert(r->Word("bitmap"));
    }
    // One name, one property: two records under one tag would be written to the same place of a theme file.
    std::map<std::string, const Record*> names;
    // emplace leaves an existing entry alone and returns it, so a second record under the same
    // name is caught while the same record may claim a name again. That is why a pair with equal
    // tags slips through here and is left to CheckIdentifiers. The prefix in the name keeps the
    // groups apart: an icon and a colour may share a tag.
    auto claim = [&](const std::string& name, const Record* r)
    {
        const auto it = names.emplace(name, r);
        if (!it.second && it.first->second != r)
            throw DataError(r->loc, "'" + name + "' is also the name of the record of " +
                                        it.first->second->loc.str() + " in family " + f.name);
    };
    for (const Record* r : f.props)
    {
        const int k = r->kind;
        // Single colours, both halves of a pair and slave colours share the one "colour " space,
        // so tagA of a kind 7 record collides with an equal tag of a kind 2 record.
        if (k == 2 || k == 3 || k == 6 || k == 8 || k == 28)
            claim("colour " + r->Word("tag"), r);
        if (k == 4 || k == 7 || k == 9)
        {
            claim("colour " + r->Word("tagA"), r);
            claim("colour " + r->Word("tagB"), r);
        }
        if (k == 22)
        {
            claim("colour " + r->Word("tag"), r);
            claim("colour " + r->Word("slave"), r);
        }
        // A copied patch claims its own skin and tag, not those of its original, and competes with
        // the originals for them.
        if (k == 16 || k == 17 || k == 30)
            claim("patch " + r->Word("skin") + "/" + r->Word("tag"), r);
        if (k == 20 || k == 21)
            claim("skin text " + r->Word("skin") + "/" + r->Word("tag"), r);
        if (k == 10)
            claim("icon " + r->Word("tag") + "/" + r->Word("icon"), r);
        // The kind is part of the name, so records of two different kinds in this list may carry
        // the same tag, but two of one kind may not.
        if (k == 1 || k == 5 || k == 11 || k == 12 || k == 23 || k == 24 || k == 26 || k == 31)
            claim("kind " + std::to_string(k) + " " + r->Word("tag"), r);
        if (k == 14 || k == 19)
            claim("file " + r->Word("file"), r);
        if (k == 15)
            claim("bitmap " + r->Word("bitmap"), r);
    }
    // The words that hold conflict tags, by record kind. A kind that gains such a word needs a row
    // here, or its tags go unchecked.
    static const std::map<int, std::vector<const char*>> conflictWords = {
        {2, {"con1", "con2"}},
        {6, {"con"}},
        {7, {"conA", "conB"}},
        {8, {"con1", "con2"}},
        {9, {"conA", "conB", "conA2", "conB2"}}};
    const std::string where = " in family " + f.name + " of model " + std::to_string(user.index);
    for (const Record* r : f.props)
    {
        const auto cw = conflictWords.find(r->kind);
        if (cw != conflictWords.end())
            for (const char* w : cw->second)
            {
                // An empty conflict tag means that there is none and passes; a filled one must be
                // among the tags this family offers for contrast.
                const std::string tag = r->Word(w);
                if (!tag.empty() && !contrast.count(tag))
                    throw DataError(r->loc, std::string("[conflict] conflict tag ") + w + "=" + tag +
                                                " finds no colour" + where);
            }
        if (r->kind == 2 && !r->Word("base").empty() && !base.count(r->Word("base")))
            throw DataError(r->loc, "[dep] base tag " + r->Word("base") + " finds no colour" + where);
        // A null reference passes here. One that is set must lead to a record of this same family,
        // even if the record exists elsewhere in the database.
        for (const auto& ref : r->refs)
            if (ref.second && !Holds(f, ref.second))
                throw DataError(r->loc, "word '" + ref.first + "' names a property that is not" + where);
        // The original must be a kind 26 record. Kind 12 records are not in the set, so a copy
        // cannot serve as the original of another.
        if (r->kind == 12 && !wallpapers.count(r->Word("original")))
            throw DataError(r->loc, "copied wallpaper " + r->Word("original") + " is not" + where);
        if (r->kind == 17 && !patches.count({r->Word("otag"), r->Word("oskin")}))
            throw DataError(r->loc,
                            "copied patch " + r->Word("oskin") + "/" + r->Word("otag") + " is not" + where);
        if (r->kind == 21 && !texts.count({r->Word("otag"), r->Word("oskin")}))
            throw DataError(r->loc, "copied skin text " + r->Word("oskin") + "/" + r->Word("otag") +
                                        " is not" + where);
        if (r->kind == 14)
        {
            // Each filled member word must name a kind 15 bitmap of the family, and the number of
            // filled words must equal the stored count: with m1 and m2 filled and the rest empty,
            // count has to be 2.
            int members = 0;
            for (const char* w : {"m1", "m2", "m3", "m4", "m5"})
                if (!r->Word(w).empty())
                {
                    ++members;
                    if (!bitmaps.count(r->Word(w)))
                        throw DataError(r->loc, "member bitmap " + r->Word(w) + " is not" + where);
                }
            if (members != std::stoi(r->Word("count")))
                throw DataError(r->loc, "member count differs from the named members");
        }
    }
}

// Works in both directions: each non-empty text word that has a pool must hold one of the pool's
// identifiers, and each identifier of a pool must be used by some record.
void CheckPools(const Database& db)
{
    // Keyed by record kind and word number, the same key as the pools, so that the two can be
    // compared directly.
    std::map<std::pair<int, int>, std::set<std::string>> used;
    for (const auto& r : db.records)
        for (const auto& def : RecordFields(r->kind))
        {
            if (def.type != FieldType::Text)
                continue;
            const auto pool = db.pools.find({r->kind, def.word});
            const std::string value = r->Word(def.name);
            // Words without a pool may hold any text, and an empty word neither fails nor counts
            // as a use.
            if (pool == db.pools.end() || value.empty())
                continue;
            if (std::find(pool->second.begin(), pool->second.end(), value) == pool->second.end())
                throw DataError(r->loc, "'" + value + "' is not among the identifiers of kind " +
                                            std::to_string(r->kind) + " word " + std::to_string(def.word));
            used[{r->kind, def.word}].insert(value);
        }
    // For a pool that no record touched, used[] creates an empty set, so its first identifier is
    // reported as unused.
    for (const auto& pool : db.pools)
        for (const auto& value : pool.second)
            if (!used[pool.first].count(value))
                throw DataError(db.poolLocs.at(pool.first),
                                "identifier '" + value + "' of kind " + std::to_string(pool.first.first) +
                                    " word " + std::to_string(pool.first.second) + " is used by no record");
}

// Counts preview entries rather than screens: one screen with two entries and another with three
// give 5.
int CountPreviewScreens(const ScreenArray& a)
{
    int n = 0;
    for (const auto& s : a.screens)
        n += static_cast<int>(s.entries.size());
    return n;
}

// The property kinds an item of each kind may draw from; an empty set: any, or none.
const std::set<int>& SourceKinds(int itemKind)
{
    // The sets are static because a reference to one of them is returned and must stay valid after
    // the call.
    static const std::set<int> any, single = {2, 3, 6, 8, 20, 22, 28}, pair = {4, 5, 7, 9, 24}, blend = {2},
                                    skinText = {20}, patch = {16, 30}, image = {10, 11, 18, 25, 26, 31},
                                    link = {13}, bitmap = {15};
    switch (itemKind)
    {
    case 1:
    case 8:
    case 11:
        return single;
    case 2:
    case 3:
    case 9:
    case 10:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
        return pair;
    case 7:
        return blend;
    case 17:
    case 18:
        return skinText;
    case 19:
        return patch;
    case 20:
        return image;
    case 21:
        return link;
    case 22:
        return bitmap;
    // Item kinds 4, 5, 6 and 23 end up here, the same ones that CheckItem lets go without a
    // source. A kind with no case lands here too and is then unrestricted, so a new kind needs its
    // own case if its source matters.
    default:
        return any;
    }
}

// Illuminations, colourised icons and decor lay a picture of the image sheet; every other item draws
// through a shape of the mask sheet.
bool DrawsImageClip(int itemKind)
{
    // Both CheckItem and CheckClipsDrawn choose the sheet by this test, so that a clip is looked
    // up and counted as drawn on the same sheet.
    return (itemKind >= 8 && itemKind <= 13) || itemKind == 23;
}

// A clip must be one of the sheet's own: the renderer looks it up among the clips of that kind only. The
// few names that counts.tsv lists as missing from a sheet find no clip and draw nothing.
void CheckClip(const Database& db, const std::string& clip, const std::string& sheet, const Loc& loc,
               const Model& user)
{
    const auto table = db.clips.find(sheet);
    const auto missing = db.counts.missing.find(sheet);
    // A clip listed as missing is excused from the lookup, but the listing itself has to be true:
    // if the sheet does have the clip, the stale entry is the fault.
    if (missing != db.counts.missing.end() && missing->second.count(clip))
    {
        if (table != db.clips.end() && table->second.count(clip))
            throw DataError(loc, "clip " + clip + " is listed as missing but sheet " + sheet + " has it");
        return;
    }
    // A sheet with no clip table at all is not checked here.
    if (table != db.clips.end() && !table->second.count(clip))
        throw DataError(loc, "clip " + clip + " is not in sheet " + sheet + " of model " +
                                 std::to_string(user.index));
}

// The test must hold for one single record, so conditions joined inside one match bind the same
// property. Ties to two different properties take two calls. A family without properties gives
// false.
bool HasProperty(const Family& f, const std::function<bool(const Record&)>& match)
{
    return std::any_of(f.props.begin(), f.props.end(), [&](const Record* r) { return match(*r); });
}

// An item's source, its ties to other properties by tag and its clip, as theme construction will resolve
// them.
void CheckItem(const Database& db, const Item& item, const Family& f, const Model& user)
{
    // The size is made an int because a source may be negative, meaning none; compared with an
    // unsigned size, -1 would turn into a huge number and look out of range.
    const int n = static_cast<int>(f.props.size());
    if (item.source >= n)
        throw DataError(item.loc, "item source " + std::to_string(item.source) +
                                      " is not a property of family " + f.name);
    if (item.source < 0 && item.kind != 4 && item.kind != 5 && item.kind != 6 && item.kind != 23)
        throw DataError(item.loc,
                        "preview item of kind " + std::to_string(item.kind) + " needs a source property");
    const auto& kinds = SourceKinds(item.kind);
    // Indexing props relies on the range test above, and the sign test has to come first in this
    // condition.
    if (item.source >= 0 && !kinds.empty() && !kinds.count(f.props[item.source]->kind))
        throw DataError(item.loc, "preview item of kind " + std::to_string(item.kind) +
                                      " cannot draw from a property of kind " +
                                      std::to_string(f.props[item.source]->kind));
    // A word the item does not have reads as empty, so absent and empty are treated alike below.
    const auto word = [&](const char* key)
    {
        const auto it = item.words.find(key);
        return it == item.words.end() ? std::string() : it->second;
    };
    const std::string tag = word("tag"), skin = word("skin");
    auto is = [](const Record& r, int kind, const char* key, const std::string& value)
    { return r.kind == kind && r.Word(key) == value; };
    // Starts true so that an item without a tag, or of a kind with no tie rule, passes. At most
    // one of the rules below applies, since their item kinds do not overlap.
    bool tied = true;
    // The tag may belong to a kind 11 or 26 image, or, when a skin is given, to a kind 16 patch;
    // tag and skin must then match on the same record.
    if (!tag.empty() && item.kind >= 1 && item.kind <= 3)
        tied = HasProperty(f,
                           [&](const Record& r)
                           {
                               return is(r, 11, "tag", tag) || is(r, 26, "tag", tag) ||
                                      (!skin.empty() && is(r, 16, "tag", tag) && is(r, 16, "skin", skin));
                           });
    if (!tag.empty() && item.kind == 7)
        tied = HasProperty(f, [&](const Record& r) { return is(r, 11, "tag", tag); });
    // Two properties are needed here: an image of kind 11 or 26 for the tag, and a kind 5 record
    // whose tag equals the item's skin word. Unlike the patch and icon ties, the skin is not
    // skipped when it is empty.
    if (!tag.empty() && (item.kind == 15 || item.kind == 16))
        tied =
            HasProperty(f, [&](const Record& r) { return is(r, 11, "tag", tag) || is(r, 26, "tag", tag); }) &&
            HasProperty(f, [&](const Record& r) { return is(r, 5, "tag", skin); });
    // This kind is tied by its mask word, which names a bitmap, and not by a tag.
    if (item.kind == 22 && !word("mask").empty())
        tied = HasProperty(f, [&](const Record& r) { return is(r, 15, "bitmap", word("mask")); });
    // The widest rule: an icon by tag and icon name, a patch by tag and skin, or an image by tag
    // alone. Without a skin word only the two image kinds can match.
    if (!tag.empty() && item.kind == 23)
        tied = HasProperty(f,
                           [&](const Record& r)
                           {
                               return (!skin.empty() && is(r, 10, "tag", tag) && is(r, 10, "icon", skin)) ||
                                      is(r, 11, "tag", tag) ||
                                      (!skin.empty() && is(r, 16, "tag", tag) && is(r, 16, "skin", skin)) ||
                                      is(r, 26, "tag", tag);
                           });
    if (!tied)
        throw DataError(item.loc, "[dep] the item's tag " + tag + (skin.empty() ? "" : " / " + skin) +
                                      " finds no property in family " + f.name);
    const std::string criterion = word("criterion");
    if (!criterion.empty() && !g_criteria.count(criterion))
        throw DataError(item.loc, "unknown draw criterion list " + criterion);
    CheckClip(db, item.clip, DrawsImageClip(item.kind) ? user.images : user.masks, item.loc, user);
    // Kind 17 can carry a second clip, which comes from the mask sheet like its first one.
    if (item.kind == 17 && !word("outline").empty())
        CheckClip(db, word("outline"), user.masks, item.loc, user);
}

void CheckArray(const Database& db, const ScreenArray& a, const Model& user)
{
    // Slots and item sources are positions in one family's list; read against another family's
    // list they would point at unrelated properties.
    if (a.family != user.family)
        throw DataError(a.loc, "array " + a.name + " is for family " + a.family + " but model " +
                                   std::to_string(user.index) + " (" + user.loc.str() + ") has family " +
                                   user.family);
    const Family& f = db.families.at(a.family);
    const int n = static_cast<int>(f.props.size());
    for (const auto& s : a.screens)
    {
        CheckText(db, s.textId, s.loc, "screen");
        // CheckText lets 0 pass, but the emitter closes a screen array with an all-zero row, so a
        // screen with id 0 would be taken for the end.
        if (s.textId == 0)
            throw DataError(s.loc, "a screen needs a text id: 0 ends the array");
        // With 12 properties the valid slots are 0 to 11.
        for (int slot : s.slots)
            if (slot < 0 || slot >= n)
                throw DataError(s.loc, "screen slot " + std::to_string(slot) +
                                           " is not a property of family " + a.family);
        for (const auto& e : s.entries)
        {
            // An entry may have text id 0; CheckDatabase then matches a panel against the text id
            // of the screen around it.
            CheckText(db, e.textId, e.loc, "preview entry");
            for (const auto& item : e.items)
            {
                CheckItem(db, item, f, user);
            }
        }
    }
}

// Compares what was loaded with the expected numbers in db.counts, from totals down to the items
// of one preview entry. Sizes are compared before any loop that uses one side's index on the
// other, so those tests must stay in front.
void CheckCounts(const Database& db)
{
    const Counts& c = db.counts;
    auto expect = [](long got, long want, const Loc& loc, const std::string& what)
    {
        if (got != want)
            throw DataError(loc, what + ": " + std::to_string(got) + " where " + std::to_string(want) +
                                     " are required");
    };
    // Points a message at the row that holds the expected number, or at the location of the counts
    // as a whole if that key has no row.
    auto row = [&](const std::string& key) { return c.rows.count(key) ? c.rows.at(key) : c.loc; };
    expect(static_cast<long>(db.models.size()), c.totals.at("models"), row("models"), "model records");
    expect(static_cast<long>(db.families.size()), c.totals.at("families"), row("families"),
           "property families");
    expect(static_cast<long>(db.records.size()), c.totals.at("records"), row("records"),
           "distinct property records");
    std::map<int, int> kinds;
    for (const auto& r : db.records)
        ++kinds[r->kind];
    for (const auto& k : c.kinds)
        expect(kinds[k.first], k.second, row("kinds"), "distinct records of kind " + std::to_string(k.first));
    // The loop above covers the listed kinds, even those with no record; this one finds kinds that
    // have records but no listing. Three records of an unlisted kind are reported as 3 where 0 are
    // required.
    for (const auto& k : kinds)
        expect(k.second, c.kinds.count(k.first) ? c.kinds.at(k.first) : 0, row("kinds"),
               "distinct records of kind " + std::to_string(k.first));
    for (const auto& fc : c.families)
    {
        const Family& f = db.families.at(fc.first);
        const Loc& loc = fc.second.loc;
        expect(static_cast<long>(f.props.size()), fc.second.props, loc, "properties of " + f.name);
        std::map<int, int> fk;
        for (const Record* r : f.props)
            ++fk[r->kind];
        // Reading fk[] adds a zero for a listed kind the family lacks, so a kind listed with 0
        // passes the size test below. An unlisted kind shows up there: with kinds 2 and 9 present
        // and just kind 2 listed, the sizes are 2 and 1.
        if (fk != fc.second.kinds)
            for (const auto& k : fc.second.kinds)
                expect(fk[k.first], k.second, loc,
                       "records of kind " + std::to_string(k.first) + " in " + f.name);
        expect(static_cast<long>(fk.size()), static_cast<long>(fc.second.kinds.size()), loc,
               "kinds in " + f.name);
    }
    // Sets, because several models may use one array and it must count once.
    std::set<std::string> editor, preview, seenFamily;
    for (const auto& m : db.models)
    {
        editor.insert(m.screens);
        if (m.previews != "-")
            preview.insert(m.previews);
        // insert reports true just for the first model of a family, so the expected number of
        // editor screens is tested against that model alone.
        if (seenFamily.insert(m.family).second)
            expect(static_cast<long>(db.arrays.at(m.screens).screens.size()), c.families.at(m.family).screens,
                   m.loc, "editor screens of the first model of " + m.family);
    }
    expect(static_cast<long>(editor.size()), c.totals.at("screenarrays"), row("screenarrays"),
           "editor screen arrays");
    expect(static_cast<long>(preview.size()), c.totals.at("previewarrays"), row("previewarrays"),
           "preview screen arrays");
    for (const auto& sc : c.screens)
    {
        const ScreenArray& a = db.arrays.at(sc.first);
        expect(static_cast<long>(a.screens.size()), static_cast<long>(sc.second.size()),
               row("screens " + sc.first), "screens of " + a.name);
        // Relies on the size test above: a.screens[i] is read without a bound of its own.
        for (size_t i = 0; i < sc.second.size(); ++i)
        {
            expect(a.screens[i].textId, sc.second[i].first, a.screens[i].loc,
                   "text id of screen " + std::to_string(i));
            expect(static_cast<long>(a.screens[i].slots.size()), sc.second[i].second, a.screens[i].loc,
                   "properties of the screen");
        }
    }
    // Preview shapes always; item counts once an array has all its items.
    bool allItems = true;
    std::map<int, int> itemKinds;
    long items = 0;
    for (const auto& pc : c.previews)
    {
        const ScreenArray& a = db.arrays.at(pc.first);
        expect(CountPreviewScreens(a), pc.second.first, row("previews " + pc.first),
               "preview screens of " + a.name);
        long n = 0;
        bool complete = true;
        for (const auto& s : a.screens)
            for (const auto& e : s.entries)
            {
                // An entry without items marks the array as not filled in yet, which holds back
                // the item total but not the entry count.
                complete = complete && !e.items.empty();
                n += static_cast<long>(e.items.size());
            }
        // A negative expected number means that no item total is given for this array.
        if (complete && pc.second.second >= 0)
            expect(n, pc.second.second, row("previews " + pc.first), "preview items of " + a.name);
    }
    for (const auto& ec : c.entryItems)
    {
        const ScreenArray& a = db.arrays.at(ec.first);
        // The item counts of all entries run on across screens: a screen with entries of 4 and 6
        // items followed by one with a single entry of 3 gives 4, 6, 3, and the expected list has
        // the same flat order.
        std::vector<int> got;
        for (const auto& s : a.screens)
            for (const auto& e : s.entries)
                got.push_back(static_cast<int>(e.items.size()));
        expect(static_cast<long>(got.size()), static_cast<long>(ec.second.size()),
               row("entryitems " + ec.first), "preview screens of " + a.name);
        for (size_t i = 0; i < got.size(); ++i)
            expect(got[i], ec.second[i], row("entryitems " + ec.first),
                   "items of preview screen " + std::to_string(i) + " of " + a.name);
    }
    // A list or item array that several arrays share counts once, where it is written out.
    for (const auto& a : db.arrays)
        for (const auto& s : a.second.screens)
            for (const auto& e : s.entries)
            {
                // Updated before shared lists are skipped, so an empty entry anywhere holds back
                // the totals below.
                allItems = allItems && !e.items.empty();
                if (!s.sharedList.empty() || !e.sharedItems.empty())
                    continue;
                for (const auto& item : e.items)
                {
                    ++items;
                    ++itemKinds[item.kind];
                }
            }
    if (allItems)
    {
        // Counts by the rule EmitArray uses when it writes tables: one list for each screen with
        // entries and no shared list, and one item array for each entry in it that shares none.
        long lists = 0, entries = 0;
        for (const auto& a : db.arrays)
            for (const auto& s : a.second.screens)
            {
                if (!s.sharedList.empty())
                    continue;
                lists += s.entries.empty() ? 0 : 1;
                entries += std::count_if(s.entries.begin(), s.entries.end(),
                                         [](const Entry& e) { return e.sharedItems.empty(); });
            }
        expect(lists, c.totals.at("previewlists"), row("previewlists"), "preview lists");
        expect(entries, c.totals.at("itemarrays"), row("itemarrays"), "preview item arrays");
        expect(items, c.totals.at("items"), row("items"), "preview items");
        // Compares the listed item kinds; items of an unlisted kind are covered here by the
        // overall total alone.
        for (const auto& k : c.itemKinds)
            expect(itemKinds[k.first], k.second, row("itemkinds"),
                   "preview items of kind " + std::to_string(k.first));
    }
    for (const auto& g : c.groupMembers)
        expect(static_cast<long>(db.groups.at(g.first).members.size()), g.second, db.groups.at(g.first).loc,
               "members of " + g.first);
}

// A model whose previews field is "-" has no preview array of its own and shows the entries of its
// editor screens instead.
const ScreenArray& PreviewArray(const Database& db, const Model& m)
{
    return db.arrays.at(m.previews == "-" ? m.screens : m.previews);
}

// An array with no entries at all counts as complete.
bool HasAllItems(const ScreenArray& a)
{
    for (const auto& s : a.screens)
        for (const auto& e : s.entries)
            if (e.items.empty())
                return false;
    return true;
}

// Once every model that draws from a sheet has its preview items, every clip of the sheet is drawn by
// one of them, except the clips that counts.tsv names as drawn by none.
void CheckClipsDrawn(const Database& db)
{
    // Clips drawn, by sheet. A sheet gets an entry once some item draws from it, which the last
    // loop uses to pass over sheets that no complete model draws from.
    std::map<std::string, std::set<std::string>> drawn;
    std::set<std::string> incomplete;
    for (const auto& m : db.models)
    {
        const ScreenArray& a = PreviewArray(db, m);
        if (!HasAllItems(a))
        {
            // Missing items could draw from either sheet of the model, so both are exempted, also
            // for other models that share them.
            incomplete.insert(m.masks);
            incomplete.insert(m.images);
            continue;
        }
        for (const auto& s : a.screens)
            for (const auto& e : s.entries)
                for (const auto& item : e.items)
                {
                    drawn[DrawsImageClip(item.kind) ? m.images : m.masks].insert(item.clip);
                    // The outline is a second clip of the same item and must be recorded too, or
                    // it would be reported as drawn by nothing.
                    const auto outline = item.words.find("outline");
                    if (item.kind == 17 && outline != item.words.end())
                        drawn[m.masks].insert(outline->second);
                }
    }
    const Counts& c = db.counts;
    // Keeps the list of undrawn clips honest: a listed clip must exist in its sheet, and no item
    // may draw it. This also runs for incomplete sheets, since further items cannot undo a use
    // already found.
    for (const auto& u : c.unnamed)
    {
        const Loc& loc = c.rows.at("unnamed " + u.first);
        const auto table = db.clips.find(u.first);
        const auto named = drawn.find(u.first);
        for (const auto& clip : u.second)
            if (table != db.clips.end() && !table->second.count(clip))
                throw DataError(loc, "clip " + clip + " is not in sheet " + u.first);
            else if (named != drawn.end() && named->second.count(clip))
                throw DataError(loc, "clip " + clip + " of sheet " + u.first + " is drawn by a preview item");
    }
    for (const auto& table : db.clips)
    {
        // Testing drawn.count here comes before drawn[] is used below, which would otherwise
        // create an empty entry and make every clip of the sheet look undrawn.
        if (incomplete.count(table.first) || !drawn.count(table.first))
            continue;
        const auto unnamed = c.unnamed.find(table.first);
        for (const auto& clip : table.second)
            if (!drawn[table.first].count(clip.first) &&
                (unnamed == c.unnamed.end() || !unnamed->second.count(clip.first)))
                throw DataError(clip.second,
                                "clip " + clip.first +
                                    " is drawn by no preview item of the models that use sheet " +
                                    table.first);
    }
}

// A model's own properties close its family's list and belong to no other family.
void CheckModelSpecific(const Database& db)
{
    // Maps each record to the names of the families that hold it; as a set, a record listed twice
    // in one family still counts as one holder.
    std::map<const Record*, std::set<std::string>> holders;
    for (const auto& f : db.families)
        for (const Record* r : f.second.props)
            holders[r].insert(f.first);
    for (const auto& m : db.models)
    {
        const auto& props = db.families.at(m.family).props;
        // Must come before the loop: the subtraction there is unsigned and would wrap around. With
        // 40 properties and 3 specific ones the loop visits 37, 38 and 39.
        if (m.specific > props.size())
            throw DataError(m.loc, "more model-specific properties than properties");
        for (size_t i = props.size() - m.specific; i < props.size(); ++i)
            if (holders[props[i]].size() > 1)
                throw DataError(m.loc, "property " + std::to_string(i) + " of " + m.family +
                                           " is model-specific but other families hold it too");
    }
}

// Words that name the property itself (its tag, skin, file) may not be empty; conflict and base tags may.
void CheckIdentifiers(const Record& r)
{
    // Having m1 in the set while m2 to m5 are left out means that a member list needs at least its
    // first name.
    static const std::set<std::string> names = {"tag",      "tagA",     "tagB", "skin",  "file",
                                                "bitmap",   "icon",     "otag", "oskin", "slave",
                                                "original", "skinitem", "m1"};
    // Goes by the fields of the record's kind, so a name the kind does not have is not asked for,
    // and numbers and references are passed over.
    for (const auto& def : RecordFields(r.kind))
        if (def.type == FieldType::Text && names.count(def.name) && r.Word(def.name).empty())
            throw DataError(r.loc, std::string("word '") + def.name + "' may not be empty");
    if ((r.kind == 4 || r.kind == 7 || r.kind == 9) && r.Word("tagA") == r.Word("tagB"))
        throw DataError(r.loc, "colours A and B of a pair need tags of their own");
    // CheckRecordLinks accepts null references, so the one that is mandatory is tested here.
    if (r.kind == 22 && !r.refs.at("master"))
        throw DataError(r.loc, "a slave colour needs its master");
}
} // namespace

// The entry point, and the order counts: the model loop proves that families and groups exist
// before anything follows them, and the later checks look families up with at() on the strength of
// that.
void CheckDatabase(const Database& db)
{
    CheckNames(db);
    for (const auto& r : db.records)
    {
        CheckIdentifiers(*r);
        CheckText(db, r->nameId, r->loc, "display name");
        // Text ids among the words are stored as strings, so they are converted before the lookup;
        // 0 is accepted as no text.
        for (const auto& def : RecordFields(r->kind))
            if (def.type == FieldType::TextId)
                CheckText(db, std::stoi(r->Word(def.name)), r->loc, def.name);
    }
    for (const auto& m : db.models)
    {
        // The position is worked out from the element's address, which works because the loop
        // variable is a reference into the vector. The emitter builds the panels_ table names from
        // this index, so it has to be unique.
        if (m.index != static_cast<int>(&m - &db.models[0]))
            throw DataError(m.loc, "model index out of sequence");
        // The emitter refers to a file_ constant by this name and writes constants for these same
        // six formats.
        if (!g_formats.count(m.format))
            throw DataError(m.loc, "unknown theme format '" + m.format + "'");
        if (!db.families.count(m.family))
            throw DataError(m.loc, "unknown family " + m.family);
        // A "-" stands for no list, here and in the fields below, and the emitter writes a null
        // pointer for it.
        if ((m.mbm != "-" && !db.filters.count(m.mbm)) || (m.sound != "-" && !db.filters.count(m.sound)))
            throw DataError(m.loc, "unknown filter list");
        if (m.icons != "-" && !db.icons.count(m.icons))
            throw DataError(m.loc, "unknown icon geometry " + m.icons);
        if (m.propGroups != "-" && !db.groups.count(m.propGroups))
            throw DataError(m.loc, "unknown property group " + m.propGroups);
        const Family& f = db.families.at(m.family);
        // A negative index means no main image. The upper bound is tested first, so the property
        // is read with a valid index.
        if (m.mainImage >= static_cast<int>(f.props.size()) ||
            (m.mainImage >= 0 && !std::set<int>{11, 25, 26, 31}.count(f.props[m.mainImage]->kind)))
            throw DataError(m.loc, "main image is not an image property of " + m.family);
        CheckRecordLinks(f, m);
        CheckArray(db, db.arrays.at(m.screens), m);
        const ScreenArray& previews = db.arrays.at(m.previews == "-" ? m.screens : m.previews);
        // Without a preview array of its own the model falls back to the editor screens, which the
        // call above has already checked.
        if (m.previews != "-")
            CheckArray(db, previews, m);
        for (int panel : m.panels)
        {
            bool found = false;
            // An entry goes by its own text id, or by its screen's if its own is 0. In a screen
            // with id 57, an entry with 0 answers to panel 57 and an entry with 80 to panel 80.
            for (const auto& s : previews.screens)
                for (const auto& e : s.entries)
                    found = found || (e.textId ? e.textId : s.textId) == panel;
            if (!found)
                throw DataError(m.loc, "panel preview " + std::to_string(panel) +
                                           " is no preview screen of the model");
        }
        if (m.propGroups != "-")
        {
            const PropertyGroup& g = db.groups.at(m.propGroups);
            // Group members are positions in the family's list, so the families must agree before
            // the range test below means anything.
            if (g.family != m.family)
                throw DataError(g.loc, "group " + g.id + " is for family " + g.family + ", model " +
                                           std::to_string(m.index) + " has " + m.family);
            for (int i : g.members)
                if (i < 0 || i >= static_cast<int>(f.props.size()))
                    throw DataError(g.loc, "group member " + std::to_string(i) + " is not a property of " +
                                               g.family);
        }
    }
    CheckGivenRecords(db);
    CheckItemKinds(db);
    CheckModelSpecific(db);
    CheckClipsDrawn(db);
    CheckPools(db);
    CheckCounts(db);
}
