#include "preview/FrameGrabberManager.h"

#include "preview/AutoFrameGrabber.h"
#include "preview/EmptyFrameGrabber.h"

FrameGrabberManager::~FrameGrabberManager()
{
    Clear();
}

void FrameGrabberManager::SetData(const CFrameSourceTheme* theme)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_pTheme = theme;
}

FrameGrabberManager::Entry& FrameGrabberManager::GetEntry(const CImageFile* file)
{
    auto found = m_entries.find(file);
    if (found != m_entries.end())
        return found->second;

    // The placeholder answers a request for the same file that re-enters while the source is made,
    // and stays when making it fails, so a source that cannot start is tried once only.
    m_entries[file].source = std::make_shared<EmptyFrameGrabber>();
    std::shared_ptr<AutoFrameGrabber> source;
    try
    {
        source = std::make_shared<AutoFrameGrabber>(file, m_pTheme);
    }
    catch (const FrameGrabber::init_failed& failure)
    {
        m_entries[file].failure = failure.GetErrorMessage();
        throw;
    }
    Entry& entry = m_entries[file];
    entry.source = std::move(source);
    entry.wrapper.reset(); // one made meanwhile wraps the placeholder
    return entry;
}

const std::shared_ptr<FrameGrabberManager::SynchronizedFrameGrabber>&
FrameGrabberManager::GetWrapper(Entry& entry)
{
    if (!entry.wrapper)
        entry.wrapper = std::make_shared<SynchronizedFrameGrabber>(entry.source);
    return entry.wrapper;
}

std::shared_ptr<FrameGrabber> FrameGrabberManager::GetFrameGrabber(const CImageFile* file, bool synchronized)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    Entry& entry = GetEntry(file);
    if (!synchronized)
        return entry.source;
    return GetWrapper(entry);
}

std::shared_ptr<FrameGrabber> FrameGrabberManager::GetFrameGrabberAndForceFrameSize(const CImageFile* file,
                                                                                    VL::Size size,
                                                                                    bool synchronized)
{
    std::shared_ptr<FrameGrabber> result;
    std::shared_ptr<SynchronizedFrameGrabber> wrapper;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        Entry& entry = GetEntry(file);
        wrapper = GetWrapper(entry);
        result = synchronized ? std::shared_ptr<FrameGrabber>(wrapper) : entry.source;
    }
    wrapper->ForceImageSize(size);
    return result;
}

bool FrameGrabberManager::HasImageFile(const CImageFile* file) const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_entries.count(file) != 0;
}

wxString FrameGrabberManager::TakeFailure(const CImageFile* file)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    wxString failure;
    const auto found = m_entries.find(file);
    if (found == m_entries.end())
        return failure;
    failure.swap(found->second.failure);
    // A source that started and then could not draw a frame says so once, under the wrapper's lock.
    if (failure.empty() && found->second.source)
        failure = GetWrapper(found->second)->TakeDrawingFailure();
    return failure;
}

void FrameGrabberManager::RemoveImageFile(const CImageFile* file)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_entries.erase(file);
}

void FrameGrabberManager::Clear()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_entries.clear();
}
