// An image of the online service dropped on a background panel: its details and then its file are
// downloaded, the progress shows in the panel and its peer, and the picture is imported like a file.
#include "editors/properties/ImagePropertyPanel.h"

#include "editors/properties/GuardedImport.h"
#include "editors/properties/OnlineRequests.h"
#include "host/UserMessages.h"
#include "online/RequestHandler.h"
#include "online/VornClient.h"
#include "online/VornDownloadFailure.h"
#include "online/VornEvents.h"
#include "online/VornParsers.h"
#include "online/VornResourceManager.h"
#include "theme/FileManager.h"
#include "theme/Theme.h"
#include "widgets/Button.h"
#include "widgets/DropEvents.h"
#include "widgets/StaticBitmap.h"

#include <wx/dcmemory.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

namespace
{
const wxString CANCEL_DOWNLOAD_SKIN = wxS("vorn_cancel_download");
const wxSize CANCEL_DOWNLOAD_SIZE(16, 16);
const wxString NO_IMAGE_DATA = wxS("Could not load image data from server.");

// The image tags of the icons and images that take a picture of the online service.
const wxString ONLINE_IMAGE_TAGS[] = {"Standby_image",
                                      "Wallpaper_image",
                                      "Desktop_background_image",
                                      "General_background_image",
                                      "Datalist_image",
                                      "Desktop_image",
                                      "Background_image",
                                      "tdywater_image",
                                      "stwater_image",
                                      "qsn_bg_screen_idle",
                                      "qsn_bg_screen",
                                      "active_wallpaper"};

} // namespace

const wxString CImagePropertyPanel::PROGRESS_BITMAP_NAME = wxS("vorn_image_progress");
// Shared by all panels and filled when progress is first shown. While it is empty, each
// ShowProgress tries to load it again, and the download runs without progress pictures.
std::vector<wxBitmap> CImagePropertyPanel::_pProgressBitmaps;
// True while any panel runs ImportDownloadedPicture. An idle event that comes in the meantime then
// starts no second import; its picture waits in state FILE_RECEIVED for a later idle event.
bool CImagePropertyPanel::_isBusyOnCropAndScale = false;

// The resource manager was given plain pointers to these requests, so they are handed to
// AbandonRequest instead of simply being destroyed with the record.
CImagePeerRecord::~CImagePeerRecord()
{
    AbandonRequest(std::move(detailsRequest));
    AbandonRequest(std::move(fileRequest));
}

// Puts the button in the top right corner of the picture: with a placeholder 100 pixels wide it
// starts at x = 100 - 16 = 84. It stays hidden until ShowProgress.
void CImagePropertyPanel::CreateCancelDownloadButton()
{
    wxWindow* inner = m_pPicture->GetBitmapCtrl();
    m_pCancelDownload =
        new CButton(inner, ID_CANCEL_DOWNLOAD, wxString(), CANCEL_DOWNLOAD_SKIN, VK::Rect{0, 0, 0, 0},
                    wxPoint(m_placeholderSize.x - CANCEL_DOWNLOAD_SIZE.x, 0), CANCEL_DOWNLOAD_SIZE,
                    CButton::FLAG_OVER_IMAGE);
    m_pCancelDownload->Hide();
}

void CImagePropertyPanel::BindOnlineEvents()
{
    Bind(wxEVT_RESOURCE_DROPPED, &CImagePropertyPanel::OnResourceDropped, this);
    Bind(wxEVT_RESOURCE_RECEIVED, &CImagePropertyPanel::OnResourceReceived, this);
    Bind(wxEVT_ACTION, &CImagePropertyPanel::OnLoadError, this, CVornActionEvent::DOWNLOAD_FAILED);
    // The button is a child of the picture control; its command event travels up the window
    // parents to this panel, where the id picks it out.
    Bind(wxEVT_BUTTON, &CImagePropertyPanel::OnCancelDownload, this, ID_CANCEL_DOWNLOAD);
    Bind(wxEVT_IDLE, &CImagePropertyPanel::OnIdle, this);
}

