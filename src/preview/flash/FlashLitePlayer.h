#pragma once

#include "foundation/Values.h"

#include <cstdint>

class wxEvtHandler;

// One Flash Lite player, of any version, as the Flash frame source drives it. Without a player (the
// library did not load, or the player could not be made or has failed) every operation does nothing
// and returns 0, except that DoPlay still keeps the frame buffer sized.
class FlashLitePlayer
{
public:
    // Per player index 0 to 3 (Flash Lite 1.1, 2.0, 2.1, 3.1.5): the version's name, the ideal largest
    // file, which is also the size of the memory pool the player is made on, and the heap budget.
    static const wchar_t* const VERSION_NAME[4];
    static const uint32_t MAX_FILE_SIZE[4];
    static const uint32_t HEAP_SIZE[4];

    virtual ~FlashLitePlayer() = default;

    // Hands the player a whole SWF file, which must stay in memory as long as the player plays it
    // (it is not copied). Non-zero when the player accepted it.
    virtual unsigned short SetSWFDataBuffer(const char* url, const unsigned char* data, unsigned long size,
                                            unsigned short flag) = 0;
    // Renders the next step of the content into a frame buffer of the given size; returns the
    // player's result, which LastRenderSuccessful judges.
    virtual unsigned short DoPlay(unsigned short mode, VL::Size size) = 0;
    virtual bool LastRenderSuccessful() const = 0;
    // width x height pixels 0x..RRGGBB, row after row, top row first; null without a player.
    virtual const uint32_t* GetFrameBuffer() const = 0;
    virtual void OfferKeyPressEvent(int key) = 0;
    // A position in frame pixels and a mouse code (FI_MOUSE_DOWN, FI_MOUSE_UP, FI_MOUSE_MOVE).
    virtual void OfferMouseEvent(unsigned short x, unsigned short y, unsigned short code) = 0;
    // From now on every heap request and release sends wxEVT_FLASH_PLAYER_HEAP_USAGE_CHANGED, carrying
    // data, to handler.
    virtual void SetClientEventHandler(wxEvtHandler* handler, const void* data) = 0;
    // The bytes the player holds from its heap budget, block headers included.
    virtual int GetHeapUsage() = 0;
};
