#pragma once

#include "widgets/BackgroundPanel.h"

#include <wx/dialog.h>

// The online service's confirmation dialog: a borderless window with rounded corners on the skin
// "vorn_dialog", moved by dragging its background; every button on it ends it with the button's own id.
class CVornDialog : public wxDialog
{
public:
    // The background that covers the dialog and holds its controls; dragging it moves the dialog.
    class Panel : public CBackgroundPanel
    {
    public:
        Panel(wxWindow* parent, const wxPoint& pos, const wxSize& size);

        void OnPaint(wxPaintEvent& event);
        void OnEraseBackground(wxEraseEvent& event);
        void OnLeftDown(wxMouseEvent& event);
        void OnLeftUp(wxMouseEvent& event);
        void OnMotion(wxMouseEvent& event);
        void OnCaptureLost(wxMouseCaptureLostEvent& event);

        wxPoint _dragOrigin{-1, -1}; // screen position at the last step of a drag

    private:
        wxDECLARE_EVENT_TABLE();
    };

    CVornDialog(wxWindow* parent, const wxPoint& pos, const wxSize& size);

    // Shapes the window to the non-black area of "vorn_dialog_mask" stretched to its size.
    void TrimCorners();
    // The shape TrimCorners gives a window of that size.
    static wxRegion GetCornerRegion(const wxSize& size);

    void OnSize(wxSizeEvent& event);
    void OnButton(wxCommandEvent& event);
    // Escape presses the dialog's "no" (wxID_CANCEL) when it has one.
    void OnCharHook(wxKeyEvent& event);

    Panel* _panel;

private:
    wxDECLARE_EVENT_TABLE();
};

// Asks before a resource is removed from the user's account: "Yes, remove >" ends it with wxID_OK (5100),
// "Oops, no >" with wxID_CANCEL (5101).
class CVornDeleteDialog : public CVornDialog
{
public:
    static const wxSize SIZE;

    // kind: the resource kind as a plural noun ("images", "themes", "sounds").
    explicit CVornDeleteDialog(const wxString& kind);
};
