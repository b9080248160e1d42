#pragma once

#include <wx/gdicmn.h>

class CPopupWindow;
class wxBitmap;
class wxWindow;

// Holds a pop-up window (a borderless window owned by the given parent) and shows, hides and moves it. The
// window belongs to the parent and goes with it; the holder never deletes it.
class CPopup
{
public:
    explicit CPopup(wxWindow* parent);
    CPopup(const wxBitmap& bitmap, wxWindow* parent);

    void Show();
    void Hide();
    // Moves the window to (x, y) in its parent's client coordinates.
    void SetPosition(int x, int y);
    // Repaints the whole window at once.
    void Redraw();

    bool IsShown() const { return m_bShown; }
    CPopupWindow* GetWindow() const { return m_pWindow; }

protected:
    CPopupWindow* m_pWindow;
    bool m_bShown = false;

private:
    CPopup(const wxBitmap& bitmap, wxWindow* parent, int id);
};
