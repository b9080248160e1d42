#include "widgets/PopupWindow.h"

#include "widgets/ScreenCapture.h"

#include <wx/dcclient.h>
#include <wx/region.h>

namespace
{
// The window is this much larger than its bitmap to the right and below.
constexpr int BITMAP_BORDER = 5;
// Pixels of the bitmap with less alpha than this are not part of the window.
constexpr unsigned char VISIBLE_ALPHA = 1;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CPopupWindow, wxPopupWindow)
    EVT_PAINT(CPopupWindow::OnPaint)
    EVT_ERASE_BACKGROUND(CPopupWindow::OnErase)
    EVT_KILL_FOCUS(CPopupWindow::OnSetFocus)
wxEND_EVENT_TABLE();
// clang-format on

CPopupWindow::CPopupWindow(const wxBitmap&, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                           long style)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxPopupWindow::Create(parent, style);
    SetId(id);
    if (pos != wxDefaultPosition)
        Move(pos);
    if (size != wxDefaultSize)
        SetSize(size);
}

void CPopupWindow::SetBitmap(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return;
    m_bitmap = bitmap;
    SetSize(m_bitmap.GetWidth() + BITMAP_BORDER, m_bitmap.GetHeight() + BITMAP_BORDER);
}

bool CPopupWindow::Show(bool show)
{
    if (show)
    {
        if (!IsShown())
            TakeBackdrop();
        TakeShapeFromBitmap();
    }
    return wxPopupWindow::Show(show);
}

void CPopupWindow::TakeShapeFromBitmap()
{
    if (!m_bitmap.IsOk() || !HasFlag(wxFRAME_SHAPED))
        return;
    wxImage shape = m_bitmap.ConvertToImage();
    if (!shape.HasAlpha())
    {
        SetShape(wxRegion(0, 0, shape.GetWidth(), shape.GetHeight()));
        return;
    }
    shape.ConvertAlphaToMask(VISIBLE_ALPHA);
    SetShape(wxRegion(wxBitmap(shape)));
}

void CPopupWindow::TakeBackdrop()
{
    // Where the window will open: its screen rectangle is not known before it is mapped.
    const wxRect rect(GetPosition(), GetSize());
    if (rect.IsEmpty())
        return;
    m_backdrop = ScreenCapture::Grab(rect);
}

void CPopupWindow::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (!m_bitmap.IsOk())
        return;
    if (m_backdrop.IsOk())
        dc.DrawBitmap(m_backdrop, 0, 0, false);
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
