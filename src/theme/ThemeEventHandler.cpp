/*
 * Announces changes of the edited theme to a shared list of subscribed event handlers. Each Notify
 * function builds an event on its own stack and passes it to Deliver, which calls the handlers one
 * after another before it returns. The property and dithering notifications first look at
 * m_suspended and drop out if it is set; the arrival of a picture goes through regardless. The
 * list holds bare pointers, so a handler has to unsubscribe before it is destroyed.
 */
#include "theme/ThemeEventHandler.h"

#include "host/Host.h"
#include "host/PreviewRefresh.h"

#include <algorithm>

wxDEFINE_EVENT(wxEVT_PROPERTY_CHANGED, CPropertyChangedEvent);
wxDEFINE_EVENT(wxEVT_DITHER_STATE_CHANGED, CDitherStateChangedEvent);
wxDEFINE_EVENT(wxEVT_ENABLE_DITHERING, CEnableDitheringEvent);
wxDEFINE_EVENT(wxEVT_PICTURE_ARRIVED, CPictureArrivedEvent);

// Dynamic creation needs a default constructor, which these classes have only because every
// constructor parameter has a default value in the header.
wxIMPLEMENT_DYNAMIC_CLASS(CPropertyChangedEvent, wxNotifyEvent);
wxIMPLEMENT_DYNAMIC_CLASS(CDitherStateChangedEvent, wxNotifyEvent);
wxIMPLEMENT_DYNAMIC_CLASS(CEnableDitheringEvent, wxNotifyEvent);
wxIMPLEMENT_DYNAMIC_CLASS(CPictureArrivedEvent, wxNotifyEvent);

bool CThemeEventHandler::m_suspended = false;

CPropertyChangedEvent::CPropertyChangedEvent(wxEventType type, int id, int index, bool allProperties)
    : wxNotifyEvent(type, id), m_nIndex(index), m_bAllProperties(allProperties)
{
}

CDitherStateChangedEvent::CDitherStateChangedEvent(wxEventType type, int id, const CImageFile* image)
    : wxNotifyEvent(type, id), m_pImage(image)
{
}

CEnableDitheringEvent::CEnableDitheringEvent(wxEventType type, int id, bool enabled)
    : wxNotifyEvent(type, id), m_bEnabled(enabled)
{
}

CPictureArrivedEvent::CPictureArrivedEvent(wxEventType type, int id, const CImageFile* image)
    : wxNotifyEvent(type, id), m_pImage(image)
{
}

std::vector<wxEvtHandler*>& CThemeEventHandler::Clients()
{
    // Created on first use, so a handler may subscribe during static initialisation, whatever the
    // order of the source files.
    static std::vector<wxEvtHandler*> clients;
    return clients;
}

void CThemeEventHandler::Subscribe(wxEvtHandler* handler)
{
    auto& clients = Clients();
    // Without duplicates a handler gets each event once, and a single Unsubscribe is enough to
    // remove it.
    if (handler && std::find(clients.begin(), clients.end(), handler) == clients.end())
        clients.push_back(handler);
}

void CThemeEventHandler::Unsubscribe(wxEvtHandler* handler)
{
    auto& clients = Clients();
    clients.erase(std::remove(clients.begin(), clients.end(), handler), clients.end());
}

void CThemeEventHandler::RemoveAllClients()
{
    Clients().clear();
}

void CThemeEventHandler::Deliver(wxEvent& event, wxEvtHandler* sender)
{
    // A handler may subscribe or unsubscribe while it handles the event: walk a copy, and skip the
    // handlers that left meanwhile, which may be gone.
    const std::vector<wxEvtHandler*> clients = Clients();
    for (wxEvtHandler* client : clients)
    {
        // A null sender skips nobody, since Subscribe refuses null.
        if (client == sender)
            continue;
        const auto& now = Clients();
        // With A, B and C subscribed, if A removes B while handling the event, B is skipped and C
        // still gets it; a handler added meanwhile waits for the next event. The result of
        // ProcessEvent is ignored, so a client that handles the event does not keep it from the
        // others.
        if (std::find(now.begin(), now.end(), client) != now.end())
            client->ProcessEvent(event);
    }
}

void CThemeEventHandler::NotifyPropertyChanged(int index, wxEvtHandler* sender)
{
    if (m_suspended)
        return;
    // Index 5 gives an event for that property alone; -1 sets the flag for all properties.
    CPropertyChangedEvent event(wxEVT_PROPERTY_CHANGED, -1, index, index == -1);
    Deliver(event, sender);
}

void CThemeEventHandler::NotifyDitherStateChanged(const CImageFile* image, wxEvtHandler* sender)
{
    if (m_suspended)
        return;
    CDitherStateChangedEvent event(wxEVT_DITHER_STATE_CHANGED, -1, image);
    Deliver(event, sender);
}

void CThemeEventHandler::NotifyEnableDithering(bool enabled, wxEvtHandler* sender)
{
    if (m_suspended)
        return;
    CEnableDitheringEvent event(wxEVT_ENABLE_DITHERING, -1, enabled);
    Deliver(event, sender);
}

void CThemeEventHandler::NotifyPictureArrived(const CImageFile* image)
{
    CPictureArrivedEvent event(wxEVT_PICTURE_ARRIVED, -1, image);
    Deliver(event, nullptr);
}

void CThemeEventHandler::SuspendPreviewUpdate(bool suspend)
{
    // Calls are not counted: each one with false re-renders at once, so the inner of two nested
    // suspensions already does.
    if (!suspend)
        Host::Get<IPreviewRefresh>().UpdateAllPreviews();
}
