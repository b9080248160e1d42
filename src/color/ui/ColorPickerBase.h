#pragma once

#include "color/ColorUtil.h"
#include "color/Observable.h"
#include "widgets/Dialog.h"

#include <wx/timer.h>

#include <cstdint>
#include <memory>

class ColorPickerData;
class ColorRangeManager;
class ColorRangeSlider;
class ColorSpinControl;
class NewColorEvent;
class wxNotebook;
class wxBookCtrlEvent;
class wxFlexGridSizer;

// What both colour picker dialogs share: the colour model all their controls edit, keeping the
// controls of the page in view in step with it at idle time, and forwarding the current colour to
// the parent window once it has rested for the send delay. The dialogs lay out their own pages.
class ColorPickerBase : public CDialog, public Observer
{
public:
    static constexpr int DEFAULT_DELAY_BEFORE_SENDING_COLOR_EVENT = 1;

    ~ColorPickerBase() override;

    wxColour GetColor() const;
    wxColour GetOriginalColor() const;
    // Whether changes are forwarded to the parent window; off after construction.
    void EnableSendingColorEvents(bool enable) { m_sendColorEvents = enable; }
    // Milliseconds a change must rest before it is forwarded.
    void SetDelayBeforeSendingColorEvent(int milliseconds) { m_delay = milliseconds; }

    // The channels of the sliders page, in their order there.
    enum Channel
    {
        HUE,
        SATURATION,
        BRIGHTNESS,
        RED,
        GREEN,
        BLUE,
        CHANNEL_COUNT
    };
    // The window id of the sliders page.
    static constexpr int SLIDERS_PAGE = 1;

    ColorPickerData* GetModel() const { return m_pModel.get(); }
    wxNotebook* GetNotebook() const { return m_pNotebook; }
    ColorRangeSlider* GetSlider(Channel channel) const { return m_sliders[channel]; }
    ColorSpinControl* GetSliderPageField(Channel channel) const { return m_sliderFields[channel]; }
    // Brings the controls of the page with that window id up to the current colour.
    virtual void UpdateTab(int page) = 0;

    void Notify(const Observable* source) override;

protected:
    // Background of the notebook and its pages.
    static const wxColour PAGE_COLOR;

    ColorPickerBase(wxWindow* parent, int id, const wxColour& colour, const wxString& title,
                    const wxPoint& pos, const wxSize& size);

    // The sliders page in the notebook, its six sliders and fields and their labels, laid out.
    wxWindow* CreateSlidersPage(ColorUtil::Hsb colour);
    // Shows the colour on the sliders page's controls.
    void UpdateSlidersPage(ColorUtil::Hsb colour);
    // A notebook page with the dialogs' page look.
    wxWindow* CreatePage(int id);
    // A channel field of the size both dialogs use; takes ownership of channel.
    static ColorSpinControl* NewField(wxWindow* page, ColorRangeManager* channel, ColorUtil::Hsb colour);
    // A row of a channel grid: the label right-aligned, slider (when there is one) and field centred.
    static void AddChannelRow(wxFlexGridSizer* grid, wxWindow* label, wxWindow* slider, wxWindow* field);
    // The window id of the notebook's selected page, or -1 without one.
    int GetSelectedPageId() const;
    // Appends the content to the dialog, sizes the dialog to it and makes the OK button its default item, with
    // the focus.
    void FinishLayout(wxSizer* mainColumn, wxWindow* okButton);
    // Idle-time refresh after a change, beyond the page in view; nothing here.
    virtual void OnColorChangedIdle() {}

    wxNotebook* m_pNotebook = nullptr;
    ColorRangeSlider* m_sliders[CHANNEL_COUNT] = {};
    ColorSpinControl* m_sliderFields[CHANNEL_COUNT] = {};

private:
    void OnNewColor(NewColorEvent& event);
    void OnTabChanged(wxBookCtrlEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnCharHook(wxKeyEvent& event);
    // No field under window shows its text selected.
    static void ClearSelections(wxWindow* window);

    bool m_sendColorEvents = false;
    int m_delay = DEFAULT_DELAY_BEFORE_SENDING_COLOR_EVENT;
    bool m_colorChanged = false;
    int64_t m_lastChange = 0; // MonotonicMillis() of the last change
    wxTimer m_sendTimer;
    std::unique_ptr<ColorPickerData> m_pModel;

    wxDECLARE_EVENT_TABLE();
};
