#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The header block of an HTTP answer, split into its lines, and the value of a header by name.
class CHttpHeader
{
public:
    // Every run of characters between carriage returns and line feeds is a line; empty lines are dropped.
    explicit CHttpHeader(const wxString& block);

    // The rest of the first line that begins with name, a colon and one blank (case counts); "" when none.
    wxString GetHeader(const wxString& name) const;

    const wxArrayString& GetLines() const { return m_lines; }

private:
    wxArrayString m_lines;
};
