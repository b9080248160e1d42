#pragma once

#include "foundation/Texts.h"
#include "widgets/TabbedPanel.h"

#include <vector>

class CBasicPreviewPanel;
class CPropertiesPanel;
class CTheme;
class LeftCurvedPanel;

// The advanced editor: one tab per editor screen of the theme, each a properties panel with every
// property of that screen, and a last tab "Preview" with all preview screens. Screens named after a
// feature hidden in this run get no tab; they stay in the theme all the same. Read-only, it shows the
// "Preview" tab and greys out every screen tab.
class CAdvancedEditor : public CTabbedPanel
{
public:
    // The tab id of the "Preview" page; screen tabs have none of their own (-1).
    static constexpr int PREVIEW_TAB_ID = 102;
    // How much less tall a page is than the editor, and the side strip than the editor.
    static constexpr int PAGE_HEIGHT_REDUCTION = 33;
    static constexpr int SIDE_PANEL_WIDTH = 3;

    // id is not used: the editor is always made with -1. It is made hidden.
    CAdvancedEditor(wxWindow* parent, int id, CTheme* theme, const wxPoint& pos, const wxSize& size,
                    const wxBitmap& background);

    void SetReadOnly(bool readOnly);
    // Whether the screen of that name gets no tab in this run of the program.
    bool IsHidden(const wxString& screenName) const;
    // The same against a given list of hidden feature text ids: the name equals one of their texts.
    static bool IsHidden(const wxString& screenName, const ArrayTextId& hiddenTextIds);

    CTheme* GetTheme() const { return m_theme; }
    int GetNbrScreens() const { return m_nbrScreens; }
    // The page of screen i; null for a hidden screen or an index out of range.
    CPropertiesPanel* GetScreenPanel(int i) const;
    CBasicPreviewPanel* GetPreviewPanel() const { return m_previewPanel; }
    LeftCurvedPanel* GetSidePanel() const { return m_sidePanel; }

private:
    CTheme* m_theme;
    std::vector<CPropertiesPanel*> m_screenPanels;
    int m_nbrScreens;
    CBasicPreviewPanel* m_previewPanel;
    LeftCurvedPanel* m_sidePanel;
};
