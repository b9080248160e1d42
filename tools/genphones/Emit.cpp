// Writes the checked phone database as constant C++ tables in the record layouts of theme/PhoneDb.h.
#include "PhoneData.h"

#include <algorithm>
#include <sstream>

long ParseNumber(const std::string& text, const Loc& loc, const char* what);
std::pair<int, int> ParsePair(const std::string& text, char sep, const Loc& loc, const char* what);

namespace
{
std::string Wide(const std::string& s)
{
    std::string out = "L\"";
    for (char c : s)
    {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c == '?' ? std::string("\\?") : std::string(1, c);
    }
    return out + "\"";
}

std::string Narrow(const std::string& s)
{
    return Wide(s).substr(1);
}

std::string U(long v)
{
    return std::to_string(static_cast<unsigned long>(static_cast<unsigned int>(v))) + "u";
}

std::string Halves(const std::string& pair, const Loc& loc)
{
    if (pair.empty())
        return "0u";
    const auto p = ParsePair(pair, ',', loc, "pair");
    return U((static_cast<long>(p.second & 0xffff) << 16) | (p.first & 0xffff));
}

std::string RecordName(const Record* r)
{
    return "r" + std::to_string(r->serial);
}

std::string RecordWords(const Record& r)
{
    std::string w[14];
    for (auto& s : w)
        s = "0u";
    for (const auto& def : RecordFields(r.kind))
    {
        const std::string value = r.Word(def.name);
        std::string& slot = w[def.word - 3];
        switch (def.type)
        {
        case FieldType::Text:
            slot = Wide(value);
            break;
        case FieldType::Int:
        case FieldType::Color:
        case FieldType::TextId:
            slot = U(ParseNumber(value, r.loc, def.name));
            break;
        case FieldType::Size:
        {
            const auto size = ParsePair(value, 'x', r.loc, def.name);
            slot = U(size.first);
            w[def.word - 2] = U(size.second);
            break;
        }
        case FieldType::Ref:
        {
            const auto it = r.refs.find(def.name);
            slot = it != r.refs.end() && it->second
                       ? "static_cast<const CProperty*>(&" + RecordName(it->second) + ")"
                       : "static_cast<const CProperty*>(nullptr)";
            break;
        }
        }
    }
    if (r.kind == 30)
        w[14 - 3] = "L\"\"";
    std::string out;
    for (int i = 0; i < 14; ++i)
        out += (i ? ", " : "") + w[i];
    return out;
}

std::string ItemRow(const Item& item, const Family& f)
{
    std::string w[12];
    for (auto& s : w)
        s = "0u";
    for (const auto& def : ItemFields(item.kind))
    {
        const auto it = item.words.find(def.name);
        if (it == item.words.end())
            continue;
        const std::string key = def.name;
        std::string& slot = w[def.word - 5];
        if (key == "cell" || key == "drawsize")
            slot = Halves(it->second, item.loc);
        else if (key == "criterion")
            slot = "static_cast<const DrawCriterion*>(&" + it->second + "[0])";
        else if (key.size() > 1 && key[0] == 'd' && key != "default")
            slot = U(ParseNumber(it->second, item.loc, def.name));
        else if (def.type == FieldType::Text)
            slot = Wide(it->second);
        else
            slot = U(ParseNumber(it->second, item.loc, def.name));
    }
    std::ostringstream o;
    o << "{" << item.kind << "u, " << Wide(item.clip) << ", "
      << U((static_cast<long>(item.x & 0xffff) << 16) | (item.align & 0xffff)) << ", " << U(item.y & 0xffff)
      << ", " << (item.source >= 0 ? "&" + RecordName(f.props[item.source]) : std::string("nullptr"))
      << ", {";
    for (int i = 0; i < 12; ++i)
        o << (i ? ", " : "") << w[i];
    o << "}}";
    return o.str();
}

// "V3:1:0" as a symbol suffix: "V3_1_0".
std::string SymbolOf(std::string reference)
{
    std::replace(reference.begin(), reference.end(), ':', '_');
    return reference;
}

bool SharesFromOthers(const ScreenArray& a)
{
    return std::any_of(a.screens.begin(), a.screens.end(),
                       [](const Screen& s)
                       {
                           return !s.sharedList.empty() ||
                                  std::any_of(s.entries.begin(), s.entries.end(),
                                              [](const Entry& e) { return !e.sharedItems.empty(); });
                       });
}

void EmitArray(std::ostringstream& o, const Database& db, const ScreenArray& a)
{
    const Family& f = db.families.at(a.family);
    for (size_t s = 0; s < a.screens.size(); ++s)
    {
        const Screen& screen = a.screens[s];
        const std::string base = a.name + "_" + std::to_string(s);
        if (screen.hasSlots)
        {
            o << "const CProperty* const slots_" << base << "[] = {";
            for (int slot : screen.slots)
                o << "&" << RecordName(f.props[slot]) << ", ";
            o << "nullptr};\n";
        }
        if (screen.entries.empty() || !screen.sharedList.empty())
            continue;
        for (size_t e = 0; e < screen.entries.size(); ++e)
        {
            if (!screen.entries[e].sharedItems.empty())
                continue;
            o << "const CPreviewItem items_" << base << "_" << e << "[] = {\n";
            for (const auto& item : screen.entries[e].items)
                o << "    " << ItemRow(item, f) << ",\n";
            o << "    {}};\n";
        }
        o << "const CPreviewEntry entries_" << base << "[] = {";
        for (size_t e = 0; e < screen.entries.size(); ++e)
        {
            const std::string& shared = screen.entries[e].sharedItems;
            o << "{items_" << (shared.empty() ? base + "_" + std::to_string(e) : SymbolOf(shared)) << ", "
              << screen.entries[e].textId << "u, nullptr}, ";
        }
        o << "{}};\n";
    }
    o << "const CScreen screens_" << a.name << "[] = {\n";
    for (size_t s = 0; s < a.screens.size(); ++s)
    {
        const Screen& screen = a.screens[s];
        const std::string base = a.name + "_" + std::to_string(s);
        o << "    {" << screen.textId << "u, " << screen.size << "u, "
          << (screen.hasSlots ? "slots_" + base : "nullptr") << ", "
          << (screen.entries.empty()      ? std::string("nullptr")
              : screen.sharedList.empty() ? "entries_" + base
                                          : "entries_" + SymbolOf(screen.sharedList))
          << "},\n";
    }
    o << "    {}};\n";
}
} // namespace

