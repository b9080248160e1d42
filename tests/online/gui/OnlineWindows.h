#pragma once

#include "resources/Resources.h"

#include <wx/xrc/xmlres.h>

// Registers the pictures the online service's windows load by name, once per process.
inline void RegisterOnlineResources()
{
    static const bool registered = [] {
        wxXmlResource::Get()->InitAllHandlers();
        InitGUI();
        InitGuiImages();
        InitVornGui();
        return true;
    }();
    (void)registered;
}
