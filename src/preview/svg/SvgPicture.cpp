/*
 * Loads one SVG document and draws it at the sizes asked for, on the threads of SvgDrawingQueue.
 * Load posts RunLoading; Find notes a wanted size, and QueueNext posts RunDrawing for one size
 * after another. Each run publishes its result under m_lock, wakes the threads in Wait, and then
 * has the arrival handler called on the main thread. The player itself is used without the lock,
 * which works because m_busy allows a picture one drawing at a time and none starts before loading
 * has ended.
 */
#include "preview/svg/SvgPicture.h"

#include "foundation/MemoryFile.h"
#include "foundation/PhaseTrace.h"
#include "preview/svg/SvgDrawingQueue.h"
#include "preview/svg/SvgFonts.h"
#include "preview/svg/SvgPlayerHost.h"
#include "preview/svg/SvgRefusal.h"
#include "svgplayer/SvgPlayer.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <new>

namespace
{
// The pixels of the drawings a picture keeps, together; the newest stays whatever its size.
const size_t MAX_KEPT_PIXEL_BYTES = 16 << 20;
} // namespace

// The player with the host context it calls back with, which must stay where it is while the player lives.
struct SvgPicture::Player
{
    ~Player()
    {
        // The player is null when loading never ran or could not create one. This body runs before
        // the members are destroyed, so the context is still there for callbacks during the
        // unloading.
        if (player)
        {
            ZPUnloadAnimation(player);
            ZPDeletePlayer(player);
        }
    }

    SvgHostContext context;
    ZPPlayer* player = nullptr;
};

std::shared_ptr<SvgPicture> SvgPicture::Load(const CMemoryFile& document)
{
    std::shared_ptr<SvgPicture> picture(new SvgPicture(document));
    // The queue holds the picture weakly: one dropped before its turn is not loaded at all. Once
    // the run starts, the locked pointer keeps it alive to the end, so the picture may be
    // destroyed on a drawing thread.
    const std::weak_ptr<SvgPicture> queued = picture;
    SvgDrawingQueue::Post(
        [queued]
        {
            if (const std::shared_ptr<SvgPicture> held = queued.lock())
                held->RunLoading();
        });
    return picture;
}

SvgPicture::SvgPicture(const CMemoryFile& document)
    : m_player(std::make_unique<Player>()), m_document(std::make_unique<CMemoryFile>(document)),
      m_fileName(wxFileName(document.GetName()).GetFullName().ToStdWstring())
{
    // A name of the picture's own: the toolkit's strings are not shared between threads.
    m_document->SetPathName(wxString(document.GetName().ToStdWstring()));
}

SvgPicture::~SvgPicture() = default;

// Runs on a drawing thread and holds no lock during the slow part, so Find and IsPending answer at
// once meanwhile. An empty failure text at the end stands for success.
void SvgPicture::RunLoading()
{
    Player& player = *m_player;
    player.context.document = m_document.get();
    player.player = ZPCreatePlayer(GetCallbacks(), &player.context);
    wxString failure;
    unsigned long length = 0;
    if (!player.player)
        failure = SvgErrorMessage(wxString());
    else
    {
        const std::vector<unsigned char>& fontData = SvgFonts();
        const CMemoryFile fonts(wxString("fonts") + SvgFonts_Ext, fontData.data(),
                                static_cast<unsigned long>(fontData.size()));
        player.context.fonts = &fonts;
        if (ZPPreLoadData(player.player, &fonts) != ZP_OK)
            wxLogTrace("info", "ZPLoadData could not load fonts");
        // The font file is local to this block, so the context must not keep pointing to it.
        // Failing to load fonts is only traced, and the document is loaded all the same.
        player.context.fonts = nullptr;
        // The benchmarks see what SVG pictures cost: the drawing program's runs.
        CPhaseTrace phases("svg pictures");
        const ZPResult loaded = ZPLoadAnimation(player.player, m_document.get());
        phases.Mark("loaded");
        if (loaded == ZP_OK)
        {
            ZPSetAntiAlias(player.player, 3, 2);
            length = ZPGetAnimationLength(player.player);
        }
        else
        {
            ZPRefusal refusal{};
            ZPGetRefusal(player.player, &refusal);
            failure = SvgErrorMessage(DescribeSvgRefusal(refusal, m_fileName, player.context.refusedPicture));
        }
    }
    {
        // Stage, length and failure change in one locked step, so no caller sees a loaded stage
        // with an old length. The stage must be set and m_busy cleared before QueueNext, which
        // otherwise returns without starting the sizes asked for during loading.
        std::lock_guard<std::mutex> hold(m_lock);
        m_document.reset(); // the player holds what it read
        player.context.document = nullptr;
        m_length = length;
        m_stage = failure.empty() ? Stage::LOADED : Stage::REFUSED;
        if (!failure.empty())
        {
            m_failure = failure.ToStdWstring();
            m_failed = true;
            m_wanted.clear();
        }
        m_busy = false;
        QueueNext();
        m_changed.notify_all();
    }
    // Arrived takes m_lock itself, so it has to come after the block that holds it.
    Arrived();
}

