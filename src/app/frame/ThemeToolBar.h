#pragma once

#include <wx/panel.h>

#include <map>

// The main tool bar's strip across the top of the frame and the state the frame reads and sets through
// it: the selected phone and editor, the check and enabled states of its menu items and the enabled
// tools. The tools themselves come with the tool bar's own part of the shell; until then the strip shows
// the frame's background and keeps the state.
class CThemeToolBar : public wxPanel
{
public:
    static constexpr int DEFAULT_HEIGHT = 45;

    CThemeToolBar(wxWindow* parent, const wxPoint& pos, const wxSize& size);

    void SetSelectedPhone(int phone) { m_nSelectedPhone = phone; }
    int GetSelectedPhone() const { return m_nSelectedPhone; }
    void SetSelectedEditor(int editor) { m_nSelectedEditor = editor; }
    int GetSelectedEditor() const { return m_nSelectedEditor; }
    void ShowBasicEditor(bool show) { m_bBasicEditorShown = show; }
    bool IsBasicEditorShown() const { return m_bBasicEditorShown; }
    void EnableModeButton(bool enable) { m_bModeButtonEnabled = enable; }
    bool IsModeButtonEnabled() const { return m_bModeButtonEnabled; }

    // The check mark of a menu item; false for an id the menus do not hold.
    bool GetSetting(int id) const;
    // Ids the menus do not hold are ignored.
    void CheckSetting(int id, bool checked);
    void EnableToolOrSetting(int id, bool enable);
    bool IsToolOrSettingEnabled(int id) const;

private:
    struct Item
    {
        bool checked;
        bool enabled;
    };

    void OnPaint(wxPaintEvent& event);

    std::map<int, Item> m_items;
    int m_nSelectedPhone = -1;
    int m_nSelectedEditor = -1;
    bool m_bBasicEditorShown = true;
    bool m_bModeButtonEnabled = true;
};
