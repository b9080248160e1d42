#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

// Bytes from outside the program (network answers, archive member names, a movie's texts, another program's
// drag) become text only as well-formed UTF-8: shortest forms, no surrogates, nothing past U+10FFFF. The
// toolkit's own decoder lets such characters in, and a later conversion of the text stops on them.
namespace OutsideText
{
// The character that stands for bytes that are no text.
constexpr wxUint32 REPLACEMENT = 0xFFFD;

// Whether the bytes are well-formed UTF-8.
bool IsUtf8(const char* bytes, size_t length);
inline bool IsUtf8(const std::string& bytes)
{
    return IsUtf8(bytes.data(), bytes.size());
}

// Text to show: each ill-formed stretch (the longest start of a character that goes no further) becomes
// REPLACEMENT, the rest is kept.
wxString Readable(const char* bytes, size_t length);
inline wxString Readable(const std::string& bytes)
{
    return Readable(bytes.data(), bytes.size());
}

// Text that must be exact (a name, an address, a secret): false, text untouched, when the bytes are not
// well-formed UTF-8.
bool Exact(const char* bytes, size_t length, wxString& text);
inline bool Exact(const std::string& bytes, wxString& text)
{
    return Exact(bytes.data(), bytes.size(), text);
}

// Whether every character of text is one that UTF-8 can hold (text made elsewhere may hold others).
bool IsEncodable(const wxString& text);
} // namespace OutsideText
