// The tabbed panel's page slide and its two helper windows.
#include "widgets/TabbedPanel.h"

#include "widgets/Button.h"
#include "widgets/PopupPreviewHandler.h"
#include "widgets/ScreenCapture.h"
#include "widgets/ScrolledBackgroundPanel.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>

// The pages are drawn side by side this far down in the slide bitmap.
static constexpr int SLIDE_TOP = 2;

wxBEGIN_EVENT_TABLE(CTabbedPanel::BitmapPanel, wxPanel)
    EVT_PAINT(CTabbedPanel::BitmapPanel::OnPaint)
    EVT_ERASE_BACKGROUND(CTabbedPanel::BitmapPanel::OnErase)
wxEND_EVENT_TABLE()

        CTabbedPanel::BitmapPanel::BitmapPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void CTabbedPanel::BitmapPanel::SetBitmap(const wxBitmap& bitmap)
{
    // Copies of a wxBitmap share their data, so handing it over is cheap. A bitmap that is not OK
    // leaves the old size and makes OnPaint draw nothing.
    m_bitmap = bitmap;
    if (m_bitmap.IsOk())
        SetClientSize(m_bitmap.GetSize());
}

void CTabbedPanel::BitmapPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_bitmap.IsOk())
        dc.DrawBitmap(m_bitmap, 0, 0, false);
}

wxBEGIN_EVENT_TABLE(CTabbedPanel::wxPanelTempProxy,
                    wxPanel)
    EVT_ERASE_BACKGROUND(CTabbedPanel::wxPanelTempProxy::OnErase)
    EVT_MOUSEWHEEL(CTabbedPanel::wxPanelTempProxy::OnMouseWheel)
wxEND_EVENT_TABLE()

        CTabbedPanel::wxPanelTempProxy::wxPanelTempProxy(wxWindow* parent, int id, const wxPoint& pos,
                                                         const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
}

void CTabbedPanel::wxPanelTempProxy::OnMouseWheel(wxMouseEvent& event)
{
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->ProcessEvent(event);
}

std::vector<int> CTabbedPanel::SlideFrames(int x, int step, int width, bool fromLeft)
{
    // A step below one pixel would never arrive.
    step = std::max(step, 1);
    std::vector<int> frames;
    int next;
    do
    {
        // The loop's test looks at next before it is held at the end, so the end is reached
        // exactly whatever the step. From 0 with width 100 and step 30 the frames are -30, -60,
        // -90, -100. With step 5 next lands on -100 itself and one more round repeats it, 21
        // frames in all.
        next = fromLeft ? x + step : x - step;
        x = fromLeft ? std::min(next, 0) : std::max(next, -width);
        frames.push_back(x);
    } while (fromLeft ? next <= 0 : next >= -width);
    return frames;
}

