#include "widgets/MenuItem.h"

#include <wx/defs.h>

const CMenuItem TOOLS_AND_SETTINGS_MENU_ITEMS[] = {
    {159, 640, false}, // "Export empty resources"
    {160, 643, false}, // "Import resources"
    {CMenuItem::SEPARATOR_ID, 0, false},
    {105, 712, false}, // "Show Adobe Flash Lite player info"
    {104, 463, false}, // "Keep family properties"
    {161, 649, false}, // "List missing elements"
    {CMenuItem::SEPARATOR_ID, 0, false},
    {169, 863, true},  // "Show latest RSS news"
    {170, 864, false}, // "Check for newer version"
    {CMenuItem::SEPARATOR_ID, 0, false},
    {173, 873, false}, // "Proxy Settings"
    // The desktop has no application menu to offer the About box and the hints page: this menu does.
    {CMenuItem::SEPARATOR_ID, 0, false},
    {wxID_ABOUT, 465, false}, // "&About..."
    {106, 590, false},        // "Vellumo Hints"
    {CMenuItem::END_ID, 0, false},
};

const CMenuItem SYMBIAN_SIGNING_ITEMS[] = {
    {181, 1237, false}, // "Use default certificate"
    {182, 1238, false}, // "Sign with own certificate"
    {183, 1239, true},  // "Generate zip for Express signing"
    {CMenuItem::END_ID, 0, false},
};
