/*
 * Holds the rows of a skinned list and the selected index. Selecting by value or text searches the
 * rows and ends in SetSelectedIndex(). Reading the selection goes through GetItem(), whose range
 * check turns an index outside the list, such as the initial -1, into an empty item.
 */
#include "widgets/skinned/GuiBaseListWindow.h"

GuiBaseListWindow::GuiBaseListWindow(wxWindow* parent, GuiBackgroundProvider* provider,
                                     const wxString& skinName, const wxPoint& pos, const wxSize& size)
    : GuiSkinnedPanel(parent, provider, skinName, pos, size, false)
{
}

void GuiBaseListWindow::SetCanFocus(bool)
{
    // The argument is ignored on purpose: the base class is told true in either case.
    GuiSkinnedPanel::SetCanFocus(true);
}

ListItem GuiBaseListWindow::GetItem(int index) const
{
    if (index < 0 || index >= GetItemsCount())
        return ListItem();
    return m_items[index];
}

void GuiBaseListWindow::AddItem(const ListItem& item)
{
    m_items.Add(item);
    // Called after the append, so a derived list already counts the new row.
    ItemsUpdated();
}

void GuiBaseListWindow::AddItem(int value, const wxString& text)
{
    AddItem(ListItem{value, text});
}

void GuiBaseListWindow::SetSelectedIndex(int index)
{
    m_nSelectedIndex = index;
    Update();
}

void GuiBaseListWindow::SetSelection(int value)
{
    // The loop runs on after a match: with values 5, 7, 5, asking for 5 selects index 0 and then
    // 2.
    for (int i = 0; i < GetItemsCount(); ++i)
    {
        if (m_items[i].value == value)
            SetSelectedIndex(i);
    }
}

void GuiBaseListWindow::SetSelectedValue(int value)
{
    SetSelection(value);
}

void GuiBaseListWindow::SetSelection(const wxString& text)
{
    for (int i = 0; i < GetItemsCount(); ++i)
    {
        if (m_items[i].text == text)
            SetSelectedIndex(i);
    }
}

void GuiBaseListWindow::SetSelectedText(const wxString& text)
{
    SetSelection(text);
}

ListItem GuiBaseListWindow::GetSelectedItem() const
{
    return GetItem(m_nSelectedIndex);
}

wxString GuiBaseListWindow::GetSelectedText() const
{
    return GetSelectedItem().text;
}

int GuiBaseListWindow::GetSelectedValue() const
{
    // Gives 0 when nothing is selected, the same as for a row whose value is 0; check the index to
    // tell them apart.
    return GetSelectedItem().value;
}

int GuiBaseListWindow::GetMaximumVisibleItems() const
{
    return m_nMaximumVisibleItems < GetItemsCount() ? m_nMaximumVisibleItems : GetItemsCount();
}
