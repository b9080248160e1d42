#include "PhoneWindowSupport.h"

#include "resources/Resources.h"

#include <wx/xrc/xmlres.h>

void RegisterPhoneResources()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    wxXmlResource::Get()->InitAllHandlers();
    InitGUI();
    InitGuiImages();
}
