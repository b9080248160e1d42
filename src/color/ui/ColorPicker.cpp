/*
 * Lays out the two-page colour dialog and keeps the wheel page and the current swatch in step with
 * the colour model. DoLayout builds the controls from the opening colour. Later, a colour event
 * from a control reaches the base class, which sets the model; at idle time the base calls
 * UpdateTab for the selected page, then OnColorChangedIdle for the swatch. The page out of view is
 * left stale until its tab is selected, when UpdateTab runs for it.
 */
#include "color/ui/ColorPicker.h"

#include "color/ColorPickerData.h"
#include "color/ColorRangeManager.h"
#include "color/ui/ColorRangeSlider.h"
#include "color/ui/ColorSpinControl.h"
#include "color/ui/ColorWheelControl.h"
#include "color/ui/SavedColorsControl.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "widgets/DialogButton.h"

#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
// A starting size: FinishLayout fits the dialog to its content afterwards.
const wxSize DIALOG_SIZE(347, 483);
const wxSize WHEEL_SIZE(188, 188);
// Taller than wide, which makes ColorRangeSlider choose its vertical form; the height matches the
// wheel beside it.
const wxSize BRIGHTNESS_SLIDER_SIZE(16, 188);
const wxSize SQUARE_SIZE(160, 19);
const wxSize DIALOG_BUTTON_SIZE(70, 20);
const int SAVED_COLOR_COLUMNS = 18;
const int SAVED_COLOR_ROWS = 3;
const wxSize SAVED_COLOR_SQUARE_SIZE(19, 19);
} // namespace

ColorPicker::ColorPicker(wxWindow* parent, int id, SavedColorsData* savedColors, const wxColour& colour,
                         const wxString& title, const wxPoint& pos, const wxSize&, long)
    : ColorPickerBase(parent, id, colour, title, pos, DIALOG_SIZE)
{
    // The base class made its model from the same conversion of this colour, so controls and model
    // start out equal.
    DoLayout(ColorUtil::wxColourToHsb(colour), savedColors);
}

