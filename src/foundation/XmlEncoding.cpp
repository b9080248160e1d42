/*
 * Converts between wxString and bytes one code point at a time, with its own UTF-8 encoder and
 * decoder. Bad input is replaced rather than reported, so neither direction fails. Encoding does
 * not escape markup. As it can itself insert "&#N;", escaping has to happen before it, or the
 * ampersand of such a reference would be escaped too.
 */
#include "foundation/XmlEncoding.h"

#include <strings.h>

namespace
{
const wxUniChar REPLACEMENT_CHARACTER(0xFFFD);

bool IsScalarValue(unsigned long c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

void AppendUtf8(std::string& out, unsigned long c)
{
    // The substitute falls in the three-byte range below, so it is written as EF BF BD.
    if (!IsScalarValue(c))
        c = 0xFFFD;
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        // For example U+00E9: 0xE9 >> 6 is 3, giving C3, and the low six bits 0x29 give A9.
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at bytes[i]; answers its length, or 0 when it is malformed
// (overlong forms, surrogates and values above U+10FFFF included).
size_t DecodeUtf8Sequence(const unsigned char* bytes, size_t size, size_t i, unsigned long& c)
{
    const unsigned char lead = bytes[i];
    size_t length;
    unsigned long minimum;
    // minimum is the smallest value that needs this length. C0 80 would decode to 0, which is
    // below 0x80, so the final test rejects it as overlong.
    if (lead < 0x80)
    {
        c = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        minimum = 0x80;
        c = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        minimum = 0x800;
        c = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        minimum = 0x10000;
        c = lead & 0x07;
    }
    else
        return 0;
    // The caller keeps i below size, so the subtraction cannot wrap; a sequence cut off by the end
    // of the data is malformed.
    if (size - i < length)
        return 0;
    for (size_t k = 1; k < length; ++k)
    {
        if ((bytes[i + k] & 0xC0) != 0x80)
            return 0;
        c = c << 6 | (bytes[i + k] & 0x3F);
    }
    return c >= minimum && IsScalarValue(c) ? length : 0;
}
} // namespace

XmlEncoding XmlEncodingFromName(const char* name)
{
    return name && strcasecmp(name, "ISO-8859-1") == 0 ? XmlEncoding::ISO88591 : XmlEncoding::UTF8;
}

const char* XmlEncodingName(XmlEncoding encoding)
{
    return encoding == XmlEncoding::ISO88591 ? "ISO-8859-1" : "UTF-8";
}

std::string EncodeXmlText(const wxString& text, XmlEncoding encoding)
{
    std::string out;
    out.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        // In ISO-8859-1, U+00E9 is the single byte E9, while U+20AC becomes "&#8364;".
        const unsigned long c = static_cast<unsigned long>((*it).GetValue());
        if (encoding == XmlEncoding::UTF8)
            AppendUtf8(out, c);
        else if (c < 0x100)
            out += static_cast<char>(c);
        else
            out += "&#" + std::to_string(IsScalarValue(c) ? c : 0xFFFD) + ";";
    }
    return out;
}

wxString DecodeXmlText(const char* bytes, size_t size, XmlEncoding encoding)
{
    wxString text;
    // Each character consumes at least one byte, so size is an upper bound for the length.
    text.reserve(size);
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size;)
    {
        unsigned long c = data[i];
        size_t length = 1;
        if (encoding == XmlEncoding::UTF8)
        {
            length = DecodeUtf8Sequence(data, size, i, c);
            if (length == 0)
            {
                // A failed decode may have left a partial value in c, so it is overwritten.
                // Advancing by one byte lets decoding resume at the next lead byte: E2 28 A1 gives
                // U+FFFD, "(", U+FFFD.
                c = REPLACEMENT_CHARACTER.GetValue();
                length = 1;
            }
        }
        text += wxUniChar(static_cast<wxUint32>(c));
        i += length;
    }
    return text;
}
