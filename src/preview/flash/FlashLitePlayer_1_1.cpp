/*
 * Runs a Flash Lite 1.1 player through two C function tables. The constructor has the library
 * create the player in the static memory pool, ties the player to its host object and registers
 * both tables; only then can functions be read from the player table. Later calls go to the
 * library through Table(), and the library calls back into the BI_ functions, which reach the
 * heap, the text renderer and the error report by way of the player's hostObject.
 */
#include "preview/flash/FlashLitePlayer_1_1.h"

#include "foundation/OutsideText.h"
#include "preview/flash/FlashLiteErrors.h"
#include "preview/flash/TextRenderer.h"

#include <cstring>

namespace
{

// The cast has to name the very type that InitFlashLitePlayer stores in hostObject. Null for a
// null player or one not yet tied to a host, so callers test the result.
FlashLiteHostObject* HostOf(FlashPlayer* player)
{
    return player ? static_cast<FlashLiteHostObject*>(player->hostObject) : nullptr;
}

// A null pointer or a zero length becomes the empty string. Label ids are replaced after decoding,
// so drawing and measuring see the same text.
wxString DecodeText(const char* text, unsigned int length)
{
    const wxString decoded = text && length ? OutsideText::Readable(text, length) : wxString();
    return FlashLitePlayerImplCommon::GetPhoneTextLabelText(decoded);
}

// ---- Host functions offered to the player ------------------------------------------------------

void* BI_Malloc(FlashPlayer* player, uint16_t blocks)
{
    FlashLiteHostObject* host = HostOf(player);
    return host ? host->RequestHeap(blocks) : nullptr;
}

void BI_Free(FlashPlayer* player, void* block)
{
    if (FlashLiteHostObject* host = HostOf(player))
        host->ReleaseHeap(block);
}

uint32_t BI_GetMaxAvailablePlayerMemory(FlashPlayer*)
{
    return FlashLitePlayer::HEAP_SIZE[FlashLitePlayer_1_1::PLAYER_INDEX];
}

void BI_UpdateFrameInterval(FlashPlayer*, uint32_t)
{
}

void BI_BeginTextDraw(FlashPlayer*)
{
}

void BI_EndTextDraw(FlashPlayer*)
{
}

int BI_DeviceTextOut(FlashPlayer* player, const FI_TextInfo_1_1* info)
{
    FlashLiteHostObject* host = HostOf(player);
    if (!host || !info || !host->m_textRenderer)
        return 1;
    TextRenderer& renderer = *host->m_textRenderer;
    const unsigned long colour = VL::RGB(info->red, info->green, info->blue);
    // A copy, because DrawText narrows the rectangle it is given and info is const.
    VL::Rect clip{info->clipLeft, info->clipTop, info->clipRight, info->clipBottom};
    renderer.SetFont(info->size, false, false);
    renderer.DrawText(DecodeText(info->text, info->length), info->x, info->y, colour, clip,
                      host->m_frameBuffer.get());
    return 1;
}

// The 1.1 metrics split the size a quarter below the baseline, whatever the font.
int BI_GetFontMetrics(FlashPlayer* player, uint16_t size, int* ascent, int* descent, int* width)
{
    FlashLiteHostObject* host = HostOf(player);
    if (descent)
        *descent = size / 4;
    // The remainder, not three quarters, so that both add up to size despite the rounding: 18
    // gives a descent of 4 and an ascent of 14.
    if (ascent)
        *ascent = size - size / 4;
    // A non-zero size also makes the plain font of that size the renderer's current one, which
    // BI_GetTextWidth then measures in.
    if (width)
        *width = host && host->m_textRenderer ? host->m_textRenderer->GetCharWidth(L' ', size) : 0;
    return 1;
}

// Measured in the renderer's current font: the size asked for is not used.
int BI_GetTextWidth(FlashPlayer* player, uint16_t, const char* text, uint16_t length, int* width)
{
    FlashLiteHostObject* host = HostOf(player);
    if (width)
        *width = host && host->m_textRenderer
                     ? host->m_textRenderer->GetTextExtent(DecodeText(text, length), 0).GetWidth()
                     : 0;
    return 1;
}

void BI_NotifyError(FlashPlayer* player, int16_t code)
{
    FlashLiteHostObject* host = HostOf(player);
    if (!host)
        return;
    // Playback failure is code 13 here but 8 in the SI callbacks, so the two switches cannot be
    // merged. Codes not listed are dropped without a report.
    switch (code)
    {
    case 1:
    case 2:
        host->ReportError(TEXT_TOO_MUCH_MEMORY, true);
        break;
    case 3:
        host->ReportError(TEXT_CORRUPT, true);
        break;
    case 13:
        host->ReportError(TEXT_PLAYBACK_FAILED, true);
        break;
    default:
        break;
    }
}
} // namespace

