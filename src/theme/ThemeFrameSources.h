#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

class CFrameSourceTheme;
class CImageFile;
class FrameGrabberManager;

// The frame sources of a theme's images as the theme uses them: the previews supply the real ones (a
// frame-source registry bound to the theme). This base class is a program without previews: it has no
// sources and sees no frames.
class CThemeFrameSources
{
public:
    virtual ~CThemeFrameSources() = default;

    // Binds the sources to their theme once it is complete.
    virtual void SetData(const CFrameSourceTheme* theme);
    // The registry behind the sources; null when there is none.
    virtual FrameGrabberManager* GetFrameGrabberManager();
    // The size of the image's current frame, so an animation or Flash file counts by its frame size;
    // 0 x 0 when there is no frame.
    virtual wxSize GetFrameSize(const CImageFile* file);
    // The image's current frame; invalid when the source cannot decode the file. A frame that its source makes
    // away from the main thread (an SVG drawing) is waited for (AwaitPicture).
    virtual wxImage GetImage(const CImageFile* file);
    // Waits until the image's frame at its forced size has come, or failed, for a caller that needs it at once
    // (an import, a writer): the program's events run meanwhile under a progress window the user can cancel.
    // False when the user gave up waiting.
    virtual bool AwaitPicture(const CImageFile* file);
    // Has the image's frames delivered at the size that its property requires.
    virtual void ForceImageSize(const CImageFile* file, wxSize size);
    // Whether the image has a source.
    virtual bool HasImageFile(const CImageFile* file) const;
    // Why the image's source could not start, once; empty when it started or the reason was taken.
    virtual wxString TakeFailure(const CImageFile* file);
    // Drops the image's source.
    virtual void RemoveImageFile(const CImageFile* file);
    // Drops every source.
    virtual void Clear();
};
