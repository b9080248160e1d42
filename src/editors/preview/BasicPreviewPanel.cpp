/*
 * Lays out one child panel per preview screen in wrapping rows and keeps their pictures current.
 * EnsureBuilt makes the children once, from the constructor or from the first Show. Showing brings
 * the cache up to date, hands its pictures to the children and subscribes to the animation timer;
 * hiding ends that subscription. In between, arrived pictures and all-property changes lead to
 * UpdatePreviews, while timer ticks go to each child's UpdateAnimation.
 */
#include "editors/preview/BasicPreviewPanel.h"

#include "editors/preview/PreviewPanel.h"
#include "preview/PropertyChangedEntry.h"
#include "preview/ThemeAnimationTimer.h"
#include "preview/ThemePreviewManager.h"
#include "theme/Theme.h"
#include "widgets/FilteredFileDropTarget.h"
#include "widgets/ImageFactory.h"

#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/timer.h>

#include <algorithm>

// clang-format off
wxBEGIN_EVENT_TABLE(CBasicPreviewPanel, CScrolledBackgroundPanel)
    EVT_SIZE(CBasicPreviewPanel::OnSize)
    EVT_PROPERTY_CHANGED(CBasicPreviewPanel::OnPropertyChanged)
    EVT_TIMER(CThemeAnimationTimer::TIMER_ID, CBasicPreviewPanel::OnTimer)
wxEND_EVENT_TABLE();
// clang-format on

CBasicPreviewPanel::CBasicPreviewPanel(wxWindow* parent, int id, CTheme* theme, const wxPoint& pos,
                                       const wxSize& size, bool buildWhenShown)
    : CScrolledBackgroundPanel(parent, id, wxS("gui_panel_background"), VK::Rect{1, 0, 1, 2}, pos, size,
                               wxCAPTION | wxCLIP_CHILDREN | wxTAB_TRAVERSAL),
      m_theme(theme)
{
    m_bDecorateBackground = true;
    m_labelBitmap = ImageFactory::LoadSkin(wxS("previews_label"));
    SetDropTarget(new CFilteredFileDropTarget(this, wxString(), 0));
    // Lasts for the page's whole life, shown or hidden; the destructor ends it.
    CThemeEventHandler::Subscribe(this);
    // The cache has drawn the screens again by then.
    Bind(wxEVT_PICTURE_ARRIVED,
         [this](CPictureArrivedEvent& event)
         {
             UpdatePreviews();
             event.Skip();
         });
    // With no children yet, this layout only sets the content height, to the 69 pixels above the
    // first row.
    if (buildWhenShown)
        DoLayout();
    else
        EnsureBuilt();
}

void CBasicPreviewPanel::EnsureBuilt()
{
    if (m_bBuilt)
        return;
    // A flag rather than a test for an empty list: with a null theme or no screens the list stays
    // empty, yet the page counts as built.
    m_bBuilt = true;
    const int count = m_theme ? m_theme->GetMaxPreviewScreen() : 0;
    for (int i = 0; i < count; ++i)
        m_previews.push_back(new CPreviewPanel(this, m_theme, i));
    DoLayout();
}

CBasicPreviewPanel::~CBasicPreviewPanel()
{
    CThemeEventHandler::Unsubscribe(this);
    // A page destroyed while shown has had no Show(false), so its timer subscription must end
    // here.
    CThemeAnimationTimer::Instance()->Unsubscribe(this);
}

bool CBasicPreviewPanel::Show(bool show)
{
    if (show)
    {
        // The order matters: the children must exist before UpdatePreviews walks them, and the
        // cache must be current before they take its pictures. The base class shows the window
        // last, with the pictures already in place.
        EnsureBuilt();
        CThemePreviewManager::Instance()->UpdateIfDirty();
        UpdatePreviews();
        CThemeAnimationTimer::Instance()->Subscribe(this);
    }
    else
    {
        CThemeAnimationTimer::Instance()->Unsubscribe(this);
    }
    return CScrolledBackgroundPanel::Show(show);
}

void CBasicPreviewPanel::UpdatePreviews()
{
    for (CPreviewPanel* preview : m_previews)
        preview->UpdateBitmap(false);
}

void CBasicPreviewPanel::DoLayout()
{
    const wxSize client = GetClientSize();
    // Children stand where the content is scrolled to.
    const wxPoint scroll(GetScrollOffset(wxHORIZONTAL), GetScrollOffset(wxVERTICAL));
    // x and y count in content coordinates; the scroll offset is added only when a child is moved,
    // so wrapping and height do not depend on scrolling.
    int x = PREVIEW_SIDE_OFFSET;
    int y = SELECT_TOP_OFFSET;
    int rowHeight = 0;
    for (size_t i = 0; i < m_previews.size(); ++i)
    {
        // In a client width of 500, previews of 200x150 stand at x 26 and 246. A third would need
        // 466 + 200 + 26 = 692, so it wraps to x 26, y 69 + 150 + 20 = 239.
        const wxSize size = m_previews[i]->GetSize();
        // Tested for the first preview of a row too: a preview too wide for any row opens a row of its own.
        if (x + size.x + PREVIEW_SIDE_OFFSET > client.x)
        {
            x = PREVIEW_SIDE_OFFSET;
            y += rowHeight + BETWEEN_OFFSET_Y;
            rowHeight = 0;
        }
        m_previews[i]->Move(x + scroll.x, y + scroll.y);
        wxLogTrace("BasicPreviewPanel", "Preview %d: pos=(%d,%d) size=(%d,%d)", static_cast<int>(i), x, y,
                   size.x, size.y);
        // The tallest preview of a row decides where the next row starts.
        rowHeight = std::max(rowHeight, size.y);
        x += size.x + BETWEEN_OFFSET_X;
    }
    // The height ends at the bottom of the last row: 239 + 150 = 389 in the example above.
    FitToContent(wxSize(client.x, y + rowHeight));
}

void CBasicPreviewPanel::DecorateBackground(wxMemoryDC& dc)
{
    // dc already holds the page's background.
    if (m_labelBitmap.IsOk())
        dc.DrawBitmap(m_labelBitmap, 16, 32, true);
}

void CBasicPreviewPanel::OnSize(wxSizeEvent& event)
{
    DoLayout();
    // Lets the base class handle the size event as well.
    event.Skip();
}

void CBasicPreviewPanel::OnPropertyChanged(CPropertyChangedEvent& event)
{
    if (event.IsAllProperties())
        UpdatePreviews();
}

void CBasicPreviewPanel::OnTimer(wxTimerEvent&)
{
    // Every panel gets the tick and decides for itself whether its screen is animated.
    for (CPreviewPanel* preview : m_previews)
        preview->UpdateAnimation();
}
