/*
 * Looks texts up with find, so reading a missing key adds no entry.
 */
#include "foundation/Settings.h"

wxString Settings::Read(const wxString& key) const
{
    const auto it = m_values.find(key);
    return it == m_values.end() ? wxString() : it->second;
}
