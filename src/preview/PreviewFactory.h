#pragma once

#include "theme/RgbQuad.h"
#include "theme/Theme.h"
#include "theme/ThemePreviewRenderer.h"

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CImageFile;
class CResourceImage;
class CResourceMask;
class PreviewScreenClone;
class UserDefinedIconManagerBase;
class wxColour;

// One pixel of a preview buffer: the RGB data of a toolkit image.
struct tagwxRGBTRIP
{
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};

// Draws the simulated phone screens of one theme. A screen is an ordered list of drawing steps, each
// naming a clip of the model's preview sheets and pointing into the theme's property values; a run
// paints the steps in order over one image, working on its own copy of the screen's colours. One
// renderer may serve several runs at once, on the main thread and on preview worker threads; a run on a
// worker thread that is asked to stop ends before its next step with the null image.
//
// The drawing primitives below are the only code that writes a preview's pixels; they work on their
// arguments alone, on whichever thread renders, and never write outside the buffer. A buffer is W x H
// pixels, rows top to bottom. A null clip or colour draws nothing.
class PreviewFactory : public CThemePreviewRenderer
{
public:
    // Alignment flags of DrawImage: centre and right horizontally, centre and bottom vertically.
    enum
    {
        ALIGN_HCENTER = 1,
        ALIGN_RIGHT = 2,
        ALIGN_VCENTER = 4,
        ALIGN_BOTTOM = 8,
    };

    // The renderer of the theme's screens; with the model's desktop geometry (iconData) it draws the
    // user's own desktop icons in place of the phone's ornaments.
    PreviewFactory(CTheme* theme, const CTheme::UserDefinedIconData_t* iconData);
    ~PreviewFactory() override;
    PreviewFactory(const PreviewFactory&) = delete;
    PreviewFactory& operator=(const PreviewFactory&) = delete;

    // Renders the theme's preview screen into the image, painting over what it holds.
    void CreatePreview(int screen, wxImage& image) override;
    // Called after each drawing step of a run with the step's index among the screen's elements and the
    // picture so far: for the checks that measure what each step drew.
    using StepObserver = std::function<void(size_t element, const wxImage& picture)>;

    // Renders the screen into the image, which should have the screen's size; an image of another size
    // is painted within its own bounds. An invalid image is left so. An observer sees every step.
    void CreatePreview(const CTheme::CPreviewScreen& screen, wxImage& image,
                       const StepObserver& observer = nullptr);
    // A copy of the screen whose steps read colours of their own, taken at one moment under the theme's
    // mutex, so that a run sees one consistent set of colours while the theme's colours change.
    std::unique_ptr<PreviewScreenClone> ClonePreviewScreenColors(const CTheme::CPreviewScreen& screen) const;
    // Whether an image step (kind 11) of the theme's screen shows a picture of an animated format; the
    // preview panels render such screens on every animation tick.
    bool HasAnimation(int screen) const;

    // The current frame of the picture file at the size, waiting while another run uses its source;
    // invalid when the file has no frame.
    wxImage GetCurrentFrame(const CImageFile* file, const wxSize& size) const;
    // Makes this renderer draw frame wherever it would draw the current frame of file; a null file
    // ends that. For the renderer's owner on the main thread only (the hover preview's highlight).
    void SetFrameOverride(const CImageFile* file, const wxImage& frame);

    // Runs action with the renderer's user-defined icon manager, one run at a time.
    template <typename Action> void WithUserIcons(Action action) const
    {
        std::lock_guard<std::mutex> guard(m_userIconLock);
        action(*m_pUserIcons);
    }

    // Fills the mask's shape with the colour, blended by its alpha, landing dx, dy pixels away.
    static void DrawColor(tagwxRGBTRIP* buffer, const CResourceMask* mask, const tagwxRGBQUAD* color,
                          int width, int height, int dx, int dy);
    // A linear gradient from first towards last inside the mask, over the columns (alongX) or rows
    // start to end - 1; the last colour itself is never reached; alpha is ignored.
    static void DrawFadedColor(tagwxRGBTRIP* buffer, const CResourceMask* mask, const tagwxRGBQUAD* first,
                               const tagwxRGBQUAD* last, int width, int height, int start, int end,
                               bool alongX);
    // Tints through the image clip: its black keeps the buffer, its white gives the colour.
    static void BlendColor(tagwxRGBTRIP* buffer, const CResourceImage* image, const tagwxRGBQUAD* color,
                           int width, int height);
    // Lays the image clip, recoloured by overlay with the colour, over the buffer by its alpha.
    static void ColorizeMask(tagwxRGBTRIP* buffer, const CResourceImage* image, const tagwxRGBQUAD* color,
                             int width, int height);
    // Places the picture in the mask's area at position, aligned by the flags within the element size;
    // clipToSize limits it to that size.
    static void DrawImage(tagwxRGBTRIP* buffer, const CResourceMask* mask, const wxImage& picture, int width,
                          int height, wxSize size, wxPoint position, unsigned short flags, bool clipToSize);
    // DrawImage with every picture pixel recoloured by overlay with the colour.
    static void DrawImageWithColorization(tagwxRGBTRIP* buffer, const CResourceMask* mask,
                                          const wxImage& picture, const wxColour& color, int width,
                                          int height, wxSize size, wxPoint position, unsigned short flags,
                                          bool clipToSize);
    // Pastes the source over the destination at (x, y) with alpha compositing; what falls outside the
    // destination is cut off.
    static void ImageDrawImage(wxImage& destination, const wxImage& source, int x, int y);

private:
    CTheme* m_pTheme;
    std::unique_ptr<UserDefinedIconManagerBase> m_pUserIcons;
    mutable std::mutex m_userIconLock;
    const CImageFile* m_pOverrideFile = nullptr;
    wxImage m_overrideFrame;
};

// An alpha channel from a mask picture: per pixel the mean of red, green and blue, rounded down.
// Empty for an invalid picture.
std::vector<unsigned char> CreateAlphaChannelFromMaskImage(const wxImage& picture);
