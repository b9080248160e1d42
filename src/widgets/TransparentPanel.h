#pragma once

#include "widgets/BackgroundSource.h"

#include <wx/panel.h>

#include <vector>

class wxMemoryDC;
class wxRegion;

// A panel that shows its parent's background under itself: it composes, off screen, the part of the
// parent's background it covers and its decor bitmaps over that, and hands the result on to its own
// transparent children.
class CTransparentPanel : public wxPanel, public CBackgroundSource
{
public:
    CTransparentPanel() = default;
    CTransparentPanel(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // Draws the panel's own look into dc with its upper-left corner at the given point; nothing here.
    virtual void DoPaint(wxMemoryDC& dc, wxPoint at);
    // Off-screen rendering by a parent: DoPaint at `at` plus this panel's position for a shown panel,
    // then the same for every transparent child whose position lies inside the panel.
    void Paint(wxMemoryDC& dc, wxPoint at);

    // Paints the composed background into dc for each rectangle of region, or the whole panel when
    // region is null; fills with the background colour while nothing is composed.
    virtual void DrawBackground(wxDC& dc, const wxRegion* region);
    // The composed background under rect (client coordinates) when rect lies inside it, else the whole.
    wxBitmap GetBackground(const wxRect& rect);

    void AddDecor(const wxBitmap& bitmap, int x, int y);
    void ClearDecors();

    // The background colour of the nearest window above that is not a transparent panel.
    wxColour GetBackgroundColour() const;
    // Drops the composed background of this panel and all transparent panels below it, and repaints.
    void ForceRefresh();
    // Drops the composed background of every transparent panel below window and repaints them.
    static void InvalidateChildBackgrounds(wxWindow* window);

    wxBitmap GetBackgroundBitmap() override;

    // Whether the panel takes the keyboard focus itself; a label, a picture or a part of a larger
    // control (a check box's box and label) leaves it to the windows that act on keys. The desktop's own
    // focus chain (a Tab while no window of the dialog holds the keyboard yet) passes it by too.
    void SetFocusable(bool focusable);
    bool AcceptsFocus() const override { return m_bFocusable && wxPanel::AcceptsFocus(); }
    bool AcceptsFocusRecursively() const override
    {
        return m_bFocusable ? wxPanel::AcceptsFocusRecursively() : false;
    }
    bool AcceptsFocusFromKeyboard() const override
    {
        return m_bFocusable ? wxPanel::AcceptsFocusFromKeyboard() : false;
    }

protected:
    // Brings the composed background up to date and returns it.
    const wxBitmap& GetComposedBackground();
    void InvalidateBackground() { m_background = wxNullBitmap; }
    void OnMouseWheel(wxMouseEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}

private:
    struct Decor
    {
        wxBitmap bitmap;
        wxPoint at;
    };

    void Init();
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_background;
    wxRect m_backgroundRect;              // where the panel stood when m_background was composed
    unsigned int m_nParentGeneration = 0; // the parent's background generation used for it
    std::vector<Decor> m_decors;
    bool m_bFocusable = true;

    wxDECLARE_DYNAMIC_CLASS(CTransparentPanel);
    wxDECLARE_EVENT_TABLE();
};

// Makes dc show rect of bitmap, a picture whose upper-left corner lies at origin in the same
// coordinates as rect; parts of rect the picture does not cover keep what dc holds.
void DrawBitmapPart(wxDC& dc, const wxBitmap& bitmap, const wxPoint& origin, const wxRect& rect);
