#pragma once

#include "foundation/XmlEncoding.h"

#include <wx/string.h>

#include <cstdarg>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CMemoryFile;

// Writes an XML document into memory: the header line, indented tags with attribute pairs, comments and data,
// every line ending in "\r\n". A tag at the start of a line is indented by two blanks per open tag.
//
// The variadic tag operations take name/value pairs ended by a null name; a null value writes the bare name
// and ends the list. They write names and values as given: callers pass values already escaped and encoded
// (Escape, StringToAsciiISO88591, StringToAsciiUTF8). OpenTagEscaped and AddTagEscaped escape and encode
// for the caller.
class CXmlWriter
{
public:
    // Name/value pairs of the escaping tag operations.
    using Attributes = std::vector<std::pair<wxString, wxString>>;

    static const char* const m_paszDecl;
    static const char* const m_paszDeclEnd;

    // Starts the text with the XML header, naming the encoding when one is given, and the document type line
    // when one is given. The writer's encoding is the declared one (UTF-8 when none is declared).
    CXmlWriter(const wxString& name, const char* encoding, const char* docType);
    CXmlWriter(const CXmlWriter&) = delete;
    CXmlWriter& operator=(const CXmlWriter&) = delete;
    virtual ~CXmlWriter() = default;

    // Start tag; pushes the tag.
    void OpenTag(const char* tag, ...) __attribute__((sentinel));
    void OpenTagV(const char* tag, va_list pairs);
    // Empty element ("/>"); pushes nothing.
    void AddTag(const char* tag, ...) __attribute__((sentinel));
    void AddTagV(const char* tag, va_list pairs);
    // A start tag left open for AddTagContent and EndOpenTag; pushes nothing.
    void StartOpenTag(const char* tag, ...) __attribute__((sentinel));
    // More pairs for the open start tag; the first argument is ignored.
    void AddTagContent(const char* ignored, ...) __attribute__((sentinel));
    // The last pairs, then ">"; pushes the tag.
    void EndOpenTag(const char* tag, ...) __attribute__((sentinel));

    // As OpenTag and AddTag, with tag, names and values escaped and encoded in the writer's encoding.
    void OpenTagEscaped(const wxString& tag, const Attributes& attributes);
    void AddTagEscaped(const wxString& tag, const Attributes& attributes);

    // Pops the innermost tag and writes its end tag.
    void CloseTag();
    void NewLine();
    void AddComment(const char* text);
    // Appends the bytes unchanged; nothing for an empty text.
    void AddData(const char* text);
    // Appends the text escaped and encoded in the writer's encoding; the int has no effect.
    void AddData(const wxString& text, int);

    // The text with the five special characters escaped, as bytes in the writer's encoding.
    std::string Escape(const wxString& text) const;
    // Replaces, in this order, & < > " ' by their entities.
    static void ReplaceSpecialChars(wxString& text);
    // The escaped text as NUL-terminated ISO-8859-1 bytes; null when a character is beyond Latin-1.
    static std::unique_ptr<char[]> StringToAsciiISO88591(const wxString& text);
    // The escaped text as NUL-terminated UTF-8 bytes.
    static std::unique_ptr<char[]> StringToAsciiUTF8(const wxString& text);

    // The written text, decoded from the writer's encoding.
    wxString GetCode() const;
    // The written bytes.
    const std::string& GetText() const { return m_text; }
    // A new file named like the writer holding a copy of the text; the caller owns it.
    operator CMemoryFile*() const;

    const wxString& GetName() const { return m_strName; }
    void SetName(const wxString& name) { m_strName = name; }
    XmlEncoding GetEncoding() const { return m_encoding; }
    // For formats whose readers assume an encoding that the document does not declare.
    void SetEncoding(XmlEncoding encoding) { m_encoding = encoding; }

private:
    void Indent();
    void BeginTag(const std::string& tag);
    void AppendPairs(va_list pairs);
    void AppendAttributes(const Attributes& attributes);

    wxString m_strName;
    std::string m_text;
    std::vector<std::string> m_tags;
    bool m_bLineStart = true;
    XmlEncoding m_encoding;
};
