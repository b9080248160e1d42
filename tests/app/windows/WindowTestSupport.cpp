/*
 * Gives the window tests their common steps: one-time registration of resources, a button event
 * that is handled before Click returns, and a wait for a shown window.
 */
#include "WindowTestSupport.h"

#include "resources/Resources.h"
#include "support/OnScreen.h"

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

void LetTheToolkitRun(wxWindow* window)
{
    OnScreen::Shown(window);
}
