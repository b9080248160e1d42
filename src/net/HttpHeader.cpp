/*
 * Cuts a header block into lines in one pass and finds a value by trying those lines in order.
 */
#include "net/HttpHeader.h"

CHttpHeader::CHttpHeader(const wxString& block)
{
    wxString line;
    for (wxUniChar c : block)
    {
        if (c == '\r' || c == '\n')
        {
            if (!AddLine(line))
                return;
            line.clear();
        }
        else
            line += c;
    }
    // Text after the last line break is still pending here; if the block ended with a break, the
    // line is empty and AddLine drops it.
    AddLine(line);
}

bool CHttpHeader::AddLine(const wxString& line)
{
    if (line.empty())
        return true;
    if (m_lines.size() == MAX_LINES)
    {
        m_lines.clear();
        return false;
    }
    m_lines.Add(line);
    return true;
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
