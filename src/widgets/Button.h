#pragma once

#include "foundation/Margins.h"
#include "widgets/PopupPreviewHandlerProxy.h"
#include "widgets/TransparentPanel.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

// The skinned, owner-drawn button: a skin image in up to three states ("_normal", "_over",
// "_disabled" after the skin name) stretched to the button by nine-slice margins, with a label over it.
// A left press (or the double click that stands for the second press of a quick pair) and a release inside
// send one wxEVT_COMMAND_BUTTON_CLICKED, which rises to the parents; so does the space bar while the button
// holds the keyboard focus, which its focus mark shows.
class CButton : public CTransparentPanel, public CPopupPreviewHandlerProxy
{
public:
    enum
    {
        FLAG_DISABLED_IMAGE = 0x1,     // draw "_disabled" while disabled
        FLAG_OVER_IMAGE = 0x2,         // draw "_over" while the mouse is over the button
        FLAG_LEFT_ALIGNED = 0x4,       // the label starts at the left text margin instead of centred
        FLAG_NO_SKIN = 0x8,            // draw no skin image
        FLAG_HOVER_FRAME = 0x10,       // draw "gui_control_frame" over the button while hovered
        FLAG_HOVER_UNDERLINE = 0x20,   // underline the label while hovered
        FLAG_BLACK_FRAME = 0x40,       // with FLAG_HOVER_FRAME: "gui_control_black_frame"
        FLAG_ELLIPSIS = 0x100,         // shorten the label with "..." to a fixed width
        FLAG_KEEP_TEXT_COLOR = 0x200,  // keep the text colour when disabled
        FLAG_GROW_FIXED_WIDTH = 0x400, // Fit widens a fixed width to the label
        IMAGE_FLAGS = FLAG_DISABLED_IMAGE | FLAG_OVER_IMAGE | FLAG_NO_SKIN,
    };

    // The text margins every button starts with: {left, top, right, bottom}.
    static const VK::Rect TEXT_MARGINS;

    CButton(wxWindow* parent, int id, const wxString& label, const wxString& skinName,
            const VK::Rect& margins, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long flags = 0);
    ~CButton() override;

    void DoPaint(wxMemoryDC& dc, wxPoint at) override;
    virtual bool Disable();
    virtual void SetDisabledTextColor(const wxColour& colour);
    using CTransparentPanel::SetToolTip;
    virtual void SetToolTip(const wxString& tip);
    virtual void SetMouseOverTextColor(const wxColour& colour);
    // Sets each margin that is not -1, then fits and repaints.
    virtual void SetTextMargins(const VK::Rect& margins);
    virtual void SetFlags(long flags);
    // The size the button keeps when its label changes; -1 in a dimension lets Fit compute it.
    virtual void SetDefaultSize(const wxSize& size);
    // The label's text extent.
    virtual wxSize GetTextRectSize() const;
    virtual void DrawButtonBitmap(wxDC& dc);
    virtual void DrawButtonText(wxDC& dc);
    virtual void DrawButtonFrame(wxDC& dc);
    virtual void DrawButtonExtra(wxDC& dc);
    virtual void OnMouse(wxMouseEvent& event);
    virtual void OnPaint(wxPaintEvent& event);

    bool Enable(bool enable = true) override;
    bool SetForegroundColour(const wxColour& colour) override;
    bool SetFont(const wxFont& font) override;
    void SetLabel(const wxString& label) override;
    wxString GetLabel() const override { return m_label; }
    // Sizes the client area to the label plus the text margins in each dimension without a default size.
    void Fit() override;

    // Replaces the skin and its margins and only the image bits (1, 2, 8) of the flags.
    void SetBitmap(const wxString& skinName, const VK::Rect& margins, long flags);
    // The button shows the focus mark while it holds the focus, and while marked: a list marks the row
    // its keys act on.
    void SetFocusMarked(bool marked);

    long GetFlags() const { return m_nFlags; }
    const wxString& GetSkinName() const { return m_skinName; }
    const VK::Rect& GetSkinMargins() const { return m_margins; }
    // The label as drawn (shortened with FLAG_ELLIPSIS).
    const wxString& GetDisplayLabel() const { return m_displayLabel; }
    bool IsPressed() const { return m_bPressed; }
    bool IsMouseOver() const { return m_bMouseOver; }
    // The label colour in the current state.
    wxColour GetTextColour() const;

protected:
    wxSize DoGetBestClientSize() const override;
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void SetMouseOver(bool over);

    bool m_bPressed = false;
    bool m_bMouseOver = false;

private:
    enum SkinState
    {
        STATE_NORMAL,
        STATE_OVER,
        STATE_DISABLED,
        STATE_COUNT
    };

    void DrawButton(wxDC& dc);
    void DrawFallbackSkin(wxDC& dc) const;
    // Sends the click, last: a handler may delete this button.
    void SendClick();
    wxBitmap GetStretchedSkin(SkinState state);
    void UpdateDisplayLabel();
    void UpdateTracking();
    wxColour GetDisabledTextColour() const;
    wxSize ComputeClientSize() const;

    wxString m_label;
    wxString m_displayLabel;
    wxString m_skinName;
    VK::Rect m_margins;
    VK::Rect m_textMargins;
    long m_nFlags;
    wxSize m_defaultSize;
    wxColour m_textColour;
    wxColour m_disabledTextColour;  // unset: halfway between the text and the background colour
    wxColour m_mouseOverTextColour; // unset: the text colour
    bool m_bTrackMouse = false;
    bool m_bFocusMarked = false;

    bool m_bSkinLoaded = false;
    wxBitmap m_skinSources[STATE_COUNT];
    wxBitmap m_skinImages[STATE_COUNT]; // stretched to m_skinImageSize
    wxSize m_skinImageSize;

    wxDECLARE_EVENT_TABLE();
};
