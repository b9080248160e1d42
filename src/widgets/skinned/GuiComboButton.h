#pragma once

#include "widgets/skinned/GuiButton.h"

#include <wx/weakref.h>

class CSelectionChangedEvent;
class GuiBaseListWindow;

// The drop-down choice of the skinned set: a button whose label shows the selected entry of a list it owns.
// A click shows the list below the button (plus an adjustable offset) or hides it; choosing an entry hides
// the list and puts the entry's text on the button. The list is a child of the application's top window, so
// that it can lie over any other window of the frame.
class GuiComboButton : public GuiButton
{
public:
    static const int LIST_HEIGHT;

    // For creation by class name: builds neither a window nor a list.
    GuiComboButton() = default;
    // The application must have a top window: it holds the list.
    GuiComboButton(wxWindow* parent, int id, const wxString& skinName, GuiBackgroundProvider* provider,
                   const wxString& label, const wxPoint& pos, const wxSize& size, int imageFlags);
    // Destroys the list, so that it never reports to a button that is gone.
    ~GuiComboButton() override;

    GuiBaseListWindow* GetListWindow() const { return m_pListWindow; }
    // Destroys the current list and takes this one (not null), hidden; its parent and size stay.
    void SetListWindow(GuiBaseListWindow* list);
    void SetPopUpOffset(const wxPoint& offset) { m_popUpOffset = offset; }
    const wxPoint& GetPopUpOffset() const { return m_popUpOffset; }
    int GetSelection() const;
    // Selects the entry at that position without showing the list and puts its text on the button.
    void SetSelection(int index);
    // Puts the selected entry's text on the button (when an entry is selected); repaints nothing itself.
    void Update() override;
    // Where the list is shown, in the top window's client coordinates: the button's bottom-left corner plus
    // the offset.
    wxPoint GetPopupPosition() const;
    // Whether the mouse pointer lies inside the list.
    bool IsMouseInside() const;

private:
    void ConnectList();
    void OnClick(wxCommandEvent& event);
    void OnSelectionChanged(CSelectionChangedEvent& event);

    wxWeakRef<GuiBaseListWindow> m_pListWindow;
    wxPoint m_popUpOffset = wxDefaultPosition;

    wxDECLARE_DYNAMIC_CLASS(GuiComboButton);
    wxDECLARE_EVENT_TABLE();
};
