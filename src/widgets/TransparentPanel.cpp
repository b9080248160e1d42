/*
 * Gives each panel an off-screen bitmap made of a plain colour, the parent's background and the
 * panel's decors, and paints from it. GetComposedBackground is the centre: painting, GetBackground
 * and requests from children all go through it, so a child's request climbs the chain of
 * transparent parents and renews what is stale on the way. The bitmap is kept until the panel
 * moves or changes size, the parent's generation changes, or the bitmap is invalidated.
 */
#include "widgets/TransparentPanel.h"

#include "widgets/BufferedPaint.h"
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/region.h>

wxIMPLEMENT_DYNAMIC_CLASS(CTransparentPanel, wxPanel);

wxBEGIN_EVENT_TABLE(CTransparentPanel, wxPanel)
    EVT_ERASE_BACKGROUND(CTransparentPanel::OnEraseBackground)
    EVT_MOUSEWHEEL(CTransparentPanel::OnMouseWheel)
    EVT_PAINT(CTransparentPanel::OnPaint)
wxEND_EVENT_TABLE()

void DrawBitmapPart(wxDC& dc, const wxBitmap& bitmap, const wxPoint& origin, const wxRect& rect)
{
    if (!bitmap.IsOk())
        return;
    const wxRect covered = wxRect(origin, bitmap.GetSize()).Intersect(rect);
    if (covered.IsEmpty())
        return;
    wxMemoryDC source;
    source.SelectObjectAsSource(bitmap);
    // The source point is counted from the picture's own corner: with origin (-30, -10) and a
    // covered area starting at (0, 0), copying starts at (30, 10) in the bitmap.
    dc.Blit(covered.GetPosition(), covered.GetSize(), &source, covered.GetPosition() - origin, wxCOPY, true);
}

CTransparentPanel::CTransparentPanel(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                                     long style)
{
    Create(parent, id, pos, size, style);
}

bool CTransparentPanel::Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
{
    // Set before the window is created, so that the toolkit leaves the background to OnPaint from
    // the first paint on.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    return wxPanel::Create(parent, id, pos, size, style);
}

void CTransparentPanel::SetFocusable(bool focusable)
{
    // The flag is kept even before Create, for the AcceptsFocus overrides; SetCanFocus has to wait
    // for the native window.
    m_bFocusable = focusable;
    if (GetHandle())
        SetCanFocus(focusable);
}

void CTransparentPanel::DoPaint(wxMemoryDC&, wxPoint) {}

void CTransparentPanel::Paint(wxMemoryDC& dc, wxPoint at)
{
    if (!IsShown())
        return;
    const wxPoint origin = at + GetPosition();
    // The panel draws before its children, so that they come out on top of it.
    DoPaint(dc, origin);
    const wxRect inside(GetClientSize());
    for (wxWindow* child : GetChildren())
    {
        // Other kinds of window are passed over together with everything below them. Only the
        // child's upper-left corner is tested, so a child that sticks out to the right or below is
        // still painted.
        auto* panel = wxDynamicCast(child, CTransparentPanel);
        if (panel && inside.Contains(panel->GetPosition()))
            panel->Paint(dc, origin);
    }
}

void CTransparentPanel::DrawBackground(wxDC& dc, const wxRegion* region)
{
    const wxBitmap& background = GetComposedBackground();
    const wxRect whole(GetClientSize());
    if (!background.IsOk())
    {
        // Nothing is composed while the panel has no area.
        dc.SetBrush(wxBrush(GetBackgroundColour()));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(whole);
        return;
    }
    if (!region)
    {
        DrawBitmapPart(dc, background, wxPoint(0, 0), whole);
        return;
    }
    for (wxRegionIterator it(*region); it; ++it)
        DrawBitmapPart(dc, background, wxPoint(0, 0), it.GetRect());
}

wxBitmap CTransparentPanel::GetBackground(const wxRect& rect)
{
    const wxBitmap& background = GetComposedBackground();
    if (!background.IsOk())
        return background;
    // The part must lie wholly inside: for a 200 pixel wide background, a rect at x 190 with width
    // 20 reaches 210, so the whole bitmap is returned.
    if (wxRect(background.GetSize()).Contains(rect) && !rect.IsEmpty())
        return background.GetSubBitmap(rect);
    return background;
}

