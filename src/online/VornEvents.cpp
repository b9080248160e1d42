/*
 * Delivers service events to the subscribed windows by way of one static list of handlers.
 * Subscribe and Unsubscribe edit the list, and PostEvent walks it and queues the event to each
 * handler under the same lock. PostAction builds an action event on the stack and passes it on to
 * PostEvent.
 */
#include "online/VornEvents.h"

#include <algorithm>

wxDEFINE_EVENT(wxEVT_ACTION, CVornActionEvent);
wxDEFINE_EVENT(wxEVT_RESOURCE_RECEIVED, CVornResourceReceivedEvent);

wxIMPLEMENT_DYNAMIC_CLASS(CVornActionEvent, wxCommandEvent);
wxIMPLEMENT_DYNAMIC_CLASS(CVornResourceReceivedEvent, wxNotifyEvent);

std::vector<wxEvtHandler*> CVornEventManager::m_clients;
wxMutex CVornEventManager::m_clientsLock;
bool CVornEventManager::m_suspended = false;

CVornActionEvent::CVornActionEvent(int action, const CVornResource* item)
    : wxCommandEvent(wxEVT_ACTION, action), _resource(item ? *item : CVornResource())
{
}

CVornActionEvent::CVornActionEvent(const wxString& text, int action)
    : wxCommandEvent(wxEVT_ACTION, action), _text(text)
{
}

CVornResourceReceivedEvent::CVornResourceReceivedEvent(const CVornRawResource& answer)
    : wxNotifyEvent(wxEVT_RESOURCE_RECEIVED, 0), _rawResource(answer)
{
}

void CVornEventManager::Subscribe(wxEvtHandler* handler)
{
    wxMutexLocker lock(m_clientsLock);
    // A handler listed twice would receive each event twice.
    if (std::find(m_clients.begin(), m_clients.end(), handler) == m_clients.end())
        m_clients.push_back(handler);
}

void CVornEventManager::Unsubscribe(wxEvtHandler* handler)
{
    wxMutexLocker lock(m_clientsLock);
    m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), handler), m_clients.end());
}

void CVornEventManager::RemoveAllClients()
{
    wxMutexLocker lock(m_clientsLock);
    m_clients.clear();
}

void CVornEventManager::PostEvent(wxEvent& event)
{
    if (m_suspended)
        return;
    // The lock stays held for the whole walk, so Unsubscribe on another thread cannot shift the
    // list under the loop. AddPendingEvent queues a clone, which is why the caller's event may be
    // a local.
    wxMutexLocker lock(m_clientsLock);
    for (wxEvtHandler* client : m_clients)
        client->AddPendingEvent(event);
}

void CVornEventManager::PostAction(int action, const CVornResource* item)
{
    CVornActionEvent event(action, item);
    PostEvent(event);
}
