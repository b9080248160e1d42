/*
 * Draws a skinned button in layers and turns left clicks and the space bar into button events. The
 * input handlers change the pressed and hover state and ask for a repaint; painting then chooses
 * the skin image, the text colour and the frame from that state and from whether the button is
 * enabled. Setters that affect the label's extent rebuild the displayed label first and fit
 * afterwards, because the size is measured from the displayed label. Skin images are loaded and
 * stretched when drawing first needs them and kept until the skin or the client size changes.
 */
#include "widgets/Button.h"

#include "widgets/BufferedPaint.h"
#include "widgets/FocusMark.h"
#include "widgets/GuiToolbox.h"
#include "widgets/ImageFactory.h"
#include "widgets/PopupList.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/tokenzr.h>

#include <algorithm>

namespace
{
// Nine-slice margins of the hover frame skins.
constexpr VK::Rect HOVER_FRAME_MARGINS{4, 4, 4, 4};
const wxString ELLIPSIS = wxS("...");

// Averages each channel with integer division, so black and white give (127, 127, 127).
wxColour Halfway(const wxColour& a, const wxColour& b)
{
    return wxColour((a.Red() + b.Red()) / 2, (a.Green() + b.Green()) / 2, (a.Blue() + b.Blue()) / 2);
}
} // namespace

const VK::Rect CButton::TEXT_MARGINS{12, 5, 12, 5};

wxBEGIN_EVENT_TABLE(CButton, CTransparentPanel)
    EVT_LEFT_DOWN(CButton::OnMouse)
    EVT_LEFT_UP(CButton::OnMouse)
    EVT_MIDDLE_DOWN(CButton::OnMouse)
    EVT_MIDDLE_UP(CButton::OnMouse)
    EVT_RIGHT_DOWN(CButton::OnMouse)
    EVT_RIGHT_UP(CButton::OnMouse)
    EVT_MOTION(CButton::OnMouse)
    EVT_LEFT_DCLICK(CButton::OnMouse)
    EVT_MIDDLE_DCLICK(CButton::OnMouse)
    EVT_RIGHT_DCLICK(CButton::OnMouse)
    EVT_LEAVE_WINDOW(CButton::OnMouse)
    EVT_ENTER_WINDOW(CButton::OnMouse)
    EVT_MOUSEWHEEL(CButton::OnMouse)
    EVT_PAINT(CButton::OnPaint)
    EVT_ERASE_BACKGROUND(CButton::OnEraseBackground)
    EVT_MOUSE_CAPTURE_LOST(CButton::OnMouseCaptureLost)
    EVT_KEY_DOWN(CButton::OnKeyDown)
wxEND_EVENT_TABLE()

CButton::CButton(wxWindow* parent, int id, const wxString& label, const wxString& skinName,
                 const VK::Rect& margins, const wxPoint& pos, const wxSize& size, long flags)
    : CTransparentPanel(parent, id, pos, size, wxTAB_TRAVERSAL), m_skinName(skinName), m_margins(margins),
      m_textMargins(TEXT_MARGINS), m_nFlags(flags), m_defaultSize(size)
{
    // The base class version is called on purpose: the button's own SetFont would measure and fit
    // before the label is stored below.
    CTransparentPanel::SetFont(GuiToolbox::MakeFont(11));
    m_textColour = CTransparentPanel::GetForegroundColour();
    m_label = label;
    UpdateTracking();
    UpdateDisplayLabel();
    Fit();
    FocusMark::Follow(this);
}

CButton::~CButton()
{
    // wxWidgets does not allow a window to be destroyed while it holds the mouse capture, as it
    // would when the button goes away in the middle of a press.
    if (HasCapture())
        ReleaseMouse();
}

