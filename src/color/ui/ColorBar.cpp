/*
 * Lays out a row of colour swatches with an optional label and browse button, and turns mouse
 * input on the bar into clicks. The constructor creates the child windows from the style bits, and
 * the bar, as their parent, owns them. Without COLOR_BUTTONS the swatches are display only and
 * their mouse events are bound to the bar's OnMouse, which with WHOLE_BAR_BUTTON keeps m_pressed
 * and m_hovered. A release inside the bar after a press goes out through SendClick, and m_hovered
 * decides whether painting adds the outline.
 */
#include "color/ui/ColorBar.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "widgets/GuiToolbox.h"
#include "widgets/StaticText.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace
{
// The swatches of a bar with colour buttons are this much taller than BUTTON_SIZE.
const int COLOR_BUTTON_EXTRA_HEIGHT = 4;
const VK::Rect BROWSE_BUTTON_MARGINS{0, 18, 17, 0};
const long BROWSE_BUTTON_FLAGS = 38;
const int BROWSE_TEXT_RIGHT_MARGIN = 20;
} // namespace

const wxSize CColorBar::BUTTON_SIZE(38, 13);
const wxSize CColorBar::BROWSE_BUTTON_SIZE(18, 17);
const wxColour CColorBar::LABEL_TEXT_COLOR(64, 64, 64);
const wxString CColorBar::LABEL_FONT_NAME = wxS("Arial");

wxIMPLEMENT_DYNAMIC_CLASS(CColorBar, CTransparentPanel);

wxBEGIN_EVENT_TABLE(CColorBar, CTransparentPanel)
    EVT_PAINT(CColorBar::OnPaint)
    EVT_MOUSE_EVENTS(CColorBar::OnMouse)
    EVT_MOUSE_CAPTURE_LOST(CColorBar::OnMouseCaptureLost)
wxEND_EVENT_TABLE()

CColorBar::Button::Button(wxWindow* bar, int id, const wxPoint& pos, const wxSize& size, long flags)
    : CColorButton2(bar, id, pos, size,
                    (flags & BLACK_FRAME) ? (LIVE_COLOR_EVENTS | BLACK_HOVER_FRAME) : LIVE_COLOR_EVENTS),
      m_pBar(static_cast<CColorBar*>(bar)), m_flags(flags)
{
}

void CColorBar::Button::DoEnable(bool enable)
{
    if (!(m_flags & FILL_WHOLE))
        CColorButton2::DoEnable(enable);
}

// Unlike the base version this ignores IsEnabled(): display-only swatches are disabled, and the
// base would paint them white.
void CColorBar::Button::DrawSwatch(wxDC& dc)
{
    const wxSize size = GetClientSize();
    // The inset uses up the extra height of a colour button: a client area of 38 x 17 leaves 34 x
    // 13 pixels of colour, as high as a display-only swatch.
    const int inset = (m_flags & FILL_WHOLE) ? 0 : 2;
    const wxColour colour = GetColor().IsOk() ? GetColor() : *wxBLACK;
    dc.SetPen(wxPen(colour, 1));
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(inset, inset, size.x - 2 * inset, size.y - 2 * inset);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
    DrawButtonFrame(dc);
}

CColorBar::CColorBar(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, int colourCount,
                     const wxString& label, long style)
    : CTransparentPanel(parent, id, pos, size, wxTAB_TRAVERSAL), m_colorCount(std::max(colourCount, 0)),
      m_label(label), m_style(style)
{
    const int y = (size.y - BUTTON_SIZE.y) / 2;
    // x is the left edge of the next child. With the label on the left and WHOLE_BAR_BUTTON the
    // first swatch starts at 100 + 5 = 105, and display-only swatches follow every 38 + 1 = 39
    // pixels, at 144, 183 and so on.
    int x = (m_style & LABEL_RIGHT) ? 0 : TEXT_AREA_WIDTH;
    if (m_style & WHOLE_BAR_BUTTON)
        x += LEFT_FRAME_OFFSET;

    for (int i = 0; i < m_colorCount; ++i)
    {
        Button* button;
        if (m_style & COLOR_BUTTONS)
        {
            const long flags = (m_style & BLACK_HOVER_FRAME) ? Button::BLACK_FRAME : 0;
            button = new Button(this, wxID_ANY, wxPoint(x, y),
                                wxSize(BUTTON_SIZE.x, BUTTON_SIZE.y + COLOR_BUTTON_EXTRA_HEIGHT), flags);
            x += BUTTON_SIZE.x;
        }
        else
        {
            // Display only: the bar takes the swatch's mouse events, and only its own leave ends a hover.
            button = new Button(this, wxID_ANY, wxPoint(x, y), BUTTON_SIZE, Button::FILL_WHOLE);
            button->Disable();
            button->Bind(wxEVT_ENTER_WINDOW, &CColorBar::OnMouse, this);
            button->Bind(wxEVT_LEFT_DOWN, &CColorBar::OnMouse, this);
            button->Bind(wxEVT_LEFT_DCLICK, &CColorBar::OnMouse, this);
            button->Bind(wxEVT_LEFT_UP, &CColorBar::OnMouse, this);
            button->Bind(wxEVT_LEAVE_WINDOW, &CColorBar::OnMouseDummy, this);
            x += BUTTON_SIZE.x + BETWEEN_BUTTON_OFFSET;
        }
        button->SetIndex(i);
        m_buttons.push_back(button);
    }

    if (m_style & BROWSE_BUTTON)
    {
        // The width is left to the button, so GetMinimumSize has to ask the finished button for
        // it.
        m_pBrowseButton = new CButton(this, BROWSE_BUTTON_ID, GetTextString(TextId::COLOUR_RULES),
                                      "gui_color_browse_button", BROWSE_BUTTON_MARGINS, wxPoint(x + 5, y),
                                      wxSize(wxDefaultCoord, BROWSE_BUTTON_SIZE.y), BROWSE_BUTTON_FLAGS);
        m_pBrowseButton->SetTextMargins(VK::Rect{-1, -1, BROWSE_TEXT_RIGHT_MARGIN, -1});
        m_pBrowseButton->SetForegroundColour(LABEL_TEXT_COLOR);
    }

    if (!m_label.empty())
    {
        wxPoint at(0, (m_style & COLOR_BUTTONS) ? 3 : 1);
        int width = TEXT_AREA_WIDTH;
        if (m_style & LABEL_RIGHT)
        {
            // Five swatches put the label at 5 * 39 + 52 = 247; it gets the rest of the bar's
            // width less one pixel.
            at.x = m_colorCount * (BUTTON_SIZE.x + BETWEEN_BUTTON_OFFSET) + RIGHT_TEXT_OFFSET;
            width = size.x - at.x - 1;
        }
        m_pLabel = new CStaticText(this, wxID_ANY, m_label, at, wxSize(width, size.y - 2), 0);
        m_pLabel->SetForegroundColor(LABEL_TEXT_COLOR);
        m_pLabel->SetFont(GuiToolbox::MakeFont(LABEL_FONT_SIZE, LABEL_FONT_NAME, wxFONTWEIGHT_BOLD));
    }
}

