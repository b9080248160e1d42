/*
 * Makes a panel that holds one caption at its top left corner and takes a fixed 255 by 60 pixels,
 * however long the title is.
 */
#include "editors/properties/PlaceholderPropertyPanel.h"

#include "widgets/StaticText.h"

const wxSize CPlaceholderPropertyPanel::PANEL_SIZE(255, 60);

CPlaceholderPropertyPanel::CPlaceholderPropertyPanel(wxWindow* parent, CTheme* theme, int index,
                                                     const wxString& title)
    : CPropertyPanel(parent, theme, index)
{
    m_pCaption = new CStaticText(this, wxID_ANY, title, wxPoint(0, 0));
    SetClientSize(PANEL_SIZE);
    SetSize(PANEL_SIZE);
}
