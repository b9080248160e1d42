/*
 * Builds a borderless dialog that draws its own title bar and handles its own dragging and keys.
 * An inner panel covers the client area, paints a skin bitmap cached by size and moves the dialog
 * when dragged; the title label hands its mouse events to that panel. OnSize keeps the parts
 * together: it stretches the panel, places the close button and trims the corners, and the
 * constructor calls it once itself. OnCharHook sees keys before the focused control does and turns
 * Escape and Return into button clicks through static helpers that take any wxDialog.
 */
#include "widgets/Dialog.h"

#include "foundation/Constants.h"
#include "host/UserMessages.h"
#include "widgets/Button.h"
#include "widgets/CheckBox.h"
#include "widgets/GuiToolbox.h"
#include "widgets/ImageFactory.h"
#include "widgets/TransparentPanel.h"

#include <wx/checkbox.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/region.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>

namespace
{
// Sharing the cancel id lets ClickEscapeWindow find the close button when the dialog has named no
// other escape id.
constexpr int CLOSE_BUTTON_ID = wxID_CANCEL;
const wxSize CLOSE_BUTTON_SIZE(13, 13);
constexpr int CLOSE_BUTTON_RIGHT = 8;
constexpr int CLOSE_BUTTON_TOP = 15;
const wxPoint TITLE_POSITION(10, 15);

// Colours of the plain look drawn while the dialog's skin is missing.
const wxColour PLAIN_TITLE_TOP(VL::GetRed(COLOR_BG_GRADIENT_TOP), VL::GetGreen(COLOR_BG_GRADIENT_TOP),
                               VL::GetBlue(COLOR_BG_GRADIENT_TOP));
const wxColour PLAIN_TITLE_BOTTOM(62, 90, 98);
const wxColour PLAIN_BODY(244, 246, 247);
const wxColour PLAIN_BORDER(52, 76, 84);

// The title: a label that leaves its mouse events to the inner panel, so it drags the dialog too, and the
// keyboard's focus to the dialog's controls.
class DialogTitle : public CTransparentPanel
{
public:
    DialogTitle(wxWindow* parent, const wxString& title) : CTransparentPanel(parent, wxID_ANY, TITLE_POSITION)
    {
        CTransparentPanel::SetFont(GuiToolbox::MakeFont(12, "Helvetica Neue", wxFONTWEIGHT_BOLD));
        CTransparentPanel::SetForegroundColour(CDialog::TITLE_TEXT_COLOUR);
        SetFocusable(false);
        // Last, because its Fit measures the text in the font set above.
        SetLabel(title);
        Bind(wxEVT_LEFT_DOWN, &DialogTitle::OnMouse, this);
        Bind(wxEVT_LEFT_UP, &DialogTitle::OnMouse, this);
        Bind(wxEVT_MOTION, &DialogTitle::OnMouse, this);
    }

    void SetLabel(const wxString& label) override
    {
        m_label = label;
        Fit();
        Refresh();
    }
    wxString GetLabel() const override { return m_label; }
    bool SetFont(const wxFont& font) override
    {
        const bool changed = CTransparentPanel::SetFont(font);
        Fit();
        Refresh();
        return changed;
    }
    void Fit() override
    {
        // An empty title still gets the height of a text line, measured on "Ag", and a width of 1
        // pixel instead of 0.
        const wxSize extent = GetTextExtent(m_label.empty() ? wxString("Ag") : m_label);
        SetClientSize(m_label.empty() ? 1 : extent.x, extent.y);
    }
    void DoPaint(wxMemoryDC& dc, wxPoint at) override
    {
        dc.SetFont(GetFont());
        dc.SetTextForeground(GetForegroundColour());
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(m_label, at);
    }

private:
    void OnMouse(wxMouseEvent& event)
    {
        // Positions are relative to the window that gets the event, so the copy is shifted into
        // the panel's coordinates: a press at (5, 3) on a title at (10, 15) arrives as (15, 18).
        // The panel then captures the mouse, and the rest of the drag goes to it directly.
        wxMouseEvent forwarded(event);
        forwarded.SetPosition(event.GetPosition() + GetPosition());
        GetParent()->GetEventHandler()->ProcessEvent(forwarded);
    }

    wxString m_label;
};
} // namespace

