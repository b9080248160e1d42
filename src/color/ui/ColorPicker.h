#pragma once

#include "color/ColorDropTarget.h"
#include "color/ui/ColorPickerBase.h"

#include <wx/panel.h>

class ColorRangeSlider;
class ColorSpinControl;
class ColorWheelControl;
class SavedColorsData;

// The modal dialog in which the user chooses one colour: a wheel page (hue and saturation wheel,
// brightness slider, numbers) and a sliders page (six channels), the current and the opening colour,
// the saved colours, OK and Cancel. ShowModal returns 5100 for OK and 16 for Cancel or close.
class ColorPicker : public ColorPickerBase
{
public:
    // A colour swatch of the dialog: a click makes its colour the current one, a drag carries it away,
    // and the one that accepts drops takes a dropped colour as the current one.
    class ColorSquare : public wxPanel, public ColorDropTargetInterface
    {
    public:
        static const wxColour FRAME_COLOR;
        // The squared distance the pointer must move from the press before a drag starts.
        static constexpr int MOVE_LENGTH_BEFORE_DRAG_AND_DROP = 16;

        ColorSquare(wxWindow* parent, int id, bool acceptsDrops, const wxSize& size,
                    long style = wxTAB_TRAVERSAL);
        ~ColorSquare() override;

        void SetPicker(ColorPicker* picker) { m_pPicker = picker; }
        bool AcceptsFocusFromKeyboard() const override { return false; }
        // A dropped colour becomes the picker's current colour; the point does not matter.
        void SetColor(int x, int y, ColorUtil::Hsb colour) override;

    private:
        void OnMouse(wxMouseEvent& event);
        void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
        void OnPaint(wxPaintEvent& event);
        void OnErase(wxEraseEvent&) {}

        ColorPicker* m_pPicker = nullptr;
        bool m_pressed = false;
        int m_pressX = 0;
        int m_pressY = 0;

        wxDECLARE_EVENT_TABLE();
    };

    // The window id of the wheel page.
    static constexpr int WHEEL_PAGE = 0;

    // size and style are not used: the dialog takes the size its content needs.
    ColorPicker(wxWindow* parent, int id, SavedColorsData* savedColors, const wxColour& colour,
                const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    void UpdateTab(int page) override;

    ColorWheelControl* GetColorWheel() const { return m_pColorWheel; }
    ColorSquare* GetCurrentColorSquare() const { return m_pCurrentColorSquare; }
    ColorSquare* GetOriginalColorSquare() const { return m_pOriginalColorSquare; }
    wxWindow* GetSavedColorsControl() const { return m_pSavedColors; }
    // The wheel page's brightness slider and its hue, saturation and brightness fields.
    ColorRangeSlider* GetBrightnessSlider() const { return m_pBrightnessSlider; }
    ColorSpinControl* GetWheelPageField(int channel) const { return m_wheelFields[channel]; }

private:
    void DoLayout(ColorUtil::Hsb colour, SavedColorsData* savedColors);
    void OnColorChangedIdle() override;

    ColorWheelControl* m_pColorWheel = nullptr;
    ColorRangeSlider* m_pBrightnessSlider = nullptr;
    ColorSpinControl* m_wheelFields[3] = {};
    ColorSquare* m_pCurrentColorSquare = nullptr;
    ColorSquare* m_pOriginalColorSquare = nullptr;
    wxWindow* m_pSavedColors = nullptr;
};
