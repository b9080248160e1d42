// Turns the text table into a C++ source holding one UTF-8 literal per id, and a header naming the ids the
// code uses (TextId::<name>).
// Input lines: id<TAB>text[<TAB>name], with "\n" and "\t" written as escapes; the first line is a header.
// Fails on a malformed line, a duplicate id or name, a name that is not an upper-case identifier, or an id
// outside 1..maxId.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace
{
const long maxId = 1253;

std::string CppLiteral(const std::string& text)
{
    std::string out = "u8\"";
    for (size_t i = 0; i < text.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 't'))
        {
            out += '\\';
            out += text[++i];
        }
        else if (c == '\\' || c == '"')
        {
            out += '\\';
            out += static_cast<char>(c);
        }
        else if (c == '?')
            out += "\\?"; // no trigraphs
        else
            out += static_cast<char>(c);
    }
    return out + "\"";
}

bool IsName(const std::string& name)
{
    if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0])))
        return false;
    for (const char c : name)
        if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) &&
            c != '_')
            return false;
    return true;
}

bool Write(const char* path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::cerr << "usage: gentexts texts.tsv out.cpp TextIds.h\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in)
    {
        std::cerr << "gentexts: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::map<long, std::string> texts;
    std::map<std::string, long> names;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line))
    {
        if (++lineNo == 1 || line.empty())
            continue;
        const auto tab = line.find('\t');
        char* end = nullptr;
        const long id = std::strtol(line.c_str(), &end, 10);
        if (tab == std::string::npos || end != line.c_str() + tab || id < 1 || id > maxId)
        {
            std::cerr << argv[1] << ":" << lineNo << ": malformed line\n";
            return 1;
        }
        std::string text = line.substr(tab + 1);
        const auto nameTab = text.find('\t');
        if (nameTab != std::string::npos)
        {
            const std::string name = text.substr(nameTab + 1);
            text.erase(nameTab);
            if (!name.empty() && (!IsName(name) || !names.emplace(name, id).second))
            {
                std::cerr << argv[1] << ":" << lineNo << ": bad or duplicate name " << name << "\n";
                return 1;
            }
        }
        if (!texts.emplace(id, text).second)
        {
            std::cerr << argv[1] << ":" << lineNo << ": duplicate id " << id << "\n";
            return 1;
        }
    }

    std::ostringstream out;
    out << "// Generated from texts.tsv by gentexts. Do not edit.\n"
        << "#include \"foundation/TextsData.h\"\n\n"
        << "const char* const g_textsUtf8[TEXT_COUNT] = {\n";
    for (long id = 0; id <= maxId; ++id)
    {
        const auto it = texts.find(id);
        out << "    " << (it == texts.end() ? "nullptr" : CppLiteral(it->second)) << ", // " << id << "\n";
    }
    out << "};\n";

    std::ostringstream ids;
    ids << "// Generated from texts.tsv by gentexts. Do not edit.\n"
        << "#pragma once\n\n"
        << "// The ids of the texts the code names, for GetTextString.\n"
        << "namespace TextId\n{\n";
    for (const auto& [name, id] : names)
        ids << "constexpr unsigned long " << name << " = " << id << ";\n";
    ids << "} // namespace TextId\n";

    return Write(argv[2], out.str()) && Write(argv[3], ids.str()) ? 0 : 1;
}
