/*
 * Runs each download, upload or delete on a thread of its own. Start launches the derived class's
 * Entry, then marks the transfer as ended and queues the manager's Reap, which joins and destroys
 * it on the main thread. A download hands its answer or failure to the manager, a delete its
 * status, and an upload tells only the event subscribers. Downloads and uploads follow redirects
 * in the same kind of loop, with RedirectTarget choosing the next address.
 */
#include "online/VornTransferThreads.h"

#include "foundation/OutsideText.h"
#include "online/VornClient.h"
#include "online/VornEvents.h"
#include "online/VornFileCache.h"
#include "net/HttpHeader.h"
#include "net/HttpTransfer.h"

namespace
{
// Other 3xx answers are not followed; they end the transfer with that status.
bool IsRedirect(int status)
{
    return status == 302 || status == 307;
}
} // namespace

// After this _requestHandler is never null, so Cancel and the Entry methods use it without a
// check. One passed in is not owned and must outlive its use here.
CVornResourceManager::CTransfer::CTransfer(CRequestHandler* requestHandler) : _requestHandler(requestHandler)
{
    if (!_requestHandler)
    {
        m_ownRequestHandler = std::make_unique<CRequestHandler>();
        _requestHandler = m_ownRequestHandler.get();
    }
}

CVornResourceManager::CTransfer::~CTransfer()
{
    // Destroying a std::thread that is still joinable ends the program, so a missing Join is
    // reported here first.
    wxASSERT_MSG(!m_thread.joinable(), "a transfer is joined before it is destroyed");
}

void CVornResourceManager::CTransfer::Start(CVornResourceManager* manager)
{
    _manager = manager;
    m_thread = std::thread([this, manager] {
        Entry();
        // The mark must be set before Reap is queued, or that Reap could find the transfer still
        // running and leave it in the list. The queued call captures the manager and not this
        // transfer, which an earlier Reap may have destroyed by then.
        m_ended = true;
        manager->m_relay.CallAfter([manager] { manager->Reap(); });
    });
}

void CVornResourceManager::CTransfer::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

wxString CVornResourceManager::CTransfer::RedirectTarget(const wxString& first, const wxString& current,
                                                         const std::string& headers)
{
    const wxString location =
        CHttpHeader(OutsideText::Readable(headers)).GetHeader(wxS("Location")).Strip(wxString::both);
    if (location.empty())
        return wxString();
    // A "Location" may be relative: "/files/9" is resolved against the address that just answered.
    // The origin is compared with the first address, so no chain of redirects can lead away from
    // where the transfer began.
    const std::string next = HttpTransfer::Resolve(HttpTransfer::ToCurlText(current), HttpTransfer::ToCurlText(location));
    const std::string origin = HttpTransfer::OriginOf(next);
    if (origin.empty() || origin != HttpTransfer::OriginOf(HttpTransfer::ToCurlText(first)))
        return wxString();
    return wxString::FromUTF8(next);
}

CVornResourceManager::CGetThread::CGetThread(int request, const wxString& uri, const wxString& fileName, int kind,
                                             int sessionId, bool useCache, CRequestHandler* requestHandler)
    : CTransfer(requestHandler), _request(request), _uri(uri), _fileName(fileName), _kind(kind),
      _sessionId(sessionId), _useCache(useCache)
{
}

void CVornResourceManager::CGetThread::Entry()
{
    _requestHandler->Start();
    CVornEventManager::PostAction(CVornActionEvent::TRANSFER_STARTED);
    CFailure failure;
    if (!Fetch(&failure))
    {
        // Read after Fetch has returned, so that a cancelled download can be told from one that
        // failed by itself.
        failure.cancelled = _requestHandler->_cancelled;
        _manager->ReportFailure(
            _request, std::make_shared<CVornRawResource>(_kind, _sessionId, _fileName, CMemoryFile()),
            failure);
    }
    CVornEventManager::PostAction(CVornActionEvent::TRANSFER_ENDED);
    // Done comes last because the caller may destroy its request handler once it is set; Entry
    // does not use it afterwards.
    _requestHandler->Done();
}

