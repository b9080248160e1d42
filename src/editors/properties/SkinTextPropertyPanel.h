#pragma once

#include "editors/properties/PropertyPanel.h"

#include <memory>
#include <vector>

class CColorPanel;
class CPropertyColorPreviewHandler;
class CSelectButton;
class CSelectionChangedEvent;
class CStaticText;
class NewColorEvent;

// Edits every skin text of a screen in one panel: a drop-down picks the skin text being edited (the
// current property), a second its text style, and three swatches its text, shadow and outline colours;
// the shadow and outline colours are usable only when the style draws them.
class CSkinTextPropertyPanel : public CPropertyPanel
{
public:
    static const wxColour LABEL_TEXT_COLOR;
    static const wxString LABEL_FONT_NAME;
    // Window ids of the three swatch panels.
    static constexpr int TEXT_COLOR_ID = 128;
    static constexpr int SHADOW_COLOR_ID = 127;
    static constexpr int OUTLINE_COLOR_ID = 124;
    // The swatch style: live colours while the picker is open, black hover frame; no title, no mark.
    static constexpr long SWATCH_STYLE = 0x0C;

    // Takes over indexes: count (at least 1) flat indexes of the screen's skin text properties.
    CSkinTextPropertyPanel(wxWindow* parent, CTheme* theme, int* indexes, int count, const wxString& title,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~CSkinTextPropertyPanel() override;

    void UpdateFromTheme() override;
    void Fit() override;

    // Whether a text style draws the shadow colour and the outline colour.
    static bool StyleHasShadow(int style) { return style == 1 || style == 3; }
    static bool StyleHasOutline(int style) { return style == 2 || style == 3; }

    int GetCount() const { return static_cast<int>(m_indexes.size()); }
    CSelectButton* GetSkinTextSelector() const { return m_pSkinTextSelector; }
    CSelectButton* GetStyleSelector() const { return m_pStyleSelector; }
    CColorPanel* GetTextColorPanel() const { return m_pTextColor; }
    CColorPanel* GetShadowColorPanel() const { return m_pShadowColor; }
    CColorPanel* GetOutlineColorPanel() const { return m_pOutlineColor; }
    CStaticText* GetShadowCaption() const { return m_pShadowCaption; }
    CStaticText* GetOutlineCaption() const { return m_pOutlineCaption; }

private:
    void CreateColorPanels();
    // Makes entry n of the skin texts the current property, with its hover preview.
    void SelectSkinText(int n);
    void SetPreviewHandlers(int n);

    void OnSelectionChanged(CSelectionChangedEvent& event);
    void OnNewColor(NewColorEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}

    std::vector<int> m_indexes;
    std::vector<std::shared_ptr<CPropertyColorPreviewHandler>> m_previewHandlers;
    CStaticText* m_pTitle;
    CSelectButton* m_pSkinTextSelector;
    CStaticText* m_pStyleCaption;
    CSelectButton* m_pStyleSelector;
    CColorPanel* m_pTextColor = nullptr;
    CColorPanel* m_pShadowColor = nullptr;
    CColorPanel* m_pOutlineColor = nullptr;
    CStaticText* m_pTextCaption = nullptr;
    CStaticText* m_pShadowCaption = nullptr;
    CStaticText* m_pOutlineCaption = nullptr;

    wxDECLARE_EVENT_TABLE();
};
