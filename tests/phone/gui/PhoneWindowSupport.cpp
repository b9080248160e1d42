/*
 * Loads the phone windows' resources on the first call only, opens progress windows by handing
 * over the application's top window, and finds one that is shown.
 */
#include "PhoneWindowSupport.h"

#include "resources/Resources.h"
#include "widgets/ProgressFrame.h"

#include <wx/app.h>
#include <wx/xrc/xmlres.h>

void RegisterPhoneResources()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the loading starts, so later calls return at once.
    registered = true;
    wxXmlResource::Get()->InitAllHandlers();
    InitGUI();
    InitGuiImages();
}

std::unique_ptr<CProgressTracker> CProgressWindowHost::OpenProgress(const wxString& message, int total)
{
    return OpenProgressWindow(wxTheApp->GetTopWindow(), message, total);
}

CProgressFrame* ShownProgressWindow()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* progress = dynamic_cast<CProgressFrame*>(window); progress && progress->IsShown())
            return progress;
    return nullptr;
}
