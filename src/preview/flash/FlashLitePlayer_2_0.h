#pragma once

#include "preview/flash/FlashLitePlayerSI.h"

// Runs Flash Lite 2.0 content with libFlashLite-2.0.
class FlashLitePlayer_2_0 : public FlashLitePlayerSI
{
public:
    static constexpr int PLAYER_INDEX = 1;

    explicit FlashLitePlayer_2_0(const wxString& fileName) : FlashLitePlayerSI(fileName, PLAYER_INDEX) {}
};
