/*
 * Shows a picture under a translucent veil with a clear crop window and turns mouse input into
 * moves and zooms. Operations go to m_model first, and most then repaint; DrawCanvas reads all
 * positions back from the model, so the two cannot drift apart. The veil depends only on the tool
 * size and the crop rectangle, so the constructor builds it once, while picture and navigator are
 * composed at each paint. A drag lives in m_lastPointer: a press sets it, motion advances it and
 * EndDrag clears it.
 */
#include "editors/cropscale/CropScaleTool.h"

#include "widgets/ImageFactory.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>

#include <cstring>

const wxColour CropScaleTool::BACKGROUND_COLOR(0, 80, 0);

namespace
{
// The veil's alpha outside the crop rectangle and its white frame.
const unsigned char CROP_VEIL_ALPHA = 128;
// The white frame around the crop rectangle: its width and corner radius.
const int CROP_FRAME_WIDTH = 5;
const double CROP_FRAME_RADIUS = 5.0;
// The navigator box and the crop rectangle's frame in it: white at these alphas.
const unsigned char CROP_NAVIGATOR_BOX_ALPHA = 80;
const unsigned char CROP_NAVIGATOR_FRAME_ALPHA = 200;

// Gives an all-white bitmap with one alpha throughout. A width or height of zero or less gives an
// invalid bitmap, which DrawCanvas tests for before drawing.
wxBitmap MakeCropWhiteVeil(const wxSize& size, unsigned char alpha)
{
    if (size.x <= 0 || size.y <= 0)
        return wxBitmap();
    wxImage veil(size);
    std::memset(veil.GetData(), 255, size_t(size.x) * size.y * 3);
    // GetAlpha returns null until the image has an alpha channel, so this must come before the
    // second fill. That fill takes one byte per pixel, the colour fill three.
    veil.InitAlpha();
    std::memset(veil.GetAlpha(), alpha, size_t(size.x) * size.y);
    return wxBitmap(veil);
}

wxCursor MakeCropHandCursor(const wxString& skinName)
{
    const wxBitmap bitmap = ImageFactory::LoadSkin(skinName);
    if (!bitmap.IsOk())
        return wxCursor(wxCURSOR_HAND);
    wxImage image = bitmap.ConvertToImage();
    // Pure black pixels of the skin become the transparent part of the cursor.
    image.SetMaskColour(0, 0, 0);
    return wxCursor(image);
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CropScaleTool, wxPanel)
    EVT_PAINT(CropScaleTool::OnPaint)
    EVT_LEFT_DOWN(CropScaleTool::OnLeftDown)
    EVT_LEFT_DCLICK(CropScaleTool::OnLeftDown)
    EVT_LEFT_UP(CropScaleTool::OnLeftUp)
    EVT_MOTION(CropScaleTool::OnMotion)
    EVT_MOUSEWHEEL(CropScaleTool::OnMouseWheel)
    EVT_ENTER_WINDOW(CropScaleTool::OnMouseEnter)
    EVT_LEAVE_WINDOW(CropScaleTool::OnMouseLeave)
    EVT_MOUSE_CAPTURE_LOST(CropScaleTool::OnCaptureLost)
    EVT_KEY_DOWN(CropScaleTool::OnKey)
wxEND_EVENT_TABLE();
// clang-format on

CropScaleTool::CropScaleTool(wxWindow* parent, const wxSize& size, const wxSize& cropSize)
    : m_model(size, cropSize)
{
    // Set before Create, so the window never exists with a background the system erases;
    // wxAutoBufferedPaintDC in OnPaint requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_NONE | wxTAB_TRAVERSAL);
    BuildOverlay();
    LoadCursors();
    SetFocus();
    SetCursor(m_openHand);
}

// Device context drawing gives no dependable alpha, so the shape is first drawn in black and white
// and the colours are then translated into alpha values.
void CropScaleTool::BuildOverlay()
{
    const wxSize size = m_model.GetToolSize();
    const wxRect crop = m_model.GetCropRect();
    wxBitmap veil(size, 24);
    {
        // The inner scope ends the memory DC, which releases the bitmap before ConvertToImage
        // reads it.
        wxMemoryDC dc(veil);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRectangle(wxRect(size));
        dc.SetBrush(*wxWHITE_BRUSH);
        // Inflate adds the frame width on each side: a 200x100 crop at (50,40) gives a 210x110
        // white shape at (45,35).
        dc.DrawRoundedRectangle(wxRect(crop).Inflate(CROP_FRAME_WIDTH), CROP_FRAME_RADIUS);
    }
    wxImage image = veil.ConvertToImage();
    image.InitAlpha();
    const unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x, rgb += 3, ++alpha)
        {
            // The crop test must come first, because the crop's inside is white too. With that
            // crop, (60,60) gets 0, (47,60) on the frame gets 255 and (0,0) gets 128. Pixels that
            // are not pure white count as veil.
            const bool white = rgb[0] == 255 && rgb[1] == 255 && rgb[2] == 255;
            *alpha = crop.Contains(x, y) ? 0 : white ? 255 : CROP_VEIL_ALPHA;
        }
    m_overlay = wxBitmap(image);
}

void CropScaleTool::LoadCursors()
{
    m_openHand = MakeCropHandCursor("openhand");
    m_closedHand = MakeCropHandCursor("closehand");
}

void CropScaleTool::SetBitmap(const wxBitmap& picture)
{
    // An invalid bitmap cannot be converted, so it is passed on as an empty image.
    SetImage(picture.IsOk() ? picture.ConvertToImage() : wxImage());
}