const wxSize CDialog::CORNER_SIZE(9, 10);
const wxString CDialog::SKIN_NAME = wxS("gui_dialog_background");
const VK::Rect CDialog::SKIN_MARGINS{12, 42, 12, 12};
const wxColour CDialog::TITLE_TEXT_COLOUR(255, 255, 255);

wxIMPLEMENT_CLASS(CDialog, wxDialog);

wxBEGIN_EVENT_TABLE(CDialog::Panel, wxWindow)
    EVT_PAINT(CDialog::Panel::OnPaint)
    EVT_ERASE_BACKGROUND(CDialog::Panel::OnEraseBackground)
    EVT_LEFT_DOWN(CDialog::Panel::OnLeftDown)
    EVT_LEFT_UP(CDialog::Panel::OnLeftUp)
    EVT_MOTION(CDialog::Panel::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(CDialog::Panel::OnMouseCaptureLost)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CDialog, wxDialog)
    EVT_SIZE(CDialog::OnSize)
    EVT_BUTTON(CLOSE_BUTTON_ID, CDialog::OnClose)
    EVT_CHAR_HOOK(CDialog::OnCharHook)
    EVT_SHOW(CDialog::OnShow)
wxEND_EVENT_TABLE()

CDialog::Panel::Panel(CDialog* dialog)
{
    // The wxAutoBufferedPaintDC in OnPaint requires this style. It is set before Create, so the
    // window has it from the start.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(dialog, wxID_ANY, wxPoint(0, 0), dialog->GetClientSize(), wxTAB_TRAVERSAL | wxBORDER_NONE);
    SetBackgroundColour(PLAIN_BODY);
}

CDialog::Panel::~Panel()
{
    // A window must not be destroyed while it holds the capture, which it does if the dialog goes
    // away in the middle of a drag.
    if (HasCapture())
        ReleaseMouse();
}

wxBitmap CDialog::Panel::GetBackgroundBitmap()
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return wxNullBitmap;
    // Only a change of size makes the background be drawn again; otherwise the cached bitmap is
    // handed out.
    if (m_background.IsOk() && m_background.GetSize() == size)
        return m_background;
    m_background = wxBitmap(size);
    {
        // The inner scope ends the DC, which releases the bitmap before anyone else uses it.
        wxMemoryDC dc(m_background);
        DrawSkin(dc);
    }
    BackgroundChanged();
    return m_background;
}

void CDialog::Panel::DrawSkin(wxDC& dc)
{
    // The flag is set whether or not the skin was found, so a missing skin is not looked for again
    // at each new size.
    if (!m_bSkinLoaded)
    {
        m_skin = ImageFactory::LoadSkin(SKIN_NAME);
        m_bSkinLoaded = true;
    }
    const wxSize size = GetClientSize();
    const wxBitmap skin = ImageFactory::CreateNineSlice(m_skin, size, SKIN_MARGINS);
    if (skin.IsOk())
    {
        // The body colour goes underneath because the skin is drawn with its transparency, and a
        // new bitmap has no defined content.
        dc.SetBackground(wxBrush(PLAIN_BODY));
        dc.Clear();
        dc.DrawBitmap(skin, 0, 0, true);
        return;
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(PLAIN_BODY));
    dc.DrawRectangle(wxRect(size));
    dc.GradientFillLinear(wxRect(0, 0, size.x, TITLE_BAR_HEIGHT), PLAIN_TITLE_TOP, PLAIN_TITLE_BOTTOM, wxSOUTH);
    // The border comes last and unfilled, so it lies over the body and the title's gradient
    // without covering them.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(PLAIN_BORDER));
    dc.DrawRectangle(wxRect(size));
}

void CDialog::Panel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxBitmap background = GetBackgroundBitmap();
    if (background.IsOk())
        dc.DrawBitmap(background, 0, 0);
}

void CDialog::Panel::OnLeftDown(wxMouseEvent& event)
{
    if (!HasCapture())
        CaptureMouse();
    // Kept in screen coordinates: the panel moves along with the dialog, so its own coordinates
    // would shift during the drag.
    m_dragFrom = ClientToScreen(event.GetPosition());
    m_bDragging = true;
}

void CDialog::Panel::OnLeftUp(wxMouseEvent&)
{
    if (HasCapture())
        ReleaseMouse();
    m_bDragging = false;
}

