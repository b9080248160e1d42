/*
 * Animates an icon button between a normal and a zoomed image as the pointer enters and leaves.
 * SetBitmap builds the frames; mouse events only set the direction and ask for a restart, and the
 * idle handler then steps through the frames by the clock, growing or shrinking. m_bRestart asks
 * for a fresh run and m_bRunning keeps it going until the last step. The button takes the zoomed
 * image's size, and smaller frames are centred in it.
 */
#include "widgets/ZoomingButton.h"

#include "widgets/Clock.h"
#include "widgets/ImageFactory.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{
// Stand-ins while an icon's image is missing: a plain rounded tile of the icon's usual sizes.
const wxSize PLAIN_NORMAL_SIZE(32, 32);
const wxSize PLAIN_ZOOMED_SIZE(42, 42);

wxBitmap PlainIcon(const wxSize& size, bool disabled)
{
    wxImage image(size.x, size.y, true);
    image.SetAlpha();
    const wxColour fill = disabled ? wxColour(176, 184, 188) : wxColour(98, 140, 152);
    const wxColour edge = disabled ? wxColour(150, 158, 162) : wxColour(60, 96, 106);
    // Whole-number division: a 32 pixel tile gets radius 6, a 42 pixel one 8.
    const int radius = size.x / 5;
    for (int y = 0; y < size.y; ++y)
    {
        for (int x = 0; x < size.x; ++x)
        {
            const bool inside = ImageFactory::IsInsideRoundedRect(x, y, size.x, size.y, radius);
            // The edge is what lies inside the tile but outside the same shape moved in by one
            // pixel on each side: for a 32 pixel tile the inner shape is 30 wide, and x 0 becomes
            // -1, outside it.
            const bool border =
                inside && !ImageFactory::IsInsideRoundedRect(x - 1, y - 1, size.x - 2, size.y - 2, radius);
            const wxColour c = border ? edge : fill;
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
            // Pixels outside the rounded corners get a colour too, but are fully transparent.
            image.SetAlpha(x, y, inside ? 255 : 0);
        }
    }
    return wxBitmap(image);
}

wxBitmap LoadIcon(const wxString& name, const wxSize& plainSize, bool disabled)
{
    const wxBitmap icon = ImageFactory::LoadSkin(name);
    // CreateFrames gives no frames for an invalid bitmap, and its users index the result, so a
    // missing image is replaced here.
    return icon.IsOk() ? icon : PlainIcon(plainSize, disabled);
}
} // namespace

wxBEGIN_EVENT_TABLE(CZoomingButton, CButton)
    EVT_LEFT_DOWN(CZoomingButton::OnMouse)
    EVT_LEFT_UP(CZoomingButton::OnMouse)
    EVT_MIDDLE_DOWN(CZoomingButton::OnMouse)
    EVT_MIDDLE_UP(CZoomingButton::OnMouse)
    EVT_RIGHT_DOWN(CZoomingButton::OnMouse)
    EVT_RIGHT_UP(CZoomingButton::OnMouse)
    EVT_MOTION(CZoomingButton::OnMouse)
    EVT_LEFT_DCLICK(CZoomingButton::OnMouse)
    EVT_MIDDLE_DCLICK(CZoomingButton::OnMouse)
    EVT_RIGHT_DCLICK(CZoomingButton::OnMouse)
    EVT_LEAVE_WINDOW(CZoomingButton::OnMouse)
    EVT_ENTER_WINDOW(CZoomingButton::OnMouse)
    EVT_MOUSEWHEEL(CZoomingButton::OnMouse)
    EVT_IDLE(CZoomingButton::OnIdle)
wxEND_EVENT_TABLE()

CZoomingButton::CZoomingButton(wxWindow* parent, int id, const wxString& normal, const wxString& zoomed,
                               const wxString& disabled, const wxPoint& pos)
    : CButton(parent, id, wxString(), wxString(), VK::Rect{0, 0, 0, 0}, pos, wxDefaultSize, FLAG_OVER_IMAGE)
{
    // Has to come first: the next lines use the frames and the zoomed image it loads.
    SetBitmap(normal, zoomed, disabled);
    m_currentFrame = m_frames[0];
    SetDefaultSize(m_zoomed.GetSize());
}

void CZoomingButton::SetBitmap(const wxString& normal, const wxString& zoomed, const wxString& disabled)
{
    m_normal = LoadIcon(normal, PLAIN_NORMAL_SIZE, false);
    m_zoomed = LoadIcon(zoomed, PLAIN_ZOOMED_SIZE, false);
    // An empty name keeps the disabled image from an earlier call, if there was one.
    if (!disabled.empty())
        m_disabled = LoadIcon(disabled, PLAIN_NORMAL_SIZE, true);
    m_frames = CreateFrames(m_normal, m_zoomed, ZOOM_STEPS);
    // The level can stand one past the last index, since GrowStep caps it at the frame count; such
    // a level starts again at 0.
    if (m_nLevel < 0 || static_cast<size_t>(m_nLevel) >= m_frames.size())
        m_nLevel = 0;
    m_currentFrame = m_frames[m_nLevel];
    Refresh();
    Update();
}

void CZoomingButton::ZoomIn(bool hold)
{
    if (hold)
    {
        // A running animation would move the button away from its held size.
        m_bRunning = false;
        m_bRestart = false;
        m_shrinkPosition = m_frames.size();
        m_currentFrame = m_frames.back();
        // While held, entering and leaving still set the direction but start no animation.
        m_bHeld = true;
        Refresh();
        Update();
        return;
    }
    // Letting go asks for a shrinking run, which begins at the next idle event.
    m_bHeld = false;
    m_bZoomIn = false;
    m_bRestart = true;
}

