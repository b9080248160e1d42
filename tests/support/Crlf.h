#pragma once

#include <string>

// The text with a carriage return before every line feed, as the theme writers end their lines.
inline std::string Crlf(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}
