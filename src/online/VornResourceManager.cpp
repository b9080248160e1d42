/*
 * Starts downloads, uploads and deletes for the online service and brings their outcomes back to
 * whoever asked. A read goes through GetFile, which answers from the file cache or starts a
 * CGetThread under a new request number; the thread's report is queued on m_relay, so it runs on
 * the main thread and looks its handler up by that number. Deletes work the same way with a
 * callback in place of a handler, while uploads keep no entry at all. The handler map, the delete
 * map and the transfer list have no lock: they rely on being touched on the main thread only.
 */
#include "online/VornResourceManager.h"

#include "online/VornClient.h"
#include "online/VornEvents.h"
#include "online/VornFileCache.h"
#include "online/VornTransferThreads.h"
#include "net/HttpProxySettings.h"
#include "net/HttpTransfer.h"

#include <wx/filename.h>

namespace
{
const wxString DEFAULT_DESCRIPTION = wxS("Imported in Morvane Vellumo");

// The list's path by item type; empty for an unknown type.
wxString ListPath(int type)
{
    switch (type)
    {
    case CVornResource::TYPE_IMAGE:
        return wxS("/images");
    case CVornResource::TYPE_THEME:
        return wxS("/themes");
    case CVornResource::TYPE_SOUND:
        return wxS("/sounds");
    default:
        return wxString();
    }
}

// The list kinds start at 0 and the item types at 1, so a theme (type 2) gives KIND_THEME_LIST
// (1). An unknown type falls back to 0, the image list's kind.
int ListKind(int type)
{
    return type >= CVornResource::TYPE_IMAGE && type <= CVornResource::TYPE_SOUND ? type - 1 : 0;
}

wxString ListBase(bool community)
{
    return community ? CVornClient::GetCommunityBase() : CVornClient::Instance()->GetUserHome();
}
} // namespace

CVornResourceManager* CVornResourceManager::Instance()
{
    static CVornResourceManager manager;
    return &manager;
}

CVornResourceManager::CVornResourceManager()
{
    // Made here, on the main thread, before any transfer thread uses them.
    CVornClient::Instance();
    CVornFileCache::Instance();
    CHttpProxySettings::Instance();
}

// All transfers are cancelled before the first join, so that they wind down side by side instead
// of one after another. The joins must come before the list is cleared, because a running thread
// still uses its transfer object and this manager's m_relay.
CVornResourceManager::~CVornResourceManager()
{
    for (const auto& transfer : _threads)
        transfer->Cancel();
    for (const auto& transfer : _threads)
        transfer->Join();
    _threads.clear();
}

// The session number is read now and not when the answer comes, so an answer that arrives after a
// change of user still carries the session it was asked in.
int CVornResourceManager::GetFile(wxEvtHandler* handler, const wxString& uri, int kind, bool useCache,
                                  CRequestHandler* requestHandler)
{
    const wxString name = CVornFileCache::GetFilename(uri);
    const int sessionId = CVornClient::Instance()->GetSessionId();
    if (useCache)
    {
        // A cache hit needs no thread and no entry in m_handlers. The request handler still sees
        // Start and Done as for a real download, and the answer is still queued, so the window
        // receives it after this call has returned, not during it.
        const std::unique_ptr<CMemoryFile> cached(CVornFileCache::Instance()->GetFile(name));
        if (cached)
        {
            if (requestHandler)
                requestHandler->Start();
            NotifyResourceReceived(handler, name, kind, *cached, sessionId, false);
            if (requestHandler)
                requestHandler->Done();
            return 0;
        }
    }
    // The number is incremented before use, so the first one is 1 and 0 stays free to mean an
    // answer from the cache. Deletes draw from the same counter.
    const int request = ++m_nextRequest;
    m_handlers[request] = handler;
    Run(std::make_unique<CGetThread>(request, uri, name, kind, sessionId, useCache, requestHandler));
    return request;
}

// With useCache off the cache is neither searched nor filled: CGetThread gets the same flag and
// skips storing the file.
void CVornResourceManager::GetFileNoCache(wxEvtHandler* handler, const wxString& uri, int kind,
                                          CRequestHandler* requestHandler)
{
    GetFile(handler, uri, kind, false, requestHandler);
}

