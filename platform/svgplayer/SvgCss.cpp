/*
 * Reads CSS as plain text, without building a tree, to tell what a declaration refers to, whether
 * it may need a layer and how much work selectors are to match. Resolve and Unescape bring escaped
 * and upper-case spellings to one form before names and keywords are compared. ForEachDeclaration
 * hands out a lower-case name and a value with its escapes still in, the form that MakesLayer and
 * ForEachUrlId take. CountSelectorScans finds the text before each block and has AddSelectorScans
 * count in it. Nothing is kept between calls.
 */
#include "svgplayer/SvgCss.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace
{
bool IsCssSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsCssSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsCssSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsOneOf(const std::string& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names)
        if (name == candidate)
            return true;
    return false;
}

// The text with CSS escapes resolved, letter case kept.
std::string Resolve(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        // A backslash that ends the text stands for itself. Outside ASCII each byte becomes a '?',
        // so a two-byte UTF-8 letter gives two.
        if (c != '\\' || i + 1 == text.size())
        {
            out += static_cast<unsigned char>(c) < 0x80 ? c : '?';
            continue;
        }
        const char next = text[++i];
        if (next == '\n' || next == '\r' || next == '\f')
            continue;
        if (!IsHex(next))
        {
            out += static_cast<unsigned char>(next) < 0x80 ? next : '?';
            continue;
        }
        size_t end = i;
        // Up to six hex digits belong to the escape, so the white space that ends it matters: "\64
        // ata:" gives "data:", but "\64ata:" takes 64a as the code and gives "?ta:".
        while (end < text.size() && end - i < 6 && IsHex(text[end]))
            ++end;
        const unsigned long code = std::strtoul(std::string(text.substr(i, end - i)).c_str(), nullptr, 16);
        out += code < 0x80 ? static_cast<char>(code) : '?';
        // Left on the last character used, since the loop itself steps to the next.
        i = end - 1;
        if (end < text.size() && IsCssSpace(text[end]))
            ++i; // one white space ends the escape
    }
    return out;
}
// Adds the scans of one rule's selectors, a descendant combinator being white space between two selectors.
void AddSelectorScans(std::string_view selectors, SvgCss::SelectorScans& scans)
{
    // Trimmed once its escapes are resolved, so that white space below has a character on either side.
    const std::string unescaped = SvgCss::Unescape(selectors);
    const std::string_view text = Trim(unescaped);
    for (size_t i = 0; i < text.size(); ++i)
    {
        // The "~" of an attribute selector such as [class~=a] is counted too, so the sum can
        // exceed the number of combinators.
        if (text[i] == '~')
            ++scans.siblings;
        if (!IsCssSpace(text[i]))
            continue;
        size_t end = i;
        while (end < text.size() && IsCssSpace(text[end]))
            ++end;
        // White space next to a comma or another combinator, or just inside parentheses, is no
        // combinator itself. In "g > a b" only the space between a and b adds to ancestors.
        if (!std::memchr(",>+~(", text[i - 1], 5) && !std::memchr(",>+~)", text[end], 5))
            ++scans.ancestors;
        i = end - 1;
    }
    // A pseudo-class holding both texts counts twice, as ":nth-of-type(2)" does.
    for (const char* counting : {"nth-", "-of-type"})
        for (size_t at = text.find(counting); at != std::string::npos; at = text.find(counting, at + 1))
            ++scans.siblings;
}
} // namespace

