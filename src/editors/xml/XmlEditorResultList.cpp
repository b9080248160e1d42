/*
 * Finds the line number in a double-clicked entry and passes it to the receiver. An entry without
 * a usable number, or a missing receiver, makes the double click do nothing.
 */
#include "editors/xml/XmlEditorResultList.h"

#include "editors/xml/XmlEditorLineNumberReceiver.h"

#include <climits>

// clang-format off
wxBEGIN_EVENT_TABLE(XmlEditorResultList, wxListBox)
    EVT_LISTBOX_DCLICK(XmlEditorResultList::ID, XmlEditorResultList::OnDoubleClick)
wxEND_EVENT_TABLE();
// clang-format on

XmlEditorResultList::XmlEditorResultList(wxWindow* parent, XmlEditorLineNumberReceiver* receiver)
    : wxListBox(parent, ID, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE), m_receiver(receiver)
{
}

bool XmlEditorResultList::ParseLineNumber(const wxString& entry, unsigned int& line)
{
    // Only the first of each parenthesis counts: "Error (7): a (b)" gives 7, while "a) (3)" is
    // refused because its first ")" comes before the "(".
    const size_t open = entry.find('(');
    const size_t close = entry.find(')');
    if (open == wxString::npos || close == wxString::npos || open >= close)
        return false;
    const wxString digits = entry.substr(open + 1, close - open - 1);
    // Nine digits give at most 999999999, which fits 32 bits, so the sum below cannot overflow.
    if (digits.empty() || digits.length() > 9)
        return false;
    unsigned long value = 0;
    for (wxUniChar c : digits)
    {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c.GetValue() - '0');
    }
    line = static_cast<unsigned int>(value);
    return true;
}

void XmlEditorResultList::OnDoubleClick(wxCommandEvent&)
{
    const wxString entry = GetStringSelection();
    unsigned int line = 0;
    if (!entry.empty() && m_receiver && ParseLineNumber(entry, line))
        m_receiver->SendLineNumber(line);
}
