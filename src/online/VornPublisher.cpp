/*
 * Sends themes, images and sounds to the online service and changes the details or the sharing of
 * items already there. The work is split by events: a method starts a request and returns, and the
 * On... handlers continue when the answer arrives. Images and sounds are posted after a list
 * request has shown that the library holds none of that name. Edit, publish and unpublish share
 * one slot (_busy, _resource, _requester, _operation) that StartItemRequest fills and
 * EndItemRequest frees. Uploads with a message to show are noted in _awaitedUploads before they
 * are handed on, and OnUploadEnded finds them there.
 */
#include "online/VornPublisher.h"

#include "foundation/Exception.h"
#include "foundation/ImageFile.h"
#include "foundation/OutsideText.h"
#include "foundation/Streams.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/DocumentState.h"
#include "host/Host.h"
#include "host/UserMessages.h"
#include "net/HttpProxySettings.h"
#include "net/ProxyPassword.h"
#include "online/VornClient.h"
#include "online/VornEvents.h"
#include "online/VornParsers.h"
#include "online/VornPublishForm.h"
#include "online/RequestHandler.h"
#include "online/VornResourceManager.h"
#include "theme/Theme.h"
#include "theme/ThemePreviewRenderer.h"
#include "widgets/ProgressFrame.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <algorithm>