// Draws the button without its background into a DC shared with others. The offset is added to the
// origin already set, so origin (10, 0) and at (5, 7) put the button's (0, 0) at (15, 7); the old
// origin is restored for whoever draws next.
void CButton::DoPaint(wxMemoryDC& dc, wxPoint at)
{
    const wxPoint origin = dc.GetDeviceOrigin();
    dc.SetDeviceOrigin(origin.x + at.x, origin.y + at.y);
    DrawButton(dc);
    dc.SetDeviceOrigin(origin.x, origin.y);
}

bool CButton::Disable()
{
    return Enable(false);
}

void CButton::SetDisabledTextColor(const wxColour& colour)
{
    m_disabledTextColour = colour;
    // The text colour itself is unchanged; setting it again makes a disabled button pass the new
    // disabled colour to the base class and repaint.
    SetForegroundColour(m_textColour);
}

void CButton::SetToolTip(const wxString& tip)
{
    CTransparentPanel::SetToolTip(tip);
}

void CButton::SetMouseOverTextColor(const wxColour& colour)
{
    m_mouseOverTextColour = colour;
    UpdateTracking();
    Refresh();
}

void CButton::SetTextMargins(const VK::Rect& margins)
{
    if (margins.left != -1)
        m_textMargins.left = margins.left;
    if (margins.top != -1)
        m_textMargins.top = margins.top;
    if (margins.right != -1)
        m_textMargins.right = margins.right;
    if (margins.bottom != -1)
        m_textMargins.bottom = margins.bottom;
    UpdateDisplayLabel();
    Fit();
    Refresh();
}

void CButton::SetFlags(long flags)
{
    m_nFlags = flags;
    UpdateTracking();
    UpdateDisplayLabel();
    Fit();
    Refresh();
}

void CButton::SetDefaultSize(const wxSize& size)
{
    m_defaultSize = size;
    UpdateDisplayLabel();
    Fit();
    Refresh();
}

// Takes the widest line and the sum of the line heights. An empty line adds the height of "Ag" but
// no width, so "OK\n\nCancel" is three lines high. DrawButtonText steps through the lines by the
// same rule, and the two must stay in agreement for the text to be centred.
wxSize CButton::GetTextRectSize() const
{
    if (m_displayLabel.empty())
        return wxSize(0, 0);
    wxSize extent(0, 0);
    wxStringTokenizer lines(m_displayLabel, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens())
    {
        const wxString line = lines.GetNextToken();
        const wxSize lineExtent = GetTextExtent(line.empty() ? wxString("Ag") : line);
        extent.x = std::max(extent.x, line.empty() ? 0 : lineExtent.x);
        extent.y += lineExtent.y;
    }
    return extent;
}

void CButton::DrawButtonBitmap(wxDC& dc)
{
    if (m_skinName.empty() || (m_nFlags & FLAG_NO_SKIN))
        return;
    wxBitmap image;
    if (!IsEnabled() && (m_nFlags & FLAG_DISABLED_IMAGE))
        image = GetStretchedSkin(STATE_DISABLED);
    else if (IsEnabled() && m_bMouseOver && (m_nFlags & FLAG_OVER_IMAGE))
        image = GetStretchedSkin(STATE_OVER);
    // Reached in the normal state and also when the skin has no image for the special state; only
    // if the normal image is missing too is the plain shape drawn.
    if (!image.IsOk())
        image = GetStretchedSkin(STATE_NORMAL);
    if (image.IsOk())
        dc.DrawBitmap(image, 0, 0, true);
    else
        DrawFallbackSkin(dc);
}

void CButton::DrawButtonText(wxDC& dc)
{
    if (m_displayLabel.empty())
        return;
    wxFont font = GetFont();
    if ((m_nFlags & FLAG_HOVER_UNDERLINE) && m_bMouseOver && IsEnabled())
        font.SetUnderlined(true);
    dc.SetFont(font);
    dc.SetTextForeground(GetTextColour());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    const wxSize client = GetClientSize();
    const wxSize text = GetTextRectSize();
    const int left = m_textMargins.left;
    const int width = client.x - m_textMargins.left - m_textMargins.right;
    // Vertical centring uses the whole client height; the top and bottom margins count only when
    // the size is computed.
    int y = (client.y - text.y) / 2;
    wxStringTokenizer lines(m_displayLabel, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens())
    {
        const wxString line = lines.GetNextToken();
        const wxSize extent = dc.GetTextExtent(line.empty() ? wxString("Ag") : line);
        const int x = (m_nFlags & FLAG_LEFT_ALIGNED) ? left : left + (width - extent.x) / 2;
        dc.DrawText(line, x, y);
        y += extent.y;
    }
}

