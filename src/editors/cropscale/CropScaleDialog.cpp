/*
 * Runs a modal, borderless window in which the user places a picture under a crop rectangle, and
 * returns the cut-out. Crop checks its input, builds the dialog, hands the picture to the tool and
 * reads the result back after an accepted run. Button events rise from the controls through the
 * panel to the dialog's event table, whose handlers turn them into calls on the tool or end the
 * run. The dialog itself keeps no crop geometry.
 */
#include "editors/cropscale/CropScaleDialog.h"

#include "editors/cropscale/CropScaleTool.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "widgets/Button.h"
#include "widgets/GuiToolbox.h"
#include "widgets/ImageFactory.h"
#include "widgets/PushButton.h"
#include "widgets/StaticText.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>

#include <algorithm>

// DoLayout has to fit into this size: its left column takes 20 + 530 = 550 pixels across and 20 +
// 550 + 15 + 29 = 614 down, leaving 11 below the OK row.
const wxSize CropScaleDialog::DIALOG_SIZE(740, 625);
const wxSize CropScaleDialog::TOOL_SIZE(530, 550);

namespace
{
enum CropScaleButtonIds
{
    CROP_ID_ZOOM_IN = 185,
    CROP_ID_ZOOM_OUT = 186,
    CROP_ID_LEFT = 187,
    CROP_ID_RIGHT = 188,
    CROP_ID_UP = 189,
    CROP_ID_DOWN = 190,
    CROP_ID_RESET = 191,
    CROP_ID_FIT_IN = 192,
    CROP_ID_ROTATE_CLOCKWISE = 195,
    CROP_ID_ROTATE_COUNTER_CLOCKWISE = 196,
};

// The button style: the "_over" image while the pointer is over a button.
const long CROP_BUTTON_FLAGS = CButton::FLAG_OVER_IMAGE;
const int CROP_LABEL_FONT_SIZE = 20;
const char* const CROP_LABEL_FONT_FACE = "Tahoma";
const int CROP_CORNER_RADIUS = 10;
// The backdrop that the dialog blurs and tints for its background.
const wxColour CROP_BACKDROP_TOP(190, 190, 185);
const wxColour CROP_BACKDROP_BOTTOM(120, 120, 115);

// A press of a move or zoom button acts in small steps, each repeat while it is held in large ones.
const int CROP_MOVE_STEP = 1;
const int CROP_MOVE_REPEAT_STEP = 10;
const double CROP_ZOOM_STEP = 0.01;
const double CROP_ZOOM_REPEAT_STEP = 0.1;

// The separator lines between the right column's groups.
const char* const CROP_SEPARATOR_SKIN = "line_green2";
// These are fixed pixels of the background bitmap and do not follow the sizers, so a change to the
// gaps or heights in DoLayout has to be matched here by hand.
const wxPoint CROP_SEPARATOR_POSITIONS[] = {{565, 102}, {565, 276}, {565, 380}};

// A nonzero extra long marks a repeat of a held button; 0, the value a new wxCommandEvent has,
// counts as a single press.
bool IsCropButtonRepeat(const wxCommandEvent& event)
{
    return event.GetExtraLong() != 0;
}

// The separator fades in from the left, is opaque in the middle and fades out to the right.
wxBitmap MakeCropSeparator()
{
    const wxBitmap skin = ImageFactory::LoadSkin(CROP_SEPARATOR_SKIN);
    if (!skin.IsOk())
        return wxBitmap();
    wxImage line = skin.ConvertToImage();
    line.InitAlpha();
    for (int x = 0; x < line.GetWidth(); ++x)
    {
        // The integer division makes steps of five pixels around a peak at x = 80. At x = 40 the
        // distance is -8 and alpha 256 - 64 = 192; at x = 0 it is -16 and alpha 0. From x = 160
        // on, the clamp keeps a wider skin transparent.
        const int distance = x / 5 - 16;
        const int alpha = std::clamp(256 - distance * distance, 0, 255);
        for (int y = 0; y < line.GetHeight(); ++y)
            line.SetAlpha(x, y, static_cast<unsigned char>(alpha));
    }
    return wxBitmap(line);
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CropScaleDialog::Panel, CBackgroundPanel)
    EVT_PAINT(CropScaleDialog::Panel::OnPaint)
    EVT_ERASE_BACKGROUND(CropScaleDialog::Panel::OnEraseBackground)
    EVT_KEY_DOWN(CropScaleDialog::Panel::OnKey)
wxEND_EVENT_TABLE();
// clang-format on

CropScaleDialog::Panel::Panel(CropScaleDialog* dialog, const wxBitmap& background)
    : CBackgroundPanel(dialog, wxID_ANY, background, VK::Rect{1, 1, 1, 1}, wxPoint(0, 0), DIALOG_SIZE,
                       wxTAB_TRAVERSAL)
{
}

void CropScaleDialog::Panel::OnPaint(wxPaintEvent&)
{
    // The paint DC is created even when nothing is drawn, because a wxWidgets paint handler must
    // create one to mark the region as repainted.
    wxPaintDC dc(this);
    if (IsShown())
        DrawBackground(dc);
}

// Handling the event without doing anything stops the default erase, which would flicker before
// OnPaint draws the background.
void CropScaleDialog::Panel::OnEraseBackground(wxEraseEvent&)
{
}

// Key events, unlike command events, do not rise to the parent window by themselves, so the panel
// passes them to the dialog explicitly.
void CropScaleDialog::Panel::OnKey(wxKeyEvent& event)
{
    GetParent()->ProcessWindowEvent(event);
}

// clang-format off
wxBEGIN_EVENT_TABLE(CropScaleDialog, wxDialog)
    EVT_BUTTON(wxID_CANCEL, CropScaleDialog::OnClose)
    EVT_BUTTON(CROP_ID_LEFT, CropScaleDialog::OnLeft)
    EVT_BUTTON(CROP_ID_RIGHT, CropScaleDialog::OnRight)
    EVT_BUTTON(CROP_ID_UP, CropScaleDialog::OnUp)
    EVT_BUTTON(CROP_ID_DOWN, CropScaleDialog::OnDown)
    EVT_BUTTON(CROP_ID_ZOOM_IN, CropScaleDialog::OnZoomIn)
    EVT_BUTTON(CROP_ID_ZOOM_OUT, CropScaleDialog::OnZoomOut)
    EVT_BUTTON(CROP_ID_RESET, CropScaleDialog::OnReset)
    EVT_BUTTON(CROP_ID_FIT_IN, CropScaleDialog::OnFitIn)
    EVT_BUTTON(wxID_OK, CropScaleDialog::OnOk)
    EVT_KEY_DOWN(CropScaleDialog::OnKey)
    EVT_BUTTON(CROP_ID_ROTATE_CLOCKWISE, CropScaleDialog::OnRotateClockwise)
    EVT_BUTTON(CROP_ID_ROTATE_COUNTER_CLOCKWISE, CropScaleDialog::OnRotateCounterClockwise)
wxEND_EVENT_TABLE();
// clang-format on

bool CropScaleDialog::FitsTool(const wxSize& cropSize)
{
    // Zero and negative sides are refused because the crop geometry divides by them. Each side is
    // checked on its own and the limits are inclusive: 530 x 550 fits, 531 x 100 does not.
    return cropSize.x > 0 && cropSize.y > 0 && cropSize.x <= TOOL_SIZE.x && cropSize.y <= TOOL_SIZE.y;
}

// On refusal or cancel, cropped and state keep their old values. After an accepted run both are
// overwritten, even when the cut-out is invalid and the result is false.
bool CropScaleDialog::Crop(wxWindow* parent, const wxImage& picture, const wxSize& cropSize, wxImage& cropped,
                           CCropState& state)
{
    if (!picture.IsOk() || !FitsTool(cropSize))
        return false;
    CropScaleDialog dialog(parent, wxDefaultPosition, cropSize);
    dialog.GetTool()->SetImage(picture);
    // The run ends with wxOK, not wxID_OK, so the comparison has to use the same constant as OnOk
    // and OnKey.
    if (dialog.ShowModal() != wxOK)
        return false;
    cropped = dialog.GetTool()->GetCroppedImage();
    state = dialog.GetTool()->GetCropState();
    return cropped.IsOk();
}

// The base class is default-constructed and the window made later by Create, so the position and
// background can be worked out first. The panel must exist before the other controls, which take
// it as their parent, and DoLayout must follow them all.
CropScaleDialog::CropScaleDialog(wxWindow* parent, const wxPoint& pos, const wxSize& size)
{
    wxPoint position = pos;
    if (pos == wxDefaultPosition)
    {
        const wxSize display = wxGetDisplaySize();
        position = wxPoint((display.x - DIALOG_SIZE.x) / 2, (display.y - DIALOG_SIZE.y) / 2);
    }
    else if (parent)
        position = pos + parent->GetPosition();
    m_background = MakeBackground();

    Create(parent, wxID_ANY, wxString(), position, DIALOG_SIZE, wxBORDER_NONE | wxFRAME_SHAPED);
    // Escape travels the key path like every other key rather than the toolkit's own cancel handling.
    SetEscapeId(wxID_NONE);

    m_pPanel = new Panel(this, m_background);
    m_pOk = CreateButton(wxID_OK, "gui_crop_scale_ok", wxSize(123, 29));
    m_pCancel = CreateButton(wxID_CANCEL, "gui_crop_scale_cancel", wxSize(123, 29));
    m_pReset = CreateButton(CROP_ID_RESET, "gui_crop_scale_reset", wxSize(123, 29));
    m_pFitIn = CreateButton(CROP_ID_FIT_IN, "gui_crop_scale_fit_in", wxSize(123, 29));
    m_pZoomIn = CreatePushButton(CROP_ID_ZOOM_IN, "gui_crop_scale_zoom_in", wxSize(63, 42));
    m_pZoomOut = CreatePushButton(CROP_ID_ZOOM_OUT, "gui_crop_scale_zoom_out", wxSize(63, 42));
    m_pLeft = CreatePushButton(CROP_ID_LEFT, "gui_crop_scale_left", wxSize(40, 40));
    m_pRight = CreatePushButton(CROP_ID_RIGHT, "gui_crop_scale_right", wxSize(40, 40));
    m_pUp = CreatePushButton(CROP_ID_UP, "gui_crop_scale_up", wxSize(40, 40));
    m_pDown = CreatePushButton(CROP_ID_DOWN, "gui_crop_scale_down", wxSize(40, 40));
    m_pRotateClockwise = CreateButton(CROP_ID_ROTATE_CLOCKWISE, "gui_rotate_cw", wxSize(48, 47));
    m_pRotateCounterClockwise =
        CreateButton(CROP_ID_ROTATE_COUNTER_CLOCKWISE, "gui_rotate_ccw", wxSize(48, 47));
    m_pZoomLabel = CreateLabel(TextId::CROP_ZOOM);
    m_pMoveLabel = CreateLabel(TextId::CROP_MOVE);
    m_pRotateLabel = CreateLabel(TextId::CROP_ROTATE);
    m_pTool = new CropScaleTool(m_pPanel, TOOL_SIZE, size);
    DoLayout();

    // The white pixels of the bitmap are left out of the window's region, which shapes the
    // corners. SetShape needs the wxFRAME_SHAPED style given to Create.
    SetShape(wxRegion(ImageFactory::CreateChamferBitmap(wxRect(DIALOG_SIZE), CROP_CORNER_RADIUS), *wxWHITE));
}

wxBitmap CropScaleDialog::MakeBackground()
{
    // A soft grey backdrop, tinted and blurred like the glass the dialog stands for. Reading the screen
    // behind the dialog back would be closer, but on GTK 3 a read of the screen keeps the windows created
    // after it from being drawn.
    wxBitmap backdrop(DIALOG_SIZE, 24);
    {
        // The inner block ends the memory DC and so releases the bitmap before it is blurred; a
        // bitmap still selected into a DC should not be used elsewhere.
        wxMemoryDC dc(backdrop);
        dc.GradientFillLinear(wxRect(DIALOG_SIZE), CROP_BACKDROP_TOP, CROP_BACKDROP_BOTTOM, wxDOWN);
    }
    wxBitmap background = ImageFactory::BlurAndColorize(backdrop);
    const wxBitmap separator = MakeCropSeparator();
    // The lines are drawn after the blur so that they stay sharp. If only the separator skin is
    // missing, the background is returned without them.
    if (background.IsOk() && separator.IsOk())
    {
        wxMemoryDC dc(background);
        for (const wxPoint& at : CROP_SEPARATOR_POSITIONS)
            dc.DrawBitmap(separator, at, true);
    }
    return background;
}

CButton* CropScaleDialog::CreateButton(int id, const wxString& imageName, const wxSize& size)
{
    return new CButton(m_pPanel, id, wxString(), imageName, VK::Rect{0, 0, 0, 0}, wxDefaultPosition, size,
                       CROP_BUTTON_FLAGS);
}

CPushButton* CropScaleDialog::CreatePushButton(int id, const wxString& imageName, const wxSize& size)
{
    return new CPushButton(m_pPanel, id, wxString(), imageName, wxDefaultPosition, size, CROP_BUTTON_FLAGS);
}

CStaticText* CropScaleDialog::CreateLabel(unsigned long textId)
{
    CStaticText* label = new CStaticText(m_pPanel, wxID_ANY, GetTextString(textId));
    label->SetFont(GuiToolbox::MakeFont(CROP_LABEL_FONT_SIZE, CROP_LABEL_FONT_FACE));
    label->SetForegroundColor(*wxWHITE);
    return label;
}

void CropScaleDialog::DoLayout()
{
    // The gap goes before each window but the first. Its spacer is square, so a gap larger than
    // the windows' height would also make the row taller.
    const auto row = [](std::initializer_list<wxWindow*> windows, int gap)
    {
        wxBoxSizer* sizer = new wxBoxSizer(wxHORIZONTAL);
        bool first = true;
        for (wxWindow* window : windows)
        {
            if (!first)
                sizer->Add(gap, gap);
            sizer->Add(window);
            first = false;
        }
        return sizer;
    };

    wxBoxSizer* left = new wxBoxSizer(wxVERTICAL);
    left->Add(m_pTool, 0, wxLEFT | wxTOP, 20);
    left->Add(15, 15);
    left->Add(row({m_pOk, m_pCancel}, 10), 0, wxALIGN_CENTER_HORIZONTAL);

    wxBoxSizer* right = new wxBoxSizer(wxVERTICAL);
    right->Add(20, 20);
    right->Add(m_pZoomLabel, 0, wxALIGN_CENTER_HORIZONTAL);
    right->Add(5, 5);
    right->Add(row({m_pZoomIn, m_pZoomOut}, 26), 0, wxALIGN_CENTER_HORIZONTAL);
    right->Add(20, 20);
    right->Add(m_pMoveLabel, 0, wxALIGN_CENTER_HORIZONTAL);
    right->Add(5, 5);
    right->Add(m_pUp, 0, wxALIGN_CENTER_HORIZONTAL);
    // The gap is as wide as the up and down buttons, which gives a cross: the row is 120 wide, its
    // gap covers 40 to 80, and a centred 40-pixel button above or below covers the same span.
    right->Add(row({m_pLeft, m_pRight}, 40), 0, wxALIGN_CENTER_HORIZONTAL);
    right->Add(m_pDown, 0, wxALIGN_CENTER_HORIZONTAL);
    right->Add(20, 20);
    right->Add(m_pRotateLabel, 0, wxALIGN_CENTER_HORIZONTAL);
    right->Add(5, 5);
    right->Add(row({m_pRotateCounterClockwise, m_pRotateClockwise}, 28), 0, wxALIGN_CENTER_HORIZONTAL);
    right->Add(30, 30);
    right->Add(m_pReset, 0, wxALIGN_CENTER_HORIZONTAL);
    right->Add(10, 10);
    right->Add(m_pFitIn, 0, wxALIGN_CENTER_HORIZONTAL);

    wxBoxSizer* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(left);
    top->Add(17, 17);
    top->Add(right);
    top->SetMinSize(m_pPanel->GetSize());
    m_pPanel->SetSizer(top);
    m_pPanel->Layout();
    SetMinClientSize(top->GetMinSize());
}

void CropScaleDialog::SetBitmap(const wxBitmap& bitmap)
{
    m_pTool->SetBitmap(bitmap);
}

wxBitmap CropScaleDialog::GetCroppedBitmap() const
{
    return m_pTool->GetCroppedBitmap();
}

// EndModal may only be called during a modal run, so outside one the request is dropped.
void CropScaleDialog::EndWith(int result)
{
    if (IsModal())
        EndModal(result);
}

// Outside a modal run the event is skipped, so that the base class's handling still sees it.
void CropScaleDialog::OnClose(wxCommandEvent& event)
{
    if (IsModal())
        EndModal(wxCANCEL);
    else
        event.Skip();
}

void CropScaleDialog::OnOk(wxCommandEvent&)
{
    EndWith(wxOK);
}

// The arrows move the crop window over the picture in their direction: the picture moves the other way.
void CropScaleDialog::OnLeft(wxCommandEvent& event)
{
    m_pTool->MoveBitmap(IsCropButtonRepeat(event) ? CROP_MOVE_REPEAT_STEP : CROP_MOVE_STEP, 0);
}

void CropScaleDialog::OnRight(wxCommandEvent& event)
{
    m_pTool->MoveBitmap(-(IsCropButtonRepeat(event) ? CROP_MOVE_REPEAT_STEP : CROP_MOVE_STEP), 0);
}

// y grows downwards, so a positive step moves the picture down and the crop window up over it.
void CropScaleDialog::OnUp(wxCommandEvent& event)
{
    m_pTool->MoveBitmap(0, IsCropButtonRepeat(event) ? CROP_MOVE_REPEAT_STEP : CROP_MOVE_STEP);
}

void CropScaleDialog::OnDown(wxCommandEvent& event)
{
    m_pTool->MoveBitmap(0, -(IsCropButtonRepeat(event) ? CROP_MOVE_REPEAT_STEP : CROP_MOVE_STEP));
}

void CropScaleDialog::OnZoomIn(wxCommandEvent& event)
{
    m_pTool->Zoom(IsCropButtonRepeat(event) ? CROP_ZOOM_REPEAT_STEP : CROP_ZOOM_STEP, true);
}

void CropScaleDialog::OnZoomOut(wxCommandEvent& event)
{
    m_pTool->Zoom(-(IsCropButtonRepeat(event) ? CROP_ZOOM_REPEAT_STEP : CROP_ZOOM_STEP), true);
}

void CropScaleDialog::OnReset(wxCommandEvent&)
{
    m_pTool->Reset();
}

void CropScaleDialog::OnFitIn(wxCommandEvent&)
{
    m_pTool->FitIn();
}

void CropScaleDialog::OnRotateClockwise(wxCommandEvent&)
{
    m_pTool->Rotate90(true);
}

void CropScaleDialog::OnRotateCounterClockwise(wxCommandEvent&)
{
    m_pTool->Rotate90(false);
}

// Keys arrive here through the panel's OnKey too. Return and Escape end the run with the same
// codes as OK and Cancel, so Crop cannot tell a key from a button.
void CropScaleDialog::OnKey(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        EndWith(wxOK);
        break;
    case WXK_ESCAPE:
        EndWith(wxCANCEL);
        break;
    default:
        // Every other key is ignored and goes no further.
        break;
    }
}