void CZoomingButton::PokeToEnable()
{
    // The shrinking run is requested whether or not the button was disabled.
    m_bZoomIn = false;
    m_bRestart = true;
    if (!IsEnabled())
        Enable(true);
}

std::vector<wxBitmap> CZoomingButton::CreateFrames(const wxBitmap& normal, const wxBitmap& zoomed, int steps)
{
    std::vector<wxBitmap> frames;
    if (!normal.IsOk() || !zoomed.IsOk())
        return frames;
    frames.push_back(normal);
    const wxImage source = zoomed.ConvertToImage();
    // There are steps + 2 frames. For a 32 pixel normal image, a 42 pixel zoomed one and 3 steps
    // the widths are 32, 32, 34, 36, 42; the second is the zoomed picture scaled down to the
    // normal size.
    for (int i = 0; i < steps; ++i)
    {
        const wxSize size(normal.GetWidth() + 2 * i, normal.GetHeight() + 2 * i);
        frames.emplace_back(source.Scale(size.x, size.y, wxIMAGE_QUALITY_NEAREST));
    }
    frames.push_back(zoomed);
    return frames;
}

wxPoint CZoomingButton::GetBmpOffset(const wxBitmap& inner, const wxBitmap& outer)
{
    const int dx = outer.GetWidth() - inner.GetWidth();
    const int dy = outer.GetHeight() - inner.GetHeight();
    // A 32 pixel bitmap in a 42 pixel one is set in by 5; one that is larger than the outer bitmap
    // is placed at 0.
    return wxPoint(dx >= 2 ? dx / 2 : 0, dy >= 2 ? dy / 2 : 0);
}

void CZoomingButton::DrawButtonBitmap(wxDC& dc)
{
    if (!IsEnabled())
    {
        // Without a disabled image, a disabled button draws no icon at all.
        if (m_disabled.IsOk())
            dc.DrawBitmap(m_disabled, GetBmpOffset(m_disabled, m_zoomed), true);
        return;
    }
    // Each frame is centred on the zoomed size, so the icon seems to grow from its middle.
    if (m_normal.IsOk() && m_zoomed.IsOk() && m_currentFrame.IsOk())
        dc.DrawBitmap(m_currentFrame, GetBmpOffset(m_currentFrame, m_zoomed), true);
}

void CZoomingButton::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_ENTER_WINDOW || type == wxEVT_LEAVE_WINDOW)
    {
        if (IsEnabled())
        {
            // The direction follows the pointer even while the button is held; only the restart is
            // held back.
            m_bZoomIn = type == wxEVT_ENTER_WINDOW;
            m_bRestart = !m_bHeld;
        }
        else
        {
            Refresh();
        }
    }
    // The base class gets every event, whatever was done with it above.
    CButton::OnMouse(event);
}

void CZoomingButton::OnIdle(wxIdleEvent& event)
{
    // The toolkit reports no leave when a pop-up or a dialog took the pointer as it went: the button
    // sees for itself that the pointer is gone, and shrinks.
    if (m_bMouseOver && IsEnabled() && !GetScreenRect().Contains(wxGetMousePosition()))
    {
        m_bZoomIn = false;
        m_bRestart = !m_bHeld;
        // Without this the test above would succeed again at each idle event and keep restarting
        // the shrinking.
        SetMouseOver(false);
    }
    if (!m_bRestart && !m_bRunning)
        return;
    const int64_t now = MonotonicMillis();
    if (m_bZoomIn)
        GrowStep(now);
    else
        ShrinkStep(now);
    // Keeps the idle events coming while the animation runs, so it keeps its pace.
    if (m_bRunning)
        event.RequestMore();
}

void CZoomingButton::GrowStep(int64_t now)
{
    // The first call of a run shows the normal image and notes the time; growing begins with a
    // later call.
    if (m_bRestart)
    {
        m_bRestart = false;
        m_bRunning = true;
        ShowFrame(0);
        m_nLastStep = now;
        m_growPosition = 1;
        return;
    }
    // Coming too early changes nothing, and the run goes on. At most one frame is taken per call,
    // so late idle events slow the animation down instead of skipping frames.
    if (now - m_nLastStep < m_nGrowInterval || m_growPosition >= m_frames.size())
        return;
    m_nLastStep = now;
    ShowFrame(m_growPosition);
    ++m_growPosition;
    m_nLevel = std::min(m_nLevel + 1, static_cast<int>(m_frames.size()));
    // The position is the next frame to show: with 5 frames it goes from 1 to 5, and the run ends
    // once frame 4 is on screen.
    if (m_growPosition >= m_frames.size())
        m_bRunning = false;
}

void CZoomingButton::ShrinkStep(int64_t now)
{
    if (m_bRestart)
    {
        m_bRestart = false;
        m_bRunning = true;
        // Shrinking starts from the full size, even if the growing was cut short.
        ShowFrame(m_frames.size() - 1);
        m_nLastStep = now;
        m_shrinkPosition = m_frames.size() - 1;
        return;
    }
    if (now - m_nLastStep < m_nShrinkInterval || m_shrinkPosition == 0)
        return;
    m_nLastStep = now;
    // The position is the frame on screen: with 5 frames it starts at 4, and frames 3, 2, 1 and 0
    // follow before the run ends.
    ShowFrame(m_shrinkPosition - 1);
    --m_shrinkPosition;
    m_nLevel = std::max(m_nLevel - 1, 0);
    if (m_shrinkPosition == 0)
        m_bRunning = false;
}

void CZoomingButton::ShowFrame(size_t index)
{
    // The index must be below the number of frames.
    m_currentFrame = m_frames[index];
    Refresh();
    // Paints at once, so that each frame is seen before the next step replaces it.
    Update();
}
