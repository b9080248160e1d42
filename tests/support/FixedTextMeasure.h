#pragma once

#include "widgets/TextMeasure.h"

#include <wx/tokenzr.h>

#include <algorithm>

// While it lives, text measures CHAR_PIXELS pixels a character (a zero-width space 0) and LINE_PIXELS
// pixels a line (a line feed starts another line, as the toolkit measures it; "" measures 0 x 0),
// whatever the fonts installed.
class FixedTextMeasure
{
public:
    static constexpr int CHAR_PIXELS = 7;
    static constexpr int LINE_PIXELS = 13;

    FixedTextMeasure() { TextMeasure::SetExtentFunction(&Extent); }
    ~FixedTextMeasure() { TextMeasure::SetExtentFunction({}); }
    FixedTextMeasure(const FixedTextMeasure&) = delete;
    FixedTextMeasure& operator=(const FixedTextMeasure&) = delete;

    // The width of text on one line.
    static int Width(const wxString& text)
    {
        int width = 0;
        for (wxUniChar c : text)
            width += c == 0x200B ? 0 : CHAR_PIXELS;
        return width;
    }

    static wxSize Extent(const wxWindow*, const wxString& text, const wxFont&)
    {
        if (text.empty())
            return wxSize(0, 0);
        wxSize extent(0, 0);
        wxStringTokenizer lines(text, "\n", wxTOKEN_RET_EMPTY_ALL);
        while (lines.HasMoreTokens())
        {
            extent.x = std::max(extent.x, Width(lines.GetNextToken()));
            extent.y += LINE_PIXELS;
        }
        return extent;
    }
};