std::string EmitDatabase(const Database& db)
{
    std::ostringstream o;
    o << "// Generated by genphones from src/theme/phonedb. Do not edit.\n"
      << "#include \"theme/DrawCriterion.h\"\n#include \"theme/PhoneDb.h\"\n\nnamespace Phones\n{\n";
    for (const char* t : {"thm", "utz", "hme", "tsk", "cab", "tdf"})
        o << "const CFileType file_" << t << " = {L\"" << t << "\", L\"." << t << "\"};\n";
    o << "const CFileType* const filetypes[] = {&file_thm, &file_utz, &file_hme, &file_tsk, &file_cab, "
         "&file_tdf, nullptr};\n\n";
    for (const auto& r : db.records)
        o << "extern const CProperty " << RecordName(r.get()) << ";\n";
    for (const auto& r : db.records)
        o << "const CProperty " << RecordName(r.get()) << " = {" << r->kind << "u, " << r->nameId
          << "u, 0u, {" << RecordWords(*r) << "}};\n";
    o << "\nnamespace\n{\n";
    for (const auto& f : db.families)
    {
        o << "const CProperty* const list_" << f.first << "[] = {";
        for (const Record* r : f.second.props)
            o << "&" << RecordName(r) << ", ";
        o << "nullptr};\n";
    }
    // Arrays that share another's lists come after every array they could share from.
    for (const auto& a : db.arrays)
        if (!SharesFromOthers(a.second))
            EmitArray(o, db, a.second);
    for (const auto& a : db.arrays)
        if (SharesFromOthers(a.second))
            EmitArray(o, db, a.second);
    for (const auto& fl : db.filters)
    {
        o << "const unsigned long filter_" << fl.first << "[] = {";
        for (int id : fl.second)
            o << id << "ul, ";
        o << "0ul};\n";
    }
    for (const auto& ic : db.icons)
    {
        o << "const int32_t icons_" << ic.first << "[] = {";
        for (int v : ic.second)
            o << v << ", ";
        o << "};\n";
    }
    for (const auto& g : db.groups)
    {
        const Family& f = db.families.at(g.second.family);
        o << "const CProperty* const members_" << g.first << "[] = {";
        for (int i : g.second.members)
            o << "&" << RecordName(f.props[i]) << ", ";
        o << "nullptr};\nconst CPropertyGroup group_" << g.first << " = {" << g.second.feature << "u, "
          << g.second.kind << "u, members_" << g.first << "};\nconst CPropertyGroup* const groups_" << g.first
          << "[] = {&group_" << g.first << ", nullptr};\n";
    }
    for (const auto& m : db.models)
    {
        o << "const unsigned long panels_" << m.index << "[] = {";
        for (int p : m.panels)
            o << p << "ul, ";
        o << "0ul};\n";
    }
    o << "} // namespace\n\nconst CModel models[] = {\n";
    for (const auto& m : db.models)
    {
        const Family& f = db.families.at(m.family);
        o << "    {" << Wide(m.name) << ", " << (m.mbm == "-" ? "nullptr" : "filter_" + m.mbm) << ", "
          << (m.sound == "-" ? "nullptr" : "filter_" + m.sound) << ", &file_" << m.format << ", "
          << Wide(m.platform) << ", " << Wide(m.masks) << ", " << Wide(m.images) << ", " << m.width << ", "
          << m.height << ", " << Wide(m.resolution) << ", " << m.width2 << ", " << m.height2 << ", " << m.w12
          << ", " << m.w13 << ", " << (m.hasVersion ? Narrow(m.version) : "nullptr") << ", " << m.threshold
          << "u, " << m.group << ", "
          << (m.mainImage >= 0 ? "&" + RecordName(f.props[m.mainImage]) : "nullptr") << ", list_" << m.family
          << ", " << (m.propGroups == "-" ? "nullptr" : "groups_" + m.propGroups) << ", " << m.specific
          << "u, screens_" << m.screens << ", " << m.flags << "u, "
          << (m.icons == "-" ? "nullptr" : "icons_" + m.icons) << ", "
          << (m.previews == "-" ? "nullptr" : "screens_" + m.previews) << ", panels_" << m.index << "},\n";
    }
    o << "    {}};\n} // namespace Phones\n";
    return o.str();
}