namespace SvgCss
{
std::string Unescape(std::string_view text)
{
    // Lower case is put in place, character for character, so the result is as long as that of
    // Resolve; ForEachUrlId depends on this.
    std::string out = Resolve(text);
    for (char& c : out)
        c = LowerAscii(c);
    return out;
}

bool MentionsData(std::string_view text)
{
    // Without escapes the text is read where it is: path data can be as long as the document.
    if (text.find('\\') != std::string_view::npos)
        return Unescape(text).find("data:") != std::string::npos;
    // Looks at the four characters before each colon, so a colon nearer the start than that cannot
    // end a match.
    for (size_t at = text.find(':'); at != std::string_view::npos; at = text.find(':', at + 1))
        if (at >= 4 && LowerAscii(text[at - 4]) == 'd' && LowerAscii(text[at - 3]) == 'a' &&
            LowerAscii(text[at - 2]) == 't' && LowerAscii(text[at - 1]) == 'a')
            return true;
    return false;
}

void ForEachDeclaration(std::string_view text,
                        const std::function<void(const std::string& name, std::string_view value)>& visit)
{
    size_t start = 0;
    // start may equal the size, after a final ';' for example: the piece is then empty, visits
    // nothing, and the next start ends the loop.
    while (start <= text.size())
    {
        size_t end = text.find_first_of(";{}", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view piece = text.substr(start, end - start);
        const size_t colon = piece.find(':');
        if (colon != std::string_view::npos)
        {
            // Only the first colon divides, so a value may hold more of them. Selectors come
            // through as well: "a:hover{fill:red}" visits "a" with "hover", then "fill" with
            // "red", so a visitor must pass over names it does not know.
            const std::string name = Unescape(Trim(piece.substr(0, colon)));
            // The value is a view into text; a visitor that keeps it longer than text lives must
            // copy it.
            visit(name, Trim(piece.substr(colon + 1)));
        }
        start = end + 1;
    }
}

void ForEachUrlId(std::string_view value, const std::function<void(const std::string& id)>& visit)
{
    // Resolving keeps the length, so both texts have the same positions; the id keeps its letter case.
    const std::string plain = Resolve(value);
    const std::string lower = Unescape(value);
    // Searches the lower-case text but cuts the id from the other: "URL('#Clip1')" is found as
    // "url(" and visits "Clip1". Going on after each match serves lists such as "url(#a) url(#b)".
    for (size_t at = lower.find("url("); at != std::string::npos; at = lower.find("url(", at + 4))
    {
        size_t i = at + 4;
        while (i < lower.size() && (IsCssSpace(lower[i]) || lower[i] == '"' || lower[i] == '\''))
            ++i;
        // A reference that does not begin with '#' is not an id on its own and is passed over.
        if (i >= lower.size() || lower[i] != '#')
            continue;
        size_t end = ++i;
        while (end < lower.size() && lower[end] != ')' && lower[end] != '"' && lower[end] != '\'' &&
               !IsCssSpace(lower[end]))
            ++end;
        visit(plain.substr(i, end - i));
    }
}

bool MakesLayer(const std::string& name, std::string_view value)
{
    // Names are compared exactly, so they must arrive in lower case without escapes, as
    // ForEachDeclaration gives them.
    if (!IsOneOf(name, {"opacity", "clip-path", "mask", "filter", "mix-blend-mode", "isolation"}))
        return false;
    const std::string lower = Unescape(Trim(value));
    if (name == "opacity")
    {
        // The number must take up the whole value: "1" and "1.0" need no layer, while "0.5", "50%"
        // and "inherit" count as one. "100%" stops at the percent sign and is let off separately.
        char* end = nullptr;
        const double opacity = std::strtod(lower.c_str(), &end);
        // Anything that does not read as 1 may be less.
        return !(end && *end == '\0' && !lower.empty() && opacity >= 1.0) && lower != "100%";
    }
    if (name == "clip-path" || name == "mask" || name == "filter")
        return lower != "none" && !lower.empty();
    if (name == "mix-blend-mode")
        return lower != "normal" && !lower.empty();
    if (name == "isolation")
        return lower == "isolate";
    return false;
}

bool TakesResource(const std::string& name)
{
    return IsOneOf(name, {"clip-path", "mask", "filter"}) || IsMarkerProperty(name);
}

bool IsMarkerProperty(const std::string& name)
{
    return IsOneOf(name, {"marker", "marker-start", "marker-mid", "marker-end"});
}

// In "g a{fill:red}" the block opens at 3, so "g a" is counted and adds one to ancestors; the '}'
// moves start past "fill:red". The text before an at-rule's block is counted alike: "@media
// print{" also adds one.
SelectorScans CountSelectorScans(std::string_view sheets)
{
    SelectorScans scans;
    size_t start = 0; // where the text before the next block began
    for (size_t i = 0; i < sheets.size(); ++i)
    {
        const char c = sheets[i];
        // An escaped character is stepped over, so it cannot open a block or a quoted text. A
        // comment is left at its closing slash; one that never closes moves i to the end, because
        // min turns the failed search into the last position.
        if (c == '\\')
            ++i;
        else if (c == '/' && i + 1 < sheets.size() && sheets[i + 1] == '*')
            i = std::min(sheets.find("*/", i + 2), sheets.size() - 1) + 1;
        else if (c == '"' || c == '\'')
        {
            // Ends on the closing quote, or at the end of the sheets when there is none; a brace
            // inside the quotes opens no block.
            for (++i; i < sheets.size() && sheets[i] != c; ++i)
                if (sheets[i] == '\\')
                    ++i;
        }
        else if (c == '{')
        {
            AddSelectorScans(sheets.substr(start, i - start), scans);
            // Starting anew inside the block lets a rule nested in an at-rule be counted by its
            // own selectors.
            start = i + 1;
        }
        else if (c == '}' || c == ';')
            start = i + 1;
    }
    return scans;
}

// Commas inside quotes count as well, and an empty value gives 1.
uint64_t CountFamilies(std::string_view value)
{
    return static_cast<uint64_t>(std::count(value.begin(), value.end(), ',')) + 1;
}
} // namespace SvgCss
