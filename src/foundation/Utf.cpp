/*
 * Converts text to and from UTF-7 and decodes archive text of uncertain encoding. Encoding turns
 * each stretch of characters that cannot stand for themselves into a base64 run of UTF-16 units,
 * and drops characters from the front when the result is too long. Decoding feeds plain characters
 * and runs into one output object; on malformed input it carries on and reports false at the end.
 * The archive decoder takes that false as the signal to try other encodings.
 */
#include "foundation/Utf.h"

#include "foundation/OutsideText.h"

#include <wx/strconv.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
const char BASE64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const char32_t REPLACEMENT = 0xFFFD;

bool IsDirect(char32_t c)
{
    // The test c > 0 is needed because strchr also finds the terminator, which would make NUL a
    // direct character. A blank is not direct and becomes "+ACA-".
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           (c > 0 && c < 0x80 && std::strchr("'(),-./:?", static_cast<int>(c)) != nullptr);
}

int Base64Value(unsigned char c)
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

bool IsHighSurrogate(char32_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}

bool IsLowSurrogate(char32_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Collects 16-bit units and writes them as base64 digits.
class CBase64Run
{
public:
    explicit CBase64Run(std::string& out) : m_out(out) {}

    void PutCodePoint(char32_t c)
    {
        if (c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c))
            c = REPLACEMENT;
        if (c < 0x10000)
            PutUnit(c);
        else
        {
            // U+1F600 leaves 0xF600 here, which gives the units 0xD83D and 0xDE00.
            c -= 0x10000;
            PutUnit(0xD800 + (c >> 10));
            PutUnit(0xDC00 + (c & 0x3FF));
        }
    }

    // Writes the last bits, padded with zeros.
    void Flush()
    {
        // After the single unit 0x00E9 four bits are left, 1001; shifted by 2 they give the digit
        // "k", so the run reads "+AOk-".
        if (m_nBits > 0)
            m_out += BASE64[(m_bits << (6 - m_nBits)) & 0x3F];
        m_nBits = 0;
    }

private:
    void PutUnit(char32_t unit)
    {
        // At most 4 bits wait between units, so the accumulator never needs more than 20 of its 32
        // bits.
        m_bits = (m_bits << 16) | unit;
        m_nBits += 16;
        while (m_nBits >= 6)
        {
            m_nBits -= 6;
            m_out += BASE64[(m_bits >> m_nBits) & 0x3F];
        }
        m_bits &= (1u << m_nBits) - 1;
    }

    std::string& m_out;
    uint32_t m_bits = 0;
    int m_nBits = 0;
};

std::string Encode(const std::vector<char32_t>& text, size_t start)
{
    std::string out;
    size_t i = start;
    while (i < text.size())
    {
        const char32_t c = text[i];
        if (IsDirect(c))
        {
            out += static_cast<char>(c);
            ++i;
        }
        else if (c == '+')
        {
            out += "+-";
            ++i;
        }
        else
        {
            out += '+';
            CBase64Run run(out);
            for (; i < text.size() && !IsDirect(text[i]) && text[i] != '+'; ++i)
                run.PutCodePoint(text[i]);
            run.Flush();
            // The closing "-" is written even at the end of the text; without it a following
            // letter would be read as another base64 digit.
            out += '-';
        }
    }
    return out;
}

// Builds the decoded text, keeping surrogate pairs together and stopping at the length limit.
class CDecodedText
{
public:
    explicit CDecodedText(wxString& out) : m_out(out) { m_out.clear(); }

    void PutChar(char32_t c)
    {
        // Characters past the limit are dropped without affecting the result that the decoders
        // report.
        if (m_length < CUtf::MAX_DECODED_LENGTH)
        {
            m_out += wxUniChar(static_cast<wxUint32>(c));
            ++m_length;
        }
    }

    // A 16-bit unit of a base64 run; false when it breaks the UTF-16 rules.
    bool PutUnit(char32_t unit)
    {
        bool ok = true;
        // A waiting high surrogate without its partner becomes a replacement character; the
        // current unit is still handled below.
        if (m_high != 0 && !IsLowSurrogate(unit))
            ok = EndRun();
        if (IsHighSurrogate(unit))
            m_high = unit;
        else if (IsLowSurrogate(unit))
        {
            if (m_high == 0)
            {
                PutChar(REPLACEMENT);
                return false;
            }
            PutChar(0x10000 + ((m_high - 0xD800) << 10) + (unit - 0xDC00));
            m_high = 0;
        }
        else if (unit == 0)
            return false; // a NUL has no place in a name
        else
            PutChar(unit);
        return ok;
    }

