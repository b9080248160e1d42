#pragma once

#include "foundation/Margins.h"
#include "widgets/BackgroundSource.h"

#include <wx/containr.h>
#include <wx/dialog.h>

class CButton;
class wxBoxSizer;

// The skinned dialog: borderless, with a title bar of its own that shows the title and drags the
// dialog, optionally a close button (id 5101, ending a modal run with 16) and rounded corners.
// Content goes on the inner panel m_pPanel, appended to its sizer m_pSizer; then lay the sizer out
// and apply its size hints to the dialog.
class CDialog : public wxDialog
{
public:
    enum
    {
        STYLE_CLOSE_BUTTON = 0x2, // a close button at the right end of the title bar
        STYLE_PLAIN = 0x4,        // square corners; otherwise the corners are rounded
        STYLE_STAY_ON_TOP = 0x8000,
    };
    // Height of the title bar.
    static constexpr int TITLE_BAR_HEIGHT = 42;
    // The corners trimmed off a shaped dialog.
    static const wxSize CORNER_SIZE;
    // The dialog's skin; while it is missing a plain title bar and body are drawn.
    static const wxString SKIN_NAME;
    static const VK::Rect SKIN_MARGINS;
    // The title's colour, on the skin's title band.
    static const wxColour TITLE_TEXT_COLOUR;

    // The inner panel: the parent of every content window. It draws the dialog's skin and drags the
    // dialog when pressed outside its children; Tab moves the focus among its windows.
    class Panel : public wxNavigationEnabled<wxWindow>, public CBackgroundSource
    {
    public:
        explicit Panel(CDialog* dialog);
        ~Panel() override;
        wxBitmap GetBackgroundBitmap() override;
        // Draws the dialog's skin, or the plain look while the skin is missing.
        void DrawSkin(wxDC& dc);

        void OnPaint(wxPaintEvent& event);
        void OnEraseBackground(wxEraseEvent&) {}
        void OnLeftDown(wxMouseEvent& event);
        void OnLeftUp(wxMouseEvent& event);
        void OnMotion(wxMouseEvent& event);
        void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);

    private:
        wxBitmap m_skin;
        bool m_bSkinLoaded = false;
        wxBitmap m_background;
        wxPoint m_dragFrom; // screen position of the pointer at the last drag step
        bool m_bDragging = false;

        wxDECLARE_EVENT_TABLE();
    };

    CDialog(wxWindow* parent, int id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long style = 0);

    void SetTitle(const wxString& title) override;
    wxString GetTitle() const override;
    // The title label, which a dialog may move, measure and restyle.
    wxWindow* GetTitleLabel() const { return m_pTitle; }
    CButton* GetCloseButton() const { return m_pCloseButton; }
    // The control that takes the keyboard as the dialog shows, in place of its default item: the first of a
    // dialog whose Tab stops run from the top down to its buttons.
    void SetInitialFocus(wxWindow* control) { m_pInitialFocus = control; }
    Panel* GetPanel() const { return m_pPanel; }
    void Fit() override;

    // The outline of a dialog of that size with its corners trimmed by CORNER_SIZE.
    static wxRegion MakeRoundedShape(const wxSize& size);
    // Escape (or Control with ".") clicks the dialog's window of its escape id (wxID_CANCEL unless the
    // dialog named another with SetEscapeId) when that window is shown and enabled, as the pointer would;
    // answers whether it did. The dialogs' skinned buttons are no toolkit buttons, which the toolkit's own
    // Escape handling looks for.
    static bool ClickEscapeWindow(wxDialog& dialog, const wxKeyEvent& event);
    // Return (or Enter) clicks the skinned button of the dialog that holds the focus, as Space does, or the
    // dialog's default button when a check box or a one-line field holds it; answers whether it did.
    static bool ClickFocusedButton(wxDialog& dialog, const wxKeyEvent& event);
    // Sends the button's click, as the pointer would.
    static void Click(wxWindow& button);

protected:
    void OnSize(wxSizeEvent& event);
    void OnClose(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    // A dialog that shows takes the keyboard from the window behind it: it comes to the front and, unless a
    // control of its own has the focus already, its initial focus or else its default item gets it.
    void OnShow(wxShowEvent& event);

    Panel* m_pPanel;
    wxBoxSizer* m_pSizer;
    wxWindow* m_pTitle;
    CButton* m_pCloseButton = nullptr;
    wxWindow* m_pInitialFocus = nullptr;
    long m_nStyle;

private:
    wxDECLARE_CLASS(CDialog);
    wxDECLARE_EVENT_TABLE();
};
