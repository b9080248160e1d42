#pragma once

#include "foundation/ImageFile.h"
#include "online/RequestHandler.h"
#include "online/VornResource.h"

#include <wx/event.h>
#include <wx/string.h>
#include <wx/weakref.h>

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <thread>

class CVornRawResource;

// A source of list pages and searches for a service panel. Each request returns the number its answer will
// carry (CVornRawResource::_request).
class CVornContentProvider
{
public:
    virtual ~CVornContentProvider() = default;
    virtual int RequestPage(wxEvtHandler* handler, int page) = 0;
    virtual int RequestContent(wxEvtHandler* handler, const wxString& query) = 0;
};

// Everything the program asks of the online service besides signing in: list pages, searches, details,
// content files and thumbnails are read on transfer threads, items are uploaded and deleted on them. All
// operations are called on the main thread.
//
// Answers reach the window that asked as queued events (wxEVT_RESOURCE_RECEIVED, or the action 248 when a
// download failed), tagged with the sign-in session they were asked in; a window destroyed before its
// answer arrives gets nothing. The transfers announce their start and end (actions 245 and 246) and a
// refused sign-in (243) to every subscriber of CVornEventManager, and an upload's success (234). Content
// files and thumbnails are found in, and kept in, the file cache; lists and details always come afresh.
//
// The transfer threads are joinable and belong to the manager: destroying it cancels every transfer and
// waits for its thread, so nothing runs on after it.
class CVornResourceManager
{
public:
    // Request kinds: what an answer is, so that its receiver knows how to read it.
    enum
    {
        KIND_IMAGE_LIST = 0,
        KIND_THEME_LIST = 1,
        KIND_SOUND_LIST = 2,
        KIND_THUMBNAIL = 3,
        KIND_IMAGE_DETAILS = 4,
        KIND_THEME_DETAILS = 5,
        KIND_SOUND_DETAILS = 6,
        KIND_IMAGE_FILE = 7,
        KIND_THEME_FILE = 8,
        KIND_SOUND_FILE = 9
    };
    // Redirects a transfer follows, on its first address's origin only.
    static const int MAX_REDIRECTS = 3;

    // The program's manager, made on first use (on the main thread).
    static CVornResourceManager* Instance();

    CVornResourceManager();
    ~CVornResourceManager();
    CVornResourceManager(const CVornResourceManager&) = delete;
    CVornResourceManager& operator=(const CVornResourceManager&) = delete;

    // Reads the address for the handler (null: nobody is told), from the file cache first when useCache is
    // set (then no thread is started). A request handler given stays the caller's and must live until its
    // _done is set. Returns the number the answer carries: 0 when it came from the cache.
    int GetFile(wxEvtHandler* handler, const wxString& uri, int kind, bool useCache,
                CRequestHandler* requestHandler);
    void GetFileNoCache(wxEvtHandler* handler, const wxString& uri, int kind, CRequestHandler* requestHandler);
    void GetImageFile(wxEvtHandler* handler, const wxString& uri, CRequestHandler* requestHandler);
    void GetThemeFile(wxEvtHandler* handler, const wxString& uri, CRequestHandler* requestHandler);
    void GetSoundFile(wxEvtHandler* handler, const wxString& uri, CRequestHandler* requestHandler);
    void GetThumbnail(wxEvtHandler* handler, const wxString& uri);
    void GetImageData(wxEvtHandler* handler, const wxString& uri, CRequestHandler* requestHandler);
    void GetThemeData(wxEvtHandler* handler, const wxString& uri, CRequestHandler* requestHandler);
    void GetSoundData(wxEvtHandler* handler, const wxString& uri, CRequestHandler* requestHandler);
    // The details of an item of type 1, 2 or 3; any other type asks nothing.
    void GetFileData(wxEvtHandler* handler, int type, const wxString& uri);

    // One page of the user's list of that type, or of the community's: "…/themes?p=2". Both list requests
    // return the number their answer carries.
    int GetResourceList(wxEvtHandler* handler, int type, bool community, int page, bool communityEditable);
    // A search in that list: "…/themes?q=red%20car"; a query of blanks asks for "…/themes/".
    int GetResourceList(wxEvtHandler* handler, int type, bool community, const wxString& query,
                        bool communityEditable);
    // The address of a list page or search, as the two above request it.
    static wxString ListAddress(int type, bool community, int page, bool communityEditable);
    static wxString SearchAddress(int type, bool community, const wxString& query);

