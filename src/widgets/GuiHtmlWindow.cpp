/*
 * Routes a clicked link by the text of its address: a leading # is tested first, then the scheme,
 * and whatever matches neither is dropped.
 */
#include "widgets/GuiHtmlWindow.h"

#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(GuiHtmlWindow, wxHtmlWindow);

GuiHtmlWindow::GuiHtmlWindow(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
    : wxHtmlWindow(parent, id, pos, size)
{
}

bool GuiHtmlWindow::IsBrowserLink(const wxString& href)
{
    const wxString link = href.Strip(wxString::both).Lower();
    for (const char* scheme : {"http://", "https://", "mailto:"})
    {
        if (link.StartsWith(scheme) && link.length() > strlen(scheme))
            return true;
    }
    return false;
}

void GuiHtmlWindow::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    const wxString href = link.GetHref();
    if (href.StartsWith("#"))
        ScrollToAnchor(href.Mid(1));
    else if (IsBrowserLink(href))
        wxLaunchDefaultBrowser(href.Strip(wxString::both));
}
