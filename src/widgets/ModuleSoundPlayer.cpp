/*
 * Forwards playback calls to a player made by a factory function that is looked up in a module at
 * run time. Load must come first: until it has produced that player, Play and Stop return false,
 * the sound counts as stopped, and length and position are 0.
 */
#include "widgets/ModuleSoundPlayer.h"

#include "foundation/ProgramModule.h"

namespace
{
using ModuleFactory = CSoundPlayer* (*)(wxWindow*);
} // namespace

const wxString CModuleSoundPlayer::MODULE_NAME = wxS("vellumo_media");
const char* const CModuleSoundPlayer::MODULE_FACTORY = "VellumoCreateMediaSoundPlayer";

CModuleSoundPlayer::CModuleSoundPlayer(wxWindow* parent, const wxString& module)
    : m_pParent(parent), m_module(module)
{
}

CModuleSoundPlayer::~CModuleSoundPlayer() = default;

bool CModuleSoundPlayer::Load(const wxString& path)
{
    // The lookup is tried once. A failure sets m_bMissing, so later loads return false without
    // searching again, and a player once made is reused for each further path.
    if (!m_player && !m_bMissing)
    {
        auto factory = reinterpret_cast<ModuleFactory>(ProgramModuleFunction(m_module, MODULE_FACTORY));
        m_bMissing = !factory;
        if (factory)
        {
            m_player.reset(factory(m_pParent));
            m_player->SetCallbacks([this] { NotifyLoaded(); }, [this] { NotifyFinished(); },
                                   [this] { NotifyFailed(); });
        }
    }
    return m_player && m_player->Load(path);
}

bool CModuleSoundPlayer::Play()
{
    return m_player && m_player->Play();
}

bool CModuleSoundPlayer::Stop()
{
    return m_player && m_player->Stop();
}

bool CModuleSoundPlayer::IsStopped() const
{
    return !m_player || m_player->IsStopped();
}

long long CModuleSoundPlayer::GetLength() const
{
    return m_player ? m_player->GetLength() : 0;
}

long long CModuleSoundPlayer::GetPosition() const
{
    return m_player ? m_player->GetPosition() : 0;
}
