#pragma once

#include "widgets/ToolBar.h"

#include <wx/font.h>

// The row of text command buttons at the foot of the service's pop-ups and of the sign-in page. The bar
// does not act on a click: it posts a CSelectionChangedEvent whose selection is the button's id and whose
// object is the bar's parent to the one listener its owner chose.
class CVornDialogButtonCtrl : public CToolBar
{
public:
    // The label colour of a button under the mouse.
    static const wxColour VORN_TEXT_COLOR;

    CVornDialogButtonCtrl(wxWindow* parent, const wxPoint& pos, const wxSize& size);

    // Appends a text button with that window id, followed by a fixed space of 10 pixels.
    void AddButton(int id, const wxString& label);
    // The listener of the bar's selections, not owned; null drops them.
    void SetSelectionChangedEvent(wxEvtHandler* handler);

private:
    void OnButtonSelect(wxCommandEvent& event);

    wxFont _font;
    wxEvtHandler* _selectionHandler = nullptr;
};
