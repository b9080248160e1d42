#pragma once

// Reading the bits of CSS that decide what a document costs to draw and what it loads: declarations,
// "url(#id)" references and escapes. Style sheets, style attributes and presentation attributes all go
// through the same CSS parser in librsvg, so the same reading serves all three.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace SvgCss
{
// What matching the selectors of style sheets looks through for each element, besides the selectors
// themselves: a descendant combinator looks through the element's ancestors, a "~" combinator and the
// pseudo-classes that count siblings (":nth-child(...)", ":first-of-type" and the like) through its siblings.
struct SelectorScans
{
    uint64_t ancestors = 0;
    uint64_t siblings = 0;
};

// The text with CSS escapes resolved ("\61" and "\a" are "a"; a backslash before a line break is dropped)
// and ASCII letters in lower case; characters outside ASCII become '?'.
std::string Unescape(std::string_view text);
// Whether the text holds "data:" in any letter case, escapes resolved: a data reference may start there.
bool MentionsData(std::string_view text);
// Calls visit(name, value) for each "name: value" piece of the text, cut at ';', '{' and '}'; the name
// trimmed and in lower case, the value trimmed.
void ForEachDeclaration(std::string_view text,
                        const std::function<void(const std::string& name, std::string_view value)>& visit);
// Calls visit(id) for each "url(#id)" in the value, quoted or not.
void ForEachUrlId(std::string_view value, const std::function<void(const std::string& id)>& visit);
// Whether the property with that value may make librsvg draw the element into a layer of its own (an
// opacity below 1, a clip path, a mask, a filter, a blend mode, an isolated group).
bool MakesLayer(const std::string& name, std::string_view value);
// Whether the property takes a reference to a clip path, mask, filter or marker.
bool TakesResource(const std::string& name);
// Whether that property draws a marker (marker, marker-start, marker-mid, marker-end).
bool IsMarkerProperty(const std::string& name);
// The scans of the selectors of every rule of the style sheets' text; comments and quoted texts hold none.
SelectorScans CountSelectorScans(std::string_view sheets);
// The font families that a font-family or font value may list, at the most: one more than its commas.
uint64_t CountFamilies(std::string_view value);
} // namespace SvgCss
