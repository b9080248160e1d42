#pragma once

#include <wx/event.h>
#include <wx/thread.h>

class CVornContentCtrl;
class CVornContentProvider;
class CVornResourceReceivedEvent;

// Feeds a page holder from a list source: asks the source for a page or a search and reads every answer of
// the service addressed to it (list pages, thumbnails, details documents) into the holder. Answers asked for
// before the latest sign-in are dropped. Owns neither the source nor the holder.
class CVornContentReceiver : public wxEvtHandler
{
public:
    CVornContentReceiver(CVornContentProvider* provider, CVornContentCtrl* holder);
    ~CVornContentReceiver() override;

    // Asks for the search results of a non-empty query, otherwise for the holder's requested page; the
    // answer arrives later, as an event.
    void UpdateFromServer(const wxString& query);
    void OnResourceReceived(CVornResourceReceivedEvent& event);

private:
    CVornContentProvider* _provider;
    CVornContentCtrl* _holder;
    wxMutex _mutex;

    wxDECLARE_EVENT_TABLE();
};