void CVornResourceManager::GetImageFile(wxEvtHandler* handler, const wxString& uri, CRequestHandler* requestHandler)
{
    GetFile(handler, uri, KIND_IMAGE_FILE, true, requestHandler);
}

void CVornResourceManager::GetThemeFile(wxEvtHandler* handler, const wxString& uri, CRequestHandler* requestHandler)
{
    GetFile(handler, uri, KIND_THEME_FILE, true, requestHandler);
}

void CVornResourceManager::GetSoundFile(wxEvtHandler* handler, const wxString& uri, CRequestHandler* requestHandler)
{
    GetFile(handler, uri, KIND_SOUND_FILE, true, requestHandler);
}

void CVornResourceManager::GetThumbnail(wxEvtHandler* handler, const wxString& uri)
{
    GetFile(handler, uri, KIND_THUMBNAIL, true, nullptr);
}

void CVornResourceManager::GetImageData(wxEvtHandler* handler, const wxString& uri, CRequestHandler* requestHandler)
{
    GetFile(handler, uri, KIND_IMAGE_DETAILS, false, requestHandler);
}

void CVornResourceManager::GetThemeData(wxEvtHandler* handler, const wxString& uri, CRequestHandler* requestHandler)
{
    GetFile(handler, uri, KIND_THEME_DETAILS, false, requestHandler);
}

void CVornResourceManager::GetSoundData(wxEvtHandler* handler, const wxString& uri, CRequestHandler* requestHandler)
{
    GetFile(handler, uri, KIND_SOUND_DETAILS, false, requestHandler);
}

// The detail kinds lie in the order of the item types, starting at 4: a sound (type 3) gives 4 + 3
// - 1 = 6, KIND_SOUND_DETAILS. The range check keeps other types from running into neighbouring
// kinds.
void CVornResourceManager::GetFileData(wxEvtHandler* handler, int type, const wxString& uri)
{
    if (type >= CVornResource::TYPE_IMAGE && type <= CVornResource::TYPE_SOUND)
        GetFile(handler, uri, KIND_IMAGE_DETAILS + type - 1, false, nullptr);
}

// For the user's themes, page 2 gives the home address followed by "/themes?p=2". The editable
// mark is joined with "&" because the page number has already opened the query part.
wxString CVornResourceManager::ListAddress(int type, bool community, int page, bool communityEditable)
{
    wxString address = ListBase(community) + wxString::Format(wxS("%s?p=%d"), ListPath(type), page);
    if (communityEditable)
        address += wxS("&community-editable=true");
    return address;
}

wxString CVornResourceManager::SearchAddress(int type, bool community, const wxString& query)
{
    const wxString base = ListBase(community) + ListPath(type);
    // Only blanks at the end are cut, so those at the front stay part of the search text. A query
    // of nothing but blanks becomes empty here and takes the plain list address below.
    const wxString text = wxString(query).Trim(true);
    if (text.empty())
        return base + wxS("/");
    wxArrayString pairs;
    pairs.Add(wxS("q"));
    pairs.Add(text);
    // The array holds names and values in turn, here the single pair "q" and the text; the
    // encoding is left to the client.
    return CVornClient::EncodeUrl(base, pairs);
}

int CVornResourceManager::GetResourceList(wxEvtHandler* handler, int type, bool community, int page,
                                          bool communityEditable)
{
    return GetFile(handler, ListAddress(type, community, page, communityEditable), ListKind(type), false, nullptr);
}

// The last argument is ignored: the editable mark belongs to page requests, and a search address
// carries none.
int CVornResourceManager::GetResourceList(wxEvtHandler* handler, int type, bool community, const wxString& query,
                                          bool)
{
    return GetFile(handler, SearchAddress(type, community, query), ListKind(type), false, nullptr);
}

void CVornResourceManager::PostResource(const CVornResource& resource, const CMemoryFile& data, const wxString& uri,
                                        const CImageFile& preview)
{
    Run(std::make_unique<CPostThread>(resource, data, uri, preview));
}

void CVornResourceManager::PostTheme(const CVornResource& resource, const CMemoryFile& data,
                                     const CImageFile& preview)
{
    PostResource(resource, data, CVornClient::Instance()->GetUserHome() + wxS("/themes/"), preview);
}

