#pragma once

#include "widgets/PopupPreviewHandlerProxy.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/control.h>

class GuiBackgroundProvider;

// The push button of the skinned set: the background its provider gives, an optional background bitmap, the
// skin image of its state stretched by nine slices, and its label. A left press and a release inside send one
// button-clicked command event.
class GuiButton : public wxControl, public CPopupPreviewHandlerProxy
{
public:
    // States, each with its own skin image and label colour.
    enum
    {
        STATE_NORMAL = 0,
        STATE_DISABLED = 1,
        STATE_OVER = 2,
        STATE_FOCUSED = 3,
        STATE_COUNT = 5
    };
    // Which state images a button has: skin name + "_normal", "_disabled", "_focus", "_over".
    enum
    {
        IMAGE_NORMAL = 0x1,
        IMAGE_DISABLED = 0x2,
        IMAGE_FOCUSED = 0x4,
        IMAGE_OVER = 0x8
    };

    // For creation by class name: builds no window.
    GuiButton() = default;
    GuiButton(wxWindow* parent, int id, const wxString& skinName, GuiBackgroundProvider* provider,
              const wxString& label, const wxString& toolTip, const wxPoint& pos, const wxSize& size,
              long imageFlags);
    ~GuiButton() override;

    // Builds the state images of the flags for the window's size; stores neither the name nor the flags.
    void Initialize(const wxString& skinName, long imageFlags);
    // Changes only the button's own enabled state (the window keeps receiving events); answers it.
    bool Enable(bool enable = true) override;
    bool IsButtonEnabled() const { return m_bEnabled; }
    // Does nothing: the button goes with its parent or when it is deleted.
    bool Destroy() override { return true; }

    int GetState() const { return m_nState; }
    const wxBitmap& GetStateImage(int state) const { return m_stateImages[state]; }

    void SetFontColor(int state, const wxColour& colour);
    // The label colour of the state, or the foreground colour when that state's colour is unset.
    wxColour GetFontColor(int state) const;

    void SetLabelRect(const wxRect& rect) { m_labelRect = rect; }
    void SetLabelRect(int x, int y, int width, int height) { m_labelRect = wxRect(x, y, width, height); }
    const wxRect& GetLabelRect() const { return m_labelRect; }
    void SetHorizontalLabelAlignment(int alignment) { m_nHorizontalAlignment = alignment; }
    int GetHorizontalLabelAlignment() const { return m_nHorizontalAlignment; }
    void SetVerticalLabelAlignment(int alignment) { m_nVerticalAlignment = alignment; }
    int GetVerticalLabelAlignment() const { return m_nVerticalAlignment; }
    // Pixels added to the label's y when it is centred vertically.
    void SetVerticalLabelAlignmentCenter(int offset) { m_nVerticalCenterOffset = offset; }
    wxPoint GetLabelPosition() const { return m_labelRect.GetPosition(); }
    // Where a text of that size is drawn: wxALIGN_LEFT, wxALIGN_RIGHT or wxALIGN_CENTER across,
    // wxALIGN_TOP, wxALIGN_BOTTOM or wxALIGN_CENTER down, in the label rectangle; any other value gives 0.
    wxPoint GetLabelPosition(int textWidth, int textHeight) const;
    // The label rectangle runs from the point to the window's far corner, both included; left aligned.
    void SetLabelPosition(const wxPoint& point);

    // A bitmap drawn under the skin image.
    void SetBackground(const wxBitmap& bitmap) { m_background = bitmap; }
    wxSize GetTextSize() const;
    // Sizes the button to its label (at least 98 wide) and centres the label across.
    void Fit() override;
    // The current size: a button keeps the size it is given.
    wxSize GetMinSize() const override { return GetSize(); }

protected:
    virtual void OnMouseEnter(wxMouseEvent& event);
    virtual void OnMouseLeave(wxMouseEvent& event);
    virtual void OnSetFocus(wxFocusEvent& event);
    virtual void OnKillFocus(wxFocusEvent& event);
    void OnPaint(wxPaintEvent& event);
    // Draws the whole button: background, background bitmap, state image and label.
    void PaintButton(wxDC& dc);

private:
    void OnEraseEvent(wxEraseEvent& event);
    void OnMouseUpEvent(wxMouseEvent& event);
    void OnMouseDownEvent(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnSize(wxSizeEvent& event);
    // Enters a state; a changed state repaints when asked to.
    void SetState(int state, bool repaint);
    void RepaintNow();

    GuiBackgroundProvider* m_pBackgroundProvider = nullptr;
    wxBitmap m_stateImages[STATE_COUNT];
    wxColour m_labelColours[STATE_COUNT];
    int m_nState = STATE_NORMAL;
    bool m_bMouseCaptured = false;
    long m_nImageFlags = 0;
    wxString m_skinName;
    wxRect m_labelRect;
    int m_nHorizontalAlignment = wxALIGN_LEFT;
    int m_nVerticalAlignment = wxALIGN_CENTER;
    bool m_bEnabled = true;
    wxBitmap m_background;
    int m_nVerticalCenterOffset = 0;

    wxDECLARE_DYNAMIC_CLASS(GuiButton);
    wxDECLARE_EVENT_TABLE();
};
