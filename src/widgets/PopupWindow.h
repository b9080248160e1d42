#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

// A borderless child panel that shows one bitmap at its top-left corner and never erases what lies
// beneath, so the bitmap's transparent parts show the windows under it.
class CPopupWindow : public wxPanel
{
public:
    // The bitmap argument is not shown: the window stays empty until SetBitmap.
    CPopupWindow(const wxBitmap& bitmap, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                 long style);

    // Shows a valid bitmap and sizes the window to it plus 5 pixels each way; an invalid one changes
    // nothing.
    void SetBitmap(const wxBitmap& bitmap);
    const wxBitmap& GetBitmap() const { return m_bitmap; }

protected:
    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent& event);
    // Hands the focus on to the window that is about to get it.
    void OnSetFocus(wxFocusEvent& event);

private:
    wxBitmap m_bitmap;

    wxDECLARE_EVENT_TABLE();
};