void CropScaleTool::SetImage(const wxImage& picture)
{
    m_model.SetPicture(picture);
    // Only schedules a paint, unlike Repaint, which also carries it out.
    Refresh();
}

wxBitmap CropScaleTool::GetCroppedBitmap() const
{
    const wxImage cropped = m_model.GetCroppedImage();
    return cropped.IsOk() ? wxBitmap(cropped) : wxNullBitmap;
}

void CropScaleTool::Reset()
{
    m_model.Reset();
    Repaint();
}

void CropScaleTool::FitIn()
{
    m_model.FitIn();
    Repaint();
}

void CropScaleTool::Zoom(double step, bool repaint)
{
    // The pointer is read from the system, not from an event, so a call from a button can pass a
    // point outside the tool.
    m_model.Zoom(step, ScreenToClient(wxGetMousePosition()));
    if (repaint)
        Repaint();
}

void CropScaleTool::MoveBitmap(int dx, int dy)
{
    m_model.MoveBitmap(dx, dy);
    Repaint();
}

void CropScaleTool::Rotate90(bool clockwise)
{
    m_model.Rotate90(clockwise);
    Repaint();
}

// Update carries out the pending paint at once, so a drag or wheel step is visible before the next
// event is handled.
void CropScaleTool::Repaint()
{
    Refresh();
    Update();
}

void CropScaleTool::DrawCanvas(wxDC& dc) const
{
    const wxSize size = m_model.GetToolSize();
    // Without a pen the rectangle has no outline, so the brush colour reaches the edges.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(BACKGROUND_COLOR));
    dc.DrawRectangle(wxRect(size));
    // With no picture the tool stays plain green: neither veil nor navigator is drawn.
    if (!m_model.HasPicture())
        return;

    // Only the part of the picture inside the tool is turned into a bitmap: a zoomed photo can be large.
    const wxImage& shown = m_model.GetDisplayImage();
    const wxPoint at = m_model.GetPicturePosition();
    // In a 400x300 tool, a 1000x800 picture at (-100,-50) has the visible part (0,0) 400x300.
    // Subtracting the picture's position gives (100,50), where the cut begins in the image.
    const wxRect visible = wxRect(at, shown.GetSize()).Intersect(wxRect(size));
    if (!visible.IsEmpty())
        dc.DrawBitmap(wxBitmap(shown.GetSubImage(wxRect(visible.GetPosition() - at, visible.GetSize()))),
                      visible.GetPosition(), false);
    // The veil must follow the picture to darken it, and the navigator follows the veil so as not
    // to be darkened itself.
    dc.DrawBitmap(m_overlay, 0, 0, true);

    const wxRect box = m_model.GetNavigatorBox();
    const wxBitmap boxVeil = MakeCropWhiteVeil(box.GetSize(), CROP_NAVIGATOR_BOX_ALPHA);
    if (boxVeil.IsOk())
        dc.DrawBitmap(boxVeil, box.GetPosition(), true);
    const wxRect frame = m_model.GetNavigatorFrame();
    const wxBitmap frameVeil = MakeCropWhiteVeil(frame.GetSize(), CROP_NAVIGATOR_FRAME_ALPHA);
    if (frameVeil.IsOk())
        dc.DrawBitmap(frameVeil, frame.GetPosition(), true);
}

void CropScaleTool::OnPaint(wxPaintEvent&)
{
    // Composed off screen and copied in one block, so that dragging does not flicker.
    wxAutoBufferedPaintDC dc(this);
    DrawCanvas(dc);
}

void CropScaleTool::OnLeftDown(wxMouseEvent& event)
{
    // A double click also lands here, and a window that already holds the capture must not take it
    // again.
    if (!HasCapture())
        CaptureMouse();
    m_lastPointer = ClientToScreen(event.GetPosition());
    SetCursor(m_closedHand);
}

void CropScaleTool::OnMotion(wxMouseEvent& event)
{
    // The (-1, -1) test ignores motion with the button held when the press did not happen in this
    // window.
    if (m_lastPointer == wxPoint(-1, -1) || !event.Dragging() || !event.LeftIsDown())
        return;
    // The picture moves against the pointer: dragging moves the crop window over the picture.
    const wxPoint pointer = ClientToScreen(event.GetPosition());
    // A pointer going from x 500 to 510 passes dx = -10.
    MoveBitmap(m_lastPointer.x - pointer.x, m_lastPointer.y - pointer.y);
    m_lastPointer = pointer;
}

void CropScaleTool::OnLeftUp(wxMouseEvent&)
{
    if (HasCapture())
        ReleaseMouse();
    EndDrag();
}

void CropScaleTool::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone here, so there is nothing to release. wxWidgets expects a window
    // that captures the mouse to handle this event.
    EndDrag();
}

void CropScaleTool::EndDrag()
{
    SetCursor(m_openHand);
    m_lastPointer = wxPoint(-1, -1);
}

void CropScaleTool::OnMouseWheel(wxMouseEvent& event)
{
    // Only the sign of the rotation counts: 120 and 240 both zoom by one step of 0.1.
    Zoom(event.GetWheelRotation() > 0 ? 0.1 : -0.1, true);
    event.Skip();
}

void CropScaleTool::OnMouseEnter(wxMouseEvent&)
{
}

void CropScaleTool::OnMouseLeave(wxMouseEvent&)
{
}

void CropScaleTool::OnKey(wxKeyEvent& event)
{
    // The dialog's keys: Return and Escape reach it through the parent.
    GetParent()->ProcessWindowEvent(event);
}
