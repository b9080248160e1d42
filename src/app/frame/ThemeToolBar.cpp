#include "app/frame/ThemeToolBar.h"

#include "app/frame/ThemeFrame.h"

#include <wx/dcclient.h>

namespace
{
// The items of the tools-and-settings and export menus; only "Show latest RSS news" starts checked.
constexpr int MENU_ITEMS[] = {159, 160, 105, 104, 161, 169, 170, 173, 181, 182, 183};
constexpr int RSS_ITEM = 169;
} // namespace

CThemeToolBar::CThemeToolBar(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    for (int id : MENU_ITEMS)
        m_items[id] = Item{id == RSS_ITEM, true};
    Bind(wxEVT_PAINT, &CThemeToolBar::OnPaint, this);
}

bool CThemeToolBar::GetSetting(int id) const
{
    const auto found = m_items.find(id);
    return found != m_items.end() && found->second.checked;
}

void CThemeToolBar::CheckSetting(int id, bool checked)
{
    const auto found = m_items.find(id);
    if (found != m_items.end())
        found->second.checked = checked;
}

void CThemeToolBar::EnableToolOrSetting(int id, bool enable)
{
    const auto found = m_items.find(id);
    if (found != m_items.end())
        found->second.enabled = enable;
}

bool CThemeToolBar::IsToolOrSettingEnabled(int id) const
{
    const auto found = m_items.find(id);
    return found != m_items.end() && found->second.enabled;
}

void CThemeToolBar::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxBitmap& background = CThemeFrame::m_background;
    if (background.IsOk())
        dc.DrawBitmap(background, -GetPosition().x, -GetPosition().y);
}
