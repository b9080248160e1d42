#pragma once

#include <wx/event.h>
#include <wx/string.h>

#include <vector>

// One item of a news or documentation feed. A field the item lacks stays empty.
struct CRssItem
{
    wxString guid;
    wxString title;
    wxString link;
    wxString description; // entities decoded, on one line
};

// The items of one feed, in document order. Copies are deep: no text shares storage with the original,
// so a document may cross from a worker thread to the main thread.
class CRssDocument
{
public:
    CRssDocument() = default;
    CRssDocument(const CRssDocument& other);
    CRssDocument& operator=(const CRssDocument& other);

    void Add(const CRssItem& item);
    const std::vector<CRssItem>& Items() const { return m_items; }
    bool IsEmpty() const { return m_items.empty(); }

private:
    std::vector<CRssItem> m_items;
};

wxDECLARE_EVENT(wxEVT_RSS_UPDATE, class CRssUpdateEvent);

// A feed that has been read, posted by its reader to the reader's owner (id -1).
class CRssUpdateEvent : public wxNotifyEvent
{
public:
    CRssUpdateEvent() : wxNotifyEvent(wxEVT_RSS_UPDATE, -1) {}
    explicit CRssUpdateEvent(const CRssDocument& document);

    wxEvent* Clone() const override { return new CRssUpdateEvent(*this); }

    CRssDocument document;

private:
    wxDECLARE_DYNAMIC_CLASS(CRssUpdateEvent);
};

// A feed that could not be read, posted by its reader to the reader's owner (id -1); the event's int is the
// reason, one of CRssReader::EFailure.
wxDECLARE_EVENT(wxEVT_RSS_FAILED, wxCommandEvent);

using CRssUpdateEventFunction = void (wxEvtHandler::*)(CRssUpdateEvent&);
#define CRssUpdateEventHandler(func) wxEVENT_HANDLER_CAST(CRssUpdateEventFunction, func)
#define EVT_RSS_UPDATE(func) wx__DECLARE_EVT0(wxEVT_RSS_UPDATE, CRssUpdateEventHandler(func))
