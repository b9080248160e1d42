// A sound of the online service dropped on a sound property panel: its details are asked for, then the
// file they name, and the downloaded sound lands in the property.
#include "editors/properties/SoundPropertyPanel.h"

#include "editors/properties/OnlineRequests.h"
#include "online/RequestHandler.h"
#include "online/VornDownloadFailure.h"
#include "online/VornEvents.h"
#include "online/VornFileCache.h"
#include "online/VornParsers.h"
#include "online/VornResourceManager.h"
#include "theme/FileManager.h"
#include "theme/Theme.h"
#include "widgets/DropEvents.h"
#include "widgets/StaticText.h"

namespace
{
const wxString DOWNLOAD_PROGRESS_FORMAT = wxS("Downloading ... %d%% done.");
} // namespace

void CSoundPropertyPanel::BindOnlineEvents()
{
    Bind(wxEVT_RESOURCE_DROPPED, &CSoundPropertyPanel::OnResourceDropped, this);
    Bind(wxEVT_RESOURCE_RECEIVED, &CSoundPropertyPanel::OnResourceReceived, this);
    Bind(wxEVT_ACTION, &CSoundPropertyPanel::OnLoadError, this, CVornActionEvent::DOWNLOAD_FAILED);
    Bind(wxEVT_IDLE, &CSoundPropertyPanel::OnIdle, this);
}

void CSoundPropertyPanel::CancelOngoingDownload()
{
    if (!m_pRequest)
        return;
    m_pRequest->Cancel();
    m_awaitedAnswer.clear();
    m_pendingDetailsUri.clear();
    m_pendingFileUri.clear();
}

void CSoundPropertyPanel::OnResourceDropped(CDropResourceEvent& event)
{
    if (event.GetResourceType() != CDropResourceEvent::RESOURCE_SOUND)
    {
        event.Skip();
        return;
    }
    CancelOngoingDownload();
    m_pendingDetailsUri = m_droppedUri = event.GetUri();
}

void CSoundPropertyPanel::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (m_pRequest)
    {
        if (m_pRequest->_done)
        {
            m_pRequest.reset();
            UpdateFromTheme();
        }
        else if (!m_pRequest->_cancelled)
        {
            m_pFileName->SetLabel(
                wxString::Format(DOWNLOAD_PROGRESS_FORMAT, ProgressSteps(m_pRequest->_progress, 100)));
        }
        if (m_pRequest)
            return;
    }
    if (!m_pendingDetailsUri.empty())
        StartRequest(m_pendingDetailsUri, &CVornResourceManager::GetSoundData);
    else if (!m_pendingFileUri.empty())
        StartRequest(m_pendingFileUri, &CVornResourceManager::GetSoundFile);
}

void CSoundPropertyPanel::StartRequest(wxString& uri, ResourceRequest request)
{
    m_pRequest = std::make_unique<CRequestHandler>();
    const wxString asked = uri;
    uri.clear();
    m_awaitedAnswer = CVornFileCache::GetFilename(asked);
    (CVornResourceManager::Instance()->*request)(this, asked, m_pRequest.get());
}

void CSoundPropertyPanel::OnResourceReceived(CVornResourceReceivedEvent& event)
{
    const CVornRawResource& answer = event._rawResource;
    // An answer to a cancelled request may still come: the user has gone on since.
    if (answer._fileName != m_awaitedAnswer)
        return;
    if (answer._kind == CVornResourceManager::KIND_SOUND_DETAILS)
    {
        const wxString fileUri = DetailsFileUri<CVornSoundParser>(answer._data);
        if (!fileUri.empty())
            m_pendingFileUri = fileUri;
        m_lastDetailsAddress = answer._fileName;
    }
    else if (answer._kind == CVornResourceManager::KIND_SOUND_FILE &&
             answer._fileName.StartsWith(m_lastDetailsAddress))
    {
        auto sound = std::make_unique<CMemoryFile>(CVornFileCache::GetShownName(answer._fileName),
                                                   answer._data.GetData(), answer._data.GetSize());
        if (GetTheme()->GetFileManager()->ImportSoundFile(std::move(sound), GetIndex(), false))
            AnnounceChange();
        StopSoundAndUpdateFile();
    }
}

// The request's end is seen by the idle handler; the failure goes no further up. A failure of the request
// awaited is told, with the offer to try again; one given up (a new drop) says nothing.
void CSoundPropertyPanel::OnLoadError(CVornActionEvent& event)
{
    if (m_awaitedAnswer.empty() || event._asked._fileName != m_awaitedAnswer)
        return;
    m_awaitedAnswer.clear();
    if (AskToTryDownloadAgain(event))
        m_pendingDetailsUri = m_droppedUri;
}
