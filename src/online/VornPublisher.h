#pragma once

#include "online/VornResource.h"
#include "widgets/ProgressFrame.h"

#include <wx/event.h>
#include <wx/weakref.h>

#include <memory>
#include <vector>

class CImageFile;
class CInputStream;
class CMemoryFile;
class CRequestHandler;
class CTheme;
class CVornActionEvent;
class CVornPublishForm;
class CVornResourceReceivedEvent;
class CXmlException;

// Sends the user's own work to the online service and changes what is there: publishes the theme being
// edited (its file and a preview picture, named and described in the publish form), offers imported images
// and sounds to the user's library (uploaded when a search of the library does not find their name), and
// edits, publishes and unpublishes library items. It never talks to the network itself and never blocks:
// every request goes through the resource manager and comes back as an event; while an item's details are
// awaited its progress window offers Cancel. Main thread only.
//
// What the user asked for is answered: once the upload of a published theme, or of a library item's changed
// details, has ended, the user is told that it worked or why it did not. Offers of imported files stay
// silent.
class CVornPublisher : public wxEvtHandler
{
public:
    enum
    {
        // The main frame's button that expands the service panel.
        EXPAND_PANEL_BUTTON = 205
    };
    enum EOperation
    {
        EDIT_DETAILS = 0,
        PUBLISH = 1,
        UNPUBLISH = 2
    };

    static CVornPublisher* Instance();

    CVornPublisher();
    ~CVornPublisher() override;

    // Publishes the theme: without a sign-in tells the user (and has the service panel expanded when it is
    // collapsed); otherwise asks for its name, description, tags and sharing and uploads it. A theme that
    // cannot be written or previewed is reported and nothing is sent.
    void PublishTheme(CTheme* theme);
    // Offers a file to the user's library; nothing without a sign-in. The caller keeps its file.
    void UploadImage(CImageFile* image);
    void UploadSound(CMemoryFile* sound);
    // The same for a stream's whole content named name (a path may be given); data that is no picture is
    // dropped. An empty stream throws CStreamException (code 4).
    void UploadImage(CInputStream& stream, const wxString& name);
    void UploadSound(CInputStream& stream, const wxString& name);
    // The item requests: the resource must live until the request ends; while one is pending the others are
    // ignored. The flag has no effect.
    void EditDetails(wxEvtHandler* requester, CVornResource* resource, bool flag);
    void Publish(wxEvtHandler* requester, CVornResource* resource, bool flag);
    void Unpublish(wxEvtHandler* requester, CVornResource* resource, bool flag);
    void SetIsVornExpanded(bool expanded) { _isVornExpanded = expanded; }

    // Whether an item request is pending.
    bool IsBusy() const { return _busy; }
    // The theme file's name: the document's name, with the theme's extension added only when it does not
    // end in it already; the theme's name when no document name is known.
    static wxString ThemeFileName(const wxString& documentName, const wxString& extension);
    // What publishing the theme sends besides the form's texts: the item's theme fields, the theme file and
    // the JPEG preview of preview screen 0. Throws what writing the theme throws, or CStreamException (4)
    // when the theme or the preview comes out empty.
    static void PrepareTheme(CTheme& theme, CVornResource& resource, CMemoryFile& file, CImageFile& preview);

private:
    void StartItemRequest(wxEvtHandler* requester, CVornResource* resource, EOperation operation);
    void EndItemRequest();
    void ShowForm(const wxString& title);
    void PublishResource();
    void UnpublishResource();
    void HideProgress();
    // The person gave up waiting for an item's details: the request is cut and nothing more happens.
    void CancelDetails();
    void OnResourceReceived(CVornResourceReceivedEvent& event);
    void OnDetailsReceived(const CVornRawResource& answer);
    void OnListReceived(const CVornRawResource& answer);
    // The copy of the named file to the library was given up: the list that would tell whether the library
    // holds it already could not be read.
    void ReportUnreadList(const wxString& name, const CXmlException& error);
    void OnLoadError(CVornActionEvent& event);
    // Runs the form modally over the program's window; true when it ends with Publish.
    static bool RunForm(CVornPublishForm& form);
    void UploadTheme(CTheme& theme, const CVornPublishForm& form);
    // The item whose upload is awaited gets its outcome told: done on success, failed (followed by the
    // reason) otherwise.
    void AwaitUpload(const CVornResource& item, const wxString& done, const wxString& failed);
    // The same for the changed details of a library item, in the words of the operation.
    void AwaitChange(const CVornResource& item, EOperation operation);
    void OnUploadEnded(CVornActionEvent& event);
    // Why an upload answered with that status failed, for the user.
    static wxString UploadFailure(int status);

    // An upload the user is to hear the outcome of: the item by its object id (its name for a new one).
    struct CAwaitedUpload
    {
        wxString objectId;
        wxString name;
        wxString done;
        wxString failed;
    };
    std::vector<CAwaitedUpload> _awaitedUploads;

    bool _busy = false;
    // Made on first need as a child of the program's window and kept hidden between requests; it goes with
    // its parent, which may go first.
    wxWeakRef<CProgressFrame> _progressFrame;
    CVornResource* _resource = nullptr;
    wxEvtHandler* _requester = nullptr;
    EOperation _operation = EDIT_DETAILS;
    // The details request under way; cancelled ones stay until their transfer is done with them.
    std::unique_ptr<CRequestHandler> _detailsRequest;
    std::vector<std::unique_ptr<CRequestHandler>> _cancelledRequests;
    int _detailsRequestNumber = -1; // the number the manager gave the request under way
    std::unique_ptr<CImageFile> _pendingImage;
    std::unique_ptr<CMemoryFile> _pendingSound;
    bool _isVornExpanded = true;
};
