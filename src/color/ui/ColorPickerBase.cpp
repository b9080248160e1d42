#include "color/ui/ColorPickerBase.h"

#include "color/ColorPickerData.h"
#include "color/ColorRangeManager.h"
#include "color/NewColorEvent.h"
#include "color/ui/ColorRangeSlider.h"
#include "color/ui/ColorSpinControl.h"
#include "foundation/Texts.h"
#include "widgets/Clock.h"
#include "widgets/DialogButton.h"

#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const wxColour ColorPickerBase::PAGE_COLOR(225, 225, 225);

wxBEGIN_EVENT_TABLE(ColorPickerBase, CDialog)
    EVT_NEW_COLOR(wxID_ANY, ColorPickerBase::OnNewColor)
    EVT_NOTEBOOK_PAGE_CHANGED(wxID_ANY, ColorPickerBase::OnTabChanged)
    EVT_IDLE(ColorPickerBase::OnIdle)
    EVT_TIMER(wxID_ANY, ColorPickerBase::OnTimer)
wxEND_EVENT_TABLE()

ColorPickerBase::ColorPickerBase(wxWindow* parent, int id, const wxColour& colour, const wxString& title,
                                 const wxPoint& pos, const wxSize& size)
    : CDialog(parent, id, title, pos, size, CDialog::STYLE_CLOSE_BUTTON), m_sendTimer(this, wxID_ANY),
      m_pModel(std::make_unique<ColorPickerData>(ColorUtil::wxColourToHsb(colour)))
{
    // Colour events the dialog does not take travel on to the window that opened it.
    SetExtraStyle(GetExtraStyle() & ~wxWS_EX_BLOCK_EVENTS);
    m_pModel->AddObserver(this);
    Bind(wxEVT_CHAR_HOOK, &ColorPickerBase::OnCharHook, this);
}

ColorPickerBase::~ColorPickerBase()
{
    m_sendTimer.Stop();
    m_pModel->RemoveObserver(this);
}

wxColour ColorPickerBase::GetColor() const
{
    return ColorUtil::HsbToWxColour(m_pModel->GetCurrentColor());
}

wxColour ColorPickerBase::GetOriginalColor() const
{
    return ColorUtil::HsbToWxColour(m_pModel->GetOriginalColor());
}

void ColorPickerBase::Notify(const Observable*)
{
    m_colorChanged = true;
    // Restarting the countdown folds a burst of changes into one forwarded colour.
    m_lastChange = MonotonicMillis();
    if (m_sendColorEvents)
        m_sendTimer.StartOnce(m_delay);
}

int ColorPickerBase::GetSelectedPageId() const
{
    wxWindow* page = m_pNotebook ? m_pNotebook->GetCurrentPage() : nullptr;
    return page ? page->GetId() : wxID_NONE;
}

void ColorPickerBase::FinishLayout(wxSizer* mainColumn, wxWindow* okButton)
{
    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    outer->Add(10, 10);
    outer->Add(mainColumn);
    outer->Add(10, 10);
    m_pSizer->Add(outer);
    m_pPanel->Layout();
    Fit();
    // The keyboard starts at the top, on the tabs, and Tab runs down to OK and Cancel; Return means OK
    // wherever the keyboard is (OnCharHook). The dialog takes the keyboard with it when it shows
    // (CDialog::OnShow).
    SetDefaultItem(okButton);
    SetInitialFocus(m_pNotebook);
    m_pNotebook->SetFocus();
    // The desktop selected the first field's text as its page came into the notebook; the focus is not there.
    ClearSelections(this);
}

void ColorPickerBase::ClearSelections(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* field = dynamic_cast<ColorSpinControl*>(child))
            field->GetField()->SelectNone();
        else
            ClearSelections(child);
    }
}

void ColorPickerBase::OnCharHook(wxKeyEvent& event)
{
    // Return means OK wherever the keyboard is (the tabs, a field), but on Cancel, which it presses as the
    // dialog base has it.
    const int key = event.GetKeyCode();
    wxWindow* focus = wxWindow::FindFocus();
    wxWindow* ok = GetDefaultItem();
    const bool onOtherButton = dynamic_cast<CDialogButton*>(focus) && focus != ok;
    if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) || event.GetModifiers() != wxMOD_NONE || onOtherButton ||
        !ok || !ok->IsEnabled())
    {
        event.Skip();
        return;
    }
    Click(*ok);
}

void ColorPickerBase::OnNewColor(NewColorEvent& event)
{
    // The dialog's own forwarded colour goes on to the parent; the children's stop here.
    if (event.GetId() == GetId())
    {
        event.Skip();
        return;
    }
    m_pModel->SetCurrentColor(event.GetColor());
}

