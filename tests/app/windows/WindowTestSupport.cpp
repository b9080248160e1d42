#include "WindowTestSupport.h"

#include "resources/Resources.h"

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