void CButton::DrawButtonFrame(wxDC& dc)
{
    if (!(m_nFlags & FLAG_HOVER_FRAME) || !m_bMouseOver)
        return;
    const wxString frame = (m_nFlags & FLAG_BLACK_FRAME) ? "gui_control_black_frame" : "gui_control_frame";
    const wxBitmap image = ImageFactory::CreateNineSlice(frame, GetClientSize(), HOVER_FRAME_MARGINS);
    if (image.IsOk())
    {
        dc.DrawBitmap(image, 0, 0, true);
        return;
    }
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen((m_nFlags & FLAG_BLACK_FRAME) ? *wxBLACK : wxColour(90, 140, 200)));
    dc.DrawRoundedRectangle(wxRect(GetClientSize()), 3);
}

void CButton::DrawButtonExtra(wxDC&) {}

void CButton::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    // The wheel belongs to whoever scrolls: the next handler passes it to the parent.
    if (type == wxEVT_MOUSEWHEEL)
    {
        event.Skip();
        return;
    }
    if (!IsEnabled())
        return;

    // The second press of a quick pair comes as a double click: it is a press all the same.
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK)
    {
        m_bPressed = true;
        // With the capture held, the release is reported here even if the pointer has left the
        // button by then.
        if (!HasCapture())
            CaptureMouse();
        Refresh();
    }
    else if (type == wxEVT_LEFT_UP)
    {
        // A release whose press did not begin on this button, or whose press was abandoned when
        // the capture was lost, is no click.
        if (!m_bPressed)
            return;
        if (AcceptsFocus())
            SetFocus();
        if (HasCapture())
            ReleaseMouse();
        m_bPressed = false;
        Refresh();
        // Letting go outside the button cancels the press. Capture and pressed state are already
        // settled, so nothing has to touch the button after the click.
        if (wxRect(GetClientSize()).Contains(event.GetPosition()))
            SendClick();
    }
    else if (type == wxEVT_ENTER_WINDOW)
    {
        SetMouseOver(true);
    }
    else if (type == wxEVT_LEAVE_WINDOW)
    {
        SetMouseOver(false);
    }
}

void CButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    PaintBuffered(*this, dc,
                  [this](wxMemoryDC& memory)
                  {
                      DrawBackground(memory, nullptr);
                      DrawButton(memory);
                  });
}

bool CButton::Enable(bool enable)
{
    // Compares the button's own setting rather than IsEnabled(), which is also false while a
    // parent is disabled; otherwise a button under a disabled parent could not be disabled itself.
    if (enable == IsThisEnabled())
        return false;
    const bool changed = CTransparentPanel::Enable(enable);
    // A disabled window hears nothing of the pointer, not even that it left: the hover look would stay
    // when the button is enabled again with the pointer elsewhere.
    if (!enable && m_bMouseOver)
        SetMouseOver(false);
    SetForegroundColour(m_textColour);
    Refresh();
    return changed;
}

bool CButton::SetForegroundColour(const wxColour& colour)
{
    // The requested colour is kept apart from the one handed to the base class, so enabling the
    // button again can bring it back after the disabled colour was in use.
    m_textColour = colour;
    const bool keep = IsEnabled() || (m_nFlags & FLAG_KEEP_TEXT_COLOR);
    CTransparentPanel::SetForegroundColour(keep ? colour : GetDisabledTextColour());
    UpdateTracking();
    Refresh();
    return true;
}

