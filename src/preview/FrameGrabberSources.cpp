/*
 * Passes the theme's requests to its manager and turns a failed player start into an empty size or
 * image, so init_failed does not leave the size, image and resize calls. Frames and sizes are read
 * through the synchronized wrapper, because preview threads may be using the same source.
 */
#include "preview/FrameGrabberSources.h"

void FrameGrabberSources::SetData(const CFrameSourceTheme* theme)
{
    m_manager.SetData(theme);
}

FrameGrabberManager* FrameGrabberSources::GetFrameGrabberManager()
{
    return &m_manager;
}

// A source whose player cannot start has no frame; whoever shows the file reports it.
wxSize FrameGrabberSources::GetFrameSize(const CImageFile* file)
{
    try
    {
        const VL::Size size = m_manager.GetFrameGrabber(file, true)->GetFrameSize();
        return wxSize(size.width, size.height);
    }
    catch (const FrameGrabber::init_failed&)
    {
        return wxSize(0, 0);
    }
}

wxImage FrameGrabberSources::GetImage(const CImageFile* file)
{
    // A pending source has no frame yet, so wait first; a wait the user cancels gives an invalid
    // image.
    if (!AwaitPicture(file))
        return wxImage();
    // A start that failed inside AwaitPicture left an empty source behind, which this request then
    // gets instead of a second exception.
    try
    {
        return m_manager.GetFrameGrabber(file, true)->GetImage();
    }
    catch (const FrameGrabber::init_failed&)
    {
        return wxImage();
    }
}

void FrameGrabberSources::ForceImageSize(const CImageFile* file, wxSize size)
{
    try
    {
        // The false only picks which source is returned, and that is dropped here; the size is set
        // under the wrapper's lock either way.
        m_manager.GetFrameGrabberAndForceFrameSize(file, VL::Size{size.x, size.y}, false);
    }
    catch (const FrameGrabber::init_failed&)
    {
        // Its failure waits to be taken.
    }
}

bool FrameGrabberSources::AwaitPicture(const CImageFile* file)
{
    return m_manager.AwaitPicture(file);
}

bool FrameGrabberSources::HasImageFile(const CImageFile* file) const
{
    return m_manager.HasImageFile(file);
}

wxString FrameGrabberSources::TakeFailure(const CImageFile* file)
{
    return m_manager.TakeFailure(file);
}

void FrameGrabberSources::RemoveImageFile(const CImageFile* file)
{
    m_manager.RemoveImageFile(file);
}

void FrameGrabberSources::Clear()
{
    m_manager.Clear();
}
