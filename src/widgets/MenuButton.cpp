/*
 * Turns a CButton into a menu row: the constructor picks skin, margins, size and flags, and the
 * overridden drawing methods paint text and background from the row's state. The check-mark
 * bitmaps are shared by the rows; the first row built loads them and a toolkit-exit callback drops
 * them. Setters such as SetSelected change the state and ask for a repaint. Where artwork is
 * missing, simple shapes drawn here take its place. A click leaves the row as a queued event to
 * the parent, so no menu code runs inside the row's own mouse handler.
 */
#include "widgets/MenuButton.h"

#include "foundation/Constants.h"
#include "foundation/ToolkitExit.h"
#include "widgets/ImageFactory.h"
#include "widgets/TextMeasure.h"

#include <wx/dc.h>

#include <algorithm>

namespace
{
const wxString ROW_SKIN = wxS("gui_list_button");
const wxString MENU_SEPARATOR_SKIN = wxS("gui_menu_separator");
const wxString CONTEXT_SEPARATOR_SKIN = wxS("vorn_context_menu_separator");
constexpr int MENU_SEPARATOR_HEIGHT = 6;
constexpr VK::Rect MENU_SEPARATOR_MARGINS{2, 3, 2, 0};
constexpr VK::Rect CONTEXT_SEPARATOR_MARGINS{0, 0, 0, 10};

// Plain looks while the artwork is missing.
const wxColour PLAIN_HIGHLIGHT(VL::GetRed(COLOR_BG_GRADIENT_TOP), VL::GetGreen(COLOR_BG_GRADIENT_TOP),
                               VL::GetBlue(COLOR_BG_GRADIENT_TOP));
const wxColour PLAIN_SEPARATOR(190, 196, 198);

wxBitmap PlainCheckMark(const wxColour& colour)
{
    // SetAlpha must come first, since GetAlpha gives no buffer without it. The 81 bytes are 9 x 9
    // pixels, all cleared to transparent; each stroke point then makes two pixels opaque, one
    // above the other. Point (3, 6), the lowest, fills rows 6 and 7, still inside the image.
    wxImage image(9, 9, true);
    image.SetAlpha();
    std::fill(image.GetAlpha(), image.GetAlpha() + 81, 0);
    const wxPoint stroke[] = {{1, 4}, {2, 5}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2}};
    for (const wxPoint& p : stroke)
    {
        for (int dy = 0; dy < 2; ++dy)
        {
            image.SetRGB(p.x, p.y + dy, colour.Red(), colour.Green(), colour.Blue());
            image.SetAlpha(p.x, p.y + dy, 255);
        }
    }
    return wxBitmap(image);
}

wxBitmap LoadCheckMark(const wxString& name, const wxColour& plain)
{
    const wxBitmap mark = ImageFactory::LoadSkin(name);
    return mark.IsOk() ? mark : PlainCheckMark(plain);
}

// The class-wide bitmaps must go before the toolkit shuts down, not with the program's static data.
const bool g_bitmapsReleased = ReleaseAtToolkitExit([] {
    CMenuButton::CheckMarkBitmap = wxNullBitmap;
    CMenuButton::HighlightedCheckMarkBitmap = wxNullBitmap;
    // The flag is cleared together with the bitmaps, so that it never claims bitmaps that are
    // gone.
    CMenuButton::StaticBitmapsLoaded = false;
});
} // namespace

wxBitmap CMenuButton::CheckMarkBitmap;
wxBitmap CMenuButton::HighlightedCheckMarkBitmap;
bool CMenuButton::StaticBitmapsLoaded = false;

wxBEGIN_EVENT_TABLE(CMenuButton, CButton)
    EVT_LEFT_UP(CMenuButton::OnMouseLeftUp)
wxEND_EVENT_TABLE()

