/*
 * Ties a property panel to the theme's announcements from construction to destruction and turns an
 * announcement of its own index into UpdateFromTheme. Edits go the other way, through
 * AnnounceChange, and pointer events go to the hover preview.
 */
#include "editors/properties/PropertyPanel.h"

#include "preview/PropertyChangedEntry.h"
#include "theme/ThemeEventHandler.h"

// clang-format off
wxBEGIN_EVENT_TABLE(CPropertyPanel, CTransparentPanel)
    EVT_PROPERTY_CHANGED(CPropertyPanel::OnPropertyChanged)
    EVT_ENTER_WINDOW(CPropertyPanel::OnMouseEnter)
    EVT_LEAVE_WINDOW(CPropertyPanel::OnMouseExit)
wxEND_EVENT_TABLE();
// clang-format on

CPropertyPanel::CPropertyPanel(wxWindow* parent, CTheme* theme, int index, const wxPoint& pos,
                               const wxSize& size)
    : CTransparentPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL), m_pTheme(theme), m_nIndex(index)
{
    // The subclass's controls do not exist yet, so filling them is left to the subclass's own
    // constructor.
    CThemeEventHandler::Subscribe(this);
}

CPropertyPanel::~CPropertyPanel()
{
    CThemeEventHandler::Unsubscribe(this);
}

void CPropertyPanel::AnnounceChange()
{
    CThemeEventHandler::NotifyPropertyChanged(m_nIndex, this);
}

void CPropertyPanel::OnAnyPropertyChanged(const CPropertyChangedEvent&)
{
}

void CPropertyPanel::OnPropertyChanged(CPropertyChangedEvent& event)
{
    // The all-properties announcement serves the previews; every change that matters here comes
    // announced by its own index as well.
    if (!event.IsAllProperties() && event.GetIndex() == m_nIndex)
        UpdateFromTheme();
    // Runs for foreign indexes and for the all-properties announcement too, so an override has to
    // filter by itself.
    OnAnyPropertyChanged(event);
}

void CPropertyPanel::OnMouseEnter(wxMouseEvent& event)
{
    NotifyPopupPreviewHandler(true);
    event.Skip();
}

void CPropertyPanel::OnMouseExit(wxMouseEvent& event)
{
    NotifyPopupPreviewHandler(false);
    event.Skip();
}