// Both tables start out value-initialised, so an entry that nobody fills stays null; the tests
// before each call through Table() depend on it.
BI_HostObject::BI_HostObject(const wxString& fileName)
    : FlashLiteHostObject(fileName, FlashLitePlayer_1_1::PLAYER_INDEX), m_biFncs(), m_fiFncs()
{
    m_biFncs.version = BI_FNCS_VERSION;
    m_biFncs.size = BI_FNCS_SIZE;
    m_biFncs.BI_Malloc = BI_Malloc;
    m_biFncs.BI_Free = BI_Free;
    m_biFncs.BI_BeginTextDraw = BI_BeginTextDraw;
    m_biFncs.BI_DeviceTextOut = BI_DeviceTextOut;
    m_biFncs.BI_EndTextDraw = BI_EndTextDraw;
    m_biFncs.BI_GetFontMetrics = BI_GetFontMetrics;
    m_biFncs.BI_GetTextWidth = BI_GetTextWidth;
    m_biFncs.BI_NotifyError = BI_NotifyError;
    m_biFncs.BI_UpdateFrameInterval = BI_UpdateFrameInterval;
    m_biFncs.BI_GetMaxAvailablePlayerMemory = BI_GetMaxAvailablePlayerMemory;

    m_fiFncs.version = FI_FNCS_1_1_VERSION;
    m_fiFncs.size = FI_FNCS_1_1_SIZE;
}

// ---- The binding -------------------------------------------------------------------------------

FlashLitePlayer_1_1::FlashLitePlayer_1_1(const wxString& fileName)
    : FlashLitePlayerImplCommon(std::make_unique<BI_HostObject>(fileName), PLAYER_INDEX)
{
    if (HasLibrary())
        InitFlashLitePlayer();
}

FlashLitePlayer_1_1::~FlashLitePlayer_1_1()
{
    // Done here because a virtual call from the base destructor would no longer reach this class's
    // DestroyPlayer, and because the host, which was handed to the base, still exists with its
    // table.
    DestroyPlayer();
}

BI_HostObject& FlashLitePlayer_1_1::GetHost() const
{
    return static_cast<BI_HostObject&>(GetHostObject());
}

void FlashLitePlayer_1_1::InitFlashLitePlayer()
{
    auto create = reinterpret_cast<FI_CreatePlayer_1_1_t>(FindSymbol("FI_CreatePlayer"));
    if (!create)
        return;
    m_pPlayer = create(GetStaticMemoryPool(), GetStaticMemoryPoolSize(), 1);
    if (!m_pPlayer)
        return;
    BI_HostObject& host = GetHost();
    // Set before the callbacks are registered, so that a callback made during registration already
    // finds its host.
    m_pPlayer->hostObject = static_cast<FlashLiteHostObject*>(&host);
    if (auto registerCallbacks = reinterpret_cast<FI_RegisterCallbacks_t>(FindSymbol("FI_RegisterCallbacks")))
        registerCallbacks(m_pPlayer, &host.m_biFncs, &host.m_fiFncs);
    // Read from the table only after registration, which is what fills it.
    if (Table().FI_SetupDeviceSound)
        Table().FI_SetupDeviceSound(m_pPlayer, 0, nullptr);
}

void FlashLitePlayer_1_1::DestroyPlayer()
{
    if (!m_pPlayer)
        return;
    if (Table().FI_DestroyPlayer)
        Table().FI_DestroyPlayer(m_pPlayer);
    // Cleared even when the library offers no FI_DestroyPlayer, so a second call, such as the
    // destructor's, returns at once.
    m_pPlayer = nullptr;
}

void FlashLitePlayer_1_1::SetPlayerFrameBuffer()
{
    // The player gets a bare pointer while the host keeps the buffer, so this must run again
    // whenever the buffer is replaced. A player must exist, as m_pPlayer is passed on untested.
    const BI_HostObject& host = GetHost();
    if (Table().FI_SetFrameBuffer)
        Table().FI_SetFrameBuffer(m_pPlayer, host.m_frameBuffer.get(),
                                  static_cast<uint16_t>(host.m_frameWidth),
                                  static_cast<uint16_t>(host.m_frameHeight));
}

unsigned short FlashLitePlayer_1_1::PlayStep(unsigned short mode)
{
    return m_pPlayer && Table().FI_DoPlay ? Table().FI_DoPlay(m_pPlayer, mode) : 0;
}

unsigned short FlashLitePlayer_1_1::SetSWFDataBuffer(const char*, const unsigned char* data,
                                                     unsigned long size, unsigned short flag)
{
    return m_pPlayer && Table().FI_SetSWFDataBuffer
               ? Table().FI_SetSWFDataBuffer(m_pPlayer, data, size, flag, 1)
               : 0;
}

void FlashLitePlayer_1_1::OfferKeyPressEvent(int key)
{
    if (m_pPlayer && Table().FI_OfferKeyPressEvent)
        Table().FI_OfferKeyPressEvent(m_pPlayer, static_cast<uint16_t>(key));
}

void FlashLitePlayer_1_1::OfferMouseEvent(unsigned short x, unsigned short y, unsigned short code)
{
    if (m_pPlayer && Table().FI_OfferMouseEvent)
        Table().FI_OfferMouseEvent(m_pPlayer, x, y, code);
}
