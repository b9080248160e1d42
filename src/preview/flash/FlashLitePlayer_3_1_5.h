#pragma once

#include "preview/flash/FlashLitePlayerSI.h"

// Runs Flash Lite 3.1.5 content with libFlashLite-3.1.5.
class FlashLitePlayer_3_1_5 : public FlashLitePlayerSI
{
public:
    static constexpr int PLAYER_INDEX = 3;

    explicit FlashLitePlayer_3_1_5(const wxString& fileName) : FlashLitePlayerSI(fileName, PLAYER_INDEX) {}
};
