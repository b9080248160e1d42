#pragma once

#include "flashlite/FlashLiteApi.h"

#include <wx/string.h>

// The host functions that the 2.0, 2.1 and 3.1.5 players call, and the helpers they share.
class FlashLiteSICallbacks
{
public:
    // Fills a zeroed host table for player index 1, 2 or 3 (2.0 has no MMI functions).
    static void InitHostTable(SI_Fncs& table, int playerIndex);

    // Decodes a player's text (UTF-8 bytes or UTF-16 units, the latter ending early at a zero unit)
    // and replaces a label id by its display text. False for a missing text, a missing character
    // pointer or another encoding; out is then empty.
    static bool GetStringFromTextObject(const FI_Text* text, wxString& out);

    // The variables that tell menu content which applications the main menu shows and which entry
    // is highlighted.
    static wxString GetDesktopVariables();
};
