#include "online/ui/webview/VornToolkitWebView.h"

#include <gio/gio.h>
#include <webkit2/webkit2.h>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/webview.h>

#include <memory>

namespace
{
template <class T> struct CUnref
{
    void operator()(T* object) const { g_object_unref(object); }
};
template <class T> using GOwned = std::unique_ptr<T, CUnref<T>>;

gboolean OnAuthenticate(WebKitWebView*, WebKitAuthenticationRequest* request, gpointer view)
{
    // A site's own sign-in prompt stays the engine's.
    if (!webkit_authentication_request_is_for_proxy(request))
        return FALSE;
    static_cast<CVornToolkitWebView*>(view)->OnProxyAuthentication(request);
    return TRUE;
}

// The pages go through the proxy at the address, "http://host:port"; without one, through the desktop's (as
// the program's own requests follow the environment's).
void UseProxy(WebKitWebView* view, const std::string& address)
{
    WebKitWebsiteDataManager* data = webkit_web_context_get_website_data_manager(webkit_web_view_get_context(view));
    if (address.empty())
    {
        webkit_website_data_manager_set_network_proxy_settings(data, WEBKIT_NETWORK_PROXY_MODE_DEFAULT, nullptr);
        return;
    }
    WebKitNetworkProxySettings* settings = webkit_network_proxy_settings_new(address.c_str(), nullptr);
    webkit_website_data_manager_set_network_proxy_settings(data, WEBKIT_NETWORK_PROXY_MODE_CUSTOM, settings);
    webkit_network_proxy_settings_free(settings);
}

gboolean OnTlsErrors(WebKitWebView*, const gchar* failingUri, GTlsCertificate* certificate,
                     GTlsCertificateFlags problems, gpointer view)
{
    static_cast<CVornToolkitWebView*>(view)->OnUntrustedCertificate(wxString::FromUTF8(failingUri),
                                                                    certificate, problems);
    return TRUE;
}

// What is wrong with the certificate (with the issuers it came with) for the host and port of the address:
// the engine's problems, or those the authorities of the file find when one of them signed it.
GTlsCertificateFlags ProblemsWith(const std::string& authorities, GTlsCertificate* certificate,
                                  GSocketConnectable* identity, GTlsCertificateFlags engine)
{
    if (authorities.empty())
        return engine;
    GError* error = nullptr;
    GOwned<GTlsDatabase> database(g_tls_file_database_new(authorities.c_str(), &error));
    if (!database)
    {
        g_clear_error(&error);
        return engine;
    }
    const GTlsCertificateFlags flags =
        g_tls_database_verify_chain(database.get(), certificate, G_TLS_DATABASE_PURPOSE_AUTHENTICATE_SERVER,
                                    identity, nullptr, G_TLS_DATABASE_VERIFY_NONE, nullptr, &error);
    const bool signedByFile = !error && !(flags & G_TLS_CERTIFICATE_UNKNOWN_CA);
    g_clear_error(&error);
    return signedByFile ? flags : engine;
}

// The certificate's PEM text with the host: what was accepted.
std::string AcceptedKey(GTlsCertificate* certificate, const std::string& host)
{
    gchar* pem = nullptr;
    g_object_get(certificate, "certificate-pem", &pem, nullptr);
    std::string key = host + "\n" + (pem ? pem : "");
    g_free(pem);
    return key;
}
} // namespace

CVornToolkitWebView::CVornToolkitWebView(wxWindow* parent, const wxString& firstAddress, const wxSize& size)
    : CVornWebView(parent, size)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        _view = wxWebView::New(this, wxID_ANY, firstAddress);
    if (_view)
    {
        _view->Bind(wxEVT_WEBVIEW_LOADED, &CVornToolkitWebView::OnLoaded, this);
        _view->Bind(wxEVT_WEBVIEW_ERROR, &CVornToolkitWebView::OnError, this);
        _view->Bind(wxEVT_WEBVIEW_NAVIGATING, &CVornToolkitWebView::OnNavigating, this);
        auto* web = static_cast<WebKitWebView*>(_view->GetNativeBackend());
        g_signal_connect(web, "load-failed-with-tls-errors", G_CALLBACK(OnTlsErrors), this);
        g_signal_connect(web, "authenticate", G_CALLBACK(OnAuthenticate), this);
        sizer->Add(_view, 1, wxEXPAND);
        _refusal = new wxStaticText(this, wxID_ANY, wxString());
        _refusal->Hide();
        sizer->Add(_refusal, 0, wxALL, 12);
    }
    else
    {
        sizer->Add(new wxStaticText(this, wxID_ANY, wxS("This system has no web browser component to sign in with.")),
                   0, wxALL, 12);
    }
    SetSizer(sizer);
    Layout();
}

