/*
 * Paints a panel from the picture its SkinnedBackground member supplies and offers the same
 * picture to child widgets. That member holds the skin, the parent provider and the wish for
 * transparency; most methods here just pass calls on to it. The panel's own painting and the
 * requests of children both go through GetBackgroundImage, so a child's backdrop matches the panel
 * around it.
 */
#include "widgets/skinned/GuiSkinnedPanel.h"

#include <wx/dcclient.h>

wxIMPLEMENT_DYNAMIC_CLASS(GuiSkinnedPanel, wxPanel);

wxBEGIN_EVENT_TABLE(GuiSkinnedPanel, wxPanel)
    EVT_PAINT(GuiSkinnedPanel::OnPaint)
    EVT_ERASE_BACKGROUND(GuiSkinnedPanel::OnErase)
wxEND_EVENT_TABLE()

GuiSkinnedPanel::GuiSkinnedPanel() : m_background(*this, nullptr, false)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

GuiSkinnedPanel::GuiSkinnedPanel(wxWindow* parent, GuiBackgroundProvider* parentProvider,
                                 const wxString& skinName, const wxPoint& pos, const wxSize& size,
                                 bool transparent)
    : m_background(*this, parentProvider, false)
{
    // With this style the toolkit does not erase the window before a paint event, which avoids
    // flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, pos, size, wxCLIP_SIBLINGS | wxCLIP_CHILDREN | wxNO_BORDER);
    SetTransparent(transparent);
    m_background.CreateImageMaker(skinName, size);
}

void GuiSkinnedPanel::SetParentBackgroundProvider(GuiBackgroundProvider* provider)
{
    m_background.SetParentProvider(provider);
}

GuiBackgroundProvider* GuiSkinnedPanel::GetParentBackgroundProvider() const
{
    return m_background.GetParentProvider();
}

// The toolkit's overload of the same name takes an alpha byte. Pass a real bool: an int argument
// would be ambiguous between the two.
bool GuiSkinnedPanel::SetTransparent(bool transparent)
{
    m_background.SetTransparent(transparent);
    return CanWorkTransparent();
}

bool GuiSkinnedPanel::GetTransparent() const
{
    return m_background.GetTransparent();
}

bool GuiSkinnedPanel::CanWorkTransparent() const
{
    return m_background.CanWorkTransparent();
}

void GuiSkinnedPanel::SetImageResource(const wxString& name)
{
    m_background.CreateImageMaker(name, GetSize());
    // Update paints at once what is already marked as invalid, but marks nothing itself.
    Update();
}

// The area is in this panel's coordinates. A label at (10, 5) sized 80 x 20 passes that rectangle
// and draws the answer at its own (0, 0).
wxBitmap GuiSkinnedPanel::GetBackgroundImage(const wxRect& rect)
{
    if (!CanWorkTransparent())
        return m_background.SkinImage(rect);
    return m_background.ParentImage(rect, rect);
}

void GuiSkinnedPanel::OnPaint(wxPaintEvent&)
{
    if (!IsShown())
        return;
    wxPaintDC dc(this);
    PaintBackground(dc);
}

void GuiSkinnedPanel::PaintBackground(wxDC& dc)
{
    const wxSize size = GetSize();
    const wxBitmap picture = GetBackgroundImage(wxRect(0, 0, size.x, size.y));
    if (picture.IsOk())
        dc.DrawBitmap(picture, 0, 0, true);
}

// Handling the event without skipping it keeps the toolkit's default erasing from running.
void GuiSkinnedPanel::OnErase(wxEraseEvent&)
{
}
