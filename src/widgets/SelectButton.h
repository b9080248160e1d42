#pragma once

#include "widgets/Button.h"
#include "widgets/ListItem.h"

#include <wx/arrstr.h>
#include <wx/weakref.h>

#include <vector>

class CDropDownWindow;
class CListCtrl;
class CSelectionChangedEvent;

// The program's drop-down choice: a skinned button that shows the current choice and, when clicked,
// opens a pop-up list of the choices under or beside itself, in front of every other window, scrolled to
// the current choice. A choice
// closes the list, shows its text on the button and queues a CSelectionChangedEvent to the parent with
// the button's id, the item's position in the choices and its text.
class CSelectButton : public CButton
{
public:
    // Style bits
    enum
    {
        STYLE_SORTED = 0x1,        // the list is sorted by text
        STYLE_UNDERLINE = 0x2,     // the label is underlined under the mouse
        STYLE_CONTENT_WIDTH = 0x4, // the list is as wide as its widest item (unless sorted)
        STYLE_IN_DIALOG = 0x8,     // the list is the parent's child and opens inside the nearest dialog
        STYLE_KEEP_LABEL = 0x10,   // a choice leaves the label as it is
    };
    // Where a top-window list opens, from the button's lower-left corner.
    static const wxPoint LIST_OFFSET;
    static const wxColour TEXT_COLOUR;

    // The label is the first choice (empty without choices).
    CSelectButton(wxWindow* parent, int id, const wxArrayString& choices, const wxPoint& pos,
                  const wxSize& size, long style, const wxString& skinName, const VK::Rect& margins);
    CSelectButton(wxWindow* parent, int id, const wxString& label, const wxArrayString& choices,
                  const wxString& skinName, const VK::Rect& margins, const wxPoint& pos, const wxSize& size,
                  long style);
    ~CSelectButton() override;

    // The position of the choice last made in the list; -1 until the user makes one.
    int GetSelection() const { return m_nSelection; }
    // Shows choice n on the label; the stored selection stays, and the list opens at choice n from now on.
    void SetSelection(int n);
    void SetEnabled(int n, bool enable);
    // Where the list opens: in the client coordinates of the top window, or with STYLE_IN_DIALOG of the
    // button's parent.
    wxPoint GetPopupPosition() const;
    // The list and the window it opens in, in front of every other window; both are made when first asked
    // for (a page of property panels holds many select buttons, few of them ever opened).
    CListCtrl* GetList() const;
    CDropDownWindow* GetDropDown() const;

protected:
    void InitButton(const wxArrayString& choices);
    void OnClick(wxCommandEvent& event);
    void OnSelectionChanged(CSelectionChangedEvent& event);

private:
    void MakeList() const;

    // The choices the list is made from, with the size it has then.
    std::vector<CListItem> m_items;
    wxSize m_listSize;
    mutable bool m_bListMade = false;
    mutable wxWeakRef<CDropDownWindow> m_pDropDown;
    mutable wxWeakRef<CListCtrl> m_pList;
    int m_nSelection = -1;
    // The choice the label shows, at which the list opens; -1 for none.
    int m_nShown = -1;
    long m_nStyle;

    wxDECLARE_EVENT_TABLE();
};
