#pragma once

#include "preview/flash/FlashLitePlayerSI.h"

// Runs Flash Lite 2.1 content with libFlashLite-2.1.
class FlashLitePlayer_2_1 : public FlashLitePlayerSI
{
public:
    static constexpr int PLAYER_INDEX = 2;

    explicit FlashLitePlayer_2_1(const wxString& fileName) : FlashLitePlayerSI(fileName, PLAYER_INDEX) {}
};