// Cuts a vertical strip into square frames whose side is the strip's width: 16 by 80 gives five
// frames, and 16 by 85 also gives five, the rest being dropped. On failure the frames passed in
// are left as they were.
bool CImagePropertyPanel::LoadBitmaps(const wxString& name, std::vector<wxBitmap>& frames)
{
    const wxBitmap strip = wxXmlResource::Get()->LoadBitmap(name);
    if (!strip.IsOk() || strip.GetWidth() <= 0)
        return false;
    const int edge = strip.GetWidth();
    frames.clear();
    for (int i = 0; i < strip.GetHeight() / edge; ++i)
        frames.push_back(strip.GetSubBitmap(wxRect(0, i * edge, edge, edge)));
    return true;
}

// Centres the bitmap on a black ground of the placeholder's size: a 32 pixel frame in a 100 pixel
// width starts at 34. An invalid bitmap gives plain black.
void CImagePropertyPanel::DrawBitmap(const wxBitmap& bitmap)
{
    wxBitmap shown(m_placeholderSize);
    {
        // The inner scope ends the DC before ShowBitmap, because a bitmap should not be used
        // elsewhere while it is still selected into a memory DC.
        wxMemoryDC dc(shown);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(0, 0, shown.GetWidth(), shown.GetHeight());
        if (bitmap.IsOk())
            dc.DrawBitmap(bitmap, (shown.GetWidth() - bitmap.GetWidth()) / 2,
                          (shown.GetHeight() - bitmap.GetHeight()) / 2, false);
    }
    ShowBitmap(shown);
}

bool CImagePropertyPanel::TakesOnlineImages() const
{
    // A wallpaper property takes online pictures whatever its tag; other properties need a tag
    // from the list.
    if (GetTheme()->GetPropertyType(GetIndex()) == CTheme::TYPE_WALLPAPER)
        return true;
    const wxString tag = GetImageTag(*GetTheme(), GetIndex());
    return std::find(std::begin(ONLINE_IMAGE_TAGS), std::end(ONLINE_IMAGE_TAGS), tag) !=
           std::end(ONLINE_IMAGE_TAGS);
}

void CImagePropertyPanel::OnResourceDropped(CDropResourceEvent& event)
{
    CImagePeerRecord& record = *m_pPeerRecord;
    // A drop is also passed on while a request object still exists, even a finished one; OnIdle
    // releases those once the state is NO_DOWNLOAD.
    if (event.GetResourceType() != CDropResourceEvent::RESOURCE_IMAGE || record.detailsRequest ||
        record.fileRequest || !TakesOnlineImages())
    {
        event.Skip();
        return;
    }
    RequestOnlineImage(event.GetUri());
}

// Starts a download or a repeated try. The owner is set before ShowProgress, which sets the state
// only for the owner, and the state is set before the request goes out, since OnResourceReceived
// takes details only in DETAILS_REQUESTED.
void CImagePropertyPanel::RequestOnlineImage(const wxString& uri)
{
    CImagePeerRecord& record = *m_pPeerRecord;
    // The requests of a try that failed may not be done with yet.
    AbandonRequest(std::move(record.detailsRequest));
    AbandonRequest(std::move(record.fileRequest));
    record.owner = this;
    record.droppedUri = uri;
    ShowProgress();
    record.detailsRequest = std::make_unique<CRequestHandler>();
    CVornResourceManager::Instance()->GetImageData(this, uri, record.detailsRequest.get());
}

void CImagePropertyPanel::ShowProgress()
{
    if (_pProgressBitmaps.empty())
        LoadBitmaps(PROGRESS_BITMAP_NAME, _pProgressBitmaps);
    m_pCancelDownload->Show();
    // The peer is not the owner and returns here, which keeps the two panels from calling each
    // other without end. Only the owner writes the state.
    if (!IsOwner())
        return;
    if (m_pPeer)
        m_pPeer->ShowProgress();
    m_pPeerRecord->state = CImagePeerRecord::DETAILS_REQUESTED;
}

void CImagePropertyPanel::HideProgress()
{
    m_pCancelDownload->Hide();
    // Draws the property's own picture again in place of the last progress frame.
    UpdateBitmap();
    if (!IsOwner())
        return;
    if (m_pPeer)
        m_pPeer->HideProgress();
    m_pPeerRecord->state = CImagePeerRecord::NO_DOWNLOAD;
}

