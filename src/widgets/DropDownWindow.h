#pragma once

#include <wx/popupwin.h>
#include <wx/weakref.h>

class CListCtrl;

// The window a drop-down list opens in (the tool menus and the select buttons): a borderless pop-up of its
// own, in front of every window of the program, so that no sibling of the control that opened it can
// cover it. It holds one list, made with it as parent, and takes the list's size when it opens. A click
// anywhere outside it closes it. While it is open the keys typed in the window below it reach its list:
// the arrows, Home and End move through the items, Enter chooses one and Escape closes the list.
// Opening sets the application's pop-up flag, closing clears it. The tooltip of the control that opened it
// would stand over the list: it is put aside while the list is open.
class CDropDownWindow : public wxPopupTransientWindow
{
public:
    // Positions are given in parent's client coordinates.
    explicit CDropDownWindow(wxWindow* parent);
    ~CDropDownWindow() override;

    CListCtrl* GetList() const;
    // Opens at position for opener when closed, else closes; true when it opened.
    bool Toggle(const wxPoint& position, wxWindow* opener);
    void Open(const wxPoint& position, wxWindow* opener);
    void Dismiss() override;
    // Whether the press is the one that closed the list: a press outside the open list closes it and then
    // goes on to the window under the pointer.
    bool WasClosedBy(const wxMouseEvent& press) const;
    bool ProcessLeftDown(wxMouseEvent& event) override;
    // x moved left as far as the list would run past the parent's right edge, never past the left one.
    int KeepInsideParent(int x) const;

private:
    void OnKey(wxKeyEvent& event);
    void ListenToKeys(bool listen);
    // Puts the opener's tooltip aside (null: gives it back).
    void SetOpener(wxWindow* opener);

    // The window whose keys go to the list while it is open.
    wxWeakRef<wxWindow> m_keySource;
    // The time stamp of the last press outside the open list; 0 before the first.
    long m_nClosingPress = 0;
    // The control that opened the list, and its tooltip, put aside while the list is open.
    wxWeakRef<wxWindow> m_opener;
    wxString m_openerTip;
};