void CDialog::Panel::OnMotion(wxMouseEvent& event)
{
    // The button is checked as well, so a release that never reached the panel does not leave the
    // dialog following the pointer.
    if (!m_bDragging || !event.LeftIsDown())
        return;
    const wxPoint now = ClientToScreen(event.GetPosition());
    wxWindow* dialog = GetParent();
    // Moves by the distance since the last step: a pointer going from (500, 300) to (510, 296)
    // takes a dialog at (100, 100) to (110, 96). The start point must then advance, or the same
    // distance would be added again.
    dialog->Move(dialog->GetPosition() + (now - m_dragFrom));
    m_dragFrom = now;
}

void CDialog::Panel::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone here, so there is nothing to release; only the drag ends.
    m_bDragging = false;
}

CDialog::CDialog(wxWindow* parent, int id, const wxString& title, const wxPoint& pos, const wxSize& size,
                 long style)
    : m_nStyle(style)
{
    long toolkitStyle = wxBORDER_NONE;
    if (style & STYLE_STAY_ON_TOP)
        toolkitStyle |= wxSTAY_ON_TOP;
    // SetShape, which OnSize calls for dialogs that are not plain, needs this style from creation
    // on.
    if (!(style & STYLE_PLAIN))
        toolkitStyle |= wxFRAME_SHAPED;
    Create(parent, id, title, pos, size, toolkitStyle);

    m_pPanel = new Panel(this);
    m_pSizer = new wxBoxSizer(wxVERTICAL);
    m_pSizer->SetMinSize(300, 50);
    // The two spacers take 22 + 20 = 42 pixels, the TITLE_BAR_HEIGHT, so content appended later
    // starts below the title bar. The title and the close button are not in the sizer.
    m_pSizer->Add(22, 22);
    m_pSizer->Add(20, 20);
    m_pPanel->SetSizer(m_pSizer);

    m_pTitle = new DialogTitle(m_pPanel, title);
    if (style & STYLE_CLOSE_BUTTON)
    {
        m_pCloseButton = new CButton(m_pPanel, CLOSE_BUTTON_ID, wxString(), "gui_close_button", VK::NullRect,
                                     wxDefaultPosition, CLOSE_BUTTON_SIZE, CButton::FLAG_OVER_IMAGE);
        // As on the desktop's own title bars, the close button is no stop of the keyboard: Escape closes.
        m_pCloseButton->SetFocusable(false);
    }
    // Sizes the panel, places the close button and sets the shape without waiting for a size
    // event. It has to follow the creation of the panel and the button, which OnSize uses.
    wxSizeEvent initial(GetSize(), GetId());
    OnSize(initial);
}

void CDialog::SetTitle(const wxString& title)
{
    // Both titles must change together: the toolkit's own, and the label that GetTitle reads.
    wxDialog::SetTitle(title);
    m_pTitle->SetLabel(title);
}

wxString CDialog::GetTitle() const
{
    return m_pTitle->GetLabel();
}

void CDialog::Fit()
{
    // The sizer belongs to the panel, which fills the client area, so the size that fits it is the
    // dialog's client size.
    const wxSize fitting = m_pSizer->ComputeFittingClientSize(this);
    SetMinClientSize(fitting);
    // Setting a shown-to-be dialog's client size to the size it already has leaves it 1 x 1 pixels on
    // screen with this toolkit.
    if (GetClientSize() != fitting)
        SetClientSize(fitting);
}

wxRegion CDialog::MakeRoundedShape(const wxSize& size)
{
    wxRegion shape(0, 0, size.x, size.y);
    // Limited to half the size, so the corners of a very small dialog do not overlap. With a
    // height of 0 or 1, ch is 0 and the loop with its division does not run.
    const int cw = std::min(CORNER_SIZE.x, size.x / 2);
    const int ch = std::min(CORNER_SIZE.y, size.y / 2);
    for (int row = 0; row < ch; ++row)
    {
        // How far the quarter ellipse of the corner lies inside the edge on this row.
        const double dy = (ch - row - 0.5) / ch;
        // For corners of 9 x 10, row 0 has dy 0.95 and loses 6 pixels at each end, row 1 (dy 0.85)
        // loses 4, and row 7 (dy 0.25) none.
        const int inset = static_cast<int>(std::lround(cw * (1.0 - std::sqrt(std::max(0.0, 1.0 - dy * dy)))));
        if (inset <= 0)
            continue;
        // The same inset serves the row mirrored at the bottom edge, so one pass trims all four
        // corners.
        for (int y : {row, size.y - 1 - row})
        {
            shape.Subtract(wxRect(0, y, inset, 1));
            shape.Subtract(wxRect(size.x - inset, y, inset, 1));
        }
    }
    return shape;
}

