#include "widgets/PopupWindow.h"

#include <wx/dcclient.h>

namespace
{
// The window is this much larger than its bitmap to the right and below.
constexpr int BITMAP_BORDER = 5;
} // namespace

wxBEGIN_EVENT_TABLE(CPopupWindow, wxPanel)
    EVT_PAINT(CPopupWindow::OnPaint)
    EVT_ERASE_BACKGROUND(CPopupWindow::OnErase)
    EVT_KILL_FOCUS(CPopupWindow::OnSetFocus)
wxEND_EVENT_TABLE()

        CPopupWindow::CPopupWindow(const wxBitmap&, wxWindow* parent, int id, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxPanel::Create(parent, id, pos, size, style, wxPanelNameStr);
}

void CPopupWindow::SetBitmap(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return;
    m_bitmap = bitmap;
    SetSize(m_bitmap.GetWidth() + BITMAP_BORDER, m_bitmap.GetHeight() + BITMAP_BORDER);
}

void CPopupWindow::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_bitmap.IsOk())
        dc.DrawBitmap(m_bitmap, 0, 0, true);
}

void CPopupWindow::OnErase(wxEraseEvent&)
{
}

void CPopupWindow::OnSetFocus(wxFocusEvent& event)
{
    if (wxWindow* next = event.GetWindow())
        next->SetFocus();
}
