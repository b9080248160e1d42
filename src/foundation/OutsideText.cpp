/*
 * Walks bytes one UTF-8 character or ill-formed stretch at a time. Next makes the judgement about
 * validity; IsUtf8 stops at the first bad step, while Readable replaces each one and goes on.
 * Bytes that pass IsUtf8 are converted by the toolkit, which then meets no ill-formed input.
 */
#include "foundation/OutsideText.h"

namespace
{
// One step through UTF-8: a well-formed character and its length, or the length of the ill-formed stretch
// there (at least one byte).
struct CStep
{
    size_t length;
    bool ok;
    wxUint32 c;
};

// Needs p < end, as the lead byte is read unchecked. C0, C1, F5 to FF and stray continuation bytes
// start no character and fail with length 1.
CStep Next(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = *p;
    if (lead < 0x80)
        return {1, true, lead};
    size_t n = 0;
    // The second byte's range also rules out overlong forms, surrogates and what lies past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        n = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        n = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    }
    else
        return {1, false, 0};
    // Keeps the lead's payload bits: 5, 4 or 3 for n of 2, 3 or 4. E2 82 AC goes 0x2, 0x82,
    // 0x20AC.
    wxUint32 c = lead & (0x7Fu >> n);
    // The narrowed range holds for the second byte only, so both bounds widen again after it.
    for (size_t i = 1; i < n; ++i, low = 0x80, high = 0xBF)
    {
        // The offending byte is left out of the stretch and read anew as a lead: E2 82 41 gives
        // one REPLACEMENT, then "A".
        if (p + i == end || p[i] < low || p[i] > high)
            return {i, false, 0};
        c = (c << 6) | (p[i] & 0x3Fu);
    }
    return {n, true, c};
}
} // namespace

bool OutsideText::IsUtf8(const char* bytes, size_t length)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* end = p + length;
    while (p < end)
    {
        const CStep step = Next(p, end);
        if (!step.ok)
            return false;
        p += step.length;
    }
    return true;
}

wxString OutsideText::Readable(const char* bytes, size_t length)
{
    if (IsUtf8(bytes, length))
        return wxString::FromUTF8(bytes, length);
    std::wstring text;
    text.reserve(length);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* end = p + length;
    while (p < end)
    {
        const CStep step = Next(p, end);
        text += static_cast<wchar_t>(step.ok ? step.c : REPLACEMENT);
        p += step.length;
    }
    return wxString(text);
}

bool OutsideText::Exact(const char* bytes, size_t length, wxString& text)
{
    if (!IsUtf8(bytes, length))
        return false;
    text = wxString::FromUTF8(bytes, length);
    return true;
}

bool OutsideText::IsEncodable(const wxString& text)
{
    for (const wxUniChar c : text)
    {
        const wxUint32 value = c.GetValue();
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
    }
    return true;
}
