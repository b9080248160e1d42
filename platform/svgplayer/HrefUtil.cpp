// The player's text helpers: data references, media types, base64.
#include "svgplayer/SvgPlayer.h"

#include <cstring>
#include <strings.h>

namespace
{
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The length test comes first, so a text shorter than the prefix fails without a comparison.
// Letter case is ignored: "DATA:" passes as "data:" does.
bool StartsWithNoCase(const char* text, size_t length, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    return length >= n && strncasecmp(text, prefix, n) == 0;
}

// The value of one base64 digit; -1 for anything else.
int Base64Digit(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// The media types are literals, so a pointer handed out from here stays valid for the life of the
// program and must not be freed. "svg" and "svgz" share one type, which therefore does not tell
// whether the bytes are compressed.
const struct
{
    const char* extension;
    const char* mediaType;
} s_extensions[] = {
    {"svg", "image/svg+xml"}, {"svgz", "image/svg+xml"}, {"png", "image/png"},
    {"jpg", "image/jpeg"},    {"jpeg", "image/jpeg"},    {"gif", "image/gif"},
};

const struct
{
    const char* mediaType;
    int content;
} s_contents[] = {
    {"image/svg+xml", ZP_CONTENT_SVG},
    {"image/png", ZP_CONTENT_PNG},
    {"image/jpeg", ZP_CONTENT_JPEG},
    {"image/gif", ZP_CONTENT_GIF},
};
} // namespace

// Cuts the reference up without copying the payload: *payload points into href and lives no longer
// than it. ZP_OK does not promise a payload: without a comma, or with a type too long for
// mediaType, *usable stays 0 and *payload null. " data:image/PNG;base64,AAAA" gives "image/png",
// usable 1 and "AAAA".
extern "C" ZPResult ZPHrefUtil_ParseDataHRef(const ZPChar8* href, ZPChar8 mediaType[ZP_MEDIA_TYPE_SIZE],
                                             ZPBool* usable, const ZPChar8** payload)
{
    if (!href || !mediaType || !usable || !payload)
        return ZP_ERR_ARGUMENT;
    *usable = 0;
    *payload = nullptr;
    mediaType[0] = '\0';
    while (IsSpace(*href))
        ++href;
    if (!StartsWithNoCase(href, std::strlen(href), "data:"))
        return ZP_ERR_BAD_DATA;
    const char* header = href + 5;
    const char* comma = std::strchr(header, ',');
    if (!comma)
        return ZP_OK;

    // The search ends at the comma, so a semicolon in the payload is not taken for the end of the
    // type.
    const char* semicolon = static_cast<const char*>(std::memchr(header, ';', comma - header));
    const char* typeEnd = semicolon ? semicolon : comma;
    const size_t typeLength = typeEnd - header;
    const char* const base64 = ";base64";
    const size_t base64Length = std::strlen(base64);
    // ";base64" has to stand directly before the comma. The length is tested first because the
    // comparison steps back seven characters, which in a shorter header would begin before it.
    const bool isBase64 = static_cast<size_t>(comma - header) >= base64Length &&
                          strncasecmp(comma - base64Length, base64, base64Length) == 0;
    // One place is kept for the terminator, so a type of exactly ZP_MEDIA_TYPE_SIZE characters is
    // already too long.
    if (typeLength >= ZP_MEDIA_TYPE_SIZE)
        return ZP_OK;
    for (size_t i = 0; i < typeLength; ++i)
        mediaType[i] = Lower(header[i]);
    mediaType[typeLength] = '\0';
    *payload = comma + 1;
    *usable = isBase64 ? 1 : 0;
    return ZP_OK;
}

extern "C" int ZPHrefUtil_GetZPMIMEContentType(const ZPChar8* mediaType)
{
    if (!mediaType)
        return ZP_CONTENT_UNKNOWN;
    for (const auto& entry : s_contents)
    {
        // The whole text must match, so parameters have to be cut off beforehand, as
        // ZPHrefUtil_ParseDataHRef does.
        if (strcasecmp(mediaType, entry.mediaType) == 0)
            return entry.content;
    }
    return ZP_CONTENT_UNKNOWN;
}

extern "C" const ZPChar8* ZPHrefUtil_GetMimetypeFromFileExtension(const ZPChar8* fileName)
{
    if (!fileName)
        return nullptr;
    const char* dot = std::strrchr(fileName, '.');
    // A slash after the last dot means that the dot belongs to a directory: "icons.v2/logo" has no
    // extension.
    if (!dot || std::strchr(dot, '/'))
        return nullptr;
    for (const auto& entry : s_extensions)
    {
        if (strcasecmp(dot + 1, entry.extension) == 0)
            return entry.mediaType;
    }
    return nullptr;
}

extern "C" size_t ZPChar8Util_Length(const ZPChar8* text)
{
    return text ? std::strlen(text) : 0;
}

// The room in out is the caller's to provide: four digits give three bytes, so a buffer as long as
// the text is enough. After bad data *length is 0, though out may already hold some bytes.
extern "C" ZPResult ZPHrefUtil_DecodeBase64(const ZPChar8* text, size_t* length, unsigned char* out)
{
    if (!text || !length || !out)
        return ZP_ERR_ARGUMENT;
    *length = 0;
    unsigned int bits = 0;
    int filled = 0;  // bits waiting in `bits`
    int digits = 0;  // digits of the current group of four
    int padding = 0; // '=' seen; only white space and more '=' may follow
    size_t written = 0;
    for (; *text; ++text)
    {
        const char c = *text;
        if (IsSpace(c))
            continue;
        if (c == '=')
        {
            // Padding completes a group of two or three digits.
            if (digits + padding < 2 || digits + padding >= 4)
                return ZP_ERR_BAD_DATA;
            ++padding;
            continue;
        }
        const int value = Base64Digit(c);
        if (value < 0 || padding > 0)
            return ZP_ERR_BAD_DATA;
        // Bits already written stay above the waiting ones until the mask drops them. For "TQ=="
        // the digits 19 and 16 make 1232 in 12 bits; 1232 >> 4 is 77, "M", and the last four bits
        // are left unused.
        bits = (bits << 6) | static_cast<unsigned int>(value);
        filled += 6;
        digits = (digits + 1) % 4;
        if (filled >= 8)
        {
            filled -= 8;
            out[written++] = static_cast<unsigned char>((bits >> filled) & 0xFF);
        }
    }
    // A single digit left over carries less than a byte: the text was cut.
    if (digits == 1)
        return ZP_ERR_BAD_DATA;
    // Padding may be left out, but once begun it must fill the group: "TQ" and "TQ==" pass, "TQ="
    // does not.
    if (padding > 0 && (digits + padding) % 4 != 0)
        return ZP_ERR_BAD_DATA;
    *length = written;
    return ZP_OK;
}

// Gives 0 for any other format, so test the result before dividing by it.
extern "C" int ZPNativeColor_ByteSize(int format)
{
    return format == ZP_PIXEL_FORMAT_RGBT ? 4 : 0;
}
