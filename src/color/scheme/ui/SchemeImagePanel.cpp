/*
 * Crops and paints a picture, moves the pick points on it with the mouse and reads the colours
 * under them. OnMouseMove hovers the point that HitTest finds, and with the left button down the
 * next move drags it. A drag step changes m_points, repaints and starts the timer, whose OnTimer
 * sends the signal; the colours themselves are fetched through GetColors. Points are pixels of
 * m_bitmap, which is drawn at the panel's origin, so mouse positions need no conversion.
 */
#include "color/scheme/ui/SchemeImagePanel.h"

#include "color/scheme/ui/SchemeSignal.h"
#include "foundation/PictureDecoding.h"
#include "theme/PhoneModels.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/xrc/xmlres.h>

#include <cmath>

namespace
{
// Pixels from a point within which the pointer is on it.
const int PICK_POINT_RADIUS = 5;
// GIF, JPEG, PNG and BMP pictures.
const unsigned int PICTURE_FORMATS = 39;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CColorSchemePanel2::ImagePanel, CTransparentPanel)
    EVT_PAINT(CColorSchemePanel2::ImagePanel::OnPaint)
    EVT_ERASE_BACKGROUND(CColorSchemePanel2::ImagePanel::OnErase)
    EVT_MOTION(CColorSchemePanel2::ImagePanel::OnMouseMove)
    EVT_LEFT_DOWN(CColorSchemePanel2::ImagePanel::OnLeftDown)
    EVT_LEFT_DCLICK(CColorSchemePanel2::ImagePanel::OnLeftDown)
    EVT_LEFT_UP(CColorSchemePanel2::ImagePanel::OnLeftUp)
    EVT_BUTTON(0, CColorSchemePanel2::ImagePanel::OnLoad)
    EVT_TIMER(wxID_ANY, CColorSchemePanel2::ImagePanel::OnTimer)
wxEND_EVENT_TABLE();
// clang-format on

CColorSchemePanel2::ImagePanel::ImagePanel(wxWindow* parent, wxPoint pos, wxSize size, wxSize screenSize)
    : CTransparentPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL), m_timer(this, wxID_ANY)
{
    m_defaultBitmap = wxXmlResource::Get()->LoadBitmap(DefaultPictureName(screenSize));
    SetBitmap(m_defaultBitmap);
}

wxString CColorSchemePanel2::ImagePanel::DefaultPictureName(const wxSize& screenSize)
{
    static const wxSize sizes[] = {{101, 80},  {128, 128}, {128, 160}, {176, 220},
                                   {240, 320}, {240, 400}, {240, 432}, {270, 480}};
    for (const wxSize& size : sizes)
    {
        // Both dimensions must match: 128 x 160 gives default_image_128x160, while 320 x 240 is
        // not in the table and falls through to the 240 x 320 name.
        if (size == screenSize)
            return wxString::Format("default_image_%dx%d", size.x, size.y);
    }
    return "default_image_240x320";
}

void CColorSchemePanel2::ImagePanel::SetBitmap(const wxBitmap& picture)
{
    wxBitmap cropped = picture.IsOk() ? picture : m_defaultBitmap;
    // This is reached when the default picture is null as well. The null m_bitmap is a state the
    // rest copes with: Draw shows the markers alone, GetColors returns black and OnMouseMove
    // ignores the pointer.
    if (!cropped.IsOk())
    {
        m_bitmap = wxNullBitmap;
        return;
    }
    const wxSize panel = GetSize();
    // Half of the surplus is cut off on the left: a picture 300 wide on a panel of 240 starts at
    // column 30 and keeps columns 30 to 269. An odd surplus loses its extra column on the right. A
    // picture smaller than the panel is left as it is and sits in the top left corner.
    if (cropped.GetWidth() > panel.x)
    {
        cropped =
            cropped.GetSubBitmap(wxRect((cropped.GetWidth() - panel.x) / 2, 0, panel.x, cropped.GetHeight()));
    }
    // The height is cut from the bitmap that may already be narrowed, so the width must come from
    // cropped and not from picture.
    if (cropped.GetHeight() > panel.y)
    {
        cropped =
            cropped.GetSubBitmap(wxRect(0, (cropped.GetHeight() - panel.y) / 2, cropped.GetWidth(), panel.y));
    }
    m_bitmap = cropped;
}

void CColorSchemePanel2::ImagePanel::GetColors(wxColour* colors) const
{
    // The bitmap is converted once for the whole loop, since single pixels can be read from a
    // wxImage but not from a wxBitmap. The caller's array must have room for POINT_COUNT colours.
    const wxImage image = m_bitmap.IsOk() ? m_bitmap.ConvertToImage() : wxImage();
    for (int i = 0; i < POINT_COUNT; ++i)
    {
        const wxPoint& p = m_points[i];
        // A point can only be outside a picture that changed under it.
        if (image.IsOk() && p.x >= 0 && p.y >= 0 && p.x < image.GetWidth() && p.y < image.GetHeight())
            colors[i] = wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
        else
            colors[i] = *wxBLACK;
    }
}