namespace
{
const wxString EDIT_DETAILS_TITLE = wxS("Edit details");
const wxString NAME_LABEL = wxS("Name: ");

wxWindow* TopWindow()
{
    // Null before the application object exists and after it is gone; the result is then a null
    // parent for dialogs.
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// The bytes of a memory stream as a file of that name; an empty stream throws CStreamException (4).
CMemoryFile FileOf(const wxMemoryOutputStream& stream, const wxString& name)
{
    const wxStreamBuffer* buffer = stream.GetOutputStreamBuffer();
    const size_t size = stream.GetLength();
    // Exceptions are thrown as pointers here; whoever catches one owns it, as UploadTheme does.
    if (size == 0)
        throw new CStreamException(CStreamException::EMPTY);
    return CMemoryFile(name, static_cast<const unsigned char*>(buffer->GetBufferStart()),
                       static_cast<unsigned long>(size));
}

// The whole content of the stream under the name's file part; an empty stream throws CStreamException (4).
CMemoryFile ReadAll(CInputStream& stream, const wxString& name)
{
    const unsigned long size = stream.GetSize();
    if (size == 0)
        throw new CStreamException(CStreamException::EMPTY);
    CMemoryFile file;
    file.Read(stream, wxFileName(wxFileName(name).GetFullName()), size);
    return file;
}

// The number of items a list answer holds: 0 when it starts at 0, -1 when it is no well-formed document.
int ItemCount(CVornListParser& parser, const CMemoryFile& answer)
{
    // The page is taken and its items deleted even after a failed parse, because items read before
    // the break are in it and the page holds plain pointers. The error stays with the parser,
    // where the caller can still fetch it.
    const bool read = parser.Parse(answer) != 0;
    CVornResourcePage page = parser.TakePage();
    for (CVornResource* item : page._resources)
        delete item;
    if (!read)
        return -1;
    // The count comes from the page's range, not from the number of item objects: a start of 1 and
    // an end of 3 give 3.
    return page._start == 0 ? 0 : page._end - page._start + 1;
}

// The item of a details answer; null when it holds none or is no well-formed document.
std::unique_ptr<CVornResource> ParseDetails(int kind, const CMemoryFile& answer)
{
    // A kind that is neither image nor theme details is read as a sound, so callers check the kind
    // first.
    std::unique_ptr<CVornDetailsParser> parser;
    if (kind == CVornResourceManager::KIND_IMAGE_DETAILS)
        parser = std::make_unique<CVornImageParser>();
    else if (kind == CVornResourceManager::KIND_THEME_DETAILS)
        parser = std::make_unique<CVornThemeParser>();
    else
        parser = std::make_unique<CVornSoundParser>();
    // An item read from a broken document is dropped together with the parser, so half-filled
    // details never reach the caller.
    if (!parser->Parse(answer))
        return nullptr;
    return parser->TakeResource();
}
} // namespace

CVornPublisher* CVornPublisher::Instance()
{
    // Made on the first call and destroyed at the program's end, which is why the destructor has
    // to reckon with transfers still running.
    static CVornPublisher publisher;
    return &publisher;
}

CVornPublisher::CVornPublisher()
{
    // Both outcomes below arrive as the same event type and are told apart by the event id, so
    // each gets its own handler.
    Bind(wxEVT_RESOURCE_RECEIVED, &CVornPublisher::OnResourceReceived, this);
    Bind(wxEVT_ACTION, &CVornPublisher::OnLoadError, this, CVornActionEvent::DOWNLOAD_FAILED);
    Bind(wxEVT_ACTION, &CVornPublisher::OnUploadEnded, this, CVornActionEvent::UPLOAD_ENDED);
    CVornEventManager::Subscribe(this);
}

CVornPublisher::~CVornPublisher()
{
    CVornEventManager::Unsubscribe(this);
    // At the program's end a transfer may still hold a request's handler: it is left to the process's end.
    if (_detailsRequest && !_detailsRequest->_done)
        _detailsRequest.release();
    // A handler whose transfer is done is deleted with the list; releasing the others leaves their
    // memory valid for the transfer that still uses it.
    for (auto& handler : _cancelledRequests)
    {
        if (!handler->_done)
            handler.release();
    }
}

wxString CVornPublisher::ThemeFileName(const wxString& documentName, const wxString& extension)
{
    // The comparison ignores case, and only the wanted extension counts: with "abc", "Night.ABC"
    // stays as it is, while "Night.2" becomes "Night.2.abc".
    const wxString suffix = wxS(".") + extension;
    if (documentName.Lower().EndsWith(suffix.Lower()))
        return documentName;
    return documentName + suffix;
}

// Fills resource, file and preview for PostTheme, or throws when the theme or its picture yields
// nothing. resource._name must be set before, as it is the fallback for the file name.
void CVornPublisher::PrepareTheme(CTheme& theme, CVornResource& resource, CMemoryFile& file, CImageFile& preview)
{
    resource._themeVersion = wxString::FromUTF8(theme.GetThemeVer() ? theme.GetThemeVer() : "");
    resource._screenSize = theme.GetScreenSize(0);
    resource._resolution = theme.GetResolutionClass();
    resource._contentType = wxS("application/octet-stream");
    resource._communityEditable = true;
    resource._attributionUri = theme.GetServiceAddress();

    wxMemoryOutputStream written;
    theme.Write(written);
    wxString name;
    // The file is named after the open document; without a document state, or with a nameless
    // document, the name typed in the form is used.
    if (Host::IsInstalled<IDocumentState>())
        name = Host::Get<IDocumentState>().GetDocumentName();
    if (name.empty())
        name = resource._name;
    file = FileOf(written, ThemeFileName(name, theme.GetExtension()));

    // A preview size without area gives an invalid image, which ends the publishing here.
    wxImage picture(theme.GetPreviewSize(0));
    if (!picture.IsOk())
        throw new CStreamException(CStreamException::EMPTY);
    // Without a renderer the picture stays black, as wxImage creates it, and is uploaded like
    // that.
    if (CThemePreviewRenderer* renderer = theme.GetPreviewFactory())
        renderer->CreatePreview(0, picture);
    wxMemoryOutputStream jpeg;
    // The result is not checked here: a failed encoding that wrote nothing leaves the stream
    // empty, and FileOf then throws.
    picture.SaveFile(jpeg, wxBITMAP_TYPE_JPEG);
    const CMemoryFile encoded = FileOf(jpeg, wxS("Preview"));
    if (!preview.Load(encoded, wxSize(), 0))
        throw new CStreamException(CStreamException::EMPTY);
}

bool CVornPublisher::RunForm(CVornPublishForm& form)
{
    form.CentreOnParent(wxBOTH);
    // The form answers wxOK, not wxID_OK; any other result counts as cancelled. The form still
    // exists afterwards, so the caller can read its members.
    return Host::ShowModal(form) == wxOK;
}

void CVornPublisher::PublishTheme(CTheme* theme)
{
    if (!CVornClient::Instance()->IsLoggedIn())
    {
        Host::Ask(wxS("You must be logged in to your Brisom\u2122 account in order to publish a theme."), CVornClient::MESSAGE_CAPTION,
                  wxOK | wxICON_HAND, TopWindow());
        // When the panel is closed, a button event asks the main window to open it. It is queued,
        // so the window handles it after this method has returned.
        if (!_isVornExpanded && TopWindow())
        {
            wxCommandEvent expand(wxEVT_BUTTON, EXPAND_PANEL_BUTTON);
            TopWindow()->GetEventHandler()->AddPendingEvent(expand);
        }
        return;
    }
    auto* form = new CVornPublishForm(TopWindow(), GetTextString(TextId::PUBLISH_THEME),
                                      GetTextString(TextId::THEME_NAME), true);
    if (RunForm(*form))
        UploadTheme(*theme, *form);
    // wxWidgets deletes a top-level window through Destroy, once its pending events are dealt
    // with. UploadTheme has read the form by then.
    form->Destroy();
}

void CVornPublisher::UploadTheme(CTheme& theme, const CVornPublishForm& form)
{
    const wxDateTime today = wxDateTime::Today();
    // The item starts with empty texts and private sharing; the form's values replace these before
    // the theme is prepared.
    const std::unique_ptr<CVornResource> resource(CVornResource::CreateTheme(
        wxString(), wxString(), wxString(), wxSize(-1, -1), wxString(), wxString(), wxString(), wxString(), today,
        today, CVornResource::SHARING_PRIVATE, true, 0, wxString(), wxString(), false));
    resource->_name = form._name;
    resource->_description = form._description;
    resource->_sharing = form._community ? CVornResource::SHARING_COMMUNITY : CVornResource::SHARING_PRIVATE;
    resource->_tags = form._tags;
    CMemoryFile file;
    CImageFile preview;
    wxString failure;
    try
    {
        PrepareTheme(theme, *resource, file, preview);
    }
    catch (CException* raw)
    {
        // Takes ownership of the thrown object, so that it is deleted once its message has been
        // copied.
        const std::unique_ptr<CException> error(raw);
        failure = error->GetErrorMessage();
    }
    catch (const std::exception& error)
    {
        failure = OutsideText::Readable(std::string(error.what()));
    }
    if (!failure.empty())
    {
        // Leaving here means that nothing is posted and no upload is awaited.
        Host::ErrorBox(wxS("The theme could not be published: ") + failure);
        return;
    }
    const wxString where = form._community ? wxS("in the community") : wxS("in your library");
    // Noted before posting, so that the end of the upload finds its entry however soon it comes.
    AwaitUpload(*resource,
                wxString::Format(wxS("The theme \"%s\" was published %s."), resource->_name, where),
                wxString::Format(wxS("The theme \"%s\" could not be published: "), resource->_name));
    CVornResourceManager::Instance()->PostTheme(*resource, file, preview);
}

void CVornPublisher::AwaitUpload(const CVornResource& item, const wxString& done, const wxString& failed)
{
    // The messages are worded now, with the name the item has at this moment; a later renaming
    // does not change them.
    _awaitedUploads.push_back(CAwaitedUpload{item._objectId, item._name, done, failed});
}

// Call this after the item's new name is set, since the messages quote it. The default case serves
// EDIT_DETAILS.
void CVornPublisher::AwaitChange(const CVornResource& item, EOperation operation)
{
    const wxString& name = item._name;
    switch (operation)
    {
    case PUBLISH:
        AwaitUpload(item, wxString::Format(wxS("\"%s\" was published in the community."), name),
                    wxString::Format(wxS("\"%s\" could not be published: "), name));
        break;
    case UNPUBLISH:
        AwaitUpload(item, wxString::Format(wxS("\"%s\" is no longer published in the community."), name),
                    wxString::Format(wxS("\"%s\" could not be taken back from the community: "), name));
        break;
    default:
        AwaitUpload(item, wxString::Format(wxS("The details of \"%s\" were saved."), name),
                    wxString::Format(wxS("The details of \"%s\" could not be saved: "), name));
        break;
    }
}

void CVornPublisher::OnUploadEnded(CVornActionEvent& event)
{
    const CVornResource& item = event._resource;
    // Entries are appended, so the first match is the oldest. If two uploads of the same name are
    // under way, their results are taken in the order in which they were started.
    const auto awaited = std::find_if(_awaitedUploads.begin(), _awaitedUploads.end(),
                                      [&item](const CAwaitedUpload& upload) {
                                          // An entry noted without an object id can be recognised
                                          // by its name alone; one with an id is compared by id,
                                          // so a changed name does not matter.
                                          return upload.objectId.empty() ? upload.name == item._name
                                                                         : upload.objectId == item._objectId;
                                      });
    // Uploads nobody noted end without a message, such as the images and sounds posted by
    // OnListReceived.
    if (awaited == _awaitedUploads.end())
        return;
    // Copied and erased before the message box opens: while it is shown, further events may change
    // the list and make the iterator invalid.
    const CAwaitedUpload upload = *awaited;
    _awaitedUploads.erase(awaited);
    const int status = event.GetInt();
    // Any 2xx status is success, so 201 and 204 count; 302 and 401 do not.
    if (status >= 200 && status < 300)
        Host::Ask(upload.done, CVornClient::MESSAGE_CAPTION, wxOK | wxICON_INFORMATION, TopWindow());
    else
        Host::Ask(upload.failed + UploadFailure(status), CVornClient::MESSAGE_CAPTION, wxOK | wxICON_ERROR,
                  TopWindow());
}

wxString CVornPublisher::UploadFailure(int status)
{
    // The texts complete a sentence that ends in a colon, as in "could not be published: the
    // service refused it (status 500).", and therefore start in lower case.
    switch (status)
    {
    case CVornClient::NO_STATUS:
        return wxS("the service could not be reached.");
    case CVornClient::NOT_SIGNED_IN:
        return wxS("you are not signed in.");
    case 401:
        return wxS("your sign-in has ended. Sign in again and try once more.");
    case CVornClient::NOT_THROUGH_PROXY:
    {
        // It follows "could not be published: ".
        wxString refusal = ProxyPassword::RefusalText(CHttpProxySettings::Instance()->Choice());
        refusal[0] = wxTolower(refusal[0]);
        return refusal;
    }
    default:
        return wxString::Format(wxS("the service refused it (status %d)."), status);
    }
}

void CVornPublisher::UploadImage(CImageFile* image)
{
    if (!image || !CVornClient::Instance()->IsLoggedIn())
        return;
    // The answer to the list request comes after this call has returned, so a copy is kept for
    // OnListReceived. There is room for one image: a further call before the answer replaces it.
    _pendingImage = std::make_unique<CImageFile>(*image);
    CVornResourceManager::Instance()->GetResourceList(this, CVornResource::TYPE_IMAGE, false, image->GetName(), false);
}

void CVornPublisher::UploadSound(CMemoryFile* sound)
{
    if (!sound || !CVornClient::Instance()->IsLoggedIn())
        return;
    // Kept for OnListReceived in the same way as an image, but in a slot of its own, so one image
    // and one sound can wait side by side.
    _pendingSound = std::make_unique<CMemoryFile>(*sound);
    CVornResourceManager::Instance()->GetResourceList(this, CVornResource::TYPE_SOUND, false, sound->GetName(), false);
}

void CVornPublisher::UploadImage(CInputStream& stream, const wxString& name)
{
    const CMemoryFile file = ReadAll(stream, name);
    CImageFile image;
    // Data that cannot be loaded as an image is dropped without a message, whereas an empty stream
    // has already thrown in ReadAll. The local image may go at the end because the other overload
    // copies it.
    if (image.Load(file, wxSize(), 0))
        UploadImage(&image);
}

void CVornPublisher::UploadSound(CInputStream& stream, const wxString& name)
{
    CMemoryFile file = ReadAll(stream, name);
    // The bytes are passed on without a check of their format.
    UploadSound(&file);
}

void CVornPublisher::EditDetails(wxEvtHandler* requester, CVornResource* resource, bool)
{
    // The requester is the handler that receives UPDATE_DETAILS if the user confirms the form.
    StartItemRequest(requester, resource, EDIT_DETAILS);
}

void CVornPublisher::Publish(wxEvtHandler* requester, CVornResource* resource, bool)
{
    StartItemRequest(requester, resource, PUBLISH);
}

void CVornPublisher::Unpublish(wxEvtHandler* requester, CVornResource* resource, bool)
{
    StartItemRequest(requester, resource, UNPUBLISH);
}

// Starts one of the three item operations, at once or after fetching the item's details. The
// resource is not owned and must outlive the operation, since the later steps read and change it
// through _resource.
void CVornPublisher::StartItemRequest(wxEvtHandler* requester, CVornResource* resource, EOperation operation)
{
    // One operation at a time: a request made while another is open is ignored.
    if (_busy || !resource)
        return;
    _busy = true;
    _resource = resource;
    _requester = requester;
    _operation = operation;
    // A file address is taken as the sign that the details are already loaded, so no request is
    // needed.
    if (!resource->_fileUri.empty())
    {
        if (operation == EDIT_DETAILS)
            ShowForm(EDIT_DETAILS_TITLE);
        else if (operation == PUBLISH)
            PublishResource();
        else
            UnpublishResource();
        return;
    }
    // Made at the first fetch and then reused; HideProgress merely hides it. Showing 1 of 2 steps
    // puts the bar at half until the answer comes.
    if (!_progressFrame)
    {
        _progressFrame = new CProgressFrame(TopWindow(), wxS("Loading data, please wait..."), 2);
        _progressFrame->CentreOnParent(wxBOTH);
        _progressFrame->OfferCancel([this] { CancelDetails(); });
    }
    _progressFrame->Show();
    _progressFrame->UpdateProgress(1, wxString());
    // Handlers of cancelled requests go once their transfers are done with them.
    _cancelledRequests.erase(std::remove_if(_cancelledRequests.begin(), _cancelledRequests.end(),
                                            [](const std::unique_ptr<CRequestHandler>& handler)
                                            { return handler->_done.load(); }),
                             _cancelledRequests.end());
    // An unfinished transfer still uses its handler, so the handler is set aside rather than
    // destroyed when the new one takes its place.
    if (_detailsRequest && !_detailsRequest->_done)
        _cancelledRequests.push_back(std::move(_detailsRequest));
    _detailsRequest = std::make_unique<CRequestHandler>();
    // The details kind is found by offset: type 1 gives KIND_IMAGE_DETAILS, type 2 the kind after
    // it. This needs types and details kinds to keep the same order. The number returned lets the
    // handlers tell this request's answer from older ones.
    if (resource->_type >= CVornResource::TYPE_IMAGE && resource->_type <= CVornResource::TYPE_SOUND)
        _detailsRequestNumber =
            CVornResourceManager::Instance()->GetFile(this, resource->_uri,
                                                      CVornResourceManager::KIND_IMAGE_DETAILS + resource->_type - 1,
                                                      false, _detailsRequest.get());
}

void CVornPublisher::CancelDetails()
{
    if (_detailsRequest)
    {
        // Cancel does not mean that the transfer has already stopped, so a handler not yet done
        // moves to _cancelledRequests until a later StartItemRequest finds it done.
        _detailsRequest->Cancel();
        if (!_detailsRequest->_done)
            _cancelledRequests.push_back(std::move(_detailsRequest));
        _detailsRequest.reset();
    }
    HideProgress();
    // The operation may have ended before the user pressed Cancel; there is then nothing to free.
    if (_busy)
        EndItemRequest();
}

// Each way out of an item operation has to pass through here, or StartItemRequest would refuse all
// later ones. Call it last, because it clears _resource.
void CVornPublisher::EndItemRequest()
{
    _busy = false;
    _resource = nullptr;
    _requester = nullptr;
}

void CVornPublisher::HideProgress()
{
    if (_progressFrame)
        _progressFrame->Hide();
}

void CVornPublisher::ShowForm(const wxString& title)
{
    // An asset gets the form without the sharing options.
    auto* form = new CVornPublishForm(TopWindow(), title, NAME_LABEL, !_resource->IsAsset());
    form->_nameField->SetValue(_resource->_name);
    form->_descriptionField->SetValue(_resource->_description);
    form->_tagsField->SetValue(_resource->_tags);
    // Set for assets too: the form keeps the value unseen, so the sharing read back below is still
    // private for a private item. Any value other than private is shown as community.
    form->SetCommunity(_resource->_sharing != CVornResource::SHARING_PRIVATE);
    if (RunForm(*form))
    {
        _resource->_name = form->_name;
        _resource->_description = form->_description;
        _resource->_tags = form->_tags;
        _resource->_sharing = form->_community ? CVornResource::SHARING_COMMUNITY : CVornResource::SHARING_PRIVATE;
        _resource->_communityEditable = true;
        if (_requester)
        {
            // The new values are in the item by now, so the message quotes the new name, and the
            // entry is noted before the requester can act on the event.
            AwaitChange(*_resource, _operation);
            CVornActionEvent changed(CVornActionEvent::UPDATE_DETAILS, _resource);
            _requester->AddPendingEvent(changed);
        }
    }
    form->Destroy();
    EndItemRequest();
}

void CVornPublisher::PublishResource()
{
    // An item that is already shared is neither changed nor sent again.
    if (_resource->_sharing == CVornResource::SHARING_COMMUNITY)
        Host::Ask(wxS("Theme aleady published."), CVornClient::MESSAGE_CAPTION, wxOK, TopWindow());
    else
    {
        _resource->_sharing = CVornResource::SHARING_COMMUNITY;
        AwaitChange(*_resource, PUBLISH);
        // This goes out through the event manager instead of to the requester. The new sharing is
        // set before it because the event is made from the item.
        CVornEventManager::PostAction(CVornActionEvent::UPDATE_DETAILS, _resource);
    }
    EndItemRequest();
}

void CVornPublisher::UnpublishResource()
{
    // An item that is not in the community is left alone, and the operation ends without a
    // message.
    if (_resource->_sharing == CVornResource::SHARING_COMMUNITY)
    {
        _resource->_sharing = CVornResource::SHARING_PRIVATE;
        AwaitChange(*_resource, UNPUBLISH);
        CVornEventManager::PostAction(CVornActionEvent::UPDATE_DETAILS, _resource);
    }
    EndItemRequest();
}

void CVornPublisher::OnResourceReceived(CVornResourceReceivedEvent& event)
{
    const CVornRawResource answer = event._rawResource;
    const bool details = answer._kind >= CVornResourceManager::KIND_IMAGE_DETAILS &&
                         answer._kind <= CVornResourceManager::KIND_SOUND_DETAILS;
    // Answers asked for under another sign-in are not used, since they may belong to a different
    // account.
    if (answer._sessionId != CVornClient::Instance()->GetSessionId())
    {
        // The details of a sign-in that has ended: the request they were for ends with them.
        if (details && _busy)
        {
            HideProgress();
            EndItemRequest();
        }
        return;
    }
    // A details answer with another number belongs to a request that was cancelled or replaced,
    // and is ignored. The same goes for kinds not named here.
    if (details && answer._request == _detailsRequestNumber)
        OnDetailsReceived(answer);
    else if (answer._kind == CVornResourceManager::KIND_IMAGE_LIST ||
             answer._kind == CVornResourceManager::KIND_SOUND_LIST)
        OnListReceived(answer);
}

void CVornPublisher::OnDetailsReceived(const CVornRawResource& answer)
{
    // Hidden first, so that the progress window does not stand beside the form or message that may
    // follow.
    HideProgress();
    // The user may have cancelled while the answer was on its way; _resource is null then.
    if (!_busy)
        return;
    const std::unique_ptr<CVornResource> loaded = ParseDetails(answer._kind, answer._data);
    // The object id has to match, so that details of another item are never copied into this one.
    if (!loaded || loaded->_objectId != _resource->_objectId)
    {
        Host::Ask(wxS("Could not load data from server."), CVornClient::MESSAGE_CAPTION, wxOK, TopWindow());
        EndItemRequest();
        return;
    }
    // The details are copied into the existing object instead of replacing it, because the
    // requester refers to that object.
    _resource->CopyDetails(*loaded);
    // Images and sounds open the edit form whatever the operation; a theme does so for
    // EDIT_DETAILS alone.
    if (answer._kind != CVornResourceManager::KIND_THEME_DETAILS || _operation == EDIT_DETAILS)
        ShowForm(EDIT_DETAILS_TITLE);
    else if (_operation == PUBLISH)
    {
        _resource->_sharing = CVornResource::SHARING_COMMUNITY;
        ShowForm(GetTextString(TextId::PUBLISH_THEME));
    }
    else
        UnpublishResource();
}

// Decides whether a waiting image or sound is posted: a count of 0 posts it, a positive count
// means the name was found and nothing is sent, and -1 is reported.
void CVornPublisher::OnListReceived(const CVornRawResource& answer)
{
    // A list that cannot be read says nothing of what the library holds: nothing is copied, and the user
    // is told.
    if (answer._kind == CVornResourceManager::KIND_IMAGE_LIST && _pendingImage)
    {
        // The parser is kept here rather than inside ItemCount because its error is needed
        // afterwards.
        CVornImageListParser parser;
        const int count = ItemCount(parser, answer._data);
        if (count == 0)
            CVornResourceManager::Instance()->PostImage(*_pendingImage);
        else if (count < 0)
            ReportUnreadList(_pendingImage->GetName(), parser.GetError());
        // Cleared whatever the result, so that a further list answer does not post the same image
        // twice.
        _pendingImage.reset();
    }
    else if (answer._kind == CVornResourceManager::KIND_SOUND_LIST && _pendingSound)
    {
        CVornSoundListParser parser;
        const int count = ItemCount(parser, answer._data);
        if (count == 0)
            CVornResourceManager::Instance()->PostSound(*_pendingSound);
        else if (count < 0)
            ReportUnreadList(_pendingSound->GetName(), parser.GetError());
        // As with images, one answer settles the waiting sound, whether it was posted or not.
        _pendingSound.reset();
    }
}

void CVornPublisher::ReportUnreadList(const wxString& name, const CXmlException& error)
{
    Host::Ask(wxString::Format(wxS("Vellumo did not copy '%s' to your online library: the service's answer "
                                   "could not be read (%s)."),
                               name, error.GetErrorMessage()),
              CVornClient::MESSAGE_CAPTION, wxOK | wxICON_ERROR, TopWindow());
}

void CVornPublisher::OnLoadError(CVornActionEvent& event)
{
    // A request given up before (its cut transfer fails too) says nothing of the one under way.
    const int kind = event._asked._kind;
    const bool details =
        kind >= CVornResourceManager::KIND_IMAGE_DETAILS && kind <= CVornResourceManager::KIND_SOUND_DETAILS;
    if (details && event._asked._request != _detailsRequestNumber)
        return;
    // Frees the slot for the next operation. After a cancelled fetch _busy is already false, and
    // its late failure changes nothing.
    HideProgress();
    if (_busy)
        EndItemRequest();
}
