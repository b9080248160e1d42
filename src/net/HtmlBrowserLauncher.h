#pragma once

#include <wx/string.h>

#include <functional>

// Opens a web address in the desktop's default browser. Only absolute http and https addresses are opened:
// addresses come from feeds and services, and anything else (a file, a script scheme, an option-like text)
// is refused. The address reaches the browser as one argument, never through a shell.
class CHtmlBrowserLauncher
{
public:
    using Browser = std::function<bool(const wxString& url)>;

    // Answers whether the address was handed to the browser.
    static bool OpenUrl(const wxString& url);
    static bool IsWebAddress(const wxString& url);

    // The desktop's browser (the toolkit's wxLaunchDefaultBrowser) unless replaced; tests put a recorder in
    // its place, since the machines they run on have no desktop. An empty function restores the desktop's.
    static void SetBrowser(Browser browser);
};
