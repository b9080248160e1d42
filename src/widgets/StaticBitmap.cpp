/*
 * Shows a picture in a child window of its own, with an optional frame around it that lights up
 * under the mouse when the control is clickable. The outer control draws background and frame and
 * keeps the mouse state; the inner window draws the picture, hands button, motion and wheel events
 * outwards and sets the owner's hover flag through a pointer. Create loads the frame pieces, makes
 * the picture window and calls Fit, which sizes the control and fetches the frame bitmaps. Those
 * come from a shared cache, where reference counts tell which entries are still in use.
 */
#include "widgets/StaticBitmap.h"

#include "foundation/DisplayBitmap.h"
#include "foundation/ToolkitExit.h"
#include "widgets/ImageFactory.h"
#include "widgets/PopupList.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dnd.h>
#include <wx/region.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// The order is relied on: PIECE_NAMES follows it, and DrawFrame walks UPPER_LEFT to LOWER_RIGHT as
// one run beside a four-entry table of corner positions.
enum FramePiece
{
    UPPER_LEFT,
    UPPER_RIGHT,
    LOWER_LEFT,
    LOWER_RIGHT,
    UPPER,
    LOWER,
    LEFT,
    RIGHT,
    PIECE_COUNT
};

const char* const PIECE_NAMES[PIECE_COUNT] = {
    "gui_preview_upper_left", "gui_preview_upper_right", "gui_preview_lower_left", "gui_preview_lower_right",
    "gui_preview_upper",      "gui_preview_lower",       "gui_preview_left",       "gui_preview_right",
};

// The sixteen frame pieces, normal and highlighted, loaded once for every picture control.
struct FramePieces
{
    bool loaded = false;
    wxImage pieces[2][PIECE_COUNT];
};

FramePieces& Pieces()
{
    static FramePieces pieces;
    return pieces;
}

// The frames drawn so far, shared by every control of the same sizes: a screen of previews shows many
// pictures of one size, and each frame is a bitmap of the whole control. An entry no control holds any
// longer goes when a new one comes, so the cache keeps only the sizes in use.
struct SharedFrame
{
    wxSize outer;
    wxSize inner;
    bool highlighted;
    wxBitmap bitmap;
};

std::vector<SharedFrame>& SharedFrames()
{
    static std::vector<SharedFrame> frames;
    return frames;
}

// Bitmaps must go before the toolkit shuts down, not with the program's static data.
const bool g_sharedFramesReleased = ReleaseAtToolkitExit([] {
    SharedFrames().clear();
});

// Copies of a wxBitmap share one counted data block, so a count of 1 means the cache entry alone
// is left. With two controls holding the frame the count is 3.
bool HeldOnlyByCache(const wxBitmap& bitmap)
{
    const wxObjectRefData* data = bitmap.GetRefData();
    return !data || data->GetRefCount() <= 1;
}

bool AllValid(const wxImage (&pieces)[PIECE_COUNT])
{
    return std::all_of(std::begin(pieces), std::end(pieces), [](const wxImage& p) { return p.IsOk(); });
}

// Copies the colours of piece, made opaque, to (x, y) of target, only inside clip.
void PasteOpaque(wxImage& target, const wxImage& piece, int x, int y, const wxRect& clip)
{
    // Cut to the target as well as to clip, since the row copies below check no bounds. A piece 30
    // wide placed at x = 98 with a clip ending at 108 gives an area 10 wide.
    const wxRect area =
        wxRect(x, y, piece.GetWidth(), piece.GetHeight()).Intersect(clip).Intersect(wxRect(target.GetSize()));
    if (area.IsEmpty())
        return;
    const size_t targetWidth = static_cast<size_t>(target.GetWidth());
    const size_t pieceWidth = static_cast<size_t>(piece.GetWidth());
    unsigned char* to = target.GetData();
    const unsigned char* from = piece.GetData();
    // Both buffers hold three bytes a pixel, row after row. Subtracting x and y turns target
    // coordinates into piece coordinates, so a piece cut on its left or upper side is read from
    // the matching pixel. Alpha is a separate plane and stays as it was.
    for (int ty = area.y; ty < area.y + area.height; ++ty)
        std::memcpy(to + 3 * (ty * targetWidth + area.x), from + 3 * ((ty - y) * pieceWidth + (area.x - x)),
                    3 * static_cast<size_t>(area.width));
}

