#pragma once

#include "foundation/ImageFile.h"
#include "preview/ForwardingFrameGrabber.h"

#include <functional>
#include <memory>

class CFrameSourceTheme;

// Picks the concrete source from the image file's type and forwards every call to it: the player
// registered for the type (SVG, Flash), the GIF animation source, or else the still-image source,
// replaced by an empty source when the picture does not decode.
class AutoFrameGrabber : public ForwardingFrameGrabber
{
public:
    // Makes the source of a player-backed image type; playerVersion is the Flash Lite player to use
    // (1 for 1.1, 2 for 2.0, 4 for 2.1, 8 for 3.1.5, 0 for none). May throw FrameGrabber::init_failed.
    using PlayerFactory = std::function<std::unique_ptr<FrameGrabber>(const CImageFile*, int playerVersion)>;

    // Lets a player module make the sources of its image type; an empty factory takes it back.
    // Called at start-up, before any source is made.
    static void RegisterPlayer(CImageFile::ImageType type, PlayerFactory factory);
    // The Flash Lite player for the phone model's flags: 0x20 gives 1, 0x40 gives 2, 0x80 gives 4,
    // 0x100 gives 8, tested in that order; none of them gives 0.
    static int PlayerVersionFromFlags(int flags);

    // theme may be null: no Flash player then. Lets FrameGrabber::init_failed pass.
    AutoFrameGrabber(const CImageFile* file, const CFrameSourceTheme* theme);

private:
    FrameGrabber& Target() const override;

    std::unique_ptr<FrameGrabber> m_pInner;
};
