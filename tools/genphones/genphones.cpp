// Turns the phone database's text files into constant C++ tables, after checking them.
// Usage: genphones <data folder> <texts.tsv> <clip tables folder or -> <out.cpp>
// Any fault stops the build with a message that names the file and row.
#include "PhoneData.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace
{
// Record words that name a property hold its index in the defining family.
void ResolveReferences(Database& db)
{
    for (auto& r : db.records)
        for (const auto& def : RecordFields(r->kind))
        {
            if (def.type != FieldType::Ref)
                continue;
            const std::string value = r->Word(def.name);
            if (value == "-")
            {
                r->refs[def.name] = nullptr;
                continue;
            }
            const Family& home = db.families.at(r->family);
            const long index = ParseNumber(value, r->loc, def.name);
            if (index < 0 || index >= static_cast<long>(home.props.size()))
                throw DataError(r->loc,
                                "word '" + std::string(def.name) + "' names no property of " + r->family);
            const Record* target = home.props[index];
            const int k = target->kind;
            const bool colour = k == 3 || k == 4 || k == 6 || k == 7 || k == 8 || k == 9 || k == 28;
            if (!colour)
                throw DataError(r->loc,
                                "word '" + std::string(def.name) + "' names a property that holds no colour");
            r->refs[def.name] = target;
        }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
    {
        std::cerr << "usage: genphones <data folder> <texts.tsv> <clip tables folder or -> <out.cpp>\n";
        return 2;
    }
    try
    {
        Database db;
        ReadDatabase(db, argv[1], argv[2], std::string(argv[3]) == "-" ? std::string() : argv[3]);
        ResolveReferences(db);
        CheckDatabase(db);
        const std::string code = EmitDatabase(db);
        // Written beside the target and renamed over it, so a failed write never leaves half a table.
        const std::string temp = std::string(argv[4]) + ".tmp";
        std::ofstream out(temp, std::ios::trunc);
        out << code;
        out.close();
        if (!out || std::rename(temp.c_str(), argv[4]) != 0)
        {
            std::remove(temp.c_str());
            std::cerr << "genphones: cannot write " << argv[4] << "\n";
            return 1;
        }
    }
    catch (const std::exception& e)
    {
        std::cerr << "genphones: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
