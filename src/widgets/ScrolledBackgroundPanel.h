#pragma once

#include "foundation/Margins.h"
#include "widgets/BackgroundSource.h"

#include <wx/panel.h>
#include <wx/scrolwin.h>

#include <map>

class wxMemoryDC;
class wxRegion;

// A scrolled panel whose background is a skin image stretched by nine-slice margins over its whole
// scrollable (virtual) size, so the background scrolls with the content. Only the part in sight (the client
// area as far as the parent shows it) is built, again when scrolling or moving brings another part in.
class CScrolledBackgroundPanel : public wxScrolled<wxPanel>, public CBackgroundSource
{
public:
    // The skin that gives a plain white background.
    static const wxString PLAIN_BACKGROUND;

    CScrolledBackgroundPanel() = default;
    CScrolledBackgroundPanel(wxWindow* parent, int id, const wxString& skinName, const VK::Rect& margins,
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                             long style = wxTAB_TRAVERSAL | wxVSCROLL);
    bool Create(wxWindow* parent, int id, const wxString& skinName, const VK::Rect& margins,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTAB_TRAVERSAL | wxVSCROLL);

    // A hidden page lets its background go (its children's too); it is built again when next drawn.
    bool Show(bool show = true) override;
    // Makes the content of a page that builds it only when first shown; nothing for a page that has it.
    // A tabbed panel asks for it before it draws a page to slide in.
    virtual void EnsureBuilt() {}

    // Draws the background at the current scroll offset, for each rectangle of region or everywhere.
    void DrawBackground(wxDC& dc, const wxRegion* region);
    // Called with the freshly built background selected in dc when m_bDecorateBackground is on; dc draws in
    // the coordinates of the whole scrollable area, whatever part of it the bitmap holds.
    virtual void DecorateBackground(wxMemoryDC& dc);
    // Makes size the scrollable content size; the background is built for it when it is next drawn.
    void SetVirtualSize(const wxSize& size);
    using wxScrolled<wxPanel>::SetVirtualSize;
    // A page of a tabbed panel: the panel becomes as tall as its content, and at least as tall as its
    // parent's client area, and that is its scrollable size. The tabbed panel scrolls a page taller than
    // its area. Returns the scrollable size.
    wxSize FitToContent(const wxSize& content);

    // The accumulated scroll offset along wxHORIZONTAL or wxVERTICAL (0 at the start, negative after
    // scrolling towards the end); -1 for any other orientation.
    int GetScrollOffset(int orientation) const;
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

    // Draws the panel's own look into dc with its upper-left corner at `at`; nothing here.
    virtual void DoPaint(wxMemoryDC& dc, wxPoint at);
    // Off-screen rendering: background, DoPaint, then the child panels, each at its own offset.
    void Paint(wxMemoryDC& dc, wxPoint at);

    // The part of the background in sight; GetBackgroundOrigin places it in the client area.
    wxBitmap GetBackgroundBitmap() override;
    wxPoint GetBackgroundOrigin() const override;
    // The part of the scrollable area in sight, in its own coordinates (empty when none is).
    wxRect GetVisibleArea() const;

    // Drops the cached source pictures shared by all scrolled panels.
    static void ClearBitmapCache() { m_bgBitmaps.clear(); }

protected:
    bool m_bDecorateBackground = false;

    void OnEraseBackground(wxEraseEvent&) {}
    void OnMouseWheel(wxMouseEvent& event);

private:
    static wxBitmap GetSourceBitmap(const wxString& skinName);
    void OnPaint(wxPaintEvent& event);

    // Source pictures by skin name, shared by every scrolled panel.
    static std::map<wxString, wxBitmap> m_bgBitmaps;

    wxString m_skinName;
    VK::Rect m_margins;
    wxBitmap m_background;
    wxSize m_builtSize; // the scrollable size m_background was built for; wxDefaultSize: none yet
    wxRect m_builtRect; // the part of the scrollable area m_background holds
    int m_nScrollX = 0;
    int m_nScrollY = 0;

    wxDECLARE_DYNAMIC_CLASS(CScrolledBackgroundPanel);
    wxDECLARE_EVENT_TABLE();
};