void CImagePropertyPanel::PrepareForDownload()
{
    if (IsOwner())
        m_pPeerRecord->state = CImagePeerRecord::FILE_REQUESTED;
}

// The button can be pressed in either panel, but only the owner may change the state, so the other
// one passes the call on to its peer.
void CImagePropertyPanel::PrepareForDownloadCancel()
{
    if (IsOwner())
        m_pPeerRecord->state = CImagePeerRecord::CANCELLED;
    else if (m_pPeer && m_pPeer != this)
        m_pPeer->PrepareForDownloadCancel();
}

// Only stores the picture; the import itself waits for OnIdle, outside the handler of the received
// event.
void CImagePropertyPanel::PrepareCropAndScale(const CMemoryFile& file, const wxString& cacheName)
{
    if (!IsOwner())
        return;
    m_pPeerRecord->pendingFile = file;
    m_pPeerRecord->pendingCacheName = cacheName;
    m_pPeerRecord->state = CImagePeerRecord::FILE_RECEIVED;
}

void CImagePropertyPanel::OnResourceReceived(CVornResourceReceivedEvent& event)
{
    const CVornRawResource& answer = event._rawResource;
    // An answer from another session is dropped and leaves the state as it is.
    if (answer._sessionId != CVornClient::Instance()->GetSessionId())
        return;
    CImagePeerRecord& record = *m_pPeerRecord;
    // Details that come after a cancel start nothing.
    if (answer._kind == CVornResourceManager::KIND_IMAGE_DETAILS &&
        record.state == CImagePeerRecord::DETAILS_REQUESTED)
    {
        const wxString fileUri = DetailsFileUri<CVornImageParser>(answer._data);
        if (fileUri.empty())
        {
            Host::ErrorBox(NO_IMAGE_DATA);
            HideProgress();
            return;
        }
        // The state moves on before the file is requested, so a second answer with details would
        // no longer pass the test above.
        PrepareForDownload();
        record.fileRequest = std::make_unique<CRequestHandler>();
        CVornResourceManager::Instance()->GetImageFile(this, fileUri, record.fileRequest.get());
    }
    else if (answer._kind == CVornResourceManager::KIND_IMAGE_FILE && IsOwner())
    {
        // A picture that arrives after the user cancelled is not imported.
        if (record.state == CImagePeerRecord::CANCELLED)
            HideProgress();
        else
            PrepareCropAndScale(answer._data, answer._fileName);
    }
}

// Cancels whichever requests are still running. The progress display is not removed here: that
// happens when the failure event or a late file arrives and finds the state CANCELLED.
void CImagePropertyPanel::OnCancelDownload(wxCommandEvent&)
{
    CImagePeerRecord& record = *m_pPeerRecord;
    bool cancelled = false;
    for (CRequestHandler* request : {record.detailsRequest.get(), record.fileRequest.get()})
    {
        if (request && !request->_done)
        {
            request->Cancel();
            cancelled = true;
        }
    }
    if (cancelled)
        PrepareForDownloadCancel();
}

// A failed or cancelled request ends the download as its end does; a failure the user did not ask for is
// told, with the offer to try again.
void CImagePropertyPanel::OnLoadError(CVornActionEvent& event)
{
    CImagePeerRecord& record = *m_pPeerRecord;
    // A request given up for the one that runs now (a try again) says nothing.
    const CRequestHandler* current = record.fileRequest ? record.fileRequest.get() : record.detailsRequest.get();
    if (event.GetInt() != 0 && current && !current->_cancelled)
        return;
    // The state and the address are copied first, because HideProgress sets the owner's state back
    // to NO_DOWNLOAD and a new request writes the address anew.
    const bool cancelled = record.state == CImagePeerRecord::CANCELLED;
    const wxString uri = record.droppedUri;
    HideProgress();
    if (!cancelled && AskToTryDownloadAgain(event))
        RequestOnlineImage(uri);
}