void CColorBar::SetColors(const wxColour* colours, int n)
{
    const int count = std::min(n, m_colorCount);
    for (int i = 0; i < count; ++i)
        m_buttons[i]->SetColor(colours[i]);
}

void CColorBar::GetColors(wxColour* colours, int n) const
{
    const int count = std::min(n, m_colorCount);
    for (int i = 0; i < count; ++i)
        colours[i] = m_buttons[i]->GetColor();
}

wxSize CColorBar::GetMinimumSize() const
{
    // Five swatches with a label on the left and no browse button need 5 * 39 + 100 = 295 pixels.
    int width = m_colorCount * (BUTTON_SIZE.x + BETWEEN_BUTTON_OFFSET);
    if (m_pBrowseButton)
        width += m_pBrowseButton->GetSize().x + 5;
    if (!m_label.empty())
        width += TEXT_AREA_WIDTH;
    if (m_style & LABEL_RIGHT)
        width += RIGHT_TEXT_OFFSET;
    return wxSize(width, 20);
}

bool CColorBar::SetFont(const wxFont& font)
{
    if (m_pLabel)
        m_pLabel->SetFont(font);
    return true;
}

bool CColorBar::SetForegroundColour(const wxColour& colour)
{
    if (m_pLabel)
        m_pLabel->SetForegroundColor(colour);
    return true;
}

void CColorBar::SendClick()
{
    // The click carries the bar as its object, so a receiver can tell it from the browse button's
    // click, which rises through the bar too.
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    GetEventHandler()->ProcessEvent(click);
}

void CColorBar::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    // The second press of a quick pair comes as a double click: it is a press all the same.
    const bool press = type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK;
    if (press || type == wxEVT_MOUSEWHEEL)
        event.Skip();
    if (!(m_style & WHOLE_BAR_BUTTON))
    {
        event.Skip();
        return;
    }
    if (press)
    {
        m_pressed = true;
        // With the capture the release reaches the bar even when it happens outside, and in the
        // bar's coordinates even when the press was on a swatch. The Contains test below relies on
        // that.
        if (!HasCapture())
            CaptureMouse();
    }
    else if (type == wxEVT_LEFT_UP)
    {
        // The capture has to go before the click is sent, because a window must not be destroyed
        // while it holds the mouse.
        if (m_pressed && HasCapture())
            ReleaseMouse();
        const bool inside = wxRect(GetSize()).Contains(event.GetPosition());
        const bool click = m_pressed && inside;
        m_pressed = false;
        // Last: the click's receiver may destroy the bar.
        if (click)
            SendClick();
    }
    else if (type == wxEVT_ENTER_WINDOW)
    {
        // Enter events come from the bar and from its display-only swatches; just the first one
        // changes the state and repaints.
        if (m_hovered)
            return;
        m_hovered = true;
        Refresh();
        event.Skip();
    }
    else if (type == wxEVT_LEAVE_WINDOW)
    {
        if (!m_hovered)
            return;
        m_hovered = false;
        Refresh();
        event.Skip();
    }
}

void CColorBar::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    // The matching release may never arrive here. Without this reset a later, unrelated one could
    // pass for a click.
    m_pressed = false;
}

void CColorBar::DrawOutline(wxDC& dc)
{
    if (!m_hovered || !(m_style & WHOLE_BAR_BUTTON))
        return;
    dc.SetPen(wxPen(*wxWHITE, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxRect(GetClientSize()));
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void CColorBar::OnPaint(wxPaintEvent&)
{
    // Created even when nothing will be drawn: the toolkit requires a wxPaintDC in a paint
    // handler, or the area may stay invalid and be painted over and over.
    wxPaintDC dc(this);
    if (!IsShown())
        return;
    DrawBackground(dc, &GetUpdateRegion());
    DrawOutline(dc);
}
