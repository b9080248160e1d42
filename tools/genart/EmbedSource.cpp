/*
 * Rewrites the C++ source that the wxWidgets resource compiler generates, in one pass over its
 * lines. RewriteEmbedSource recognises lines by how they begin: byte arrays go through
 * ReadArrayBytes and BytesToStringLiteral to become string literals, registrations are gathered by
 * TableRow into one table, and other lines are adapted slightly or copied. The array reader takes
 * its lines from the same stream, so the main loop resumes after the array's end. Input of an
 * unexpected shape raises EmbedSourceError, and the totals are compared before the result is
 * returned.
 */
#include "EmbedSource.h"

#include <sstream>
#include <vector>

namespace
{
// These must match the generated text exactly, leading spaces included. If the arrays,
// registrations, load or include stopped matching, the checks at the end of RewriteEmbedSource
// would throw.
const char* const arrayStart = "static unsigned char xml_res_file_";
const char* const addFileCall = "    XRC_ADD_FILE(";
const char* const loadCall = "    wxXmlResource::Get()->Load(";
const char* const lastInclude = "#include <wx/xrc/xh_all.h>";
const char* const sizeStart = "static size_t ";

bool StartsWith(const std::string& text, const std::string& prefix)
{
    // compare clamps the length, so a text shorter than the prefix simply differs.
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Turns `    XRC_ADD_FILE(wxT("name"), xml_res_file_N, xml_res_size_N, wxT("mime"));` into a row of the
// registration table: one loop over a table builds far faster than hundreds of calls.
std::string TableRow(const std::string& line)
{
    const std::string rest = line.substr(std::string(addFileCall).size());
    // Returns the text inside the next wxT("...") at or after `from` and sets `end` to its closing
    // quote, so that the caller can search on behind it. The 5 is the length of wxT(" itself.
    const auto quoted = [&](size_t from, size_t& end)
    {
        const auto open = rest.find("wxT(\"", from);
        if (open == std::string::npos)
            throw EmbedSourceError("unexpected registration: " + line);
        const auto close = rest.find('"', open + 5);
        if (close == std::string::npos)
            throw EmbedSourceError("unexpected registration: " + line);
        const std::string text = rest.substr(open + 5, close - open - 5);
        // The search for the closing quote would stop at an escaped one, so a backslash is refused
        // rather than risk a name cut short.
        if (text.find('\\') != std::string::npos)
            throw EmbedSourceError("escaped characters in a registration: " + line);
        end = close;
        return text;
    };
    size_t end = 0;
    const std::string name = quoted(0, end);
    const auto dataStart = rest.find("xml_res_file_", end);
    const auto sizeStartAt = rest.find("xml_res_size_", end);
    if (dataStart == std::string::npos || sizeStartAt == std::string::npos)
        throw EmbedSourceError("unexpected registration: " + line);
    const std::string data = rest.substr(dataStart, rest.find(',', dataStart) - dataStart);
    const std::string size = rest.substr(sizeStartAt, rest.find(',', sizeStartAt) - sizeStartAt);
    size_t mimeEnd = 0;
    const std::string mime = quoted(sizeStartAt, mimeEnd);
    // A registration of "a.png" with number 3 and type "image/png" becomes {"a.png",
    // xml_res_file_3, xml_res_size_3, "image/png"}.
    return "{\"" + name + "\", " + data + ", " + size + ", \"" + mime + "\"}";
}

// Reads the decimal byte values of one array, from the line after its opening brace to its "};".
std::string ReadArrayBytes(std::istringstream& in, const std::string& arrayName)
{
    std::string bytes;
    std::string line;
    while (std::getline(in, line))
    {
        bool closed = false;
        // -1 means that no digits are pending, which lets a comma directly before the closing
        // brace add no byte.
        int value = -1;
        for (char c : line)
        {
            if (c >= '0' && c <= '9')
            {
                value = (value < 0 ? 0 : value * 10) + (c - '0');
                // Tested after each digit, so a long run of digits throws well before the int
                // could overflow.
                if (value > 255)
                    throw EmbedSourceError(arrayName + ": byte value above 255");
            }
            else if (c == ',' || c == '}')
            {
                if (value >= 0)
                    bytes += static_cast<char>(value);
                value = -1;
                // The brace is only noted here; the rest of its line is still checked, and the
                // stream is left at the following line.
                closed = closed || c == '}';
            }
            else if (c != ' ' && c != ';')
                throw EmbedSourceError(arrayName + ": unexpected character in the byte list");
        }
        if (closed)
            return bytes;
    }
    throw EmbedSourceError(arrayName + ": byte list has no end");
}
} // namespace

std::string BytesToStringLiteral(const std::string& bytes, size_t width)
{
    std::string out = "\"";
    size_t lineLength = 1;
    // The bytes must be read as unsigned: where char is signed, values from 128 up would turn
    // negative and the shifts below would give wrong octal digits.
    for (unsigned char c : bytes)
    {
        // Closes the literal and opens another on the next line; the compiler joins adjacent
        // literals into one. The test comes before the byte is added, so an escape can carry a
        // line slightly past `width`.
        if (lineLength >= width)
        {
            out += "\"\n\"";
            lineLength = 1;
        }
        // Three-digit octal escapes never swallow a digit that follows; '?' is escaped so that no
        // trigraph can form.
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?')
        {
            out += static_cast<char>(c);
            ++lineLength;
        }
        else
        {
            // Byte 200 gives 200 >> 6 = 3, then 25 & 7 = 1, then 200 & 7 = 0, written as \310.
            const char escape[5] = {'\\', static_cast<char>('0' + (c >> 6)),
                                    static_cast<char>('0' + ((c >> 3) & 7)), static_cast<char>('0' + (c & 7)),
                                    '\0'};
            out += escape;
            lineLength += 4;
        }
    }
    return out + "\"";
}

std::string RewriteEmbedSource(const std::string& generated)
{
    std::istringstream in(generated);
    std::ostringstream out;
    std::string line;
    int arrays = 0;
    int loads = 0;
    bool included = false;
    std::vector<std::string> table;
    bool tableDone = false;
    const auto flushTable = [&]
    {
        out << "    static const EmbeddedFile files[] = {\n";
        for (const std::string& row : table)
            out << "        " << row << ",\n";
        out << "    };\n    AddEmbeddedFiles(files, sizeof files / sizeof files[0]);\n";
        tableDone = true;
    };
    while (std::getline(in, line))
    {
        if (StartsWith(line, addFileCall))
        {
            // The table has already been written by now, so a later registration could no longer
            // be added to it.
            if (tableDone)
                throw EmbedSourceError("file registrations are not in one block");
            table.push_back(TableRow(line));
            continue;
        }
        // The first line after the registrations triggers the table, before that line is itself
        // written, so the table stands where the calls stood.
        if (!table.empty() && !tableDone)
            flushTable();
        if (StartsWith(line, arrayStart))
        {
            const auto nameEnd = line.find('[');
            if (nameEnd == std::string::npos || line.compare(nameEnd, std::string::npos, "[] = {") != 0)
                throw EmbedSourceError("unexpected array declaration: " + line);
            // Cuts off only the declaration's keywords, so the name keeps its xml_res_file_ prefix
            // and still matches the one in the table.
            const std::string name = line.substr(sizeof("static unsigned char ") - 1,
                                                 nameEnd - (sizeof("static unsigned char ") - 1));
            // The literal adds a terminating zero, making the array one byte longer than the data.
            // The data's length therefore has to come from the size constant, not from sizeof.
            out << "static const char " << name << "[] =\n"
                << BytesToStringLiteral(ReadArrayBytes(in, name), 100) << ";\n";
            ++arrays;
        }
        else if (StartsWith(line, sizeStart))
            out << "static const size_t " << line.substr(std::string(sizeStart).size()) << "\n";
        else if (StartsWith(line, loadCall))
        {
            // Only the start of the call is replaced; its argument and closing bracket are carried
            // over.
            out << "    LoadEmbeddedXrc(" << line.substr(std::string(loadCall).size()) << "\n";
            ++loads;
        }
        else
        {
            out << line << "\n";
            if (line == lastInclude)
            {
                // Placed after the last wxWidgets include and thus ahead of the code that uses
                // EmbeddedFile and the two functions called in the output.
                out << "\n#include \"resources/EmbeddedFiles.h\"\n#include \"resources/Resources.h\"\n";
                included = true;
            }
        }
    }
    if (!included)
        throw EmbedSourceError("the resource compiler's includes were not found");
    // An array without a registration, or the reverse, shows up here as unequal counts; a source
    // with no arrays is refused as well.
    if (arrays == 0 || arrays != static_cast<int>(table.size()))
        throw EmbedSourceError("found " + std::to_string(arrays) + " embedded files but " +
                               std::to_string(table.size()) + " registrations");
    if (loads != 1)
        throw EmbedSourceError("expected one resource document load, found " + std::to_string(loads));
    return out.str();
}
