/*
 * Measures, shortens, wraps and paints the text of a label. The full text stays in m_label while
 * m_lines holds what is drawn; m_lines has an entry from the constructor on, and fitting,
 * truncating and painting read the first one without a check. Fit() sizes the window from that
 * entry, whereas Wrap() starts again from m_label and refills m_lines. OnPaint() and DoPaint()
 * both end in Render(), which composes background and text in a buffer before copying it to the
 * target.
 */
#include "widgets/StaticText.h"

#include "widgets/TextMeasure.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>

namespace
{
const wxString ELLIPSIS = wxS("...");
constexpr wchar_t ZERO_WIDTH_SPACE = 0x200B;

bool IsBreak(wxUniChar c)
{
    return c == ' ' || c == ZERO_WIDTH_SPACE;
}

// The line without the white space at its end.
wxString TrimmedEnd(const wxString& text, size_t from, size_t to)
{
    wxString line = text.Mid(from, to - from);
    line.Trim(true);
    return line;
}

// Integer division drops the fraction towards zero, so the result leans to the text: 0 on 255
// gives 127, 255 on 0 gives 128.
int Channel(int text, int background)
{
    return text - (text - background) / 2;
}
} // namespace

wxBEGIN_EVENT_TABLE(CStaticText, CTransparentPanel)
    EVT_PAINT(CStaticText::OnPaint)
    EVT_ERASE_BACKGROUND(CStaticText::OnEraseBackground)
    EVT_ENTER_WINDOW(CStaticText::OnMouseEnter)
    EVT_LEAVE_WINDOW(CStaticText::OnMouseExit)
wxEND_EVENT_TABLE()

CStaticText::CStaticText(wxWindow* parent, int id, const wxString& label, const wxPoint& pos,
                         const wxSize& size, long style)
    : CTransparentPanel(parent, id, pos, size, wxTAB_TRAVERSAL), m_label(label), m_nStyle(style),
      m_bAutoHeight(size.y == wxDefaultSize.y), m_bAutoWidth(size.x == wxDefaultSize.x)
{
    // Must come before Fit(), which reads m_lines[0].
    m_lines.Add(label);
    m_textColour = GetForegroundColour();
    SetFocusable(false); // a label: the keyboard passes it by
    Fit();
}

void CStaticText::SetLabel(const wxString& label)
{
    m_label = label;
    // Puts the full text back, undoing an earlier shortening before Fit() measures it.
    m_lines[0] = label;
    Fit();
    Refresh(true);
}

bool CStaticText::SetFont(const wxFont& font)
{
    const bool changed = CTransparentPanel::SetFont(font);
    Fit();
    Refresh(true);
    return changed;
}

void CStaticText::Fit()
{
    const wxSize extent = MeasureLine(m_lines[0]);
    const wxSize client = GetClientSize();
    SetClientSize(m_bAutoWidth ? extent.x : client.x, m_bAutoHeight ? extent.y : client.y);
    InvalidateBestSize();
    if (m_nStyle & STYLE_ELLIPSIS)
        Truncate();
}

bool CStaticText::Enable(bool enable)
{
    const bool changed = CTransparentPanel::Enable(enable);
    // Runs after the base call because the colour is chosen by IsEnabled(); m_textColour itself
    // keeps the enabled colour.
    SetForegroundColor(m_textColour);
    return changed;
}

void CStaticText::DoPaint(wxMemoryDC& dc, wxPoint at)
{
    Render(dc, at);
}

void CStaticText::SetForegroundColor(const wxColour& colour)
{
    // Stored first, since GetDisabledColor() mixes from m_textColour.
    m_textColour = colour;
    CTransparentPanel::SetForegroundColour(IsEnabled() ? colour : GetDisabledColor());
    Refresh(true);
}

wxColour CStaticText::GetDisabledColor() const
{
    const wxColour background = CTransparentPanel::GetBackgroundColour();
    return wxColour(Channel(m_textColour.Red(), background.Red()),
                    Channel(m_textColour.Green(), background.Green()),
                    Channel(m_textColour.Blue(), background.Blue()));
}

