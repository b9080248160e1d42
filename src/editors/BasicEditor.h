#pragma once

#include "widgets/TabbedPanel.h"

class CBackgroundSelectionPanel;
class CBasicPreviewPanel;
class CColorSchemePanel2;
class CPropertiesPanel;
class CStylePanel;
class CTheme;
class LeftCurvedPanel;

// The basic editor: the quick way to make a theme, in tabs that choose the backgrounds, derive a colour
// scheme, pick a style, set the sounds (when the theme has any) and show all preview screens; a theme
// without background pictures has no "Background" tab. Read-only, it shows "Preview" and greys out the
// tabs that change the theme's look.
class CBasicEditor : public CTabbedPanel
{
public:
    // The tab id of the "Preview" page; the other tabs have none of their own (-1).
    static constexpr int PREVIEW_TAB_ID = 102;
    static constexpr int SIDE_PANEL_WIDTH = 3;

    // id is not used: the editor is always made with -1. It is made hidden.
    CBasicEditor(wxWindow* parent, int id, CTheme* theme, const wxPoint& pos, const wxSize& size,
                 const wxBitmap& background);

    void SetReadOnly(bool readOnly);
    // The editor's current size.
    wxSize GetMinimumSize() const;

    CTheme* GetTheme() const { return m_theme; }
    CColorSchemePanel2* GetColorSchemePanel() const { return m_colorSchemePanel; }
    // Null when the theme has no background pictures.
    CBackgroundSelectionPanel* GetBackgroundPanel() const { return m_backgroundPanel; }
    CStylePanel* GetStylePanel() const { return m_stylePanel; }
    CBasicPreviewPanel* GetPreviewPanel() const { return m_previewPanel; }
    // Null when the theme has no screen with sounds.
    CPropertiesPanel* GetSoundsPanel() const { return m_soundsPanel; }
    LeftCurvedPanel* GetSidePanel() const { return m_sidePanel; }

private:
    CTheme* m_theme;
    CColorSchemePanel2* m_colorSchemePanel;
    CBackgroundSelectionPanel* m_backgroundPanel = nullptr;
    CStylePanel* m_stylePanel;
    CBasicPreviewPanel* m_previewPanel;
    CPropertiesPanel* m_soundsPanel = nullptr;
    LeftCurvedPanel* m_sidePanel;
};
