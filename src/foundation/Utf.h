#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

// UTF-7 (RFC 2152) for the names and tags stored in archives. Letters, digits and '(),-./:? are
// written as they are, "+" as "+-", and every other character in a base64 run of UTF-16 closed by "-".
class CUtf
{
public:
    // The most characters Utf7ToString produces.
    static const size_t MAX_DECODED_LENGTH = 255;

    // Encodes text into buffer: at most n bytes and a terminating NUL, so buffer holds n + 1 bytes.
    // When the whole text does not fit, characters are dropped from its start until the rest does.
    static void StringToUtf7(char* buffer, const wxString& text, unsigned long n);
    // The same into a string; maxBytes bounds its length the same way.
    static std::string EncodeUtf7(const wxString& text, size_t maxBytes = std::string::npos);

    // Decodes UTF-7 in any form RFC 2152 allows (runs closed by "-", by another character or by the
    // end of the text) into out, at most MAX_DECODED_LENGTH characters. Returns false when text is
    // not well-formed UTF-7; out then holds a best effort.
    static bool Utf7ToString(wxString& out, const char* text);

    // Decodes a name or tag read from an archive: UTF-7 when the bytes are well-formed UTF-7, else
    // UTF-8 (names stored by other tools), else ISO-8859-1. Reads at most length bytes, up to a NUL.
    static wxString DecodeArchiveText(const char* bytes, size_t length);
};
