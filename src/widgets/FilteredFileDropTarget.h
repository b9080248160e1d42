#pragma once

#include <wx/arrstr.h>
#include <wx/dnd.h>
#include <wx/event.h>

class CCompositeDataObject;

// A drop target that posts what is dropped to an event handler: files whose names match a file-dialog
// wildcard (CDropFileEvent), and by choice pictures (CDropBitmapEvent) and online-service resources
// (CDropResourceEvent). A file the filter refuses is reported with a message.
class CFilteredFileDropTarget : public wxDropTarget
{
public:
    enum
    {
        FLAG_ALL_FILES = 0x1, // report every accepted file of a drop, not just the first
        FLAG_BITMAPS = 0x2,   // accept dropped pictures
        FLAG_RESOURCES = 0x4, // accept dropped online-service resources
    };

    // filter: "Text|*.png;*.gif|..." or bare patterns; empty accepts every file.
    CFilteredFileDropTarget(wxEvtHandler* handler, const wxString& filter, long flags);

    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult defaultResult) override;

    // What a drop of each kind does; true when something was posted.
    bool OnDropFiles(const wxArrayString& files);
    bool OnDropBitmap(const wxBitmap& bitmap);
    bool OnDropResource(int kind, const wxString& uri);

    // Whether the filter takes a file of that name or path.
    bool Accepts(const wxString& path) const;

private:
    wxEvtHandler* m_pHandler;
    wxArrayString m_patterns; // lower case; empty: everything
    long m_nFlags;
    CCompositeDataObject* m_pData; // owned by the drop target
};
