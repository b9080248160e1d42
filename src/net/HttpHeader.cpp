#include "net/HttpHeader.h"

CHttpHeader::CHttpHeader(const wxString& block)
{
    wxString line;
    for (wxUniChar c : block)
    {
        if (c == '\r' || c == '\n')
        {
            if (!line.empty())
                m_lines.Add(line);
            line.clear();
        }
        else
            line += c;
    }
    if (!line.empty())
        m_lines.Add(line);
}

wxString CHttpHeader::GetHeader(const wxString& name) const
{
    const wxString prefix = name + wxS(": ");
    wxString rest;
    for (const wxString& line : m_lines)
    {
        if (line.StartsWith(prefix, &rest))
            return rest;
    }
    return wxString();
}
