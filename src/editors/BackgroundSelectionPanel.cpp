/*
 * Collects the theme's background pictures, gives each an image property panel and arranges the
 * panels on a scrolling page. The panels are made once, in the constructor; DoLayout places them
 * there and again on every size event, and DecorateBackground derives the frames from where the
 * panels then stand. DoLayout and Show subscribe the page to the shared animation timer, whose
 * ticks OnTimer passes to the panels; hiding or destroying the page ends the subscription.
 */
#include "editors/BackgroundSelectionPanel.h"

#include "editors/ModelFlags.h"
#include "editors/properties/ImagePropertyPanel.h"
#include "editors/properties/PropertyPanelLayout.h"
#include "preview/ThemeAnimationTimer.h"
#include "theme/Theme.h"
#include "widgets/FilteredFileDropTarget.h"

#include <wx/dcmemory.h>
#include <wx/timer.h>

#include <algorithm>

// clang-format off
wxBEGIN_EVENT_TABLE(CBackgroundSelectionPanel, CScrolledBackgroundPanel)
    EVT_SIZE(CBackgroundSelectionPanel::OnSize)
    EVT_TIMER(CThemeAnimationTimer::TIMER_ID, CBackgroundSelectionPanel::OnTimer)
wxEND_EVENT_TABLE();
// clang-format on

namespace
{
const wxColour BACKGROUND_FRAME_PEN(210, 210, 210);
const wxColour BACKGROUND_FRAME_BRUSH(245, 245, 245);
constexpr int BACKGROUND_FRAME_RADIUS = 3;
// The scroll bar's room at the right of the last column.
constexpr int BACKGROUND_SCROLLBAR_ROOM = 6;
// Every option of the image panel: the picture framed and lit under the mouse, with its buttons.
constexpr long ALL_IMAGE_PANEL_OPTIONS = 0x7f;
} // namespace

const wxSize CBackgroundSelectionPanel::PADDING(50, 40);
const VK::Rect CBackgroundSelectionPanel::MARGINS{17, 17, 7, 0};
const VK::Rect CBackgroundSelectionPanel::ELEMENT_BORDER_MARGINS{7, 7, 7, 0};

CBackgroundSelectionPanel::CBackgroundSelectionPanel(wxWindow* parent, int id, CTheme* theme,
                                                     const wxPoint& pos, const wxSize& size)
    : CScrolledBackgroundPanel(parent, id, wxS("gui_panel_background"), VK::Rect{1, 0, 1, 2}, pos, size,
                               wxCAPTION | wxCLIP_CHILDREN | wxTAB_TRAVERSAL),
      m_theme(theme)
{
    m_bDecorateBackground = true;
    // The skinned button row belongs to the other platforms' panels.
    const bool platform =
        (theme->GetFlags() & (ModelFlags::WINDOWS_MOBILE | ModelFlags::S60 | ModelFlags::ACTIVE_WALLPAPER)) !=
        0;
    const long options = platform ? ALL_IMAGE_PANEL_OPTIONS & ~CImagePropertyPanel::OPTION_SKINNED_ROW
                                  : ALL_IMAGE_PANEL_OPTIONS;
    // The count and GetBackgroundProperty both rely on IsBackground, so each n below the count
    // yields a real property index and not -1.
    const int count = GetNbrBackgrounds();
    for (int n = 0; n < count; ++n)
        m_panels.push_back(new CImagePropertyPanel(this, theme, GetBackgroundProperty(n), -1,
                                                   wxDefaultPosition, wxDefaultSize, options));
    SetDropTarget(new CFilteredFileDropTarget(this, wxString(), 0));
    // Comes after the panels are made, since it places just those in m_panels.
    DoLayout();
}

CBackgroundSelectionPanel::~CBackgroundSelectionPanel()
{
    // Needed even if the page was never shown, because DoLayout in the constructor already
    // subscribes it. The timer would otherwise keep a pointer to a destroyed window.
    CThemeAnimationTimer::Instance()->Unsubscribe(this);
}

wxArrayString CBackgroundSelectionPanel::GetBackgroundImageTags(unsigned int modelFlags)
{
    wxArrayString tags;
    for (const char* tag :
         {"standby_image", "desktop_image", "background_image", "wallpaper_image", "desktop_background_image",
          "datalist_image", "general_background_image", "secondary_image"})
        tags.Add(tag);
    // The one tag that depends on the flags, and only on the ACTIVE_WALLPAPER bit.
    tags.Add((modelFlags & ModelFlags::ACTIVE_WALLPAPER) ? wxS("active_wallpaper")
                                                         : wxS("qsn_bg_screen_idle"));
    tags.Add(wxS("qsn_bg_screen"));
    return tags;
}

