// The main frame's hooks of the online service: its side panel, themes dropped from it or chosen there for
// loading (their details, then their file, matched to a phone model), the read-only switch of service
// themes and publishing the theme.
#include "app/App.h"
#include "app/PhoneModelChoice.h"
#include "app/document/OpenFailure.h"
#include "app/frame/ThemeFrame.h"
#include "app/frame/ThemePanel2.h"
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/TextIds.h"
#include "host/UserMessages.h"
#include "online/RequestHandler.h"
#include "online/VornClient.h"
#include "online/VornDownloadFailure.h"
#include "online/VornEvents.h"
#include "online/VornFileCache.h"
#include "online/VornParsers.h"
#include "online/VornPublisher.h"
#include "online/VornResourceManager.h"
#include "online/ui/VornPanel.h"
#include "preview/ThemeAnimationTimer.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFile.h"
#include "widgets/DropEvents.h"
#include "widgets/ProgressBar.h"
#include "widgets/ProgressFrame.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
const wxString CAPTION = wxS("Morvane Vellumo");

// While it lives the animation clock is paused and the windows hear of no change: they show the current
// theme, not the one being read, whose changes would mark the document modified.
class CQuietRead
{
public:
    CQuietRead()
        : m_paused(CThemeAnimationTimer::Instance()->m_paused), m_suspended(CThemeEventHandler::m_suspended)
    {
        CThemeAnimationTimer::Instance()->m_paused = true;
        CThemeEventHandler::m_suspended = true;
    }
    ~CQuietRead()
    {
        CThemeAnimationTimer::Instance()->m_paused = m_paused;
        CThemeEventHandler::m_suspended = m_suspended;
    }
    CQuietRead(const CQuietRead&) = delete;
    CQuietRead& operator=(const CQuietRead&) = delete;

private:
    bool m_paused;
    bool m_suspended;
};

// The theme download's progress comes from the transfer thread, which tells nobody: the main thread's idle
// time, which shows it, is woken for each new value (none while the size to come is unknown).
class CIdleWakingRequest : public CRequestHandler
{
protected:
    void OnProgress(double progress) override
    {
        if (std::isfinite(progress))
            wxWakeUpIdle();
    }
};
} // namespace

void CThemeFrame::CreateVornPanel()
{
    // The panel's tab bar takes the bottom of the editor area; expanded, the panel grows over more of it.
    const wxRect area = m_pThemePanel->GetRect();
    m_pThemePanel->SetSize(area.width, area.height - CVornPanel::TAB_BAR_HEIGHT);
    m_pVornPanel =
        new CVornPanel(this, wxID_ANY, wxPoint(area.x, area.GetBottom() + 1 - CVornPanel::TAB_BAR_HEIGHT),
                       wxSize(area.width, CVornPanel::TAB_BAR_HEIGHT));
    Bind(wxEVT_RESOURCE_DROPPED, &CThemeFrame::OnResourceDropped, this);
    Bind(wxEVT_RESOURCE_RECEIVED, &CThemeFrame::OnResourceReceived, this);
    Bind(wxEVT_ACTION, &CThemeFrame::OnLoadVornTheme, this, CVornActionEvent::LOAD_THEME);
    Bind(wxEVT_ACTION, &CThemeFrame::OnLoadError, this, CVornActionEvent::DOWNLOAD_FAILED);
    Bind(wxEVT_ACTION, &CThemeFrame::OnSetReadOnly, this, CVornActionEvent::SET_READ_ONLY);
    Bind(wxEVT_ACTION, &CThemeFrame::OnSetReadWrite, this, CVornActionEvent::SET_READ_WRITE);
    Bind(wxEVT_BUTTON, &CThemeFrame::OnVornPanelExpand, this, CVornPanel::TabPanel::ID_EXPAND_BUTTON);
    Bind(wxEVT_BUTTON, &CThemeFrame::OnVornPublishTheme, this, 198);
}

void CThemeFrame::ExpandVornPanel(bool expand)
{
    if (!m_pVornPanel || m_pVornPanel->IsExpanded() == expand)
        return;
    const wxSize area = m_pThemePanel->GetSize();
    const int change = expand ? -CVornPanel::WORK_AREA_HEIGHT : CVornPanel::WORK_AREA_HEIGHT;
    m_pThemePanel->SetSize(area.x, area.y + change);
    m_pVornPanel->Expand(expand);
}

void CThemeFrame::OnVornPanelExpand(wxCommandEvent&)
{
    ExpandVornPanel(!m_pVornPanel->IsExpanded());
}

void CThemeFrame::OnVornPublishTheme(wxCommandEvent&)
{
    CVornPublisher::Instance()->PublishTheme(m_pTheme.get());
}

