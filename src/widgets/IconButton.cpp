/*
 * Puts an icon and a wrapped label on a skinned button. The line breaks are fixed in the
 * constructor, while positions are worked out at each drawing, so a later resize recentres the
 * lines but does not wrap them anew.
 */
#include "widgets/IconButton.h"

#include "widgets/DialogButton.h"
#include "widgets/ImageFactory.h"
#include "widgets/StaticText.h"

#include <wx/dc.h>

namespace
{
constexpr int ICON_LEFT = 6;
constexpr int TEXT_GAP = 6; // between the icon and the lines
// Room taken from the button's width besides the icon when the label is wrapped.
constexpr int WRAP_ALLOWANCE = 18;
} // namespace

CIconButton::CIconButton(wxWindow* parent, int id, const wxString& label, const wxString& icon,
                         const wxPoint& pos, const wxSize& size)
    : CButton(parent, id, wxString(), CDialogButton::SKIN_NAME, CDialogButton::SKIN_MARGINS, pos, size,
              FLAG_DISABLED_IMAGE | FLAG_OVER_IMAGE),
      m_icon(ImageFactory::LoadSkin(icon)), m_text(label)
{
    const int iconWidth = m_icon.IsOk() ? m_icon.GetWidth() : 0;
    // A button 200 wide with an icon of 32 leaves 200 - 32 - 18 = 150 pixels for the text; an icon
    // that failed to load counts as 0.
    m_lines = CStaticText::Wrap(this, label, size.x - iconWidth - WRAP_ALLOWANCE);
}

void CIconButton::DrawButtonExtra(wxDC& dc)
{
    const wxSize client = GetClientSize();
    int iconWidth = 0;
    if (m_icon.IsOk())
    {
        iconWidth = m_icon.GetWidth();
        dc.DrawBitmap(m_icon, ICON_LEFT, (client.y - m_icon.GetHeight()) / 2, true);
    }
    if (m_lines.empty())
        return;
    dc.SetFont(GetFont());
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int lineHeight = dc.GetTextExtent(m_lines[0]).y;
    // Three lines of 14 pixels in a height of 50 start at (50 - 42) / 2 = 4 and follow at 18 and
    // 32.
    const int top = (client.y - static_cast<int>(m_lines.size()) * lineHeight) / 2;
    for (size_t i = 0; i < m_lines.size(); ++i)
        dc.DrawText(m_lines[i], iconWidth + ICON_LEFT + TEXT_GAP, top + static_cast<int>(i) * lineHeight);
}
