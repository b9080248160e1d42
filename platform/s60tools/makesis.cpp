// makesis: builds an installation package from a package description.
//
//     makesis -d<folder> <description.pkg> <package.sis>
//
// Reads the lines of the description that the theme packager writes (languages, header, dependencies,
// vendors, the signature line, IF PACKAGE/ELSE/ENDIF and file lines, ";" comments) and packs the files
// it names, found in <folder>, into the package. Exit status 0 on success; 1 with a message on standard
// error, and no package written, otherwise.

#include "SisContainer.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// The largest file the tool packs.
const size_t kMaxFileBytes = size_t(64) << 20;

// Thrown by the parsing code below and caught in main, which puts the description's name and the
// line number in front. Messages therefore need to name neither.
struct Failure
{
    std::string message;
};

// The quoted strings, the braces and the bare words of a line, in order; blanks and commas separate
// them. Inside quotes a doubled quotation mark stands for one; outside them ";" starts a comment.
struct Tokens
{
    // The two vectors grow together, so an index means the same token in both. The flag tells text
    // in quotes from a bare word with the same spelling.
    std::vector<std::string> items;
    std::vector<bool> quoted;
};

// The line "a.txt" - "b.txt", FN gives the items a.txt, -, b.txt and FN, of which the first and
// third are marked quoted. An empty pair of quotes still yields an item, which file lines with FN
// rely on for their empty source.
Tokens Tokenise(const std::string& line)
{
    Tokens tokens;
    size_t i = 0;
    while (i < line.size())
    {
        const char c = line[i];
        // Quoted strings are consumed whole further down, so a semicolon inside one does not end
        // the line.
        if (c == ';')
            break;
        if (c == ' ' || c == '\t' || c == ',')
        {
            ++i;
            continue;
        }
        if (c == '{' || c == '}')
        {
            tokens.items.push_back(std::string(1, c));
            tokens.quoted.push_back(false);
            ++i;
            continue;
        }
        if (c == '"')
        {
            std::string text;
            ++i;
            for (;;)
            {
                if (i >= line.size())
                    throw Failure{"unterminated string"};
                if (line[i] == '"')
                {
                    // A doubled mark is looked for before the closing one: "a""b" gives a"b as a
                    // single item.
                    if (i + 1 < line.size() && line[i + 1] == '"')
                    {
                        text += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += line[i++];
            }
            tokens.items.push_back(text);
            tokens.quoted.push_back(true);
            continue;
        }
        std::string word;
        // The cases above have taken every character that stops this loop, so a word has at least
        // one character and the outer loop moves on. Round and square brackets do not stop it,
        // which keeps (0x1234), PACKAGE(0x1234) and TYPE=SA in one piece.
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != ',' && line[i] != '"' &&
               line[i] != ';' && line[i] != '{' && line[i] != '}')
            word += line[i++];
        tokens.items.push_back(word);
        tokens.quoted.push_back(false);
    }
    return tokens;
}

// Accepts a lower-case 0x and one to eight hex digits, so the value fits 32 bits and the cast
// loses nothing: 0x1F gives 31. Checking the digits first matters because strtoul would stop
// quietly at a bad one.
uint32_t ParseUid(const std::string& text)
{
    if (text.size() < 3 || text.size() > 10 || text.compare(0, 2, "0x") != 0 ||
        text.find_first_not_of("0123456789abcdefABCDEF", 2) != std::string::npos)
        throw Failure{"bad UID \"" + text + "\""};
    return static_cast<uint32_t>(std::strtoul(text.c_str() + 2, nullptr, 16));
}

// The text between the brackets (or braces) that open and close a word, e.g. "(0x1234)".
std::string Inner(const std::string& word, char open, char close)
{
    // The length test comes first because front and back need a word that is not empty. A bare ()
    // passes with empty text, which ParseUid then refuses.
    if (word.size() < 2 || word.front() != open || word.back() != close)
        throw Failure{std::string("expected ") + open + "..." + close};
    return word.substr(1, word.size() - 2);
}

// A source path inside the input folder: relative, no "..".
std::string SourcePath(const std::string& folder, const std::string& name)
{
    // The test is on the text alone and finds ".." as a whole path part at the start, in the
    // middle or at the end. So a/../b is refused although it would stay inside, while a name such
    // as ..a passes.
    if (name.empty() || name[0] == '/' || name == ".." || name.compare(0, 3, "../") == 0 ||
        name.find("/../") != std::string::npos ||
        (name.size() >= 3 && name.compare(name.size() - 3, 3, "/..") == 0))
        throw Failure{"file \"" + name + "\" lies outside the input folder"};
    return folder + "/" + name;
}

// Collects the package one line at a time: main passes each line in order to Line and then calls
// Finish. An IF, ELSE or ENDIF line changes the current condition, and each file line copies it,
// so the order of the lines matters. After a Failure the package may be half filled and must not
// be used.
class DescriptionReader
{
public:
    explicit DescriptionReader(std::string folder) : m_folder(std::move(folder)) {}

    void Line(const std::string& raw)
    {
        std::string line = raw;
        // main splits at the line feed, so a description with Windows line ends still has a
        // carriage return here.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == ';')
            return;
        line.erase(0, start);
        // Leading blanks are gone, so the first character alone picks the kind of line. Only the
        // keyword lines IF, ELSE and ENDIF get past the switch.
        switch (line[0])
        {
        case '&':
            return; // languages: English only
        case '#':
            return Header(line.substr(1));
        case '[':
        case '(':
            return Dependency(line);
        case ':':
            return Vendor(line.substr(1), m_package.vendor);
        case '%':
            return Vendor(line.substr(1), m_package.localisedVendor);
        case '*':
            return; // signing is signsis's work
        case '"':
            return FileLine(line);
        default:
            break;
        }
        const Tokens tokens = Tokenise(line);
        const std::string keyword = tokens.items.empty() ? std::string() : tokens.items[0];
        // An IF is taken only while no condition is open, so conditions do not nest. ELSE needs an
        // open IF_PACKAGE, so a second ELSE is refused.
        if (keyword == "IF" && tokens.items.size() == 2 && tokens.items[1].compare(0, 8, "PACKAGE(") == 0 &&
            m_condition == sis::File::ALWAYS)
        {
            // PACKAGE has seven letters, so substr(7) leaves (0x1234) of PACKAGE(0x1234). The UID
            // stays set through ELSE, so the files of both branches name the same package.
            m_conditionUid = ParseUid(Inner(tokens.items[1].substr(7), '(', ')'));
            m_condition = sis::File::IF_PACKAGE;
        }
        else if (keyword == "ELSE" && tokens.items.size() == 1 && m_condition == sis::File::IF_PACKAGE)
            m_condition = sis::File::ELSE;
        else if (keyword == "ENDIF" && tokens.items.size() == 1 && m_condition != sis::File::ALWAYS)
        {
            m_condition = sis::File::ALWAYS;
            m_conditionUid = 0;
        }
        else
            throw Failure{"line not understood"};
    }

    // Makes the checks that are possible only after the last line. The result refers to the
    // reader's own package, so the reader must live as long as it is used.
    const sis::Package& Finish() const
    {
        if (!m_headerSeen)
            throw Failure{"the description has no header line"};
        if (m_condition != sis::File::ALWAYS)
            throw Failure{"IF without ENDIF"};
        return m_package;
    }

private:
    // The token at index is a quoted string between braces: { "text" }.
    static bool Braced(const Tokens& tokens, size_t index)
    {
        // The bounds are tested first, so a short line gives false instead of an access past the
        // end.
        return index >= 1 && index + 1 < tokens.items.size() && tokens.items[index - 1] == "{" &&
               tokens.quoted[index] && tokens.items[index + 1] == "}" && !tokens.quoted[index + 1];
    }

    // {"name"},(uid),major,minor,build,TYPE=SA
    void Header(const std::string& rest)
    {
        const Tokens tokens = Tokenise(rest);
        // The eight tokens are the brace, the name, the brace, the UID, three version words and
        // the type, which puts the UID at 3 and the type at 7. The version words only count
        // towards the eight; they are not stored.
        if (tokens.items.size() != 8 || !Braced(tokens, 1))
            throw Failure{"bad header"};
        m_package.name = tokens.items[1];
        m_package.uid = ParseUid(Inner(tokens.items[3], '(', ')'));
        if (tokens.items[7] == "TYPE=SA")
            m_package.type = 0;
        else if (tokens.items[7] == "TYPE=SP")
            m_package.type = 1;
        else
            throw Failure{"unknown install type \"" + tokens.items[7] + "\""};
        m_headerSeen = true;
    }

    // [0x101f7961],0,0,0,{"Series60v3.0"} or (0x10207113),0,0,0,{"..."}
    void Dependency(const std::string& line)
    {
        const Tokens tokens = Tokenise(line);
        // Here the UID is at 0, three numbers follow, and the braces at 4 and 6 enclose the name
        // at 5.
        if (tokens.items.size() != 7 || !Braced(tokens, 5))
            throw Failure{"bad dependency"};
        sis::Dependency dependency;
        const bool platform = line[0] == '[';
        dependency.kind = platform ? sis::Dependency::PLATFORM : sis::Dependency::COMPONENT;
        // The opening bracket also decides the closing one, so [0x1234) is refused.
        dependency.uid = ParseUid(Inner(tokens.items[0], platform ? '[' : '(', platform ? ']' : ')'));
        dependency.name = tokens.items[5];
        m_package.dependencies.push_back(dependency);
    }

    // "name" or {"name"}
    static void Vendor(const std::string& rest, std::string& vendor)
    {
        const Tokens tokens = Tokenise(rest);
        // The plain form is one token and the braced form three, so the count tells them apart.
        if (tokens.items.size() == 1 && tokens.quoted[0])
            vendor = tokens.items[0];
        else if (tokens.items.size() == 3 && Braced(tokens, 1))
            vendor = tokens.items[1];
        else
            throw Failure{"bad vendor"};
    }

    // "source" - "target"[, OPTION...]
    void FileLine(const std::string& line)
    {
        const Tokens tokens = Tokenise(line);
        if (tokens.items.size() < 3 || !tokens.quoted[0] || tokens.items[1] != "-" || !tokens.quoted[2])
            throw Failure{"bad file line"};
        sis::File file;
        file.condition = m_condition;
        file.conditionUid = m_conditionUid;
        file.target = tokens.items[2];
        // Options are separate bits and may be combined: FILETEXT with FN gives 1 | 4 = 5. Naming
        // one twice changes nothing.
        for (size_t i = 3; i < tokens.items.size(); ++i)
        {
            const std::string& option = tokens.items[i];
            if (option == "FILETEXT")
                file.options |= sis::File::FILETEXT;
            else if (option == "TEXTCONTINUE")
                file.options |= sis::File::TEXTCONTINUE;
            else if (option == "FN")
                file.options |= sis::File::FILENULL;
            else
                throw Failure{"unknown file option \"" + option + "\""};
        }
        const std::string& source = tokens.items[0];
        if (file.target.empty())
            throw Failure{"file line without a target"};
        // A file with FN must have an empty source and keeps empty data. Any other file needs a
        // source, since SourcePath refuses an empty name.
        if (file.options & sis::File::FILENULL)
        {
            if (!source.empty())
                throw Failure{"a file made on the phone names no source"};
        }
        else
        {
            const std::string path = SourcePath(m_folder, source);
            if (!sis::ReadWholeFile(path, file.data))
                throw Failure{"cannot read \"" + source + "\""};
            // The limit is 64 * 1048576 = 67108864 bytes, and a file of exactly that size still
            // passes.
            if (file.data.size() > kMaxFileBytes)
                throw Failure{"\"" + source + "\" is too large"};
        }
        m_package.files.push_back(std::move(file));
    }

    std::string m_folder;
    sis::Package m_package;
    bool m_headerSeen = false;
    uint32_t m_condition = sis::File::ALWAYS;
    // Zero whenever m_condition is ALWAYS; ENDIF puts both back together.
    uint32_t m_conditionUid = 0;
};
} // namespace

