/*
 * Paints a panel on a skin stretched over its whole virtual size, while keeping a bitmap of only
 * the part in view. GetBackgroundBitmap rebuilds that part when the virtual size changes or the
 * view leaves it, and GetBackgroundOrigin says where it belongs in the client area. The panel
 * keeps its own scroll offsets, which ScrollWindow adds up and the other methods use to convert
 * between client and content coordinates. Drawing goes either to the screen through OnPaint or,
 * with the child panels, into a given memory DC through Paint.
 */
#include "widgets/ScrolledBackgroundPanel.h"

#include "foundation/ToolkitExit.h"
#include "widgets/ImageFactory.h"
#include "widgets/TransparentPanel.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/region.h>

#include <algorithm>

// The class information made here is what wxDynamicCast needs to recognise such panels, in Paint
// and in the scroll bar.
wxIMPLEMENT_DYNAMIC_CLASS(CScrolledBackgroundPanel, wxPanel);

wxBEGIN_EVENT_TABLE(CScrolledBackgroundPanel, wxPanel)
    EVT_ERASE_BACKGROUND(CScrolledBackgroundPanel::OnEraseBackground)
    EVT_MOUSEWHEEL(CScrolledBackgroundPanel::OnMouseWheel)
    EVT_PAINT(CScrolledBackgroundPanel::OnPaint)
wxEND_EVENT_TABLE()

const wxString CScrolledBackgroundPanel::PLAIN_BACKGROUND = wxS("gui_panel_background");
// Shared by all panels and keyed by skin name, so panels of one skin load it once.
std::map<wxString, wxBitmap> CScrolledBackgroundPanel::m_bgBitmaps;

namespace
{
// Bitmaps must go before the toolkit shuts down, not with the program's static data.
const bool g_bitmapCacheReleased = ReleaseAtToolkitExit([] {
    CScrolledBackgroundPanel::ClearBitmapCache();
});
} // namespace

CScrolledBackgroundPanel::CScrolledBackgroundPanel(wxWindow* parent, int id, const wxString& skinName,
                                                   const VK::Rect& margins, const wxPoint& pos,
                                                   const wxSize& size, long style)
{
    Create(parent, id, skinName, margins, pos, size, style);
}

bool CScrolledBackgroundPanel::Create(wxWindow* parent, int id, const wxString& skinName,
                                      const VK::Rect& margins, const wxPoint& pos, const wxSize& size,
                                      long style)
{
    // Tells the toolkit that the paint handler covers the whole area, so it does not erase the
    // window first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_skinName = skinName;
    m_margins = margins;
    if (!wxScrolled<wxPanel>::Create(parent, id, pos, size, style))
        return false;
    if (skinName == PLAIN_BACKGROUND)
        SetBackgroundColour(*wxWHITE);
    return true;
}

wxBitmap CScrolledBackgroundPanel::GetSourceBitmap(const wxString& skinName)
{
    auto found = m_bgBitmaps.find(skinName);
    if (found != m_bgBitmaps.end())
        return found->second;
    wxBitmap bitmap;
    if (skinName == PLAIN_BACKGROUND)
    {
        wxImage white(8, 8, false);
        white.SetRGB(wxRect(0, 0, 8, 8), 255, 255, 255);
        bitmap = wxBitmap(white);
    }
    else
    {
        bitmap = ImageFactory::LoadSkin(skinName);
    }
    // Stored without a check, so an invalid bitmap is kept too and the skin is not loaded again
    // until the cache is cleared.
    m_bgBitmaps[skinName] = bitmap;
    return bitmap;
}

void CScrolledBackgroundPanel::DrawBackground(wxDC& dc, const wxRegion* region)
{
    // Must come before GetBackgroundOrigin is called, since a rebuild changes m_builtRect, from
    // which the origin is taken.
    const wxBitmap background = GetBackgroundBitmap();
    const wxRect whole(GetClientSize());
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.SetPen(*wxTRANSPARENT_PEN);
    if (!region)
    {
        // The plain colour goes underneath and shows wherever the bitmap is missing or
        // transparent.
        dc.DrawRectangle(whole);
        DrawBitmapPart(dc, background, GetBackgroundOrigin(), whole);
        return;
    }
    for (wxRegionIterator it(*region); it; ++it)
    {
        dc.DrawRectangle(it.GetRect());
        DrawBitmapPart(dc, background, GetBackgroundOrigin(), it.GetRect());
    }
}

void CScrolledBackgroundPanel::DecorateBackground(wxMemoryDC&) {}

bool CScrolledBackgroundPanel::Show(bool show)
{
    const bool changed = wxScrolled<wxPanel>::Show(show);
    if (!show)
    {
        m_background = wxNullBitmap;
        // No real virtual size equals wxDefaultSize (-1, -1), so the next GetBackgroundBitmap is
        // bound to rebuild.
        m_builtSize = wxDefaultSize;
        m_builtRect = wxRect();
        CTransparentPanel::InvalidateChildBackgrounds(this);
    }
    return changed;
}

void CScrolledBackgroundPanel::SetVirtualSize(const wxSize& size)
{
    wxScrolled<wxPanel>::SetVirtualSize(size);
    m_background = wxNullBitmap;
    m_builtSize = wxDefaultSize;
    m_builtRect = wxRect();
    CTransparentPanel::InvalidateChildBackgrounds(this);
    Refresh();
}

