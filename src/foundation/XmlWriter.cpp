/*
 * Builds XML text by appending bytes to one string, m_text, which GetCode decodes and the
 * CMemoryFile conversion hands over. Start tags push their name on m_tags, and CloseTag pops it,
 * so the stack gives both the end tag's name and the indentation depth. m_bLineStart links the
 * calls: NewLine sets it, and whatever writes a tag, comment or data clears it, so only the first
 * item on a line is indented. Line breaks between tags come from the caller's NewLine calls.
 */
#include "foundation/XmlWriter.h"

#include "foundation/MemoryFile.h"

#include <cstring>

const char* const CXmlWriter::m_paszDecl = "<?xml version=\"1.0\"";
const char* const CXmlWriter::m_paszDeclEnd = "?>\r\n";

namespace
{
const char* const LINE_END = "\r\n";

// Copies size() + 1 bytes, so the terminator that c_str() guarantees comes along.
std::unique_ptr<char[]> ToBuffer(const std::string& bytes)
{
    std::unique_ptr<char[]> buffer(new char[bytes.size() + 1]);
    std::memcpy(buffer.get(), bytes.c_str(), bytes.size() + 1);
    return buffer;
}
} // namespace

CXmlWriter::CXmlWriter(const wxString& name, const char* encoding, const char* docType)
    : m_strName(name), m_encoding(XmlEncodingFromName(encoding))
{
    m_text = m_paszDecl;
    if (encoding)
    {
        m_text += " encoding=\"";
        m_text += encoding;
        m_text += '"';
    }
    m_text += m_paszDeclEnd;
    if (docType)
    {
        m_text += docType;
        m_text += LINE_END;
    }
}

// With two tags open this writes four blanks. The flag is left set; the caller clears it once it
// has written something.
void CXmlWriter::Indent()
{
    if (m_bLineStart)
        m_text.append(2 * m_tags.size(), ' ');
}

// Runs before the tag is pushed, so a start tag is indented by its parents alone.
void CXmlWriter::BeginTag(const std::string& tag)
{
    Indent();
    m_text += '<';
    m_text += tag;
    m_bLineStart = false;
}

void CXmlWriter::AppendPairs(va_list pairs)
{
    while (const char* name = va_arg(pairs, const char*))
    {
        const char* value = va_arg(pairs, const char*);
        m_text += ' ';
        m_text += name;
        // The null value may be the argument list's own end marker, so reading another name after
        // it would run past the arguments. The list "a", "1", "b", null gives a="1" b.
        if (!value)
            break;
        m_text += "=\"";
        m_text += value;
        m_text += '"';
    }
}

void CXmlWriter::AppendAttributes(const Attributes& attributes)
{
    for (const auto& attribute : attributes)
    {
        m_text += ' ';
        m_text += Escape(attribute.first);
        m_text += "=\"";
        m_text += Escape(attribute.second);
        m_text += '"';
    }
}

void CXmlWriter::OpenTag(const char* tag, ...)
{
    va_list pairs;
    va_start(pairs, tag);
    OpenTagV(tag, pairs);
    va_end(pairs);
}

void CXmlWriter::OpenTagV(const char* tag, va_list pairs)
{
    BeginTag(tag);
    AppendPairs(pairs);
    m_text += '>';
    m_tags.push_back(tag);
}

void CXmlWriter::AddTag(const char* tag, ...)
{
    va_list pairs;
    va_start(pairs, tag);
    AddTagV(tag, pairs);
    va_end(pairs);
}

void CXmlWriter::AddTagV(const char* tag, va_list pairs)
{
    BeginTag(tag);
    AppendPairs(pairs);
    m_text += "/>";
}

// Until EndOpenTag runs, m_tags doesn't know this tag. EndOpenTag must be given the same name, as
// nothing compares the two and CloseTag writes the one given there.
void CXmlWriter::StartOpenTag(const char* tag, ...)
{
    va_list pairs;
    va_start(pairs, tag);
    BeginTag(tag);
    AppendPairs(pairs);
    va_end(pairs);
}

void CXmlWriter::AddTagContent(const char* ignored, ...)
{
    va_list pairs;
    va_start(pairs, ignored);
    AppendPairs(pairs);
    va_end(pairs);
}