bool CVornResourceManager::CGetThread::Fetch(CFailure* failure)
{
    wxString address = _uri;
    for (int redirects = 0;;)
    {
        std::string body, headers;
        const int status = CVornClient::Instance()->DownloadResource(
            address, &body, &headers, _requestHandler, &failure->transferError);
        failure->status = status;
        // A 200 with an empty body counts as a failure, and the failure then carries the status
        // 200.
        if (status == 200 && !body.empty())
        {
            CMemoryFile file(CVornFileCache::GetShownName(_fileName),
                             reinterpret_cast<const unsigned char*>(body.data()),
                             static_cast<unsigned long>(body.size()));
            // Stored before the answer is reported, so a receiver that cannot read the file finds
            // it in the cache to remove with ForgetCached.
            if (_useCache && !CVornFileCache::Instance()->IsFileCached(_fileName))
                CVornFileCache::Instance()->CacheFile(_fileName, &file);
            _manager->Report(_request, std::make_shared<CVornRawResource>(_kind, _sessionId, _fileName, file));
            return true;
        }
        if (status == 401)
            CVornEventManager::PostAction(CVornActionEvent::SIGN_IN_EXPIRED);
        // With MAX_REDIRECTS at 3, three redirects are followed and a fourth ends the download,
        // after four requests in all.
        if (!IsRedirect(status) || ++redirects > MAX_REDIRECTS)
            return false;
        address = RedirectTarget(_uri, address, headers);
        if (address.empty())
            return false;
    }
}

CVornResourceManager::CPostThread::CPostThread(const CVornResource& resource, const CMemoryFile& data,
                                               const wxString& uri, const CImageFile& preview)
    : CTransfer(nullptr), _resource(resource), _data(data), _uri(uri), _preview(preview)
{
    // The thumbnails' pictures are the main thread's; an upload sends none.
    _resource._thumbnails.clear();
}

void CVornResourceManager::CPostThread::Entry()
{
    CVornEventManager::PostAction(CVornActionEvent::TRANSFER_STARTED);
    wxString address = _uri;
    int status = CVornClient::NO_STATUS;
    for (int redirects = 0;;)
    {
        std::string body, headers;
        // Each redirect sends the whole upload again to the new address, with fresh strings for
        // the answer.
        status = CVornClient::Instance()->UploadResource(_resource, _data, address, _preview, body, headers,
                                                         _requestHandler);
        if (status == 200)
            CVornEventManager::PostAction(CVornActionEvent::RELOAD_LIST);
        if (status == 401)
            CVornEventManager::PostAction(CVornActionEvent::SIGN_IN_EXPIRED);
        if (!IsRedirect(status) || ++redirects > MAX_REDIRECTS)
            break;
        address = RedirectTarget(_uri, address, headers);
        if (address.empty())
            break;
    }
    // The status is that of the last answer, so a redirect that was not followed is announced as
    // 302 or 307.
    CVornActionEvent ended(CVornActionEvent::UPLOAD_ENDED, &_resource);
    ended.SetInt(status);
    CVornEventManager::PostEvent(ended);
    CVornEventManager::PostAction(CVornActionEvent::TRANSFER_ENDED);
}

CVornResourceManager::CDeleteThread::CDeleteThread(int request, const wxString& uri)
    : CTransfer(nullptr), _request(request), _uri(uri)
{
}

void CVornResourceManager::CDeleteThread::Entry()
{
    CVornEventManager::PostAction(CVornActionEvent::TRANSFER_STARTED);
    const int status = CVornClient::Instance()->DeleteResource(_uri, false);
    // A 401 needs no SIGN_IN_EXPIRED action here, since ReportDeleted signs the user out on the
    // main thread.
    _manager->ReportDeleted(_request, status);
    CVornEventManager::PostAction(CVornActionEvent::TRANSFER_ENDED);
}
