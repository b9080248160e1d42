/*
 * Drives one media control and passes its loaded and finished events on through NotifyLoaded and
 * NotifyFinished. If the control cannot be created, the player still exists but does nothing:
 * Load, Play and Stop return false, and IsStopped returns true.
 */
#include "editors/properties/MediaSoundPlayer.h"

#include <wx/log.h>
#include <wx/mediactrl.h>

CMediaSoundPlayer::CMediaSoundPlayer(wxWindow* parent)
{
    // Silences log messages until the constructor ends, so a missing back end raises no message.
    wxLogNull noBackEndMessages;
    auto* media = new wxMediaCtrl();
    if (!media->Create(parent, MEDIA_CTRL_ID, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxString(),
                       wxDefaultValidator, wxS("mediaCtrl")))
    {
        delete media;
        return;
    }
    // Sounds only: the control's picture area has nothing to show.
    media->Hide();
    media->Bind(wxEVT_MEDIA_LOADED, &CMediaSoundPlayer::OnLoaded, this, MEDIA_CTRL_ID);
    media->Bind(wxEVT_MEDIA_FINISHED, &CMediaSoundPlayer::OnFinished, this, MEDIA_CTRL_ID);
    m_pMedia = media;
}

CMediaSoundPlayer::~CMediaSoundPlayer()
{
    // The control is a child window and goes with its parent, which may outlive this player briefly.
    if (m_pMedia)
    {
        // The arguments must match those of Bind, or the control would keep a handler into a
        // destroyed player.
        m_pMedia->Unbind(wxEVT_MEDIA_LOADED, &CMediaSoundPlayer::OnLoaded, this, MEDIA_CTRL_ID);
        m_pMedia->Unbind(wxEVT_MEDIA_FINISHED, &CMediaSoundPlayer::OnFinished, this, MEDIA_CTRL_ID);
    }
}

bool CMediaSoundPlayer::Load(const wxString& path)
{
    // True does not yet mean ready to play; OnLoaded reports that.
    return m_pMedia && m_pMedia->Load(path);
}

bool CMediaSoundPlayer::Play()
{
    return m_pMedia && m_pMedia->Play();
}

bool CMediaSoundPlayer::Stop()
{
    return m_pMedia && m_pMedia->Stop();
}

bool CMediaSoundPlayer::IsStopped() const
{
    return !m_pMedia || m_pMedia->GetState() == wxMEDIASTATE_STOPPED;
}

bool CMediaSoundPlayer::IsPlaying() const
{
    return m_pMedia && m_pMedia->GetState() == wxMEDIASTATE_PLAYING;
}

void CMediaSoundPlayer::OnLoaded(wxMediaEvent&)
{
    NotifyLoaded();
}

void CMediaSoundPlayer::OnFinished(wxMediaEvent& event)
{
    event.Skip();
    NotifyFinished();
}
