// Turns the text table into a C++ source holding one UTF-8 literal per id.
// Input lines: id<TAB>text, with "\n" and "\t" written as escapes; the first line is a header.
// Fails on a malformed line, a duplicate id or an id outside 1..maxId.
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
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: gentexts texts.tsv out.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in)
    {
        std::cerr << "gentexts: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::map<long, std::string> texts;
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
        if (!texts.emplace(id, line.substr(tab + 1)).second)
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

    std::ofstream file(argv[2], std::ios::binary);
    file << out.str();
    return file ? 0 : 1;
}
