/*
 * Implements a borderless dialog with a skinned, draggable panel and a confirmation dialog built
 * on it. The base class cuts the window to a mask picture at creation and after each change of
 * size, while the panel paints the skin and moves the window under the mouse. Controls are placed
 * on the panel, and a click on a button reaches the dialog, which closes with that button's id as
 * its result. The confirmation only asks; the caller reads the result and does the removing.
 */
#include "online/ui/VornDialog.h"

#include "widgets/Button.h"
#include "widgets/Dialog.h"
#include "widgets/GuiToolbox.h"
#include "widgets/ImageFactory.h"
#include "widgets/SimpleStaticBitmap.h"
#include "widgets/StaticText.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/region.h>

namespace
{
const wxString DIALOG_SKIN = wxS("vorn_dialog");
const VK::Rect DIALOG_MARGINS{5, 6, 5, 5};
const wxString MASK_SKIN = wxS("vorn_dialog_mask");
const VK::Rect MASK_MARGINS{5, 4, 5, 4};

const wxColour DIALOG_ACCENT_COLOUR(0, 89, 96);
const wxColour DIALOG_TEXT_COLOUR(115, 115, 115);
const int DIALOG_FONT_SIZE = 13;
const int DIALOG_TEXT_LEFT = 80;

// The panel owns the line as its child window, so the pointer returned is for measuring, not for
// deleting. The font is set before returning, so the caller measures the text with it.
CStaticText* AddLine(wxWindow* panel, const wxString& text, const wxPoint& pos, const wxColour& colour,
                     const wxFont& font)
{
    auto* line = new CStaticText(panel, wxID_ANY, text, pos);
    line->SetForegroundColor(colour);
    line->SetFont(font);
    return line;
}

// A button made to look like text: no skin, aligned left and without text margins, so that its
// label starts exactly at pos and lines up with the text above. It changes colour under the mouse.
CButton* AddLink(wxWindow* panel, int id, const wxString& label, const wxPoint& pos, const wxFont& font)
{
    auto* button = new CButton(panel, id, label, wxString(), VK::NullRect, pos, wxDefaultSize,
                               CButton::FLAG_LEFT_ALIGNED | CButton::FLAG_NO_SKIN);
    button->SetForegroundColour(DIALOG_TEXT_COLOUR);
    button->SetMouseOverTextColor(DIALOG_ACCENT_COLOUR);
    button->SetFont(font);
    button->SetTextMargins(VK::Rect{0, 0, 0, 0});
    return button;
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CVornDialog, wxDialog)
    EVT_SIZE(CVornDialog::OnSize)
    EVT_BUTTON(wxID_ANY, CVornDialog::OnButton)
    EVT_CHAR_HOOK(CVornDialog::OnCharHook)
wxEND_EVENT_TABLE();

wxBEGIN_EVENT_TABLE(CVornDialog::Panel, CBackgroundPanel)
    EVT_PAINT(CVornDialog::Panel::OnPaint)
    EVT_ERASE_BACKGROUND(CVornDialog::Panel::OnEraseBackground)
    EVT_LEFT_DOWN(CVornDialog::Panel::OnLeftDown)
    EVT_LEFT_UP(CVornDialog::Panel::OnLeftUp)
    EVT_MOTION(CVornDialog::Panel::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(CVornDialog::Panel::OnCaptureLost)
wxEND_EVENT_TABLE();
// clang-format on

CVornDialog::CVornDialog(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxDialog(parent, wxID_ANY, wxString(), pos, size, wxNO_BORDER | wxFRAME_SHAPED)
{
    // The panel takes the dialog's real size, so it must be made after the base class has created
    // the window. The corners are trimmed at once and do not wait for a size event. SetShape needs
    // the wxFRAME_SHAPED style given above.
    _panel = new Panel(this, wxPoint(0, 0), GetSize());
    TrimCorners();
}

wxRegion CVornDialog::GetCornerRegion(const wxSize& size)
{
    wxRegion region;
    const wxBitmap mask = ImageFactory::CreateNineSlice(MASK_SKIN, size, MASK_MARGINS);
    if (mask.IsOk())
        region.Union(mask, *wxBLACK);
    return region;
}

void CVornDialog::TrimCorners()
{
    const wxRegion region = GetCornerRegion(GetSize());
    // Without the mask picture the window keeps its rectangle.
    if (!region.IsEmpty())
        SetShape(region);
}

void CVornDialog::OnSize(wxSizeEvent& event)
{
    // The region is made for one exact size, so the old shape would cut a resized window wrongly.
    // Skip lets wxWidgets do its own work on the size as well.
    TrimCorners();
    event.Skip();
}

void CVornDialog::OnButton(wxCommandEvent& event)
{
    // EndModal may be called only on a dialog shown with ShowModal, whose result then is the id of
    // the button. In a dialog shown otherwise the click does nothing here.
    if (IsModal())
        EndModal(event.GetId());
}

void CVornDialog::OnCharHook(wxKeyEvent& event)
{
    // A key that was not used up goes on to the control with the focus; without Skip, typing and
    // tabbing would stop working.
    if (!CDialog::ClickEscapeWindow(*this, event))
        event.Skip();
}

CVornDialog::Panel::Panel(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : CBackgroundPanel(parent, wxID_ANY, DIALOG_SKIN, DIALOG_MARGINS, pos, size, wxTAB_TRAVERSAL)
{
}

void CVornDialog::Panel::OnPaint(wxPaintEvent&)
{
    // The paint DC is created even when nothing is drawn: on some platforms it is what marks the
    // area as painted, and without it the paint event would keep coming.
    wxPaintDC dc(this);
    if (IsShown())
        DrawBackground(dc);
}

// Left empty so that the background is not erased before OnPaint draws it, which would flicker.
void CVornDialog::Panel::OnEraseBackground(wxEraseEvent&)
{
}

void CVornDialog::Panel::OnLeftDown(wxMouseEvent&)
{
    // The capture keeps motion events coming when a quick drag takes the pointer off the panel.
    CaptureMouse();
    // Screen coordinates are needed: the panel moves along with the dialog, so positions relative
    // to it would shift during the drag.
    _dragOrigin = wxGetMousePosition();
}

void CVornDialog::Panel::OnLeftUp(wxMouseEvent&)
{
    // A button can be released here without having been pressed here, and ReleaseMouse may be
    // called only by the window that has the capture.
    if (HasCapture())
        ReleaseMouse();
    _dragOrigin = wxPoint(-1, -1);
}

void CVornDialog::Panel::OnMotion(wxMouseEvent& event)
{
    const wxPoint at = wxGetMousePosition();
    if (_dragOrigin.x == -1 || _dragOrigin.y == -1 || !event.Dragging() || !event.LeftIsDown())
        return;
    wxWindow* dialog = GetParent();
    // Moves by the step since the last event: from origin (500, 300) to (510, 305) the dialog goes
    // 10 right and 5 down. The origin then becomes the new position, or the next event would add
    // the same step again.
    dialog->Move(dialog->GetPosition() + (at - _dragOrigin));
    _dragOrigin = at;
}

void CVornDialog::Panel::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so it is not released here; only the drag ends. wxWidgets
    // expects a window that captures the mouse to handle this event.
    _dragOrigin = wxPoint(-1, -1);
}

const wxSize CVornDeleteDialog::SIZE(380, 126);

// kind is put into the middle of a sentence, so it has to be a plural noun in lower case: "sounds"
// reads "one of your sounds from your".
CVornDeleteDialog::CVornDeleteDialog(const wxString& kind)
    : CVornDialog(wxTheApp->GetTopWindow(), wxDefaultPosition, SIZE)
{
    const wxFont bold = GuiToolbox::MakeFont(DIALOG_FONT_SIZE, wxS("Helvetica Neue"), wxFONTWEIGHT_BOLD);
    const wxFont normal = GuiToolbox::MakeFont(DIALOG_FONT_SIZE, wxS("Helvetica Neue"));

    new CSimpleStaticBitmap(_panel, wxS("vorn_exclamation_icon"), VK::Rect{0, 0, 0, 0}, wxPoint(15, 16),
                            wxSize(51, 51), CSimpleStaticBitmap::STYLE_MASKED);

    const CStaticText* ouch =
        AddLine(_panel, wxS("Ouch! "), wxPoint(DIALOG_TEXT_LEFT, 15), DIALOG_ACCENT_COLOUR, bold);
    // Continues the line where the bold word ends: if that is 45 wide, this text starts at 80 + 45
    // = 125. The blank inside "Ouch! " makes the gap.
    AddLine(_panel, wxS("You are about to permanently remove"),
            wxPoint(DIALOG_TEXT_LEFT + ouch->GetSize().x, 15), DIALOG_TEXT_COLOUR, normal);
    AddLine(_panel, wxS("one of your ") + kind + wxS(" from your Brisom\u2122 account."),
            wxPoint(DIALOG_TEXT_LEFT, 29), DIALOG_TEXT_COLOUR, normal);
    AddLine(_panel, wxS("Are you sure you want to do this?"), wxPoint(DIALOG_TEXT_LEFT, 59),
            DIALOG_TEXT_COLOUR, bold);

    // The refusing link comes first and its measured width places the other: 70 wide puts that at
    // 80 + 70 + 21 = 171. Their ids become the dialog's result, so wxID_OK means "remove".
    const CButton* no = AddLink(_panel, wxID_CANCEL, wxS("Oops, no >"), wxPoint(DIALOG_TEXT_LEFT, 93), bold);
    AddLink(_panel, wxID_OK, wxS("Yes, remove >"), wxPoint(DIALOG_TEXT_LEFT + no->GetSize().x + 21, 93),
            bold);
}