// The frame drawn while the frame pieces are missing: a plain band with an outline.
void DrawPlainFrame(wxImage& image, const wxSize& inner, bool highlighted)
{
    const wxColour fill = highlighted ? wxColour(204, 224, 246) : wxColour(228, 232, 236);
    const wxColour line = highlighted ? wxColour(70, 130, 200) : wxColour(150, 160, 170);
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    const wxRect hole(CStaticBitmap::FRAME_WIDTH, CStaticBitmap::FRAME_WIDTH, inner.x, inner.y);
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            // The hole is left untouched, so it keeps the transparency the image came with.
            if (hole.Contains(x, y))
                continue;
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            const wxColour& c = edge ? line : fill;
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
            image.SetAlpha(x, y, 255);
        }
    }
}

wxSize SizeOf(const wxBitmap& bitmap)
{
    return bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0);
}
} // namespace

wxBEGIN_EVENT_TABLE(CStaticBitmap::BitmapCtrl, wxWindow)
    EVT_PAINT(CStaticBitmap::BitmapCtrl::OnPaint)
    EVT_ERASE_BACKGROUND(CStaticBitmap::BitmapCtrl::OnEraseBackground)
    EVT_ENTER_WINDOW( CStaticBitmap::BitmapCtrl::OnMouseEnter)
    EVT_LEAVE_WINDOW(CStaticBitmap::BitmapCtrl::OnMouseExit)
    EVT_LEFT_DOWN(CStaticBitmap::BitmapCtrl::OnOtherMouse)
    EVT_LEFT_UP(CStaticBitmap::BitmapCtrl::OnOtherMouse)
    EVT_LEFT_DCLICK(CStaticBitmap::BitmapCtrl::OnOtherMouse)
    EVT_MIDDLE_DOWN(CStaticBitmap::BitmapCtrl::OnOtherMouse)
    EVT_MIDDLE_UP(CStaticBitmap::BitmapCtrl::OnOtherMouse)
    EVT_MIDDLE_DCLICK(CStaticBitmap::BitmapCtrl::OnOtherMouse)
    EVT_RIGHT_DOWN(CStaticBitmap::BitmapCtrl::OnOtherMouse)
    EVT_RIGHT_UP(CStaticBitmap::BitmapCtrl::OnOtherMouse)
    EVT_RIGHT_DCLICK(CStaticBitmap::BitmapCtrl::OnOtherMouse)
    EVT_MOTION(CStaticBitmap::BitmapCtrl::OnOtherMouse)
    EVT_MOUSEWHEEL(CStaticBitmap::BitmapCtrl::OnOtherMouse)
wxEND_EVENT_TABLE()

                                                        CStaticBitmap::BitmapCtrl::BitmapCtrl(
                                                            wxWindow* parent, int id, const wxBitmap& bitmap,
                                                            const wxPoint& pos, const wxSize& size,
                                                            bool transparent, bool* mouseOver)
    : wxWindow(parent, id, pos, size, 0, wxPanelNameStr), m_bitmap(bitmap), m_bTransparent(transparent),
      m_pMouseOver(mouseOver)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (size == wxDefaultSize)
        SetClientSize(SizeOf(bitmap));
}

void CStaticBitmap::BitmapCtrl::SetBitmap(const wxBitmap& bitmap)
{
    m_bitmap = bitmap;
    SetClientSize(SizeOf(bitmap));
}

void CStaticBitmap::BitmapCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // What lies under the picture shows through its transparent parts.
    if (auto* owner = dynamic_cast<CTransparentPanel*>(GetParent()))
    {
        const wxBitmap under = owner->GetBackground(GetRect());
        if (under.IsOk() && under.GetSize() == GetClientSize())
            dc.DrawBitmap(under, 0, 0, false);
    }
    if (m_bitmap.IsOk())
        dc.DrawBitmap(m_bitmap, 0, 0, m_bTransparent);
}

void CStaticBitmap::BitmapCtrl::OnMouseEnter(wxMouseEvent&)
{
    NotifyPopupPreviewHandler(true);
    SetMouseOver(true);
}

void CStaticBitmap::BitmapCtrl::OnMouseExit(wxMouseEvent&)
{
    NotifyPopupPreviewHandler(false);
    SetMouseOver(false);
}

void CStaticBitmap::BitmapCtrl::OnOtherMouse(wxMouseEvent& event)
{
    // The event goes on with its position still in this window's coordinates. After a press the
    // clickable owner has captured the mouse, so the release reaches it directly, in its own
    // coordinates. Should the owner skip the event, it counts as skipped here too, because it is
    // the same object.
    if (wxWindow* owner = GetParent())
        owner->GetEventHandler()->ProcessEvent(event);
}

