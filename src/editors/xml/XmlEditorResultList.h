#pragma once

#include <wx/listbox.h>

class XmlEditorLineNumberReceiver;

// The XML editor's list of parse results ("Warning (12): ..." and "Error (7): ..."). A double click on an
// entry sends the line number in its parentheses to the receiver.
class XmlEditorResultList : public wxListBox
{
public:
    static constexpr int ID = 167;

    // receiver may be null.
    XmlEditorResultList(wxWindow* parent, XmlEditorLineNumberReceiver* receiver);

    // The number between the entry's first "(" and first ")"; false when there is none or it is not a
    // plain decimal number.
    static bool ParseLineNumber(const wxString& entry, unsigned int& line);

private:
    void OnDoubleClick(wxCommandEvent& event);

    XmlEditorLineNumberReceiver* m_receiver;

    wxDECLARE_EVENT_TABLE();
};