void CXmlWriter::EndOpenTag(const char* tag, ...)
{
    va_list pairs;
    va_start(pairs, tag);
    AppendPairs(pairs);
    va_end(pairs);
    m_text += '>';
    m_tags.push_back(tag);
}

void CXmlWriter::OpenTagEscaped(const wxString& tag, const Attributes& attributes)
{
    const std::string encoded = Escape(tag);
    BeginTag(encoded);
    AppendAttributes(attributes);
    m_text += '>';
    // The encoded form is pushed, so CloseTag repeats the same bytes without escaping them again.
    m_tags.push_back(encoded);
}

void CXmlWriter::AddTagEscaped(const wxString& tag, const Attributes& attributes)
{
    BeginTag(Escape(tag));
    AppendAttributes(attributes);
    m_text += "/>";
}

void CXmlWriter::CloseTag()
{
    wxCHECK_RET(!m_tags.empty(), "CloseTag without an open tag");
    const std::string tag = m_tags.back();
    // Popped before Indent, so that an end tag on its own line lines up with its start tag.
    m_tags.pop_back();
    Indent();
    m_text += "</";
    m_text += tag;
    m_text += '>';
    m_bLineStart = false;
}

void CXmlWriter::NewLine()
{
    m_text += LINE_END;
    m_bLineStart = true;
}

void CXmlWriter::AddComment(const char* text)
{
    Indent();
    m_text += "<!-- ";
    m_text += text ? text : "";
    m_text += " -->";
    m_bLineStart = false;
}

void CXmlWriter::AddData(const char* text)
{
    // Returning early keeps m_bLineStart, so a tag that follows empty data is still indented.
    if (!text || !*text)
        return;
    m_text += text;
    m_bLineStart = false;
}

void CXmlWriter::AddData(const wxString& text, int)
{
    if (text.empty())
        return;
    m_text += Escape(text);
    m_bLineStart = false;
}

std::string CXmlWriter::Escape(const wxString& text) const
{
    // Escaping works on characters, so it has to come before the encoding into bytes.
    wxString escaped(text);
    ReplaceSpecialChars(escaped);
    return EncodeXmlText(escaped, m_encoding);
}

void CXmlWriter::ReplaceSpecialChars(wxString& text)
{
    // One pass, in wide characters: most texts hold none of the five and stay as they are.
    if (text.find_first_of(wxS("&<>\"'")) == wxString::npos)
        return;
    wxString escaped;
    escaped.reserve(text.length() + 16);
    // Output is never rescanned, so "<" becomes "&lt;" and not "&amp;lt;". Text that is already
    // escaped does get escaped a second time.
    for (const wxUniChar c : text)
    {
        switch (c.GetValue())
        {
        case '&':
            escaped += wxS("&amp;");
            break;
        case '<':
            escaped += wxS("&lt;");
            break;
        case '>':
            escaped += wxS("&gt;");
            break;
        case '"':
            escaped += wxS("&quot;");
            break;
        case '\'':
            escaped += wxS("&#39;");
            break;
        default:
            escaped += c;
        }
    }
    text.swap(escaped);
}

std::unique_ptr<char[]> CXmlWriter::StringToAsciiISO88591(const wxString& text)
{
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
        if ((*it).GetValue() > 0xFF)
            return nullptr;
    wxString escaped(text);
    ReplaceSpecialChars(escaped);
    return ToBuffer(EncodeXmlText(escaped, XmlEncoding::ISO88591));
}

std::unique_ptr<char[]> CXmlWriter::StringToAsciiUTF8(const wxString& text)
{
    wxString escaped(text);
    ReplaceSpecialChars(escaped);
    return ToBuffer(EncodeXmlText(escaped, XmlEncoding::UTF8));
}

wxString CXmlWriter::GetCode() const
{
    // Decodes everything with the current encoding; SetEncoding doesn't convert bytes written
    // earlier, so call it before adding text.
    return DecodeXmlText(m_text.data(), m_text.size(), m_encoding);
}

CXmlWriter::operator CMemoryFile*() const
{
    return new CMemoryFile(m_strName, reinterpret_cast<const unsigned char*>(m_text.data()),
                           static_cast<unsigned long>(m_text.size()));
}
