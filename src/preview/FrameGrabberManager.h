#pragma once

#include "preview/ForwardingFrameGrabber.h"

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

class CFrameSourceTheme;
class CProgressTracker;

// The registry of a theme's frame sources, at most one per image file: created on the first request,
// shared by every user of the picture (so animation time and forced size are shared too), dropped
// when the file leaves the theme or the theme is cleared. Preview threads get a synchronized wrapper
// per file. Sources are handed out shared: one that is dropped while a preview thread still draws
// with it lives until that thread lets it go.
class FrameGrabberManager
{
public:
    class SynchronizedFrameGrabber;

    FrameGrabberManager() = default;
    ~FrameGrabberManager();
    FrameGrabberManager(const FrameGrabberManager&) = delete;
    FrameGrabberManager& operator=(const FrameGrabberManager&) = delete;

    // The theme whose phone model chooses the Flash Lite player of new sources.
    void SetData(const CFrameSourceTheme* theme);
    // The file's source, made on the first request; with synchronized true its wrapper instead, whose
    // every call holds the wrapper's lock. Never null. Throws FrameGrabber::init_failed once, on the
    // request that tried to make a source whose player cannot start; from then on the file has an empty
    // source until it is removed.
    std::shared_ptr<FrameGrabber> GetFrameGrabber(const CImageFile* file, bool synchronized);
    // GetFrameGrabber, then ForceImageSize on the file's source under the wrapper's lock, so that the
    // size never changes under a preview thread's call.
    std::shared_ptr<FrameGrabber> GetFrameGrabberAndForceFrameSize(const CImageFile* file, VL::Size size,
                                                                   bool synchronized);
    // Whether the file has a source, the empty one left by a failed start included.
    bool HasImageFile(const CImageFile* file) const;
    // The message of the failed start of the file's source, once: empty afterwards, and for a file whose source
    // started, unless it could not draw a frame since (FrameGrabber::TakeDrawingFailure). Whoever made the
    // request may have had no way to show it (a preview thread).
    wxString TakeFailure(const CImageFile* file);
    // Waits until the picture of the file's source at its forced size has come, or failed (IsPicturePending), for a
    // caller that needs it now: on the main thread the program's events run meanwhile under a progress window with
    // a Cancel; on any other thread this one waits. False when the user gave up waiting. Whoever waits takes the
    // failure (TakeFailure) itself; what it leaves is told as any other.
    bool AwaitPicture(const CImageFile* file);
    // Drops the file's source and wrapper; a file without one is left so.
    void RemoveImageFile(const CImageFile* file);
    // Drops every source and wrapper.
    void Clear();

private:
    struct Entry
    {
        std::shared_ptr<FrameGrabber> source;
        std::shared_ptr<SynchronizedFrameGrabber> wrapper;
        wxString failure; // the message of a failed start that no one has taken yet
        // The progress window of AwaitPicture while it waits for the source, and whether the picture came
        // meanwhile.
        CProgressTracker* awaiting = nullptr;
        bool cameWhileAwaited = false;
    };
    // What the sources' arrival handlers reach the manager through: the manager while it lives.
    struct Link
    {
        FrameGrabberManager* manager;
    };

    Entry& GetEntry(const CImageFile* file);
    const std::shared_ptr<SynchronizedFrameGrabber>& GetWrapper(Entry& entry);
    // On the main thread: the picture of the file's source came or failed. Whoever shows the file is told (the
    // preview screens are drawn again) and its failure is told, unless someone waits for it.
    void Arrived(const CImageFile* file, const FrameGrabber* source);
    // The call that tells the manager behind link, if it still lives, that the picture of source came.
    static std::function<void()> ArrivalCall(const std::weak_ptr<Link>& link, const CImageFile* file,
                                             const FrameGrabber* source);

    // Held for lookups, for the whole making of a new source, and for removals. The thread that holds
    // it may take it again: making a source can show a modal error box whose event loop lets the
    // animation clock ask for sources.
    mutable std::recursive_mutex m_lock;
    const CFrameSourceTheme* m_pTheme = nullptr;
    std::unordered_map<const CImageFile*, Entry> m_entries;
    std::shared_ptr<Link> m_link = std::make_shared<Link>(Link{this});
};

// Forwards every call to a source under a recursive lock of its own, so that the threads that draw
// previews never enter the source at the same time.
class FrameGrabberManager::SynchronizedFrameGrabber : public ForwardingFrameGrabber
{
public:
    explicit SynchronizedFrameGrabber(std::shared_ptr<FrameGrabber> source);

    // Held for each forwarded call; a renderer may hold it across several calls.
    std::recursive_mutex& GetLock() { return m_lock; }

private:
    FrameGrabber& Target() const override;
    std::unique_lock<std::recursive_mutex> Hold() const override;

    const std::shared_ptr<FrameGrabber> m_pSource;
    mutable std::recursive_mutex m_lock;
};
