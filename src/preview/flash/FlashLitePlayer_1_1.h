#pragma once

#include "flashlite/FlashLiteApi.h"
#include "preview/flash/FlashLiteHostObject.h"
#include "preview/flash/FlashLitePlayerImplCommon.h"

// The host object of a 1.1 player, with the two tables exchanged with its library: the host
// functions it offers, and the player functions the library fills in.
class BI_HostObject : public FlashLiteHostObject
{
public:
    explicit BI_HostObject(const wxString& fileName);

    BI_Fncs m_biFncs;
    FI_Fncs_1_1 m_fiFncs;
};

// Runs Flash Lite 1.1 content with libFlashLite-1.1.
class FlashLitePlayer_1_1 : public FlashLitePlayerImplCommon
{
public:
    static constexpr int PLAYER_INDEX = 0;

    explicit FlashLitePlayer_1_1(const wxString& fileName);
    ~FlashLitePlayer_1_1() override;

    // The 1.1 player takes no URL.
    unsigned short SetSWFDataBuffer(const char* url, const unsigned char* data, unsigned long size,
                                    unsigned short flag) override;
    void OfferKeyPressEvent(int key) override;
    void OfferMouseEvent(unsigned short x, unsigned short y, unsigned short code) override;

private:
    bool HasPlayer() const override { return m_pPlayer != nullptr; }
    void DestroyPlayer() override;
    void SetPlayerFrameBuffer() override;
    unsigned short PlayStep(unsigned short mode) override;

    void InitFlashLitePlayer();
    BI_HostObject& GetHost() const;
    const FI_Fncs_1_1& Table() const { return GetHost().m_fiFncs; }

    FlashPlayer* m_pPlayer = nullptr;
};
