#pragma once

#include "online/VornResourceManager.h"

#include <string>

// One transfer of the resource manager on a joinable thread of its own. The thread never touches a window:
// answers go back through the manager's Report, service actions through CVornEventManager. Its owner joins
// the thread before destroying it (the thread runs the derived class's Entry).
class CVornResourceManager::CTransfer
{
public:
    virtual ~CTransfer();
    CTransfer(const CTransfer&) = delete;
    CTransfer& operator=(const CTransfer&) = delete;

    void Start(CVornResourceManager* manager);
    void Cancel() { _requestHandler->Cancel(); }
    void Join();
    bool HasEnded() const { return m_ended; }
    virtual bool IsDownload() const = 0;
    // The request number its answer carries; 0 for an upload.
    virtual int Request() const { return 0; }

protected:
    // requestHandler null: the transfer makes one of its own.
    explicit CTransfer(CRequestHandler* requestHandler);
    virtual void Entry() = 0;
    // The next address of a redirect answer: its "Location" resolved against the address that answered;
    // empty when there is none, or when it is no http or https address on the first address's origin.
    static wxString RedirectTarget(const wxString& first, const wxString& current, const std::string& headers);

    CVornResourceManager* _manager = nullptr;
    CRequestHandler* _requestHandler;

private:
    std::unique_ptr<CRequestHandler> m_ownRequestHandler;
    std::thread m_thread;
    std::atomic<bool> m_ended{false};
};

// Reads one address, following redirects, and reports one outcome: the answer or a failure.
class CVornResourceManager::CGetThread : public CVornResourceManager::CTransfer
{
public:
    CGetThread(int request, const wxString& uri, const wxString& fileName, int kind, int sessionId, bool useCache,
               CRequestHandler* requestHandler);
    bool IsDownload() const override { return true; }
    int Request() const override { return _request; }

protected:
    void Entry() override;

private:
    // The download's outcome: true when an answer was reported; otherwise why it failed.
    bool Fetch(CFailure* failure);

    int _request;
    wxString _uri;
    wxString _fileName;
    int _kind;
    int _sessionId;
    bool _useCache;
};

// Uploads one item, following redirects; the outcome reaches the subscribers only.
class CVornResourceManager::CPostThread : public CVornResourceManager::CTransfer
{
public:
    CPostThread(const CVornResource& resource, const CMemoryFile& data, const wxString& uri,
                const CImageFile& preview);
    bool IsDownload() const override { return false; }

protected:
    void Entry() override;

private:
    CVornResource _resource;
    CMemoryFile _data;
    wxString _uri;
    CImageFile _preview;
};

// Deletes one item; its end reaches the caller through the manager, on the main thread.
class CVornResourceManager::CDeleteThread : public CVornResourceManager::CTransfer
{
public:
    CDeleteThread(int request, const wxString& uri);
    bool IsDownload() const override { return false; }

protected:
    void Entry() override;

private:
    int _request;
    wxString _uri;
};
