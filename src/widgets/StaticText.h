#pragma once

#include "widgets/PopupPreviewHandlerProxy.h"
#include "widgets/TransparentPanel.h"

#include <wx/arrstr.h>
#include <wx/colour.h>

// The program's label: one or more lines of text drawn over the parent's background, aligned by its
// own style bits, optionally shortened with "..." or word-wrapped, dimmed while disabled. A label can
// carry a hover-preview handler that is told when the mouse enters and leaves it.
class CStaticText : public CTransparentPanel, public CPopupPreviewHandlerProxy
{
public:
    enum
    {
        STYLE_ALIGN_RIGHT = 0x1,
        STYLE_ALIGN_BOTTOM = 0x2,
        STYLE_CENTRE_HORIZONTAL = 0x4, // used only without STYLE_ALIGN_RIGHT
        STYLE_CENTRE_VERTICAL = 0x8,   // used only without STYLE_ALIGN_BOTTOM
        STYLE_ELLIPSIS = 0x10,         // shorten the first line with "..." when it is too wide
    };

    // The style bits are the label's own; the window is made with wxTAB_TRAVERSAL. A default width or
    // height follows the text.
    CStaticText(wxWindow* parent, int id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // Replaces the label and the first line (the other lines stay), then fits and repaints.
    void SetLabel(const wxString& label) override;
    wxString GetLabel() const override { return m_label; }
    bool SetFont(const wxFont& font) override;
    // Sizes the automatic dimensions to the first line, then shortens it with STYLE_ELLIPSIS.
    void Fit() override;
    bool Enable(bool enable = true) override;
    void DoPaint(wxMemoryDC& dc, wxPoint at) override;

    // The colour of the enabled label; a disabled one shows GetDisabledColor(). Use this, not the
    // toolkit's SetForegroundColour, which enabling and disabling would undo.
    void SetForegroundColor(const wxColour& colour);
    const wxColour& GetTextColor() const { return m_textColour; }
    // Half way between the text colour and the background colour of the nearest opaque window above.
    wxColour GetDisabledColor() const;

    // Shortens the first line at a blank so that it ends in "..." within the client width; a line
    // whose only overflow lies after its last blank stays as it is.
    void Truncate();
    // text shortened at any character to fit maxWidth with "..." appended; text itself when it fits.
    wxString GetTruncatedText(const wxString& text, int maxWidth) const;
    // text cut into lines no wider than width, measured one character at a time in window's font;
    // lines break after blanks and zero-width spaces where possible and lose their trailing blanks.
    static wxArrayString Wrap(const wxWindow* window, const wxString& text, int width);
    // Wraps the label to the client width; an automatic height takes all the lines, a fixed one ends
    // its last visible line with "..." when more text follows. Does not repaint.
    void Wrap();

    const wxArrayString& GetLines() const { return m_lines; }
    long GetStyle() const { return m_nStyle; }

protected:
    void OnPaint(wxPaintEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseExit(wxMouseEvent& event);

private:
    // A line as drawn: a line feed that ends it is not drawn, and a line that is only a line feed
    // stands for an empty line of the text.
    wxSize MeasureLine(const wxString& line) const;
    void Render(wxDC& target, const wxPoint& at);

    wxString m_label;
    wxArrayString m_lines;
    long m_nStyle;
    bool m_bAutoHeight;
    bool m_bAutoWidth;
    wxColour m_textColour;

    wxDECLARE_EVENT_TABLE();
};
