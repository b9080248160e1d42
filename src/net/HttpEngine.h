#pragma once

#include "net/HttpProxySettings.h"
#include "net/HttpResource.h"

typedef void CURL;

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

struct CHttpBatch;

// One request of a batch, run on a background worker of its own (HttpTransfer::RunWorker): fetches its link
// with a GET (retrying a failed transfer), makes the answer into a resource and reports to its batch, which
// it keeps alive: the engine that started it need not wait for it.
class CHttpThread
{
public:
    // Reads the proxy choice on the caller's thread. The credential goes with the request only when its
    // link is on the site's origin, which the worker tells.
    CHttpThread(const CLink& link, int id, std::string credentialSite, std::string credential,
                std::shared_ptr<CHttpBatch> batch);

    // On the worker: the request and its report.
    void Run();

private:
    // True once the batch is stopped: the transfer under way is cut at once.
    bool StopAsked() const;
    // The libcurl result of the last attempt; the resource is made on success.
    int Fetch();
    int Attempt(CURL* handle, std::string* body);
    // Waits the pause before the next attempt; false when asked to stop meanwhile.
    bool Pause(std::chrono::milliseconds pause);

    // Plain copies: the toolkit's strings are not shared with the worker.
    std::wstring m_href;
    bool m_bCacheable;
    std::string m_url;
    std::string m_credentialSite;
    std::string m_credential; // sent only when the link is on the site's origin
    int m_nId;
    std::shared_ptr<CHttpBatch> m_pBatch;
    std::unique_ptr<CHttpResource> m_pResource;
    CProxyChoice m_proxy;
};

// Fetches a batch of links, each on a worker of its own, into a list of resources in link order. A
// synchronous engine blocks its caller until the batch is done; an asynchronous one returns at once and
// its caller polls IsDone() from the main thread. The engine never waits for a request that was stopped:
// starting a batch and dropping the engine cut the running requests and return at once.
class CHttpEngine
{
public:
    using Results = std::vector<std::unique_ptr<CHttpResource>>;

    explicit CHttpEngine(bool synchronous);
    // Stops the running batch, without waiting for its requests.
    ~CHttpEngine();
    CHttpEngine(const CHttpEngine&) = delete;
    CHttpEngine& operator=(const CHttpEngine&) = delete;

    // Requests on the origin of the site's address ("scheme://host:port", see HttpTransfer::OriginOf) carry
    // the credential ("user:password") as HTTP basic authentication; requests elsewhere carry none. The
    // addresses are read on the requests' workers.
    void SetCredential(const std::string& site, const std::string& credential);

    // Starts one batch; its results replace the previous ones, and a previous batch still running is stopped.
    const Results& GetAll(const std::vector<CLink>& links);
    // A batch of one link; the resource for a synchronous engine (null on failure), else null.
    CHttpResource* Get(const CLink& link);
    // Cuts every request of the batch that has not reported, without waiting; they report as failures.
    bool Abort();

    // Read from the caller's thread once IsDone() is true.
    bool IsDone() const;
    bool AllSucceeded() const;
    const Results& GetResults() const;

    // Whether the address is on the origin of the site's address (neither empty).
    static bool IsOnSite(const std::string& url, const std::string& site);

private:
    bool m_bSynchronous;
    std::shared_ptr<CHttpBatch> m_pBatch;
    std::string m_credentialSite;
    std::string m_credential;
};
