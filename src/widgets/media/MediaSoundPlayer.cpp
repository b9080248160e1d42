/*
 * Plays one sound at a time through a wxMediaCtrl and turns the control's events, or its silence,
 * into loaded, finished and failed notifications. Load() creates the control on first use, and
 * both Load() and Play() start a polling timer. A loaded or finished event, Stop() or the failure
 * itself ends the polling. A true result from Load() or Play() only means the request was
 * accepted; the outcome comes later through the handlers.
 */
#include "widgets/media/MediaSoundPlayer.h"

#include <wx/log.h>
#include <wx/mediactrl.h>

CMediaSoundPlayer::CMediaSoundPlayer(wxWindow* parent) : m_pParent(parent)
{
    m_watch.Bind(wxEVT_TIMER, &CMediaSoundPlayer::OnWatch, this);
}

bool CMediaSoundPlayer::CreateControl()
{
    // A failed creation is remembered, so later loads fail at once instead of trying the back end
    // again.
    if (m_pMedia || m_bNoBackEnd)
        return m_pMedia != nullptr;
    wxLogNull noBackEndMessages;
    auto* media = new wxMediaCtrl();
    if (!media->Create(m_pParent, MEDIA_CTRL_ID, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxString(),
                       wxDefaultValidator, wxS("mediaCtrl")))
    {
        // Without a window created, no parent will delete the control.
        delete media;
        m_bNoBackEnd = true;
        return false;
    }
    // Sounds only: the control's picture area has nothing to show.
    media->Hide();
    media->Bind(wxEVT_MEDIA_LOADED, &CMediaSoundPlayer::OnLoaded, this, MEDIA_CTRL_ID);
    media->Bind(wxEVT_MEDIA_FINISHED, &CMediaSoundPlayer::OnFinished, this, MEDIA_CTRL_ID);
    m_pMedia = media;
    return true;
}

CMediaSoundPlayer::~CMediaSoundPlayer()
{
    m_watch.Stop();
    // The control is a child window and goes with its parent, which may outlive this player briefly.
    if (m_pMedia)
    {
        // An event sent after this destructor would otherwise reach a destroyed player.
        m_pMedia->Unbind(wxEVT_MEDIA_LOADED, &CMediaSoundPlayer::OnLoaded, this, MEDIA_CTRL_ID);
        m_pMedia->Unbind(wxEVT_MEDIA_FINISHED, &CMediaSoundPlayer::OnFinished, this, MEDIA_CTRL_ID);
    }
}

bool CMediaSoundPlayer::Load(const wxString& path)
{
    m_watch.Stop();
    if (!CreateControl() || !m_pMedia->Load(path))
        return false;
    Watch();
    return true;
}

bool CMediaSoundPlayer::Play()
{
    m_watch.Stop();
    if (!m_pMedia || !m_pMedia->Play())
        return false;
    Watch();
    return true;
}

void CMediaSoundPlayer::Watch()
{
    m_notPlayingSince = std::chrono::steady_clock::now();
    m_watch.Start(WATCH_INTERVAL_MS);
}

bool CMediaSoundPlayer::Stop()
{
    m_watch.Stop();
    return m_pMedia && m_pMedia->Stop();
}

bool CMediaSoundPlayer::IsStopped() const
{
    return !m_pMedia || m_pMedia->GetState() == wxMEDIASTATE_STOPPED;
}

long long CMediaSoundPlayer::GetLength() const
{
    return m_pMedia ? static_cast<long long>(m_pMedia->Length()) : 0;
}

long long CMediaSoundPlayer::GetPosition() const
{
    return m_pMedia ? static_cast<long long>(m_pMedia->Tell()) : 0;
}

void CMediaSoundPlayer::OnLoaded(wxMediaEvent&)
{
    // Stop before notifying: a listener that calls Play() from the notification starts a new
    // watch, which must survive.
    m_watch.Stop();
    NotifyLoaded();
}

void CMediaSoundPlayer::OnFinished(wxMediaEvent& event)
{
    event.Skip();
    m_watch.Stop();
    NotifyFinished();
}

void CMediaSoundPlayer::OnWatch(wxTimerEvent&)
{
    const auto now = std::chrono::steady_clock::now();
    if (m_pMedia->GetState() == wxMEDIASTATE_PLAYING)
    {
        m_notPlayingSince = now;
        return;
    }
    // Counted from the last time playing was seen: if that was at 0 ms, a tick at 2900 ms returns
    // and one at 3000 ms reports the failure.
    if (now - m_notPlayingSince < std::chrono::milliseconds(FAILURE_DELAY_MS))
        return;
    m_watch.Stop();
    m_pMedia->Stop();
    NotifyFailed();
}
