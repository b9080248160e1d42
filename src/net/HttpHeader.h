#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The header block of an HTTP answer, split into its lines, and the value of a header by name.
class CHttpHeader
{
public:
    // No server sends near this many header lines; a block with more is refused whole.
    static constexpr size_t MAX_LINES = 1000;

    // Every run of characters between carriage returns and line feeds is a line; empty lines are dropped.
    // A block of more than MAX_LINES lines gives a header without lines.
    explicit CHttpHeader(const wxString& block);

    // The rest of the first line that begins with name, a colon and one blank (case counts); "" when none.
    wxString GetHeader(const wxString& name) const;

    const wxArrayString& GetLines() const { return m_lines; }

private:
    // Adds the line unless it is empty; false when it is one line too many.
    bool AddLine(const wxString& line);

    wxArrayString m_lines;
};
