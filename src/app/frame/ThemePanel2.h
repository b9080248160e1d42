#pragma once

#include "widgets/TabbedPanel.h"

class CTheme;

// The editor area: the basic editor (page 0) and the advanced editor (page 1) of the current theme as the
// pages of a tab container without tab buttons; the main frame turns the pages. A model may lack either
// editor. While the phone model changes, a plain panel covers the area until the new editors exist.
// The basic editor is built with its theme (building it gives a new theme its colour scheme and style);
// beside it, the advanced editor is built the first time its page is shown, and learns then the read-only
// state the area was given meanwhile.
class CThemePanel2 : public CTabbedPanel
{
public:
    // The model flags that take the basic or the advanced editor away.
    static constexpr unsigned int FLAG_NO_BASIC_EDITOR = 0x800;
    static constexpr unsigned int FLAG_NO_ADVANCED_EDITOR = 0x1000;
    static const wxSize DEFAULT_SIZE;
    static constexpr int BASIC_EDITOR = 0;
    static constexpr int ADVANCED_EDITOR = 1;

    // The skinned panel that covers the area during a phone change.
    class CEmptyPanel : public CBackgroundPanel
    {
    public:
        CEmptyPanel(wxWindow* parent, const wxPoint& pos, const wxSize& size);

    private:
        void OnPaint(wxPaintEvent& event);
        void OnErase(wxEraseEvent&) {}

        wxDECLARE_EVENT_TABLE();
    };

    // id is not used: the container takes any id.
    CThemePanel2(wxWindow* parent, int id, const wxBitmap& background, const VK::Rect& margins, CTheme* theme,
                 const wxPoint& pos, const wxSize& size);
    ~CThemePanel2() override;

    // Creates the editors at size (the client size for wxDefaultSize) and adds their pages.
    void CreateEditors(wxSize size);
    // Replaces the editors by those of theme and shows tab (-1: the visible one, else 0).
    void SetNewTheme(CTheme* theme, int tab);
    // Shows the editor of tab, built first when it is not yet (not while a phone change covers the area).
    // An index no editor has leaves no tab visible.
    using CTabbedPanel::SetVisibleTab;
    void SetVisibleTab(int tab);
    // Hides the editors behind the empty panel until SetNewTheme.
    void PrepareForChangeTheme();
    // Whether the empty panel covers the area, from PrepareForChangeTheme until SetNewTheme.
    bool IsCovered() const;
    // Removes the pages and deletes the editors; SetNewTheme builds those of the next theme.
    void DestroyEditors();
    void SetReadOnly(bool readOnly);
    // The basic editor's minimum size; wxDefaultSize without a basic editor.
    wxSize GetMinimumSize() const;

    // Null while the model has no such editor or it is not built yet.
    wxPanel* GetBasicEditor() const { return m_pBasicEditor; }
    wxPanel* GetAdvancedEditor() const { return m_pAdvancedEditor; }
    CTheme* GetTheme() const { return m_pTheme; }

private:
    void OnSize(wxSizeEvent& event);
    // Builds the advanced editor at the client size and adds its page, unless it exists or the model has none.
    void BuildAdvancedEditor(const wxSize& size);
    bool HasBasicEditor() const;
    bool HasAdvancedEditor() const;

    CTheme* m_pTheme;
    wxPanel* m_pBasicEditor = nullptr;
    wxPanel* m_pAdvancedEditor = nullptr;
    CEmptyPanel* m_pEmptyPanel = nullptr;
    wxBitmap m_snapshot;
    wxBitmap m_background;
    bool m_bReadOnly = false;

    wxDECLARE_EVENT_TABLE();
};
