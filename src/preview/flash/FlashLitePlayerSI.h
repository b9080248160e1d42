#pragma once

#include "flashlite/FlashLiteApi.h"
#include "preview/flash/FlashLiteHostObject.h"
#include "preview/flash/FlashLitePlayerImplCommon.h"

// The host object of a 2.0, 2.1 or 3.1.5 player, with the host table handed to its library.
class SI_HostObject : public FlashLiteHostObject
{
public:
    SI_HostObject(const wxString& fileName, int playerIndex);

    SI_Fncs m_siFncs;
};

// The bindings of Flash Lite 2.0, 2.1 and 3.1.5, which share one calling scheme; each version is a
// subclass that names its player index (1, 2 or 3).
class FlashLitePlayerSI : public FlashLitePlayerImplCommon
{
public:
    // The player indexes whose bindings differ from the 2.1 player's.
    static constexpr int INDEX_2_0 = 1;
    static constexpr int INDEX_3_1_5 = 3;

    // 3.1.5 players may ask to be stepped again at once; a player that keeps asking is stepped at
    // most this many times per frame.
    static constexpr int MAX_PLAY_CALLS = 16;

    ~FlashLitePlayerSI() override;

    unsigned short SetSWFDataBuffer(const char* url, const unsigned char* data, unsigned long size,
                                    unsigned short flag) override;
    bool LastRenderSuccessful() const override;
    void OfferKeyPressEvent(int key) override;
    void OfferMouseEvent(unsigned short x, unsigned short y, unsigned short code) override;

protected:
    FlashLitePlayerSI(const wxString& fileName, int playerIndex);

private:
    bool HasPlayer() const override { return m_pPlayer != nullptr; }
    void DestroyPlayer() override;
    void SetPlayerFrameBuffer() override;
    unsigned short PlayStep(unsigned short mode) override;

    void InitFlashLitePlayer();
    unsigned short CallDoPlay(unsigned short mode);
    // Calls visit with the player's core table in the layout of this binding's version (null
    // without a player) and returns what it returns.
    template <class Visit> auto VisitCore(Visit visit) const;
    template <class Sub> const Sub* GetSubTable(const Sub* FI_Fncs::*member) const;

    const int m_playerIndex;
    MM_Object* m_pPlayer = nullptr;
};
