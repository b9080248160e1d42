#include "editors/properties/PropertiesPanel.h"

#include "editors/properties/PropertyPanelKinds.h"
#include "editors/properties/PropertyPanelLayout.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "widgets/FilteredFileDropTarget.h"

#include <wx/dcmemory.h>

#include <algorithm>

// clang-format off
wxBEGIN_EVENT_TABLE(CPropertiesPanel, CScrolledBackgroundPanel)
    EVT_SIZE(CPropertiesPanel::OnSize)
wxEND_EVENT_TABLE();
// clang-format on

const wxSize CPropertiesPanel::PADDING(40, 40);
const VK::Rect CPropertiesPanel::MARGINS = {26, 26, 26, 26};
const wxString CPropertiesPanel::BACKGROUND_SKIN = wxS("gui_panel_background");
const VK::Rect CPropertiesPanel::BACKGROUND_MARGINS = {1, 0, 1, 2};

namespace
{
// The toolkit's caption, clip-children and tab-traversal bits.
constexpr long PROPERTIES_PANEL_STYLE = wxCAPTION | wxCLIP_CHILDREN | wxTAB_TRAVERSAL;
const wxColour FRAME_PEN_COLOUR(210, 210, 210);
const wxColour FRAME_FILL_COLOUR(245, 245, 245);
// How far a panel's frame reaches beyond the panel on every side, and its corner radius.
constexpr int FRAME_OUTSET = 16;
constexpr double FRAME_RADIUS = 3.0;

// The screen-wide kinds, in the order their panels follow the others.
constexpr int SCREEN_WIDE_KINDS[] = {CTheme::TYPE_PATCH, CTheme::TYPE_SKIN_TEXT};
// The kinds whose image may take its colour from a colour property of the same screen.
constexpr int IMAGE_COLOR_KINDS[] = {CTheme::TYPE_ICON, CTheme::TYPE_IMAGE, CTheme::TYPE_SCREEN_SAVER,
                                     CTheme::TYPE_SHORTCUT, CTheme::TYPE_WALLPAPER};
} // namespace

CPropertiesPanel::CPropertiesPanel(wxWindow* parent, int id, CTheme* theme, int screen, const wxPoint& pos,
                                   const wxSize& size)
    : CScrolledBackgroundPanel(parent, id, BACKGROUND_SKIN, BACKGROUND_MARGINS, pos, size,
                               PROPERTIES_PANEL_STYLE),
      m_pTheme(theme), m_nScreen(screen)
{
    m_bDecorateBackground = true;
    // Every file is accepted, and only the first of a drop reported; nobody here handles it, so it climbs
    // to the main frame, which opens it as a theme.
    SetDropTarget(new CFilteredFileDropTarget(this, wxString(), 0));
    DoLayout();
}

bool CPropertiesPanel::Show(bool show)
{
    if (show)
        BuildPanels();
    return CScrolledBackgroundPanel::Show(show);
}

const std::vector<wxWindow*>& CPropertiesPanel::GetPanels()
{
    BuildPanels();
    return m_panels;
}

const wxSize& CPropertiesPanel::GetScrollableSize()
{
    BuildPanels();
    return m_virtualSize;
}

void CPropertiesPanel::BuildPanels()
{
    if (m_bBuilt)
        return;
    m_bBuilt = true;
    m_panels.reserve(CountNbrNeededPanels(*m_pTheme, m_nScreen));
    CreateChildren(m_pTheme, m_nScreen);
    DoLayout();
}

CPropertiesPanel::~CPropertiesPanel()
{
    CThemeEventHandler::Unsubscribe(this);
}

int CPropertiesPanel::CountNbrNeededPanels(const CTheme& theme, int screen)
{
    int count = 0;
    for (int slot = 0; slot < theme.GetMaxProperty(screen); ++slot)
        count += CountSlotPropertyPanels(theme, screen, slot);
    for (int kind : SCREEN_WIDE_KINDS)
    {
        int found = 0;
        for (int slot = 0; slot < theme.GetMaxProperty(screen) && found == 0; ++slot)
            found = theme.GetPropertyType(screen, slot) == kind ? 1 : 0;
        count += found;
    }
    return count;
}

int* CPropertiesPanel::GetScreenPropertiesOfType(const CTheme& theme, int screen, int kind, int& count)
{
    std::vector<int> indexes;
    for (int slot = 0; slot < theme.GetMaxProperty(screen); ++slot)
    {
        if (theme.GetPropertyType(screen, slot) == kind)
            indexes.push_back(theme.GetPropertyIndex(screen, slot));
    }
    count = static_cast<int>(indexes.size());
    if (indexes.empty())
        return nullptr;
    int* array = new int[indexes.size()];
    std::copy(indexes.begin(), indexes.end(), array);
    return array;
}

bool CPropertiesPanel::IsColorReferencedInImage(const CTheme& theme, int screen, int slot)
{
    const int colorIndex = theme.GetPropertyIndex(screen, slot);
    for (int i = 0; i < theme.GetMaxProperty(screen); ++i)
    {
        const int kind = theme.GetPropertyType(screen, i);
        if (std::find(std::begin(IMAGE_COLOR_KINDS), std::end(IMAGE_COLOR_KINDS), kind) ==
            std::end(IMAGE_COLOR_KINDS))
            continue;
        if (theme.GetImageColorProperty(screen, i) == colorIndex)
            return true;
    }
    return false;
}

void CPropertiesPanel::CreateChildren(CTheme* theme, int screen)
{
    for (int slot = 0; slot < theme->GetMaxProperty(screen); ++slot)
        CreateSlotPropertyPanels(this, theme, screen, slot, m_panels);
    for (int kind : SCREEN_WIDE_KINDS)
    {
        int count = 0;
        if (int* indexes = GetScreenPropertiesOfType(*theme, screen, kind, count))
            m_panels.push_back(CreateScreenWidePropertyPanel(this, theme, kind, indexes, count));
    }
}

void CPropertiesPanel::DoLayout()
{
    CPropertyPanelLayout layout(PADDING, MARGINS);
    layout.m_windows.assign(m_panels.begin(), m_panels.end());
    const wxSize needed = layout.DoLayout(GetSize());
    layout.MoveBy(wxPoint(GetScrollOffset(wxHORIZONTAL), GetScrollOffset(wxVERTICAL)));
    m_virtualSize = FitToContent(needed);
}

void CPropertiesPanel::DecorateBackground(wxMemoryDC& dc)
{
    dc.SetPen(wxPen(FRAME_PEN_COLOUR, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(FRAME_FILL_COLOUR, wxBRUSHSTYLE_SOLID));
    // dc holds the freshly built plain background and draws in the coordinates of the whole scrollable
    // area; the panels stand at their client positions, shifted by the scrolling.
    const wxPoint scrolled(GetScrollOffset(wxHORIZONTAL), GetScrollOffset(wxVERTICAL));
    for (wxWindow* panel : m_panels)
    {
        const wxPoint at = panel->GetPosition() - scrolled;
        const wxSize size = panel->GetSize();
        dc.DrawRoundedRectangle(at.x - FRAME_OUTSET, at.y - FRAME_OUTSET, size.x + 2 * FRAME_OUTSET,
                                size.y + 2 * FRAME_OUTSET, FRAME_RADIUS);
    }
}

void CPropertiesPanel::OnSize(wxSizeEvent& event)
{
    DoLayout();
    const wxSize client = GetClientSize();
    m_virtualSize = wxSize(std::max(m_virtualSize.x, client.x), std::max(m_virtualSize.y, client.y));
    SetVirtualSize(m_virtualSize);
    event.Skip();
}