bool CButton::SetFont(const wxFont& font)
{
    const bool changed = CTransparentPanel::SetFont(font);
    UpdateDisplayLabel();
    Fit();
    Refresh();
    return changed;
}

void CButton::SetLabel(const wxString& label)
{
    m_label = label;
    UpdateTracking();
    UpdateDisplayLabel();
    Fit();
    Refresh();
}

void CButton::Fit()
{
    // wxWidgets caches the best size, and sizers would go on using the old one.
    InvalidateBestSize();
    SetClientSize(ComputeClientSize());
}

void CButton::SetBitmap(const wxString& skinName, const VK::Rect& margins, long flags)
{
    m_skinName = skinName;
    m_margins = margins;
    // Only marks the images as stale; the new skin is loaded at the next draw that needs it.
    m_bSkinLoaded = false;
    m_skinImageSize = wxSize();
    // Bits outside IMAGE_FLAGS (0xB) survive: with current flags 0x13 and an argument of 0x8, 0x10
    // is kept and the result is 0x18.
    m_nFlags = (m_nFlags & ~IMAGE_FLAGS) | (flags & IMAGE_FLAGS);
    UpdateTracking();
    Refresh();
}

// Being disabled takes precedence over hovering, so the mouse-over colour is used only on an
// enabled button.
wxColour CButton::GetTextColour() const
{
    if (!IsEnabled())
        return (m_nFlags & FLAG_KEEP_TEXT_COLOR) ? m_textColour : GetDisabledTextColour();
    if (m_bMouseOver && m_mouseOverTextColour.IsOk())
        return m_mouseOverTextColour;
    return m_textColour;
}

wxSize CButton::DoGetBestClientSize() const
{
    return ComputeClientSize();
}

// The press is abandoned here, so a later release sends no click. wxWidgets expects every window
// that captures the mouse to handle this event.
void CButton::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    m_bPressed = false;
    Refresh();
}

// Common to OnPaint and DoPaint. Each step draws over the ones before it, so the label lies on the
// skin and the focus mark stays on top.
void CButton::DrawButton(wxDC& dc)
{
    DrawButtonBitmap(dc);
    DrawButtonText(dc);
    DrawButtonFrame(dc);
    DrawButtonExtra(dc);
    if (m_bFocusMarked || FocusMark::IsShownOn(this))
        FocusMark::Draw(dc, wxRect(GetClientSize()));
}

void CButton::SendClick()
{
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    GetEventHandler()->ProcessEvent(click);
}

void CButton::OnKeyDown(wxKeyEvent& event)
{
    // The click goes out when the key goes down, without the pressed look. Space with a modifier,
    // and other keys, are passed on.
    if (event.GetKeyCode() == WXK_SPACE && event.GetModifiers() == wxMOD_NONE && IsEnabled())
        SendClick();
    else
        event.Skip();
}

void CButton::SetFocusMarked(bool marked)
{
    if (marked == m_bFocusMarked)
        return;
    m_bFocusMarked = marked;
    Refresh();
}

// Used while the skin image is missing, so the button still reads as a button.
void CButton::DrawFallbackSkin(wxDC& dc) const
{
    wxColour fill(226, 230, 235);
    // The first match wins: disabled before pressed, pressed before hovered.
    if (!IsEnabled())
        fill = wxColour(240, 241, 243);
    else if (m_bPressed)
        fill = wxColour(200, 208, 218);
    else if (m_bMouseOver)
        fill = wxColour(238, 243, 250);
    dc.SetBrush(wxBrush(fill));
    dc.SetPen(wxPen(IsEnabled() ? wxColour(140, 148, 160) : wxColour(200, 203, 208)));
    dc.DrawRoundedRectangle(wxRect(GetClientSize()), 3);
}

