/*
 * Builds a bar of text buttons and turns a click on one into a selection event. AddButton binds
 * the click of the new button's id to OnButtonSelect, which wraps that id in an event and queues
 * it for the handler set through SetSelectionChangedEvent. Being queued, the event is handled
 * later from the event loop, once the click has been dealt with.
 */
#include "online/ui/VornDialogButtonCtrl.h"

#include "foundation/Events.h"
#include "widgets/Button.h"
#include "widgets/GuiToolbox.h"

const wxColour CVornDialogButtonCtrl::VORN_TEXT_COLOR(0, 89, 96);

namespace
{
const wxColour BUTTON_TEXT_COLOR(115, 115, 115);
constexpr int FONT_SIZE = 13;
constexpr int BUTTON_SPACE = 10;
} // namespace

CVornDialogButtonCtrl::CVornDialogButtonCtrl(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : CToolBar(parent, wxID_ANY, pos, size, L"toolbar", VK::Rect{0, 0, 0, 0}),
      _font(GuiToolbox::MakeFont(FONT_SIZE, wxS("Helvetica Neue"), wxFONTWEIGHT_BOLD))
{
}

void CVornDialogButtonCtrl::AddButton(int id, const wxString& label)
{
    auto* button = new CButton(this, id, label, wxString(), VK::Rect{0, 0, 0, 0}, wxDefaultPosition,
                               wxDefaultSize, CButton::FLAG_GROW_FIXED_WIDTH);
    button->SetTextMargins(VK::Rect{0, 0, 0, 0});
    button->SetFont(_font);
    button->SetForegroundColour(BUTTON_TEXT_COLOR);
    button->SetMouseOverTextColor(VORN_TEXT_COLOR);
    Bind(wxEVT_BUTTON, &CVornDialogButtonCtrl::OnButtonSelect, this, id);
    AddControl(button);
    AddSpace(BUTTON_SPACE);
    DoLayout();
}

void CVornDialogButtonCtrl::SetSelectionChangedEvent(wxEvtHandler* handler)
{
    _selectionHandler = handler;
}

void CVornDialogButtonCtrl::OnButtonSelect(wxCommandEvent& event)
{
    CSelectionChangedEvent selection(wxEVT_SELECTION_CHANGED, GetId(), event.GetId());
    selection.SetEventObject(GetParent());
    // AddPendingEvent queues a copy, so the event may live on the stack here.
    if (_selectionHandler)
        _selectionHandler->AddPendingEvent(selection);
}
