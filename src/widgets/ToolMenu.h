#pragma once

#include "widgets/ZoomingButton.h"

#include "widgets/ListItem.h"

#include <wx/weakref.h>

#include <vector>

class CDropDownWindow;
class CListCtrl;
class CSelectionChangedEvent;
struct CMenuItem;

// A tool-bar icon button that opens a drop-down menu built from a table of menu items. Choosing an
// item posts a wxEVT_COMMAND_MENU_SELECTED with the item's command id to the button's parent, so the
// frame handles it like any menu command. The list opens in a drop-down window of its own, in front of
// the application's top window, made when it is first opened or asked for.
class CToolMenu : public CZoomingButton
{
public:
    // Where the drop-down opens, from the button's lower-left corner.
    static const wxPoint LIST_OFFSET;

    // items ends with an entry of command id -1; the images are the icon, its zoomed and its disabled
    // form, as CZoomingButton takes them.
    CToolMenu(wxWindow* parent, int id, const CMenuItem* items, const wxString& image,
              const wxString& zoomImage, const wxString& disabledImage,
              const wxPoint& pos = wxDefaultPosition);
    ~CToolMenu() override;

    void SetItemChecked(int commandId, bool checked);
    bool GetItemChecked(int commandId) const;
    void EnableItem(int commandId, bool enable);
    // Enables or disables the item's row; it does not hide it.
    void ShowItem(int commandId, bool show);
    // The list's top-left corner at the button's lower-left, in the top window's client coordinates.
    wxPoint GetPopupPosition() const;
    CListCtrl* GetList() const;
    CDropDownWindow* GetDropDown() const;

protected:
    // Posts the menu command id to the parent, from this button.
    void PostCommand(int id);
    void OnClick(wxCommandEvent& event);
    virtual void OnSelectionChanged(CSelectionChangedEvent& event);

private:
    void MakeList() const;
    CListItem* FindItem(int commandId);
    // The rows, with the checks and enabled states they have had so far.
    std::vector<CListItem> m_items;
    int m_nListWidth;
    mutable bool m_bListMade = false;
    mutable wxWeakRef<CDropDownWindow> m_pDropDown;
    mutable wxWeakRef<CListCtrl> m_pList;

    wxDECLARE_EVENT_TABLE();
};