void CColorSchemePanel2::ImagePanel::Draw(wxDC& dc) const
{
    if (m_bitmap.IsOk())
        dc.DrawBitmap(m_bitmap, 0, 0, true);
    // With a transparent brush the markers are outlines, so the picked pixel stays visible in the
    // middle.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const wxPen white(*wxWHITE, 1);
    const wxPen black(*wxBLACK, 1);
    for (int i = 0; i < POINT_COUNT; ++i)
    {
        const wxPoint& p = m_points[i];
        dc.SetPen(white);
        // The squares nest around the point: white covers offsets -5 to 4, black lies one pixel
        // inside at -4 to 3, and the extra white one of a hovered or highlighted point runs from
        // -7 to 6. White next to black shows on light and dark pictures alike.
        dc.DrawRectangle(p.x - 5, p.y - 5, 10, 10);
        if (i == m_hoverIndex || i == m_highlightIndex)
            dc.DrawRectangle(p.x - 7, p.y - 7, 14, 14);
        dc.SetPen(black);
        dc.DrawRectangle(p.x - 4, p.y - 4, 8, 8);
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void CColorSchemePanel2::ImagePanel::DoPaint(wxMemoryDC& dc, wxPoint at)
{
    wxBitmap picture(GetSize());
    {
        wxMemoryDC pictureDc(picture);
        pictureDc.DrawBitmap(GetComposedBackground(), 0, 0);
        Draw(pictureDc);
    }
    dc.DrawBitmap(picture, at);
}

void CColorSchemePanel2::ImagePanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxRegion update = GetUpdateRegion();
    DrawBackground(dc, &update);
    Draw(dc);
}

void CColorSchemePanel2::ImagePanel::OnErase(wxEraseEvent&)
{
}

int CColorSchemePanel2::ImagePanel::HitTest(const wxPoint& p) const
{
    for (int i = 0; i < POINT_COUNT; ++i)
    {
        const int dx = p.x - m_points[i].x;
        const int dy = p.y - m_points[i].y;
        // The distance is truncated before the comparison, so the reach is just under 6 pixels: an
        // offset of (4, 4) is 5.66 away, counts as 5 and hits, while (5, 4) is 6.4 away and
        // misses. Where points overlap, the lowest index wins.
        if (int(std::sqrt(double(dx * dx + dy * dy))) <= PICK_POINT_RADIUS)
            return i;
    }
    return -1;
}

void CColorSchemePanel2::ImagePanel::OnMouseMove(wxMouseEvent& event)
{
    const wxPoint pointer = event.GetPosition();
    // Outside the picture the points neither move nor lose their hover.
    if (!m_bitmap.IsOk() || pointer.x <= 0 || pointer.y <= 0 || pointer.x >= m_bitmap.GetWidth() ||
        pointer.y >= m_bitmap.GetHeight())
        return;
    // m_hoverIndex can serve as an array index here because the code below sets it together with
    // m_isHovering. The bounds test above keeps a dragged point at 1 or more and below the
    // bitmap's width and height, so GetColors finds a pixel under it.
    if (m_isLeftDown && m_isHovering)
    {
        m_points[m_hoverIndex] = pointer;
        Refresh();
        Update();
        // Starting a running timer again cancels its pending shot, so drag steps that come faster
        // than it fires are folded into one signal.
        m_timer.StartOnce(1);
        return;
    }
    const int hit = HitTest(pointer);
    if (hit >= 0)
    {
        // The hovered point is kept until the pointer is off all points, so gliding straight onto
        // an overlapping neighbour does not switch to it.
        if (m_isHovering)
            return;
        m_hoverIndex = hit;
        m_isHovering = true;
        SendSchemeSignal(this, SIGNAL_MOUSE_OVER);
        Refresh();
        Update();
    }
    else if (m_isHovering)
    {
        // The hover is cleared before the signal, so whoever handles it finds no point hovered.
        m_isHovering = false;
        m_hoverIndex = -1;
        SendSchemeSignal(this, SIGNAL_MOUSE_OUT);
        Refresh();
        Update();
    }
}

void CColorSchemePanel2::ImagePanel::OnLeftDown(wxMouseEvent&)
{
    m_isLeftDown = true;
}

void CColorSchemePanel2::ImagePanel::OnLeftUp(wxMouseEvent&)
{
    m_isLeftDown = false;
}

void CColorSchemePanel2::ImagePanel::OnTimer(wxTimerEvent&)
{
    SendSchemeSignal(this, SIGNAL_UPDATE_COLORS);
}

wxBitmapType CColorSchemePanel2::ImagePanel::PictureType(const wxString& extension)
{
    if (extension == "jpg" || extension == "JPG" || extension == "jpeg" || extension == "JPEG")
        return wxBITMAP_TYPE_JPEG;
    if (extension == "png" || extension == "PNG")
        return wxBITMAP_TYPE_PNG;
    if (extension == "gif" || extension == "GIF")
        return wxBITMAP_TYPE_GIF;
    if (extension == "bmp" || extension == "BMP")
        return wxBITMAP_TYPE_BMP;
    return wxBITMAP_TYPE_INVALID;
}

void CColorSchemePanel2::ImagePanel::OnLoad(wxCommandEvent&)
{
    wxFileDialog dialog(this, "Select a file", wxEmptyString, wxEmptyString,
                        CPhoneModels::GetFilterString(PICTURE_FORMATS), wxFD_OPEN);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString path = dialog.GetPath();
    const wxBitmapType type = PictureType(wxFileName(path).GetExt());
    // The extension only decides whether the file is tried at all; the type is not passed on to
    // the loader. A name such as photo.Jpg matches none of the spellings in PictureType and ends
    // in the message below without being read.
    const wxImage picture = type != wxBITMAP_TYPE_INVALID ? LoadPictureFile(path) : wxImage();
    if (!picture.IsOk())
    {
        wxMessageBox("Failed to load bitmap", "Message", wxOK | wxCENTRE);
        return;
    }
    // The old positions may lie outside the new picture, whereas (0, 0) is in any picture.
    // Cancelling the dialog or a failed load returns earlier and leaves picture and points
    // untouched.
    for (wxPoint& point : m_points)
        point = wxPoint(0, 0);
    SetBitmap(wxBitmap(picture));
    SendSchemeSignal(this, SIGNAL_LOAD_IMAGE);
    Refresh();
    Update();
}