void CVornResourceManager::PostImage(const CImageFile& image)
{
    if (!CVornClient::Instance()->IsLoggedIn())
        return;
    // The item only has to live until PostResource returns, since CPostThread keeps its own copy
    // of it.
    const std::unique_ptr<CVornResource> resource(CVornResource::CreateImage(
        image.GetName(), wxString(), wxString(), DEFAULT_DESCRIPTION, CVornClient::GetContentType(image), wxDateTime::Today(),
        wxDateTime::Today(), CVornResource::SHARING_PRIVATE, true, 0, wxString(), wxSize(-1, -1), false));
    resource->_tags = wxS("none");
    PostResource(*resource, image, CVornClient::Instance()->GetUserHome() + wxS("/images/"), CImageFile());
}

void CVornResourceManager::PostSound(const CMemoryFile& data)
{
    if (!CVornClient::Instance()->IsLoggedIn())
        return;
    const std::unique_ptr<CVornResource> resource(CVornResource::CreateSound(
        data.GetName(), wxString(), wxString(), DEFAULT_DESCRIPTION, CVornClient::GetSoundFileContentType(data),
        wxDateTime::Today(), wxDateTime::Today(), CVornResource::SHARING_PRIVATE, true, 0, wxString(), false));
    resource->_tags = wxS("none");
    PostResource(*resource, data, CVornClient::Instance()->GetUserHome() + wxS("/sounds/"), CImageFile());
}

// Keeps the last two path parts and puts them behind the user's home: a community address ending
// in "/themes/17" becomes the home address followed by "/themes/17". An address of another origin,
// or one with fewer than two slashes, is returned unchanged.
wxString CVornResourceManager::UpdateAddress(const wxString& uri)
{
    const std::string origin = HttpTransfer::OriginOf(HttpTransfer::ToCurlText(uri));
    if (origin.empty() || origin != HttpTransfer::OriginOf(HttpTransfer::ToCurlText(CVornClient::GetCommunityBase())))
        return uri;
    const size_t last = uri.rfind('/');
    // With the last slash at position 0, last - 1 would wrap round to the largest value and the
    // search would start from the end again, so that case is answered apart.
    const size_t secondLast = last == 0 ? wxString::npos : uri.rfind('/', last - 1);
    if (secondLast == wxString::npos)
        return uri;
    return CVornClient::Instance()->GetUserHome() + uri.Mid(secondLast);
}

// The handler is ignored, as the outcome is announced to the event subscribers like that of any
// upload. Content and preview are passed empty, so only the details are new.
void CVornResourceManager::UpdateResource(wxEvtHandler*, const CVornResource& resource)
{
    CVornResource details(resource);
    details._contentType = wxS("application/x-www-urlform-encoded");
    PostResource(details, CMemoryFile(), UpdateAddress(resource._uri), CImageFile());
}

void CVornResourceManager::DeleteResource(const wxString& uri, std::function<void(int status)> done)
{
    const int request = ++m_nextRequest;
    // The callback is stored before the thread starts, and the thread is given the number alone.
    m_deletes[request] = std::move(done);
    Run(std::make_unique<CDeleteThread>(request, uri));
}

void CVornResourceManager::ReportDeleted(int request, int status)
{
    m_relay.CallAfter(
        [this, request, status]
        {
            const auto found = m_deletes.find(request);
            std::function<void(int)> done;
            if (found != m_deletes.end())
            {
                // The callback is moved out and its entry erased before it is called, so it runs
                // once and may itself start another delete without meeting its own old entry.
                done = std::move(found->second);
                m_deletes.erase(found);
            }
            // Signing out comes before the callback, so that the caller already sees the
            // signed-out state when it handles a 401.
            if (status == 401)
                CVornClient::Instance()->LogOut();
            if (done)
                done(status);
        });
}

// Uploads and deletes carry on. The outcomes of the cancelled downloads are only queued when this
// returns; their handlers hear of them later, from the event loop.
void CVornResourceManager::CancelAllDownloads()
{
    for (const auto& transfer : _threads)
    {
        if (transfer->IsDownload())
            transfer->Cancel();
    }
    for (const auto& transfer : _threads)
    {
        if (transfer->IsDownload())
            transfer->Join();
    }
    // The joined transfers are still in the list. Each has set its ended mark before its thread
    // finished, so Reap removes them all, and its second Join does nothing.
    Reap();
}

