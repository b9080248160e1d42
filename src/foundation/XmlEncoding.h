#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

// The byte encodings of the program's XML documents.
enum class XmlEncoding
{
    UTF8,
    // Characters beyond Latin-1 travel as numeric character references ("&#N;").
    ISO88591,
};

// The encoding a declared name stands for: "ISO-8859-1" in any letter case, else UTF-8 (also for null).
XmlEncoding XmlEncodingFromName(const char* name);
// The name expat and XML declarations use for it.
const char* XmlEncodingName(XmlEncoding encoding);

// The text as bytes in the encoding. In ISO-8859-1 a character beyond Latin-1 becomes "&#N;"; in UTF-8
// a value that is no Unicode scalar becomes U+FFFD.
std::string EncodeXmlText(const wxString& text, XmlEncoding encoding);
// Bytes in the encoding as text. Malformed UTF-8 becomes U+FFFD, one per bad byte, so one stray byte
// never empties the whole text.
wxString DecodeXmlText(const char* bytes, size_t size, XmlEncoding encoding);
