#pragma once

#include "editors/cropscale/CropScaleModel.h"

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/panel.h>

class wxDC;

// The picture area of the crop-and-scale dialog: the picture behind a fixed crop rectangle of the size a
// theme property needs, under a dark veil with a window over the crop rectangle, and a navigator box in the
// bottom-right corner. The user drags the picture, zooms it with the wheel and, through the dialog's buttons,
// zooms, moves, turns, resets and fits it. The geometry lives in CropScaleModel; this window draws it and
// turns pointer and keys into its operations.
class CropScaleTool : public wxPanel
{
public:
    // The green behind the picture, seen only where the picture does not reach.
    static const wxColour BACKGROUND_COLOR;

    // A tool of size with a crop rectangle of cropSize, which must fit inside it; takes the keyboard focus.
    CropScaleTool(wxWindow* parent, const wxSize& size, const wxSize& cropSize);

    void SetBitmap(const wxBitmap& picture);
    void SetImage(const wxImage& picture);
    // The picture under the crop rectangle, of exactly the crop size; a null bitmap before a picture is set.
    wxBitmap GetCroppedBitmap() const;
    wxImage GetCroppedImage() const { return m_model.GetCroppedImage(); }
    CCropState GetCropState() const { return m_model.GetState(); }

    void Reset();
    void FitIn();
    // Zooms about the point under the pointer (the centre when the pointer is right of the tool).
    void Zoom(double step, bool repaint);
    void MoveBitmap(int dx, int dy);
    void Rotate90(bool clockwise);
    void CenterBitmap() { m_model.CenterBitmap(); }

    const CropScaleModel& GetModel() const { return m_model; }
    // Draws what the tool shows into any device context: the canvas of the paint event.
    void DrawCanvas(wxDC& dc) const;

private:
    void BuildOverlay();
    void LoadCursors();
    void Repaint();
    void EndDrag();

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKey(wxKeyEvent& event);

    CropScaleModel m_model;
    // The dark veil with its white frame around a fully transparent window over the crop rectangle.
    wxBitmap m_overlay;
    wxCursor m_openHand;
    wxCursor m_closedHand;
    // Screen position of the pointer at the last drag step; (-1, -1) while no drag runs.
    wxPoint m_lastPointer{-1, -1};

    wxDECLARE_EVENT_TABLE();
};