// Runs as a blocking loop: both pages are drawn once into one bitmap, and only the window showing
// it moves. m_pVisibleTab and the two order numbers must be set before, as OnButton does.
void CTabbedPanel::StartAnimation(int, bool keepStep)
{
    HideScrollBar();
    m_bIncomingFromLeft = m_nOutgoingOrder > m_nIncomingOrder;
    const int clientWidth = GetClientSize().x;
    const int width = GetSize().x;
    if (!keepStep)
        m_nSlideStep = clientWidth / SLIDE_STEPS;

    CTabButtonPanel::ClientData* outgoing = FindTabByOrder(m_nOutgoingOrder);
    CTabButtonPanel::ClientData* incoming = FindTabByOrder(m_nIncomingOrder);
    m_pOutgoingPage = outgoing ? outgoing->m_pPage : nullptr;
    m_pIncomingPage = incoming ? incoming->m_pPage : nullptr;
    // A page that waits to be shown before it makes its content slides in with it, and needs the scroll bar
    // its content makes it need.
    if (auto* scrolled = wxDynamicCast(m_pIncomingPage, CScrolledBackgroundPanel))
    {
        // Done before the height for the bitmap is taken, since building the content can make the
        // page taller.
        const wxSize before = scrolled->GetSize();
        scrolled->EnsureBuilt();
        if (m_pContentPanel && scrolled->GetSize() != before)
            incoming->m_bNeedsScrollBar = scrolled->GetSize().y > m_pContentPanel->GetSize().y;
    }
    int pageHeight = 0;
    for (const wxPanel* page : {m_pOutgoingPage, m_pIncomingPage})
        if (page)
            pageHeight = std::max(pageHeight, page->GetSize().y);
    PrepareSlideBitmap(width, pageHeight);
    {
        // The block ends the memory DC before the bitmap is drawn elsewhere, as a bitmap must not
        // stay selected in one for that. Coming from the left, the incoming page lies at 0, the
        // outgoing one at width, and the window starts at -clientWidth; otherwise the places are
        // swapped and it starts at 0.
        wxMemoryDC dc(m_slideBitmap);
        if (m_pOutgoingPage)
            DrawPage(dc, m_pOutgoingPage, m_bIncomingFromLeft ? width : 0, true);
        if (m_pIncomingPage)
            DrawPage(dc, m_pIncomingPage, m_bIncomingFromLeft ? 0 : width, false);
    }
    m_pBitmapPanel->SetBitmap(m_slideBitmap);
    const int y = m_pBitmapPanel->GetPosition().y;
    const int start = m_bIncomingFromLeft ? -clientWidth : 0;
    m_pBitmapPanel->Move(start, y);

    m_pAnimationPanel->Show();
    m_pBitmapPanel->Show();
    // Hidden only now, as DrawPage may have had to read the old page back from the screen.
    if (m_pOutgoingPage)
        m_pOutgoingPage->Hide();
    m_bAnimating = true;
    for (int x : SlideFrames(start, m_nSlideStep, width, m_bIncomingFromLeft))
    {
        m_pBitmapPanel->Move(x, y);
        m_pBitmapPanel->Refresh(true);
        // Update paints at once; without it the paint requests would wait until the loop had ended
        // and the steps would not be seen.
        m_pBitmapPanel->Update();
    }

    if (m_pVisibleTab && m_pVisibleTab->m_bNeedsScrollBar)
        ShowScrollBar();
    else
        HideScrollBar();
    if (m_pIncomingPage)
        m_pIncomingPage->Show();
    m_pAnimationPanel->Hide();
    m_bAnimating = false;

    // The counterparts of CaptureMouse and Disable in OnButton. A capture lost meanwhile must not
    // be released again, hence the check.
    if (incoming && incoming->m_pTabButton->HasCapture())
        incoming->m_pTabButton->ReleaseMouse();
    CPopupPreviewHandler::Enable();
}

void CTabbedPanel::PrepareSlideBitmap(int width, int height)
{
    // The pages lie side by side, so 400 by 600 asks for 800 by 602. The minimum of 1 keeps the
    // size valid when there is no page to draw.
    const wxSize needed(2 * std::max(width, 1), std::max(height, 1) + SLIDE_TOP);
    if (m_slideBitmap.IsOk() && m_slideBitmap.GetWidth() >= needed.x && m_slideBitmap.GetHeight() >= needed.y)
        return;
    m_slideBitmap = wxBitmap(needed);
}

void CTabbedPanel::DrawPage(wxMemoryDC& dc, wxPanel* page, int x, bool onScreen)
{
    if (auto* scrolled = wxDynamicCast(page, CScrolledBackgroundPanel))
    {
        scrolled->Paint(dc, wxPoint(x, SLIDE_TOP));
        return;
    }
    const wxSize size = page->GetClientSize();
    if (onScreen && page->IsShownOnScreen())
    {
        // What the page shows can only be read back from the screen.
        dc.DrawBitmap(ScreenCapture::GrabClientArea(*page), x, SLIDE_TOP);
        return;
    }
    // A plain page that is not on screen has nothing to read back, so a rectangle in its
    // background colour takes its place during the slide.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(page->GetBackgroundColour()));
    dc.DrawRectangle(x, SLIDE_TOP, size.x, size.y);
}
