/*
 * Lays out a fixed column of child controls, centred in the panel, and keeps one bar per entry of
 * the CColorRuleManager list in step with a single base colour. The constructor creates the
 * children but computes no scheme, so the bars get their colours with the first SetColor or
 * UpdateColors. A colour picked in the swatch arrives in OnNewColor and goes to SetColor, which
 * stores it and lets UpdateColors run it through the rules into the bars. Rules and bars are
 * matched by index, so the labels read at construction fit only while the list keeps its order.
 */
#include "color/ui/ColorRulePanel.h"

#include "color/ColorRuleManager.h"
#include "color/NewColorEvent.h"
#include "color/ui/ColorBar.h"
#include "color/ui/ColorPanel.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "widgets/DialogButton.h"
#include "widgets/GuiToolbox.h"

#include <wx/dcclient.h>

namespace
{
const VK::Rect NO_MARGINS{0, 0, 0, 0};
const VK::Rect CLOSE_BUTTON_MARGINS{0, 16, 16, 0};
const long CLOSE_BUTTON_FLAGS = 38;
const int CLOSE_BUTTON_HEIGHT = 17;
const int CLOSE_TEXT_RIGHT_MARGIN = 20;
const wxColour CLOSE_TEXT_COLOR(240, 240, 240);
// The bars' swatches start this far inside a bar with a whole-bar outline; bars and the import button
// stand that much further left so their content lines up with the title.
const int BAR_FRAME_OFFSET = 5;
} // namespace

const wxPoint CColorRulePanel::TITLE_TEXT_POS(17, 26);
const wxPoint CColorRulePanel::COLOR_BUTTON_POS(17, 62);
const wxSize CColorRulePanel::COLOR_BUTTON_SIZE(215, 29);
const wxPoint CColorRulePanel::IMPORT_BUTTON_POS(17, 111);
const wxPoint CColorRulePanel::SUBTITLE_TEXT_POS(17, 151);
// The layout code here reads only the y of this position, as with IMPORT_BUTTON_POS and
// SUBTITLE_TEXT_POS. The x comes from COLOR_BUTTON_POS for the bars and the import button, and
// from TITLE_TEXT_POS for both texts.
const wxPoint CColorRulePanel::COLOR_BAR_POS(17, 180);
const wxSize CColorRulePanel::COLOR_BAR_SIZE(355, 23);
const wxSize CColorRulePanel::COLOR_BUTTON_OFFSET(0, 23);
const wxColour CColorRulePanel::TITLE_TEXT_COLOR(255, 255, 255);
const wxColour CColorRulePanel::SUBTITLE_TEXT_COLOR(255, 255, 255);
const wxColour CColorRulePanel::BARS_TEXT_COLOR(255, 255, 255);
const wxString CColorRulePanel::TITLE_FONT_NAME = wxS("Arial");
const wxString CColorRulePanel::SUBTITLE_FONT_NAME = wxS("Arial");
const wxString CColorRulePanel::BARS_FONT_NAME = wxS("Arial");

wxBEGIN_EVENT_TABLE(CColorRulePanel, CBackgroundPanel)
    EVT_PAINT(CColorRulePanel::OnPaint)
    EVT_NEW_COLOR(wxID_ANY, CColorRulePanel::OnNewColor)
wxEND_EVENT_TABLE()