wxSize CScrolledBackgroundPanel::FitToContent(const wxSize& content)
{
    const wxWindow* parent = GetParent();
    // The window itself grows to the content's height but never below the parent's: in a parent
    // 200 high, content of 800 gives 800 and content of 120 gives 200.
    const int height = std::max(content.y, parent ? parent->GetClientSize().y : 0);
    if (GetSize().y != height)
        SetSize(GetSize().x, height);
    // Read after the resize, so the virtual height equals the new client height.
    const wxSize scrollable(std::max(content.x, GetClientSize().x), GetClientSize().y);
    SetVirtualSize(scrollable);
    return scrollable;
}

int CScrolledBackgroundPanel::GetScrollOffset(int orientation) const
{
    if (orientation == wxHORIZONTAL)
        return m_nScrollX;
    if (orientation == wxVERTICAL)
        return m_nScrollY;
    return -1;
}

void CScrolledBackgroundPanel::ScrollWindow(int dx, int dy, const wxRect* rect)
{
    wxScrolled<wxPanel>::ScrollWindow(dx, dy, rect);
    // No limits are applied here; the caller must pass distances that keep the content in range,
    // as the scroll bar does.
    m_nScrollX += dx;
    m_nScrollY += dy;
    BackgroundChanged(); // the children now stand on another part of it
    Refresh();
}

void CScrolledBackgroundPanel::DoPaint(wxMemoryDC&, wxPoint) {}

void CScrolledBackgroundPanel::Paint(wxMemoryDC& dc, wxPoint at)
{
    const wxBitmap background = GetBackgroundBitmap();
    // The point at is where this panel's client corner falls in the DC, so both the origin and the
    // area are shifted by it.
    DrawBitmapPart(dc, background, at + GetBackgroundOrigin(), wxRect(at, GetClientSize()));
    DoPaint(dc, at);
    for (wxWindow* child : GetChildren())
    {
        if (!child->IsShown())
            continue;
        // A nested scrolled panel is given its own corner, a transparent panel that of this panel.
        // Children of other classes are not drawn.
        if (auto* scrolled = wxDynamicCast(child, CScrolledBackgroundPanel))
            scrolled->Paint(dc, at + scrolled->GetPosition());
        else if (auto* panel = wxDynamicCast(child, CTransparentPanel))
            panel->Paint(dc, at);
    }
}

wxRect CScrolledBackgroundPanel::GetVisibleArea() const
{
    wxRect shown(GetClientSize());
    // A page taller than its tabbed panel stands mostly outside the parent's client area.
    if (const wxWindow* parent = GetParent())
        shown.Intersect(wxRect(-GetPosition(), parent->GetClientSize()));
    if (shown.IsEmpty())
        return wxRect();
    // From client to content coordinates: a page 800 high in a parent 200 high, scrolled to -300,
    // shows rows 0 to 200 of its window, which are rows 300 to 500 of the content.
    shown.Offset(-m_nScrollX, -m_nScrollY);
    return shown.Intersect(wxRect(GetVirtualSize()));
}

wxPoint CScrolledBackgroundPanel::GetBackgroundOrigin() const
{
    // A part built from content row 300 while the offset is -300 is drawn at client row 0;
    // scrolled on to -310, the same part would belong at -10.
    return wxPoint(m_nScrollX, m_nScrollY) + m_builtRect.GetPosition();
}

wxBitmap CScrolledBackgroundPanel::GetBackgroundBitmap()
{
    const wxSize virtualSize = GetVirtualSize();
    const wxRect visible = GetVisibleArea();
    // An unchanged size with nothing in view, or a view still inside the built part, needs no new
    // bitmap.
    if (m_builtSize == virtualSize && (visible.IsEmpty() || m_builtRect.Contains(visible)))
        return m_background;
    m_builtSize = virtualSize;
    m_builtRect = visible;
    m_background =
        ImageFactory::CreateNineSlice(GetSourceBitmap(m_skinName), virtualSize, m_margins, m_builtRect);
    if (m_background.IsOk() && m_bDecorateBackground)
    {
        wxMemoryDC dc(m_background);
        // Lets DecorateBackground draw in content coordinates: with the part starting at row 300,
        // row 300 lands on the bitmap's first row.
        dc.SetDeviceOrigin(-m_builtRect.x, -m_builtRect.y);
        DecorateBackground(dc);
    }
    BackgroundChanged();
    return m_background;
}

void CScrolledBackgroundPanel::OnMouseWheel(wxMouseEvent& event)
{
    // The wheel is passed on and not skipped, so the parent decides what scrolls. The event is the
    // same object, and its position still counts from this panel.
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->ProcessEvent(event);
}

void CScrolledBackgroundPanel::OnPaint(wxPaintEvent&)
{
    // Must be created even when nothing is drawn, as it is what marks the exposed area as painted.
    wxPaintDC dc(this);
    // A page taller than its tabbed panel's area is mostly out of sight: only what is exposed is drawn.
    const wxRect exposed = GetUpdateRegion().GetBox().Intersect(wxRect(GetClientSize()));
    if (exposed.IsEmpty())
        return;
    wxBitmap buffer(exposed.GetSize());
    {
        wxMemoryDC memory(buffer);
        // Background and content keep drawing in client coordinates, though the buffer holds only
        // the exposed part. The block ends before the buffer is used, which frees the bitmap from
        // the memory DC.
        memory.SetDeviceOrigin(-exposed.x, -exposed.y);
        const wxRegion region(exposed);
        DrawBackground(memory, &region);
        DoPaint(memory, wxPoint(0, 0));
    }
    dc.DrawBitmap(buffer, exposed.GetPosition());
}