void CStaticBitmap::BitmapCtrl::SetMouseOver(bool over)
{
    // While a pop-up list is open the pictures under it keep their look.
    if (PopupList::IsShown() || !m_pMouseOver)
        return;
    *m_pMouseOver = over;
    GetParent()->Refresh(true);
}

wxBEGIN_EVENT_TABLE(CStaticBitmap, CTransparentPanel)
    EVT_PAINT(CStaticBitmap::OnPaint)
    EVT_ERASE_BACKGROUND(CStaticBitmap::OnEraseBackground)
    EVT_MOUSE_EVENTS(CStaticBitmap::OnMouse)
    EVT_MOUSE_CAPTURE_LOST(CStaticBitmap::OnMouseCaptureLost)
wxEND_EVENT_TABLE()

            CStaticBitmap::CStaticBitmap(wxWindow* parent, int id, const wxBitmap& bitmap, const wxPoint& pos,
                                         const wxSize& size, long style)
    : CTransparentPanel(parent, id, pos, size, wxTAB_TRAVERSAL), m_style(style)
{
    Create(bitmap);
}

CStaticBitmap::CStaticBitmap(wxWindow* parent, int id, const wxString& skinName, const wxPoint& pos,
                             const wxSize& size, long style)
    : CStaticBitmap(parent, id, ImageFactory::LoadSkin(skinName), pos, size, style)
{
}

void CStaticBitmap::Create(const wxBitmap& bitmap)
{
    wxPoint at(0, 0);
    if (Has(STYLE_FRAMED))
    {
        // Has to come before Fit: with the pieces not yet loaded DrawFrame would draw the plain
        // frame, and that would go into the shared cache.
        InitBitmaps();
        at = wxPoint(FRAME_WIDTH, FRAME_WIDTH);
    }
    // Set before Fit as well, since FrameBitmap takes the size of the opening from it.
    m_size = SizeOf(bitmap);
    m_pBitmapCtrl = new BitmapCtrl(this, wxID_ANY, bitmap, at, m_size, Has(STYLE_TRANSPARENT),
                                   Has(STYLE_CLICKABLE) ? &m_bMouseOverBitmap : nullptr);
    Fit();
}

void CStaticBitmap::SetBitmap(const wxBitmap& bitmap)
{
    m_pBitmapCtrl->SetBitmap(bitmap);
    const wxSize size = SizeOf(bitmap);
    // A picture of the same size keeps the layout and the frame; only the picture window is then
    // repainted.
    if (size != m_size)
    {
        m_size = size;
        Fit();
        Refresh(true);
    }
    m_pBitmapCtrl->Refresh();
}

void CStaticBitmap::Fit()
{
    if (!m_pBitmapCtrl)
        return;
    wxSize size = m_pBitmapCtrl->GetSize();
    if (Has(STYLE_FRAMED))
        size += wxSize(2 * FRAME_WIDTH, 2 * FRAME_WIDTH);
    SetClientSize(size);
    if (Has(STYLE_FRAMED))
        CreateFrameBitmaps();
}

void CStaticBitmap::SetDropTarget(wxDropTarget* target)
{
    // The picture window covers everything inside the frame, so the drop has to be accepted there.
    m_pBitmapCtrl->SetDropTarget(target);
}

// Composes in one buffer what the screen gets from two windows: background, then frame, then the
// picture, which on screen paints itself through BitmapCtrl::OnPaint.
void CStaticBitmap::DoPaint(wxMemoryDC& dc, wxPoint at)
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    wxBitmap buffer(size);
    {
        // The inner scope releases the buffer before it is drawn into dc, since a bitmap still
        // selected in a memory DC must not be used elsewhere.
        wxMemoryDC memory(buffer);
        DrawBackground(memory, nullptr);
        const wxBitmap& frame = GetCurrentFrame();
        if (frame.IsOk())
            memory.DrawBitmap(frame, 0, 0, true);
        const wxBitmap& picture = m_pBitmapCtrl->GetBitmap();
        if (picture.IsOk())
            memory.DrawBitmap(picture, m_pBitmapCtrl->GetPosition(), Has(STYLE_TRANSPARENT));
    }
    dc.DrawBitmap(buffer, at, false);
}

