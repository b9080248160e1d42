#pragma once

#include <vector>

class CImageFile;
class FrameGrabberManager;

// What the frame sources and the animation clock need of a theme. The theme implements it.
class CFrameSourceTheme
{
public:
    // Told of every theme that goes, so that whoever keeps a theme (the animation clock) can forget it.
    using GoneHandler = void (*)(const CFrameSourceTheme* theme);

    CFrameSourceTheme() = default;
    CFrameSourceTheme(const CFrameSourceTheme&) = delete;
    CFrameSourceTheme& operator=(const CFrameSourceTheme&) = delete;
    // Reports the theme as gone, so no tick reaches a theme that is gone.
    virtual ~CFrameSourceTheme();

    // The theme's registry of frame sources; null in a program without previews.
    virtual FrameGrabberManager* GetFrameGrabberManager() = 0;
    // The theme's image files whose format animates (GIF animations, SVG, Flash), in list order.
    virtual std::vector<const CImageFile*> GetAnimatedImageFiles() const = 0;
    // The first of the phone model's flags 0x20, 0x40, 0x80, 0x100 that is set; 0 when none is.
    virtual int GetFlashPlayerVersion() const = 0;

    // Installs the one handler told of every theme that goes; null removes it.
    static void SetGoneHandler(GoneHandler handler);
};