void CDialog::OnSize(wxSizeEvent&)
{
    const wxSize client = GetClientSize();
    m_pPanel->SetSize(client);
    m_pPanel->Layout();
    // In a client area 400 wide the button's left edge lies at 400 - 8 - 13 = 379.
    if (m_pCloseButton)
        m_pCloseButton->Move(client.x - CLOSE_BUTTON_RIGHT - CLOSE_BUTTON_SIZE.x, CLOSE_BUTTON_TOP);
    if (!(m_nStyle & STYLE_PLAIN) && client.x > 0 && client.y > 0)
        SetShape(MakeRoundedShape(GetSize())); // without shaping support the corners stay square
}

void CDialog::OnClose(wxCommandEvent& event)
{
    // Button events rise from child windows, so a content button with the cancel id ends the modal
    // run here too. In a dialog that is not modal the click is passed on to further handlers.
    if (IsModal())
        EndModal(static_cast<int>(EMessageAnswer::Cancel)); // closed: the answer for Cancel
    else
        event.Skip();
}

bool CDialog::ClickEscapeWindow(wxDialog& dialog, const wxKeyEvent& event)
{
    const bool escape = event.GetKeyCode() == WXK_ESCAPE ||
                        (event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == '.');
    // wxID_ANY stands for the default, the cancel id; with wxID_NONE the dialog has opted out of
    // Escape.
    const int id = dialog.GetEscapeId() == wxID_ANY ? static_cast<int>(wxID_CANCEL) : dialog.GetEscapeId();
    if (!escape || id == wxID_NONE)
        return false;
    wxWindow* target = dialog.FindWindow(id);
    if (!target || !target->IsShown() || !target->IsEnabled())
        return false;
    Click(*target);
    return true;
}

namespace
{
// A check box takes Space alone, a one-line field of the desktop's that asks for no Return of its own has no
// use for it: Return there answers the dialog with its default button, as on the desktop's own dialogs.
bool AnswersWithDefault(const wxWindow* focus)
{
    if (dynamic_cast<const CCheckBox*>(focus) || dynamic_cast<const wxCheckBox*>(focus))
        return true;
    const auto* field = dynamic_cast<const wxTextCtrl*>(focus);
    return field && !field->HasFlag(wxTE_MULTILINE) && !field->HasFlag(wxTE_PROCESS_ENTER);
}
} // namespace

bool CDialog::ClickFocusedButton(wxDialog& dialog, const wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) || event.GetModifiers() != wxMOD_NONE)
        return false;
    wxWindow* focus = wxWindow::FindFocus();
    if (!focus || wxGetTopLevelParent(focus) != &dialog)
        return false;
    // The default item may be null or no CButton; the cast below then gives null and the key is
    // left unhandled.
    if (AnswersWithDefault(focus))
        focus = dialog.GetDefaultItem();
    auto* button = dynamic_cast<CButton*>(focus);
    if (!button || !button->IsShown() || !button->IsEnabled())
        return false;
    Click(*button);
    return true;
}

void CDialog::Click(wxWindow& button)
{
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    click.SetEventObject(&button);
    // Processed at once, not queued: the handler has run, and may have ended the modal run, when
    // this returns.
    button.GetEventHandler()->ProcessEvent(click);
}

void CDialog::OnCharHook(wxKeyEvent& event)
{
    // A key that clicked a button stops here, so the focused control does not act on it a second
    // time.
    if (!ClickEscapeWindow(*this, event) && !ClickFocusedButton(*this, event))
        event.Skip();
}

void CDialog::OnShow(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown())
        return;
    // Once the dialog is on the screen: the desktop gives the keyboard only to a mapped window.
    CallAfter(
        [this]
        {
            // A dialog without either keeps the focus it gave itself.
            wxWindow* item = m_pInitialFocus ? m_pInitialFocus : GetDefaultItem();
            // Checked when the call runs, not when it was queued, as the dialog may have been
            // hidden or the control disabled in between.
            if (!IsShown() || !item || !item->IsShown() || !item->IsEnabled())
                return;
            Raise();
            const wxWindow* focus = wxWindow::FindFocus();
            if (!focus || wxGetTopLevelParent(const_cast<wxWindow*>(focus)) != this)
                item->SetFocus();
        });
}