// Tries each blank as a cut and falls back to the last one that left room for the dots. With 10
// pixels a character and a width of 90, "one two three" fits at the first blank (30 + 30) but not
// at the second (70 + 30), giving "one...". If even the first blank is too far right, only the
// dots remain.
void CStaticText::Truncate()
{
    const int width = GetClientSize().x;
    wxString& line = m_lines[0];
    if (MeasureLine(line).x <= width)
        return;
    const int ellipsis = TextMeasure::GetTextExtent(this, ELLIPSIS).x;
    size_t lastFitting = 0;
    for (size_t i = 0; i < line.length(); ++i)
    {
        if (line[i] != ' ')
            continue;
        if (TextMeasure::GetTextExtent(this, line.Left(i)).x + ellipsis > width)
        {
            line = line.Left(lastFitting) + ELLIPSIS;
            return;
        }
        lastFitting = i;
    }
}

wxString CStaticText::GetTruncatedText(const wxString& text, int maxWidth) const
{
    if (TextMeasure::GetTextExtent(this, text).x <= maxWidth)
        return text;
    const int ellipsis = TextMeasure::GetTextExtent(this, ELLIPSIS).x;
    for (size_t i = 0; i < text.length(); ++i)
    {
        // The first length that overflows is i, so i - 1 characters fit. At 10 pixels a character
        // and maxWidth 60, "abcdefgh" overflows at i = 4 and becomes "abc...".
        if (TextMeasure::GetTextExtent(this, text.Left(i)).x + ellipsis > maxWidth)
            return text.Left(i > 0 ? i - 1 : 0) + ELLIPSIS;
    }
    return text;
}

// Adds up character widths and, on overflow, cuts at the last break of the current line, or before
// character i if there was none. At 10 pixels a character and width 50, "one two six" overflows at
// the "w", is cut at the first blank and goes on from the "t"; the result is "one", "two", "six".
wxArrayString CStaticText::Wrap(const wxWindow* window, const wxString& text, int width)
{
    wxArrayString lines;
    const size_t length = text.length();
    size_t start = 0;
    int accumulated = 0;
    bool hasBreak = false;
    size_t breakAt = 0;
    size_t i = 0;
    while (i < length)
    {
        accumulated += TextMeasure::GetTextExtent(window, wxString(text[i])).x;
        if (IsBreak(text[i]))
        {
            hasBreak = true;
            breakAt = i;
        }
        if (accumulated <= width)
        {
            ++i;
            continue;
        }
        size_t next;
        if (!hasBreak)
        {
            lines.Add(TrimmedEnd(text, start, i));
            next = i;
        }
        else if (breakAt == start && breakAt == i)
        {
            // A break character that alone overflows a fresh line.
            lines.Add(TrimmedEnd(text, i, i + 1));
            next = i;
        }
        else
        {
            lines.Add(TrimmedEnd(text, start, breakAt));
            // The break character is dropped, and i goes back to just after it, so characters
            // already measured past the break are measured again for the new line.
            next = breakAt + 1;
        }
        start = next;
        accumulated = 0;
        hasBreak = false;
        // A line's first character is not counted towards its width.
        i = next + 1;
    }
    // After a break at the very end of the text, start equals length and nothing is left to add. A
    // remainder of blanks alone adds no line either.
    if (start < length)
    {
        const wxString rest = TrimmedEnd(text, start, length);
        if (!rest.empty())
            lines.Add(rest);
    }
    // Callers can rely on one entry, even for empty text; Wrap() copies the result into m_lines,
    // whose first entry is read unchecked.
    if (lines.empty())
        lines.Add(wxString());
    return lines;
}

