#pragma once

#include "editors/properties/PropertyPanel.h"

class CStaticText;

// Stands where the panel of a property kind that cannot be edited yet belongs, so that the properties
// panel keeps one panel per place: the property's name (or the title of a screen-wide panel) over an
// empty frame of a property panel's usual size.
class CPlaceholderPropertyPanel : public CPropertyPanel
{
public:
    static const wxSize PANEL_SIZE;

    CPlaceholderPropertyPanel(wxWindow* parent, CTheme* theme, int index, const wxString& title);

    void UpdateFromTheme() override {}

    CStaticText* GetCaption() const { return m_pCaption; }

private:
    CStaticText* m_pCaption;
};
