#pragma once

#include "net/HttpProxySettings.h"

#include <curl/system.h>
#include <wx/event.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

// What a feed reader and its owner share: the owner to post to, until the owner stops the reader. The
// owner keeps the link, never the thread (which deletes itself when it ends), so stopping is safe whether
// the reader still runs or has ended.
class CRssReaderLink
{
public:
    explicit CRssReaderLink(wxEvtHandler* owner) : m_pOwner(owner) {}

    // From the owner's thread: after this returns nothing more reaches the owner and the reader ends soon
    // (a running transfer is cut, a wait between attempts ends at once).
    void Stop();
    bool IsStopped() const;
    bool IsFinished() const;

    // From the reader: queues the event for the owner unless stopped; answers whether it was queued.
    bool Post(const wxEvent& event);
    // Waits the pause; false when the reader was stopped meanwhile.
    bool Wait(std::chrono::milliseconds pause);
    void Finish();

private:
    mutable std::mutex m_lock;
    std::condition_variable m_stopped;
    wxEvtHandler* m_pOwner;
    bool m_bStopped = false;
    bool m_bFinished = false;
};

// Reads one feed on a background worker (HttpTransfer::RunWorker) and posts the parsed items to its owner as
// a CRssUpdateEvent (id -1). A failed transfer is tried again after a pause, within the transfer policy's
// bounds on attempts and time: the whole read ends by the policy's feed time limit, however slowly the answer
// comes. A request the proxy refuses for want of its password waits for the user's answer to the program's
// question and is made again with it, its time limit counted afresh. A feed that cannot be read, or that holds no item, posts wxEVT_RSS_FAILED with the reason (and, for
// an answer of an HTTP error, its status as the event's extra long). The parse ends at once when the reader
// is stopped or the program ends.
class CRssReader
{
public:
    enum EFailure
    {
        FAILED_NOT_SET_UP = 1, // the address names no service (the setting was left at its default)
        FAILED_NO_ANSWER = 2,  // no attempt brought a whole answer
        FAILED_TOO_SLOW = 3,   // the time limit was reached
        FAILED_TOO_LARGE = 4,  // the answer passed the policy's size for a feed
        FAILED_STATUS = 5,     // the site answered with an HTTP status other than success
        FAILED_NO_ITEMS = 6,   // the answer holds no feed item
        FAILED_PROXY_REFUSED = 7, // the proxy refused the request (407) and the user gave it nothing new
        FAILED_NO_LIBRARY = 8,    // libcurl could not be opened: nothing was asked of any network
    };

    // Re-reads the proxy settings on the caller's thread.
    CRssReader(std::shared_ptr<CRssReaderLink> link, const wxString& url);
    ~CRssReader();
    CRssReader(const CRssReader&) = delete;
    CRssReader& operator=(const CRssReader&) = delete;

    // Makes a link for owner, starts a reader of url on it and answers the link; null when the worker
    // could not be started (then the reader never existed).
    static std::shared_ptr<CRssReaderLink> Start(wxEvtHandler* owner, const wxString& url);


    // The worker's body: read, parse, post.
    void Entry();

private:
    // Answers 0 when a whole answer is in the body, else the reason it is not.
    int Fetch(std::string* body);
    void PostFailure(int reason);
    static int OnProgress(void* link, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    std::shared_ptr<CRssReaderLink> m_link;
    std::string m_url;
    long m_status = 0; // the HTTP status of the last answer
    CProxyChoice m_proxy;
};
