/*
 * Builds the tabbed editor, with a properties page for each screen that is not hidden and the
 * preview page last, and switches it between editable and read-only. m_screenPanels has one entry
 * for each screen of the theme and null for a hidden one, so the theme's screen index is also the
 * index into the vector. Loops over it must therefore expect null.
 */
#include "editors/AdvancedEditor.h"

#include "app/App.h"
#include "editors/preview/BasicPreviewPanel.h"
#include "editors/properties/PropertiesPanel.h"
#include "foundation/TextIds.h"
#include "theme/Theme.h"
#include "widgets/LeftCurvedPanel.h"

namespace
{
const VK::Rect ADVANCED_EDITOR_MARGINS = {0, 0, 0, 0};

// The features hidden in this run: the application's list, or what the application starts with when
// the editor runs without it.
ArrayTextId HiddenTextIds()
{
    // The cast gives null both when there is no application object and when it is of another
    // class.
    if (const CApp* app = dynamic_cast<const CApp*>(wxTheApp))
        return app->GetHiddenTextIds();
    ArrayTextId ids;
    ids.Add(CApp::HIDDEN_MEDIA_TEXT_ID);
    ids.Add(CApp::HIDDEN_DESKTOP_ICONS_TEXT_ID);
    return ids;
}
} // namespace

CAdvancedEditor::CAdvancedEditor(wxWindow* parent, int, CTheme* theme, const wxPoint& pos, const wxSize& size,
                                 const wxBitmap& background)
    : CTabbedPanel(parent, wxID_ANY, background, ADVANCED_EDITOR_MARGINS, pos, size, 0), m_theme(theme)
{
    Show(false);
    const wxSize pageSize(size.x, size.y - PAGE_HEIGHT_REDUCTION);
    m_nbrScreens = theme->GetMaxScreen();
    m_screenPanels.assign(m_nbrScreens, nullptr);

    wxWindow* pageArea = GetContentPanel();
    m_sidePanel = new LeftCurvedPanel(pageArea, wxID_ANY, wxPoint(0, 0),
                                      wxSize(SIDE_PANEL_WIDTH, size.y - TAB_STRIP_HEIGHT));
    SetLeftSidePanel(m_sidePanel);

    const wxPoint pagePosition(SIDE_PANEL_WIDTH, 0);
    m_previewPanel = new CBasicPreviewPanel(pageArea, wxID_ANY, theme, pagePosition, pageSize);

    // With three screens of which screen 1 is hidden, the vector holds page, null, page, and the
    // tabs are screen 0, screen 2 and the preview.
    for (int i = 0; i < m_nbrScreens; ++i)
    {
        const wxString name = theme->GetScreenName(i);
        if (IsHidden(name))
            continue;
        m_screenPanels[i] = new CPropertiesPanel(pageArea, wxID_ANY, theme, i, pagePosition, pageSize);
        AddTab(name, m_screenPanels[i], -1);
    }
    AddTab(GetTextString(TextId::PREVIEW), m_previewPanel, PREVIEW_TAB_ID);
}

CPropertiesPanel* CAdvancedEditor::GetScreenPanel(int i) const
{
    return i >= 0 && i < m_nbrScreens ? m_screenPanels[i] : nullptr;
}

bool CAdvancedEditor::IsHidden(const wxString& screenName) const
{
    return IsHidden(screenName, HiddenTextIds());
}

bool CAdvancedEditor::IsHidden(const wxString& screenName, const ArrayTextId& hiddenTextIds)
{
    for (int id : hiddenTextIds)
    {
        // The whole name must match, upper and lower case included.
        if (GetTextString(id) == screenName)
            return true;
    }
    return false;
}

void CAdvancedEditor::SetReadOnly(bool readOnly)
{
    if (readOnly)
    {
        // Done before the screen tabs are disabled, so that the page in view is not one of them.
        SetVisibleTab(PREVIEW_TAB_ID);
        for (CPropertiesPanel* panel : m_screenPanels)
        {
            if (panel)
                EnableTab(panel, false);
        }
        return;
    }
    for (CPropertiesPanel* panel : m_screenPanels)
    {
        if (panel)
            EnableTab(panel, true);
    }
    // If screen 0 is hidden, the tab in view stays.
    if (!m_screenPanels.empty() && m_screenPanels.front())
        SetVisibleTab(m_screenPanels.front());
}
