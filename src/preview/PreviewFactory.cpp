/*
 * Runs a screen's drawing steps in order over one image and sends each to the painter for its
 * kind. A run first copies the screen under the theme's mutex and then paints from that copy
 * without holding it, so a slow run does not block recolouring. Image steps can come back to the
 * renderer for the current frame of a picture file, and ornament steps for the user's icons. Those
 * two resources are shared between runs and have locks of their own.
 */
#include "preview/PreviewFactory.h"

#include "preview/FrameGrabberManager.h"
#include "preview/PreviewScreenClone.h"
#include "preview/PreviewSteps.h"
#include "preview/UserDefinedIconManagerBase.h"
#include "theme/PreviewElements.h"

#include <wx/log.h>
#include <wx/thread.h>

using E = CTheme::CPreview;

namespace
{
// Whether the run is on a worker thread that has been asked to stop.
bool StopRequested()
{
    // The main thread has nobody to stop it, so its runs always reach the last step. A thread that
    // the toolkit did not create has no thread object and cannot be stopped here either.
    if (wxThread::IsMain())
        return false;
    wxThread* thread = wxThread::This();
    return thread && thread->TestDestroy();
}

void PaintStep(const PreviewStep& step)
{
    // The kinds listed here must agree with those that PaintColorStep handles: one missing there
    // is silently ignored, while one missing here is logged and the run goes on with the next
    // step.
    switch (step.element.m_nType)
    {
    case E::ELEMENT_COLOR:
    case E::ELEMENT_BLEND_COLOR:
    case E::ELEMENT_BLEND_SHADOW:
    case E::ELEMENT_ILLUMINATION:
    case E::ELEMENT_COLORIZED_ICON:
    case E::ELEMENT_FADE_COLOR:
    case E::ELEMENT_SYMBIAN_OUTLINE:
    case E::ELEMENT_SYMBIAN_TEXT:
    case E::ELEMENT_SKIN_TEXT:
    case E::ELEMENT_SKIN_COLOR:
        PreviewSteps::PaintColorStep(step);
        break;
    case E::ELEMENT_IMAGE:
        PreviewSteps::PaintImage(step);
        break;
    case E::ELEMENT_IMAGE_LINK:
        PreviewSteps::PaintImageLink(step);
        break;
    case E::ELEMENT_MBMBMP:
        PreviewSteps::PaintMbmbmp(step);
        break;
    case E::ELEMENT_PATCH:
        PreviewSteps::PaintPatch(step);
        break;
    case E::ELEMENT_DECOR:
        PreviewSteps::PaintDecor(step);
        break;
    default:
        wxLogError("Unknown preview type found!");
        break;
    }
}
} // namespace

// A null theme is allowed: the icon manager then gets an empty name and a default size, and
// CreatePreview draws nothing.
PreviewFactory::PreviewFactory(CTheme* theme, const CTheme::UserDefinedIconData_t* iconData)
    : m_pTheme(theme),
      m_pUserIcons(UserDefinedIconManagerBase::Create(iconData,
                                                      theme ? theme->GetNameAsFilename() : wxString(),
                                                      theme ? theme->GetMaxScreenSize() : wxSize()))
{
}

PreviewFactory::~PreviewFactory() = default;

void PreviewFactory::CreatePreview(int screen, wxImage& image)
{
    // A screen number without a record leaves the image as it was.
    if (const CTheme::CPreviewScreen* record = m_pTheme ? m_pTheme->GetPreviewScreen(screen) : nullptr)
        CreatePreview(*record, image);
}

void PreviewFactory::CreatePreview(const CTheme::CPreviewScreen& screen, wxImage& image,
                                   const StepObserver& observer)
{
    if (!m_pTheme || !image.IsOk())
        return;
    // Copied once before the loop, so colours changed during the run show up only in the next one.
    const std::unique_ptr<PreviewScreenClone> clone = ClonePreviewScreenColors(screen);
    // The buffer is the image's own: its rows are as wide as the image, whatever the screen's size.
    tagwxRGBTRIP* buffer = reinterpret_cast<tagwxRGBTRIP*>(image.GetData());
    const std::vector<PreviewScreenClone::Element>& elements = clone->GetElements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        // Asked between steps only, so a stop waits for the current step to finish.
        if (StopRequested())
        {
            image = wxImage();
            return;
        }
        // The steps write straight into the image's pixels. An observer that keeps a picture needs
        // wxImage::Copy: a plain assignment shares the pixels and would go on changing with the
        // later steps.
        PaintStep(PreviewStep{*this, *m_pTheme, buffer, image.GetWidth(), image.GetHeight(), elements[i]});
        if (observer)
            observer(i, image);
    }
}

std::unique_ptr<PreviewScreenClone>
PreviewFactory::ClonePreviewScreenColors(const CTheme::CPreviewScreen& screen) const
{
    // The colorizer holds the theme's mutex while it recolours the theme.
    wxMutexLocker lock(m_pTheme->GetMutex());
    // The copy is complete before the lock is released at the return.
    return std::make_unique<PreviewScreenClone>(screen);
}

bool PreviewFactory::HasAnimation(int screen) const
{
    const CTheme::CPreviewScreen* record = m_pTheme ? m_pTheme->GetPreviewScreen(screen) : nullptr;
    if (!record)
        return false;
    for (const CTheme::CPreviewScreen::CElement& element : record->m_elements)
    {
        // Both the kind and the data's type must match. The data may be of another class, for
        // which the cast gives null.
        const auto* image = dynamic_cast<const E::CImage*>(element.m_pObject.get());
        if (element.m_nType != E::ELEMENT_IMAGE || !image || !image->m_ppImageFile)
            continue;
        const CImageFile* file = *image->m_ppImageFile;
        // Asks about the format alone: a file of an animated format counts even if it holds a
        // single frame.
        if (file && file->FormatSupportsAnimation())
            return true;
    }
    return false;
}

wxImage PreviewFactory::GetCurrentFrame(const CImageFile* file, const wxSize& size) const
{
    // Must come before the override test, since the override file is null while no override is set
    // and a null file would match it.
    if (!file)
        return wxImage();
    // The override frame is returned as it is, whatever size was asked for, and without touching
    // the theme or the frame source. Past this point the renderer needs a theme.
    if (file == m_pOverrideFile)
        return m_overrideFrame;
    FrameGrabberManager* manager = m_pTheme->GetFrameGrabberManager();
    if (!manager)
        return wxImage();
    try
    {
        const std::shared_ptr<FrameGrabber> source = manager->GetFrameGrabber(file, true);
        // The size and the frame are asked under the source's lock, so that no other run forces another
        // size between them.
        auto* synchronized = dynamic_cast<FrameGrabberManager::SynchronizedFrameGrabber*>(source.get());
        if (!synchronized)
            return wxImage();
        // The lock is held until the frame has been fetched. As it is recursive, calls made on
        // this thread meanwhile can take it again.
        std::lock_guard<std::recursive_mutex> guard(synchronized->GetLock());
        // A size with a zero or negative side leaves the source at the size it has.
        if (size.x > 0 && size.y > 0)
            synchronized->ForceImageSize(VL::Size{size.x, size.y});
        return synchronized->GetImage();
    }
    catch (const FrameGrabber::init_failed&)
    {
        // A source whose player cannot start has no frame; its owner reports it.
        return wxImage();
    }
}

void PreviewFactory::SetFrameOverride(const CImageFile* file, const wxImage& frame)
{
    // The file serves only as a key to compare with. Ending the override also drops the frame, so
    // its pixels are not kept alive.
    m_pOverrideFile = file;
    m_overrideFrame = file ? frame : wxImage();
}
