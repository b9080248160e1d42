/*
 * Defines the event types that carry dropped content to a handler. Each event keeps the content in
 * its own members, so a queued one or its clone does not depend on the drop's data object.
 */
#include "widgets/DropEvents.h"

wxDEFINE_EVENT(wxEVT_FILE_DROPPED, CDropFileEvent);
wxDEFINE_EVENT(wxEVT_RESOURCE_DROPPED, CDropResourceEvent);
wxDEFINE_EVENT(wxEVT_BITMAP_DROPPED, CDropBitmapEvent);

wxIMPLEMENT_DYNAMIC_CLASS(CDropFileEvent, wxNotifyEvent);
wxIMPLEMENT_DYNAMIC_CLASS(CDropResourceEvent, wxNotifyEvent);
wxIMPLEMENT_DYNAMIC_CLASS(CDropBitmapEvent, wxNotifyEvent);

CDropFileEvent::CDropFileEvent(const wxString& path)
    : wxNotifyEvent(wxEVT_FILE_DROPPED, wxID_ANY), m_path(path)
{
}

CDropBitmapEvent::CDropBitmapEvent(const wxBitmap& bitmap)
    : wxNotifyEvent(wxEVT_BITMAP_DROPPED, wxID_ANY), m_bitmap(bitmap)
{
}

CDropResourceEvent::CDropResourceEvent(int type, const wxString& uri)
    : wxNotifyEvent(wxEVT_RESOURCE_DROPPED, wxID_ANY), m_nType(type), m_uri(uri)
{
}
