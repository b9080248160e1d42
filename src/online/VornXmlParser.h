#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

// The attribute readers of the online service's answer parsers. attributes is expat's null-ended list of
// name/value pairs; values are UTF-8.
class CVornXmlParser
{
public:
    // The value of the first attribute of that name; empty when there is none.
    static wxString GetAttributeValue(const char** attributes, const char* name);
    // The value as a whole decimal number that fits an int; 0 when missing or anything else ("12kB").
    static int GetAttributeIntValue(const char** attributes, const char* name);
    // The value as an ISO 8601 date read whole (see ParseDate); invalid when missing or anything else.
    static wxDateTime GetAttributeDateValue(const char** attributes, const char* name);
    // "private" 1, "public" 2, "community" 3, exactly; anything else, or nothing, 1.
    static int GetAttributeShareValue(const char** attributes, const char* name);
    // True only for the exact text "true".
    static bool GetAttributeBoolValue(const char** attributes, const char* name);

    // An ISO 8601 date: "YYYY-MM-DD", optionally followed by "T" and "hh:mm" or "hh:mm:ss" (with an
    // optional fraction of a second) and a zone: none for local time, "Z" for UTC, or "+hh:mm" / "-hh:mm".
    // A date alone is midnight local time. Invalid for anything else, or a field out of its range.
    static wxDateTime ParseDate(const wxString& text);
};
