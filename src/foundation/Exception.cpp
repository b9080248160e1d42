/*
 * Turns the codes carried by the exceptions into messages for the user. Stream and archive codes
 * pick a text id from a five-entry table, while XML codes become a description that is set into a
 * localised template with the position.
 */
#include "foundation/Exception.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "foundation/XmlParser.h"

#include <expat.h>

namespace
{

const wxString& TextByCode(int code, const unsigned long (&ids)[5])
{
    // A code outside 0 to 4 gives the unknown-error text, never a read past the table.
    return GetTextString(code >= 0 && code < 5 ? ids[code] : TextId::UNKNOWN_ERROR);
}

// The program's own codes start at 1000 and are matched before the rest is cast to expat's
// enumeration.
wxString ExpatDescription(int code)
{
    // Worded as the library words its own errors.
    if (code == CXmlException::NESTED_TOO_DEEPLY)
        return wxString::Format(wxS("elements nested more than %d deep"), CXmlParser::MAX_DEPTH);
    if (code == CXmlException::TOO_LARGE)
        return wxS("document too large");
    if (code == CXmlException::TOO_MANY_NODES)
        return wxString::Format(wxS("more than %zu elements and attributes"), CXmlParser::MAX_NODES);
    if (code == CXmlException::TOO_MANY_PIXELS)
        return wxS("pictures too large in all");
    if (code == CXmlException::ENTITY_DECLARED)
        return wxS("entity declarations not allowed");
    if (code == CXmlException::ATTRIBUTE_DEFAULT_DECLARED)
        return wxS("attribute defaults not allowed");
    const XML_LChar* text = XML_ErrorString(static_cast<XML_Error>(code));
    // Expat returns null for a code it has no text for; the description is then empty.
    return text ? wxString::FromUTF8(text) : wxString();
}
} // namespace

wxString CException::GetErrorMessage() const
{
    return GetTextString(TextId::UNKNOWN_ERROR);
}

wxString CStreamException::GetErrorMessage() const
{
    static const unsigned long ids[5] = {TextId::UNKNOWN_ERROR, 478, 514, 515, 516};
    return TextByCode(m_nCode, ids);
}

wxString CArchiveException::GetErrorMessage() const
{
    // The code is the index: END_OF_FILE is 2 here and 1 for streams, yet both reach text 478.
    static const unsigned long ids[5] = {TextId::UNKNOWN_ERROR, 477, 478, 479, 480};
    return TextByCode(m_nCode, ids);
}

wxString CArchiveSizeException::GetErrorMessage() const
{
    // Rounds up to whole megabytes: 1048576 bytes give 1, 1048577 give 2.
    const unsigned long long megabytes = (m_limit + (1 << 20) - 1) >> 20;
    return wxString::Format("Its contents would unpack to more than %llu MB, more than a theme can hold",
                            megabytes);
}

wxString CXmlException::GetErrorMessage() const
{
    return wxString::Format(GetTextString(TextId::XML_LINE_COLUMN), m_nLine, m_nColumn,
                            ExpatDescription(m_nCode));
}

wxString CXmlException::GetResultListErrorMessage() const
{
    // Nested from the inside out: description, malformed-XML text, then the line; the column is
    // left out.
    return wxString::Format(
        GetTextString(TextId::ERROR_CODE), m_nLine,
        wxString::Format(GetTextString(TextId::MALFORMED_XML), ExpatDescription(m_nCode)));
}