// Works in two passes over the same places: colours first, then the pieces' alpha. The lower and
// right pieces are placed by inner and the corner size, not by the image's own size.
void CStaticBitmap::DrawFrame(wxImage& image, const wxSize& inner, bool highlighted)
{
    if (!image.IsOk())
        return;
    if (!image.HasAlpha())
        image.InitAlpha();
    const FramePieces& all = Pieces();
    const wxImage(&normal)[PIECE_COUNT] = all.pieces[0];
    const wxImage(&piece)[PIECE_COUNT] = all.pieces[highlighted ? 1 : 0];
    // The normal pieces set the measures for both looks, so both sets have to be complete. The
    // tile loops step by the upper piece's width and the left piece's height, and a step of 0
    // would never end.
    if (!AllValid(normal) || !AllValid(piece) || normal[UPPER].GetWidth() <= 0 ||
        normal[LEFT].GetHeight() <= 0)
    {
        DrawPlainFrame(image, inner, highlighted);
        return;
    }

    const int cw = normal[UPPER_LEFT].GetWidth();
    const int ch = normal[UPPER_LEFT].GetHeight();
    const int tw = normal[UPPER].GetWidth();
    const int th = normal[LEFT].GetHeight();
    const int w = inner.x;
    const int h = inner.y;
    const wxRect whole(image.GetSize());
    // With corners of 8 by 8 and an opening of 100 by 80 they start at (0, 0), (108, 0), (0, 88)
    // and (108, 88).
    const wxPoint corners[4] = {{0, 0}, {cw + w, 0}, {0, ch + h}, {cw + w, ch + h}};

    // The colours, opaque: corners whole, edges tiled and cut at the corners.
    for (int c = UPPER_LEFT; c <= LOWER_RIGHT; ++c)
        PasteOpaque(image, piece[c], corners[c].x, corners[c].y, whole);
    // The band between the left and right corners. In an opening 100 wide, tiles 30 wide start at
    // 0, 30, 60 and 90, and this rectangle cuts the last to 10 so that it does not run over the
    // corner.
    const wxRect horizontal(cw, 0, w, h + 2 * ch);
    for (int x = 0; x < w; x += tw)
    {
        PasteOpaque(image, piece[UPPER], cw + x, 0, horizontal);
        PasteOpaque(image, piece[LOWER], cw + x, ch + h, horizontal);
    }
    const wxRect vertical(0, ch, w + 2 * cw, h);
    for (int y = 0; y < h; y += th)
    {
        PasteOpaque(image, piece[LEFT], 0, ch + y, vertical);
        PasteOpaque(image, piece[RIGHT], cw + w, ch + y, vertical);
    }

    // Then the pieces' own transparency at the same places.
    for (int c = UPPER_LEFT; c <= LOWER_RIGHT; ++c)
        ImageFactory::CopyAlpha(image, corners[c].x, corners[c].y, piece[c].GetWidth(), piece[c].GetHeight(),
                                piece[c]);
    const int edgeHeight = normal[UPPER].GetHeight();
    for (int x = 0; x < w; x += tw)
    {
        ImageFactory::CopyAlpha(image, cw + x, 0, std::min(tw, w - x), edgeHeight, piece[UPPER]);
        ImageFactory::CopyAlpha(image, cw + x, ch + h, std::min(tw, w - x), edgeHeight, piece[LOWER]);
    }
    const int edgeWidth = normal[LEFT].GetWidth();
    for (int y = 0; y < h; y += th)
    {
        ImageFactory::CopyAlpha(image, 0, ch + y, edgeWidth, std::min(th, h - y), piece[LEFT]);
        ImageFactory::CopyAlpha(image, cw + w, ch + y, edgeWidth, std::min(th, h - y), piece[RIGHT]);
    }
}

const wxBitmap& CStaticBitmap::GetCurrentFrame() const
{
    // Frame band and picture are separate windows with a flag each: moving from one to the other
    // leaves the first and enters the second, and either flag alone keeps the highlight.
    if (Has(STYLE_CLICKABLE) && (m_bMouseOver || m_bMouseOverBitmap))
        return m_frameOver;
    return m_frame;
}