bool CBackgroundSelectionPanel::IsBackground(const CTheme& theme, int index)
{
    const CTheme::types kind = theme.GetPropertyType(index);
    if (kind != CTheme::TYPE_IMAGE && kind != CTheme::TYPE_ACTIVE_WALLPAPER)
        return false;
    // Asked for every property of the theme, more than once while the page is made: the lists are made once.
    static const wxArrayString ACTIVE_WALLPAPER_TAGS = GetBackgroundImageTags(ModelFlags::ACTIVE_WALLPAPER);
    // 0 stands for all models without the ACTIVE_WALLPAPER bit, as no other flag changes the list.
    // A tag made to depend on another flag would need a further cached list here.
    static const wxArrayString OTHER_TAGS = GetBackgroundImageTags(0);
    const wxArrayString& tags =
        (theme.GetFlags() & ModelFlags::ACTIVE_WALLPAPER) ? ACTIVE_WALLPAPER_TAGS : OTHER_TAGS;
    // Index compares with case and the listed tags are in lower case, so the theme's tag is
    // lowered first.
    return tags.Index(theme.GetImageTag(index).Lower()) != wxNOT_FOUND;
}

int CBackgroundSelectionPanel::CountBackgrounds(const CTheme& theme)
{
    int count = 0;
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
        count += IsBackground(theme, i) ? 1 : 0;
    return count;
}

// Walks the properties and counts n down at backgrounds only, since && skips the decrement for the
// others. With backgrounds at 4, 9 and 12 and n = 1, property 4 lowers n to 0 and property 9 is
// returned. A negative n never meets 0 and gives -1.
int CBackgroundSelectionPanel::GetBackgroundProperty(int n) const
{
    for (int i = 0; i < m_theme->GetMaxProperty(); ++i)
    {
        if (IsBackground(*m_theme, i) && n-- == 0)
            return i;
    }
    return -1;
}

void CBackgroundSelectionPanel::DoLayout()
{
    CPropertyPanelLayout layout(PADDING, MARGINS);
    layout.m_windows.assign(m_panels.begin(), m_panels.end());
    const wxSize needed = layout.DoLayout(GetClientSize());
    // The layout starts from the unscrolled origin; adding the scroll offset keeps the panels in
    // place when the page is laid out again while scrolled. DecorateBackground subtracts the same
    // offset.
    layout.MoveBy(wxPoint(GetScrollOffset(wxHORIZONTAL), GetScrollOffset(wxVERTICAL)));
    FitToContent(needed);
    CThemeAnimationTimer::Instance()->Subscribe(this);
}

bool CBackgroundSelectionPanel::Show(bool show)
{
    if (show)
        CThemeAnimationTimer::Instance()->Subscribe(this);
    else
        CThemeAnimationTimer::Instance()->Unsubscribe(this);
    return CScrolledBackgroundPanel::Show(show);
}

void CBackgroundSelectionPanel::DecorateBackground(wxMemoryDC& dc)
{
    // dc already holds the page's background; it draws in the coordinates of the whole scrollable area.
    dc.SetPen(wxPen(BACKGROUND_FRAME_PEN, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(BACKGROUND_FRAME_BRUSH, wxBRUSHSTYLE_SOLID));
    const wxPoint scrolled(GetScrollOffset(wxHORIZONTAL), GetScrollOffset(wxVERTICAL));
    const int lastRight = GetClientSize().x - ELEMENT_BORDER_MARGINS.right - BACKGROUND_SCROLLBAR_ROOM;
    for (const CImagePropertyPanel* panel : m_panels)
    {
        // Window positions include the scroll offset; without it they are in the coordinates of
        // the whole area, which dc uses.
        const wxPoint at = panel->GetPosition() - scrolled;
        // A frame reaches to the next column, the last column's to the right edge.
        int right = lastRight;
        bool nextColumn = false;
        for (const CImagePropertyPanel* other : m_panels)
        {
            const int x = other->GetPosition().x - scrolled.x;
            // Looks for the nearest column to the right. The first one found replaces lastRight
            // even if it lies beyond it, which x < right alone would refuse on a page wider than
            // its window; later ones must be nearer.
            if (x > at.x && (!nextColumn || x < right))
            {
                right = x;
                nextColumn = true;
            }
        }
        // The frame starts 10 left of and above the panel, ends 22 below it and leaves a gap of 6
        // to the next frame. For columns at x = 17 and 317 it runs from 7 over a width of 294 to
        // 301, and the next begins at 307.
        dc.DrawRoundedRectangle(at.x - 10, at.y - 10, right - at.x - 6, panel->GetSize().y + 32,
                                BACKGROUND_FRAME_RADIUS);
    }
}

void CBackgroundSelectionPanel::OnSize(wxSizeEvent& event)
{
    DoLayout();
    // Lets the base class handle the size event as well.
    event.Skip();
}

void CBackgroundSelectionPanel::OnTimer(wxTimerEvent&)
{
    // Each tick goes to every panel, including those scrolled out of view.
    for (CImagePropertyPanel* panel : m_panels)
        panel->UpdateAnimation();
}