    // Uploads the item, its content and its preview picture (each copied) to the address.
    void PostResource(const CVornResource& resource, const CMemoryFile& data, const wxString& uri,
                      const CImageFile& preview);
    // To the user's home address followed by "/themes/".
    void PostTheme(const CVornResource& resource, const CMemoryFile& data, const CImageFile& preview);
    // A local picture or sound as a new private item of the signed-in user's library; nothing when nobody is
    // signed in.
    void PostImage(const CImageFile& image);
    void PostSound(const CMemoryFile& data);
    // Posts the item's changed details; an item of the community's host is updated at the user's home.
    void UpdateResource(wxEvtHandler* handler, const CVornResource& resource);
    // Where UpdateResource posts the item's details.
    static wxString UpdateAddress(const wxString& uri);
    // Deletes the item on a transfer thread; once the service has answered, done gets the client's result on
    // the main thread (a 401 has signed the user out first). Nothing waits for it.
    void DeleteResource(const wxString& uri, std::function<void(int status)> done);

    // Cancels every download and returns once their threads have ended.
    void CancelAllDownloads();
    bool IsDownloadsBusy();

    // The two ways an answer reaches its handler, queued: the answer to the request of that number (kept in
    // the file cache first when cacheIt is set and it is not there yet), or the action 248 with what was
    // asked for (its kind, session, cache name and request number), why it failed in plain words, and as its
    // int 1 when it failed because it was cancelled (0 otherwise).
    static void NotifyResourceReceived(wxEvtHandler* handler, const wxString& fileName, int kind,
                                       const CMemoryFile& data, int sessionId, bool cacheIt, int request = 0);
    static void NotifyLoadFailed(wxEvtHandler* handler, const CVornRawResource& asked, const wxString& why,
                                 bool cancelled = false);
    // Cancels the download of that request number, if it still runs; it ends as a cancelled one does.
    void CancelRequest(int request);
    // An answer that its receiver could not read (a picture that does not decode, a theme that does not
    // open) leaves the file cache, so that the next request for it asks the service again.
    static void ForgetCached(const wxString& fileName);

private:
    class CTransfer;
    class CGetThread;
    class CPostThread;
    class CDeleteThread;
    friend class CGetThread;
    friend class CPostThread;
    friend class CDeleteThread;

    // Why a download failed: the status of its last answer (or CVornClient's result without one) and
    // libcurl's result of its last try.
    struct CFailure
    {
        int status = -1;
        int transferError = 0;
        bool cancelled = false;
    };

    void Run(std::unique_ptr<CTransfer> transfer);
    // Joins the threads whose transfers have ended.
    void Reap();
    // From a transfer thread: hands the answer of the request, or its failure (asked: what it asked for, with
    // no data), to the main thread, which queues it to the request's handler if that still exists.
    void Report(int request, std::shared_ptr<CVornRawResource> answer);
    void ReportFailure(int request, std::shared_ptr<CVornRawResource> asked, CFailure failure);
    // From a transfer thread: the delete of that number ended with the status; its caller hears it on the
    // main thread.
    void ReportDeleted(int request, int status);
    // The request's handler, forgotten; null when it is gone or was never known.
    wxEvtHandler* TakeHandler(int request);

    wxEvtHandler m_relay; // runs the transfers' reports and ends on the main thread
    std::list<std::unique_ptr<CTransfer>> _threads;
    std::map<int, wxWeakRef<wxEvtHandler>> m_handlers; // by request number, until its answer is forwarded
    // What each delete's caller is told at its end, by request number: kept on the main thread, so that nothing
    // of the caller's is copied on a transfer thread.
    std::map<int, std::function<void(int status)>> m_deletes;
    int m_nextRequest = 0;
};

// A list provider of one list: the items of that type, the user's or the community's, and on page requests
// only those the community may edit.
template <int Type, bool Community, bool CommunityEditable>
class CVornListProvider : public CVornContentProvider
{
public:
    int RequestPage(wxEvtHandler* handler, int page) override
    {
        return CVornResourceManager::Instance()->GetResourceList(handler, Type, Community, page, CommunityEditable);
    }
    int RequestContent(wxEvtHandler* handler, const wxString& query) override
    {
        return CVornResourceManager::Instance()->GetResourceList(handler, Type, Community, query, CommunityEditable);
    }
};

using CVornImageListProvider = CVornListProvider<CVornResource::TYPE_IMAGE, false, false>;
using CVornThemeListProvider = CVornListProvider<CVornResource::TYPE_THEME, false, false>;
using CVornSoundListProvider = CVornListProvider<CVornResource::TYPE_SOUND, false, false>;
using CVornCommunityImageListProvider = CVornListProvider<CVornResource::TYPE_IMAGE, true, false>;
using CVornCommunityThemeListProvider = CVornListProvider<CVornResource::TYPE_THEME, true, false>;
using CVornCommunitySoundListProvider = CVornListProvider<CVornResource::TYPE_SOUND, true, false>;
using CVornCommunityEditableImageListProvider = CVornListProvider<CVornResource::TYPE_IMAGE, true, true>;
using CVornCommunityEditableThemeListProvider = CVornListProvider<CVornResource::TYPE_THEME, true, true>;
using CVornCommunityEditableSoundListProvider = CVornListProvider<CVornResource::TYPE_SOUND, true, true>;
