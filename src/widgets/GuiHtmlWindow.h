#pragma once

#include <wx/html/htmlwin.h>

// An HTML view whose web and mail links open in the desktop's browser; links to anything else (local
// files, other schemes) do nothing, and links to an anchor of the page scroll to it.
class GuiHtmlWindow : public wxHtmlWindow
{
public:
    GuiHtmlWindow() = default;
    explicit GuiHtmlWindow(wxWindow* parent, int id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize);

    // Whether a link may be handed to the browser: http, https and mailto only.
    static bool IsBrowserLink(const wxString& href);

protected:
    void OnLinkClicked(const wxHtmlLinkInfo& link) override;

private:
    wxDECLARE_DYNAMIC_CLASS(GuiHtmlWindow);
};
