/*
 * Paints a skinned push button in layers and turns mouse and focus events into states and clicks.
 * Initialize() builds one bitmap per flagged state at the current window size, and OnSize() builds
 * them again when that size changes. The event handlers pick the current state, which
 * PaintButton() uses to choose both the skin image and the label colour. A click needs a press
 * that began on the button and a release inside it while it is enabled.
 */
#include "widgets/skinned/GuiButton.h"

#include "widgets/ImageFactory.h"
#include "widgets/PopupList.h"
#include "widgets/TextMeasure.h"
#include "widgets/skinned/GuiBackgroundProvider.h"
#include "widgets/skinned/MarginsProvider.h"

#include <wx/dcclient.h>
#include <wx/weakref.h>

#include <algorithm>

namespace
{
// The state images in the order they are built: flag, state and the ending of the image name.
struct StateImage
{
    long flag;
    int state;
    const char* suffix;
};
const StateImage STATE_IMAGES[] = {
    {GuiButton::IMAGE_NORMAL, GuiButton::STATE_NORMAL, "_normal"},
    {GuiButton::IMAGE_DISABLED, GuiButton::STATE_DISABLED, "_disabled"},
    {GuiButton::IMAGE_OVER, GuiButton::STATE_OVER, "_over"},
    {GuiButton::IMAGE_FOCUSED, GuiButton::STATE_FOCUSED, "_focus"},
};

// Where a text of that length starts in a band at start of that length, for one alignment axis.
int AlignedStart(int alignment, int before, int after, int start, int length, int text, int centreOffset)
{
    if (alignment == before)
        return start;
    // Leaves the last pixel free: start 10, length 100 and text 30 give 79, so the text covers 79
    // to 108 of a band that ends at 109.
    if (alignment == after)
        return start + length - 1 - text;
    // The same band and text give 10 + 35 = 45. A text longer than the band starts before it.
    if (alignment == wxALIGN_CENTER)
        return start + (length - text) / 2 + centreOffset;
    // An unknown alignment gives the window's edge, not the start of the band.
    return 0;
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(GuiButton, wxControl);

wxBEGIN_EVENT_TABLE(GuiButton, wxControl)
    EVT_PAINT(GuiButton::OnPaint)
    EVT_ENTER_WINDOW(GuiButton::OnMouseEnter)
    EVT_LEAVE_WINDOW(GuiButton::OnMouseLeave)
    EVT_SET_FOCUS(GuiButton::OnSetFocus)
    EVT_KILL_FOCUS(GuiButton::OnKillFocus)
    EVT_ERASE_BACKGROUND(GuiButton::OnEraseEvent)
    EVT_LEFT_UP(GuiButton::OnMouseUpEvent)
    EVT_LEFT_DOWN(GuiButton::OnMouseDownEvent)
    // The toolkit turns the second press of a quick double click into this alone: it presses too.
    EVT_LEFT_DCLICK(GuiButton::OnMouseDownEvent)
    EVT_MOUSE_CAPTURE_LOST(GuiButton::OnMouseCaptureLost)
    EVT_SIZE(GuiButton::OnSize)
wxEND_EVENT_TABLE()

GuiButton::GuiButton(wxWindow* parent, int id, const wxString& skinName, GuiBackgroundProvider* provider,
                     const wxString& label, const wxString& toolTip, const wxPoint& pos, const wxSize& size,
                     long imageFlags)
    : m_nImageFlags(imageFlags)
{
    // The toolkit then leaves the background alone before a paint, which avoids flicker, as
    // PaintButton() draws the layers itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, wxNO_BORDER);
    m_labelRect = wxRect(0, 0, 0, 0);
    // Needs the created window, because the images take their size from GetSize().
    Initialize(skinName, imageFlags);
    SetToolTip(toolTip);
    m_pBackgroundProvider = provider;
    SetLabel(label);
    // Kept for OnSize(), which needs the name to build the images again.
    m_skinName = skinName;
    const wxSize full = GetSize();
    m_labelRect = wxRect(0, 0, full.x, full.y);
    m_nHorizontalAlignment = wxALIGN_LEFT;
    m_nVerticalAlignment = wxALIGN_CENTER;
}

GuiButton::~GuiButton()
{
    // A window must not be destroyed while it holds the mouse capture.
    if (HasCapture())
        ReleaseMouse();
}

void GuiButton::Initialize(const wxString& skinName, long imageFlags)
{
    const wxSize size = GetSize();
    for (const StateImage& image : STATE_IMAGES)
    {
        // A state without its flag gets no bitmap here; PaintButton() then draws the label with no
        // skin image under it.
        if (!(imageFlags & image.flag))
            continue;
        const wxString name = skinName + image.suffix;
        m_stateImages[image.state] =
            ImageFactory::CreateNineSlice(name, size, MarginsProvider::GetMarginOf(name));
    }
}

bool GuiButton::Enable(bool enable)
{
    // The base class is not called, so the window itself stays enabled. Without a disabled image
    // the state stays as it was, and only m_bEnabled blocks clicks. Enabling goes to the normal
    // state, even under the mouse pointer. The result is the new setting, not whether it changed.
    m_bEnabled = enable;
    if (enable)
        m_nState = STATE_NORMAL;
    else if (m_nImageFlags & IMAGE_DISABLED)
        m_nState = STATE_DISABLED;
    Refresh();
    return m_bEnabled;
}

void GuiButton::SetFontColor(int state, const wxColour& colour)
{
    m_labelColours[state] = colour;
}

wxColour GuiButton::GetFontColor(int state) const
{
    return m_labelColours[state].IsOk() ? m_labelColours[state] : GetForegroundColour();
}

wxPoint GuiButton::GetLabelPosition(int textWidth, int textHeight) const
{
    const wxRect& r = m_labelRect;
    return wxPoint(
        AlignedStart(m_nHorizontalAlignment, wxALIGN_LEFT, wxALIGN_RIGHT, r.x, r.width, textWidth, 0),
        AlignedStart(m_nVerticalAlignment, wxALIGN_TOP, wxALIGN_BOTTOM, r.y, r.height, textHeight,
                     m_nVerticalCenterOffset));
}

void GuiButton::SetLabelPosition(const wxPoint& point)
{
    const wxSize size = GetSize();
    // This wxRect constructor counts both corners: the point (10, 4) in a 100 x 30 window gives a
    // width of 91 and a height of 27.
    m_labelRect = wxRect(point, wxPoint(size.x, size.y));
    m_nHorizontalAlignment = wxALIGN_LEFT;
}

wxSize GuiButton::GetTextSize() const
{
    return TextMeasure::GetTextExtent(this, GetLabel());
}

void GuiButton::Fit()
{
    const wxSize text = GetTextSize();
    // A text 60 wide gives 98 and a label x of 19; a text 100 wide gives 112 and a label x of 6.
    const int width = std::max(text.x + 12, 98);
    const int height = std::max(text.y, GetClientSize().y);
    SetClientSize(width, height);
    // Only the left edge of the rectangle moves, so this centres a left-aligned label.
    m_labelRect.x = (width - text.x) / 2;
}

void GuiButton::OnPaint(wxPaintEvent&)
{
    if (!IsShown())
        return;
    wxPaintDC dc(this);
    PaintButton(dc);
}

void GuiButton::PaintButton(wxDC& dc)
{
    // The layers go from bottom to top. GetRect() is in the parent's client coordinates while the
    // provider reads it in its own, so the picture lines up when the provider is the parent or
    // shares its origin.
    if (m_pBackgroundProvider)
    {
        const wxBitmap picture = m_pBackgroundProvider->GetBackgroundImage(GetRect());
        if (picture.IsOk())
            dc.DrawBitmap(picture, 0, 0, true);
    }
    if (m_background.IsOk())
        dc.DrawBitmap(m_background, 0, 0, false);
    if (m_stateImages[m_nState].IsOk())
        dc.DrawBitmap(m_stateImages[m_nState], 0, 0, true);
    dc.SetBackground(*wxTRANSPARENT_BRUSH);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetFontColor(m_nState));
    const wxSize text = GetTextSize();
    dc.DrawText(GetLabel(), GetLabelPosition(text.x, text.y));
}

void GuiButton::SetState(int state, bool repaint)
{
    if (state == m_nState)
        return;
    m_nState = state;
    if (repaint)
        Refresh();
}

void GuiButton::RepaintNow()
{
    Refresh();
    // The toolkit's own immediate repaint: a derived class's Update() does other work.
    wxControl::Update();
}

void GuiButton::OnMouseEnter(wxMouseEvent&)
{
    // While a popup list is shown, the button under the pointer does not light up.
    if (m_bEnabled && (m_nImageFlags & IMAGE_OVER) && !PopupList::IsShown())
        SetState(STATE_OVER, true);
    NotifyPopupPreviewHandler(true);
}

void GuiButton::OnMouseLeave(wxMouseEvent&)
{
    // Leaving ends the focused look too, as the state becomes normal whatever it was.
    if (m_bEnabled)
        SetState(STATE_NORMAL, true);
    NotifyPopupPreviewHandler(false);
}

void GuiButton::OnSetFocus(wxFocusEvent&)
{
    // Asks for no repaint: the focused image appears with the next paint.
    if (m_bEnabled && (m_nImageFlags & IMAGE_FOCUSED))
        SetState(STATE_FOCUSED, false);
}

void GuiButton::OnKillFocus(wxFocusEvent&)
{
    if (!m_bEnabled)
        return;
    SetState(STATE_NORMAL, false);
    // A virtual call: in GuiComboButton it renews the label from the list instead of painting.
    Update();
}

// Handling the event without skipping it keeps the toolkit from erasing the background.
void GuiButton::OnEraseEvent(wxEraseEvent&)
{
}

void GuiButton::OnMouseDownEvent(wxMouseEvent&)
{
    RepaintNow();
    // Set on a disabled button too; the enabled check is made on release.
    m_bMouseCaptured = true;
    // With the capture, the release arrives here even when the pointer has left the button.
    if (!HasCapture())
        CaptureMouse();
}

void GuiButton::OnMouseUpEvent(wxMouseEvent& event)
{
    // Given up before the click is sent, so that a handler opening a list or dialog finds the
    // mouse free.
    if (HasCapture())
        ReleaseMouse();
    const wxSize size = GetSize();
    // The captured mouse can report positions outside: on a 100 x 30 button, x = 100 is already
    // out and sends no click.
    if (m_bEnabled && m_bMouseCaptured && wxRect(0, 0, size.x, size.y).Contains(event.GetPosition()))
    {
        wxCommandEvent click(wxEVT_BUTTON, GetId());
        click.SetEventObject(this);
        // A handler of the click may destroy the button (a list rebuilding its rows).
        const wxWeakRef<wxWindow> alive(this);
        GetEventHandler()->ProcessEvent(click);
        // After the button's destruction no member may be touched, so the lines below are skipped.
        if (!alive)
            return;
    }
    m_bMouseCaptured = false;
    RepaintNow();
}

void GuiButton::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    // The toolkit requires this event to be handled by a window that captures the mouse. The press
    // is forgotten, so a later release sends no click.
    m_bMouseCaptured = false;
}

void GuiButton::OnSize(wxSizeEvent& event)
{
    // The bitmaps have a fixed size and would no longer fit the window.
    Initialize(m_skinName, m_nImageFlags);
    event.Skip();
}
