/*
 * Holds list entries as separately allocated copies, so an entry keeps its address while the
 * vector around it grows or shifts. Index relies on that address to recognise an entry, and
 * copying an array makes new entries with new addresses.
 */
#include "widgets/skinned/ListItem.h"

#include <algorithm>

ListItemArray::ListItemArray(const ListItemArray& other)
{
    *this = other;
}

ListItemArray& ListItemArray::operator=(const ListItemArray& other)
{
    // Without this check, clearing would destroy the very entries about to be copied.
    if (this == &other)
        return *this;
    m_items.clear();
    for (const auto& item : other.m_items)
        m_items.push_back(std::make_unique<ListItem>(*item));
    return *this;
}

void ListItemArray::Add(const ListItem& item, size_t count)
{
    Insert(item, m_items.size(), count);
}

void ListItemArray::Insert(const ListItem& item, size_t position, size_t count)
{
    position = std::min(position, m_items.size());
    // Item may be an entry of this same array, because moving the pointers leaves the object it
    // refers to in place.
    for (size_t i = 0; i < count; ++i)
        m_items.insert(m_items.begin() + position + i, std::make_unique<ListItem>(item));
}

void ListItemArray::RemoveAt(size_t position, size_t count)
{
    if (position >= m_items.size())
        return;
    count = std::min(count, m_items.size() - position);
    m_items.erase(m_items.begin() + position, m_items.begin() + position + count);
}

int ListItemArray::Index(const ListItem& item, bool fromEnd) const
{
    const auto same = [&item](const std::unique_ptr<ListItem>& element) { return element.get() == &item; };
    if (fromEnd)
    {
        const auto found = std::find_if(m_items.rbegin(), m_items.rend(), same);
        // A reverse iterator counts from the back: among 5 entries, a match at index 3 lies 4
        // steps before rend, and 4 - 1 gives 3.
        return found == m_items.rend() ? -1 : static_cast<int>(m_items.rend() - found - 1);
    }
    const auto found = std::find_if(m_items.begin(), m_items.end(), same);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}