void CTransparentPanel::AddDecor(const wxBitmap& bitmap, int x, int y)
{
    // Decors are drawn in the order they were added, later ones on top. No repaint is requested
    // here; the change shows at the next paint.
    m_decors.push_back({bitmap, wxPoint(x, y)});
    InvalidateBackground();
}

void CTransparentPanel::ClearDecors()
{
    m_decors.clear();
    InvalidateBackground();
}

wxColour CTransparentPanel::GetBackgroundColour() const
{
    // Transparent panels on the way up are skipped; if there is nothing else above, the panel's
    // own colour is used.
    for (const wxWindow* w = GetParent(); w; w = w->GetParent())
    {
        if (!w->IsKindOf(wxCLASSINFO(CTransparentPanel)))
            return w->GetBackgroundColour();
    }
    return wxPanel::GetBackgroundColour();
}

void CTransparentPanel::ForceRefresh()
{
    InvalidateBackground();
    // This call covers only the windows below, so the panel's own bitmap is dropped separately
    // above.
    InvalidateChildBackgrounds(this);
    Refresh();
}

void CTransparentPanel::InvalidateChildBackgrounds(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* panel = wxDynamicCast(child, CTransparentPanel))
        {
            panel->InvalidateBackground();
            panel->Refresh();
        }
        // The descent goes through ordinary windows as well, since transparent panels may sit
        // inside them.
        InvalidateChildBackgrounds(child);
    }
}

wxBitmap CTransparentPanel::GetBackgroundBitmap()
{
    return GetComposedBackground();
}

const wxBitmap& CTransparentPanel::GetComposedBackground()
{
    auto* source = dynamic_cast<CBackgroundSource*>(GetParent());
    // The bitmap is fetched before the generation: a transparent parent may recompose itself
    // during this call, and the number read afterwards then belongs to the bitmap returned. A
    // parent that is no background source counts as having no picture and generation 0.
    const wxBitmap parentBackground = source ? source->GetBackgroundBitmap() : wxNullBitmap;
    const unsigned int generation = source ? source->GetBackgroundGeneration() : 0;
    const wxRect rect(GetPosition(), GetClientSize());
    // The position is part of the test because a panel that moves without resizing covers another
    // part of its parent.
    if (m_background.IsOk() && rect == m_backgroundRect && generation == m_nParentGeneration)
        return m_background;

    m_backgroundRect = rect;
    m_nParentGeneration = generation;
    // A bitmap cannot have an empty size, so the callers get an invalid one and must test it with
    // IsOk.
    if (rect.width <= 0 || rect.height <= 0)
    {
        m_background = wxNullBitmap;
        return m_background;
    }
    m_background = wxBitmap(rect.GetSize());
    {
        // The inner block ends the DC, which releases the bitmap before it is handed out.
        wxMemoryDC dc(m_background);
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
        // The parent's picture is shifted by the panel's position: with its origin at (0, 0) and
        // the panel at (30, 10), it is drawn from (-30, -10).
        if (parentBackground.IsOk())
            DrawBitmapPart(dc, parentBackground, source->GetBackgroundOrigin() - rect.GetPosition(),
                           wxRect(rect.GetSize()));
        for (const Decor& decor : m_decors)
            dc.DrawBitmap(decor.bitmap, decor.at, true);
    }
    BackgroundChanged();
    return m_background;
}

void CTransparentPanel::OnMouseWheel(wxMouseEvent& event)
{
    // A transparent parent does the same in turn, so the wheel reaches the first window above that
    // handles it.
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->ProcessEvent(event);
}

// A panel that nobody paints shows its background and its own look.
void CTransparentPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // The children are windows that paint themselves on screen, so this uses DoPaint and not
    // Paint, which would draw them too.
    PaintBuffered(*this, dc,
                  [this](wxMemoryDC& memory)
                  {
                      DrawBackground(memory, nullptr);
                      DoPaint(memory, wxPoint(0, 0));
                  });
}
