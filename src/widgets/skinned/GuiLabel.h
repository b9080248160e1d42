#pragma once

#include <wx/generic/stattextg.h>

class GuiBackgroundProvider;

// A static text that draws its provider's background under its text, so the text stands on a skinned panel.
// It is the toolkit's owner-drawn static text: the native one cannot paint a background of its own.
class GuiLabel : public wxGenericStaticText
{
public:
    GuiLabel(wxWindow* parent, int id, GuiBackgroundProvider* provider, const wxString& label,
             const wxPoint& pos, const wxSize& size);

    // Sets the text and repaints the whole label.
    void SetLabel(const wxString& label) override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent& event);

    GuiBackgroundProvider* m_pBackgroundProvider;
};
