// bmconv: builds a multi-bitmap file from Windows bitmaps.
//
//     bmconv <command file>
//
// The command file names the multi-bitmap file to write, then the bitmaps in the order they take in it,
// one name to a line; blank lines and lines that begin with "#" are skipped. Names that are not absolute
// are found from the current folder. Every bitmap becomes an uncompressed 16-bit colour bitmap. Exit
// status 0 on success; 1 with a message on standard error, and no file written, otherwise.

#include "SisContainer.h"
#include "formats/MbmParser.h"
#include "foundation/MemoryFile.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
int Fail(const std::string& message)
{
    std::fprintf(stderr, "bmconv: %s\n", message.c_str());
    return 1;
}

std::vector<std::string> CommandLines(const std::string& text)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        if (!line.empty() && line[0] != '#')
            names.push_back(line);
        start = end + 1;
    }
    return names;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: bmconv <command file>\n");
        return 1;
    }
    std::string text;
    if (!sis::ReadWholeFile(argv[1], text))
        return Fail(std::string("cannot read ") + argv[1]);
    const std::vector<std::string> names = CommandLines(text);
    if (names.size() < 2)
        return Fail("the command file names no bitmaps");

    std::vector<std::vector<unsigned char>> bitmaps;
    for (size_t i = 1; i < names.size(); ++i)
    {
        std::string bytes;
        if (!sis::ReadWholeFile(names[i], bytes))
            return Fail("cannot read " + names[i]);
        const CMemoryFile image(wxString::FromUTF8(names[i]), reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<unsigned long>(bytes.size()));
        CMbmParser codec(nullptr);
        std::vector<unsigned char> bitmap;
        if (!codec.ReadBmp(image))
            return Fail(names[i] + " holds no uncompressed Windows bitmap");
        if (codec.DoConvert(16, CMbmParser::EColor, bitmap) != 0)
            return Fail("out of memory converting " + names[i]);
        bitmaps.push_back(std::move(bitmap));
    }
    const std::vector<unsigned char> file = CMbmParser::AssembleFile(bitmaps);
    std::string error;
    if (!sis::WriteWholeFile(names[0], std::string(file.begin(), file.end()), error))
        return Fail("cannot write " + names[0] + ": " + error);
    return 0;
}
