/*
 * Defines the feed events and copies documents without sharing text: copying and assignment both
 * go through Add, which builds each string anew.
 */
#include "net/RssDocument.h"

wxDEFINE_EVENT(wxEVT_RSS_UPDATE, CRssUpdateEvent);
wxDEFINE_EVENT(wxEVT_RSS_FAILED, wxCommandEvent);
wxIMPLEMENT_DYNAMIC_CLASS(CRssUpdateEvent, wxNotifyEvent);

namespace
{
// A copy of the text with storage of its own.
wxString Unshared(const wxString& text)
{
    // Building from characters and length leaves a reference-counted string no buffer to share.
    return wxString(text.wc_str(), text.length());
}
} // namespace

CRssDocument::CRssDocument(const CRssDocument& other)
{
    for (const CRssItem& item : other.m_items)
        Add(item);
}

CRssDocument& CRssDocument::operator=(const CRssDocument& other)
{
    // Without this test, assigning a document to itself would clear the items it is about to copy.
    if (this != &other)
    {
        m_items.clear();
        for (const CRssItem& item : other.m_items)
            Add(item);
    }
    return *this;
}

void CRssDocument::Add(const CRssItem& item)
{
    m_items.push_back(
        {Unshared(item.guid), Unshared(item.title), Unshared(item.link), Unshared(item.description)});
}

CRssUpdateEvent::CRssUpdateEvent(const CRssDocument& document)
    : wxNotifyEvent(wxEVT_RSS_UPDATE, -1), document(document)
{
}