    // Ends a base64 run; false when it ends inside a surrogate pair.
    bool EndRun()
    {
        if (m_high == 0)
            return true;
        m_high = 0;
        PutChar(REPLACEMENT);
        return false;
    }

private:
    wxString& m_out;
    size_t m_length = 0;
    char32_t m_high = 0;
};

// Decodes the base64 run that starts at p (just after its "+"); moves p past the run and its "-".
bool DecodeRun(const unsigned char*& p, CDecodedText& out)
{
    bool ok = true;
    uint32_t bits = 0;
    int nBits = 0;
    // The terminating NUL is no base64 digit, so the loop cannot run past the end of the text.
    for (int value; (value = Base64Value(*p)) >= 0; ++p)
    {
        bits = (bits << 6) | static_cast<uint32_t>(value);
        nBits += 6;
        if (nBits >= 16)
        {
            nBits -= 16;
            // PutUnit comes first in the expression so that it still runs after an earlier unit
            // has failed.
            ok = out.PutUnit((bits >> nBits) & 0xFFFF) && ok;
        }
        bits &= (1u << nBits) - 1;
    }
    // What is left must be zero padding of less than one digit.
    if (nBits >= 6 || bits != 0)
        ok = false;
    ok = out.EndRun() && ok;
    // Only a "-" is consumed; any other character that ends the run is left for the caller to
    // decode as text.
    if (*p == '-')
        ++p;
    return ok;
}
} // namespace

std::string CUtf::EncodeUtf7(const wxString& text, size_t maxBytes)
{
    std::vector<char32_t> chars;
    chars.reserve(text.length());
    for (const wxUniChar c : text)
        chars.push_back(static_cast<char32_t>(c.GetValue()));

    std::string whole = Encode(chars, 0);
    if (whole.size() <= maxBytes)
        return whole;
    // Every character takes at least one byte, so only the last maxBytes characters can fit.
    for (size_t start = chars.size() > maxBytes ? chars.size() - maxBytes : 0;; ++start)
    {
        // Each tail is encoded afresh, since cutting finished bytes could split a base64 run. With
        // 5 bytes allowed, "a", U+00E9, "b" takes 7 bytes, then 6 without the "a", then 1 for "b"
        // alone, which fits. The loop ends at the latest with the empty tail.
        std::string tail = Encode(chars, start);
        if (tail.size() <= maxBytes)
            return tail;
    }
}

// The limit n leaves out the terminator, so buffer must have room for n + 1 bytes. Bytes after the
// terminator are left untouched.
void CUtf::StringToUtf7(char* buffer, const wxString& text, unsigned long n)
{
    const std::string encoded = EncodeUtf7(text, n);
    std::memcpy(buffer, encoded.data(), encoded.size());
    buffer[encoded.size()] = '\0';
}

bool CUtf::Utf7ToString(wxString& out, const char* text)
{
    CDecodedText decoded(out);
    bool ok = true;
    const auto* p = reinterpret_cast<const unsigned char*>(text ? text : "");
    while (*p)
    {
        const unsigned char c = *p++;
        if (c != '+')
        {
            if (c >= 0x80)
                ok = false;
            decoded.PutChar(c);
        }
        else if (*p == '-')
        {
            decoded.PutChar('+');
            ++p;
        }
        else if (Base64Value(*p) < 0)
        {
            ok = false; // a "+" that starts nothing
            decoded.PutChar('+');
        }
        else
            ok = DecodeRun(p, decoded) && ok;
    }
    return ok;
}

wxString CUtf::DecodeArchiveText(const char* bytes, size_t length)
{
    // A field filled to its full width has no terminator, so the length bounds the search for one.
    const std::string raw(bytes, strnlen(bytes, length));
    wxString text;
    if (Utf7ToString(text, raw.c_str()))
        return text;
    if (OutsideText::Exact(raw, text))
        return text;
    // The last resort cannot reject anything, as ISO 8859-1 gives every byte a character.
    return wxString(raw.data(), wxConvISO8859_1, raw.size());
}
