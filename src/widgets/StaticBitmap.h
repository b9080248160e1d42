#pragma once

#include "widgets/PopupPreviewHandlerProxy.h"
#include "widgets/TransparentPanel.h"

#include <wx/bitmap.h>

class wxDropTarget;

// The picture control: one bitmap, optionally inside a skinned frame FRAME_WIDTH pixels wide that lights
// up while the mouse is over it, and optionally clickable like a button (wxEVT_COMMAND_BUTTON_CLICKED
// with id CLICK_ID). The picture itself is shown by a child window, which carries the hover preview of
// the property the picture shows and hands every other mouse event to the control, so a click on the
// picture and a click on the frame behave alike.
class CStaticBitmap : public CTransparentPanel
{
public:
    enum
    {
        STYLE_FRAMED = 0x1,      // the picture sits inside the frame
        STYLE_TRANSPARENT = 0x2, // the picture is drawn through its mask
        STYLE_CLICKABLE = 0x4,   // the frame lights up under the mouse and a click sends CLICK_ID
    };

    static constexpr int FRAME_WIDTH = 9;
    static constexpr int CLICK_ID = 122;

    // Shows the picture; the owner assigns a hover handler to it through its proxy.
    class BitmapCtrl : public wxWindow, public CPopupPreviewHandlerProxy
    {
    public:
        // mouseOver: the owner's flag for the mouse being over the picture, or null.
        BitmapCtrl(wxWindow* parent, int id, const wxBitmap& bitmap, const wxPoint& pos, const wxSize& size,
                   bool transparent, bool* mouseOver);

        // Shows the bitmap and takes its size, keeping the position.
        void SetBitmap(const wxBitmap& bitmap);
        const wxBitmap& GetBitmap() const { return m_bitmap; }

    protected:
        void OnPaint(wxPaintEvent& event);
        void OnEraseBackground(wxEraseEvent&) {}
        void OnMouseEnter(wxMouseEvent& event);
        void OnMouseExit(wxMouseEvent& event);
        // Every other mouse event goes on to the owner, in this window's coordinates.
        void OnOtherMouse(wxMouseEvent& event);

    private:
        void SetMouseOver(bool over);

        wxBitmap m_bitmap;
        bool m_bTransparent;
        bool* m_pMouseOver;

        wxDECLARE_EVENT_TABLE();
    };

    CStaticBitmap(wxWindow* parent, int id, const wxBitmap& bitmap, const wxPoint& pos, const wxSize& size,
                  long style);
    // The same with the named skin image as the picture.
    CStaticBitmap(wxWindow* parent, int id, const wxString& skinName, const wxPoint& pos, const wxSize& size,
                  long style);

    // Makes the picture window for the bitmap and sizes the control to it.
    void Create(const wxBitmap& bitmap);
    // Replaces the picture; a picture of another size refits the control and rebuilds its frames.
    void SetBitmap(const wxBitmap& bitmap);
    // The control's size becomes the picture's, plus the frame on each side when framed.
    void Fit() override;
    // Drops land on the picture, which covers the control's middle.
    void SetDropTarget(wxDropTarget* target) override;
    void DoPaint(wxMemoryDC& dc, wxPoint at) override;

    // Draws the frame for a picture of inner size into image (transparent, of the control's size), from
    // the highlighted pieces or the normal ones.
    static void DrawFrame(wxImage& image, const wxSize& inner, bool highlighted);

    BitmapCtrl* GetBitmapCtrl() const { return m_pBitmapCtrl; }
    const wxBitmap& GetFrame() const { return m_frame; }
    const wxBitmap& GetFrameOver() const { return m_frameOver; }
    bool IsMouseOver() const { return m_bMouseOver; }
    bool IsMouseOverBitmap() const { return m_bMouseOverBitmap; }
    bool IsPressed() const { return m_bPressed; }
    // The frame as it is drawn now: highlighted while the mouse is over a clickable control.
    const wxBitmap& GetCurrentFrame() const;

protected:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);

private:
    static void InitBitmaps();
    void CreateFrameBitmaps();
    wxBitmap FrameBitmap(bool highlighted) const;
    bool Has(long style) const { return (m_style & style) != 0; }

    BitmapCtrl* m_pBitmapCtrl = nullptr;
    wxSize m_size = wxDefaultSize;
    long m_style;
    bool m_bPressed = false;
    bool m_bMouseOver = false;
    bool m_bMouseOverBitmap = false;
    wxBitmap m_frame;
    wxBitmap m_frameOver;

    wxDECLARE_EVENT_TABLE();
};