bool CVornResourceManager::IsDownloadsBusy()
{
    Reap();
    for (const auto& transfer : _threads)
    {
        if (transfer->IsDownload())
            return true;
    }
    return false;
}

// The calls from GetFile and Report pass cacheIt as false: the first has just read the file from
// the cache, and for the second CGetThread has already stored it if it was wanted there.
void CVornResourceManager::NotifyResourceReceived(wxEvtHandler* handler, const wxString& fileName, int kind,
                                                  const CMemoryFile& data, int sessionId, bool cacheIt, int request)
{
    if (cacheIt && !CVornFileCache::Instance()->IsFileCached(fileName))
    {
        const CMemoryFile copy(data);
        CVornFileCache::Instance()->CacheFile(fileName, &copy);
    }
    if (handler)
    {
        CVornRawResource answer(kind, sessionId, fileName, data);
        answer._request = request;
        CVornResourceReceivedEvent event(answer);
        handler->AddPendingEvent(event);
    }
}

void CVornResourceManager::NotifyLoadFailed(wxEvtHandler* handler, const CVornRawResource& asked,
                                            const wxString& why, bool cancelled)
{
    if (!handler)
        return;
    CVornActionEvent event(why, CVornActionEvent::DOWNLOAD_FAILED);
    event._asked = asked;
    event.SetInt(cancelled ? 1 : 0);
    handler->AddPendingEvent(event);
}

void CVornResourceManager::CancelRequest(int request)
{
    for (const auto& transfer : _threads)
    {
        // An ended transfer stays in the list until the next Reap, so it can still match the
        // number here and has to be passed over.
        if (transfer->Request() == request && !transfer->HasEnded())
            transfer->Cancel();
    }
}

void CVornResourceManager::ForgetCached(const wxString& fileName)
{
    CVornFileCache::Instance()->RemoveFile(fileName);
}

// The thread may end before the transfer is in the list. That does no harm, because its call to
// Reap is queued for the main thread, which is still busy here.
void CVornResourceManager::Run(std::unique_ptr<CTransfer> transfer)
{
    Reap();
    transfer->Start(this);
    _threads.push_back(std::move(transfer));
}

void CVornResourceManager::Reap()
{
    for (auto transfer = _threads.begin(); transfer != _threads.end();)
    {
        if ((*transfer)->HasEnded())
        {
            (*transfer)->Join();
            // The join above is needed first, since a transfer must not be destroyed while its
            // thread is joinable. erase returns the next element, which is why the loop header
            // does not advance.
            transfer = _threads.erase(transfer);
        }
        else
            ++transfer;
    }
}

// The answer is held by a shared pointer, so passing it through the queue does not copy the file's
// data.
void CVornResourceManager::Report(int request, std::shared_ptr<CVornRawResource> answer)
{
    m_relay.CallAfter(
        [this, request, answer]
        {
            if (wxEvtHandler* handler = TakeHandler(request))
                NotifyResourceReceived(handler, answer->_fileName, answer->_kind, answer->_data,
                                       answer->_sessionId, false, request);
        });
}

void CVornResourceManager::ReportFailure(int request, std::shared_ptr<CVornRawResource> asked,
                                         CFailure failure)
{
    m_relay.CallAfter(
        [this, request, asked, failure]
        {
            // The thread leaves the request number out of what was asked; it is filled in here, so
            // that the receiver can match the failure to its request.
            asked->_request = request;
            if (wxEvtHandler* handler = TakeHandler(request))
                NotifyLoadFailed(handler, *asked,
                                 CVornClient::DownloadFailureText(failure.status, failure.transferError),
                                 failure.cancelled);
        });
}

// The entry goes even when the window has been destroyed and the weak reference yields null. A
// number therefore gives its handler at most once, and the map does not keep entries of finished
// requests.
wxEvtHandler* CVornResourceManager::TakeHandler(int request)
{
    const auto found = m_handlers.find(request);
    if (found == m_handlers.end())
        return nullptr;
    wxEvtHandler* handler = found->second.get();
    m_handlers.erase(found);
    return handler;
}
