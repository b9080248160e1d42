#include "WindowTestSupport.h"

#include "resources/Resources.h"
#include "widgets/ScreenCapture.h"

#include <wx/app.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

void RegisterShellResources()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    wxXmlResource::Get()->InitAllHandlers();
    InitSplash();
    InitGUI();
    InitGuiImages();
}

ScopedConfig::ScopedConfig()
    : m_pConfig(new wxFileConfig(wxS("test"), wxString(), wxString::FromUTF8(m_folder / "test.conf"),
                                 wxString(), wxCONFIG_USE_LOCAL_FILE)),
      m_pPrevious(wxConfigBase::Set(m_pConfig))
{
}

ScopedConfig::~ScopedConfig()
{
    delete wxConfigBase::Set(m_pPrevious);
}

void ScopedConfig::Set(const wxString& key, const wxString& value)
{
    m_pConfig->SetPath(wxS("/Default"));
    m_pConfig->Write(key, value);
}

void ScopedConfig::Set(const wxString& key, long value)
{
    m_pConfig->SetPath(wxS("/Default"));
    m_pConfig->Write(key, value);
}

std::string ScopedConfig::Text() const
{
    m_pConfig->Flush();
    return ReadFileBytes(m_folder / "test.conf");
}

void Click(wxWindow* window, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(click);
}

void LetTheToolkitRun()
{
    for (int i = 0; i < 40; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

bool SaveScreenshot(wxWindow* window, const wxString& name)
{
    window->Raise();
    window->Refresh();
    window->Update();
    LetTheToolkitRun();
    return ScreenCapture::GrabWindow(*window).SaveFile(name + wxS(".png"), wxBITMAP_TYPE_PNG);
}
