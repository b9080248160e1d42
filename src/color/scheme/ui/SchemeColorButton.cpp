/*
 * Paints a colour swatch and turns the mouse over it into highlight and selection state, signals
 * to the tab and a button event. The frame depends on the instance's own m_isHighlighted and the
 * shared m_selected, while the shared m_highlighted serves the signals and does not affect the
 * picture. OnPaint and DoPaint both go through Draw, one for the screen and one for a caller's
 * memory DC.
 */
#include "color/scheme/ui/SchemeColorButton.h"

#include "color/scheme/ui/SchemeSignal.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

// clang-format off
wxBEGIN_EVENT_TABLE(CColorSchemePanel2::ColorButton, CTransparentPanel)
    EVT_PAINT(CColorSchemePanel2::ColorButton::OnPaint)
    EVT_ERASE_BACKGROUND(CColorSchemePanel2::ColorButton::OnEraseBackground)
    EVT_LEFT_UP(CColorSchemePanel2::ColorButton::OnLeftUp)
    EVT_ENTER_WINDOW(CColorSchemePanel2::ColorButton::OnMouseEnter)
    EVT_LEAVE_WINDOW(CColorSchemePanel2::ColorButton::OnMouseLeave)
wxEND_EVENT_TABLE();
// clang-format on

int CColorSchemePanel2::ColorButton::m_highlighted = -1;
int CColorSchemePanel2::ColorButton::m_selected = -1;
CColorSchemePanel2::ColorButton* CColorSchemePanel2::ColorButton::m_selectedButton = nullptr;

CColorSchemePanel2::ColorButton::ColorButton(wxWindow* parent, int id, wxPoint pos, wxSize size)
    : CTransparentPanel(parent, id, pos, size, wxTAB_TRAVERSAL)
{
}

CColorSchemePanel2::ColorButton::~ColorButton()
{
    // The shared pointer must not outlive the button it names.
    if (m_selectedButton == this)
        m_selectedButton = nullptr;
}

void CColorSchemePanel2::ColorButton::HighLight()
{
    m_isHighlighted = true;
    m_highlighted = GetId();
    Refresh();
}

void CColorSchemePanel2::ColorButton::RemoveHighLight()
{
    m_highlighted = -1;
    m_isHighlighted = false;
    Refresh();
}

void CColorSchemePanel2::ColorButton::DeSelect()
{
    m_selected = -1;
}

void CColorSchemePanel2::ColorButton::Draw(wxDC& dc) const
{
    const wxSize size = GetSize();
    // Without highlight or selection the frame takes the swatch's own colour, so it merges with
    // the core. The core is inset by 3 pixels on each side: a width of 30 leaves 24, starting at x
    // = 3.
    const wxColour frame = (m_isHighlighted || GetId() == m_selected) ? *wxWHITE : m_color;
    dc.SetPen(wxPen(frame, 1));
    dc.SetBrush(wxBrush(frame));
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetPen(wxPen(m_color, 1));
    dc.SetBrush(wxBrush(m_color));
    dc.DrawRectangle(3, 3, size.x - 6, size.y - 6);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void CColorSchemePanel2::ColorButton::DoPaint(wxMemoryDC& dc, wxPoint at)
{
    wxBitmap picture(GetSize());
    {
        // The inner scope ends this DC and so releases the bitmap, which must not be selected into
        // a DC while another one draws it.
        wxMemoryDC pictureDc(picture);
        pictureDc.DrawBitmap(GetComposedBackground(), 0, 0);
        Draw(pictureDc);
    }
    dc.DrawBitmap(picture, at);
}

void CColorSchemePanel2::ColorButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DrawBackground(dc, nullptr);
    Draw(dc);
}

void CColorSchemePanel2::ColorButton::OnEraseBackground(wxEraseEvent&)
{
}

void CColorSchemePanel2::ColorButton::OnLeftUp(wxMouseEvent&)
{
    // The selection is set before the repaint and the click, so Draw already shows the white frame
    // and a click handler finds this button selected.
    m_selectedButton = this;
    m_selected = GetId();
    Refresh();
    Update();
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    GetEventHandler()->ProcessEvent(click);
}

void CColorSchemePanel2::ColorButton::OnMouseEnter(wxMouseEvent&)
{
    m_isHighlighted = true;
    Refresh();
    Update();
    m_highlighted = GetId();
    SendSchemeSignal(this, SIGNAL_MOUSE_OVER);
}

void CColorSchemePanel2::ColorButton::OnMouseLeave(wxMouseEvent&)
{
    m_isHighlighted = false;
    Refresh();
    Update();
    // If another button has taken over m_highlighted in the meantime, this leave comes late and
    // must not report that the pointer is out.
    if (m_highlighted == GetId())
        SendSchemeSignal(this, SIGNAL_MOUSE_OUT);
}
