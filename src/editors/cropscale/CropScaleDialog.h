#pragma once

#include "theme/ImportUi.h"
#include "widgets/BackgroundPanel.h"

#include <wx/dialog.h>

class CButton;
class CPushButton;
class CStaticText;
class CropScaleTool;

// The modal window in which the user fits an imported picture to the exact size a theme property needs:
// the crop-and-scale tool framed by buttons to zoom, move, turn, reset and fit, and OK and Cancel. It has
// no title bar or border: a rounded rectangle with a blurred, green-tinted background.
// Ends its modal run with wxOK (4) when accepted and wxCANCEL (16) when cancelled.
class CropScaleDialog : public wxDialog
{
public:
    static const wxSize DIALOG_SIZE;
    // The tool's size: the largest crop rectangle the dialog can show.
    static const wxSize TOOL_SIZE;

    // The background panel, parent of every control; it hands keys on to the dialog.
    class Panel : public CBackgroundPanel
    {
    public:
        Panel(CropScaleDialog* dialog, const wxBitmap& background);

    private:
        void OnPaint(wxPaintEvent& event);
        void OnEraseBackground(wxEraseEvent& event);
        void OnKey(wxKeyEvent& event);

        wxDECLARE_EVENT_TABLE();
    };

    // Shows picture under a crop rectangle of cropSize, centred on the display in front of parent, and
    // waits for the user. True when the user accepts: cropped then holds the picture under the rectangle,
    // of exactly cropSize, and state the tool's final state. False when the user cancels, and for an
    // invalid picture or a crop size that does not fit into the tool (nothing is shown then).
    static bool Crop(wxWindow* parent, const wxImage& picture, const wxSize& cropSize, wxImage& cropped,
                     CCropState& state);
    // Whether the dialog can show a crop rectangle of that size.
    static bool FitsTool(const wxSize& cropSize);

    // size is the crop rectangle's size and must fit into TOOL_SIZE; the default position centres the
    // dialog on the display, any other is taken relative to the parent's position.
    CropScaleDialog(wxWindow* parent, const wxPoint& pos, const wxSize& size);

    void SetBitmap(const wxBitmap& bitmap);
    // The picture under the crop rectangle, of exactly the crop size; meaningful after an accepted run.
    wxBitmap GetCroppedBitmap() const;
    CropScaleTool* GetTool() const { return m_pTool; }

private:
    // The blurred, tinted backdrop with the separator lines drawn in.
    static wxBitmap MakeBackground();
    CButton* CreateButton(int id, const wxString& imageName, const wxSize& size);
    CPushButton* CreatePushButton(int id, const wxString& imageName, const wxSize& size);
    CStaticText* CreateLabel(unsigned long textId);
    void DoLayout();
    void EndWith(int result);

    void OnClose(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnLeft(wxCommandEvent& event);
    void OnRight(wxCommandEvent& event);
    void OnUp(wxCommandEvent& event);
    void OnDown(wxCommandEvent& event);
    void OnZoomIn(wxCommandEvent& event);
    void OnZoomOut(wxCommandEvent& event);
    void OnReset(wxCommandEvent& event);
    void OnFitIn(wxCommandEvent& event);
    void OnRotateClockwise(wxCommandEvent& event);
    void OnRotateCounterClockwise(wxCommandEvent& event);
    void OnKey(wxKeyEvent& event);

    Panel* m_pPanel;
    CropScaleTool* m_pTool;
    CButton* m_pOk;
    CButton* m_pCancel;
    CButton* m_pReset;
    CButton* m_pFitIn;
    CPushButton* m_pZoomIn;
    CPushButton* m_pZoomOut;
    CPushButton* m_pLeft;
    CPushButton* m_pRight;
    CPushButton* m_pUp;
    CPushButton* m_pDown;
    CButton* m_pRotateClockwise;
    CButton* m_pRotateCounterClockwise;
    CStaticText* m_pZoomLabel;
    CStaticText* m_pMoveLabel;
    CStaticText* m_pRotateLabel;
    wxBitmap m_background;

    wxDECLARE_EVENT_TABLE();
};