void SvgPicture::RunDrawing(VL::Size forced)
{
    ZPPlayer* player = m_player->player;
    auto drawing = std::make_shared<Drawing>();
    drawing->forced = forced;
    int width = forced.width;
    int height = forced.height;
    // An answer that fails or does not fit is replaced by the whole forced size. For a forced 200
    // x 200, an answer of 200 x 100 is used as it is, while 300 x 100 becomes 200 x 200.
    if (ZPGetClippedWidthHeightAt(player, 0, &width, &height) != ZP_OK || width <= 0 || width > forced.width ||
        height <= 0 || height > forced.height)
    {
        width = forced.width;
        height = forced.height;
    }
    drawing->content = VL::Size{width, height};
    wxString failure;
    try
    {
        // Four bytes a pixel without row padding: 200 x 100 takes 80,000 bytes in rows of 800. The
        // pixels move into the drawing only if rendering succeeds, so an empty vector marks a
        // failed drawing.
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
        ZPDisplayBuffer display;
        if (ZPDisplayBuffer_Initialize(&display, width, height, 4, width * 4, pixels.data(), ZP_PIXEL_FORMAT_RGBT) ==
            ZP_OK)
        {
            const ZPRenderTarget target{&display, width, height};
            CPhaseTrace phases("svg pictures");
            const ZPResult rendered = ZPRenderFrameAt(player, &target, 0);
            phases.Mark("drawn");
            if (rendered == ZP_OK)
                drawing->pixels = std::move(pixels);
            else
            {
                ZPRefusal refusal{};
                ZPGetRefusal(player, &refusal);
                if (refusal.reason != ZP_REFUSED_NONE)
                    failure = SvgErrorMessage(DescribeSvgRefusal(refusal, m_fileName, wxSize()));
            }
        }
    }
    catch (const std::bad_alloc&)
    {
        // No memory for the pixels: the drawing failed.
    }
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // The size leaves the wanted list and its drawing is kept under one lock; in between, Find
        // would see neither and order it again. A failed drawing is kept too, which ends the wait
        // for that size.
        m_wanted.erase(std::remove(m_wanted.begin(), m_wanted.end(), forced), m_wanted.end());
        Keep(std::move(drawing));
        // m_failed stays set after TakeFailure has cleared the text, so a picture reports one
        // failure, however many sizes fail.
        if (!failure.empty() && !m_failed)
        {
            m_failed = true;
            m_failure = failure.ToStdWstring();
        }
        m_busy = false;
        QueueNext();
        m_changed.notify_all();
    }
    Arrived();
}

// The caller holds m_lock. The size stays at the front of m_wanted until it is drawn, so Find does
// not add it twice. Posting one size at a time also lets other pictures' work in between.
void SvgPicture::QueueNext()
{
    if (m_busy || m_stage != Stage::LOADED || m_wanted.empty())
        return;
    m_busy = true;
    const VL::Size forced = m_wanted.front();
    const std::weak_ptr<SvgPicture> queued = weak_from_this();
    SvgDrawingQueue::Post(
        [queued, forced]
        {
            if (const std::shared_ptr<SvgPicture> held = queued.lock())
                held->RunDrawing(forced);
        });
}

