#pragma once

#include "online/ui/VornWebView.h"

#include <map>
#include <string>

class wxStaticText;
class wxWebView;
class wxWebViewEvent;
typedef struct _GTlsCertificate GTlsCertificate;
typedef struct _WebKitAuthenticationRequest WebKitAuthenticationRequest;

// The program's web view: the toolkit's, filling the window. Where the toolkit has no browser engine, the
// window says so and loads nothing.
// A page whose certificate the engine does not trust is shown once the certificate verifies, for the page's
// host and port, against the authorities the program's own requests trust besides the system's (the setting
// "Certificate Authority File"): the engine then accepts that certificate for that host. Otherwise the window
// says in place of the page that its certificate belongs to another address (when its authority is trusted
// and only its host is wrong), or else that it is not trusted and names the setting; the load is reported as
// failed.
// The pages go through the program's proxy (its settings at the first page) by way of the program's relay
// on the loopback (CVornWebView::PageProxyAddress), which alone holds the proxy's user name and password: the
// engine never has them, so its requests to the sites carry none. Where the proxy refuses them and the user
// gives no others, the window says so in place of the page, naming the proxy and where to give its password,
// and the load is reported as failed.
class CVornToolkitWebView : public CVornWebView
{
public:
    CVornToolkitWebView(wxWindow* parent, const wxString& firstAddress, const wxSize& size);

    bool HasNativeView() const override { return _view != nullptr; }
    void LoadURL(const wxString& address) override;
    wxString GetCurrentURL() const override;

    // The engine refused the certificate of the page at address for its problems (GTlsCertificateFlags):
    // accepts it and loads the page again when it verifies against the program's authorities (once for a
    // certificate and host), else shows why the page is not shown.
    void OnUntrustedCertificate(const wxString& address, GTlsCertificate* certificate, unsigned int problems);
    // The proxy asks the engine for credentials: the relay's answer that the proxy refused them. None are given.
    void OnProxyAuthentication(WebKitAuthenticationRequest* request);
    // The text shown in place of a page that was not shown; empty while pages show.
    wxString GetRefusal() const;

private:
    void OnLoaded(wxWebViewEvent& event);
    void OnError(wxWebViewEvent& event);
    void OnNavigating(wxWebViewEvent& event);
    void ShowPage(const wxString& address);
    // Shows why in place of the page at address and reports its load as failed.
    void Refuse(const wxString& address, const wxString& why);

    wxWebView* _view = nullptr;
    wxStaticText* _refusal = nullptr;
    // The address whose load failed: the end of that load is no page.
    wxString _failedAddress;
    // The proxy refused the credentials of the load under way.
    bool _proxyRefused = false;
    // The engine was given the proxy of the pages.
    bool _proxyChosen = false;
    // The certificates accepted, each with its host, and how often the page was shown again for it.
    std::map<std::string, int> _accepted;
};
