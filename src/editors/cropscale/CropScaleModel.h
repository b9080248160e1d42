#pragma once

#include "theme/ImportUi.h"

#include <wx/gdicmn.h>
#include <wx/image.h>

// The picture and geometry behind the crop-and-scale tool, without a window: a picture that moves, zooms
// and turns behind a fixed crop rectangle in the middle of the tool's area, which it always covers, and the
// small navigator box that shows where the crop rectangle lies on the picture. All positions are pixels of
// the tool's area, origin top-left. The result is cut from the picture itself, so nothing drawn over the
// picture (the veil, the navigator) can reach it.
class CropScaleModel
{
public:
    // Zooming in stops where the shown picture would hold more pixels than this (scale 1 is always
    // allowed), so that a large photo cannot make the tool allocate without bound.
    static const long MAX_DISPLAY_PIXELS;
    // The navigator box fits into a square of this side.
    static const int NAVIGATOR_SIDE = 100;
    // The navigator box's distance from the right and from the bottom edge of the tool.
    static const int NAVIGATOR_RIGHT_GAP = 10;
    static const int NAVIGATOR_BOTTOM_GAP = 15;

    // A tool of toolSize with a crop rectangle of cropSize centred in it.
    CropScaleModel(wxSize toolSize, wxSize cropSize);

    // Makes the picture the source picture, enlarged once when it does not cover the crop rectangle, and
    // shows it centred at scale 1, unturned. The zoom value does not change.
    void SetPicture(const wxImage& picture);
    bool HasPicture() const { return m_display.IsOk(); }

    // Changes the zoom by step, within the smallest scale that still covers the crop rectangle and scale 2;
    // the picture point under the pointer stays in place, or the one under the tool's centre when the
    // pointer lies to the right of the tool.
    void Zoom(double step, wxPoint pointer);
    // Moves the picture by (dx, dy), never so far that it uncovers the crop rectangle.
    void MoveBitmap(int dx, int dy);
    // Shows the picture at the smallest scale that covers the crop rectangle, centred.
    void FitIn();
    // Undoes the turns, shows the picture at scale 1 and centres it. An enlargement is kept.
    void Reset();
    // Turns the picture a quarter turn, keeping the zoom where the turned picture still covers the crop.
    void Rotate90(bool clockwise);
    // Centres the shown picture in the tool.
    void CenterBitmap();

    // The pixels of the shown picture under the crop rectangle, of exactly the crop size; an invalid image
    // without a picture or when the crop rectangle does not fit into the tool.
    wxImage GetCroppedImage() const;
    // What a replay on the full picture needs: turns, enlargement, zoom, picture and crop positions.
    CCropState GetState() const;

    wxSize GetToolSize() const { return m_toolSize; }
    wxRect GetCropRect() const { return wxRect(m_cropPos, m_cropSize); }
    wxPoint GetPicturePosition() const { return m_picturePos; }
    // The source picture scaled by 1 + zoom, drawn at the picture position.
    const wxImage& GetDisplayImage() const { return m_display; }
    const wxImage& GetSourceImage() const { return m_source; }
    double GetZoom() const { return m_zoom; }
    // Net quarter turns in degrees: -90 per clockwise turn, +90 per counter-clockwise turn, -270 to 270.
    int GetRotationAngle() const { return m_angle; }
    // The factor by which the source picture was enlarged to cover the crop rectangle; 1 when it was not.
    double GetFit() const { return m_fit; }
    // The navigator box, of the picture's proportions, in the tool's bottom-right corner.
    wxRect GetNavigatorBox() const { return wxRect(m_navigatorPos, m_navigatorBoxSize); }
    // The crop rectangle as it lies on the picture, at the navigator's scale.
    wxRect GetNavigatorFrame() const;

private:
    // SetPicture without forgetting the turns and the enlargement: a turned picture is shown through it.
    void ShowSource(const wxImage& picture);
    wxSize SourceSize() const { return m_source.GetSize(); }
    wxPoint ToolCentre() const;
    // The smallest scale at which the source picture covers the crop rectangle.
    double CoveringScale() const;
    // The largest scale zooming in may reach: 2, or less where the shown picture would grow too large.
    double LargestScale() const;
    // Rebuilds the shown picture from the source at scale 1 + zoom.
    void RebuildDisplay();
    void UpdateNavigator();
    void UpdateNavigatorFrame();
    // Keeps the crop rectangle covered by the shown picture.
    void KeepCovered();

    wxSize m_toolSize;
    wxSize m_cropSize;
    wxPoint m_cropPos;
    wxImage m_source;
    wxImage m_display;
    wxPoint m_picturePos;
    double m_zoom = 0.0;
    int m_angle = 0;
    double m_fit = 1.0;
    wxSize m_navigatorBoxSize;
    wxSize m_navigatorFrameSize;
    wxPoint m_navigatorPos;
};