CMenuButton::CMenuButton(wxWindow* parent, int id, const wxString& label, bool checked, const wxPoint& pos,
                         const wxSize& size, long menuFlags, int separatorHeight)
    : CButton(parent, id == SEPARATOR_ID ? wxID_ANY : id, id == SEPARATOR_ID ? wxString() : label,
              id != SEPARATOR_ID                         ? ROW_SKIN
              : separatorHeight == MENU_SEPARATOR_HEIGHT ? MENU_SEPARATOR_SKIN
                                                         : CONTEXT_SEPARATOR_SKIN,
              id != SEPARATOR_ID                         ? VK::Rect{0, 0, 0, 0}
              : separatorHeight == MENU_SEPARATOR_HEIGHT ? MENU_SEPARATOR_MARGINS
                                                         : CONTEXT_SEPARATOR_MARGINS,
              pos, id == SEPARATOR_ID ? wxSize(size.x, separatorHeight) : size,
              id == SEPARATOR_ID ? 0 : FLAG_OVER_IMAGE | FLAG_NO_SKIN),
      m_bChecked(checked), m_nMenuFlags(menuFlags), m_bSeparator(id == SEPARATOR_ID)
{
    // GetTextRectSize and DrawButtonText read the width of the shared mark, so it must be loaded
    // before the row is measured or painted.
    LoadStaticBitmaps();
    if (m_bSeparator)
    {
        // The skin is looked up once here and the answer kept, which spares DrawSeparator a lookup
        // at each paint.
        m_bPlainSeparator = !ImageFactory::LoadSkin(GetSkinName() + "_normal").IsOk();
        Enable(false);
    }
    else if (m_nMenuFlags & MENU_NO_SKIN)
    {
        // Replaces the ROW_SKIN handed to the base class, which would otherwise show a highlight
        // under the mouse.
        SetBitmap(wxString(), VK::NullRect, FLAG_NO_SKIN);
    }
    Fit();
}

void CMenuButton::SetChecked(bool checked)
{
    m_bChecked = checked;
    Refresh();
}

void CMenuButton::SetSelected(bool selected, bool force)
{
    // m_bSelected starts as false, so SetSelected(false, false) on a new row returns here and
    // leaves the constructor's skin in place. Pass force to apply an unselected skin for the first
    // time, or to apply a skin replaced while its state is current.
    if (selected == m_bSelected && !force)
        return;
    m_bSelected = selected;
    if (selected)
        SetBitmap(m_selectedSkin, m_selectedMargins, m_nSelectedFlags);
    else
        SetBitmap(m_unselectedSkin, m_unselectedMargins, m_nUnselectedFlags);
    Refresh();
}

void CMenuButton::SetSelectedBitmap(const wxString& name, const VK::Rect& margins, long flags)
{
    m_selectedSkin = name;
    m_selectedMargins = margins;
    m_nSelectedFlags = flags;
}

void CMenuButton::SetUnselectedBitmap(const wxString& name, const VK::Rect& margins, long flags)
{
    m_unselectedSkin = name;
    m_unselectedMargins = margins;
    m_nUnselectedFlags = flags;
}

void CMenuButton::SetHighlighted(bool highlighted)
{
    // Keys and mouse share the one mouse-over state, so both give the same highlight and the same
    // check mark.
    if (highlighted != m_bMouseOver)
        SetMouseOver(highlighted);
}

void CMenuButton::SetSecondaryText(const wxString& text)
{
    // GetTextRectSize does not count this text, so whoever sizes the row must leave room for it
    // beside the label.
    m_secondaryText = text;
    Refresh();
}

wxSize CMenuButton::GetTextRectSize() const
{
    wxSize extent = TextMeasure::GetTextExtent(this, GetLabel());
    if ((m_nMenuFlags & MENU_CHECK_COLUMN) && CheckMarkBitmap.IsOk())
        extent.x += CheckMarkBitmap.GetWidth();
    return extent;
}

