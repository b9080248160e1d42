/*
 * Turns attribute text from the service's XML answers into strings, numbers, flags and dates. The
 * typed readers all fetch their text through GetAttributeValue, so a missing attribute reaches
 * them as empty text and ends in the same default as a malformed one. ParseDate walks its text
 * from left to right with one index that ReadDigits and Expect move forward, and leaves the rest
 * to ReadZone, which must use up the text to its end. Only then are the fields turned into a
 * moment.
 */
#include "online/VornXmlParser.h"

#include "foundation/XmlParser.h"

#include <climits>
#include <cstdlib>
#include <ctime>

namespace
{
// Reads exactly count digits at text[*at] into value.
bool ReadDigits(const wxString& text, size_t* at, size_t count, int* value)
{
    if (*at + count > text.length())
        return false;
    *value = 0;
    // On a character that is no digit *at stays where it was, but *value may already hold the
    // digits before it: "12a4" leaves 12. Callers must not use the value after a false result.
    for (size_t i = 0; i < count; ++i)
    {
        const wxUniChar c = text[*at + i];
        if (c < '0' || c > '9')
            return false;
        *value = *value * 10 + static_cast<int>(c.GetValue() - '0');
    }
    *at += count;
    return true;
}

// The index moves only on a match, so ParseDate can also use a false result as "this optional part
// is absent" and go on from the same place.
bool Expect(const wxString& text, size_t* at, wxUniChar c)
{
    if (*at >= text.length() || text[*at] != c)
        return false;
    ++*at;
    return true;
}

// The zone at text[*at], to the end: none (local, *utc false), "Z" or an offset (*utc true, seconds east).
bool ReadZone(const wxString& text, size_t at, bool* utc, long* offset)
{
    *utc = false;
    *offset = 0;
    if (at == text.length())
        return true;
    *utc = true;
    if (text[at] == 'Z')
        return at + 1 == text.length();
    const int sign = text[at] == '+' ? 1 : text[at] == '-' ? -1 : 0;
    int hours = 0, minutes = 0;
    ++at;
    // "+02:30" gives 2 * 3600 + 30 * 60 = 9000 and "-05:00" gives -18000. Text left over after the
    // minutes refuses the whole zone.
    if (sign == 0 || !ReadDigits(text, &at, 2, &hours) || !Expect(text, &at, ':') ||
        !ReadDigits(text, &at, 2, &minutes) || at != text.length() || hours > 23 || minutes > 59)
        return false;
    *offset = sign * (hours * 3600L + minutes * 60L);
    return true;
}
} // namespace

wxString CVornXmlParser::GetAttributeValue(const char** attributes, const char* name)
{
    const char* value = CXmlParser::FindAttribute(attributes, name);
    return value ? wxString::FromUTF8(value) : wxString();
}

int CVornXmlParser::GetAttributeIntValue(const char** attributes, const char* name)
{
    long value = 0;
    // ToLong refuses text with anything after the number. The range test matters where long is
    // wider than int: "3000000000" converts there, but would not survive the cast.
    if (!GetAttributeValue(attributes, name).ToLong(&value, 10) || value < INT_MIN || value > INT_MAX)
        return 0;
    return static_cast<int>(value);
}

wxDateTime CVornXmlParser::GetAttributeDateValue(const char** attributes, const char* name)
{
    return ParseDate(GetAttributeValue(attributes, name));
}

int CVornXmlParser::GetAttributeShareValue(const char** attributes, const char* name)
{
    const wxString value = GetAttributeValue(attributes, name);
    if (value == wxS("public"))
        return 2;
    if (value == wxS("community"))
        return 3;
    return 1;
}

bool CVornXmlParser::GetAttributeBoolValue(const char** attributes, const char* name)
{
    return GetAttributeValue(attributes, name) == wxS("true");
}

wxDateTime CVornXmlParser::ParseDate(const wxString& text)
{
    size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, &at, 4, &year) || !Expect(text, &at, '-') || !ReadDigits(text, &at, 2, &month) ||
        !Expect(text, &at, '-') || !ReadDigits(text, &at, 2, &day))
        return wxDateTime();
    // The month is tested first because the cast to wxDateTime::Month needs 0 to 11. The year
    // decides on leap days: 2024-02-29 passes, 2023-02-29 does not.
    if (month < 1 || month > 12 || day < 1 ||
        day > wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(month - 1), year))
        return wxDateTime();
    if (Expect(text, &at, 'T'))
    {
        if (!ReadDigits(text, &at, 2, &hour) || !Expect(text, &at, ':') || !ReadDigits(text, &at, 2, &minute))
            return wxDateTime();
        if (Expect(text, &at, ':'))
        {
            if (!ReadDigits(text, &at, 2, &second))
                return wxDateTime();
            if (Expect(text, &at, '.'))
            {
                const size_t digits = at;
                while (at < text.length() && text[at] >= '0' && text[at] <= '9')
                    ++at;
                // A point needs at least one digit after it. The fraction is read past and
                // dropped, so 12:30:45.9 becomes 12:30:45.
                if (at == digits)
                    return wxDateTime();
            }
        }
        if (hour > 23 || minute > 59 || second > 59)
            return wxDateTime();
    }
    bool utc = false;
    long offset = 0;
    if (!ReadZone(text, at, &utc, &offset))
        return wxDateTime();
    std::tm fields{};
    // std::tm counts years from 1900 and months from 0: March 2024 is 124 and 2.
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // A negative value lets mktime find out whether daylight saving time applies on that local
    // date.
    fields.tm_isdst = -1;
    // timegm reads the fields as UTC, so an offset east of it is taken off: 12:00+02:00 is 10:00
    // UTC. Without a zone mktime reads the same fields as local time.
    const time_t moment = utc ? ::timegm(&fields) - offset : std::mktime(&fields);
    if (moment == static_cast<time_t>(-1))
        return wxDateTime();
    return wxDateTime(moment);
}
