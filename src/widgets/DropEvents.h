#pragma once

#include <wx/bitmap.h>
#include <wx/event.h>

// A file dropped on a window: its full path. Posted to the drop target's handler; rises to the frame.
class CDropFileEvent : public wxNotifyEvent
{
public:
    explicit CDropFileEvent(const wxString& path = wxString());
    const wxString& GetPath() const { return m_path; }
    wxEvent* Clone() const override { return new CDropFileEvent(*this); }

private:
    wxString m_path;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(CDropFileEvent);
};

// A picture dropped on a window.
class CDropBitmapEvent : public wxNotifyEvent
{
public:
    explicit CDropBitmapEvent(const wxBitmap& bitmap = wxNullBitmap);
    const wxBitmap& GetBitmap() const { return m_bitmap; }
    wxEvent* Clone() const override { return new CDropBitmapEvent(*this); }

private:
    wxBitmap m_bitmap;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(CDropBitmapEvent);
};

// An online-service resource dropped on a window: its kind (1 image, 3 sound) and address.
// A handler that does not take it skips it.
class CDropResourceEvent : public wxNotifyEvent
{
public:
    enum
    {
        RESOURCE_IMAGE = 1,
        RESOURCE_SOUND = 3,
    };

    explicit CDropResourceEvent(int type = 0, const wxString& uri = wxString());
    int GetResourceType() const { return m_nType; }
    const wxString& GetUri() const { return m_uri; }
    wxEvent* Clone() const override { return new CDropResourceEvent(*this); }

private:
    int m_nType;
    wxString m_uri;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(CDropResourceEvent);
};

wxDECLARE_EVENT(wxEVT_FILE_DROPPED, CDropFileEvent);
wxDECLARE_EVENT(wxEVT_RESOURCE_DROPPED, CDropResourceEvent);
wxDECLARE_EVENT(wxEVT_BITMAP_DROPPED, CDropBitmapEvent);
