#include "theme/ThemeEventHandler.h"

#include "theme/ThemeServices.h"

#include <algorithm>

wxDEFINE_EVENT(wxEVT_PROPERTY_CHANGED, CPropertyChangedEvent);

bool CThemeEventHandler::m_suspended = false;

CPropertyChangedEvent::CPropertyChangedEvent(wxEventType type, int id, int index)
    : wxNotifyEvent(type, id), m_nIndex(index), m_bAllProperties(index == -1)
{
}

std::vector<wxEvtHandler*>& CThemeEventHandler::Clients()
{
    static std::vector<wxEvtHandler*> clients;
    return clients;
}

void CThemeEventHandler::Subscribe(wxEvtHandler* handler)
{
    auto& clients = Clients();
    if (handler && std::find(clients.begin(), clients.end(), handler) == clients.end())
        clients.push_back(handler);
}

void CThemeEventHandler::Unsubscribe(wxEvtHandler* handler)
{
    auto& clients = Clients();
    clients.erase(std::remove(clients.begin(), clients.end(), handler), clients.end());
}

void CThemeEventHandler::NotifyPropertyChanged(int index, wxEvtHandler* sender)
{
    if (m_suspended)
        return;
    CPropertyChangedEvent event(wxEVT_PROPERTY_CHANGED, -1, index);
    // A handler may subscribe or unsubscribe while it handles the event: walk a copy, and skip the
    // handlers that left meanwhile.
    const std::vector<wxEvtHandler*> clients = Clients();
    for (wxEvtHandler* client : clients)
    {
        if (client == sender)
            continue;
        const auto& now = Clients();
        if (std::find(now.begin(), now.end(), client) != now.end())
            client->ProcessEvent(event);
    }
}

void CThemeEventHandler::SuspendPreviewUpdate(bool suspend)
{
    if (!suspend)
        GetThemeServices().UpdateAllPreviews();
}
