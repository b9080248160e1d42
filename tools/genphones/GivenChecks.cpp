// The given records (given.tsv) against the families that hold them: rows of our own must never contradict
// a given value.
#include "PhoneData.h"

#include <algorithm>

namespace
{
// The words that tell one record of a kind from another. FindRecord matches on them when a given
// row has no index, and Describe prints them in its error; other words are left to the value
// comparison.
bool IsIdentity(const std::string& word)
{
    static const std::set<std::string> names = {"tag", "skin", "icon", "bitmap", "file"};
    return names.count(word) > 0;
}

std::string Describe(const GivenRecord& g)
{
    std::string text = "kind " + std::to_string(g.kind);
    for (const auto& w : g.words)
        if (IsIdentity(w.first))
            text += " " + w.first + "=" + w.second;
    return text;
}

// The family's record the given row speaks of: by index, else by its identifying words, else the family's
// only record of the kind.
const Record& FindRecord(const Family& f, const GivenRecord& g)
{
    // With an index the row is looked up directly, and a wrong kind is reported at the family's
    // record, naming the given row as the other side.
    if (g.index >= 0)
    {
        if (g.index >= static_cast<int>(f.props.size()))
            throw DataError(g.loc, f.name + " has no property " + std::to_string(g.index));
        const Record& r = *f.props[g.index];
        if (r.kind != g.kind)
            throw DataError(r.loc, "property " + std::to_string(g.index) + " of " + f.name + " is of kind " +
                                       std::to_string(r.kind) + " where the given record (" + g.loc.str() +
                                       ") has kind " + std::to_string(g.kind));
        return r;
    }
    std::vector<const Record*> ofKind, matching;
    for (const Record* r : f.props)
    {
        if (r->kind != g.kind)
            continue;
        ofKind.push_back(r);
        // A given row without identifying words passes this test for every record of its kind, so
        // it finds a record only when the family holds a single one.
        if (std::all_of(g.words.begin(), g.words.end(),
                        [&](const auto& w) { return !IsIdentity(w.first) || r->Word(w.first) == w.second; }))
            matching.push_back(r);
    }
    if (matching.size() == 1)
        return *matching.front();
    // The only record of the kind is taken even though an identifying word differs. The caller
    // then reports the exact word, such as tag=b where a is given, instead of saying that no
    // record was found.
    if (matching.empty() && ofKind.size() == 1)
        return *ofKind.front();
    throw DataError(g.loc, f.name + " holds " + std::to_string(matching.size()) + " records of " +
                               Describe(g) + " where the given record needs one");
}

// Numbers are compared by value, so 0x10 equals 16, and only Text is compared letter by letter. A
// malformed value on either side is reported at loc, which the caller sets to the held record's
// row.
bool SameValue(FieldType type, const std::string& held, const std::string& given, const Loc& loc)
{
    switch (type)
    {
    case FieldType::Text:
        return held == given;
    case FieldType::Size:
        return ParsePair(held, 'x', loc, "size") == ParsePair(given, 'x', loc, "size");
    case FieldType::Ref:
        // A dash means no reference and is not a number, so it has to be settled before the
        // numeric comparison below; it equals only another dash.
        if (held == "-" || given == "-")
            return held == given;
        [[fallthrough]];
    default:
        return ParseNumber(held, loc, "word") == ParseNumber(given, loc, "word");
    }
}

FieldType TypeOf(int kind, const std::string& word)
{
    for (const auto& def : RecordFields(kind))
        if (word == def.name)
            return def.type;
    // A word the kind does not list is compared as plain text.
    return FieldType::Text;
}
} // namespace

// Stops at the first contradiction. Only what a given row states is compared, so further words of
// the family's record go unmentioned.
void CheckGivenRecords(const Database& db)
{
    for (const GivenRecord& g : db.given)
    {
        const auto family = db.families.find(g.family);
        if (family == db.families.end())
            throw DataError(g.loc, "unknown family " + g.family);
        // The model number is a position in db.models, that is, the order of rows in models.tsv.
        // The range is tested first so that the lookup after it stays inside the vector.
        if (g.model < 0 || g.model >= static_cast<int>(db.models.size()) ||
            db.models[g.model].family != g.family)
            throw DataError(g.loc, "model " + std::to_string(g.model) + " is not of family " + g.family);
        const Record& r = FindRecord(family->second, g);
        const std::string against = " where the given record (" + g.loc.str() + ") has ";
        // A negative id stands for a display name that was not given, and is not compared.
        if (g.nameId >= 0 && r.nameId != g.nameId)
            throw DataError(r.loc,
                            "display name " + std::to_string(r.nameId) + against + std::to_string(g.nameId));
        // A Text word missing from the record reads as empty here, so it matches only an empty
        // given value.
        for (const auto& [word, value] : g.words)
            if (!SameValue(TypeOf(g.kind, word), r.Word(word), value, r.loc))
                throw DataError(r.loc, word + "=" + r.Word(word) + against + word + "=" + value);
    }
}
