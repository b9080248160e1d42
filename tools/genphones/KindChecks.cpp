// The element kinds of the items that name a clip, against the kinds the clip's sheet table gives
// (itemkinds.tsv): a frame or text drawn with a kind of its own would take a colour the sheet never meant
// for it, so a window that does not show is mended in the family's colour records, not in its items.
#include "PhoneData.h"

#include <algorithm>

namespace
{
std::string KindList(const std::set<int>& kinds)
{
    std::string text;
    for (int k : kinds)
        text += (text.empty() ? "" : ",") + std::to_string(k);
    return text;
}

bool InSomeSheet(const Database& db, const std::string& clip)
{
    return std::any_of(db.clips.begin(), db.clips.end(),
                       [&](const auto& t) { return t.second.count(clip) > 0; });
}
} // namespace

void CheckItemKinds(const Database& db)
{
    if (!db.clips.empty())
        for (const auto& k : db.clipKinds)
            if (!InSomeSheet(db, k.first))
                throw DataError(k.second.loc, "clip " + k.first + " is in no sheet");
    std::vector<bool> used(db.kindExceptions.size());
    for (const auto& a : db.arrays)
        for (const auto& s : a.second.screens)
            for (const auto& e : s.entries)
                for (const auto& item : e.items)
                {
                    const auto given = db.clipKinds.find(item.clip);
                    if (given == db.clipKinds.end() || given->second.kinds.count(item.kind))
                        continue;
                    const auto except = std::find_if(db.kindExceptions.begin(), db.kindExceptions.end(),
                                                     [&](const KindException& x) {
                                                         return x.array == a.first && x.clip == item.clip &&
                                                                x.kind == item.kind;
                                                     });
                    if (except == db.kindExceptions.end())
                        throw DataError(item.loc, "item of kind " + std::to_string(item.kind) + " names " +
                                                      item.clip + ", whose sheet gives it kinds " +
                                                      KindList(given->second.kinds) + " (" +
                                                      given->second.loc.str() + ")");
                    used[except - db.kindExceptions.begin()] = true;
                }
    for (size_t i = 0; i < used.size(); ++i)
        if (!used[i])
            throw DataError(db.kindExceptions[i].loc, "no item of " + db.kindExceptions[i].array + " names " +
                                                          db.kindExceptions[i].clip + " with kind " +
                                                          std::to_string(db.kindExceptions[i].kind) +
                                                          ": the exception is no longer needed");
}