int main(int argc, char** argv)
{
    // The folder is joined to its option, as in -dinput, and the length of at least 3 rules out a
    // bare -d.
    if (argc != 4 || std::string(argv[1]).compare(0, 2, "-d") != 0 || std::string(argv[1]).size() < 3)
    {
        std::fprintf(stderr, "usage: makesis -d<folder> <description.pkg> <package.sis>\n");
        return 1;
    }
    const std::string folder = argv[1] + 2;
    const std::string description = argv[2];
    const std::string output = argv[3];

    std::string text;
    if (!sis::ReadWholeFile(description, text))
    {
        std::fprintf(stderr, "makesis: cannot read %s\n", description.c_str());
        return 1;
    }
    DescriptionReader reader(folder);
    size_t lineNumber = 0;
    try
    {
        size_t start = 0;
        // A last line without a line feed is still read, and a line feed at the very end does not
        // add an empty line.
        while (start < text.size())
        {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            ++lineNumber;
            reader.Line(text.substr(start, end - start));
            start = end + 1;
        }
        std::string error;
        // Finish and Write run before WriteWholeFile is entered, so a Failure from Finish leaves
        // an existing output as it was.
        if (!sis::WriteWholeFile(output, sis::Write(reader.Finish()), error))
        {
            std::fprintf(stderr, "makesis: cannot write %s: %s\n", output.c_str(), error.c_str());
            return 1;
        }
    }
    catch (const Failure& failure)
    {
        // For an error from Finish the number is that of the last line, or 0 when the description
        // is empty.
        std::fprintf(stderr, "makesis: %s(%zu): %s\n", description.c_str(), lineNumber, failure.message.c_str());
        return 1;
    }
    return 0;
}
