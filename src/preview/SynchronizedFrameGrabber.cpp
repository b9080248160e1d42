/*
 * Pairs a shared frame source with a recursive lock, which the thread holding it may take again.
 */
#include "preview/FrameGrabberManager.h"

// The base reads source before the member takes it over, so source must not be null.
FrameGrabberManager::SynchronizedFrameGrabber::SynchronizedFrameGrabber(std::shared_ptr<FrameGrabber> source)
    : ForwardingFrameGrabber(source->GetImageFile()), m_pSource(std::move(source))
{
}

FrameGrabber& FrameGrabberManager::SynchronizedFrameGrabber::Target() const
{
    return *m_pSource;
}

std::unique_lock<std::recursive_mutex> FrameGrabberManager::SynchronizedFrameGrabber::Hold() const
{
    return std::unique_lock<std::recursive_mutex>(m_lock);
}
