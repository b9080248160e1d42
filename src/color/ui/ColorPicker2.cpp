/*
 * Lays out the one-page picker and leaves the sliders, event handling and forwarding to the base
 * class. DoLayout creates the notebook first, since CreateSlidersPage parents its page to it, and
 * ends with FinishLayout, which sizes the dialog and sets the default button. After a change, the
 * base calls UpdateTab at idle time to copy the model's colour into the controls.
 */
#include "color/ui/ColorPicker2.h"

#include "color/ColorPickerData.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "widgets/DialogButton.h"

#include <wx/notebook.h>
#include <wx/sizer.h>

namespace
{
// A starting size, replaced when FinishLayout fits the dialog.
const wxSize SCHEME_DIALOG_SIZE(347, 350);
const wxSize SCHEME_DIALOG_BUTTON_SIZE(70, 20);
} // namespace

ColorPicker2::ColorPicker2(wxWindow* parent, int id, const wxColour& colour, const wxString& title,
                           const wxPoint& pos, const wxSize&, long)
    : ColorPickerBase(parent, id, colour, title, pos, SCHEME_DIALOG_SIZE)
{
    DoLayout(ColorUtil::wxColourToHsb(colour));
}

void ColorPicker2::DoLayout(ColorUtil::Hsb colour)
{
    m_pNotebook = new wxNotebook(m_pPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    m_pNotebook->SetBackgroundColour(PAGE_COLOR);
    m_pNotebook->ClearBackground();
    wxWindow* page = CreateSlidersPage(colour);
    auto* ok = new CDialogButton(m_pPanel, wxID_OK, GetTextString(TextId::OK), wxDefaultPosition,
                                 SCHEME_DIALOG_BUTTON_SIZE);
    auto* cancel = new CDialogButton(m_pPanel, wxID_CANCEL, GetTextString(TextId::CANCEL), wxDefaultPosition,
                                     SCHEME_DIALOG_BUTTON_SIZE);
    // As the only page it is the selected one.
    m_pNotebook->AddPage(page, GetTextString(TextId::SLIDERS));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok);
    buttons->Add(5, 5);
    buttons->Add(cancel);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(10, 10);
    column->Add(m_pNotebook);
    // Two spacers in a row make a 20-pixel gap above the buttons.
    column->Add(10, 10);
    column->Add(10, 10);
    column->Add(buttons, 0, wxALIGN_RIGHT);
    column->Add(10, 10);
    FinishLayout(column, ok);
}

void ColorPicker2::UpdateTab(int page)
{
    // Without a selected page the id is wxID_NONE and nothing is updated.
    if (page == SLIDERS_PAGE)
        UpdateSlidersPage(GetModel()->GetCurrentColor());
}
