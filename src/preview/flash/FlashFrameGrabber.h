#pragma once

#include "foundation/MemoryFile.h"
#include "preview/FrameGrabber.h"

#include <atomic>
#include <memory>
#include <mutex>

class FlashLitePlayer;

// Plays a theme's Flash Lite content with the player of the phone model's version. The content
// advances one player step per frame request that follows a clock tick, so content nobody looks at
// stands still; every frame is rendered at the forced size. A player that cannot start has been
// reported to the user by its binding and leaves the source empty: invalid frames, null bitmaps.
// Nothing is thrown.
class FlashFrameGrabber : public FrameGrabber
{
public:
    // The player the phone model supports; any other value means none.
    enum PlayerVersion
    {
        PLAYER_NONE = 0,
        PLAYER_1_1 = 1,
        PLAYER_2_0 = 2,
        PLAYER_2_1 = 4,
        PLAYER_3_1_5 = 8,
    };

    FlashFrameGrabber(const CImageFile* file, PlayerVersion version);
    ~FlashFrameGrabber() override;

    // The frame of the current step, exactly the forced size; invalid without a forced size, without
    // a player, or after a failed step.
    wxImage GetImage() override;
    // Takes effect with the next step: forcing a size makes no step due.
    void ForceImageSize(VL::Size size) override;
    bool NaturalSizeDiffer() const override { return false; }
    // Makes the next frame request render one more step; the elapsed time is not used.
    void UpdateTime(long ms) override;
    // Passes a key the content understands to the player; false without a player or for such a key.
    bool OfferKeyEvent(int key) const override;
    // Passes left-button presses and releases and every motion to the player; true whenever there is
    // a player, also for events that are not passed on.
    bool OfferMouseEvent(const wxMouseEvent& event) const override;
    // Bytes the player holds from its heap budget; -1 without a player.
    int GetHeapUsage() const override;

private:
    void InitFlashPlayer(const CImageFile* file, PlayerVersion version);
    void UpdateFrameBuffer(VL::Size size);

    // The content's bytes, shared with the image file: the player reads them in place, and they stay
    // while the player lives even when the file leaves the theme first.
    CMemoryFile m_content;
    std::unique_ptr<FlashLitePlayer> m_pPlayer;
    std::atomic<bool> m_bFrameDue{true};
    wxImage m_frame;
    // Serialises the player's calls from the main thread and the preview threads.
    mutable std::recursive_mutex m_lock;
    // Set while the player renders: an error box shown from inside the player runs an event loop
    // that may ask this source for its frame again, which must not step the player re-entrantly.
    bool m_bRendering = false;
};

// Makes the automatic frame source play Flash files through FlashFrameGrabber. Called once at start-up.
void RegisterFlashFrameSource();