CColorRulePanel::CColorRulePanel(wxWindow* parent, const wxBitmap& background, const wxPoint& pos,
                                 const wxSize& size)
    : CBackgroundPanel(parent, wxID_ANY, background, NO_MARGINS, pos, size, wxTAB_TRAVERSAL),
      m_xOffset((size.x - PANEL_WIDTH) / 2), m_baseColor(0, 0, 0)
{
    // A panel 610 wide has m_xOffset = (610 - 410) / 2 = 100, so x0 is 117. A panel narrower than
    // PANEL_WIDTH gets a negative offset, and the content runs over both edges.
    const int x0 = COLOR_BUTTON_POS.x + m_xOffset;
    m_pColorPanel =
        new CColorPanel(this, wxID_ANY, wxString(), 1, wxPoint(x0, COLOR_BUTTON_POS.y), COLOR_BUTTON_SIZE, 0);

    const wxFont barFont = GuiToolbox::MakeFont(BARS_FONT_SIZE, BARS_FONT_NAME);

    // The width is left to the button, so its place can only be worked out after creation, from
    // GetSize(). With no offset and a width of 90, x is 410 - 17 - 90 = 303.
    m_pCloseButton = new CButton(this, CLOSE_BUTTON_ID, GetTextString(TextId::CLOSE), "gui_red_close_button",
                                 CLOSE_BUTTON_MARGINS, wxDefaultPosition,
                                 wxSize(wxDefaultCoord, CLOSE_BUTTON_HEIGHT), CLOSE_BUTTON_FLAGS);
    m_pCloseButton->SetTextMargins(VK::Rect{-1, -1, CLOSE_TEXT_RIGHT_MARGIN, -1});
    // Its right edge lies as far inside the content's right end as the title lies inside its left.
    m_pCloseButton->Move(m_xOffset + PANEL_WIDTH - TITLE_TEXT_POS.x - m_pCloseButton->GetSize().x,
                         TITLE_TEXT_POS.y);
    m_pCloseButton->SetForegroundColour(CLOSE_TEXT_COLOR);
    m_pCloseButton->SetMouseOverTextColor(*wxWHITE);

    m_pImportButton = new CDialogButton(this, IMPORT_BUTTON_ID, GetTextString(TextId::IMPORT_SWATCH_FILE),
                                        wxPoint(x0 - BAR_FRAME_OFFSET, IMPORT_BUTTON_POS.y));

    const CColorRuleManager::ColorRuleList& rules = CColorRuleManager::Instance()->List();
    for (size_t i = 0; i < rules.size(); ++i)
    {
        // Rows follow each other without a gap, as the step equals the bar height: y is 180, 203,
        // 226 and so on. Without an offset x is 17 - 5 = 12, which puts the swatches at 17, under
        // the title.
        const wxPoint at(x0 - BAR_FRAME_OFFSET,
                         COLOR_BAR_POS.y + COLOR_BUTTON_OFFSET.y * static_cast<int>(i));
        auto* bar = new CColorBar(this, COLOR_BAR_ID, at, COLOR_BAR_SIZE, 4, rules[i]->GetName(),
                                  CColorBar::LABEL_RIGHT | CColorBar::WHOLE_BAR_BUTTON);
        bar->SetFont(barFont);
        bar->SetForegroundColour(BARS_TEXT_COLOR);
        // The bars are child windows that wxWidgets destroys with this panel, so the vector holds
        // plain pointers and must not delete them.
        m_bars.push_back(bar);
    }
}

void CColorRulePanel::SetColor(const wxColour& colour)
{
    // Stored first, because UpdateColors reads m_baseColor and not a parameter.
    m_baseColor = colour;
    m_pColorPanel->SetColor(0, colour);
    UpdateColors();
}

// One scheme passes from rule to rule: a rule that leaves colours alone shows what the rule before it
// left there.
void CColorRulePanel::UpdateColors()
{
    // Lives outside the loop so that it carries over between rules. The black fill gives defined
    // colours to entries that even the first rule leaves alone.
    ColorScheme scheme;
    scheme.fill(*wxBLACK);
    const CColorRuleManager::ColorRuleList& rules = CColorRuleManager::Instance()->List();
    // Bounded by both lists: a rule added after construction has no bar and is passed over.
    for (size_t i = 0; i < rules.size() && i < m_bars.size(); ++i)
    {
        rules[i]->GetColors(m_baseColor, scheme);
        m_bars[i]->SetColors(scheme.data(), 4);
    }
}

void CColorRulePanel::SetBackgroundBitmap(const wxBitmap& bitmap)
{
    SetBitmap(bitmap);
    Refresh();
}

void CColorRulePanel::DrawTexts(wxDC& dc)
{
    const int x0 = TITLE_TEXT_POS.x + m_xOffset;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(TITLE_TEXT_COLOR);
    dc.SetFont(GuiToolbox::MakeFont(TITLE_FONT_SIZE, TITLE_FONT_NAME, wxFONTWEIGHT_BOLD));
    dc.DrawText(GetTextString(TextId::BASE_COLOUR), x0, TITLE_TEXT_POS.y);
    dc.SetTextForeground(SUBTITLE_TEXT_COLOR);
    dc.SetFont(GuiToolbox::MakeFont(SUBTITLE_FONT_SIZE, SUBTITLE_FONT_NAME, wxFONTWEIGHT_BOLD));
    dc.DrawText(GetTextString(TextId::COLOUR_RULES), x0, SUBTITLE_TEXT_POS.y);
    dc.SetFont(wxNullFont);
}

void CColorRulePanel::OnPaint(wxPaintEvent&)
{
    // Created before the visibility test because a paint handler must always make a wxPaintDC; on
    // Windows the area otherwise stays invalid and paint messages keep coming.
    wxPaintDC dc(this);
    if (!IsShown())
        return;
    DrawBackground(dc);
    DrawTexts(dc);
}

// Colours picked in the swatch become the base colour; they go no further.
void CColorRulePanel::OnNewColor(NewColorEvent& event)
{
    SetColor(ColorUtil::HsbToWxColour(event.GetColor()));
}
