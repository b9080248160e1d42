#pragma once

#include "foundation/Margins.h"
#include "widgets/BackgroundSource.h"

#include <wx/panel.h>

// A panel whose background is a skin image (or a given bitmap) stretched to the panel's size by
// nine-slice margins; the stretched picture is made when first drawn and again when the size changes.
class CBackgroundPanel : public wxPanel, public CBackgroundSource
{
public:
    CBackgroundPanel() = default;
    CBackgroundPanel(wxWindow* parent, int id, const wxString& skinName, const VK::Rect& margins,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxTAB_TRAVERSAL);
    CBackgroundPanel(wxWindow* parent, int id, const wxBitmap& bitmap, const VK::Rect& margins,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxTAB_TRAVERSAL);
    // A null bitmap gives a plain background of the background colour.
    bool Create(wxWindow* parent, int id, const wxBitmap& bitmap, const VK::Rect& margins,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTAB_TRAVERSAL);

    // Draws the stretched background at (0, 0), or fills the client area with the background colour.
    void DrawBackground(wxDC& dc);
    // A new bitmap of the background under rect (client coordinates).
    wxBitmap GetBackground(const wxRect& rect);

    // Replaces the source picture and makes the children compose their backgrounds again.
    void SetBitmap(const wxBitmap& bitmap);
    // Replaces the stretched background itself; it is kept while the panel keeps its size.
    void SetBackground(const wxBitmap& bitmap);
    // Keeps a picture drawn over the stretched background at (x, y); with now, draws it at once.
    void DrawOnBackground(const wxBitmap& bitmap, int x, int y, bool now);

    // True when window lies anywhere below parent in the window tree (not when they are the same).
    static bool IsChildOfWindow(const wxWindow* parent, const wxWindow* window);

    wxBitmap GetBackgroundBitmap() override;

protected:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}

private:
    void Rebuild();

    wxString m_skinName;
    wxBitmap m_source;
    bool m_bSourceLoaded = false;
    VK::Rect m_margins;
    wxBitmap m_background;
    wxSize m_builtSize;   // the client size m_background was made for
    bool m_bDirty = true; // the source changed since m_background was made
    wxBitmap m_overlay;
    wxPoint m_overlayAt;

    wxDECLARE_DYNAMIC_CLASS(CBackgroundPanel);
    wxDECLARE_EVENT_TABLE();
};