void ColorPicker::DoLayout(ColorUtil::Hsb colour, SavedColorsData* savedColors)
{
    // The notebook has to exist before the pages, because CreatePage makes it their parent.
    m_pNotebook = new wxNotebook(m_pPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    m_pNotebook->SetBackgroundColour(PAGE_COLOR);
    m_pNotebook->ClearBackground();
    wxWindow* wheelPage = CreatePage(WHEEL_PAGE);
    wxWindow* slidersPage = CreateSlidersPage(colour);
    m_pSavedColors =
        new SavedColorsControl(m_pPanel, wxID_ANY, savedColors, SAVED_COLOR_COLUMNS, SAVED_COLOR_ROWS,
                               SAVED_COLOR_SQUARE_SIZE, wxDefaultPosition, wxTAB_TRAVERSAL);
    m_pColorWheel =
        new ColorWheelControl(wheelPage, wxID_ANY, colour, WHEEL_SIZE, wxDefaultPosition, wxTAB_TRAVERSAL);
    m_pBrightnessSlider = new ColorRangeSlider(wheelPage, wxID_ANY, new BrightnessColorRangeManager, colour,
                                               BRIGHTNESS_SLIDER_SIZE, wxDefaultPosition, wxTAB_TRAVERSAL);
    // NewField takes ownership of the range manager, so every field needs a new one even where the
    // sliders page edits the same channel.
    m_wheelFields[HUE] = NewField(wheelPage, new HueColorRangeManager, colour);
    m_wheelFields[SATURATION] = NewField(wheelPage, new SaturationColorRangeManager, colour);
    m_wheelFields[BRIGHTNESS] = NewField(wheelPage, new BrightnessColorRangeManager, colour);
    // The flag decides whether the square accepts dropped colours: the current one does, the
    // original one does not.
    m_pCurrentColorSquare = new ColorSquare(m_pPanel, wxID_ANY, true, SQUARE_SIZE);
    m_pOriginalColorSquare = new ColorSquare(m_pPanel, wxID_ANY, false, SQUARE_SIZE);
    for (ColorSquare* square : {m_pCurrentColorSquare, m_pOriginalColorSquare})
    {
        square->SetPicker(this);
        square->SetBackgroundColour(ColorUtil::HsbToWxColour(colour));
    }
    auto* ok = new CDialogButton(m_pPanel, wxID_OK, GetTextString(TextId::OK), wxDefaultPosition,
                                 DIALOG_BUTTON_SIZE);
    auto* cancel = new CDialogButton(m_pPanel, wxID_CANCEL, GetTextString(TextId::CANCEL), wxDefaultPosition,
                                     DIALOG_BUTTON_SIZE);
    // Pages are added after their controls exist. Selecting a page can raise a page-changed event,
    // and OnTabChanged then calls UpdateTab, which uses the wheel, slider and field pointers
    // without a null check.
    m_pNotebook->AddPage(wheelPage, GetTextString(TextId::COLOR_WHEEL), true);
    m_pNotebook->AddPage(slidersPage, GetTextString(TextId::SLIDERS));

    // The grid fills row by row, so both captions go in first and the squares land beneath them.
    auto* swatches = new wxFlexGridSizer(2, 2, 5, 5);
    swatches->Add(new wxStaticText(m_pPanel, wxID_ANY, GetTextString(TextId::CURRENT_COLOR)));
    swatches->Add(new wxStaticText(m_pPanel, wxID_ANY, GetTextString(TextId::ORIGINAL_COLOR)));
    swatches->Add(m_pCurrentColorSquare);
    swatches->Add(m_pOriginalColorSquare);

    auto* saved = new wxBoxSizer(wxVERTICAL);
    saved->Add(new wxStaticText(m_pPanel, wxID_ANY, GetTextString(TextId::SAVED_COLORS)));
    saved->Add(5, 5);
    saved->Add(m_pSavedColors);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok);
    buttons->Add(5, 5);
    buttons->Add(cancel);

    // Two columns are enough here: AddChannelRow adds no cell for the null slider, leaving label
    // and field.
    auto* fields = new wxFlexGridSizer(3, 2, 5, 5);
    // Indexed by channel, so the order must follow the Channel enum: HUE takes 703, BRIGHTNESS
    // takes 705.
    static const unsigned long LABELS[3] = {703, 704, 705};
    for (int channel = HUE; channel <= BRIGHTNESS; ++channel)
        AddChannelRow(fields, new wxStaticText(wheelPage, wxID_ANY, GetTextString(LABELS[channel])), nullptr,
                      m_wheelFields[channel]);
    auto* wheelRow = new wxBoxSizer(wxHORIZONTAL);
    wheelRow->Add(10, 10);
    wheelRow->Add(m_pColorWheel);
    wheelRow->Add(10, 10);
    wheelRow->Add(m_pBrightnessSlider);
    wheelRow->Add(10, 10);
    wheelRow->Add(fields);
    wheelRow->Add(10, 10);
    auto* wheelBox = new wxBoxSizer(wxVERTICAL);
    wheelBox->Add(10, 10);
    wheelBox->Add(wheelRow);
    wheelBox->Add(10, 10);
    wheelPage->SetSizerAndFit(wheelBox);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(10, 10);
    column->Add(m_pNotebook);
    column->Add(10, 10);
    column->Add(swatches);
    column->Add(10, 10);
    column->Add(saved);
    column->Add(10, 10);
    column->Add(buttons, 0, wxALIGN_RIGHT);
    column->Add(10, 10);
    // Comes last because it fits the dialog to the finished column and walks the child windows to
    // clear text selections.
    FinishLayout(column, ok);
}

// Takes a page's window id, not its notebook index. An unknown id, such as the wxID_NONE that
// GetSelectedPageId returns without a page, changes nothing.
void ColorPicker::UpdateTab(int page)
{
    const ColorUtil::Hsb colour = GetModel()->GetCurrentColor();
    if (page == WHEEL_PAGE)
    {
        m_pColorWheel->Update(colour);
        m_pBrightnessSlider->Update(colour);
        for (ColorSpinControl* field : m_wheelFields)
            field->Update(colour);
    }
    else if (page == SLIDERS_PAGE)
    {
        UpdateSlidersPage(colour);
    }
}

// The swatch sits outside the notebook, so it is refreshed whichever page is selected. The
// original square keeps the opening colour for comparison.
void ColorPicker::OnColorChangedIdle()
{
    m_pCurrentColorSquare->SetBackgroundColour(GetColor());
    m_pCurrentColorSquare->Refresh();
}
