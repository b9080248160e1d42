#pragma once

#include "widgets/Button.h"

class NewColorEvent;

// Where a colour picker opens: at its first opening at CColorButton2::FirstPickerPosition, afterwards where
// the user left it, in both cases kept on the screen by CColorButton2::ClampPickerPosition.
class CPickerPlacement
{
public:
    // The position at which a picker of that size opens now.
    wxPoint Place(const wxSize& dialog);
    // Keeps where the user left the picker, for its next opening.
    void Keep(const wxPoint& position) { m_position = position; }

private:
    wxPoint m_position;
    bool m_placed = false;
};

// The small swatch button that shows one colour. A click opens the colour picker with the button's
// colour; when it closes the button takes the chosen colour, or restores the old one, and announces
// the result with a NewColorEvent. With live colour events it also passes on every colour the open
// picker forwards, so the theme follows the colour while the user chooses.
class CColorButton2 : public CButton
{
public:
    // Button flags.
    enum
    {
        LIVE_COLOR_EVENTS = 0x1, // pass on the open picker's colours
        BLACK_HOVER_FRAME = 0x2, // a black frame while the pointer is over the button
    };
    // Milliseconds a colour must rest in the open picker before the picker forwards it.
    static constexpr int PICKER_SEND_DELAY = 10;

    CColorButton2(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long flags);

    // Shows the colour; sends nothing.
    void SetColor(const wxColour& colour);
    const wxColour& GetColor() const { return m_color; }
    long GetButtonFlags() const { return m_buttonFlags; }

    void DoPaint(wxMemoryDC& dc, wxPoint at) override;
    void OnPaint(wxPaintEvent& event) override;

    // Where the picker first opens on a screen: its centre at a third of the screen's width,
    // centred vertically.
    static wxPoint FirstPickerPosition(const wxSize& screen, const wxSize& dialog);
    // A remembered picker position kept on the screen: not past the right edge, not left of or above
    // it. The bottom edge is left as it is.
    static wxPoint ClampPickerPosition(const wxPoint& position, const wxSize& screen, const wxSize& dialog);

protected:
    // The colour inside the button's overlay and the hover frame, over the background already drawn.
    virtual void DrawSwatch(wxDC& dc);

    // The overlays drawn over the colour, shared by every swatch button.
    static wxBitmap& NormalBitmap();
    static wxBitmap& DisabledBitmap();

private:
    void OnClicked(wxCommandEvent& event);
    void OnNewColor(NewColorEvent& event);
    void SendNewColorEvent();
    // Hands the click on to the parent with extra long 1 before the picker opens, 0 after it closed.
    void NotifyParent(const wxCommandEvent& click, long pickerOpen);

    wxColour m_color;
    long m_buttonFlags;

    // Where the picker opens, shared by all swatch buttons.
    static CPickerPlacement s_picker;

    wxDECLARE_EVENT_TABLE();
};