void CVornToolkitWebView::LoadURL(const wxString& address)
{
    if (_view)
        ShowPage(address);
}

wxString CVornToolkitWebView::GetCurrentURL() const
{
    return _view ? _view->GetCurrentURL() : wxString();
}

wxString CVornToolkitWebView::GetRefusal() const
{
    return _refusal && _refusal->IsShown() ? _refusal->GetLabel() : wxString();
}

void CVornToolkitWebView::OnUntrustedCertificate(const wxString& address, GTlsCertificate* certificate,
                                                 unsigned int problems)
{
    // The end of this load is no page, whatever follows.
    _failedAddress = address;
    GUri* uri = g_uri_parse(address.utf8_str(), G_URI_FLAGS_NONE, nullptr);
    if (!uri || !g_uri_get_host(uri))
    {
        if (uri)
            g_uri_unref(uri);
        Refuse(address, UntrustedCertificateText(address));
        return;
    }
    const std::string host = g_uri_get_host(uri);
    const int port = g_uri_get_port(uri) > 0 ? g_uri_get_port(uri) : 443;
    g_uri_unref(uri);
    GOwned<GSocketConnectable> identity(g_network_address_new(host.c_str(), static_cast<guint16>(port)));
    // The engine's network process learns of an accepted certificate on a channel of its own, so the page
    // shown again may still meet the refusal; a certificate refused again after a few tries stays refused,
    // so the page never loops.
    const int maxTries = 3;
    const GTlsCertificateFlags left = ProblemsWith(TrustedAuthoritiesFile(), certificate, identity.get(),
                                                   static_cast<GTlsCertificateFlags>(problems));
    if (left == G_TLS_CERTIFICATE_BAD_IDENTITY)
    {
        Refuse(address, OtherHostCertificateText(wxString::FromUTF8(host)));
        return;
    }
    if (left != 0 || ++_accepted[AcceptedKey(certificate, host)] > maxTries)
    {
        Refuse(address, UntrustedCertificateText(wxString::FromUTF8(host)));
        return;
    }
    auto* web = static_cast<WebKitWebView*>(_view->GetNativeBackend());
    webkit_web_context_allow_tls_certificate_for_host(webkit_web_view_get_context(web), certificate,
                                                      host.c_str());
    // Once the engine has ended the refused load.
    CallAfter([this, address] { ShowPage(address); });
}

void CVornToolkitWebView::OnProxyAuthentication(WebKitAuthenticationRequest* request)
{
    // The engine is given no credentials: it would send them on inside its tunnels, to the sites. The relay
    // it goes through adds them and has asked the user already when it answers that the proxy wants them.
    _proxyRefused = true;
    webkit_authentication_request_cancel(request);
}

void CVornToolkitWebView::ShowPage(const wxString& address)
{
    // The proxy's relay starts with the first page that may need it, and goes with the view.
    if (!_proxyChosen)
    {
        UseProxy(static_cast<WebKitWebView*>(_view->GetNativeBackend()), PageProxyAddress());
        _proxyChosen = true;
    }
    _failedAddress.clear();
    _proxyRefused = false;
    if (_refusal->IsShown())
    {
        _refusal->Hide();
        _view->Show();
        Layout();
    }
    _view->LoadURL(address);
}

void CVornToolkitWebView::Refuse(const wxString& address, const wxString& why)
{
    _failedAddress = address;
    _view->Hide();
    _refusal->SetLabel(why);
    _refusal->Wrap(std::max(GetClientSize().x - 24, 100));
    _refusal->Show();
    Layout();
    ReportLoad(CWebKitStateChangedEvent::STATE_FAILED, address);
}

void CVornToolkitWebView::OnNavigating(wxWebViewEvent& event)
{
    event.Skip();
    if (event.GetURL() != _failedAddress)
        _failedAddress.clear();
}

void CVornToolkitWebView::OnLoaded(wxWebViewEvent& event)
{
    // A failed load ends too, on the engine's error page or none.
    if (event.GetURL() == _failedAddress)
        return;
    if (_proxyRefused)
    {
        Refuse(event.GetURL(), ProxyRefusalText());
        return;
    }
    ReportLoad(CWebKitStateChangedEvent::STATE_STOP, event.GetURL());
}

void CVornToolkitWebView::OnError(wxWebViewEvent& event)
{
    if (_proxyRefused)
    {
        Refuse(event.GetURL(), ProxyRefusalText());
        return;
    }
    _failedAddress = event.GetURL();
    ReportLoad(CWebKitStateChangedEvent::STATE_FAILED, event.GetURL());
}
