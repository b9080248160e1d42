#include "widgets/skinned/GuiLabel.h"

#include "widgets/skinned/GuiBackgroundProvider.h"

#include <wx/dcclient.h>

GuiLabel::GuiLabel(wxWindow* parent, int id, GuiBackgroundProvider* provider, const wxString& label,
                   const wxPoint& pos, const wxSize& size)
    : wxGenericStaticText(parent, id, label, pos, size, wxNO_BORDER), m_pBackgroundProvider(provider)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Bound after the generic text's own painting, so these run first and take the events.
    Bind(wxEVT_PAINT, &GuiLabel::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &GuiLabel::OnErase, this);
}

void GuiLabel::SetLabel(const wxString& label)
{
    wxGenericStaticText::SetLabel(label);
    Refresh(true);
}

void GuiLabel::OnPaint(wxPaintEvent&)
{
    if (!IsShown())
        return;
    wxPaintDC dc(this);
    dc.SetBackground(*wxTRANSPARENT_BRUSH);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    if (m_pBackgroundProvider)
    {
        const wxBitmap picture = m_pBackgroundProvider->GetBackgroundImage(GetRect());
        if (picture.IsOk())
            dc.DrawBitmap(picture, 0, 0, true);
    }
    // The text always starts at the top-left corner; the alignment styles play no part.
    dc.DrawText(GetLabel(), 0, 0);
}

void GuiLabel::OnErase(wxEraseEvent&)
{
}