void CThemeFrame::ShowProgress()
{
    m_pDownloadRequest = new CIdleWakingRequest;
    m_pDownloadProgress =
        new CProgressFrame(this, wxS("Downloading theme data, please wait..."), PROGRESS_RESOLUTION);
    m_pDownloadProgress->Centre(wxBOTH);
    m_pDownloadProgress->Show();
    m_nIdleTask = IDLE_WAIT_THEME_DETAILS;
}

void CThemeFrame::HideProgress()
{
    if (!m_pDownloadProgress)
        return;
    m_pDownloadProgress->Hide();
    m_pDownloadProgress->Destroy();
    m_pDownloadProgress = nullptr;
    // A started request is freed by the idle work once its transfer is done with it.
    if (m_pDownloadRequest && !m_pDownloadRequest->_started)
    {
        delete m_pDownloadRequest;
        m_pDownloadRequest = nullptr;
    }
    if (m_nIdleTask == IDLE_WAIT_THEME_DETAILS || m_nIdleTask == IDLE_DOWNLOAD_THEME)
        m_nIdleTask = IDLE_NOTHING;
}

void CThemeFrame::PollDownload()
{
    if (!m_pDownloadRequest)
        return;
    if (m_nIdleTask == IDLE_NOTHING)
    {
        if (m_pDownloadRequest->_done)
        {
            delete m_pDownloadRequest;
            m_pDownloadRequest = nullptr;
        }
        return;
    }
    if (m_nIdleTask != IDLE_DOWNLOAD_THEME || !m_pDownloadProgress)
        return;
    // Not a number while the size to come is unknown: the bar stays as it is.
    const double done = m_pDownloadRequest->_progress;
    if (!std::isfinite(done))
        return;
    const int progress = static_cast<int>(std::clamp(done, 0.0, 1.0) * PROGRESS_RESOLUTION);
    // Drawn by the event loop that runs this idle time: a loop of the progress window's own, run from here,
    // would hold this one (and the answer it is to bring) for as long as the desktop keeps it busy.
    if (progress != m_pDownloadProgress->GetBar()->GetProgress())
        m_pDownloadProgress->ShowProgress(progress, wxString());
}

bool CThemeFrame::GetCompatiblePhone(const CVornResource& resource, int& index) const
{
    return GetCompatiblePhone(m_pTheme->GetExtension(), m_pTheme->GetResolutionClass(), resource, index);
}

bool CThemeFrame::GetCompatiblePhone(const wxString& fileType, const wxString& resolutionClass,
                                     const CVornResource& resource, int& index)
{
    if (resource._suffix.IsSameAs(fileType, false) && resource._resolution.IsSameAs(resolutionClass, false))
        return false;
    index = CPhoneModels::GetNewestMatchingPhoneIndex(resource._suffix, resource._resolution,
                                                      resource._themeVersion);
    return true;
}

void CThemeFrame::OnResourceDropped(CDropResourceEvent& event)
{
    if (event.GetResourceType() != CVornResource::TYPE_THEME || m_pDownloadRequest)
    {
        event.Skip();
        return;
    }
    RequestVornTheme(event.GetUri());
}

void CThemeFrame::OnLoadVornTheme(CVornActionEvent& event)
{
    if (event._resource._type != CVornResource::TYPE_THEME || m_pDownloadRequest)
        return;
    RequestVornTheme(event._resource._uri);
}

void CThemeFrame::RequestVornTheme(const wxString& uri)
{
    ShowProgress();
    m_pendingThemeUri = uri;
    CVornResourceManager::Instance()->GetThemeData(this, uri, nullptr);
}

void CThemeFrame::DownloadThemeFile(const CVornResource& resource)
{
    m_pDownloadProgress->ShowProgress(0, wxS("Downloading theme file, please wait..."));
    m_nIdleTask = IDLE_DOWNLOAD_THEME;
    m_bPendingThemeReadOnly = false;
    m_pendingThemeName = resource._name;
    CVornResourceManager::Instance()->GetThemeFile(this, resource._fileUri, m_pDownloadRequest);
}

