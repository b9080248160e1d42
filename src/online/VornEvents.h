#pragma once

#include "online/VornResource.h"

#include <wx/event.h>
#include <wx/thread.h>

#include <vector>

class CVornActionEvent;
class CVornResourceReceivedEvent;

// A service action: the event id is the action number (227 to 250), so a handler is bound per action:
// Bind(wxEVT_ACTION, &Window::OnRefresh, this, CVornActionEvent::RELOAD_LIST).
wxDECLARE_EVENT(wxEVT_ACTION, CVornActionEvent);
// One answer of the service for the window that asked for it.
wxDECLARE_EVENT(wxEVT_RESOURCE_RECEIVED, CVornResourceReceivedEvent);

// What happened, or is to be done, on the online service, with a copy of the item concerned (a default-made
// one, of type 0, when there is none). Copies share the item's thumbnail records.
class CVornActionEvent : public wxCommandEvent
{
public:
    enum
    {
        LOAD_THEME = 227,
        COUNT_CHANGED = 230,
        DELETE_ITEM = 231,
        UPDATE_DETAILS = 233,
        RELOAD_LIST = 234,
        SIGN_IN_EXPIRED = 243,
        CONNECTION_LOST = 244,
        TRANSFER_STARTED = 245,
        TRANSFER_ENDED = 246,
        // A download failed: what was asked for in _asked, why in plain words as the event's text.
        DOWNLOAD_FAILED = 248,
        SET_READ_ONLY = 249,
        SET_READ_WRITE = 250,
        // An upload has ended: the item sent, the answer's status as the event's int (-1 without one).
        UPLOAD_ENDED = 251,
        // An answer of the service could not be read: what was wrong with it as the event's text. It rises
        // from the list that asked for it to the side panel, which says so.
        ANSWER_REFUSED = 252,
        // A list page or search could not be had from the service: why in plain words as the event's text. It
        // rises from the list that asked for it to the side panel, which says so and offers to ask again.
        LIST_FAILED = 253
    };

    explicit CVornActionEvent(int action = 0, const CVornResource* item = nullptr);
    CVornActionEvent(const wxString& text, int action);

    wxEvent* Clone() const override { return new CVornActionEvent(*this); }

    CVornResource _resource;
    wxString _text;
    // Of a failed download: the kind, sign-in session, cache name and request number of what was asked for;
    // no data.
    CVornRawResource _asked;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(CVornActionEvent);
};

// An answer of the service on its way to the window that asked for it. Copies share the answer's body.
class CVornResourceReceivedEvent : public wxNotifyEvent
{
public:
    explicit CVornResourceReceivedEvent(const CVornRawResource& answer = VornNullRawResource);

    wxEvent* Clone() const override { return new CVornResourceReceivedEvent(*this); }

    CVornRawResource _rawResource;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(CVornResourceReceivedEvent);
};

// Broadcasts service events to every window that subscribed, by queueing a copy to each: handlers run later
// on the main thread, each subscriber's events in the order they were posted. Posting is safe from any
// thread; subscribing is done on the main thread.
class CVornEventManager
{
public:
    // Adds the handler once; adding it again changes nothing.
    static void Subscribe(wxEvtHandler* handler);
    static void Unsubscribe(wxEvtHandler* handler);
    static void RemoveAllClients();
    static void PostEvent(wxEvent& event);
    static void PostAction(int action, const CVornResource* item = nullptr);

private:
    static std::vector<wxEvtHandler*> m_clients;
    static wxMutex m_clientsLock;
    static bool m_suspended;
};
