#include "preview/flash/FlashFrameGrabber.h"

#include "foundation/Events.h"
#include "foundation/ImageFile.h"
#include "preview/AutoFrameGrabber.h"
#include "preview/flash/FlashLiteInput.h"
#include "preview/flash/FlashLitePlayer_1_1.h"
#include "preview/flash/FlashLitePlayer_2_0.h"
#include "preview/flash/FlashLitePlayer_2_1.h"
#include "preview/flash/FlashLitePlayer_3_1_5.h"

#include <wx/app.h>
#include <wx/log.h>
#include <wx/window.h>

namespace
{
// The address the content is known by: it is played from memory, so no host ever serves it.
const char pDummyUrl[] = "http://flash.invalid/bogus.swf";
constexpr unsigned short SWF_DATA_FLAG = 1;
constexpr unsigned short PLAY_MODE = 1;

// Where every player sends its heap-usage events. It hands each one on to the application's top
// window (the main frame), looked up when the event arrives, so that no player keeps a pointer to a
// window that may close before the player does. Events a preview thread queued for it reach it on the
// main thread. It lives as long as the program, as queued events may still point at it.
class HeapUsageForwarder : public wxEvtHandler
{
public:
    HeapUsageForwarder()
    {
        Bind(wxEVT_FLASH_PLAYER_HEAP_USAGE_CHANGED, &HeapUsageForwarder::OnHeapUsage, this);
    }

private:
    void OnHeapUsage(DataNotifyEvent& event)
    {
        wxApp* app = wxDynamicCast(wxAppConsole::GetInstance(), wxApp);
        wxWindow* top = app ? app->GetTopWindow() : nullptr;
        if (!top)
            return;
        DataNotifyEvent forwarded(event.GetEventType(), event.GetData());
        top->GetEventHandler()->ProcessEvent(forwarded);
    }
};

wxEvtHandler* GetHeapUsageForwarder()
{
    static HeapUsageForwarder* forwarder = new HeapUsageForwarder;
    return forwarder;
}

std::unique_ptr<FlashLitePlayer> CreatePlayer(FlashFrameGrabber::PlayerVersion version, const wxString& name)
{
    switch (version)
    {
    case FlashFrameGrabber::PLAYER_1_1:
        return std::make_unique<FlashLitePlayer_1_1>(name);
    case FlashFrameGrabber::PLAYER_2_0:
        return std::make_unique<FlashLitePlayer_2_0>(name);
    case FlashFrameGrabber::PLAYER_2_1:
        return std::make_unique<FlashLitePlayer_2_1>(name);
    case FlashFrameGrabber::PLAYER_3_1_5:
        return std::make_unique<FlashLitePlayer_3_1_5>(name);
    default:
        return nullptr;
    }
}

// Pixels 0x..RRGGBB, row after row, into an RGB image of the same size.
void CopyFrameBuffer(const uint32_t* pixels, wxImage& frame)
{
    unsigned char* rgb = frame.GetData();
    const size_t count = static_cast<size_t>(frame.GetWidth()) * frame.GetHeight();
    for (size_t i = 0; i < count; ++i)
    {
        const uint32_t pixel = pixels[i];
        *rgb++ = static_cast<unsigned char>(pixel >> 16);
        *rgb++ = static_cast<unsigned char>(pixel >> 8);
        *rgb++ = static_cast<unsigned char>(pixel);
    }
}

// Marks a source as rendering for the life of a step.
class RenderingScope
{
public:
    explicit RenderingScope(bool& rendering) : m_rendering(rendering) { m_rendering = true; }
    ~RenderingScope() { m_rendering = false; }
    RenderingScope(const RenderingScope&) = delete;
    RenderingScope& operator=(const RenderingScope&) = delete;

private:
    bool& m_rendering;
};
} // namespace

FlashFrameGrabber::FlashFrameGrabber(const CImageFile* file, PlayerVersion version) : FrameGrabber(file)
{
    InitFlashPlayer(file, version);
}

FlashFrameGrabber::~FlashFrameGrabber()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_pPlayer.reset();
    m_frame = wxImage();
}

void FlashFrameGrabber::InitFlashPlayer(const CImageFile* file, PlayerVersion version)
{
    if (!file)
        return;
    m_content = *file;
    m_pPlayer = CreatePlayer(version, file->GetName());
    if (!m_pPlayer)
    {
        wxLogDebug("Attempted to load flash file without specifying what Flash Lite Player to use, the phone "
                   "probably does not support Flash Lite.");
        return;
    }
    if (m_pPlayer->SetSWFDataBuffer(pDummyUrl, m_content.GetData(), m_content.GetSize(), SWF_DATA_FLAG) == 0)
    {
        wxLogDebug("FI_SetSWFDataBuffer failed.");
        return;
    }
    m_pPlayer->SetClientEventHandler(GetHeapUsageForwarder(), file);
}

void FlashFrameGrabber::ForceImageSize(VL::Size size)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    FrameGrabber::ForceImageSize(size);
}

void FlashFrameGrabber::UpdateTime(long)
{
    m_bFrameDue = true;
}

wxImage FlashFrameGrabber::GetImage()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    // Without a size there is nothing to render yet; the step stays due for the first sized request.
    const std::optional<VL::Size> size = GetForcedSize();
    if (size && !m_bRendering && m_bFrameDue.exchange(false))
        UpdateFrameBuffer(*size);
    return m_frame.IsOk() ? m_frame.Copy() : wxImage();
}

void FlashFrameGrabber::UpdateFrameBuffer(VL::Size size)
{
    const uint32_t* pixels = nullptr;
    if (m_pPlayer)
    {
        RenderingScope rendering(m_bRendering);
        m_pPlayer->DoPlay(PLAY_MODE, size);
        if (m_pPlayer->LastRenderSuccessful())
            pixels = m_pPlayer->GetFrameBuffer();
    }
    if (!pixels)
    {
        m_frame = wxImage();
        return;
    }
    // A new image rather than a resized one: the player fills every pixel, and a resized image would
    // gain a mask colour that frames may contain.
    if (!m_frame.IsOk() || m_frame.GetWidth() != size.width || m_frame.GetHeight() != size.height)
        m_frame = wxImage(size.width, size.height, false);
    CopyFrameBuffer(pixels, m_frame);
}

bool FlashFrameGrabber::OfferKeyEvent(int key) const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_pPlayer || m_bRendering)
        return false;
    const int flashKey = FlashLiteInput::TranslateFromWxKeyCodeToFlashKeyCode(key);
    if (flashKey == -1)
        return false;
    m_pPlayer->OfferKeyPressEvent(flashKey);
    return true;
}

bool FlashFrameGrabber::OfferMouseEvent(const wxMouseEvent& event) const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_pPlayer)
        return false;
    const int code = FlashLiteInput::TranslateMouseEventType(event.GetEventType());
    if (code != -1 && !m_bRendering)
        m_pPlayer->OfferMouseEvent(static_cast<unsigned short>(event.GetX()),
                                   static_cast<unsigned short>(event.GetY()),
                                   static_cast<unsigned short>(code));
    return true;
}

int FlashFrameGrabber::GetHeapUsage() const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_pPlayer ? m_pPlayer->GetHeapUsage() : -1;
}

void RegisterFlashFrameSource()
{
    AutoFrameGrabber::RegisterPlayer(CImageFile::IMAGE_FLASH,
                                     [](const CImageFile* file, int version)
                                     {
                                         return std::make_unique<FlashFrameGrabber>(
                                             file, static_cast<FlashFrameGrabber::PlayerVersion>(version));
                                     });
}
