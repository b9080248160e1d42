#pragma once

#include <wx/dataobj.h>

// The picture another program drops: its bytes go through the program's own bounded decoding, so a small
// drop that declares a huge picture is refused before anything of its size is allocated.
class CBoundedBitmapDataObject : public wxBitmapDataObject
{
public:
    using wxBitmapDataObject::SetData;
    bool SetData(size_t size, const void* data) override;

    // Why the last drop was refused, for the user; empty when it was taken or was no picture at all.
    // Taking it clears it.
    wxString TakeRefusal();

private:
    wxString m_refusal;
};
