#pragma once

#include "foundation/Values.h"

#include <wx/string.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CMemoryFile;

// An SVG picture whose player works on the drawing queue (SvgDrawingQueue.h), never on the thread that shows it:
// the document is loaded there (measured and drawn once, which may refuse it), and each size it is asked at is
// drawn there once, one request of the picture after the other. Whoever asks gets what has come so far and is
// told on the main thread when more comes. Safe for calls from any thread.
class SvgPicture : public std::enable_shared_from_this<SvgPicture>
{
public:
    // The document drawn at a forced size: fitted into it with its aspect ratio, the margins left out.
    struct Drawing
    {
        VL::Size forced;
        VL::Size content;
        // content.width x content.height pixels of red, green, blue and transparency (0 opaque); empty when the
        // drawing failed.
        std::vector<unsigned char> pixels;
    };

    // Has the document loaded, from a copy of its bytes. Its loading starts when the queue comes to it.
    static std::shared_ptr<SvgPicture> Load(const CMemoryFile& document);
    ~SvgPicture();
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    // The drawing at the forced size; null while the document loads or that drawing is made, which this asks
    // for, and for a refused document.
    std::shared_ptr<const Drawing> Find(VL::Size forced);
    // Whether the document is still loading, or, for a forced size given, its drawing at that size is still to
    // come.
    bool IsPending(const VL::Size* forced = nullptr) const;
    // Blocks until IsPending is false, asking for the drawing first. Never on a thread that shows windows.
    void Wait(const VL::Size* forced = nullptr);
    bool IsRefused() const;
    // The animation's length in milliseconds once loaded; 0 until then.
    unsigned long GetAnimationLength() const;
    // Why the document was refused, or why its first drawing that failed did: "Error loading SVG animation" with
    // the file and the cause, once; empty otherwise.
    wxString TakeFailure();
    // Called on the main thread each time the loading or a drawing has come (null: no one is told). Set once the
    // document has already come, it is called soon.
    void SetArrivalHandler(std::function<void()> arrived);

private:
    enum class Stage
    {
        LOADING,
        LOADED,
        REFUSED
    };
    struct Player;

    explicit SvgPicture(const CMemoryFile& document);
    // The queue's work: the loading, then each drawing asked for; each runs the next when it ends.
    void RunLoading();
    void RunDrawing(VL::Size forced);
    // Queues the next drawing asked for, under the lock, unless one is queued or runs.
    void QueueNext();
    void Arrived();
    // Under the lock.
    bool IsDrawingPending(VL::Size forced) const;
    std::shared_ptr<const Drawing> FindDrawn(VL::Size forced) const;
    void Keep(std::shared_ptr<const Drawing> drawing);

    // Only the queue's work touches the player, one request at a time.
    std::unique_ptr<Player> m_player;
    std::unique_ptr<CMemoryFile> m_document; // until it is loaded
    const std::wstring m_fileName;

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    Stage m_stage = Stage::LOADING;
    unsigned long m_length = 0;
    std::vector<VL::Size> m_wanted; // sizes asked for and not drawn yet, oldest first
    bool m_busy = false;            // a request of this picture is queued or runs
    std::vector<std::shared_ptr<const Drawing>> m_drawings; // newest last
    std::wstring m_failure;
    bool m_failed = false; // a failure was found: later ones are not told
    std::function<void()> m_arrived;
};