void CMenuButton::DrawButtonText(wxDC& dc)
{
    const wxSize client = GetClientSize();
    const wxString label = GetLabel();
    // A row without a label shows neither its check mark nor its secondary text.
    if (label.empty())
        return;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetTextColour());
    int x = TEXT_MARGINS.left;
    // The column moves the label whether or not the mark is drawn. With a mark 9 pixels wide the
    // label starts 9 + 5 = 14 pixels right of the left margin.
    if ((m_nMenuFlags & MENU_CHECK_COLUMN) && CheckMarkBitmap.IsOk())
    {
        const wxBitmap& mark = IsEnabled() && IsMouseOver() ? HighlightedCheckMarkBitmap : CheckMarkBitmap;
        if (m_bChecked)
            dc.DrawBitmap(mark, x, (client.y - mark.GetHeight()) / 2, true);
        // Unchecked labels line up with checked ones.
        x += CheckMarkBitmap.GetWidth() + CHECK_MARK_GAP;
    }
    const wxSize text = dc.GetTextExtent(label);
    const int y = (client.y - text.y) / 2;
    dc.DrawText(label, x, y);
    if (!m_secondaryText.empty())
    {
        // Aligned by its right edge: in a row 200 wide, a text 30 wide starts at 170 less the
        // right margin. It shares the label's y, so both stand on one line.
        const wxSize secondary = dc.GetTextExtent(m_secondaryText);
        dc.DrawText(m_secondaryText, client.x - TEXT_MARGINS.right - secondary.x, y);
    }
    dc.SetFont(wxNullFont);
}

void CMenuButton::DrawButtonBitmap(wxDC& dc)
{
    const long flags = GetFlags();
    if (m_bSeparator)
        DrawSeparator(dc);
    else if ((flags & FLAG_NO_SKIN) && (flags & FLAG_OVER_IMAGE) && !GetSkinName().empty())
        DrawHoverSkin(dc);
    else
        CButton::DrawButtonBitmap(dc);
}

void CMenuButton::OnMouseLeftUp(wxMouseEvent&)
{
    // wxWidgets allows a release only by the window that holds the capture.
    if (HasCapture())
        ReleaseMouse();
    // Cleared before the test below, so a row disabled while pressed does not stay pressed. The
    // flag is not tested: a release counts even if the button went down elsewhere.
    m_bPressed = false;
    if (!IsEnabled() || m_bSeparator)
        return;
    if (wxWindow* parent = GetParent())
    {
        // The event is queued, not handled here, so a parent that destroys the row in response
        // does so after this method has returned.
        wxCommandEvent click(wxEVT_BUTTON, GetId());
        click.SetEventObject(this);
        parent->GetEventHandler()->AddPendingEvent(click);
    }
}

void CMenuButton::LoadStaticBitmaps()
{
    if (StaticBitmapsLoaded)
        return;
    CheckMarkBitmap = LoadCheckMark("gui_menu_checkmark", wxColour(60, 60, 60));
    HighlightedCheckMarkBitmap = LoadCheckMark("gui_menu_checkmark_highlighted", *wxWHITE);
    // Set even when the plain marks were used, so missing artwork is not searched for again with
    // each new row.
    StaticBitmapsLoaded = true;
}

void CMenuButton::DrawSeparator(wxDC& dc)
{
    if (!m_bPlainSeparator)
    {
        CButton::DrawButtonBitmap(dc);
        return;
    }
    const wxSize client = GetClientSize();
    const VK::Rect& margins = GetSkinMargins();
    dc.SetPen(wxPen(PLAIN_SEPARATOR));
    dc.DrawLine(margins.left, client.y / 2, client.x - margins.right, client.y / 2);
}

// The skin has no normal image, only the one shown under the mouse.
void CMenuButton::DrawHoverSkin(wxDC& dc)
{
    if (!IsEnabled() || !IsMouseOver())
        return;
    const wxSize client = GetClientSize();
    const wxString name = GetSkinName() + "_over";
    // The stretched image is kept until the name or the row's size changes. A failed load is
    // remembered in the same way, and the plain rectangle below is drawn without another try.
    if (name != m_hoverSkinName || client != m_hoverSkinSize)
    {
        m_hoverSkinName = name;
        m_hoverSkinSize = client;
        m_hoverSkin = ImageFactory::CreateNineSlice(name, client, GetSkinMargins());
    }
    if (m_hoverSkin.IsOk())
    {
        dc.DrawBitmap(m_hoverSkin, 0, 0, true);
        return;
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(PLAIN_HIGHLIGHT));
    dc.DrawRectangle(wxRect(client));
}