void CStaticBitmap::OnPaint(wxPaintEvent&)
{
    // Made before any return: on Windows a paint handler that creates no paint DC leaves the area
    // invalid and is called again and again.
    wxPaintDC dc(this);
    // The picture window paints the middle itself.
    wxRegion region(GetUpdateRegion());
    region.Subtract(m_pBitmapCtrl->GetRect());
    if (region.IsEmpty())
        return;
    // The frame bitmap covers the whole control, so the clipping keeps it and the background off
    // the picture window.
    dc.SetDeviceClippingRegion(region);
    DrawBackground(dc, &region);
    const wxBitmap& frame = GetCurrentFrame();
    if (frame.IsOk())
        dc.DrawBitmap(frame, 0, 0, true);
}

void CStaticBitmap::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MOUSEWHEEL || type == wxEVT_LEFT_DOWN)
        event.Skip();
    if (Has(STYLE_CLICKABLE))
    {
        if (type == wxEVT_LEFT_DOWN)
        {
            m_bPressed = true;
            // The capture brings the release here even when the mouse has left the control by
            // then.
            if (!HasCapture())
                CaptureMouse();
        }
        else if (type == wxEVT_LEFT_UP)
        {
            const bool pressed = m_bPressed;
            m_bPressed = false;
            if (pressed && HasCapture())
                ReleaseMouse();
            // A press dragged off the control and released outside gives no click; a release
            // without a press here gives none either.
            if (pressed && wxRect(GetSize()).Contains(event.GetPosition()))
            {
                // Last: a handler may delete this control.
                wxCommandEvent click(wxEVT_BUTTON, CLICK_ID);
                click.SetEventObject(this);
                GetEventHandler()->ProcessEvent(click);
                return;
            }
        }
        else if (m_bMouseOver)
        {
            if (type == wxEVT_LEAVE_WINDOW && !PopupList::IsShown())
            {
                m_bMouseOver = false;
                Refresh(true);
            }
        }
        else if (type == wxEVT_ENTER_WINDOW && !PopupList::IsShown())
        {
            m_bMouseOver = true;
            Refresh(true);
        }
    }
    if (type == wxEVT_ENTER_WINDOW || type == wxEVT_LEAVE_WINDOW)
        event.Skip();
}

void CStaticBitmap::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    // The release will not arrive now, so the press is forgotten; otherwise a later release could
    // count as a click. wxWidgets also requires a window that captures the mouse to handle this
    // event.
    m_bPressed = false;
}

void CStaticBitmap::InitBitmaps()
{
    FramePieces& all = Pieces();
    if (all.loaded)
        return;
    for (int p = 0; p < PIECE_COUNT; ++p)
    {
        const wxString name = PIECE_NAMES[p];
        const wxBitmap normal = ImageFactory::LoadSkin(name);
        const wxBitmap over = ImageFactory::LoadSkin(name + "_over");
        all.pieces[0][p] = normal.IsOk() ? normal.ConvertToImage() : wxImage();
        all.pieces[1][p] = over.IsOk() ? over.ConvertToImage() : wxImage();
    }
    // Set even when pieces were missing: they stay invalid images, are not looked for again, and
    // AllValid makes DrawFrame fall back to the plain frame.
    all.loaded = true;
}

void CStaticBitmap::CreateFrameBitmaps()
{
    m_frame = FrameBitmap(false);
    if (Has(STYLE_CLICKABLE))
        m_frameOver = FrameBitmap(true);
}

wxBitmap CStaticBitmap::FrameBitmap(bool highlighted) const
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return wxNullBitmap;
    std::vector<SharedFrame>& frames = SharedFrames();
    for (const SharedFrame& frame : frames)
    {
        if (frame.outer == size && frame.inner == m_size && frame.highlighted == highlighted)
            return frame.bitmap;
    }
    // Runs only when a new frame is needed. The frame this control is replacing is still held by
    // m_frame or m_frameOver during the call, so its entry can go only at a later miss.
    frames.erase(std::remove_if(frames.begin(), frames.end(),
                                [](const SharedFrame& frame) { return HeldOnlyByCache(frame.bitmap); }),
                 frames.end());
    // Drawn on a transparent picture and made a bitmap once.
    wxImage image(size, true);
    // SetAlpha without data only allocates the plane, so it is zeroed by hand. That makes the
    // opening fully transparent; DrawFrame's own InitAlpha, which would start opaque, is then not
    // used.
    image.SetAlpha();
    std::fill_n(image.GetAlpha(), size.x * size.y, 0);
    DrawFrame(image, m_size, highlighted);
    frames.push_back({size, m_size, highlighted, DisplayBitmap(image)});
    // The copy returned shares the cached data and raises its count, which keeps the entry through
    // later clean-ups for as long as the control holds it.
    return frames.back().bitmap;
}
