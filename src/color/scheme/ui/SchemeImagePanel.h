#pragma once

#include "color/scheme/ui/ColorSchemePanel2.h"
#include "widgets/TransparentPanel.h"

#include <wx/timer.h>

// The picture from which the tab derives its base colours in picture mode, at the size of the phone's
// screen, with the four pick points that a colour mood places on it. The user hovers and drags the
// points; hovering is told with SIGNAL_MOUSE_OVER and SIGNAL_MOUSE_OUT, and a drag asks the tab to read
// the colours again (SIGNAL_UPDATE_COLORS) once a 1 ms timer after the last step has fired.
class CColorSchemePanel2::ImagePanel : public CTransparentPanel
{
public:
    static constexpr int POINT_COUNT = 4;

    ImagePanel(wxWindow* parent, wxPoint pos, wxSize size, wxSize screenSize);

    // The picture, centre-cropped to the panel and never scaled; a null picture stands for the
    // default one. The points stay where they are.
    void SetBitmap(const wxBitmap& picture);
    // The colour of the one pixel under each point.
    void GetColors(wxColour* colors) const;
    void DoPaint(wxMemoryDC& dc, wxPoint at) override;
    // Draws the picture and the point markers at the origin of dc.
    void Draw(wxDC& dc) const;

    // The default picture for a screen size: the registered one of that size, else the 240 x 320 one.
    static wxString DefaultPictureName(const wxSize& screenSize);
    // The picture file type of an extension, compared exactly; wxBITMAP_TYPE_INVALID for any other.
    static wxBitmapType PictureType(const wxString& extension);

    wxBitmap m_defaultBitmap;
    wxBitmap m_bitmap;
    wxPoint m_points[POINT_COUNT];
    int m_hoverIndex = -1;
    int m_highlightIndex = -1;
    bool m_isHovering = false;
    bool m_isLeftDown = false;

private:
    // The first point within 5 pixels of p, -1 for none.
    int HitTest(const wxPoint& p) const;

    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLoad(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);

    wxTimer m_timer;

    wxDECLARE_EVENT_TABLE();
};
