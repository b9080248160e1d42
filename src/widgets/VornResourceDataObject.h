#pragma once

#include <wx/dataobj.h>

// The program's own drag-and-drop format for an online-service resource: its kind and address.
class CVornResourceDataObject : public wxDataObjectSimple
{
public:
    // The clipboard format name of the data.
    static const wxString FORMAT_NAME;
    // The longest address accepted from a drop.
    static constexpr size_t MAX_URI_BYTES = 8192;

    CVornResourceDataObject(int kind = 0, const wxString& uri = wxString());

    int GetKind() const { return m_nKind; }
    const wxString& GetUri() const { return m_uri; }

    size_t GetDataSize() const override;
    bool GetDataHere(void* buffer) const override;
    // Refuses data that is not a kind followed by a UTF-8 address of bounded length.
    bool SetData(size_t length, const void* buffer) override;

private:
    int m_nKind;
    wxString m_uri;
};
