#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

// The text put between two columns of a text table, and its length.
inline const wxString TABLE_COLUMN_PADDING = wxS("  ");
inline constexpr size_t TABLE_COLUMN_PADDING_SIZE = 2;

// A plain-text table for reports shown in a fixed-width font: one line per row, columns padded to
// their widest cell and separated by TABLE_COLUMN_PADDING. When any header is set, a header line
// and a rule of dashes under each column come first. Trailing blanks are trimmed and every line ends
// with "\n".
class TextTable
{
public:
    enum Alignment_t
    {
        ALIGN_LEFT = 0,  // padded with blanks on the right
        ALIGN_RIGHT = 1, // padded with blanks on the left
    };

    TextTable(unsigned int columns, unsigned int rows);

    void SetValue(unsigned int column, unsigned int row, const wxString& text);
    void SetHeader(unsigned int column, const wxString& text);
    void SetColumnAlignment(unsigned int column, Alignment_t alignment);
    wxString GetTableString() const;

    // bytes / 1024 with one decimal, as "%s kB".
    static wxString GetFileSizeValue(int bytes);

private:
    wxString FormatLine(const std::vector<wxString>& cells, const std::vector<size_t>& widths) const;

    unsigned int m_nColumns;
    std::vector<std::vector<wxString>> m_rows;
    std::vector<wxString> m_headers;
    std::vector<Alignment_t> m_alignments;
};