void SvgPicture::Arrived()
{
    std::function<void()> arrived;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // Copied under the lock, as SetArrivalHandler may replace it from another thread; the
        // original stays for the next arrival.
        arrived = m_arrived;
    }
    if (arrived)
        SvgDrawingQueue::PostToMainThread(std::move(arrived));
}

void SvgPicture::Keep(std::shared_ptr<const Drawing> drawing)
{
    m_drawings.erase(std::remove_if(m_drawings.begin(), m_drawings.end(),
                                    [&](const std::shared_ptr<const Drawing>& kept)
                                    { return kept->forced == drawing->forced; }),
                     m_drawings.end());
    // Walks from the newest kept drawing back and stops at the first that does not fit; that one
    // and all older ones go. With 4,000,000 bytes each, the new drawing and three others make
    // 16,000,000 and stay, while a fourth would pass the 16,777,216 limit. Age counts from
    // drawing, not from last use, and whoever still holds a dropped drawing keeps it alive.
    size_t kept = drawing->pixels.size();
    auto oldest = m_drawings.end();
    while (oldest != m_drawings.begin() && kept + (oldest - 1)->get()->pixels.size() <= MAX_KEPT_PIXEL_BYTES)
        kept += (--oldest)->get()->pixels.size();
    m_drawings.erase(m_drawings.begin(), oldest);
    m_drawings.push_back(std::move(drawing));
}

// The caller holds m_lock. Drawings that failed are found as well, with empty pixels.
std::shared_ptr<const SvgPicture::Drawing> SvgPicture::FindDrawn(VL::Size forced) const
{
    for (const auto& drawing : m_drawings)
        if (drawing->forced == forced)
            return drawing;
    return nullptr;
}

bool SvgPicture::IsDrawingPending(VL::Size forced) const
{
    return std::find(m_wanted.begin(), m_wanted.end(), forced) != m_wanted.end();
}

std::shared_ptr<const SvgPicture::Drawing> SvgPicture::Find(VL::Size forced)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_stage == Stage::REFUSED)
        return nullptr;
    if (std::shared_ptr<const Drawing> drawn = FindDrawn(forced))
        return drawn;
    if (!IsDrawingPending(forced))
    {
        // While the document loads, this only records the size, and RunLoading starts it later.
        m_wanted.push_back(forced);
        QueueNext();
    }
    return nullptr;
}

bool SvgPicture::IsPending(const VL::Size* forced) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_stage == Stage::LOADING)
        return true;
    // A size nobody has asked for counts as pending too; this does not order it, Find does.
    return forced && m_stage == Stage::LOADED && !FindDrawn(*forced);
}

void SvgPicture::Wait(const VL::Size* forced)
{
    // Orders the drawing, since otherwise the wait could have nothing to end it. It must come
    // before the lock below, because Find takes the same one.
    if (forced)
        Find(*forced);
    std::unique_lock<std::mutex> hold(m_lock);
    m_changed.wait(hold,
                   [&]
                   {
                       return m_stage == Stage::REFUSED ||
                              (m_stage == Stage::LOADED && (!forced || FindDrawn(*forced)));
                   });
}

bool SvgPicture::IsRefused() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_stage == Stage::REFUSED;
}

unsigned long SvgPicture::GetAnimationLength() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_length;
}

wxString SvgPicture::TakeFailure()
{
    std::lock_guard<std::mutex> hold(m_lock);
    // Builds a new toolkit string from the standard one, so the threads share no wxString data.
    wxString failure(m_failure);
    m_failure.clear();
    return failure;
}

void SvgPicture::SetArrivalHandler(std::function<void()> arrived)
{
    bool come = false;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_arrived = arrived;
        // If loading has already ended, the handler is called once for it, so one set late misses
        // nothing. A run ending at the same moment may post it as well, so a handler must bear an
        // extra call.
        come = m_stage != Stage::LOADING;
    }
    if (arrived && come)
        SvgDrawingQueue::PostToMainThread(std::move(arrived));
}
