#pragma once

#include <vector>

class CImageFile;
class FrameGrabberManager;

// What the frame sources and the animation clock need of a theme. The theme implements it.
class CFrameSourceTheme
{
public:
    CFrameSourceTheme() = default;
    CFrameSourceTheme(const CFrameSourceTheme&) = delete;
    CFrameSourceTheme& operator=(const CFrameSourceTheme&) = delete;
    // Takes the theme away from the animation clock, so no tick reaches a theme that is gone.
    virtual ~CFrameSourceTheme();

    // The theme's registry of frame sources.
    virtual FrameGrabberManager& GetFrameGrabberManager() = 0;
    // The theme's image files whose format animates (GIF animations, SVG, Flash), in list order.
    virtual std::vector<const CImageFile*> GetAnimatedImageFiles() const = 0;
    // The first of the phone model's flags 0x20, 0x40, 0x80, 0x100 that is set; 0 when none is.
    virtual int GetFlashPlayerVersion() const = 0;
};
