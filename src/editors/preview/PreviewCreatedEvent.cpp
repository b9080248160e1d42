/*
 * Carries a finished preview picture and its screen index as a wxWidgets event; the default
 * constructor, needed for dynamic creation, leaves the index at -1.
 */
#include "editors/preview/PreviewCreatedEvent.h"

wxDEFINE_EVENT(wxEVT_PREVIEW_CREATED, CPreviewCreatedEvent);

wxIMPLEMENT_DYNAMIC_CLASS(CPreviewCreatedEvent, wxNotifyEvent);

CPreviewCreatedEvent::CPreviewCreatedEvent() : wxNotifyEvent(wxEVT_NULL, 0), m_previewIndex(-1)
{
}

CPreviewCreatedEvent::CPreviewCreatedEvent(int previewIndex, const wxBitmap& bitmap)
    : wxNotifyEvent(wxEVT_PREVIEW_CREATED, 0), m_previewIndex(previewIndex), m_bitmap(bitmap)
{
    ResumePropagation(wxEVENT_PROPAGATE_MAX);
}
