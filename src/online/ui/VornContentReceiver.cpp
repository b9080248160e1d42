/*
 * Asks a provider for lists and sorts the events that come back into the holder. Each request
 * stores its number in _awaitedList, and the handlers compare list answers and failures with it
 * after checking the session. Received data goes by kind: thumbnails straight to the holder, lists
 * and details through a parser made for that kind. Outcomes the user should learn of leave through
 * Report as queued events. The mutex covers the handlers, the requests and the cancelling, which
 * share that number and the holder.
 */
#include "online/ui/VornContentReceiver.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "online/VornClient.h"
#include "online/VornEvents.h"
#include "online/VornParsers.h"
#include "online/VornResourceManager.h"
#include "online/ui/VornContentCtrl.h"

#include <wx/window.h>

#include <memory>

namespace
{
using ResourceReceivedFunction = void (wxEvtHandler::*)(CVornResourceReceivedEvent&);
using ActionFunction = void (wxEvtHandler::*)(CVornActionEvent&);

// Null means "not a list", which OnResourceReceived uses as its test before it tries
// DetailsParser. A new list kind needs a case here to be read at all.
std::unique_ptr<CVornListParser> ListParser(int kind)
{
    switch (kind)
    {
    case CVornResourceManager::KIND_IMAGE_LIST:
        return std::make_unique<CVornImageListParser>();
    case CVornResourceManager::KIND_THEME_LIST:
        return std::make_unique<CVornThemeListParser>();
    case CVornResourceManager::KIND_SOUND_LIST:
        return std::make_unique<CVornSoundListParser>();
    default:
        return nullptr;
    }
}

std::unique_ptr<CVornDetailsParser> DetailsParser(int kind)
{
    switch (kind)
    {
    case CVornResourceManager::KIND_IMAGE_DETAILS:
        return std::make_unique<CVornImageParser>();
    case CVornResourceManager::KIND_THEME_DETAILS:
        return std::make_unique<CVornThemeParser>();
    case CVornResourceManager::KIND_SOUND_DETAILS:
        return std::make_unique<CVornSoundParser>();
    default:
        return nullptr;
    }
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CVornContentReceiver, wxEvtHandler)
    wx__DECLARE_EVT0(wxEVT_RESOURCE_RECEIVED,
                     wxEVENT_HANDLER_CAST(ResourceReceivedFunction, CVornContentReceiver::OnResourceReceived))
    wx__DECLARE_EVT1(wxEVT_ACTION, CVornActionEvent::DOWNLOAD_FAILED,
                     wxEVENT_HANDLER_CAST(ActionFunction, CVornContentReceiver::OnLoadFailed))
wxEND_EVENT_TABLE();
// clang-format on

CVornContentReceiver::CVornContentReceiver(CVornContentProvider* provider, CVornContentCtrl* holder)
    : _provider(provider), _holder(holder)
{
    // The holder is used up to the end of the destructor, so it must outlive this receiver.
    _holder->_receiver = this;
}

CVornContentReceiver::~CVornContentReceiver()
{
    // Another receiver may have attached itself to the holder since; its entry is left alone.
    if (_holder->_receiver == this)
        _holder->_receiver = nullptr;
}

void CVornContentReceiver::UpdateFromServer(const wxString& query)
{
    // An answer handled on another thread waits here until the new number is stored. A wxMutex is
    // not recursive by default, so what the holder or provider does during these calls must not
    // lead back into a locking method on the same thread.
    wxMutexLocker lock(_mutex);
    _holder->ListRequested();
    _awaitedList = !query.empty() ? _provider->RequestContent(this, query)
                                  : _provider->RequestPage(this, _holder->_requestedPage);
}

void CVornContentReceiver::CancelList()
{
    wxMutexLocker lock(_mutex);
    // Only a positive number names a request that can be cancelled; 0 and NO_LIST do not.
    if (_awaitedList > 0)
        CVornResourceManager::Instance()->CancelRequest(_awaitedList);
    // This must not be 0, because OnResourceReceived accepts a list of whatever number then. With
    // NO_LIST, a late answer to cancelled request 7 differs from -1 and is dropped.
    _awaitedList = NO_LIST;
    const wxString why = GetTextString(TextId::DOWNLOAD_CANCELLED);
    _holder->SetFailure(why);
    Report(CVornActionEvent::LIST_FAILED, why);
}

void CVornContentReceiver::OnLoadFailed(CVornActionEvent& event)
{
    wxMutexLocker lock(_mutex);
    const CVornRawResource& asked = event._asked;
    if (asked._sessionId != CVornClient::Instance()->GetSessionId())
        return;
    // Lists are recognised below by a range of kinds, so a list kind numbered outside
    // KIND_IMAGE_LIST to KIND_SOUND_LIST would have its failures ignored, as those of details
    // documents are.
    if (asked._kind == CVornResourceManager::KIND_THUMBNAIL)
    {
        _holder->SetThumbnailFailed(asked._fileName);
    }
    else if (asked._kind >= CVornResourceManager::KIND_IMAGE_LIST &&
             asked._kind <= CVornResourceManager::KIND_SOUND_LIST)
    {
        // Only the list awaited: a request overtaken by a later one has nothing to tell.
        if (asked._request != _awaitedList)
            return;
        _holder->SetFailure(event._text);
        Report(CVornActionEvent::LIST_FAILED, event._text);
    }
}

void CVornContentReceiver::OnResourceReceived(CVornResourceReceivedEvent& event)
{
    wxMutexLocker lock(_mutex);
    const CVornRawResource answer = event._rawResource;
    if (answer._sessionId != CVornClient::Instance()->GetSessionId())
        return;
    if (answer._kind == CVornResourceManager::KIND_THUMBNAIL)
    {
        // A thumbnail that is no picture is not kept: the next time it is shown it is asked for again.
        if (!_holder->SetThumbnailFile(answer._fileName, answer._data))
            CVornResourceManager::ForgetCached(answer._fileName);
    }
    else if (std::unique_ptr<CVornListParser> list = ListParser(answer._kind))
    {
        // While request 7 is awaited, the answer to request 6 is dropped. After an answer from the
        // cache the awaited number is 0 and there is nothing to compare with, so the list is
        // taken.
        if (_awaitedList != 0 && answer._request != _awaitedList)
            return;
        if (!list->Parse(answer._data))
        {
            // Nothing of a refused answer is shown: the list ends its wait empty, on the page it asked for.
            CVornResourcePage page = list->TakePage();
            // The items of a parsed page have no owner until SetPage takes them, so those read
            // before the error must be deleted here.
            for (CVornResource* item : page._resources)
                delete item;
            CVornResourcePage empty;
            // SetPage copies the page's number into _requestedPage; without this line the number
            // asked for would be lost.
            empty._page = _holder->_requestedPage;
            _holder->SetPage(empty);
            Report(CVornActionEvent::ANSWER_REFUSED, list->GetError().GetErrorMessage());
            return;
        }
        _holder->SetPage(list->TakePage());
    }
    else if (std::unique_ptr<CVornDetailsParser> details = DetailsParser(answer._kind))
    {
        if (!details->Parse(answer._data))
        {
            Report(CVornActionEvent::ANSWER_REFUSED, details->GetError().GetErrorMessage());
            return;
        }
        // The parsed item serves only as the source of the details and is deleted at the end of
        // this statement. The page keeps its own item.
        if (const std::unique_ptr<CVornResource> resource = details->TakeResource())
            _holder->UpdateResourceData(*resource);
    }
}

void CVornContentReceiver::Report(int action, const wxString& why)
{
    // The holder class is no window itself; the cast finds the window of the view that is derived
    // from both. With a holder that is no window, nothing is sent.
    auto* window = dynamic_cast<wxWindow*>(_holder);
    if (!window)
        return;
    CVornActionEvent report(why, action);
    report.SetEventObject(window);
    // The event is copied into the queue and handled later, so its handlers do not run inside this
    // call, where the mutex is still held.
    window->GetEventHandler()->AddPendingEvent(report);
}