// Moves the download forward one step for each idle event. Both panels draw progress from the
// record's state, but only the owner releases requests and imports the picture.
void CImagePropertyPanel::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    CImagePeerRecord& record = *m_pPeerRecord;
    const int frames = static_cast<int>(_pProgressBitmaps.size());
    switch (record.state)
    {
    case CImagePeerRecord::NO_DOWNLOAD:
        if (IsOwner())
            ReleaseFinishedRequests();
        break;
    case CImagePeerRecord::DETAILS_REQUESTED:
        if (frames > 0)
            DrawBitmap(_pProgressBitmaps[0]);
        break;
    case CImagePeerRecord::FILE_REQUESTED:
        // Waits for the first whole step before drawing: with five frames a progress of 0.1 gives
        // 0 and one of 0.25 gives 1. With no frames it stays here until the file arrives, which
        // sets FILE_RECEIVED directly.
        if (record.fileRequest && ProgressSteps(record.fileRequest->_progress, frames) > 0)
            record.state = CImagePeerRecord::DOWNLOADING;
        break;
    case CImagePeerRecord::DOWNLOADING:
        if (record.fileRequest && frames > 0)
        {
            // Scaled by frames - 1 so that the result is a valid index: with five frames 0.5 gives
            // frame 2 and 1.0 gives frame 4, the last.
            const int frame = ProgressSteps(record.fileRequest->_progress, frames - 1);
            // Draws only when the frame differs from that of the previous progress value, to save
            // needless redrawing on idle events.
            if (frame != ProgressSteps(record.fileRequest->_lastProgress, frames - 1))
                DrawBitmap(_pProgressBitmaps[frame]);
        }
        break;
    case CImagePeerRecord::FILE_RECEIVED:
        if (IsOwner() && !_isBusyOnCropAndScale)
            ImportDownloadedPicture();
        break;
    default:
        break;
    }
}

void CImagePropertyPanel::ReleaseFinishedRequests()
{
    CImagePeerRecord& record = *m_pPeerRecord;
    for (std::unique_ptr<CRequestHandler>* request : {&record.detailsRequest, &record.fileRequest})
    {
        if (*request && (*request)->_done)
            request->reset();
    }
}

// Takes the stored picture into the theme, called from OnIdle by the owner only. The busy flag is
// set first and cleared last, so it covers the whole import.
void CImagePropertyPanel::ImportDownloadedPicture()
{
    _isBusyOnCropAndScale = true;
    CImagePeerRecord& record = *m_pPeerRecord;
    m_pCancelDownload->Hide();
    UpdateBitmap();
    if (m_pPeer)
        m_pPeer->HideProgress();
    // Reset before the import, so that a further idle event does not find FILE_RECEIVED and import
    // the same picture again.
    record.state = CImagePeerRecord::NO_DOWNLOAD;
    for (wxWindow* panel : {static_cast<wxWindow*>(this), static_cast<wxWindow*>(m_pPeer)})
    {
        if (panel)
        {
            // Refresh only marks the window for painting; Update paints it at once, before the
            // import keeps the event loop busy.
            panel->Refresh();
            panel->Update();
        }
    }
    PrepareForImport();
    // Works on copies, and the record's file is emptied, so the record no longer holds the picture
    // while the import runs.
    const CMemoryFile picture = record.pendingFile;
    const wxString cacheName = record.pendingCacheName;
    record.pendingFile = CMemoryFile();
    CMemoryFile* file =
        GuardedImport(picture.GetName(),
                      [&] { return GetTheme()->GetFileManager()->ImportBitmap(GetIndex(), picture, false); });
    // A picture the theme did not take is not kept: the next drop asks the service again.
    if (!file)
        CVornResourceManager::ForgetCached(cacheName);
    FinishImport(static_cast<CImageFile*>(file));
    _isBusyOnCropAndScale = false;
}

// Gives up the download this panel started and leaves one owned by the peer alone.
void CImagePropertyPanel::EndOwnDownload()
{
    CImagePeerRecord& record = *m_pPeerRecord;
    if (record.owner != this)
        return;
    // Cleared before the peer's HideProgress, which then sees no owner and does not call back into
    // this panel. For the same reason the state has to be set here by hand.
    record.owner = nullptr;
    if (record.state == CImagePeerRecord::NO_DOWNLOAD)
        return;
    // The download goes with the panel that started it; the peer shows its picture again.
    AbandonRequest(std::move(record.detailsRequest));
    AbandonRequest(std::move(record.fileRequest));
    record.state = CImagePeerRecord::NO_DOWNLOAD;
    if (m_pPeer)
        m_pPeer->HideProgress();
}
