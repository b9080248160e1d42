#pragma once

#include "color/ui/ColorButton2.h"
#include "widgets/TransparentPanel.h"

#include <vector>

class CStaticText;

// A one-line row of small colour swatches with an optional label and browse button. Depending on its
// style it only shows the colours and acts as one big button (hover outline, click anywhere), or
// offers each swatch as a colour button of its own. The swatch buttons' colour events go on to the
// bar's parent.
class CColorBar : public CTransparentPanel
{
public:
    // Style bits.
    enum
    {
        COLOR_BUTTONS = 0x1,      // the swatches are swatch buttons that open the picker
        BROWSE_BUTTON = 0x2,      // a browse button follows the swatches
        LABEL_RIGHT = 0x4,        // the label stands to the right, the swatches start at the left edge
        WHOLE_BAR_BUTTON = 0x8,   // hover outline, and a click anywhere is the bar's click
        BLACK_HOVER_FRAME = 0x10, // with COLOR_BUTTONS: swatch buttons with a black hover frame
    };

    // One swatch of a bar.
    class Button : public CColorButton2
    {
    public:
        // Bar-button flags.
        enum
        {
            FILL_WHOLE = 0x1,  // the colour fills the whole button
            BLACK_FRAME = 0x2, // made as a swatch button with a black hover frame
        };

        Button(wxWindow* bar, int id, const wxPoint& pos, const wxSize& size, long flags);

        CColorBar* GetBar() const { return m_pBar; }
        void SetIndex(int index) { m_index = index; }
        int GetIndex() const { return m_index; }
        long GetBarButtonFlags() const { return m_flags; }

    protected:
        // The colour over the background, inset by 2 pixels unless it fills the whole button, and the
        // hover frame; no picker overlay.
        void DrawSwatch(wxDC& dc) override;
        // A swatch that only shows its colour is disabled for the program but not for the toolkit, which
        // would drop its mouse events: the bar takes them.
        void DoEnable(bool enable) override;

    private:
        CColorBar* m_pBar;
        int m_index = 0;
        long m_flags;
    };

    static const wxSize BUTTON_SIZE;
    static const wxSize BROWSE_BUTTON_SIZE;
    static constexpr int BETWEEN_BUTTON_OFFSET = 1;
    static constexpr int LEFT_FRAME_OFFSET = 5;
    static constexpr int TEXT_AREA_WIDTH = 100;
    static constexpr int RIGHT_TEXT_OFFSET = 52;
    static const wxColour LABEL_TEXT_COLOR;
    static constexpr int LABEL_FONT_SIZE = 11;
    static const wxString LABEL_FONT_NAME;
    // Window id of the browse button.
    static constexpr int BROWSE_BUTTON_ID = 140;

    // An empty bar without a window, for the run-time class information only.
    CColorBar() = default;
    CColorBar(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, int colourCount,
              const wxString& label, long style);

    // Gives the first min(n, colour count) swatches their colours; sends nothing.
    void SetColors(const wxColour* colours, int n);
    // Copies the colours of the first min(n, colour count) swatches.
    void GetColors(wxColour* colours, int n) const;
    wxSize GetMinimumSize() const;
    // The label's font and colour; nothing without a label.
    bool SetFont(const wxFont& font) override;
    bool SetForegroundColour(const wxColour& colour) override;

    int GetColorCount() const { return m_colorCount; }
    Button* GetButton(int i) const { return m_buttons[i]; }
    CButton* GetBrowseButton() const { return m_pBrowseButton; }
    CStaticText* GetLabelControl() const { return m_pLabel; }
    bool IsHovered() const { return m_hovered; }
    long GetStyle() const { return m_style; }
    // Draws the hover outline when the bar shows one.
    void DrawOutline(wxDC& dc);

private:
    void SendClick();
    void OnMouse(wxMouseEvent& event);
    void OnMouseDummy(wxMouseEvent&) {}
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnPaint(wxPaintEvent& event);

    int m_colorCount = 0;
    wxString m_label;
    std::vector<Button*> m_buttons;
    long m_style = 0;
    CButton* m_pBrowseButton = nullptr;
    bool m_pressed = false;
    bool m_hovered = false;
    CStaticText* m_pLabel = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CColorBar);
    wxDECLARE_EVENT_TABLE();
};
