#pragma once

#include <wx/string.h>

#include <memory>
#include <vector>

// One entry of a skinned list: the number it stands for (not required to be unique) and the text shown on
// its row, by which a click finds it.
struct ListItem
{
    int value = 0;
    wxString text;
};

// The entries of a skinned list, each a copy of the item handed in, owned by the array.
class ListItemArray
{
public:
    ListItemArray() = default;
    ListItemArray(const ListItemArray& other);
    ListItemArray& operator=(const ListItemArray& other);
    ListItemArray(ListItemArray&&) = default;
    ListItemArray& operator=(ListItemArray&&) = default;

    size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    ListItem& operator[](size_t index) { return *m_items[index]; }
    const ListItem& operator[](size_t index) const { return *m_items[index]; }

    // Appends count copies of item.
    void Add(const ListItem& item, size_t count = 1);
    // Inserts count copies of item before position (0 to GetCount()).
    void Insert(const ListItem& item, size_t position, size_t count = 1);
    // Deletes count elements from position on; a position at or past the end changes nothing and the count
    // is cut at the end.
    void RemoveAt(size_t position, size_t count = 1);
    // The position of the element that is item itself (compared by address, not by value), searched from the
    // front or from the back; -1 when no element is that object.
    int Index(const ListItem& item, bool fromEnd = false) const;
    void Clear() { m_items.clear(); }

private:
    std::vector<std::unique_ptr<ListItem>> m_items;
};
