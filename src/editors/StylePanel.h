#pragma once

#include "editors/StyleChoices.h"
#include "widgets/ScrolledBackgroundPanel.h"

#include <wx/bitmap.h>

#include <memory>
#include <vector>

class CPreviewPanel;
class CPropertyChangedEvent;
class CScalableTheme;
class CSelectionChangedEvent;
class CTheme;

// The "Style" page of the basic editor: a row of radio buttons choosing one style set for the whole
// theme (the shipped sets of the phone's platform, "None" and "Custom"), above the theme's panel
// previews, which show the effect at once. The chosen style is the document's current style
// (CDocumentSettings::m_pScalableTheme).
class CStylePanel : public CScrolledBackgroundPanel
{
public:
    class StyleSelector;
    class RadioButton;

    static const wxPoint STYLE_SELECTOR_POS;
    static const wxSize STYLE_SELECTOR_SIZE;
    static constexpr int BORDER_RADIUS = 3;

    CStylePanel(wxWindow* parent, int id, CTheme* theme, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    ~CStylePanel() override;

    // Asks the user for a style file and reads it; null when the user cancels or the file is no style
    // archive.
    virtual std::unique_ptr<CScalableTheme> LoadCustomStyle();
    void UpdatePreviews();
    void DoLayout();
    bool Show(bool show = true) override;
    void DecorateBackground(wxMemoryDC& dc) override;

    // Applies the choice at that index of the selector, as a click on its radio button does.
    void ChooseStyle(int index);

    // The selector and the previews are made when the page is first shown, or asked for.
    void EnsureBuilt() override;
    const std::vector<StyleChoice>& GetChoices() const { return m_choices; }
    const std::vector<CPreviewPanel*>& GetPreviews();
    StyleSelector* GetSelector();
    // The choice whose style is applied: the selector returns to it when a new choice fails.
    int GetCurrentChoice() const { return m_currentChoice; }

private:
    // A theme that wears one of the shipped styles (one read from a file) shows it as the choice, and it
    // becomes the current style.
    void ShowStyleWorn();
    // A ".cab" theme read from a file shows the style its reader installed: the shipped choice whose pictures
    // the file carries, else "Custom".
    void ShowStyleRead();
    // The selector, once made, shows the current choice.
    void ShowCurrentChoice();
    wxSize SelectorSize() const;
    void OnSize(wxSizeEvent& event);
    void OnPropertyChanged(CPropertyChangedEvent& event);
    void OnSelectionChanged(CSelectionChangedEvent& event);

    CTheme* m_theme;
    std::vector<CPreviewPanel*> m_previews; // the panels belong to the window tree
    wxBitmap m_labelBitmap;
    StyleSelector* m_selector = nullptr; // null until the page is built
    std::vector<StyleChoice> m_choices;
    int m_currentChoice = 0;
    // The current style as this page last made or found it; another one was installed by a file's reader.
    const CScalableTheme* m_pKnownStyle = nullptr;

    wxDECLARE_EVENT_TABLE();
};
