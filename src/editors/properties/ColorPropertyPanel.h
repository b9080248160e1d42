#pragma once

#include "editors/properties/PropertyPanel.h"

#include <memory>

class CColorPanel;
class CPropertyColorPreviewHandler;
class NewColorEvent;

// Edits one colour of a property: the single colour, or colour A or B of a two-colour property, in a
// colour swatch panel. Writes the chosen colour into the theme and announces it, and shows the theme's
// conflict flag of that colour for the kinds that are checked for contrast.
class CColorPropertyPanel : public CPropertyPanel
{
public:
    // Parts: which colour of the property the panel edits.
    enum
    {
        PART_A = 0,
        PART_B = 1,
        PART_SINGLE = -1,
    };
    // Style bits.
    enum
    {
        STYLE_NO_LABEL = 0x1,          // the swatch panel has no label
        STYLE_PREVIEW_BY_PARENT = 0x2, // the hover preview stands beside the parent, not this panel
    };
    // Swatch styles of CColorPanel: title in the title font, live colours, black hover frame, and the
    // conflict mark for the contrast-checked kinds.
    static constexpr long SWATCH_STYLE = 0x0D;
    static constexpr long SWATCH_STYLE_CONFLICTS = 0x0F;

    CColorPropertyPanel(wxWindow* parent, CTheme* theme, int index, int part,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = 0);
    ~CColorPropertyPanel() override;

    void UpdateFromTheme() override;
    // Shows the theme's conflict flag of the panel's colour; nothing for kinds without contrast checks.
    void UpdateConflicts();
    void Fit() override;

    int GetPart() const { return m_nPart; }
    CColorPanel* GetColorPanel() const { return m_pColorPanel; }

    // Whether the theme keeps conflict flags for properties of this kind.
    static bool IsConColorKind(int kind);

protected:
    void OnAnyPropertyChanged(const CPropertyChangedEvent& event) override;

private:
    bool HasConflictMark() const;
    wxColour ReadColor() const;
    // Writes colour into the theme; true when the conflict flags stayed as they were.
    bool WriteColor(const wxColour& colour);

    void OnNewColor(NewColorEvent& event);

    int m_nPart;
    CColorPanel* m_pColorPanel;
    long m_nStyle;
    std::shared_ptr<CPropertyColorPreviewHandler> m_pPreviewHandler;

    wxDECLARE_EVENT_TABLE();
};
