#pragma once

#include <wx/bitmap.h>
#include <wx/popupwin.h>

// A borderless pop-up that shows one bitmap at its top-left corner, in front of every window of the
// program: a window of its own on the screen rather than a child panel, since a child cannot be raised
// above the native windows beside it. Its parent owns it. Made with the shaped style, the window has no
// pixels where the bitmap is fully transparent; its part-transparent pixels are blended over what the
// screen showed beneath it when it opened.
class CPopupWindow : public wxPopupWindow
{
public:
    // The bitmap argument is not shown: the window stays empty until SetBitmap. pos is on the screen.
    CPopupWindow(const wxBitmap& bitmap, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                 long style);

    // Shows a valid bitmap and sizes the window to it plus 5 pixels each way; an invalid one changes
    // nothing.
    void SetBitmap(const wxBitmap& bitmap);
    const wxBitmap& GetBitmap() const { return m_bitmap; }

    // Opening takes the window's shape from the bitmap and, unless it is open already, what the screen
    // shows where it is about to open.
    bool Show(bool show = true) override;

protected:
    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent& event);
    // Hands the focus on to the window that is about to get it.
    void OnSetFocus(wxFocusEvent& event);

private:
    void TakeShapeFromBitmap();
    void TakeBackdrop();

    wxBitmap m_bitmap;
    wxBitmap m_backdrop;

    wxDECLARE_EVENT_TABLE();
};
