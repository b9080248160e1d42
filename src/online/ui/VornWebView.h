#pragma once

#include <wx/event.h>
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <string>

class CProxyRelay;
class CWebKitStateChangedEvent;
struct CProxyChoice;
// A load of an embedded web view has ended; the event rises from the web view to its parents.
wxDECLARE_EVENT(wxEVT_WEBKIT_STATE_CHANGED, CWebKitStateChangedEvent);

// The end of a load in an embedded web view: whether it finished or failed, and at which address.
class CWebKitStateChangedEvent : public wxCommandEvent
{
public:
    enum
    {
        STATE_STOP = 16,   // the load finished
        STATE_FAILED = 32, // the load failed
    };

    explicit CWebKitStateChangedEvent(int id = wxID_ANY, int state = 0, const wxString& url = wxString());
    wxEvent* Clone() const override { return new CWebKitStateChangedEvent(*this); }

    int GetState() const { return _state; }
    const wxString& GetURL() const { return _url; }

private:
    int _state;
    wxString _url;
};

using CWebKitStateChangedEventFunction = void (wxEvtHandler::*)(CWebKitStateChangedEvent&);
#define EVT_WEBKIT_STATE_CHANGED(id, func)                                                                        \
    wx__DECLARE_EVT1(wxEVT_WEBKIT_STATE_CHANGED, id,                                                            \
                     wxEVENT_HANDLER_CAST(CWebKitStateChangedEventFunction, func))

// What the sign-in page needs of an embedded browser: a window that loads an address, knows the address
// it shows, and reports the end of every load as a CWebKitStateChangedEvent that rises to its parents. The
// program's is the toolkit's web view, in a module of its own; tests install a page of their own with SetFactory.
class CVornWebView : public wxPanel
{
public:
    using Factory = std::function<CVornWebView*(wxWindow* parent, const wxString& firstAddress, const wxSize& size)>;
    // The window name of every web view.
    static const wxString WINDOW_NAME;

    // What the sign-in page says in place of the service's page when the web view module is missing.
    static const wxString MISSING_MODULE_TEXT;

    // The file of authorities HTTPS trusts besides the system's (the setting "Certificate Authority File"),
    // as the program's own requests trust it; empty when there is none.
    static std::string TrustedAuthoritiesFile();
    // What the sign-in page says in place of a page of host whose certificate it does not trust: which
    // authorities it trusts, and the setting that adds those of the user's own.
    static wxString UntrustedCertificateText(const wxString& host);
    // What it says in place of a page of host whose certificate a trusted authority made out to another host.
    static wxString OtherHostCertificateText(const wxString& host);

    // The proxy the pages go through with its credentials: the program's own proxy settings, read afresh.
    static CProxyChoice PageProxy();
    // What the sign-in page says in place of a page that the proxy refused: which proxy, what it wants and
    // where to give it.
    static wxString ProxyRefusalText();

    // A new web view on parent that starts with firstAddress: the factory's when one is set, else the
    // toolkit's from the web view module next to the program (opened on first use), else one that says
    // the module is missing.
    static CVornWebView* Create(wxWindow* parent, const wxString& firstAddress, const wxSize& size);
    // Replaces the toolkit's web view by the factory's (a null factory restores it).
    static void SetFactory(Factory factory);

    ~CVornWebView() override;

    // False when there is no browser to show pages with; then loading does nothing.
    virtual bool HasNativeView() const = 0;
    virtual void LoadURL(const wxString& address) = 0;
    virtual wxString GetCurrentURL() const = 0;

protected:
    CVornWebView(wxWindow* parent, const wxSize& size);
    // Tells the parents that a load ended at the address.
    void ReportLoad(int state, const wxString& address);
    // The address of the proxy the pages go through, "http://host:port"; empty when the program's proxy is
    // off. With the proxy on, a relay of the program's own on the loopback, which this web view holds from
    // the first call on, until it goes: it adds the proxy's credentials to the requests to the proxy alone, so the pages
    // need none and none reaches the sites. Where no relay can start, the program's proxy itself, reached
    // without credentials.
    std::string PageProxyAddress();

private:
    std::unique_ptr<CProxyRelay> _relay;
};