void CStaticText::Wrap()
{
    const wxSize client = GetClientSize();
    // Wraps m_label rather than m_lines, so repeated calls do not build on lines already cut.
    const wxArrayString wrapped = Wrap(this, m_label, client.x);
    const int lineHeight = TextMeasure::GetTextExtent(this, m_label).y;
    int height = client.y;
    if (m_bAutoHeight)
    {
        height = static_cast<int>(wrapped.size()) * lineHeight;
        SetClientSize(client.x, height);
        InvalidateBestSize();
    }
    // Entries after the last visible line stay empty when the loop below stops early.
    m_lines.assign(wrapped.size(), wxString());
    for (size_t i = 0; i < wrapped.size(); ++i)
    {
        // With a height of 40 and lines of 15, the third line would end at 45, so the second
        // becomes the last and is joined with the third. The join normally makes it too wide,
        // which is what makes GetTruncatedText() add the dots. With an automatic height this is
        // never true.
        if (static_cast<int>(i + 1) * lineHeight > height)
        {
            // The last line that fits ends with "..." when more text follows; a first line that does
            // not fit at all is shown shortened all the same.
            const size_t last = i > 0 ? i - 1 : 0;
            const size_t following = i > 0 ? i : 1;
            wxString joined = wrapped[last];
            if (following < wrapped.size())
                joined += " " + wrapped[following];
            m_lines[last] = GetTruncatedText(joined, client.x);
            break;
        }
        m_lines[i] = wrapped[i];
    }
}

void CStaticText::OnPaint(wxPaintEvent&)
{
    // Must be made even when nothing is drawn: on Windows the area otherwise stays invalid and
    // paint events keep coming.
    wxPaintDC dc(this);
    if (IsShown())
        Render(dc, wxPoint(0, 0));
}

void CStaticText::OnMouseEnter(wxMouseEvent& event)
{
    NotifyPopupPreviewHandler(true);
    event.Skip();
}

void CStaticText::OnMouseExit(wxMouseEvent& event)
{
    NotifyPopupPreviewHandler(false);
    event.Skip();
}

wxSize CStaticText::MeasureLine(const wxString& line) const
{
    wxString shown = line;
    const bool endsLine = shown.EndsWith("\n", &shown);
    wxSize extent = TextMeasure::GetTextExtent(this, shown);
    // Nothing is left to measure once the line feed is gone, so sample letters supply the height
    // of the blank line.
    if (endsLine && shown.empty())
        extent.y = TextMeasure::GetTextExtent(this, wxS("Ag")).y;
    return extent;
}

void CStaticText::Render(wxDC& target, const wxPoint& at)
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    wxBitmap buffer(size);
    {
        // The inner block ends the memory DC's life, releasing the bitmap before it is drawn to
        // the target.
        wxMemoryDC dc(buffer);
        const wxBitmap background = GetBackground(wxRect(size));
        if (background.IsOk())
        {
            dc.DrawBitmap(background, 0, 0);
        }
        else
        {
            dc.SetBackground(wxBrush(CTransparentPanel::GetBackgroundColour()));
            dc.Clear();
        }
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.SetFont(GetFont());
        dc.SetTextForeground(GetForegroundColour());

        // The first line sets the left edge and line height for the whole block, so further lines
        // start at the same x. In a width of 100, a first line of 60 starts at 40 when
        // right-aligned and at 20 when centred.
        const wxSize extent = MeasureLine(m_lines[0]);
        const int block = static_cast<int>(m_lines.size()) * extent.y;
        int x = 0;
        if (m_nStyle & STYLE_ALIGN_RIGHT)
            x = size.x - extent.x;
        else if (m_nStyle & STYLE_CENTRE_HORIZONTAL)
            x = (size.x - extent.x) / 2;
        int y = 0;
        if (m_nStyle & STYLE_ALIGN_BOTTOM)
            y = size.y - block;
        else if (m_nStyle & STYLE_CENTRE_VERTICAL)
            y = (size.y - block) / 2;
        for (const wxString& line : m_lines)
        {
            wxString shown = line;
            shown.EndsWith("\n", &shown);
            dc.DrawText(shown, x, y);
            y += extent.y;
        }
    }
    target.DrawBitmap(buffer, at);
}
