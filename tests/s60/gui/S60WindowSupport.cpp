/*
 * Gives the window tests their resources, a button press without the pointer, and a picture of a
 * window taken from the screen.
 */
#include "S60WindowSupport.h"

#include "resources/Resources.h"
#include "support/RealInput.h"
#include "widgets/ScreenCapture.h"

#include <wx/xrc/xmlres.h>

void RegisterPackagingSkins()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    wxXmlResource::Get()->InitAllHandlers();
    InitGUI();
    InitGuiImages();
    InitS60_5th_360x640();
}

void Press(wxWindow* window, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(window);
    // ProcessEvent does not queue the event, so the handler has finished when Press returns.
    window->GetEventHandler()->ProcessEvent(click);
}

bool SaveWindowShot(wxWindow* window, const wxString& name)
{
    window->Raise();
    window->Refresh();
    window->Update();
    // The picture comes from the screen, so the raised and repainted window gets time to appear
    // there first.
    RealInput::Run(400);
    return ScreenCapture::GrabWindow(*window).SaveFile(name + wxS(".png"), wxBITMAP_TYPE_PNG);
}
