#pragma once

#include <wx/bitmap.h>
#include <wx/event.h>

// A preview picture made away from the main thread, on its way to the panel that shows it.
class CPreviewCreatedEvent : public wxNotifyEvent
{
public:
    CPreviewCreatedEvent();
    CPreviewCreatedEvent(int previewIndex, const wxBitmap& bitmap);

    int GetPreviewIndex() const { return m_previewIndex; }
    const wxBitmap& GetBitmap() const { return m_bitmap; }
    wxEvent* Clone() const override { return new CPreviewCreatedEvent(*this); }

private:
    int m_previewIndex;
    wxBitmap m_bitmap;

    wxDECLARE_DYNAMIC_CLASS(CPreviewCreatedEvent);
};

wxDECLARE_EVENT(wxEVT_PREVIEW_CREATED, CPreviewCreatedEvent);

// The static event-table entry of a preview picture's arrival, from any window id.
typedef void (wxEvtHandler::*CPreviewCreatedEventFunction)(CPreviewCreatedEvent&);
#define EVT_PREVIEW_CREATED(func)                                                                            \
    wx__DECLARE_EVT0(wxEVT_PREVIEW_CREATED, wxEVENT_HANDLER_CAST(CPreviewCreatedEventFunction, func))
