#include "foundation/Exception.h"

#include "foundation/Texts.h"

#include <expat.h>

namespace
{
const unsigned long UNKNOWN_ERROR_TEXT = 583;

const wxString& TextByCode(int code, const unsigned long (&ids)[5])
{
    return GetTextString(code >= 0 && code < 5 ? ids[code] : UNKNOWN_ERROR_TEXT);
}

wxString ExpatDescription(int code)
{
    const XML_LChar* text = XML_ErrorString(static_cast<XML_Error>(code));
    return text ? wxString::FromUTF8(text) : wxString();
}
} // namespace

wxString CException::GetErrorMessage() const
{
    return GetTextString(UNKNOWN_ERROR_TEXT);
}

wxString CStreamException::GetErrorMessage() const
{
    static const unsigned long ids[5] = {UNKNOWN_ERROR_TEXT, 478, 514, 515, 516};
    return TextByCode(m_nCode, ids);
}

wxString CArchiveException::GetErrorMessage() const
{
    static const unsigned long ids[5] = {UNKNOWN_ERROR_TEXT, 477, 478, 479, 480};
    return TextByCode(m_nCode, ids);
}

wxString CArchiveSizeException::GetErrorMessage() const
{
    const unsigned long long megabytes = (m_limit + (1 << 20) - 1) >> 20;
    return wxString::Format("Its contents would unpack to more than %llu MB, more than a theme can hold",
                            megabytes);
}

wxString CXmlException::GetErrorMessage() const
{
    return wxString::Format(GetTextString(558), m_nLine, m_nColumn, ExpatDescription(m_nCode));
}

wxString CXmlException::GetResultListErrorMessage() const
{
    return wxString::Format(GetTextString(731), m_nLine,
                            wxString::Format(GetTextString(734), ExpatDescription(m_nCode)));
}
