/*
 * Paints a panel with a bitmap stretched in nine slices to the client size, and hands parts of it
 * to others through GetBackground. The setters only store state and ask for a repaint;
 * GetBackgroundBitmap rebuilds the stretched bitmap when it is marked dirty or the client size has
 * changed. An overlay from DrawOnBackground is kept apart and drawn again at each rebuild.
 */
#include "widgets/BackgroundPanel.h"

#include "widgets/ImageFactory.h"
#include "widgets/TransparentPanel.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

wxIMPLEMENT_DYNAMIC_CLASS(CBackgroundPanel, wxPanel);

wxBEGIN_EVENT_TABLE(CBackgroundPanel, wxPanel)
    EVT_PAINT(CBackgroundPanel::OnPaint)
    EVT_ERASE_BACKGROUND(CBackgroundPanel::OnEraseBackground)
wxEND_EVENT_TABLE()

CBackgroundPanel::CBackgroundPanel(wxWindow* parent, int id, const wxString& skinName, const VK::Rect& margins,
                                   const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, wxNullBitmap, margins, pos, size, style);
    m_skinName = skinName;
    // Must follow Create, which marks the null bitmap it was given as the loaded source.
    m_bSourceLoaded = false; // loaded when first drawn
}

CBackgroundPanel::CBackgroundPanel(wxWindow* parent, int id, const wxBitmap& bitmap, const VK::Rect& margins,
                                   const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, bitmap, margins, pos, size, style);
}

bool CBackgroundPanel::Create(wxWindow* parent, int id, const wxBitmap& bitmap, const VK::Rect& margins,
                              const wxPoint& pos, const wxSize& size, long style)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_source = bitmap;
    m_bSourceLoaded = true;
    m_margins = margins;
    return wxPanel::Create(parent, id, pos, size, style);
}

void CBackgroundPanel::DrawBackground(wxDC& dc)
{
    const wxBitmap background = GetBackgroundBitmap();
    if (background.IsOk())
    {
        dc.DrawBitmap(background, 0, 0, true);
        return;
    }
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(wxRect(GetClientSize()));
}

wxBitmap CBackgroundPanel::GetBackground(const wxRect& rect)
{
    const wxBitmap background = GetBackgroundBitmap();
    if (!background.IsOk() || rect.IsEmpty())
        return wxNullBitmap;
    wxBitmap part(rect.GetSize());
    wxMemoryDC dc(part);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    // The negative offset moves the wanted part to the origin: for a rect at (30, 10) the
    // background is drawn at (-30, -10), so its pixel (30, 10) lands at (0, 0).
    DrawBitmapPart(dc, background, -rect.GetPosition(), wxRect(rect.GetSize()));
    return part;
}

void CBackgroundPanel::SetBitmap(const wxBitmap& bitmap)
{
    m_source = bitmap;
    m_bSourceLoaded = true;
    m_bDirty = true;
    CTransparentPanel::InvalidateChildBackgrounds(this);
    Refresh();
}

// Installs a finished background in place of the stretched source. Recording the size and clearing
// the dirty flag keep Rebuild from replacing it, but only until the client size changes or
// SetBitmap is called.
void CBackgroundPanel::SetBackground(const wxBitmap& bitmap)
{
    m_background = bitmap;
    m_builtSize = GetClientSize();
    m_bDirty = false;
    BackgroundChanged();
    CTransparentPanel::InvalidateChildBackgrounds(this);
    Refresh();
}

// The overlay is remembered in either case. Without now it appears at the next rebuild; with now
// it is also drawn straight into the present background, over whatever an earlier overlay left
// there.
void CBackgroundPanel::DrawOnBackground(const wxBitmap& bitmap, int x, int y, bool now)
{
    m_overlay = bitmap;
    m_overlayAt = wxPoint(x, y);
    if (!now || !m_background.IsOk() || !bitmap.IsOk())
        return;
    {
        wxMemoryDC dc(m_background);
        dc.DrawBitmap(bitmap, m_overlayAt, true);
    }
    BackgroundChanged();
    Refresh();
}

// Looks through all ancestors, not just the direct parent; a window does not count as its own
// child.
bool CBackgroundPanel::IsChildOfWindow(const wxWindow* parent, const wxWindow* window)
{
    if (!parent || !window || parent == window)
        return false;
    for (const wxWindow* w = window->GetParent(); w; w = w->GetParent())
    {
        if (w == parent)
            return true;
    }
    return false;
}

wxBitmap CBackgroundPanel::GetBackgroundBitmap()
{
    if (m_bDirty || m_builtSize != GetClientSize())
        Rebuild();
    return m_background;
}

void CBackgroundPanel::Rebuild()
{
    // The skin is tried once: the flag is set whatever the load returns.
    if (!m_bSourceLoaded)
    {
        m_source = ImageFactory::LoadSkin(m_skinName);
        m_bSourceLoaded = true;
    }
    const wxSize size = GetClientSize();
    // Size and flag are recorded even if no bitmap results, so a failed build is not repeated at
    // every paint.
    m_builtSize = size;
    m_bDirty = false;
    m_background = ImageFactory::CreateNineSlice(m_source, size, m_margins);
    if (m_background.IsOk() && m_overlay.IsOk())
    {
        wxMemoryDC dc(m_background);
        dc.DrawBitmap(m_overlay, m_overlayAt, true);
    }
    BackgroundChanged();
}

// Panels that paint nothing of their own show their background.
void CBackgroundPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DrawBackground(dc);
}
