#pragma once

#include "net/HttpProxySettings.h"
#include "net/HttpResource.h"

#include <curl/curl.h>
#include <wx/thread.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class CHttpEngine;

// One request of a batch: a detached worker thread that fetches its link with a GET (retrying a failed
// transfer), makes the answer into a resource and reports to its engine. It deletes itself when it ends.
class CHttpThread : public wxThread
{
public:
    // Reads the proxy choice on the caller's thread.
    CHttpThread(const CLink& link, int id, CHttpEngine* engine);

    int GetId() const { return m_nId; }
    // True once the engine stops the batch: the transfer ends at its next progress report.
    bool StopAsked() const;
    std::unique_ptr<CHttpResource> TakeResource() { return std::move(m_pResource); }
    CLink GetLink() const { return CLink(m_href, m_bCacheable); }


protected:
    ExitCode Entry() override;

private:
    // The libcurl result of the last attempt; the resource is made on success.
    int Fetch();
    int Attempt(CURL* handle, std::string* body);
    // Waits the pause before the next attempt; false when asked to stop meanwhile.
    bool Pause(std::chrono::milliseconds pause);
    static int OnProgress(void* thread, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    // Plain copies: the toolkit's strings are not shared with the worker.
    std::wstring m_href;
    bool m_bCacheable;
    std::string m_url;
    std::string m_credential; // sent only when the link is on the credential's origin
    int m_nId;
    CHttpEngine* m_pEngine;
    std::unique_ptr<CHttpResource> m_pResource;
    CProxyChoice m_proxy;
};

// Fetches a batch of links, each in a thread of its own, into a list of resources in link order. A
// synchronous engine blocks its caller until the batch is done; an asynchronous one returns at once and
// its caller polls IsDone() from the main thread.
class CHttpEngine
{
public:
    using Results = std::vector<std::unique_ptr<CHttpResource>>;

    explicit CHttpEngine(bool synchronous);
    // Stops the running batch and waits until its threads have ended.
    ~CHttpEngine();
    CHttpEngine(const CHttpEngine&) = delete;
    CHttpEngine& operator=(const CHttpEngine&) = delete;

    // Requests on this origin ("scheme://host:port", see HttpTransfer::OriginOf) carry the credential
    // ("user:password") as HTTP basic authentication; requests elsewhere carry none.
    void SetCredential(const std::string& origin, const std::string& credential);

    // Starts one batch, after the previous one has completed; its results replace the previous ones.
    const Results& GetAll(const std::vector<CLink>& links);
    // A batch of one link; the resource for a synchronous engine (null on failure), else null.
    CHttpResource* Get(const CLink& link);
    // Asks every thread of the batch that has not reported to stop, without waiting; they report as
    // failures.
    bool Abort();
    bool IsStopping() const { return m_bStopping; }
    // A thread's report (code 0: success).
    void SendEvent(int code, CHttpThread* thread);

    // Read from the caller's thread once IsDone() is true.
    bool IsDone() const { return m_bDone; }
    bool AllSucceeded() const { return m_bAllSucceeded; }
    const Results& GetResults() const { return m_results; }

    std::string CredentialFor(const std::string& url) const;

private:
    // Waits for the threads of the last batch to end; under the batch lock.
    void JoinAll();

    wxMutex m_batchLock;
    wxMutex m_reportLock;
    wxCondition m_condition; // on the report lock: the last report of a batch has arrived
    int m_nPending = 0;
    Results m_results;
    bool m_bSynchronous;
    std::atomic<bool> m_bDone{false};
    std::atomic<bool> m_bAllSucceeded{true};
    std::atomic<bool> m_bStopping{false};
    // The last batch's threads, joined before the next batch starts and when the engine goes.
    std::vector<std::unique_ptr<CHttpThread>> m_threads;
    std::string m_credentialOrigin;
    std::string m_credential;
};
