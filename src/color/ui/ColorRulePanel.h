#pragma once

#include "widgets/BackgroundPanel.h"

#include <vector>

class CButton;
class CColorBar;
class CColorPanel;
class CDialogButton;
class NewColorEvent;

// Shows, for one base colour, the scheme every listed harmony rule derives from it: a title with a
// swatch of the base colour, a button to import a swatch-exchange palette, and one colour bar per
// rule with the base and the rule's three derived colours. A close button sits at the right of the
// title line. The clicks of the buttons and bars travel on to the parent.
class CColorRulePanel : public CBackgroundPanel
{
public:
    static constexpr int PANEL_WIDTH = 410;
    static const wxPoint TITLE_TEXT_POS;
    static const wxPoint COLOR_BUTTON_POS;
    static const wxSize COLOR_BUTTON_SIZE;
    static const wxPoint IMPORT_BUTTON_POS;
    static const wxPoint SUBTITLE_TEXT_POS;
    static const wxPoint COLOR_BAR_POS;
    static const wxSize COLOR_BAR_SIZE;
    static const wxSize COLOR_BUTTON_OFFSET;
    static const wxColour TITLE_TEXT_COLOR;
    static const wxColour SUBTITLE_TEXT_COLOR;
    static const wxColour BARS_TEXT_COLOR;
    static constexpr int TITLE_FONT_SIZE = 14;
    static constexpr int SUBTITLE_FONT_SIZE = 12;
    static constexpr int BARS_FONT_SIZE = 9;
    static const wxString TITLE_FONT_NAME;
    static const wxString SUBTITLE_FONT_NAME;
    static const wxString BARS_FONT_NAME;
    // Window ids of the children whose clicks the parent handles.
    static constexpr int CLOSE_BUTTON_ID = 5001;
    static constexpr int IMPORT_BUTTON_ID = 122;
    static constexpr int COLOR_BAR_ID = 121;

    CColorRulePanel(wxWindow* parent, const wxBitmap& background, const wxPoint& pos, const wxSize& size);

    // Makes colour the base colour, shows it in the swatch and recomputes the bars.
    void SetColor(const wxColour& colour);
    // Recomputes every bar from the base colour.
    void UpdateColors();
    void SetBackgroundBitmap(const wxBitmap& bitmap);

    const wxColour& GetBaseColor() const { return m_baseColor; }
    int GetXOffset() const { return m_xOffset; }
    CColorPanel* GetColorPanel() const { return m_pColorPanel; }
    const std::vector<CColorBar*>& GetBars() const { return m_bars; }
    CButton* GetCloseButton() const { return m_pCloseButton; }
    CDialogButton* GetImportButton() const { return m_pImportButton; }
    // The title and subtitle over the background.
    void DrawTexts(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnNewColor(NewColorEvent& event);

    CColorPanel* m_pColorPanel;
    std::vector<CColorBar*> m_bars;
    CButton* m_pCloseButton;
    CDialogButton* m_pImportButton;
    int m_xOffset;
    wxColour m_baseColor;

    wxDECLARE_EVENT_TABLE();
};
