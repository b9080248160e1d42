#pragma once

#include "widgets/skinned/GuiSkinnedPanel.h"
#include "widgets/skinned/ListItem.h"

// The base of the skinned lists: the items, the selected index and the largest number of rows shown at once,
// with selection by position, value and text. It sends no events: the derived lists announce a selection made
// with the mouse, and learn of every added item through ItemsUpdated().
class GuiBaseListWindow : public GuiSkinnedPanel
{
public:
    GuiBaseListWindow(wxWindow* parent, GuiBackgroundProvider* provider, const wxString& skinName,
                      const wxPoint& pos, const wxSize& size);

    int GetItemsCount() const { return static_cast<int>(m_items.GetCount()); }
    // A copy of the item at that position; an empty item (value 0, no text) for a position outside the list.
    ListItem GetItem(int index) const;
    void AddItem(const ListItem& item);
    void AddItem(int value, const wxString& text);
    // Called once after every single addition.
    virtual void ItemsUpdated() = 0;

    int GetSelectedIndex() const { return m_nSelectedIndex; }
    // Stores any index, without a range check, and repaints what is pending.
    void SetSelectedIndex(int index);
    // Select the last item of that value or text (each match selects and repaints in turn); no match leaves
    // the selection as it was.
    void SetSelection(int value);
    void SetSelectedValue(int value);
    void SetSelection(const wxString& text);
    void SetSelectedText(const wxString& text);
    // The selected item, or an empty item while the selected index is not a position in the list.
    ListItem GetSelectedItem() const;
    wxString GetSelectedText() const;
    int GetSelectedValue() const;

    // A list takes the keyboard focus itself, whatever its rows accept: it scrolls by key and hides when the
    // focus leaves it.
    void SetCanFocus(bool canFocus) override;

    void SetMaximumVisibleItems(int maximum) { m_nMaximumVisibleItems = maximum; }
    // The stored maximum when it is smaller than the number of items, otherwise the number of items.
    int GetMaximumVisibleItems() const;

protected:
    // The maximum as it was stored.
    int GetStoredMaximumVisibleItems() const { return m_nMaximumVisibleItems; }

private:
    ListItemArray m_items;
    int m_nMaximumVisibleItems = 0;
    int m_nSelectedIndex = -1;
};
