#pragma once

#include <wx/docview.h>

// The document's view: the theme is shown by the main frame's editors, so the view has no window of its
// own and only satisfies the document framework.
class CThemeView : public wxView
{
public:
    CThemeView() = default;

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;
    bool OnClose(bool deleteWindow) override;

private:
    wxDECLARE_DYNAMIC_CLASS(CThemeView);
};