// Works with two caches: the source images, loaded once per skin, and their stretched copies,
// valid for one client size. The result is an invalid bitmap when the skin lacks the state, which
// the caller must check.
wxBitmap CButton::GetStretchedSkin(SkinState state)
{
    if (!m_bSkinLoaded)
    {
        // The order must match the SkinState values, which index this array and both bitmap
        // arrays.
        static const char* const SUFFIXES[STATE_COUNT] = {"_normal", "_over", "_disabled"};
        for (int s = 0; s < STATE_COUNT; ++s)
        {
            m_skinSources[s] = ImageFactory::LoadSkin(m_skinName + SUFFIXES[s]);
            m_skinImages[s] = wxNullBitmap;
        }
        m_bSkinLoaded = true;
    }
    const wxSize size = GetClientSize();
    if (size != m_skinImageSize)
    {
        // A new size drops the copies of all states, but only the state asked for is stretched
        // again.
        std::fill(std::begin(m_skinImages), std::end(m_skinImages), wxNullBitmap);
        m_skinImageSize = size;
    }
    if (!m_skinImages[state].IsOk() && m_skinSources[state].IsOk())
        m_skinImages[state] = ImageFactory::CreateNineSlice(m_skinSources[state], size, m_margins);
    return m_skinImages[state];
}

void CButton::SetMouseOver(bool over)
{
    // While the application's pop-up list is open the hover look stays as it is.
    if ((m_nFlags & FLAG_DISABLED_IMAGE) && PopupList::IsShown())
        return;
    m_bMouseOver = over;
    if (m_bTrackMouse)
        Refresh();
    // Called even when hovering changes nothing visible; the early return above holds this back
    // along with the repaint.
    NotifyPopupPreviewHandler(over);
}

// Shortens only a label with a fixed default width. It measures with the current font and margins,
// so it must run again after either changes, and before Fit.
void CButton::UpdateDisplayLabel()
{
    m_displayLabel = m_label;
    if (!(m_nFlags & FLAG_ELLIPSIS) || m_defaultSize.x == -1)
        return;
    // A default width of 100 with side margins of 12 leaves 76 for the text.
    const int width = m_defaultSize.x - m_textMargins.left - m_textMargins.right;
    if (GetTextExtent(m_label).x <= width)
        return;
    wxString shortened = m_label;
    // Drops one character at a time from the end. If nothing fits beside the dots, the label
    // becomes the dots alone, even where they are too wide.
    while (!shortened.empty() && GetTextExtent(shortened + ELLIPSIS).x > width)
        shortened.RemoveLast();
    m_displayLabel = shortened + ELLIPSIS;
}

// Decides whether entering or leaving needs a repaint. It depends on the flags, on whether there
// is a label and on both text colours, so setters of these call it.
void CButton::UpdateTracking()
{
    const bool colourChanges = m_mouseOverTextColour.IsOk() && m_mouseOverTextColour != m_textColour;
    m_bTrackMouse = (m_nFlags & (FLAG_OVER_IMAGE | FLAG_HOVER_FRAME | FLAG_HOVER_UNDERLINE)) ||
                    (!m_label.empty() && colourChanges);
}

wxColour CButton::GetDisabledTextColour() const
{
    return m_disabledTextColour.IsOk() ? m_disabledTextColour : Halfway(m_textColour, GetBackgroundColour());
}

// A default dimension wins over the fitted one, except that FLAG_GROW_FIXED_WIDTH lets the width
// grow. With a default width of 80, a label 70 wide and margins of 12 on each side, the fitted
// width is 94: the flag gives 94, otherwise it stays 80. A fixed height does not grow.
wxSize CButton::ComputeClientSize() const
{
    const wxSize text = GetTextRectSize();
    const int fittedWidth = text.x + m_textMargins.left + m_textMargins.right;
    const int fittedHeight = text.y + m_textMargins.top + m_textMargins.bottom;
    wxSize size = m_defaultSize;
    if (size.x == -1)
        size.x = fittedWidth;
    else if ((m_nFlags & FLAG_GROW_FIXED_WIDTH) && fittedWidth > size.x)
        size.x = fittedWidth;
    if (size.y == -1)
        size.y = fittedHeight;
    return size;
}
