#pragma once

#include <wx/event.h>
#include <wx/thread.h>

class CVornContentCtrl;
class CVornContentProvider;
class CVornActionEvent;
class CVornResourceReceivedEvent;

// Feeds a page holder from a list source: asks the source for a page or a search and reads every answer of
// the service addressed to it (list pages, thumbnails, details documents) into the holder. Answers asked for
// before the latest sign-in are dropped, and so is a list answer to any but the latest page or search asked
// for: a slow first page never replaces the search typed after it. An answer that is no well-formed document
// shows nothing: a list so refused ends its wait empty, and the holder's window is sent ANSWER_REFUSED with
// the reader's error, which rises to the side panel. A list request that failed ends its wait too: the
// holder keeps what it shows and learns why, and its window is sent LIST_FAILED, which rises to the side
// panel; a thumbnail that failed shows so. Owns neither the source nor the holder.
class CVornContentReceiver : public wxEvtHandler
{
public:
    CVornContentReceiver(CVornContentProvider* provider, CVornContentCtrl* holder);
    ~CVornContentReceiver() override;

    // Asks for the search results of a non-empty query, otherwise for the holder's requested page; the
    // answer arrives later, as an event.
    void UpdateFromServer(const wxString& query);
    // Gives up the list awaited, at the user's word: its download is cancelled and its answer, should it still
    // come, is dropped; the holder ends its wait as after a failure, and its window is sent LIST_FAILED.
    void CancelList();
    void OnResourceReceived(CVornResourceReceivedEvent& event);
    void OnLoadFailed(CVornActionEvent& event);

private:
    // Sends the holder's window the action with why as its text; it rises to the side panel.
    void Report(int action, const wxString& why);

    CVornContentProvider* _provider;
    CVornContentCtrl* _holder;
    wxMutex _mutex;
    // The number of the latest list request; 0 when it was answered from the cache, NO_LIST once given up.
    int _awaitedList = 0;
    static constexpr int NO_LIST = -1;

    wxDECLARE_EVENT_TABLE();
};
