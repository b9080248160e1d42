#include "preview/FrameGrabberManager.h"

#include "preview/AutoFrameGrabber.h"
#include "preview/EmptyFrameGrabber.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/Host.h"
#include "host/ProgressHost.h"
#include "host/ProgressTracker.h"
#include "host/UserMessages.h"
#include "theme/ThemeEventHandler.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/thread.h>

#include <deque>

namespace
{
// Tells the failures of pictures that came, one box after the other: a failure that comes while a box is shown
// waits for it. Main thread only.
void TellFailure(const wxString& failure)
{
    static std::deque<wxString> waiting;
    static bool telling = false;
    waiting.push_back(failure);
    if (telling)
        return;
    telling = true;
    while (!waiting.empty())
    {
        const wxString next = waiting.front();
        waiting.pop_front();
        Host::ReportError(next, GetTextString(TextId::PRODUCT_TITLE));
    }
    telling = false;
}
} // namespace

std::function<void()> FrameGrabberManager::ArrivalCall(const std::weak_ptr<Link>& link, const CImageFile* file,
                                                       const FrameGrabber* source)
{
    return [link, file, source]
    {
        if (const std::shared_ptr<Link> held = link.lock(); held && held->manager)
            held->manager->Arrived(file, source);
    };
}

FrameGrabberManager::~FrameGrabberManager()
{
    m_link->manager = nullptr;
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
    entry.source->SetArrivalHandler(ArrivalCall(m_link, file, entry.source.get()));
    return entry;
}

void FrameGrabberManager::Arrived(const CImageFile* file, const FrameGrabber* source)
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        const auto found = m_entries.find(file);
        if (found == m_entries.end() || found->second.source.get() != source)
            return; // a source that went meanwhile
        Entry& entry = found->second;
        if (entry.awaiting)
        {
            entry.cameWhileAwaited = true;
            if (!GetWrapper(entry)->IsPicturePending())
                entry.awaiting->Done();
            return;
        }
    }
    const wxString failure = TakeFailure(file);
    // The handlers may replace the theme, and this manager with it.
    CThemeEventHandler::NotifyPictureArrived(file);
    if (!failure.empty())
        TellFailure(failure);
}

bool FrameGrabberManager::AwaitPicture(const CImageFile* file)
{
    std::shared_ptr<FrameGrabber> source;
    std::shared_ptr<SynchronizedFrameGrabber> wrapper;
    try
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        Entry& entry = GetEntry(file);
        source = entry.source;
        wrapper = GetWrapper(entry);
    }
    catch (const FrameGrabber::init_failed&)
    {
        return true; // its failure waits to be taken
    }
    if (!wrapper->IsPicturePending())
        return true;
    if (!wxThread::IsMain() || !wxTheApp)
    {
        source->WaitForPicture();
        return true;
    }
    const std::unique_ptr<CProgressTracker> progress = Host::Get<IProgressHost>().OpenProgress(
        wxString::Format(GetTextString(TextId::SVG_DRAWING_WAIT), wxFileName(file->GetName()).GetFullName()), 1);
    bool cancelled = false;
    progress->OfferCancel(
        [&cancelled, &progress]
        {
            cancelled = true;
            progress->Done();
        });
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        Entry& entry = m_entries[file];
        entry.awaiting = progress.get();
        entry.cameWhileAwaited = false;
    }
    const std::shared_ptr<Link> link = m_link;
    // The picture may have come before the progress was set.
    if (!wrapper->IsPicturePending())
        progress->Done();
    progress->RunUntilDone();
    if (!link->manager)
        return false; // the theme went meanwhile
    bool came = false;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        const auto found = m_entries.find(file);
        if (found != m_entries.end() && found->second.source == source)
        {
            found->second.awaiting = nullptr;
            came = found->second.cameWhileAwaited;
        }
    }
    // What the caller leaves of it is told as if it had come now.
    if (came)
        wxTheApp->CallAfter(ArrivalCall(link, file, source.get()));
    return !cancelled;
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
    // Whoever waits for the picture takes its failure once it has it.
    if (found == m_entries.end() || found->second.awaiting)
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
