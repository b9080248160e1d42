/*
 * Lays out a grid of strings as fixed-width text. The constructor sizes the cells, headers and
 * alignments once, so the setters only replace entries and the layout can index them freely.
 * Layout takes two passes: the first finds the width of each column, the second sends headers,
 * dashes and rows through one line formatter that pads to those widths.
 */
#include "foundation/TextTable.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"

#include <wx/debug.h>

#include <algorithm>

TextTable::TextTable(unsigned int columns, unsigned int rows)
    : m_nColumns(columns), m_rows(rows, std::vector<wxString>(columns)), m_headers(columns),
      m_alignments(columns, ALIGN_LEFT)
{
}

void TextTable::SetValue(unsigned int column, unsigned int row, const wxString& text)
{
    wxCHECK_RET(column < m_nColumns && row < m_rows.size(), "text table cell out of range");
    m_rows[row][column] = text;
}

void TextTable::SetHeader(unsigned int column, const wxString& text)
{
    wxCHECK_RET(column < m_nColumns, "text table column out of range");
    m_headers[column] = text;
}

void TextTable::SetColumnAlignment(unsigned int column, Alignment_t alignment)
{
    wxCHECK_RET(column < m_nColumns, "text table column out of range");
    m_alignments[column] = alignment;
}

wxString TextTable::GetTableString() const
{
    const bool hasHeader =
        std::any_of(m_headers.begin(), m_headers.end(), [](const wxString& h) { return !h.empty(); });
    std::vector<size_t> widths(m_nColumns, 0);
    for (unsigned int c = 0; c < m_nColumns; ++c)
    {
        if (hasHeader)
            widths[c] = m_headers[c].length();
        for (const auto& row : m_rows)
            widths[c] = std::max(widths[c], row[c].length());
    }

    wxString table;
    if (hasHeader)
    {
        table += FormatLine(m_headers, widths);
        std::vector<wxString> rules;
        for (size_t width : widths)
            rules.emplace_back(width, '-');
        table += FormatLine(rules, widths);
    }
    for (const auto& row : m_rows)
        table += FormatLine(row, widths);
    return table;
}

wxString TextTable::FormatLine(const std::vector<wxString>& cells, const std::vector<size_t>& widths) const
{
    wxString line;
    for (unsigned int c = 0; c < m_nColumns; ++c)
    {
        if (c > 0)
            line += TABLE_COLUMN_PADDING;
        // The subtraction is unsigned, so a width must never be smaller than its cell;
        // GetTableString ensures this by measuring everything it prints. A cell of 3 characters in
        // a column of width 5 gets 2 blanks.
        const wxString padding(' ', widths[c] - cells[c].length());
        line += m_alignments[c] == ALIGN_RIGHT ? padding + cells[c] : cells[c] + padding;
    }
    // Trimming after the padding also removes blanks a cell itself ends with; a row of empty cells
    // becomes a bare newline.
    line.Trim(true);
    return line + "\n";
}

wxString TextTable::GetFileSizeValue(int bytes)
{
    return wxString::Format(GetTextString(TextId::KB), wxString::Format("%.1f", bytes / 1024.0));
}