void CThemeFrame::OnResourceReceived(CVornResourceReceivedEvent& event)
{
    const CVornRawResource& answer = event._rawResource;
    if (answer._sessionId != CVornClient::Instance()->GetSessionId() || !m_pDownloadProgress)
        return;
    if (answer._kind == CVornResourceManager::KIND_THEME_DETAILS)
    {
        CVornThemeParser parser;
        // Details that are no well-formed document name no file, whatever was read before the break.
        const bool read = parser.Parse(answer._data) != 0;
        const std::unique_ptr<CVornResource> resource = parser.TakeResource();
        if (!read || !resource || resource->_fileUri.empty())
        {
            m_nPhoneToSelect = -1;
            HideProgress();
            Host::Ask(wxS("Could not load theme data from server."), CAPTION, wxOK);
            return;
        }
        int phone = -1;
        if (!GetCompatiblePhone(*resource, phone))
        {
            m_nPhoneToSelect = -1;
            DownloadThemeFile(*resource);
        }
        else if (phone != -1)
        {
            m_nPhoneToSelect = phone;
            if (AskToChangePhone())
                DownloadThemeFile(*resource);
            else
            {
                m_nPhoneToSelect = -1;
                HideProgress();
            }
        }
        else
        {
            HideProgress();
            Host::Ask(wxS("Sorry but there is no phone that is compatible with that theme.\n"
                          "Maybe you need a later version of the application?"),
                      CAPTION, wxOK);
        }
    }
    else if (answer._kind == CVornResourceManager::KIND_THEME_FILE)
    {
        HideProgress();
        // The file names the model it was made for, which its details may not tell (another version of the
        // same file type and screens): it goes to that model, as an opened file does.
        const int target = m_nPhoneToSelect == -1 ? m_nPhoneIndex : m_nPhoneToSelect;
        const wxString format = CPhoneModels::GetFormat(target);
        const int own = PhoneModelChoice::FindModel(
            PhoneModelChoice::GetModelFromData(answer._data.GetData(), answer._data.GetSize(), format,
                                               m_phoneModels),
            m_phoneModels);
        if (own != -1 && own != target && CPhoneModels::GetFormat(own) == format)
        {
            if (m_nPhoneToSelect == -1 && !AskToChangePhone())
                return;
            m_nPhoneToSelect = own == m_nPhoneIndex ? -1 : own;
        }
        if (!AskToSaveModifiedTheme())
        {
            m_nPhoneToSelect = -1;
            return;
        }
        m_pPendingTheme = std::make_unique<CMemoryFile>(answer._data);
        m_pPendingTheme->SetName(wxFileName(CVornFileCache::GetShownName(answer._fileName)));
        m_pendingThemeCacheName = answer._fileName;
        if (m_nPhoneToSelect == -1)
            LoadPendingTheme();
        else
            InitChangePhone(m_nPhoneToSelect);
    }
}

bool CThemeFrame::AskToChangePhone()
{
    return Host::Ask(wxS("The theme is not compatible with the currently selected phone.\n"
                         "Do you want to change phone and load the theme?"),
                     CAPTION, wxYES_NO) == EMessageAnswer::Yes;
}

void CThemeFrame::LoadPendingTheme()
{
    if (!m_pPendingTheme)
        return;
    const std::unique_ptr<CMemoryFile> pending = std::move(m_pPendingTheme);
    wxMemoryInputStream stream(pending->GetData(), pending->GetSize());
    // The theme is read into a new one, so that a file that turns out bad leaves the current theme as it is.
    std::unique_ptr<CTheme> theme;
    try
    {
        CQuietRead quiet;
        theme = CreateEmptyTheme();
        for (int i = 0; i < theme->GetMaxProperty(); ++i)
        {
            if (theme->GetPropertyDbFlags(i) & 1)
                theme->SetPropertyEnabled(false, i);
        }
        theme->GetFormatFile()->Read(stream, *theme);
    }
    catch (CException* e)
    {
        std::unique_ptr<CException> owned(e);
        // A theme that does not open is not kept: the next try asks the service again.
        CVornResourceManager::ForgetCached(m_pendingThemeCacheName);
        const std::string head(reinterpret_cast<const char*>(pending->GetData()),
                               std::min<size_t>(pending->GetSize(), OpenFailure::HEAD_SIZE));
        Host::Ask(wxString::Format(GetTextString(519), m_pendingThemeName,
                                   OpenFailure::Reason(*owned, m_pTheme->GetExtension(), head)),
                  GetTextString(TextId::PRODUCT_TITLE), wxOK | wxICON_ERROR);
        return;
    }
    theme->SetSaveName(m_pendingThemeName);
    AdoptTheme(std::move(theme));
    CThemeEventHandler::NotifyPropertyChanged(-1, nullptr);
    SetReadOnly(m_bPendingThemeReadOnly);
    wxGetApp().ModifyDocument(false);
    UpdateFlashInfoWindow();
}

void CThemeFrame::OnSetReadOnly(CVornActionEvent&)
{
    SetReadOnly(true);
}

void CThemeFrame::OnSetReadWrite(CVornActionEvent&)
{
    SetReadOnly(false);
}

void CThemeFrame::OnLoadError(CVornActionEvent& event)
{
    HideProgress();
    if (!AskToTryDownloadAgain(event))
        return;
    // The request of the try that failed is let go: its transfer may not be done with it yet.
    AbandonRequest(std::unique_ptr<CRequestHandler>(std::exchange(m_pDownloadRequest, nullptr)));
    RequestVornTheme(m_pendingThemeUri);
}
