/*
 * Paints a skin that scrolls along with the content and cuts backdrops out of it for child
 * widgets. The skin lives in coordinates of the whole scrolled area, while children ask in client
 * coordinates, so GetBackgroundImage converts and OnPaint shifts its drawing context instead. Both
 * must follow the same scroll position, or the children's backdrops would no longer line up with
 * the skin around them.
 */
#include "widgets/skinned/GuiSkinnedScrolledWindow.h"

#include <wx/dcclient.h>

wxBEGIN_EVENT_TABLE(GuiSkinnedScrolledWindow, wxScrolledWindow)
    EVT_PAINT(GuiSkinnedScrolledWindow::OnPaint)
    EVT_ERASE_BACKGROUND(GuiSkinnedScrolledWindow::OnErase)
wxEND_EVENT_TABLE()

GuiSkinnedScrolledWindow::GuiSkinnedScrolledWindow(wxWindow* parent, GuiBackgroundProvider* parentProvider,
                                                   const wxString& skinName, const wxPoint& pos,
                                                   const wxSize& size, bool transparent)
    : m_background(*this, parentProvider, false)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, pos, size, wxCLIP_SIBLINGS | wxCLIP_CHILDREN | wxNO_BORDER);
    SetTransparent(transparent);
    // The image maker grows to the first area it is asked for.
    m_background.CreateImageMaker(skinName, wxDefaultSize);
}

void GuiSkinnedScrolledWindow::SetParentBackgroundProvider(GuiBackgroundProvider* provider)
{
    m_background.SetParentProvider(provider);
}

GuiBackgroundProvider* GuiSkinnedScrolledWindow::GetParentBackgroundProvider() const
{
    return m_background.GetParentProvider();
}

bool GuiSkinnedScrolledWindow::SetTransparent(bool transparent)
{
    m_background.SetTransparent(transparent);
    return CanWorkTransparent();
}

bool GuiSkinnedScrolledWindow::GetTransparent() const
{
    return m_background.GetTransparent();
}

bool GuiSkinnedScrolledWindow::CanWorkTransparent() const
{
    return m_background.CanWorkTransparent();
}

void GuiSkinnedScrolledWindow::SetImageResource(const wxString& name)
{
    m_background.CreateImageMaker(name, GetSize());
    Update();
}

wxBitmap GuiSkinnedScrolledWindow::GetBackgroundImage(const wxRect& rect)
{
    if (!CanWorkTransparent())
    {
        // When scrolled down by 40 pixels, a child at client position (10, 5) lies over the skin
        // at (10, 45).
        const wxPoint unscrolled = CalcUnscrolledPosition(rect.GetPosition());
        return m_background.SkinImage(wxRect(unscrolled, rect.GetSize()));
    }
    // The parent's background does not move with this window's content, so the area is passed on
    // without the scroll offset.
    return m_background.ParentImage(rect, rect);
}

void GuiSkinnedScrolledWindow::OnPaint(wxPaintEvent&)
{
    if (!IsShown())
        return;
    wxPaintDC dc(this);
    // Moves the drawing origin by the scroll position, so that (0, 0) below means the corner of
    // the scrolled area, not of the visible part.
    DoPrepareDC(dc);
    const wxSize area = GetVirtualSize();
    // The skin is used here in either mode; transparency only changes what GetBackgroundImage
    // answers.
    const wxBitmap picture = m_background.SkinImage(wxRect(0, 0, area.x, area.y));
    if (picture.IsOk())
        dc.DrawBitmap(picture, 0, 0, true);
}

void GuiSkinnedScrolledWindow::OnErase(wxEraseEvent&)
{
}