void ColorPickerBase::OnTabChanged(wxBookCtrlEvent& event)
{
    const int selection = event.GetSelection();
    if (event.GetEventObject() != m_pNotebook || selection < 0 ||
        selection >= static_cast<int>(m_pNotebook->GetPageCount()))
        return;
    UpdateTab(m_pNotebook->GetPage(selection)->GetId());
}

// Many changes between two idle times cost one refresh of the page in view.
void ColorPickerBase::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_colorChanged)
        return;
    m_colorChanged = false;
    UpdateTab(GetSelectedPageId());
    OnColorChangedIdle();
}

void ColorPickerBase::OnTimer(wxTimerEvent&)
{
    // The colour is forwarded once it has rested for the whole delay by the program's clock.
    const int64_t rested = MonotonicMillis() - m_lastChange;
    if (rested < m_delay)
    {
        m_sendTimer.StartOnce(static_cast<int>(m_delay - rested));
        return;
    }
    NewColorEvent notice(EVT_COMMAND_NEW_COLOR, GetId(), m_pModel->GetCurrentColor());
    notice.SetEventObject(this);
    GetEventHandler()->ProcessEvent(notice);
}

wxWindow* ColorPickerBase::CreatePage(int id)
{
    auto* page =
        new wxPanel(m_pNotebook, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    page->SetBackgroundColour(PAGE_COLOR);
    page->ClearBackground();
    return page;
}

wxWindow* ColorPickerBase::CreateSlidersPage(ColorUtil::Hsb colour)
{
    wxWindow* page = CreatePage(SLIDERS_PAGE);
    const wxSize sliderSize(218, 16);
    m_sliders[HUE] = new ColorRangeSlider(page, wxID_ANY, new HueColorRangeManager, colour, sliderSize);
    m_sliders[SATURATION] =
        new ColorRangeSlider(page, wxID_ANY, new SaturationColorRangeManager, colour, sliderSize);
    m_sliders[BRIGHTNESS] =
        new ColorRangeSlider(page, wxID_ANY, new BrightnessColorRangeManager, colour, sliderSize);
    m_sliders[RED] = new ColorRangeSlider(page, wxID_ANY, new RedColorRangeManager, colour, sliderSize);
    m_sliders[GREEN] = new ColorRangeSlider(page, wxID_ANY, new GreenColorRangeManager, colour, sliderSize);
    m_sliders[BLUE] = new ColorRangeSlider(page, wxID_ANY, new BlueColorRangeManager, colour, sliderSize);
    m_sliderFields[HUE] = NewField(page, new HueColorRangeManager, colour);
    m_sliderFields[SATURATION] = NewField(page, new SaturationColorRangeManager, colour);
    m_sliderFields[BRIGHTNESS] = NewField(page, new BrightnessColorRangeManager, colour);
    m_sliderFields[RED] = NewField(page, new RedColorRangeManager, colour);
    m_sliderFields[GREEN] = NewField(page, new GreenColorRangeManager, colour);
    m_sliderFields[BLUE] = NewField(page, new BlueColorRangeManager, colour);

    static const unsigned long LABELS[CHANNEL_COUNT] = {703, 704, 705, 706, 707, 708};
    auto* grid = new wxFlexGridSizer(7, 3, 5, 5);
    for (int channel = HUE; channel < CHANNEL_COUNT; ++channel)
    {
        // An empty row parts the HSB channels from the RGB ones.
        if (channel == RED)
        {
            for (int i = 0; i < 3; ++i)
                grid->Add(0, 0);
        }
        AddChannelRow(grid, new wxStaticText(page, wxID_ANY, GetTextString(LABELS[channel])),
                      m_sliders[channel], m_sliderFields[channel]);
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(10, 10);
    column->Add(grid);
    column->Add(10, 10);
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    box->Add(10, 10);
    box->Add(column, 0, wxALIGN_CENTER);
    box->Add(10, 10);
    page->SetSizerAndFit(box);
    return page;
}

void ColorPickerBase::UpdateSlidersPage(ColorUtil::Hsb colour)
{
    for (ColorRangeSlider* slider : m_sliders)
        slider->Update(colour);
    for (ColorSpinControl* field : m_sliderFields)
        field->Update(colour);
}

ColorSpinControl* ColorPickerBase::NewField(wxWindow* page, ColorRangeManager* channel, ColorUtil::Hsb colour)
{
    return new ColorSpinControl(
        page, wxID_ANY, channel, colour,
        wxSize(ColorSpinControl::DEFAULT_SPIN_CONTROL_WIDTH, ColorSpinControl::DEFAULT_SPIN_CONTROL_HEIGHT),
        wxDefaultPosition, wxSP_ARROW_KEYS);
}

void ColorPickerBase::AddChannelRow(wxFlexGridSizer* grid, wxWindow* label, wxWindow* slider, wxWindow* field)
{
    grid->Add(label, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
    if (slider)
        grid->Add(slider, 0, wxALIGN_CENTER);
    grid->Add(field, 0, wxALIGN_CENTER);
}
