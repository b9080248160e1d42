/*
 * Checks that a text is a plain web address, then hands it to the replacement browser if one is
 * set, otherwise to the desktop's.
 */
#include "net/HtmlBrowserLauncher.h"

#include "net/HttpTransfer.h"

#include <wx/utils.h>

namespace
{
CHtmlBrowserLauncher::Browser& CurrentBrowser()
{
    static CHtmlBrowserLauncher::Browser browser;
    return browser;
}
} // namespace

bool CHtmlBrowserLauncher::IsWebAddress(const wxString& url)
{
    const std::string text = HttpTransfer::ToCurlText(url);
    return text.find_first_of(" \t\r\n") == std::string::npos && !HttpTransfer::OriginOf(text).empty();
}

bool CHtmlBrowserLauncher::OpenUrl(const wxString& url)
{
    if (!IsWebAddress(url))
        return false;
    if (CurrentBrowser())
        return CurrentBrowser()(url);
    return wxLaunchDefaultBrowser(url, wxBROWSER_NOBUSYCURSOR);
}

void CHtmlBrowserLauncher::SetBrowser(Browser browser)
{
    CurrentBrowser() = std::move(browser);
}
